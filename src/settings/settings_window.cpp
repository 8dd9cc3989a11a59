#include "settings/settings_window.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include "catalogue/catalogues.h"
#include "settings/page_helpers.h"
#include "rules/rules_document.h"
#include "rules/settings.h"
#include "ui/controls.h"
#include "ui/window_globals.h"

namespace qm {

namespace {

// The page captions, which are also the window captions.
const char* const kPageCaptions[] = {QT_TRANSLATE_NOOP("qm::SettingsWindow", "基本设置"),
                                     QT_TRANSLATE_NOOP("qm::SettingsWindow", "伞兵设置"),
                                     QT_TRANSLATE_NOOP("qm::SettingsWindow", "关于程序")};

QPointer<SettingsWindow>& OpenWindow() {
    static QPointer<SettingsWindow> window;
    return window;
}

}  // namespace

SettingsWindow::SettingsWindow(const Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      BasicSettingsPage(services, Rules),
      ParadropPage(services, Rules),
      AboutPage(services),
      services_(services) {
    setObjectName(QStringLiteral("SettingsWindow"));
    // The inside of a 356 by 311 window frame. 编辑框1 sits just below the visible part: it
    // only holds the focus when the window opens.
    setFixedSize(350, 280);

    BuildFrame();
    BuildBasicPage(选择夹);
    BuildParadropPage(选择夹);
    BuildAboutPage(选择夹);
    for (QPushButton* button : {按钮_基本取消, 按钮_取消})
        connect(button, &QPushButton::clicked, this, &SettingsWindow::CloseRoutine);
    // The title and its line are drawn over the empty top of every page.
    标签_名称->raise();
    进度条1->raise();

    const int page = SettingsPage >= 0 && SettingsPage <= 2 ? SettingsPage : 0;
    const bool yurisRevenge = GameVersion == 2;
    setWindowTitle(tr(kPageCaptions[page]));
    if (page == 1) PrepareParadrop(ProgramCatalogues().InfantryList, yurisRevenge);
    if (page == 2) PrepareAbout();
    标签_名称->setText(windowTitle());
    LoadBasicBoxes();
    选择夹->setCurrentIndex(page);
    GreyYurisRevengeBoxes(yurisRevenge);
    编辑框1->setFocus();
}

void SettingsWindow::BuildFrame() {
    // First in the tab order.
    编辑框1 = MakeControl<QLineEdit>(this, "编辑框1", 328, 288, 24, 16);
    选择夹 = MakeControl<QStackedWidget>(this, "选择夹", -1, 0, 352, 276);
    标签_名称 = MakeControl<QLabel>(this, "标签_名称", 112, 8, 127, 29);
    标签_名称->setAlignment(Qt::AlignCenter);
    标签_名称->setFont(PixelFont(18, true));
    进度条1 = MakeSeparatorLine(this, "进度条1", 8, 40, 336, 6);
}

void SettingsWindow::CloseRoutine() {
    QPushButton* button = 选择夹->currentIndex() == 0 ? 按钮_基本取消 : 按钮_取消;
    if (button->text() == CloseCaption() ||
        services_.prompts->Question(tr("您确定不保存修改就关闭本窗口吗？"),
                                    PromptIcon::Information, tr("关闭？")))
        close();
}

QWidget* OpenSettingsWindow(const Services& services, QWidget* owner) {
    QPointer<SettingsWindow>& open = OpenWindow();
    if (open) return open;
    auto* window = new SettingsWindow(services, owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    open = window;
    return window;
}

}  // namespace qm
