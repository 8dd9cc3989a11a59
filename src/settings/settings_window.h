// SettingsWindow: the game-wide settings of the rules file (basic settings, paradrops) and the
// about page. The page is chosen once, from SettingsPage, when the window is created; the user
// cannot switch pages. Every control is public so tests can drive it.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <utility>
#include <vector>
#include <functional>

#include "settings/about_page.h"
#include "settings/paradrop_page.h"
#include "ui/services.h"
#include "store/rules_document.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QUrl;

namespace qm {

class SettingsWindow : public QWidget, public ParadropPage, public AboutPage {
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

    // Page 0, "基本设置".
    QWidget* 页_基本设置;
    QLineEdit* 基本_金钱最小;
    QLineEdit* 基本_金钱最大;
    QLineEdit* 基本_初始部队;
    QLineEdit* 基本_闪电风暴;
    QLineEdit* 基本_时空传送;
    QLineEdit* 基本_基因突变;
    QLineEdit* 基本_宝箱数量;
    QLineEdit* 基本_宝箱钱;
    QLineEdit* 基本_建造间隔;
    QLineEdit* 基本_核弹发射;
    QLineEdit* 基本_铁幕装置;
    QLineEdit* 基本_心灵控制;
    QLabel* 标签12;  // beside 基本_基因突变
    QLabel* 标签13;  // beside 基本_心灵控制
    QFrame* 进度条2;
    QFrame* 进度条3;
    QPushButton* 按钮_保存基本;
    QPushButton* 按钮_基本取消;
    // The twelve boxes in the page's order: the left column top down, then the right one.
    std::array<QLineEdit*, 12> basicBoxes() const;

private:
    void BuildFrame();
    void BuildBasicPage();

    void LoadBasicBoxes();
    void GreyYurisRevengeBoxes();
    void SaveBasic();
    void CloseRoutine();


    Services services_;
    // What the pages loaded (and, after a save, what they saved): a save writes only what
    // differs from it.
    GeneralSettings loadedSettings_;
};

// Opens SettingsWindow on the page SettingsPage names, owned by `owner` (none when null), not
// modal, deleting itself when closed. While one is open no second one is made: the open one
// is returned unchanged (same page, nothing reloaded).
QWidget* OpenSettingsWindow(const Services& services, QWidget* owner);

}  // namespace qm
