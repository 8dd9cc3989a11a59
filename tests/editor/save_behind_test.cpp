// A save whose disk part finishes behind the window: the window says it is saved at once and
// reads what it saved; a write that fails afterwards is told, and its edits are edits again.
#include <cerrno>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include "editor_test.h"
#include "files/backups.h"
#include "files/file_services.h"
#include "rules/editor_backup_policy.h"
#include "files/write_behind.h"

namespace qmtest {
namespace {

const std::string kUnits = "[MTNK]\r\nCost=700\r\nStrength=300\r\n[HTNK]\r\nCost=1750\r\n";

class SaveBehindTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        qm::SetBackupPolicy(qm::EditorBackupPolicy());
        qm::ForgetBackupsOfThisRun();
    }
    void TearDown() override {
        qm::HoldWritesBehindForTests(false);
        qm::FailNextWriteBehindForTests(0);
        EditorTest::TearDown();
        qm::SetBackupPolicy({});
    }
    // The write in flight ends and the window hears of it, as its event loop would.
    static void WriteEnds() {
        qm::HoldWritesBehindForTests(false);
        qm::FinishWrites();
        QApplication::processEvents();
    }
    QString Status() const { return editor->状态条1->currentMessage(); }
    // The editor on the small file with MTNK in the form; `before` gets the file's bytes.
    qm::EditorWindow& OnMtnk() {
        qm::EditorWindow& w = Open(SmallRules(kUnits));
        before = SlurpNow(rulesPath);
        Click(kVehicles);
        Select("MTNK");
        return w;
    }
    std::string before;
};

// Saved while the disk is held: the window says so and reads the saved values; the disk gets
// them, with one backup of the old bytes, when the write goes on.
TEST_F(SaveBehindTest, ShowsTheSaveDoneAndTheDiskFollows) {
    auto& w = OnMtnk();
    qm::HoldWritesBehindForTests(true);
    w.编辑框_成本->setText("999");
    Click(w.按钮_保存单位);
    EXPECT_EQ(Status(), "已保存 MTNK：写入 1 个键。");
    EXPECT_NE(qm::WriteInFlight(qm::ResolvePath(rulesPath)), 0u);
    EXPECT_EQ(SlurpNow(rulesPath), before);

    Select("HTNK");  // no question: the form was saved
    Select("MTNK");
    EXPECT_EQ(w.编辑框_成本->text(), "999");
    EXPECT_TRUE(prompts.shown().empty());

    WriteEnds();
    std::string expected = before;
    expected.replace(expected.find("Cost=700"), 8, "Cost=999");
    EXPECT_EQ(SlurpNow(rulesPath), expected);
    const auto backups = qm::ListBackups(rulesPath);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(SlurpNow(backups.front().path), before);
    EXPECT_TRUE(prompts.shown().empty());
}

// The disk refuses the write after the window said saved: the failure is told with its reason,
// the file and its backups stay as they were, and the form holds the edits, so leaving asks.
TEST_F(SaveBehindTest, AFailedWriteIsToldAndItsEditsStay) {
    auto& w = OnMtnk();
    qm::FailNextWriteBehindForTests(ENOSPC);
    w.编辑框_成本->setText("999");
    Click(w.按钮_保存单位);
    WriteEnds();

    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.startsWith("保存失败！"));
    EXPECT_TRUE(prompts.shown()[0].text.contains("磁盘")) << prompts.shown()[0].text;
    EXPECT_EQ(Status(), "没有保存 MTNK：写入失败，表单中的修改还在。");
    EXPECT_EQ(SlurpNow(rulesPath), before);
    EXPECT_TRUE(qm::ListBackups(rulesPath).empty());
    EXPECT_EQ(Value("MTNK", "Cost"), "700");  // the program reads the disk again
    EXPECT_EQ(w.编辑框_成本->text(), "999");

    prompts.AnswerYes();
    Select("HTNK");
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_TRUE(prompts.shown()[1].text.startsWith("当前单位的修改还没有保存！"));
    EXPECT_EQ(Value("MTNK", "Cost"), "999");
}

