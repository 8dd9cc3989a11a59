#include "editor/page_controls.h"

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/controls.h"
#include "ui/qt_text.h"
#include "ui/window_helpers.h"

namespace qm {

QLineEdit* NumberBox(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* box = MakeControl<QLineEdit>(parent, name, x, y, w, h);
    box->setValidator(WholeNumberInput(box));
    return box;
}

QComboBox* DropDownList(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* list = MakeControl<QComboBox>(parent, name, x, y, w, h);
    list->setMaxVisibleItems(20);
    return list;
}

QLabel* FieldLabel(QWidget* parent, const char* name, const QString& caption, int fieldX,
                   int fieldY, int fieldH) {
    auto* label = MakeControl<QLabel>(parent, name, caption, fieldX - 66, fieldY, 64,
                                      std::max(fieldH, 16));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QStringList ToQt(const TextList& items) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(items.size()));
    for (const Text& item : items) out.push_back(GbkToQt(item));
    return out;
}

void AppendItems(QComboBox* list, const QStringList& items) {
    const int selected = list->currentIndex();
    list->addItems(items);
    list->setCurrentIndex(selected);
}

QString AsciiUpper(QString text) {
    for (QChar& c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return text;
}

}  // namespace qm
