// RestoreWindow ("恢复备份") as the editor opens it from the "新单位" menu: the backups listed
// with date and size, the question, the restore, and the editor reading the file again.
#include "editor/restore_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "ui/window_globals.h"
#include "editor_test.h"
#include "files/backups.h"
#include "rules/editor_backup_policy.h"
#include "rules/registry.h"
#include "rules/settings.h"

namespace qmtest {
namespace {

// The backup an earlier run left: the rules with one more vehicle, QMTANK.
std::string EarlierRules() {
    // The new registry entry goes right after HTNK's line, so this backup differs from SmallRules
    // only by QMTANK, which the first test sees by its appearing in the vehicle list after the
    // restore.
    std::string rules = SmallRules();
    const std::string htnk = "1=HTNK\r\n";
    rules.insert(rules.find(htnk) + htnk.size(), "2=QMTANK\r\n");
    return rules;
}

// "1,234 字节"
QString Size(const std::string& bytes) {
    // The English locale groups digits with commas, so a 1234-byte file reads "1,234 字节", the form
    // the window's size column is compared against.
    return QLocale(QLocale::English).toString(static_cast<qulonglong>(bytes.size())) + " 字节";
}

class RestoreWindowTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        qm::SetBackupPolicy(qm::EditorBackupPolicy());
        // Clearing the backups of this run makes the test's first save take a backup again, as a
        // fresh program run would.
        qm::ForgetBackupsOfThisRun();
        qm::SetBackupClock([] {
            struct tm t {};
            // tm_mon is zero-based, so 4 is May; tm_isdst -1 lets mktime decide daylight saving,
            // giving the local time 2024-05-01 12:00:00 that the newest row shows.
            t.tm_year = 2024 - 1900, t.tm_mon = 4, t.tm_mday = 1, t.tm_hour = 12, t.tm_isdst = -1;
            return mktime(&t);
        });
        std::filesystem::create_directory(program.file("quillmere-backups"));
        // The time in the file name, 20240430-090000, is what the list shows as "2024-04-30
        // 09:00:00" for this backup.
        earlier = program.file("quillmere-backups/Rulesmd.ini.20240430-090000.bak");
        Spit(earlier, EarlierRules());
    }
    void TearDown() override {
        // Policy and clock are global, so they are reset here to keep later tests from inheriting
        // them.
        qm::SetBackupPolicy({});
        qm::SetBackupClock({});
        qm::ForgetBackupsOfThisRun();
        EditorTest::TearDown();
    }

    QAction* RestoreItem() {
        for (QAction* item : editor->新单位->actions())
            if (item->text() == QStringLiteral("恢复备份...")) return item;
        return nullptr;
    }

    // Triggers the menu item and runs `act` on the window while it is open (it is modal).
    void WithRestoreWindow(std::function<void(qm::RestoreWindow&)> act) {
        bool shown = false;
        // The timer must run before trigger(), because the modal window blocks trigger() until it
        // closes; it polls every 10 ms on the dialog's own event loop.
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            auto* w = qobject_cast<qm::RestoreWindow*>(QApplication::activeModalWidget());
            if (!w) return;
            timer->stop();
            timer->deleteLater();
            shown = true;
            // The guard notices if `act` closed or destroyed the window; reject() only runs on a
            // window still open, so trigger() can return.
            QPointer<qm::RestoreWindow> guard(w);
            act(*w);
            if (guard && guard->isVisible()) guard->reject();
        });
        timer->start();
        QAction* item = RestoreItem();
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_TRUE(shown);
    }

    static QStringList Row(QTreeWidget* list, int i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        // A missing row gives an empty list, so a short list fails the comparison instead of
        // dereferencing null.
        return row ? QStringList{row->text(0), row->text(1)} : QStringList{};
    }

    std::string earlier;
};

