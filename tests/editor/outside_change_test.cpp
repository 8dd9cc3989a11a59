// A changed unit and a rules file that changes under it: a failed save, another program
// changing the file's content, permissions or times. The edits are never dropped without the
// leave question, the question says the file changed, and a save never writes over a value
// the file changed since the load without asking.
#include <fcntl.h>
#include <sys/stat.h>

#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include "editor_test.h"
#include "rules/settings.h"

namespace qmtest {
namespace {

const QString kFileChanged = "规则文件在载入该单位之后有了改动";

const std::string kUnits = "[E1]\r\nCost=200\r\nStrength=125\r\n[SNIPE]\r\nCost=900\r\n";

// Another program's change, made while a changed unit is on screen.
struct OutsideChange {
    const char* name;
    void (*apply)(const std::string& path);
};

void PrintTo(const OutsideChange& change, std::ostream* os) { *os << change.name; }

void RewriteOtherUnit(const std::string& path) {
    std::string bytes = Slurp(path);
    const size_t at = bytes.find("Cost=900");
    bytes.replace(at, 8, "Cost=1000");
    Spit(path, bytes);
}
void ChangePermissions(const std::string& path) { chmod(path.c_str(), 0600); }
void TouchOnly(const std::string& path) {
    const struct timespec times[2] = {{1'500'000'000, 0}, {1'500'000'000, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

class OutsideChangeTest : public EditorTest, public ::testing::WithParamInterface<OutsideChange> {};

// Another program changes the file while E1's cost is edited: leaving E1 asks, saying the file
// changed; Yes saves the cost and nothing else, so the other program's change stays; the list
// still finds units by typed ID.
TEST_P(OutsideChangeTest, LeavingAChangedUnitAsksAndKeepsTheOutsideChange) {
    auto& w = Open(SmallRules(kUnits));
    Click(kInfantry);
    Select("E1");
    w.编辑框_成本->setText("250");
    GetParam().apply(rulesPath);
    const std::string outside = Rules();

    prompts.AnswerYes();
    Select("SNIPE");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.contains(kFileChanged)) << prompts.shown()[0].text;
    EXPECT_TRUE(prompts.shown()[0].text.endsWith("是否保存？"));
    std::string expected = outside;
    expected.replace(expected.find("Cost=200"), 8, "Cost=250");
    EXPECT_EQ(Rules(), expected);
    EXPECT_EQ(w.编辑框_成本->text(), Value("SNIPE", "Cost").c_str());

    QTest::keyClicks(w.单位列表框, "E1");
    EXPECT_EQ(w.单位列表框->currentItem()->text(0).left(3), "E1-");
    EXPECT_EQ(w.编辑框_成本->text(), "250");
    EXPECT_EQ(prompts.shown().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Changes, OutsideChangeTest,
                         ::testing::Values(OutsideChange{"Content", RewriteOtherUnit},
                                           OutsideChange{"Permissions", ChangePermissions},
                                           OutsideChange{"TimeOnly", TouchOnly}),
                         [](const auto& info) { return std::string(info.param.name); });

using FailedSaveTest = EditorTest;

// A save refused by a read-only file keeps the edits; once the file is writable again, leaving
// the unit asks, and Yes saves; typing an ID in the list selects that unit afterwards.
TEST_F(FailedSaveTest, ThenLeavingAsksAndSaves) {
    auto& w = Open(SmallRules(kUnits));
    Click(kInfantry);
    Select("E1");
    w.编辑框_成本->setText("250");
    const std::string before = Rules();
    chmod(rulesPath.c_str(), 0444);
    Save();
    EXPECT_EQ(Rules(), before);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.startsWith("保存失败！"));
    EXPECT_TRUE(w.状态条1->currentMessage().startsWith("没有保存 E1"));
    chmod(rulesPath.c_str(), 0644);

    prompts.AnswerYes();
    Select("SNIPE");
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_TRUE(prompts.shown()[1].text.startsWith("当前单位的修改还没有保存！"));
    EXPECT_TRUE(prompts.shown()[1].text.contains(kFileChanged));
    EXPECT_EQ(Value("E1", "Cost"), "250");
    EXPECT_EQ(w.编辑框_成本->text(), "900");

    QTest::keyClicks(w.单位列表框, "E1");
    EXPECT_EQ(w.单位列表框->currentItem()->text(0).left(3), "E1-");
    EXPECT_EQ(w.编辑框_成本->text(), "250");
    EXPECT_EQ(prompts.shown().size(), 2u);
}

// Answering No after a failed save drops the edits, as asked; an unchanged form asks nothing
// whatever happened to the file.
TEST_F(FailedSaveTest, ThenNoDropsTheEditsAndAnUnchangedFormAsksNothing) {
    auto& w = Open(SmallRules(kUnits));
    Click(kInfantry);
    Select("E1");
    w.编辑框_成本->setText("250");
    chmod(rulesPath.c_str(), 0444);
    Save();
    chmod(rulesPath.c_str(), 0644);
    prompts.AnswerNo();
    Select("SNIPE");
    EXPECT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(Value("E1", "Cost"), "200");
    TouchOnly(rulesPath);
    Select("E1");
    EXPECT_EQ(prompts.shown().size(), 2u);
}

using SaveAfterOutsideChangeTest = EditorTest;

// Another program changed other keys of the unit and another unit: the save writes only the
// key the user changed and says so, keeping the other program's values.
TEST_F(SaveAfterOutsideChangeTest, WritesOnlyTheUsersKeysAndSaysSo) {
    auto& w = Open(SmallRules(kUnits));
    Click(kInfantry);
    Select("E1");
    w.编辑框_成本->setText("250");
    RewriteOtherUnit(rulesPath);
    std::string bytes = Rules();
    bytes.replace(bytes.find("Strength=125"), 12, "Strength=1250");
    Spit(rulesPath, bytes);
    Save();
    EXPECT_TRUE(prompts.shown().empty());
    std::string expected = bytes;
    expected.replace(expected.find("Cost=200"), 8, "Cost=250");
    EXPECT_EQ(Rules(), expected);
    EXPECT_EQ(w.状态条1->currentMessage(), "已保存 E1：写入 1 个键。规则文件在载入之后的其他改动已保留。");
    EXPECT_EQ(sounds.played, std::vector<qm::Sound>{qm::Sound::Success});

    // The form now stands for what was saved: leaving asks nothing, and an untouched save
    // writes nothing and says so.
    Save();
    EXPECT_EQ(Rules(), expected);
    EXPECT_EQ(w.状态条1->currentMessage(), "E1 没有改动，文件未写入。");
    Select("SNIPE");
    EXPECT_TRUE(prompts.shown().empty());
}

// Another program changed the very key the user changed: the save asks before writing over
// it. No writes nothing and keeps the edits; Yes writes the form's value.
TEST_F(SaveAfterOutsideChangeTest, AsksBeforeWritingOverTheSameKey) {
    auto& w = Open(SmallRules(kUnits));
    Click(kInfantry);
    Select("E1");
    w.编辑框_成本->setText("250");
    std::string bytes = Rules();
    bytes.replace(bytes.find("Cost=200"), 8, "Cost=3000");
    Spit(rulesPath, bytes);

    prompts.AnswerNo();
    Save();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text,
              "规则文件中单位 E1 的这些键在载入之后已被改动：Cost\r\n\r\n"
              "保存会用表单中的值覆盖文件中的新值。是否覆盖？");
    EXPECT_EQ(Rules(), bytes);
    EXPECT_EQ(w.编辑框_成本->text(), "250");
    EXPECT_TRUE(w.状态条1->currentMessage().startsWith("没有保存 E1"));

    // Leaving asks (the edits are still there); Yes to it and No to writing over stays on E1.
    prompts.AnswerYes();
    prompts.AnswerNo();
    QTreeWidget* list = w.单位列表框;
    QTreeWidgetItem* snipe = list->findItems("SNIPE-", Qt::MatchStartsWith).front();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(snipe).center());
    EXPECT_EQ(prompts.shown().size(), 3u);
    EXPECT_EQ(w.单位列表框->currentItem()->text(0).left(3), "E1-");
    EXPECT_EQ(Rules(), bytes);

    prompts.AnswerYes();
    Save();
    EXPECT_EQ(Value("E1", "Cost"), "250");
    EXPECT_TRUE(w.状态条1->currentMessage().startsWith("已保存 E1：写入 1 个键。"));
}

}  // namespace
}  // namespace qmtest
