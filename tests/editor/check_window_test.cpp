// The check window "检查配置", opened from the toolbar's menu, and what the status bar tells
// about a unit the editor loads.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <unistd.h>

#include "editor/check_window.h"
#include "editor_test.h"
#include "rules/registry.h"

namespace qmtest {
namespace {

// Units whose references name nothing: a weapon, a prerequisite and a deploy target, and an
// aircraft without a section of its own.
const char* kUnits =
    "[E1]\nPrimary=M60 ; rifle\n[M60]\n"
    "[SNIPE]\nPrimary=NoGun\n"
    "[MTNK]\nPrerequisite=GAWEAP,napile\nDeploysInto=NOWHERE\nPrimary=m60\n"
    "[HTNK]\n[TELE]\n";

// Each group's row, then its places indented.
QStringList Rows(QTreeWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = list->topLevelItem(i);
        rows << group->text(0);
        for (int p = 0; p < group->childCount(); ++p) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c) cells << group->child(p)->text(c);
            rows << "  " + cells.join("|");
        }
    }
    return rows;
}

class CheckWindowTest : public EditorTest {
protected:
    // Chooses "检查配置..." in the toolbar's menu and returns the window it opened.
    qm::CheckWindow* OpenCheck() {
        QAction* item = editor->新单位->actions().last();
        EXPECT_EQ(item->text(), "检查配置...");
        item->trigger();
        auto* window = editor->findChild<qm::CheckWindow*>("CheckWindow");
        EXPECT_NE(window, nullptr);
        return window;
    }
    void DoubleClick(qm::CheckWindow* window, int row) {
        QTreeWidget* list = window->检查列表;
        QTreeWidgetItem* item = list->topLevelItem(row);
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        // A double click as the system delivers it: a click, then the second press.
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    QString Current() const {
        QTreeWidgetItem* row = editor->单位列表框->currentItem();
        return row ? row->text(0) : QString();
    }
};

TEST_F(CheckWindowTest, ListsTheFindingsWithTheirCount) {
    auto& w = Open(SmallRules(kUnits));
    qm::CheckWindow* check = OpenCheck();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible());
    EXPECT_EQ(check->windowTitle(), "检查配置");
    EXPECT_EQ(check->parentWidget(), &w);
    EXPECT_FALSE(check->isModal());

    QTreeWidget* list = check->检查列表;
    QStringList header;
    for (int c = 0; c < list->columnCount(); ++c) header << list->headerItem()->text(c);
    EXPECT_EQ(header, (QStringList{"单位", "键", "值", "问题"}));
    // A unit's own section shows the unit as the lists name it.
    EXPECT_EQ(Rows(list), (QStringList{"没有这个单位的段落 ORCA (1)",
                                       "  AircraftTypes|0|ORCA|没有这个单位的段落",
                                       "没有这个武器 NoGun (1)",
                                       "  SNIPE-狙击手|Primary|NoGun|没有这个武器",
                                       "没有这个建筑 napile (1)",
                                       "  MTNK-灰熊坦克|Prerequisite|napile|没有这个建筑",
                                       "没有这个单位 NOWHERE (1)",
                                       "  MTNK-灰熊坦克|DeploysInto|NOWHERE|没有这个单位"}));
    EXPECT_TRUE(check->标签_数量->text().startsWith("共发现 4 个问题（4 种）")) << check->标签_数量->text();

    // Choosing the item again checks again in the same window; so does "重新检查".
    Spit(rulesPath, SmallRules(std::string(kUnits) + "[ORCA]\n"));
    EXPECT_EQ(OpenCheck(), check);
    EXPECT_EQ(editor->findChildren<qm::CheckWindow*>().size(), 1);
    EXPECT_EQ(list->topLevelItemCount(), 3);
    EXPECT_TRUE(check->标签_数量->text().startsWith("共发现 3 个问题"));
    Spit(rulesPath, SmallRules("[E1]\n[SNIPE]\n[MTNK]\n[HTNK]\n[TELE]\n[ORCA]\n"));
    Click(check->按钮_重新检查);
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(check->标签_数量->text(), "没有发现问题");

    std::vector<std::string> problems;
    EXPECT_TRUE(CaptionsFit(check, &problems)) << ::testing::PrintToString(problems);
}

