#include "settings/page_helpers.h"

#include <QCoreApplication>
#include <QObject>
#include <QStackedWidget>
#include <QWidget>
#include <utility>

#include "ui/qt_text.h"
#include "ui/services.h"
#include "ui/skin.h"
#include "ui/window_helpers.h"

namespace qm {

namespace {

// The event filter behind OnEvent; a child of the control, so it goes with it.
class EventReaction : public QObject {
public:
    EventReaction(QWidget* control, QEvent::Type type, std::function<void()> react, bool consume)
        : QObject(control), type_(type), react_(std::move(react)), consume_(consume) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != type_) return false;
        react_();
        return consume_;
    }

private:
    QEvent::Type type_;
    std::function<void()> react_;
    bool consume_;
};

}  // namespace

QString CloseCaption() { return QCoreApplication::translate("qm::SettingsWindow", "关闭"); }

QString CancelEditsCaption() { return QCoreApplication::translate("qm::SettingsWindow", "取消操作"); }

void ReportSaved(const Services& services) {
    services.sounds->Play(Sound::Success);
    services.prompts->Message(QCoreApplication::translate("qm::SettingsWindow", "修改成功！"),
                              PromptIcon::Information,
                              QCoreApplication::translate("qm::SettingsWindow", "成功！"));
}

void ReportFailedSave(const Services& services) {
    ReportWriteFailure(services, QCoreApplication::translate("qm::SettingsWindow", "保存失败！"));
}

QWidget* AddPage(QStackedWidget* pages, const char* name) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromUtf8(name));
    pages->addWidget(page);
    return page;
}

QFont PixelFont(int pixels, bool bold) {
    QFont font = DefaultFont();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

long long NumberOf(const QString& text) { return LeadingNumber(QtToGbk(text)); }

void OnEvent(QWidget* control, QEvent::Type type, std::function<void()> react, bool consume) {
    control->installEventFilter(new EventReaction(control, type, std::move(react), consume));
}

}  // namespace qm
