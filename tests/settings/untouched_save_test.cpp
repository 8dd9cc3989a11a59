// The settings pages write only what the user changed: untouched saves leave the file as it
// was, a changed box or side changes its own lines and keeps their comments.
#include <QTest>

#include "settings_test.h"

namespace qmtest {
namespace {

using qm::PromptIcon;
using UntouchedSettingsTest = SettingsWindowTest;

// Basic settings keys the way modders' files hold them: comments after values, blanks and tabs.
const char* const kModGeneral =
    "[General]\r\nName=My Mod\r\nBuildSpeed=.7 ; minutes per 1000 credits\r\n"
    "AmerParaDropInf=E1,GGI,ENFOPHK ;Types of infantry to drop\r\n"
    "AmerParaDropNum=3,2,1 ;How many of each\r\n"
    "[MultiplayerDialogSettings]\r\nMinMoney=5000\t; least\r\nMaxMoney=10000\r\n"
    "UnitCount=5\r\nMaxUnitCount=10 ;most\r\n"
    "[CrateRules]\r\nCrateMinimum=4 ; crates are normally one per [cost item]\r\n"
    "CrateMaximum=255\r\nSoloCrateMoney=2000\r\n"
    "[Powerups]\r\nMoney=20,MONEY,yes,2000\r\n"
    "[LightningStormSpecial]\r\nRechargeTime=10\r\n[MultiSpecial]\r\nRechargeTime=11\r\n"
    "[NukeSpecial]\r\nRechargeTime=12 ; nuke\r\n[ChronoSphereSpecial]\r\nRechargeTime=13\r\n"
    "[IronCurtainSpecial]\r\nRechargeTime=14\r\n[GeneticConverterSpecial]\r\nRechargeTime=15\r\n"
    "[PsychicDominatorSpecial]\r\nRechargeTime=16\r\n"
    "[AmericanParaDropSpecial]\r\nRechargeTime=2.5 ; minutes\r\n"
    "[ParaDropSpecial]\r\nRechargeTime=8\r\n";

// An untouched save writes nothing and says so, rather than "修改成功！"; money values of
// the mod's own beyond the checked range (MaxMoney=65000) raise no question when untouched.
TEST_P(UntouchedSettingsTest, BasicPageSavedUntouchedChangesNothing) {
    const std::string richMod = Edited(kModGeneral, {{"MaxMoney=10000", "MaxMoney=65000"}});
    for (const std::string& rules : {qm::TemplateBytes(GetParam()), std::string(kModGeneral), richMod}) {
        WriteRules(rules);
        prompts.Clear();
        QPointer<qm::SettingsWindow> w = Open(0);
        for (QLineEdit* box : w->basicBoxes()) QTest::mouseClick(box, Qt::LeftButton);
        // Typed over with the same text is no change either.
        Type(w->基本_金钱最大, w->基本_金钱最大->text());
        EXPECT_EQ(w->按钮_基本取消->text(), QStringLiteral("取消操作"));
        w->按钮_保存基本->click();
        EXPECT_EQ(RulesBytes(), rules);
        EXPECT_EQ(Shown(), std::vector<std::string>{
                               Line("M", "信息：", PromptIcon::Information, "没有修改，文件未改动。")});
        EXPECT_EQ(w->按钮_基本取消->text(), QStringLiteral("关闭")) << "nothing is pending";
        w->close();
        ASSERT_TRUE(Gone(w));
    }
    EXPECT_TRUE(sounds.played.empty());
}

// The money question is about the money boxes the user changed: another box changed in a mod
// with MaxMoney=65000 saves without it and leaves that value alone; a changed money box
// beyond the range still asks.
TEST_P(UntouchedSettingsTest, MoneyQuestionOnlyForAChangedMoneyBox) {
    const std::string richMod = Edited(kModGeneral, {{"MaxMoney=10000", "MaxMoney=65000"}});
    WriteRules(richMod);
    qm::SettingsWindow* w = Open(0);
    Type(w->基本_建造间隔, QStringLiteral("2"));
    Type(w->基本_金钱最小, QStringLiteral("6000"));
    w->按钮_保存基本->click();
    EXPECT_EQ(Shown(), std::vector<std::string>{Line("M", "成功！", PromptIcon::Information, "修改成功！")});
    EXPECT_EQ(RulesBytes(), Edited(richMod, {{"BuildSpeed=.7 ;", "BuildSpeed=2 ;"},
                                             {"MinMoney=5000\t;", "MinMoney=6000\t;"}}));

    prompts.Clear();
    const std::string saved = RulesBytes();
    Type(w->基本_金钱最大, QStringLiteral("70000"));
    prompts.AnswerNo();
    w->按钮_保存基本->click();
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown()[0].kind, qm::ShownPrompt::Kind::Question);
    EXPECT_EQ(prompts.shown()[0].text.left(7), QStringLiteral("金钱数不能低于"));
    EXPECT_EQ(RulesBytes(), saved);
}

TEST_P(UntouchedSettingsTest, OneChangedBoxChangesItsKeysKeepingComments) {
    WriteRules(kModGeneral);
    qm::SettingsWindow* w = Open(0);
    EXPECT_EQ(w->基本_宝箱数量->text(), "255");
    EXPECT_EQ(w->基本_建造间隔->text(), ".7");
    EXPECT_EQ(w->基本_金钱最小->text(), "5000");
    w->基本_宝箱数量->setText("6");
    w->基本_建造间隔->setText("1");
    w->按钮_保存基本->click();
    EXPECT_EQ(RulesBytes(),
              Edited(kModGeneral, {{"CrateMinimum=4 ;", "CrateMinimum=6 ;"},
                                   {"CrateMaximum=255", "CrateMaximum=6"},
                                   {"BuildSpeed=.7 ;", "BuildSpeed=1 ;"}}));
    EXPECT_EQ(w->基本_宝箱数量->text(), "6");
}

// A side whose keys carry comments loads as the game reads it; an untouched save changes
// nothing; an added unit goes before the comment, and a decimal time is saved as typed.
TEST_P(UntouchedSettingsTest, ParadropSideWithComments) {
    WriteRules(kModGeneral);
    qm::SettingsWindow* w = Open(1);
    EXPECT_EQ(w->编辑框_盟军间隔->text(), "2.5");
    w->组合框_国家选择->setCurrentIndex(1);  // "美军"
    emit w->组合框_国家选择->activated(1);
    EXPECT_EQ(Rows(w->兵种列表), (std::vector<std::pair<QString, QString>>{
                                       {"E1", "3"}, {"GGI", "2"}, {"ENFOPHK", "1"}}));
    w->按钮_保存伞兵->click();
    EXPECT_EQ(RulesBytes(), kModGeneral);

    // "e1" is E1 to the game: refused.
    w->组合框_兵种选择->addItem("e1");
    w->组合框_兵种选择->setCurrentIndex(w->组合框_兵种选择->count() - 1);
    w->编辑框_兵种数量->setText("2");
    w->按钮_添加兵种->click();
    EXPECT_EQ(w->兵种列表->topLevelItemCount(), 3);
    EXPECT_EQ(prompts.shown().back().text, "存在的兵种项目！\r\n\r\n请选择其他兵种或修改该兵种！");

    w->组合框_兵种选择->setCurrentIndex(1);  // "E2-动员兵"
    w->按钮_添加兵种->click();
    w->编辑框_苏军间隔->clear();
    QTest::keyClicks(w->编辑框_苏军间隔, "1.5");
    EXPECT_EQ(w->编辑框_苏军间隔->text(), "1.5");
    w->按钮_保存伞兵->click();
    EXPECT_EQ(RulesBytes(),
              Edited(kModGeneral, {{"ENFOPHK ;Types", "ENFOPHK,E2 ;Types"},
                                   {"3,2,1 ;How", "3,2,1,2 ;How"},
                                   {"[ParaDropSpecial]\r\nRechargeTime=8", "[ParaDropSpecial]\r\nRechargeTime=1.5"}}));

    // Saved again untouched: the saved state is the new one.
    const std::string saved = RulesBytes();
    w->按钮_保存伞兵->click();
    EXPECT_EQ(RulesBytes(), saved);
}

INSTANTIATE_TEST_SUITE_P(BothGames, UntouchedSettingsTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? "RedAlert2" : "YurisRevenge";
                         });

}  // namespace
}  // namespace qmtest
