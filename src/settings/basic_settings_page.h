// The basic settings page of the settings window: twelve boxes for the game-wide values of
// the rules file (money, units, crates, build speed, the superweapons' recharge times).
#pragma once

#include <QCoreApplication>
#include <array>

#include "rules/rules_document.h"
#include "ui/services.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace qm {

class BasicSettingsPage {
    Q_DECLARE_TR_FUNCTIONS(BasicSettingsPage)

public:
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
    // Under 基本_初始部队 and 基本_宝箱数量, each of which writes two keys: shown only when the
    // file's two values differ, with both of them, so a save that sets both is no surprise.
    QLabel* 标签_初始部队两值;
    QLabel* 标签_宝箱数量两值;
    QFrame* 进度条2;
    QFrame* 进度条3;
    QPushButton* 按钮_保存基本;
    QPushButton* 按钮_基本取消;  // closing is the window's; the page sets its caption

    // The twelve boxes in the page's order: the left column top down, then the right one.
    std::array<QLineEdit*, 12> basicBoxes() const;

protected:
    BasicSettingsPage(const Services& services, RulesDocument& rules);

    // Builds the page as the next page of `pages`, its boxes empty.
    void BuildBasicPage(QStackedWidget* pages);
    // Shows the rules file's values, which a save then compares with.
    void LoadBasicBoxes();
    // The two Yuri's Revenge boxes take input only for Yuri's Revenge; otherwise they and
    // their labels are greyed.
    void GreyYurisRevengeBoxes(bool yurisRevenge);

private:
    void SaveBasic();
    GeneralSettings ShownSettings() const;
    // Shows or hides the notes under the two boxes that write two keys.
    void ShowPairNotes();

    Services services_;
    RulesDocument& rules_;
    // What the boxes loaded (and, after a save, what they saved): a save writes only what
    // differs from it.
    GeneralSettings loadedSettings_;
};

}  // namespace qm
