// The search box above the unit list: it filters the list by ID or name as the user types, in
// any letter case, and never changes the unit on screen.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include "editor_test.h"
#include "ini/profile_file.h"

namespace qmtest {
namespace {

// The rows the list shows.
QStringList Shown(QTreeWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        if (!row->isHidden()) rows << row->text(0).section('-', 0, 0);
    }
    return rows;
}

QString CurrentId(QTreeWidget* list) {
    const QTreeWidgetItem* row = list->currentItem();
    return row ? row->text(0).section('-', 0, 0) : QString();
}

// Types into the box as a user does: ASCII key by key, Chinese as an input method commits it.
void Type(QLineEdit* box, const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        if (text[i].unicode() < 0x80) {
            QTest::keyClick(box, text[i].toLatin1());
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text[end].unicode() >= 0x80) ++end;
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(i, end - i));
        QApplication::sendEvent(box, &commit);
        i = end;
    }
}

using SearchBoxTest = EditorTest;

TEST_F(SearchBoxTest, FiltersByIdOrNameInAnyCaseAsTheUserTypes) {
    auto& w = Open(SmallRules());
    EXPECT_FALSE(w.编辑框_搜索->isVisible());
    Click(kBuildings);
    ASSERT_TRUE(w.编辑框_搜索->isVisible());
    ASSERT_EQ(Shown(w.单位列表框), QStringList({"GAPOWR", "GAWEAP", "ATESLA", "TESLA"}));
    const struct {
        const char* typed;  // UTF-8
        QStringList shown;
    } cases[] = {
        {"tesla", {"ATESLA", "TESLA"}},
        {"TeS", {"ATESLA", "TESLA"}},
        {"gapo", {"GAPOWR"}},
        {"光棱", {"ATESLA"}},
        {"磁暴", {"TESLA"}},
        {" weap ", {"GAWEAP"}},  // blanks around the text do not count
        {"la-光", {"ATESLA"}},   // the text as the list shows it, "ID-名称"
        {"nothing", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.编辑框_搜索->clear();
        Type(w.编辑框_搜索, QString::fromUtf8(c.typed));
        EXPECT_EQ(Shown(w.单位列表框), c.shown);
    }
    // Each key filters at once: "g" then "ga" then "gaw".
    w.编辑框_搜索->clear();
    const QStringList steps[] = {{"GAPOWR", "GAWEAP"}, {"GAPOWR", "GAWEAP"}, {"GAWEAP"}};
    for (const QStringList& shown : steps) {
        Type(w.编辑框_搜索, QString("gaw").mid(w.编辑框_搜索->text().size(), 1));
        EXPECT_EQ(Shown(w.单位列表框), shown) << w.编辑框_搜索->text();
    }
    QTest::keyClick(w.编辑框_搜索, Qt::Key_Escape);
    EXPECT_EQ(w.编辑框_搜索->text(), "");
    EXPECT_EQ(Shown(w.单位列表框).size(), 4);
    EXPECT_TRUE(prompts.shown().empty());
}

// Hiding rows leaves the unit on screen, its edits and the leave question as they were.
TEST_F(SearchBoxTest, TheUnitOnScreenStaysAndTheLeaveQuestionStillAsks) {
    auto& w = Open(SmallRules("[GAPOWR]\r\nCost=800\r\n[ATESLA]\r\nCost=1500\r\n"));
    Click(kBuildings);
    Select("GAPOWR");
    w.编辑框_成本->setText("900");

    Type(w.编辑框_搜索, "powr");
    EXPECT_EQ(Shown(w.单位列表框), QStringList({"GAPOWR"}));
    EXPECT_EQ(CurrentId(w.单位列表框), "GAPOWR");
    EXPECT_TRUE(w.单位列表框->currentItem()->isSelected());

    w.编辑框_搜索->clear();
    Type(w.编辑框_搜索, "tesla");  // the unit on screen is hidden, not left
    EXPECT_EQ(CurrentId(w.单位列表框), "GAPOWR");
    EXPECT_EQ(w.编辑框_成本->text(), "900");
    QTest::keyClick(w.编辑框_搜索, Qt::Key_Escape);
    EXPECT_EQ(CurrentId(w.单位列表框), "GAPOWR");
    EXPECT_FALSE(w.单位列表框->currentItem()->isHidden());
    EXPECT_TRUE(prompts.shown().empty());

    // Choosing another unit among the rows shown asks about the changed form.
    Type(w.编辑框_搜索, "光棱");
    prompts.AnswerNo();
    Select("ATESLA");
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(w.编辑框_成本->text(), "1500");
    EXPECT_EQ(Value("GAPOWR", "Cost"), "800");  // "No" saved nothing

    // Type-ahead in the list picks among the rows shown only.
    w.编辑框_搜索->clear();
    Type(w.编辑框_搜索, "weap");
    w.单位列表框->keyboardSearch("TESLA");
    EXPECT_EQ(CurrentId(w.单位列表框), "ATESLA");
}

// A category shown anew starts with the whole list and an empty box; the list following the
// file keeps the filter.
TEST_F(SearchBoxTest, ACategorySwitchEmptiesTheBoxAndTheFileFollowingKeepsIt) {
    auto& w = Open(SmallRules());
    Click(kBuildings);
    Type(w.编辑框_搜索, "tes");
    Click(kVehicles);
    EXPECT_EQ(w.编辑框_搜索->text(), "");
    EXPECT_EQ(Shown(w.单位列表框), QStringList({"MTNK", "HTNK", "TELE"}));

    Click(kInfantry);
    Select("SNIPE");
    Type(w.编辑框_搜索, "snip");
    ASSERT_TRUE(qm::WriteProfileValue(rulesPath, "InfantryTypes", "7", "GHOST"));
    ASSERT_TRUE(qm::WriteProfileValue(rulesPath, "InfantryTypes", "8", "SNIPEX"));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::qWait(20);
    ASSERT_EQ(w.单位列表框->topLevelItemCount(), 4);  // the list follows the file
    EXPECT_EQ(w.编辑框_搜索->text(), "snip");
    EXPECT_EQ(Shown(w.单位列表框), QStringList({"SNIPE", "SNIPEX"}));
    EXPECT_EQ(CurrentId(w.单位列表框), "SNIPE");
    EXPECT_TRUE(prompts.shown().empty());
}

}  // namespace
}  // namespace qmtest
