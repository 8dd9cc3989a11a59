// SettingsWindow: the game-wide settings of the rules file (basic settings, paradrops) and the
// about page. The page is chosen once, from SettingsPage, when the window is created; the user
// cannot switch pages. The window holds the frame around the pages and the close routine; each
// page is a class of its own that the window inherits, so every control is a public member of
// the window and tests can drive it.
#pragma once

#include <QWidget>

#include "settings/about_page.h"
#include "settings/basic_settings_page.h"
#include "settings/paradrop_page.h"
#include "ui/services.h"

class QFrame;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace qm {

class SettingsWindow : public QWidget,
                       public BasicSettingsPage,
                       public ParadropPage,
                       public AboutPage {
    Q_OBJECT
public:
    // Builds the window on the page SettingsPage names (0 basic settings, 1 paradrops,
    // 2 about; any other value is taken as 0), loads the basic boxes from the rules file and
    // prepares the chosen page. An owner makes it a window of its own that stays with the
    // owner and closes with it.
    explicit SettingsWindow(const Services& services, QWidget* owner = nullptr);

    // Outside the pages.
    QLineEdit* 编辑框1;
    QStackedWidget* 选择夹;
    QLabel* 标签_名称;
    QFrame* 进度条1;

private:
    void BuildFrame();
    // The close buttons of both editing pages: closes at once while the button reads
    // "关闭", else only when the user agrees to drop the edits.
    void CloseRoutine();

    Services services_;
};

// Opens SettingsWindow on the page SettingsPage names, owned by `owner` (none when null), not
// modal, deleting itself when closed. While one is open no second one is made: the open one
// is returned unchanged (same page, nothing reloaded).
QWidget* OpenSettingsWindow(const Services& services, QWidget* owner);

}  // namespace qm
