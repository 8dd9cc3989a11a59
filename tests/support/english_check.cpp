#include "support/english_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

#include "support/window_test.h"

namespace qmtest {

bool HasCjk(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        if ((c >= 0x2E80 && c <= 0x9FFF) ||    // radicals, CJK punctuation, kana, ideographs
            (c >= 0xAC00 && c <= 0xD7AF) ||    // hangul
            (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
            (c >= 0xFE30 && c <= 0xFE4F) ||    // compatibility forms
            (c >= 0xFF00 && c <= 0xFFEF) ||    // full-width forms ("，", "：")
            (c >= 0x20000 && c <= 0x3FFFF))    // further ideographs
            return true;
    }
    return false;
}

namespace {

class Finder {
public:
    Finder(std::vector<std::string>* problems, std::function<bool(const QString&)> isUnitName)
        : problems_(problems), isUnitName_(std::move(isUnitName)) {}

    bool ok() const { return ok_; }

    void Check(const QObject* owner, const char* what, const QString& text) {
        if (!HasCjk(text)) return;
        ok_ = false;
        problems_->push_back(owner->objectName().toStdString() + ": " + what + " \"" +
                             text.toStdString() + "\"");
    }

    void CheckItem(const QObject* owner, const char* what, const QString& text) {
        if (isUnitName_ && isUnitName_(text)) return;
        Check(owner, what, text);
    }

    void CheckActions(const QWidget* w) {
        for (const QAction* action : w->actions()) {
            Check(w, "action", action->text());
            if (!action->isSeparator()) Check(w, "action tooltip", action->toolTip());
        }
    }

    void CheckWidget(const QWidget* w) {
        if (w->isWindow()) Check(w, "window title", w->windowTitle());
        Check(w, "tooltip", w->toolTip());
        CheckActions(w);
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            Check(w, "label", LabelPlainText(label));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            Check(w, "button", button->text());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            Check(w, "group box title", box->title());
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            Check(w, "placeholder", edit->placeholderText());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Check(w, "tab", tabs->tabText(i));
                Check(w, "tab tooltip", tabs->tabToolTip(i));
            }
        } else if (const auto* menu = qobject_cast<const QMenu*>(w)) {
            Check(w, "menu title", menu->title());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) CheckItem(w, "combo item", combo->itemText(i));
            if (const QLineEdit* edit = combo->lineEdit())
                Check(w, "placeholder", edit->placeholderText());
        } else if (const auto* header = qobject_cast<const QHeaderView*>(w)) {
            if (const QAbstractItemModel* model = header->model()) {
                for (int i = 0; i < header->count(); ++i)
                    Check(header->parent() ? header->parent() : w, "header",
                          model->headerData(i, header->orientation()).toString());
            }
        } else if (const auto* list = qobject_cast<const QListView*>(w)) {
            // A combo box's own popup list is checked through the combo box.
            if (!qobject_cast<const QComboBox*>(list->parent() ? list->parent()->parent() : nullptr) &&
                list->model()) {
                const QAbstractItemModel* model = list->model();
                for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
                    CheckItem(w, "list item",
                              model->index(row, list->modelColumn(), list->rootIndex()).data().toString());
            }
        }
    }

private:
    std::vector<std::string>* problems_;
    std::function<bool(const QString&)> isUnitName_;
    bool ok_ = true;
};

}  // namespace

bool EnglishOnly(QWidget* root, std::vector<std::string>* problems,
                 std::function<bool(const QString&)> isUnitName) {
    Finder finder(problems, std::move(isUnitName));
    finder.CheckWidget(root);
    for (const QWidget* w : root->findChildren<QWidget*>()) finder.CheckWidget(w);
    const bool fit = CaptionsFit(root, problems);
    return finder.ok() && fit;
}

}  // namespace qmtest