// Another unit was chosen before the write failed: the failed unit comes back into the form
// with the values it was saved with, as edits; No to the leave question then drops them.
TEST_F(SaveBehindTest, AFailureAfterAnotherUnitWasChosenBringsTheUnitBack) {
    auto& w = OnMtnk();
    qm::HoldWritesBehindForTests(true);
    w.编辑框_成本->setText("999");
    Click(w.按钮_保存单位);
    Select("HTNK");
    EXPECT_EQ(w.编辑框_成本->text(), "1750");
    qm::FailNextWriteBehindForTests(ENOSPC);
    WriteEnds();

    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.startsWith("保存失败！"));
    ASSERT_NE(w.单位列表框->currentItem(), nullptr);
    EXPECT_TRUE(w.单位列表框->currentItem()->text(0).startsWith("MTNK-"));
    EXPECT_EQ(w.编辑框_成本->text(), "999");
    EXPECT_EQ(Status(), "没有保存 MTNK：写入失败，表单中的修改还在。");
    EXPECT_EQ(SlurpNow(rulesPath), before);

    prompts.AnswerNo();
    Select("HTNK");
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_TRUE(prompts.shown()[1].text.startsWith("当前单位的修改还没有保存！"));
    EXPECT_EQ(SlurpNow(rulesPath), before);
}

// Closing the editor right after a save that fails behind: the failure is told first, then
// the close question and the question about the edits it gave back.
TEST_F(SaveBehindTest, ClosingRightAfterAFailedSaveAsksAboutItsEdits) {
    auto& w = OnMtnk();
    qm::FailNextWriteBehindForTests(ENOSPC);
    w.编辑框_成本->setText("999");
    Click(w.按钮_保存单位);
    prompts.AnswerYes();  // close
    prompts.AnswerNo();   // do not save the edits
    EXPECT_TRUE(w.close());
    ASSERT_EQ(prompts.shown().size(), 3u);
    EXPECT_TRUE(prompts.shown()[0].text.startsWith("保存失败！"));
    EXPECT_TRUE(prompts.shown()[1].text.startsWith("您真的要关闭"));
    EXPECT_TRUE(prompts.shown()[2].text.startsWith("当前单位的修改还没有保存！"));
    EXPECT_EQ(SlurpNow(rulesPath), before);
}

// The notice of a write that ended arrives while a later save is still writing: the window
// goes on at once (no wait for the later write) and hears of that one when it ends.
TEST_F(SaveBehindTest, ANoticeOfAnEarlierWriteDoesNotWaitForALaterOne) {
    auto& w = OnMtnk();
    w.编辑框_成本->setText("801");
    w.按钮_保存单位->click();  // its notice stays queued
    qm::FinishWrites();
    qm::HoldWritesBehindForTests(true);
    w.编辑框_成本->setText("802");
    w.按钮_保存单位->click();
    QApplication::processEvents();  // would never return if it waited for the held write
    EXPECT_NE(qm::WriteInFlight(qm::ResolvePath(rulesPath)), 0u);
    qm::FailNextWriteBehindForTests(ENOSPC);
    WriteEnds();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.startsWith("保存失败！"));
    EXPECT_EQ(Value("MTNK", "Cost"), "801");
    EXPECT_EQ(w.编辑框_成本->text(), "802");
}

// Two saves in a row: the second waits for the first's disk part, and the file ends with both.
TEST_F(SaveBehindTest, TwoSavesKeepTheirOrder) {
    auto& w = OnMtnk();
    w.编辑框_成本->setText("801");
    Click(w.按钮_保存单位);
    w.编辑框_生命->setText("333");
    w.编辑框_成本->setText("802");
    Click(w.按钮_保存单位);
    WriteEnds();
    EXPECT_EQ(Value("MTNK", "Cost"), "802");
    EXPECT_EQ(Value("MTNK", "Strength"), "333");
    const std::string disk = SlurpNow(rulesPath);
    EXPECT_NE(disk.find("Cost=802"), std::string::npos);
    EXPECT_NE(disk.find("Strength=333"), std::string::npos);
    EXPECT_TRUE(prompts.shown().empty());
}

}  // namespace
}  // namespace qmtest
