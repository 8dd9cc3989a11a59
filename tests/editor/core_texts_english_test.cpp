// The core's texts where the editor shows them, in English: the check window's messages, the
// status bar's findings of a loaded unit, the key table's descriptions, and the units named
// without the built-in Chinese names.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "catalogue/catalogues.h"
#include "editor/check_window.h"
#include "editor/key_table_page.h"
#include "editor_test.h"
#include "rules/registry.h"

namespace qmtest {
namespace {

const char* kUnits =
    "[E1]\n[SNIPE]\nPrimary=NoGun\n"
    "[MTNK]\nName=Grizzly\nPrerequisite=GAWEAP,napile\nDeploysInto=NOWHERE\n"
    "[HTNK]\n[TELE]\n[ORCA]\n";

bool HoldsChinese(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) return true;
    return false;
}

class CoreTextsEnglishTest : public EditorTest {
protected:
    ScopedLanguage english{qm::Language::English};
};

// A refresh on an unchanged file rebuilds the lists when the language changed since the last
// build: the names depend on it.
TEST_F(EditorTest, ARefreshFollowsALanguageChange) {
    auto& w = Open(SmallRules(kUnits));
    const qm::TextList chinese = qm::ProgramCatalogues().VehicleList;
    // Once the file's stamp has settled, a refresh of the unchanged file builds nothing.
    QTest::qWait(80);
    w.RefreshCatalogues();
    EXPECT_FALSE(w.RefreshCatalogues());
    {
        ScopedLanguage english(qm::Language::English);
        EXPECT_TRUE(w.RefreshCatalogues());
        EXPECT_EQ(qm::ProgramCatalogues().VehicleList, (qm::TextList{"MTNK-Grizzly", "HTNK", "TELE"}));
    }
    EXPECT_TRUE(w.RefreshCatalogues());
    EXPECT_EQ(qm::ProgramCatalogues().VehicleList, chinese);
}

TEST_F(CoreTextsEnglishTest, CheckWindowStatusBarAndKeyTable) {
    auto& w = Open(SmallRules(kUnits));
    w.新单位->actions().last()->trigger();
    auto* check = w.findChild<qm::CheckWindow*>("CheckWindow");
    ASSERT_NE(check, nullptr);
    QStringList rows;
    QTreeWidget* list = check->检查列表;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = list->topLevelItem(i);
        rows << group->text(0);
        for (int p = 0; p < group->childCount(); ++p)
            rows << "  " + group->child(p)->text(0) + "|" + group->child(p)->text(3);
    }
    // SNIPE has no name of the file's own in English: the bare ID; MTNK its "Name=".
    EXPECT_EQ(rows, (QStringList{"No such weapon NoGun (1)", "  SNIPE|No such weapon",
                                 "No such building napile (1)", "  MTNK-Grizzly|No such building",
                                 "No such unit NOWHERE (1)", "  MTNK-Grizzly|No such unit"}));

    ASSERT_TRUE(w.ShowUnit(qm::kVehicleTypes, "MTNK"));
    EXPECT_EQ(w.状态条1->currentMessage(),
              "Prerequisite=napile: No such building; DeploysInto=NOWHERE: No such unit");

    Click(w.按钮_全部键);
    QTableWidget* table = w.全部键页->表格_全部键;
    ASSERT_GT(table->rowCount(), 0);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString description = table->item(row, qm::KeyTablePage::kDescription)->text();
        EXPECT_FALSE(HoldsChinese(description)) << table->item(row, 0)->text() << ": " << description;
        if (table->item(row, 0)->text() == "Prerequisite") {
            EXPECT_EQ(description, "Buildings needed before it can be built");
        }
    }
}

}  // namespace
}  // namespace qmtest
