// The start window and the game directory dialog in English: no Chinese left on screen, every
// caption fits, and the questions and refusals speak English.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/game_dir_window.h"
#include "app/start_window.h"
#include "app/window_hub.h"
#include "files/file_services.h"
#include "rules/settings.h"
#include "support/english_check.h"
#include "support/window_test.h"

namespace qmtest {
namespace {

class EnglishAppTest : public WindowTest {
protected:
    ScopedLanguage english{qm::Language::English};
};

TEST_F(EnglishAppTest, StartWindow) {
    KnowGameDirectory();
    Spit(game.file("Rules.ini"), "x");
    Spit(game.file("Rulesmd.ini"), "x");
    clock.now = QDateTime(QDate(2024, 12, 28), QTime(23, 58, 58));  // the longest clock text
    QPointer<qm::StartWindow> start = qm::OpenStartWindow(services);
    start->按钮_新建->click();  // the create panel, both files present
    ASSERT_TRUE(start->按钮3->isVisible());
    EXPECT_EQ(start->标签ra2->text(), QStringLiteral("● File exists"));
    EXPECT_EQ(start->状态条面板[1]->text(), QStringLiteral("Dec 28, 2024  23:58:58"));
    std::vector<std::string> problems;
    EXPECT_TRUE(EnglishOnly(start, &problems)) << ::testing::PrintToString(problems);

    prompts.AnswerNo();
    start->按钮3->click();
    EXPECT_EQ(LastPrompt().text, QStringLiteral("Delete Rules.ini?\r\n\r\nThis cannot be undone!"));
    prompts.AnswerNo();
    start->按钮_结束->click();
    EXPECT_EQ(LastPrompt().text, QStringLiteral("Are you sure you want to quit the editor?"));
    EXPECT_EQ(LastPrompt().caption, QStringLiteral("Information"));
    start->close();
}

TEST_F(EnglishAppTest, GameDirWindowBothPanels) {
    KnowGameDirectory();
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        qm::DirDialogMode = mode;
        QPointer<qm::GameDirWindow> dialog = qm::OpenGameDirWindow(services);
        std::vector<std::string> problems;
        EXPECT_TRUE(EnglishOnly(dialog, &problems)) << ::testing::PrintToString(problems);
        if (mode == 1) {
            dialog->目录编辑框->setText(QString::fromStdString(program.path()));
            dialog->按钮1->click();
            EXPECT_EQ(LastPrompt().text,
                      QStringLiteral("The folder you chose is not a Red Alert 2 game folder, or "
                                     "your game files are damaged!"));
            EXPECT_EQ(LastPrompt().caption, QStringLiteral("Error"));
        } else {
            EXPECT_EQ(qm::GameDirWindow::RulesFileFilter(),
                      QStringLiteral("All rules files (Rules.ini Rulesmd.ini);;Red Alert 2 "
                                     "(Rules.ini);;Yuri's Revenge (Rulesmd.ini)"));
        }
        dialog->close();
    }
}

// The check itself finds Chinese left in a window and lets unit names through.
TEST_F(EnglishAppTest, CheckFindsChineseButNotUnitNames) {
    QWidget root;
    root.setWindowTitle(QStringLiteral("Settings"));
    auto* box = new QComboBox(&root);
    box->setObjectName(QStringLiteral("box"));
    box->setGeometry(0, 0, 200, 20);
    box->addItems({QStringLiteral("Choose..."), QStringLiteral("E1-美国大兵")});
    auto isUnit = [](const QString& item) { return item.startsWith(QStringLiteral("E1-")); };
    std::vector<std::string> problems;
    EXPECT_TRUE(EnglishOnly(&root, &problems, isUnit)) << ::testing::PrintToString(problems);
    EXPECT_FALSE(EnglishOnly(&root, &problems));
    auto* label = new QLabel(QStringLiteral("<a href=\"x\">腾讯QQ</a>"), &root);
    label->setObjectName(QStringLiteral("link"));
    label->setGeometry(0, 30, 200, 20);
    label->setToolTip(QStringLiteral("Tip"));
    problems.clear();
    EXPECT_FALSE(EnglishOnly(&root, &problems, isUnit));
    EXPECT_EQ(problems, (std::vector<std::string>{"link: label \"腾讯QQ\""}));
}

}  // namespace
}  // namespace qmtest
