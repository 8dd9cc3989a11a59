// A save changes only what the user changed: untouched saves leave the file byte for byte,
// one changed field changes the line of its key, on the stock files and on a file formatted
// the way modders' files are. Also the question on leaving a changed unit.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QGroupBox>

#include "ui/qt_text.h"
#include "editor_test.h"
#include "rules/settings.h"

namespace qmtest {
namespace {

// The bytes with the first occurrence of `from` replaced by `to`.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    const size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

// Compares whole files and reports only where they first differ.
::testing::AssertionResult SameBytes(const std::string& got, const std::string& want) {
    if (got == want) return ::testing::AssertionSuccess();
    size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
    const size_t from = at > 60 ? at - 60 : 0;
    return ::testing::AssertionFailure()
           << "sizes " << got.size() << " and " << want.size() << ", first difference at " << at
           << "\n got:  " << got.substr(from, 160) << "\n want: " << want.substr(from, 160);
}

struct StockCase {
    int version;
    Entry entry;
    const char* id;
};

class StockUntouchedSaveTest : public EditorTest, public ::testing::WithParamInterface<StockCase> {};

// The stock files: a unit saved untouched leaves the file as it was; a changed cost changes
// its one line and nothing else (no "Size", no defaults added).
TEST_P(StockUntouchedSaveTest, SavesOnlyWhatChanged) {
    const StockCase& c = GetParam();
    const std::string stock = qm::TemplateBytes(c.version);
    auto& w = Open(stock, c.version);
    Click(c.entry);
    Select(c.id);
    EXPECT_TRUE(SameBytes(Save(), stock));
    EXPECT_EQ(sounds.played, std::vector<qm::Sound>{qm::Sound::Success});

    const std::string cost = Value(c.id, "Cost");
    ASSERT_FALSE(cost.empty());
    w.编辑框_成本->setText("1234");
    const std::string after = Save();
    EXPECT_EQ(after.size(), stock.size() + 4 - cost.size());
    EXPECT_EQ(Value(c.id, "Cost"), "1234");
    // The one line differs: the rest of the file is the same bytes.
    const std::string line = "\r\nCost=" + cost + "\r\n";
    const size_t at = stock.find(line, stock.find("\r\n[" + std::string(c.id) + "]\r\n"));
    ASSERT_NE(at, std::string::npos);
    std::string expected = stock;
    expected.replace(at, line.size(), "\r\nCost=1234\r\n");
    EXPECT_TRUE(SameBytes(after, expected));
}

INSTANTIATE_TEST_SUITE_P(BothGames, StockUntouchedSaveTest,
                         ::testing::Values(StockCase{2, kInfantry, "E1"}, StockCase{2, kVehicles, "MTNK"},
                                           StockCase{2, kAircraft, "ORCA"}, StockCase{2, kBuildings, "GAPILE"},
                                           StockCase{1, kInfantry, "SHK"}, StockCase{1, kVehicles, "HTNK"},
                                           StockCase{1, kAircraft, "BEAG"}, StockCase{1, kBuildings, "NAWEAP"}));

// A rules file formatted the way modders write them.
const char* const kModUnits = R"([E1]
Owner=Americans, French,Mexicans,Atlantis ; who trains it
Cost=200 ; cheap
Crushable=Yes
Primary=m60
EliteSecondary=ParaE
RequiredHouses=Americans    ;只能被
TechLevel=1	; tab before the comment
Deployer=yes ;deploys
[MTNK]
Size=6
Cost = 700
Crusher=Yes
Primary=105MM
DeploysInto=GAWEAP ; becomes a factory
Owner=FORMULON
[ORCA]
Prerequisite=GAPILE
Primary=Medusa
AllowedToStartInMultiplayer=YES
Explodes=No
[GAPOWR]
Power=200 ;plant
Adjacent=2
AIBuildThis=Yes
ElitePrimary=
UndeploysInto=MTNK ; back to a tank
[GAPILE]
Cost=300
[GAPILE2]
Cost=350
[Medusa]
Damage=10
[FormulonLaser]
Damage=99
[HTNK]
Primary=FormulonLaser
)";

// The small file with the mod's units, a country of the mod and buildings whose IDs overlap.
std::string ModRules() {
    std::string rules = SmallRules(kModUnits);
    rules = Replaced(rules, "4=Mexicans\r\n", "4=Mexicans\r\n5=Formulon\r\n");
    rules = Replaced(rules, "3=TESLA\r\n", "3=TESLA\r\n4=GAPILE\r\n5=GAPILE2\r\n");
    return rules;
}

using ModSaveTest = EditorTest;

TEST_F(ModSaveTest, UntouchedSavesOfEachCategoryLeaveTheFile) {
    const std::string rules = ModRules();
    Open(rules);
    const std::pair<Entry, const char*> units[] = {
        {kInfantry, "E1"}, {kVehicles, "MTNK"}, {kAircraft, "ORCA"}, {kBuildings, "GAPOWR"}};
    for (const auto& [entry, id] : units) {
        SCOPED_TRACE(id);
        Click(entry);
        Select(id);
        EXPECT_TRUE(SameBytes(Save(), rules));
    }
    EXPECT_EQ(sounds.played.size(), 4u);
    EXPECT_TRUE(prompts.shown().empty());
}

// Values show as the game reads them; a changed field changes its line alone and keeps the
// comment that followed the old value.
TEST_F(ModSaveTest, OneChangedFieldChangesItsLineKeepingTheComment) {
    const std::string rules = ModRules();
    const struct {
        const char* name;
        Entry entry;
        const char* id;
        std::function<void(qm::EditorWindow&)> change;
        const char* before;
        const char* after;
    } cases[] = {
        {"cost", kInfantry, "E1", [](qm::EditorWindow& w) { w.编辑框_成本->setText("250"); },
         "Cost=200 ; cheap", "Cost=250 ; cheap"},
        {"owners", kInfantry, "E1", [](qm::EditorWindow& w) { w.选择_法国->click(); },
         "Owner=Americans, French,Mexicans,Atlantis ; who trains it",
         "Owner=Americans,Mexicans,Atlantis ; who trains it"},
        {"required houses", kInfantry, "E1",
         [](qm::EditorWindow& w) { w.组合框_仅拥有->setCurrentIndex(w.组合框_仅拥有->findText("French-法国")); },
         "RequiredHouses=Americans    ;只能被", "RequiredHouses=French    ;只能被"},
        {"tech level", kInfantry, "E1", [](qm::EditorWindow& w) { w.组合框_科技->setCurrentIndex(2); },
         "TechLevel=1\t; tab before the comment", "TechLevel=3\t; tab before the comment"},
        {"a flag with a comment", kInfantry, "E1", [](qm::EditorWindow& w) { w.选择框_可以展开->click(); },
         "Deployer=yes ;deploys", "Deployer=no ;deploys"},
        {"a vehicle's cost", kVehicles, "MTNK", [](qm::EditorWindow& w) { w.编辑框_成本->setText("800"); },
         "Cost = 700", "Cost=800"},
        {"the deploy target", kVehicles, "MTNK", [](qm::EditorWindow& w) { w.选择框_车辆变身->click(); },
         "DeploysInto=GAWEAP ; becomes a factory", "DeploysInto=no ; becomes a factory"},
        {"a building's target", kBuildings, "GAPOWR", [](qm::EditorWindow& w) { w.选择框_车辆变身->click(); },
         "UndeploysInto=MTNK ; back to a tank", "UndeploysInto= ; back to a tank"},
        {"an aircraft flag", kAircraft, "ORCA", [](qm::EditorWindow& w) { w.选择框_死亡爆炸->click(); },
         "Explodes=No", "Explodes=yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = Open(rules);
        Click(c.entry);
        Select(c.id);
        c.change(w);
        EXPECT_TRUE(SameBytes(Save(), Replaced(rules, c.before, c.after)));
    }
}

TEST_F(ModSaveTest, FieldsShowTheValuesTheGameReads) {
    auto& w = Open(ModRules());
    Click(kInfantry);
    Select("E1");
    EXPECT_EQ(w.编辑框_成本->text(), "200");
    EXPECT_EQ(w.组合框_仅拥有->currentText(), "Americans-美国");
    EXPECT_EQ(w.组合框_科技->currentText(), "1(建议)");
    EXPECT_TRUE(w.选择框_可以展开->isChecked());
    EXPECT_FALSE(w.选择框_不能碾压->isChecked()) << "Crushable=Yes: it can be crushed";
    EXPECT_TRUE(w.选择_美国->isChecked());
    EXPECT_TRUE(w.选择_法国->isChecked());
    EXPECT_EQ(w.其他国家列表->item(0)->checkState(), Qt::Checked);  // Mexicans
    EXPECT_EQ(w.组合框_主武器->currentText(), "M60-机枪");
    EXPECT_EQ(w.组合框_辅升级->currentText(), "paraE-部署机枪(加强)");

    // A country of the mod in other letter case ticks its item.
    Click(kVehicles);
    Select("MTNK");
    EXPECT_EQ(w.其他国家列表->item(1)->text(), "Formulon-未知");
    EXPECT_EQ(w.其他国家列表->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(w.组合框_车辆变身->currentText().left(7), "GAWEAP-");
    EXPECT_TRUE(w.组合框_车辆变身->isEnabled());

    // A prerequisite is named by its own ID, not by a longer ID holding it.
    Click(kAircraft);
    Select("ORCA");
    EXPECT_EQ(w.编辑框_前提说明->toPlainText(), "盟军兵营");
}

// "不能被碾压" is checked when the unit cannot be crushed; unchecking it writes "Crushable=yes".
TEST_F(ModSaveTest, NotCrushableBoxBothWays) {
    auto& w = Open(SmallRules("[E1]\r\nCrushable=no\r\n[SNIPE]\r\nCrushable=yes\r\n"));
    Click(kInfantry);
    Select("E1");
    EXPECT_TRUE(w.选择框_不能碾压->isChecked());
    Click(w.选择框_不能碾压);
    Save();
    EXPECT_EQ(Value("E1", "Crushable"), "yes");
    Select("SNIPE");
    EXPECT_FALSE(w.选择框_不能碾压->isChecked());
    Click(w.选择框_不能碾压);
    Save();
    EXPECT_EQ(Value("SNIPE", "Crushable"), "no");
}

// A weapon of the mod that only one unit uses is offered to every unit.
TEST_F(ModSaveTest, AModWeaponCanBeGivenToAnotherUnit) {
    auto& w = Open(ModRules());
    Click(kVehicles);
    Select("MTNK");
    const int laser = w.组合框_主武器->findText("FormulonLaser-未知");
    ASSERT_GE(laser, 0);
    w.组合框_主武器->setCurrentIndex(laser);
    Save();
    EXPECT_EQ(Value("MTNK", "Primary"), "FormulonLaser");
}

using LeaveUnitTest = EditorTest;

const QString kLeaveQuestion = "当前单位的修改还没有保存！\r\n\r\n是否保存？";

// Leaving a changed unit asks: Yes saves it and goes on, No drops the edits; an unchanged form
// asks nothing.
TEST_F(LeaveUnitTest, AsksBeforeEditsAreLost) {
    const std::string rules = SmallRules("[E1]\r\nCost=200\r\n[SNIPE]\r\nCost=900\r\n");
    auto& w = Open(rules);
    Click(kInfantry);
    Select("E1");
    Select("SNIPE");
    Select("E1");
    EXPECT_TRUE(prompts.shown().empty());

    w.编辑框_成本->setText("250");
    prompts.AnswerNo();
    Select("SNIPE");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, kLeaveQuestion);
    EXPECT_EQ(prompts.shown()[0].caption, "信息：");
    EXPECT_EQ(prompts.shown()[0].icon, qm::PromptIcon::Information);
    EXPECT_EQ(Rules(), rules);
    EXPECT_EQ(w.编辑框_成本->text(), "900");

    w.编辑框_成本->setText("950");
    prompts.AnswerYes();
    Select("E1");
    EXPECT_EQ(Value("SNIPE", "Cost"), "950");
    EXPECT_EQ(w.编辑框_成本->text(), "200");
    EXPECT_EQ(sounds.played, std::vector<qm::Sound>{qm::Sound::Success});

    // A category switch asks too.
    w.编辑框_成本->setText("300");
    prompts.AnswerYes();
    Click(kVehicles);
    EXPECT_EQ(Value("E1", "Cost"), "300");
    EXPECT_EQ(prompts.shown().size(), 3u);
}

// A save that fails keeps the user on the unit: the list goes back to it.
TEST_F(LeaveUnitTest, AFailedSaveStaysOnTheUnit) {
    auto& w = Open(SmallRules("[E1]\r\nCost=200\r\n"));
    Click(kInfantry);
    Select("E1");
    w.编辑框_成本->setText("250");
    qm::RulesPath = program.file("gone/Rulesmd.ini");
    prompts.AnswerYes();
    QTreeWidget* list = w.单位列表框;
    QTreeWidgetItem* snipe = list->findItems("SNIPE-", Qt::MatchStartsWith).front();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(snipe).center());
    EXPECT_EQ(w.单位列表框->currentItem()->text(0).left(3), "E1-");
    EXPECT_EQ(w.编辑框_成本->text(), "250");
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_TRUE(prompts.shown()[1].text.startsWith("保存失败！"));
}

// Closing the editor with a changed unit asks the close question, then the leave question.
TEST_F(LeaveUnitTest, ClosingAsksToSave) {
    auto& w = Open(SmallRules("[E1]\r\nCost=200\r\n"));
    Click(kInfantry);
    Select("E1");
    w.编辑框_成本->setText("250");
    prompts.AnswerYes();  // close
    prompts.AnswerYes();  // save
    EXPECT_TRUE(w.close());
    EXPECT_EQ(Value("E1", "Cost"), "250");
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown()[1].text, kLeaveQuestion);
}

// The other-countries list closes on Escape, on a click elsewhere and on a category switch.
TEST_F(LeaveUnitTest, OtherCountriesListCloses) {
    auto& w = Open(SmallRules());
    Click(kInfantry);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    Click(w.其他国家_按钮);
    ASSERT_TRUE(w.其他国家列表->isVisible());
    QTest::keyClick(w.其他国家列表, Qt::Key_Escape);
    EXPECT_FALSE(w.其他国家列表->isVisible());

    Click(w.其他国家_按钮);
    ASSERT_TRUE(w.其他国家列表->isVisible());
    QTest::mouseClick(w.分组框, Qt::LeftButton, {}, QPoint(300, 10));  // takes no focus
    EXPECT_FALSE(w.其他国家列表->isVisible());

    Click(w.其他国家_按钮);
    ASSERT_TRUE(w.其他国家列表->isVisible());
    Click(kVehicles);
    EXPECT_FALSE(w.其他国家列表->isVisible());
}

}  // namespace
}  // namespace qmtest
