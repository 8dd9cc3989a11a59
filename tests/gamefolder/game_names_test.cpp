// Names from the game folder's string table: the editor's lists and quillmere-ini list name a
// mod's units by the table's value of their "UIName", whether the table lies loose in the game
// folder or inside an encrypted expansion archive; a broken table is named in the status bar;
// the new unit wizard adds its unit's label to a loose table, or says the game will miss it.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QStatusBar>
#include <QTreeWidget>

#include "editor/editor_test.h"
#include "gamedata/csf_file.h"
#include "gamedata/gamedata_fixtures.h"
#include "newunit/new_unit_window.h"
#include "rules/settings.h"
#include "support/cli_run.h"
#include "ui/window_globals.h"

namespace qmtest {
namespace {

// Two mod vehicles: MODTNK named by the string table, MODTWO whose label the table lacks.
std::string NamedRules() {
    std::string rules = SmallRules(
        "[MODTNK]\r\nUIName=Name:ModTnk ; the table's label\r\nName=Mod Tank\r\n"
        "[MODTWO]\r\nUIName=Name:MODTWO\r\nName=Second Tank\r\n");
    const std::string tele = "2=TELE\r\n";
    rules.insert(rules.find(tele) + tele.size(), "3=MODTNK\r\n4=MODTWO\r\n");
    return rules;
}

// The table: MODTNK's label in another letter case, and one for a stock unit the built-in
// tables name already.
std::string Table() {
    return MakeCsf({{"NAME:MODTNK", {"天马坦克"}}, {"Name:MTNK", {"Grizzly"}}});
}

QStringList Listed(const QTreeWidget* list) {
    QStringList items;
    for (int i = 0; i < list->topLevelItemCount(); ++i) items << list->topLevelItem(i)->text(0);
    return items;
}

enum class Where { Loose, EncryptedArchive };

class GameNamesTest : public EditorTest, public ::testing::WithParamInterface<Where> {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        game = program.path() + "/";
        Spit(game + "YURI.exe", "");
        qm::GameDirectory = game;
    }
    void PutTable(const std::string& csf) {
        if (GetParam() == Where::Loose)
            Spit(game + "ra2md.csf", csf);
        else
            Spit(game + "expandmd01.mix",
                 MakeMix({{"ra2md.csf", csf}}, MixForm::Encrypted, true, &GameKeys()));
    }
    std::string game;
};

TEST_P(GameNamesTest, ListsNameModUnitsByTheStringTable) {
    PutTable(Table());
    Open(NamedRules());
    Click(kVehicles);
    const QStringList items = Listed(editor->单位列表框);
    EXPECT_TRUE(items.contains("MODTNK-天马坦克")) << items.join(",");
    EXPECT_TRUE(items.contains("MODTWO-Second Tank")) << items.join(",");
    EXPECT_TRUE(items.contains("MTNK-灰熊坦克")) << "the built-in name stays";

    const CliRun list = RunCli({"list", rulesPath, "yr", "vehicles"});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_NE(list.out.find("MODTNK-天马坦克\n"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("MODTWO-Second Tank\n"), std::string::npos) << list.out;
}

TEST_P(GameNamesTest, ABrokenTableIsNamedInTheStatusBarAndNamesFallBack) {
    PutTable(Table().substr(0, 30));
    Open(NamedRules());
    Click(kVehicles);
    const QStringList items = Listed(editor->单位列表框);
    EXPECT_TRUE(items.contains("MODTNK-Mod Tank")) << items.join(",");
    EXPECT_TRUE(editor->状态条1->currentMessage().contains("ra2md.csf"))
        << editor->状态条1->currentMessage();
}

INSTANTIATE_TEST_SUITE_P(Tables, GameNamesTest,
                         ::testing::Values(Where::Loose, Where::EncryptedArchive),
                         [](const auto& info) {
                             return info.param == Where::Loose ? "Loose" : "EncryptedArchive";
                         });

// The label of a generated unit goes into the loose table the game version reads; a label the
// tables hold already is left as it is.
class NewUnitLabelTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        game = program.path() + "/";
        qm::GameDirectory = game;
    }
    // Generates a vehicle and returns the closing question's text.
    QString Generate(const QString& id) {
        qm::NewUnitCategory = 2;
        qm::NewUnitWindow wizard(services);
        wizard.show();
        wizard.组合框_外观->setCurrentIndex(
            wizard.组合框_外观->findText("MTNK-", Qt::MatchStartsWith));
        wizard.编辑框_新单位名称->setText(id);
        prompts.Clear();
        prompts.AnswerNo();
        QTest::mouseClick(wizard.按钮_生成单位, Qt::LeftButton);
        return prompts.shown().empty() ? QString() : prompts.shown().back().text;
    }
    std::map<std::string, std::string> Labels(const std::string& file) const {
        qm::CsfFile csf;
        std::string why;
        EXPECT_TRUE(qm::ParseCsf(Slurp(file), csf, &why)) << why;
        std::map<std::string, std::string> labels;
        for (const qm::CsfLabel& l : csf.labels) labels[l.name] = l.value;
        return labels;
    }
    std::string game;
};

TEST_F(NewUnitLabelTest, GoesIntoTheLooseTableOfTheGame) {
    Spit(game + "ra2md.csf", Table());
    Spit(game + "ra2.csf", Table());
    Open(SmallRules());
    EXPECT_TRUE(Generate("Tank9").contains("已在字符串表 ra2md.csf 中加入标签“Name:Tank9”"));
    const auto labels = Labels(game + "ra2md.csf");
    EXPECT_EQ(labels.at("Name:Tank9"), "Tank9");
    EXPECT_EQ(labels.at("NAME:MODTNK"), "天马坦克");
    EXPECT_EQ(Slurp(game + "ra2.csf"), Table()) << "Yuri's Revenge does not read ra2.csf";
    EXPECT_EQ(Value("Tank9", "UIName"), "Name:Tank9");

    // The table names the new unit from now on.
    Click(kVehicles);
    EXPECT_TRUE(Listed(editor->单位列表框).contains("Tank9-Tank9"));
}

TEST_F(NewUnitLabelTest, ALabelTheTableHoldsIsKept) {
    Spit(game + "ra2md.csf", MakeCsf({{"Name:Tank9", {"九号坦克"}}}));
    Open(SmallRules());
    EXPECT_TRUE(Generate("Tank9").contains("游戏中显示为“九号坦克”"));
    EXPECT_EQ(Labels(game + "ra2md.csf").at("Name:Tank9"), "九号坦克");
}

TEST_F(NewUnitLabelTest, WithoutALooseTableTheQuestionSaysWhatTheGameShows) {
    // A table inside an archive cannot be written; the game will show the label.
    Spit(game + "expandmd01.mix", MakeMix({{"ra2md.csf", Table()}}, MixForm::Plain));
    Open(SmallRules());
    EXPECT_TRUE(Generate("Tank9").contains("“MISSING:Name:Tank9”")) << prompts.shown().back().text;
}

}  // namespace
}  // namespace qmtest
