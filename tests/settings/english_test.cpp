// The settings window in English on each of its pages: no Chinese left on screen except unit
// names, every caption fits, and the close question and save report speak English.
#include <QLabel>
#include <QMenu>

#include "support/english_check.h"
#include "ui/qt_text.h"
#include "settings_test.h"

namespace qmtest {
namespace {

class EnglishSettingsTest : public SettingsWindowTest {
protected:
    ScopedLanguage english{qm::Language::English};

    // The unit choice lists "ID-name" items with the built-in Chinese names.
    static bool IsInfantryItem(const QString& item) {
        for (const qm::Text& unit : qm::ProgramCatalogues().InfantryList)
            if (qm::GbkToQt(unit) == item) return true;
        return false;
    }
};

TEST_P(EnglishSettingsTest, EveryPage) {
    // Two values that differ, so the notes under their boxes show.
    WriteRules(Edited(StockRules("AllyParaDropInf=E1,GGI\r\nAllyParaDropNum=3\r\n"),
                      {{"MaxUnitCount=10", "MaxUnitCount=12"}}));
    const char* const titles[] = {"Basic settings", "Paradrops", "About"};
    for (int page : {0, 1, 2}) {
        SCOPED_TRACE(page);
        QPointer<qm::SettingsWindow> w = Open(page);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(titles[page]));
        if (page == 0) {
            EXPECT_TRUE(w->标签_初始部队两值->isVisible());
        }
        if (page == 1) {
            Choose(w->组合框_国家选择, 0);
            EXPECT_EQ(Rows(w->兵种列表), (std::vector<std::pair<QString, QString>>{
                                            {"E1", "3"}, {"GGI", "0"}}));
        }
        std::vector<std::string> problems;
        EXPECT_TRUE(EnglishOnly(w, &problems, IsInfantryItem)) << ::testing::PrintToString(problems);
        w->close();
        ASSERT_TRUE(Gone(w));
    }
}

TEST_P(EnglishSettingsTest, CloseAndSaveSpeakEnglish) {
    WriteRules(StockRules());
    QPointer<qm::SettingsWindow> w = Open(0);
    EXPECT_EQ(w->按钮_基本取消->text(), QStringLiteral("Close"));
    QTest::mouseClick(w->基本_金钱最大, Qt::LeftButton);
    Type(w->基本_金钱最大, QStringLiteral("20000"));
    EXPECT_EQ(w->按钮_基本取消->text(), QStringLiteral("Cancel"));
    prompts.AnswerNo();
    w->按钮_基本取消->click();
    EXPECT_EQ(LastPrompt().text, QStringLiteral("Close this window without saving the changes?"));
    EXPECT_EQ(LastPrompt().caption, QStringLiteral("Close?"));
    ASSERT_TRUE(w && w->isVisible());
    w->按钮_保存基本->click();
    EXPECT_EQ(LastPrompt().text, QStringLiteral("Saved!"));
    EXPECT_EQ(w->按钮_基本取消->text(), QStringLiteral("Close"));
    w->按钮_基本取消->click();  // closes without asking again
    EXPECT_TRUE(Gone(w));
}

// The paradrop question names the side in English while the file keeps its Chinese name.
TEST_P(EnglishSettingsTest, ParadropQuestionNamesTheSide) {
    WriteRules(StockRules());
    QPointer<qm::SettingsWindow> w = Open(1);
    Choose(w->组合框_国家选择, 2);
    w->按钮_清空列表->click();
    prompts.AnswerNo();
    Choose(w->组合框_国家选择, 0);
    EXPECT_EQ(LastPrompt().text,
              QStringLiteral("The changes to Soviets are not saved!\r\n\r\nDiscard them?"));
    EXPECT_EQ(w->组合框_国家选择->currentData().toString(), QStringLiteral("苏军"));
    w->close();
}

// A failed save: the window layer's report of a write that failed, in English.
TEST_P(EnglishSettingsTest, FailedSaveSaysWhyInEnglish) {
    qm::RulesPath = game.file("missing/" + std::string(qm::RulesFileName(GetParam())));
    QPointer<qm::SettingsWindow> w = Open(0);
    QTest::mouseClick(w->基本_金钱最大, Qt::LeftButton);
    Type(w->基本_金钱最大, QStringLiteral("200"));
    w->按钮_保存基本->click();
    EXPECT_EQ(Shown(), std::vector<std::string>{Line(
                           "M", "Error", qm::PromptIcon::Warning,
                           "Save failed!\r\n\r\nCould not write the rules file: " + qm::RulesPath +
                               "\r\n\r\nReason: the folder cannot be written to.")});
    prompts.AnswerYes();
    w->按钮_基本取消->click();
    EXPECT_TRUE(Gone(w));
}

INSTANTIATE_TEST_SUITE_P(BothGames, EnglishSettingsTest, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Ra2" : "Yuri"; });

}  // namespace
}  // namespace qmtest