// Findings that say the same of one name make one row with their count, whose rows are the
// places; "<none>" and "none" clear a list and are no finding.
TEST_F(CheckWindowTest, FindingsOfOneNameMakeOneRowWithTheirPlaces) {
    auto& w = Open(SmallRules(
        "[E1]\r\nOwner=Yugoslavia,Americans\r\nForbiddenHouses=<none>\r\n"
        "[SNIPE]\r\nOwner=yugoslavia\r\nPrerequisite=NONE\r\nRequiredHouses=<NONE>\r\n"
        "[MTNK]\r\nRequiredHouses=Yugoslavia\r\n[HTNK]\r\nOwner=Mars\r\n[TELE]\r\n[ORCA]\r\n"));
    qm::CheckWindow* check = OpenCheck();
    ASSERT_NE(check, nullptr);
    QTreeWidget* list = check->检查列表;
    EXPECT_EQ(Rows(list), (QStringList{"没有这个国家 Yugoslavia (3)",
                                       "  E1-美国大兵|Owner|Yugoslavia|没有这个国家",
                                       "  SNIPE-狙击手|Owner|yugoslavia|没有这个国家",
                                       "  MTNK-灰熊坦克|RequiredHouses|Yugoslavia|没有这个国家",
                                       "没有这个国家 Mars (1)",
                                       "  HTNK-犀牛坦克|Owner|Mars|没有这个国家"}));
    EXPECT_TRUE(check->标签_数量->text().startsWith("共发现 4 个问题（2 种）")) << check->标签_数量->text();
    EXPECT_TRUE(list->topLevelItem(0)->isFirstColumnSpanned());
    EXPECT_FALSE(list->topLevelItem(0)->isExpanded());

    // A double-click on a group of several places opens it; one on a place shows its unit.
    DoubleClick(check, 0);
    EXPECT_TRUE(list->topLevelItem(0)->isExpanded());
    EXPECT_EQ(Current(), "") << "a group of several places names no one unit";
    QTreeWidgetItem* place = list->topLevelItem(0)->child(2);
    const QPoint at = list->visualItemRect(place).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(w.类别按钮组->checkedAction(), w.工具条项目[kVehicles]);
    EXPECT_TRUE(Current().startsWith("MTNK-")) << Current();
}

TEST_F(CheckWindowTest, ADoubleClickOnAFindingOfAUnitShowsThatUnit) {
    auto& w = Open(SmallRules(kUnits));
    Click(kInfantry);
    qm::CheckWindow* check = OpenCheck();
    ASSERT_NE(check, nullptr);

    // MTNK's prerequisite: the vehicles are shown and MTNK is loaded.
    DoubleClick(check, 2);
    EXPECT_EQ(w.类别按钮组->checkedAction(), w.工具条项目[kVehicles]);
    EXPECT_EQ(w.选择夹->currentIndex(), 1);
    EXPECT_TRUE(Current().startsWith("MTNK-")) << Current();
    EXPECT_EQ(w.编辑框_生产前提->text(), "GAWEAP,napile");
    EXPECT_EQ(w.状态条1->currentMessage(),
              "Prerequisite=napile：没有这个建筑；DeploysInto=NOWHERE：没有这个单位");

    // A registry entry without a section: the aircraft, ORCA selected.
    DoubleClick(check, 0);
    EXPECT_EQ(w.类别按钮组->checkedAction(), w.工具条项目[kAircraft]);
    EXPECT_TRUE(Current().startsWith("ORCA-")) << Current();
    EXPECT_EQ(w.状态条1->currentMessage(), "");

    DoubleClick(check, 1);
    EXPECT_EQ(w.类别按钮组->checkedAction(), w.工具条项目[kInfantry]);
    EXPECT_TRUE(Current().startsWith("SNIPE-")) << Current();
    EXPECT_EQ(w.状态条1->currentMessage(), "Primary=NoGun：没有这个武器");

    // The editor shows units by ID in any letter case, and refuses what it does not list.
    EXPECT_TRUE(w.ShowUnit(qm::kBuildingTypes, "gaweap"));
    EXPECT_TRUE(Current().startsWith("GAWEAP-")) << Current();
    EXPECT_FALSE(w.ShowUnit(qm::kBuildingTypes, "NOSUCH"));
    EXPECT_FALSE(w.ShowUnit("Countries", "Americans"));
}

TEST_F(CheckWindowTest, TheStatusBarTellsWhatALoadedUnitNamesInVain) {
    auto& w = Open(SmallRules(kUnits));
    Click(kInfantry);
    Select("SNIPE");
    EXPECT_EQ(w.状态条1->currentMessage(), "Primary=NoGun：没有这个武器");
    Select("E1");
    EXPECT_EQ(w.状态条1->currentMessage(), "");
    Select("SNIPE");
    Click(kVehicles);  // a new category clears the form and the message
    EXPECT_EQ(w.状态条1->currentMessage(), "");
    Select("MTNK");
    EXPECT_EQ(w.状态条1->currentMessage(),
              "Prerequisite=napile：没有这个建筑；DeploysInto=NOWHERE：没有这个单位");
}

TEST_F(CheckWindowTest, AFileThatCannotBeReadIsSaid) {
    Open(SmallRules(kUnits));
    ASSERT_EQ(unlink(rulesPath.c_str()), 0);
    qm::CheckWindow* check = OpenCheck();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->检查列表->topLevelItemCount(), 0);
    EXPECT_EQ(check->标签_数量->text(), "无法读取配置文件");
}

}  // namespace
}  // namespace qmtest
