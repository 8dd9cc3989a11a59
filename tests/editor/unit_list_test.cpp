// The unit list: type-ahead finds the exact ID first, cut names show whole on hover, the lists
// follow units another program adds or removes, a save says what it wrote, and a unit the
// wizard generates comes up selected and loaded.
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include "editor_test.h"
#include "newunit/new_unit_window.h"
#include "ini/profile_file.h"
#include "rules/settings.h"
#include "ui/window_globals.h"

namespace qmtest {
namespace {

QString CurrentId(QTreeWidget* list) {
    const QTreeWidgetItem* row = list->currentItem();
    return row ? row->text(0).section('-', 0, 0) : QString();
}

void Replace(std::string& bytes, const std::string& from, const std::string& to) {
    bytes.replace(bytes.find(from), from.size(), to);
}

using UnitListTest = EditorTest;

// Typed IDs select the unit with exactly that ID before a longer one that begins with it,
// whichever unit was current.
TEST_F(UnitListTest, TypeAheadPicksTheExactIdFirst) {
    std::string rules = SmallRules();
    Replace(rules, "0=E1\r\n", "0=E1\r\n2=E10\r\n3=ENGINEER\r\n");
    Replace(rules, "0=GAPOWR\r\n", "0=GAPOWR\r\n9=GAPOWRUP\r\n");
    auto& w = Open(rules);
    const struct {
        Entry category;
        const char* current;
        const char* typed;
        const char* selected;
    } cases[] = {
        {kBuildings, "GAPOWR", "GAPOWR", "GAPOWR"},
        {kBuildings, "GAPOWRUP", "GAPOWR", "GAPOWR"},
        {kBuildings, "GAPOWR", "gapowrup", "GAPOWRUP"},
        {kBuildings, "GAPOWR", "TES", "TESLA"},
        {kInfantry, "E1", "E1", "E1"},
        {kInfantry, "ENGINEER", "E1", "E1"},
        {kInfantry, "E1", "E10", "E10"},
        {kInfantry, "E1", "EE", "ENGINEER"},  // one letter again: the next unit starting with it
        {kInfantry, "E1", "XYZ", "E1"},  // nothing matches: the current unit stays
    };
    // Keys further apart than this start a new search.
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(150);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Click(c.category);
        Select(c.current);
        QTest::qWait(200);
        QTest::keyClicks(w.单位列表框, c.typed);
        EXPECT_EQ(CurrentId(w.单位列表框), c.selected);
        EXPECT_EQ(w.编辑框_成本->text(), QString::fromStdString(Value(c.selected, "Cost")));
    }
    QApplication::setKeyboardInputInterval(interval);
    EXPECT_TRUE(prompts.shown().empty());
}

// Hovering an item shows its whole text only when the column cuts it.
TEST_F(UnitListTest, CutNamesShowWholeOnHover) {
    std::string rules = SmallRules();
    Replace(rules, "3=TESLA\r\n", "3=TESLA\r\n4=AVERYLONGBUILDINGIDENTIFIER\r\n");
    auto& w = Open(rules);
    Click(kBuildings);
    QTreeWidget* list = w.单位列表框;
    auto hover = [list](const QString& id) {
        QTreeWidgetItem* row = list->findItems(id + "-", Qt::MatchStartsWith).front();
        const QPoint at = list->visualItemRect(row).center();
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &help);
        return row->text(0);
    };
    hover("TESLA");
    EXPECT_FALSE(QToolTip::isVisible());
    const QString whole = hover("AVERYLONGBUILDINGIDENTIFIER");
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), whole);
    QToolTip::hideText();
}

// Units another program adds to or removes from a registry show at the next category switch,
// and when the window comes to the front again, where the unit on screen and its edits stay.
TEST_F(UnitListTest, ListsFollowTheFile) {
    auto& w = Open(SmallRules("[E1]\nCost=200\nPrimary=ModGun\n[ModGun]\nDamage=1\n[GHOST]\nCost=1750\n"));
    Click(kInfantry);
    ASSERT_EQ(TopRows(w.单位列表框).size(), 2);
    ASSERT_TRUE(qm::WriteProfileValue(rulesPath, "InfantryTypes", "7", "GHOST"));
    Click(kVehicles);
    Click(kInfantry);
    EXPECT_TRUE(TopRows(w.单位列表框).join(",").contains("GHOST-"));

    Select("E1");
    w.编辑框_成本->setText("250");
    ASSERT_EQ(w.其他国家列表->item(0)->text(), "Mexicans-未知");
    w.其他国家列表->item(0)->setCheckState(Qt::Checked);
    std::string bytes = Rules();
    Replace(bytes, "1=SNIPE\r\n", "");
    Replace(bytes, "0=ORCA\r\n", "0=ORCA\r\n1=BEAG\r\n");
    Replace(bytes, "[ModGun]\r\nDamage=1\r\n", "");  // the weapon list loses the mod's gun
    Spit(rulesPath, bytes);
    ASSERT_EQ(w.组合框_主武器->currentText(), "ModGun-未知");

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::qWait(20);
    EXPECT_FALSE(TopRows(w.单位列表框).join(",").contains("SNIPE-"));
    EXPECT_EQ(CurrentId(w.单位列表框), "E1");
    EXPECT_EQ(w.编辑框_成本->text(), "250");
    EXPECT_EQ(w.组合框_主武器->currentText(), "ModGun-未知");  // the form keeps its value
    EXPECT_EQ(w.其他国家列表->item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(prompts.shown().empty());

    prompts.AnswerNo();
    Click(kAircraft);
    EXPECT_TRUE(TopRows(w.单位列表框).join(",").contains("BEAG-"));
}

// A save says in the status bar which unit it saved and how many keys it wrote, or that
// nothing changed.
TEST_F(UnitListTest, ASaveSaysWhatItWrote) {
    auto& w = Open(SmallRules("[E1]\r\nCost=200\r\nStrength=125\r\n"));
    Click(kInfantry);
    Select("E1");
    w.编辑框_成本->setText("250");
    w.编辑框_生命->setText("130");
    Save();
    EXPECT_EQ(w.状态条1->currentMessage(), "已保存 E1：写入 2 个键。");
    Save();
    EXPECT_EQ(w.状态条1->currentMessage(), "E1 没有改动，文件未写入。");
}

// After the wizard generated a unit and the user wants to edit it now, the editor shows the
// unit's category with the unit selected and loaded, whichever category was on screen.
TEST_F(UnitListTest, AGeneratedUnitComesUpLoaded) {
    auto& w = Open(SmallRules("[E1]\r\nCost=200\r\n"));
    Click(kInfantry);
    Select("E1");
    onNewUnit = [this](std::function<void(const std::string&)> editNow) {
        qm::NewUnitRegistry = "VehicleTypes";
        qm::WriteProfileValue(rulesPath, "VehicleTypes", "3", "Abcde777");
        qm::WriteProfileValue(rulesPath, "Abcde777", "Cost", "1234");
        editNow(qm::CurrentCategory);
    };
    Click(kNewUnit);
    qm::NewUnitRegistry.clear();
    EXPECT_EQ(qm::CurrentCategory, "VehicleTypes");
    EXPECT_EQ(CurrentId(w.单位列表框), "Abcde777");
    EXPECT_EQ(w.编辑框_成本->text(), "1234");
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

}  // namespace
}  // namespace qmtest