TEST_F(RestoreWindowTest, PutsTheChosenBackupBackAfterTheQuestionAndReloads) {
    auto& w = Open(SmallRules());
    Click(kVehicles);
    EXPECT_TRUE(w.单位列表框->findItems("QMTANK-", Qt::MatchStartsWith).isEmpty());
    // The first save of the run keeps the file as it was.
    Select("MTNK");
    w.编辑框_成本->setText("999");
    const std::string saved = Save();

    WithRestoreWindow([&](qm::RestoreWindow& r) {
        EXPECT_EQ(r.windowTitle(), "恢复备份");
        EXPECT_EQ(r.parentWidget(), &w);
        ASSERT_EQ(r.备份列表->topLevelItemCount(), 2);
        EXPECT_EQ(Row(r.备份列表, 0), (QStringList{"2024-05-01 12:00:00", Size(SmallRules())}));
        EXPECT_EQ(Row(r.备份列表, 1), (QStringList{"2024-04-30 09:00:00", Size(EarlierRules())}));
        EXPECT_EQ(r.备份列表->currentItem(), r.备份列表->topLevelItem(0));  // the newest
        EXPECT_TRUE(r.按钮_恢复->isEnabled());

        r.备份列表->setCurrentItem(r.备份列表->topLevelItem(1));
        // With No, the file stays as saved and the window stays open for another choice.
        prompts.AnswerNo();
        Click(r.按钮_恢复);
        EXPECT_EQ(Rules(), saved);
        EXPECT_TRUE(r.isVisible());
        EXPECT_EQ(prompts.shown().back().text,
                  "确定要用 2024-04-30 09:00:00 的备份替换现在的配置文件吗？\r\n\r\n"
                  "现在的配置文件会先另存为一个备份。");
        EXPECT_EQ(prompts.shown().back().icon, qm::PromptIcon::Question);

        prompts.AnswerYes();
        Click(r.按钮_恢复);
    });

    EXPECT_EQ(Rules(), EarlierRules());
    EXPECT_EQ(prompts.shown().back().text, "恢复成功！");
    EXPECT_EQ(sounds.played.back(), qm::Sound::Success);
    // The replaced bytes are the newest backup.
    const auto backups = qm::ListBackups(rulesPath);
    // Three backups: the earlier one, the one made by the save, and the one made of the saved
    // bytes just before the restore replaced them, the newest and first.
    ASSERT_EQ(backups.size(), 3u);
    EXPECT_EQ(Slurp(backups[0].path), saved);
    // The editor built its catalogues again and shows the category afresh.
    EXPECT_EQ(qm::CurrentCategory, qm::kVehicleTypes);
    EXPECT_FALSE(w.单位列表框->findItems("QMTANK-", Qt::MatchStartsWith).isEmpty());
    EXPECT_EQ(w.单位列表框->currentItem(), nullptr);
    EXPECT_EQ(w.编辑框_成本->text(), "");
}

TEST_F(RestoreWindowTest, ABackupThatCannotBeReadChangesNothing) {
    Open(SmallRules());
    int reloads = 0;
    // Built directly with a callback that counts reloads, so a failed restore can be shown to
    // reload nothing.
    qm::RestoreWindow r(services, [&] { ++reloads; });
    r.show();
    ASSERT_EQ(r.备份列表->topLevelItemCount(), 1);
    EXPECT_EQ(r.标签2->text(), "备份保存在配置文件旁的 quillmere-backups 文件夹中。");
    // The file goes after the list was built, so the row exists but reading it fails.
    std::filesystem::remove(earlier);
    r.备份列表->setCurrentItem(r.备份列表->topLevelItem(0));
    prompts.AnswerYes();
    Click(r.按钮_恢复);

    EXPECT_EQ(Rules(), SmallRules());
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(sounds.played.back(), qm::Sound::Failure);
    EXPECT_EQ(prompts.shown().back().caption, "错误");
    EXPECT_TRUE(prompts.shown().back().text.startsWith("恢复失败！"));
    EXPECT_TRUE(r.isVisible());
    // After the failure the window lists again and finds nothing, since the only backup was
    // removed.
    EXPECT_EQ(r.备份列表->topLevelItemCount(), 0);  // listed again
    EXPECT_EQ(r.标签2->text(), "还没有备份：每次运行第一次保存前会自动备份。");
    EXPECT_FALSE(r.按钮_恢复->isEnabled());

    std::vector<std::string> problems;
    // On failure, the captions that do not fit are printed with the message.
    EXPECT_TRUE(CaptionsFit(&r, &problems)) << testing::PrintToString(problems);
}

}  // namespace
}  // namespace qmtest
