// The editor and the check window on a rules file saved as UTF-8: Chinese names and comments
// show as themselves, an edit is written as UTF-8, and an untouched save changes no byte.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "editor/check_window.h"
#include "editor_test.h"

namespace qmtest {
namespace {

class Utf8RulesWindowTest : public EditorTest,
                            public ::testing::WithParamInterface<const char*> {
protected:
    // The small rules with a byte-order mark or without, a Chinese name and comments, and a
    // comment holding characters GBK lacks.
    std::string Rules8(const std::string& cost = "700") const {
        return GetParam() + SmallRules("[MTNK]\r\nName=灰熊坦克 ; 名字\r\nCost=" + cost +
                                       " ; 成本 ✓ ñ\r\nStrength=300\r\nOwner=Americans,Русские\r\n"
                                       "[E1]\r\n[SNIPE]\r\n[HTNK]\r\n[TELE]\r\n[ORCA]\r\n");
    }
};

TEST_P(Utf8RulesWindowTest, NamesShowAsThemselvesAndAnEditWritesUtf8) {
    auto& w = Open(Rules8());
    Click(kVehicles);
    Select("MTNK");
    EXPECT_EQ(w.图片模型_编辑框->text(), "灰熊坦克");
    EXPECT_EQ(w.编辑框_成本->text(), "700");

    EXPECT_EQ(Save(), Rules8()) << "an untouched save changes no byte";

    w.编辑框_成本->selectAll();
    QTest::keyClicks(w.编辑框_成本, "800");
    EXPECT_EQ(Save(), Rules8("800"));

    // The check window tells the unknown country by its own letters.
    QAction* item = w.新单位->actions().last();
    ASSERT_EQ(item->text(), "检查配置...");
    item->trigger();
    auto* check = w.findChild<qm::CheckWindow*>("CheckWindow");
    ASSERT_NE(check, nullptr);
    ASSERT_EQ(check->检查列表->topLevelItemCount(), 1);
    EXPECT_EQ(check->检查列表->topLevelItem(0)->text(0), "没有这个国家 Русские (1)");
}

INSTANTIATE_TEST_SUITE_P(Marks, Utf8RulesWindowTest, ::testing::Values("\xEF\xBB\xBF", ""),
                         [](const auto& info) { return *info.param ? "ByteOrderMark" : "NoMark"; });

}  // namespace
}  // namespace qmtest
