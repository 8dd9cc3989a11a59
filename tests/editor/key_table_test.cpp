// The page "全部键": every key of the unit's section in file order, value edits, added and
// deleted keys written by one save with their comments kept, the same record in the form and
// the table, the leave question, sections a value names along a path, duplicate lines marked.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

#include "editor/key_table_page.h"
#include "editor_test.h"
#include "files/backups.h"
#include "rules/editor_backup_policy.h"
#include "rules/key_descriptions.h"
#include "rules/settings.h"
#include "ui/qt_text.h"

namespace qmtest {
namespace {

using qm::KeyTablePage;
using qm::ShownPrompt;

// Lines of the unit's section, counted in the whole file by LineOf.
const std::string kUnits =
    "[MTNK]\nName=Grizzly ;灰熊坦克\nCost=700 ;涨过价\nStrength=300\nPrimary=105mm\n"
    "Speed=6\nTracked=yes ;only here\nCost=900\n"
    "[105mm]\nDamage=65 ;weapon damage\nROF=65\nProjectile=Cannon\nWarhead=AP\n"
    "[Cannon]\nArcing=no\n"
    "[AP]\nVerses=100%,100%,90% ;armour\n"
    "[105mm]\nDamage=999\n"
    "[E1]\n[SNIPE]\n[HTNK]\nCost=1750\n[TELE]\n[ORCA]\n";

// The bytes with the first `from` after `after` replaced by `to`.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to,
                     const std::string& after = "") {
    const size_t at = bytes.find(from, bytes.find(after));
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

class KeyTableTest : public EditorTest {
protected:
    // The small rules as GBK, or as they are written here (UTF-8).
    std::string Fixture(bool utf8 = false) const {
        const std::string text = SmallRules(kUnits);
        return utf8 ? text : qm::Gbk(text);
    }
    // Opens the editor on the fixture, loads MTNK and clicks "全部键".
    qm::EditorWindow& OpenTable(bool utf8 = false) {
        auto& w = Open(Fixture(utf8));
        Click(kVehicles);
        Select("MTNK");
        Click(w.按钮_全部键);
        EXPECT_EQ(w.选择夹->currentWidget(), w.全部键页);
        return w;
    }
    KeyTablePage& Page() { return *editor->全部键页; }
    QTableWidget* Table() { return Page().表格_全部键; }
    int RowOf(const QString& key, int nth = 0) {
        for (int row = 0; row < Table()->rowCount(); ++row)
            if (Table()->item(row, 0)->text() == key && nth-- == 0) return row;
        ADD_FAILURE() << "no row " << key;
        return -1;
    }
    QString Cell(const QString& key, int column, int nth = 0) {
        const int row = RowOf(key, nth);
        return row < 0 ? QString() : Table()->item(row, column)->text();
    }
    // Types a value into the value cell of a row, as a user does.
    void EditValue(const QString& key, const QString& text) {
        const int row = RowOf(key);
        ASSERT_GE(row, 0);
        QTableWidgetItem* item = Table()->item(row, KeyTablePage::kValue);
        // The editor of the last edit goes first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Table()->setCurrentItem(item);
        Table()->editItem(item);
        auto* box = Table()->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr) << key << " is not editable";
        box->selectAll();
        box->insert(text);
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();  // the delegate commits the value queued
        ASSERT_EQ(item->text(), text);
    }
    void SaveTable() { Click(Page().按钮_保存全部键); }
    void DoubleClick(const QString& key) {
        QApplication::processEvents();
        const QRect cell = Table()->visualItemRect(Table()->item(RowOf(key), 0));
        // A double click as the system delivers it: a click, then the second press.
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_TRUE(Table()->viewport()->rect().contains(cell.center())) << key;
    }
    // The 1-based line of the file's first line equal to `line`.
    int LineOf(const std::string& line) const {
        const std::string bytes = Rules();
        const size_t at = bytes.find("\r\n" + line + "\r\n");
        if (at == std::string::npos) {
            ADD_FAILURE() << line;
            return 0;
        }
        return 2 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + at, '\n'));
    }
};

TEST_F(KeyTableTest, ShowsEveryKeyInFileOrderWithCommentsDescriptionsAndDuplicates) {
    OpenTable();
    EXPECT_TRUE(Page().标签_段落路径->text().startsWith("MTNK"));
    const QStringList keys = {"Name", "Cost", "Strength", "Primary", "Speed", "Tracked", "Cost"};
    const QStringList values = {"Grizzly", "700", "300", "105mm", "6", "yes", "900"};
    ASSERT_EQ(Table()->rowCount(), keys.size());
    for (int row = 0; row < keys.size(); ++row) {
        EXPECT_EQ(Table()->item(row, 0)->text(), keys[row]);
        EXPECT_EQ(Table()->item(row, 1)->text(), values[row]);
        EXPECT_EQ(Table()->item(row, 3)->text(), qm::GbkToQt(qm::KeyDescription(keys[row].toStdString())));
    }
    EXPECT_EQ(Cell("Name", 2), ";灰熊坦克");
    EXPECT_EQ(Cell("Cost", 2), ";涨过价");
    EXPECT_EQ(Cell("Strength", 2), "");
    EXPECT_EQ(Table()->verticalHeaderItem(RowOf("Strength"))->text(),
              QString::number(LineOf("Strength=300")));

    // The second Cost is not read: grey, marked, not editable, and says which line is read.
    const int dup = RowOf("Cost", 1);
    EXPECT_TRUE(Table()->item(dup, 2)->text().startsWith("重复（不生效）"));
    EXPECT_FALSE(Table()->item(dup, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(Table()->item(RowOf("Cost"), 1)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(Table()->item(dup, 1)->toolTip(),
              QString("重复（不生效）：程序读第 %1 行。").arg(LineOf(qm::Gbk("Cost=700 ;涨过价"))));
    EXPECT_NE(Table()->item(dup, 0)->foreground(), Table()->item(RowOf("Cost"), 0)->foreground());
}

TEST_F(KeyTableTest, AnUntouchedSaveChangesNoByteAndAnEditChangesItsLineOnly) {
    const std::string before = Fixture();
    OpenTable();
    SaveTable();
    EXPECT_EQ(Rules(), before);
    EXPECT_EQ(sounds.played, std::vector<qm::Sound>{qm::Sound::Success});

    EditValue("Cost", "800");
    EditValue("Tracked", "no");
    EXPECT_EQ(Rules(), before) << "nothing is written before the save";
    SaveTable();
    std::string want = Replaced(before, "Cost=700 ;", "Cost=800 ;");
    want = Replaced(want, "Tracked=yes ;only here", "Tracked=no ;only here");
    EXPECT_EQ(Rules(), want);
    // The form shows what was saved and has nothing left to save.
    EXPECT_EQ(editor->编辑框_成本->text(), "800");
    EXPECT_FALSE(editor->FormChanged());
}

TEST_F(KeyTableTest, AddsAndDeletesKeysRefusingDuplicatesAndBadNames) {
    const std::string before = Fixture();
    OpenTable();
    auto add = [this](const char* key, const char* value) {
        prompts.Clear();
        Page().编辑框_新键名->setText(QString::fromUtf8(key));
        Page().编辑框_新键值->setText(QString::fromUtf8(value));
        Click(Page().按钮_添加键);
    };
    add("Armor", "");
    EXPECT_TRUE(prompts.shown().empty());
    struct Refused { const char* key; const char* says; };
    const Refused refused[] = {
        {"cOST", "已经有键 Cost"}, {"armor", "已经有键 Armor"}, {" ", "请输入键名"},
        {"A=B", "不能含有“=”或“[”"}, {"[X", "不能含有“=”或“[”"}, {";X", "不能以“;”开头"},
    };
    for (const Refused& r : refused) {
        add(r.key, "1");
        ASSERT_EQ(prompts.shown().size(), 1u) << r.key;
        EXPECT_TRUE(prompts.shown()[0].text.contains(QString::fromUtf8(r.says))) << prompts.shown()[0].text;
    }
    EXPECT_EQ(Table()->rowCount(), 8);
    EXPECT_EQ(Cell("Armor", 2), "（新增，未保存）");
    EditValue("Armor", "heavy");

    // Deleting asks; No keeps the key.
    Table()->setCurrentCell(RowOf("Speed"), 0);
    prompts.Clear();
    prompts.AnswerNo();
    Click(Page().按钮_删除键);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "确定要删除键 Speed 吗？");
    EXPECT_EQ(prompts.shown()[0].kind, ShownPrompt::Kind::Question);
    ASSERT_GE(RowOf("Speed"), 0);
    prompts.AnswerYes();
    Click(Page().按钮_删除键);
    for (int row = 0; row < Table()->rowCount(); ++row) EXPECT_NE(Table()->item(row, 0)->text(), "Speed");
    // A duplicate line is not deleted here.
    Table()->setCurrentCell(RowOf("Cost", 1), 0);
    prompts.Clear();
    Click(Page().按钮_删除键);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].kind, ShownPrompt::Kind::Message);

    EXPECT_EQ(Rules(), before);
    SaveTable();
    std::string want = Replaced(before, "Speed=6\r\n", "");
    want = Replaced(want, "Cost=900\r\n", "Cost=900\r\nArmor=heavy\r\n");
    EXPECT_EQ(Rules(), want);
    EXPECT_EQ(Cell("Armor", 2), "");
}

TEST_F(KeyTableTest, FormAndTableShowTheSameRecordAndOneSaveWritesBoth) {
    const std::string before = Fixture();
    auto& w = Open(before);
    Click(kVehicles);
    Select("MTNK");
    w.编辑框_成本->setText("1000");
    Click(w.按钮_全部键);
    // The form's unsaved value shows in the table as a change.
    EXPECT_EQ(Cell("Cost", 1), "1000");
    EXPECT_TRUE(Table()->item(RowOf("Cost"), 1)->font().bold());
    EXPECT_FALSE(Table()->item(RowOf("Strength"), 1)->font().bold());

    EditValue("Strength", "500");
    EditValue("Tracked", "no");
    // A value still being typed when the user goes back counts too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Table()->editItem(Table()->item(RowOf("Speed"), KeyTablePage::kValue));
    auto* typing = Table()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(typing, nullptr);
    typing->selectAll();
    typing->insert("9");
    Click(Page().按钮_返回);
    EXPECT_EQ(w.编辑框_速度->text(), "9");
    EXPECT_EQ(w.选择夹->currentWidget(), w.编辑页);
    EXPECT_EQ(w.编辑框_生命->text(), "500");
    EXPECT_EQ(w.编辑框_成本->text(), "1000");
    EXPECT_EQ(Rules(), before);

    // The form's save writes the table's other key too, in the same save.
    Click(w.按钮_保存单位);
    std::string want = Replaced(before, "Cost=700 ;", "Cost=1000 ;");
    want = Replaced(want, "Strength=300", "Strength=500");
    want = Replaced(want, "Speed=6", "Speed=9");
    want = Replaced(want, "Tracked=yes ;only here", "Tracked=no ;only here");
    EXPECT_EQ(Rules(), want);
    EXPECT_EQ(Page().PendingKeys(), 0);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_TRUE(w.状态条1->currentMessage().contains("写入 4 个键")) << w.状态条1->currentMessage();
}

TEST_F(KeyTableTest, LeavingAUnitWithTableEditsAsks) {
    const std::string before = Fixture();
    auto& w = OpenTable();
    EditValue("Tracked", "no");
    Click(Page().按钮_返回);
    EXPECT_FALSE(w.FormChanged());

    // No drops the table's edit.
    prompts.AnswerNo();
    Select("HTNK");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].kind, ShownPrompt::Kind::Question);
    EXPECT_EQ(Page().PendingKeys(), 0);
    EXPECT_EQ(Rules(), before);

    // Leaving while the table is shown asks too; Yes saves, and the form page shows again.
    Select("MTNK");
    Click(w.按钮_全部键);
    EditValue("Tracked", "no");
    prompts.AnswerYes();
    Click(kVehicles);
    EXPECT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(w.选择夹->currentWidget(), w.编辑页);
    EXPECT_EQ(Rules(), Replaced(before, "Tracked=yes ;", "Tracked=no ;"));
}

TEST_F(KeyTableTest, OpensTheSectionsAValueNamesAlongAPath) {
    const std::string before = Fixture();
    auto& w = OpenTable();
    DoubleClick("Primary");
    ASSERT_EQ(Page().path(), (qm::TextList{"MTNK", "105mm"}));
    EXPECT_TRUE(Page().标签_段落路径->text().startsWith("MTNK → 105mm"));
    EXPECT_EQ(Cell("Damage", 1), "65");
    EXPECT_EQ(Cell("Damage", 2), ";weapon damage");
    // The second [105mm] is not read: its Damage is marked.
    EXPECT_TRUE(Cell("Damage", 2, 1).startsWith("重复（不生效）"));
    EditValue("Damage", "80");

    // The context menu of Warhead offers the warhead.
    QMenu* menu = Page().SectionMenu(RowOf("Warhead"));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "打开段落 AP");
    menu->actions()[0]->trigger();
    delete menu;
    ASSERT_EQ(Page().path(), (qm::TextList{"MTNK", "105mm", "AP"}));
    EditValue("Verses", "100%,100%,50%");
    EXPECT_TRUE(Page().SectionMenu(RowOf("Verses"))->isEmpty());

    Click(Page().按钮_返回);
    ASSERT_EQ(Page().path(), (qm::TextList{"MTNK", "105mm"}));
    EXPECT_EQ(Cell("Damage", 1), "80") << "an unsaved change stays on the way back";
    SaveTable();
    std::string want = Replaced(before, "Damage=65 ;", "Damage=80 ;");
    want = Replaced(want, "Verses=100%,100%,90% ;", "Verses=100%,100%,50% ;");
    EXPECT_EQ(Rules(), want);
    Click(Page().按钮_返回);
    Click(Page().按钮_返回);
    EXPECT_EQ(w.选择夹->currentWidget(), w.编辑页);
}

TEST_F(KeyTableTest, ASaveAsksBeforeWritingOverAValueChangedOutside) {
    OpenTable();
    EditValue("Strength", "400");
    const std::string outside = Replaced(Fixture(), "Strength=300", "Strength=350");
    Spit(rulesPath, outside);
    prompts.AnswerNo();
    SaveTable();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.contains("[MTNK] Strength")) << prompts.shown()[0].text;
    EXPECT_EQ(Rules(), outside);
    EXPECT_EQ(Cell("Strength", 1), "400") << "the edit stays";
    prompts.AnswerYes();
    SaveTable();
    EXPECT_EQ(Rules(), Replaced(outside, "Strength=350", "Strength=400"));

    // The form's save asks too about a table edit the file changed meanwhile.
    Click(Page().按钮_返回);
    Click(editor->按钮_全部键);
    EditValue("Tracked", "no");
    Click(Page().按钮_返回);
    const std::string outside2 = Replaced(Rules(), "Tracked=yes", "Tracked=maybe");
    Spit(rulesPath, outside2);
    prompts.Clear();
    prompts.AnswerNo();
    Click(editor->按钮_保存单位);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.contains("[MTNK] Tracked")) << prompts.shown()[0].text;
    EXPECT_EQ(Rules(), outside2);
    Page().DropEdits();

    // A section another program removed is not written back.
    ASSERT_EQ(editor->选择夹->currentWidget(), editor->编辑页);
    Click(editor->按钮_全部键);
    EditValue("Tracked", "no");
    const std::string gone = Replaced(Rules(), "[MTNK]", "[MTNK_OLD]");
    Spit(rulesPath, gone);
    prompts.Clear();
    SaveTable();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.contains("已不在规则文件中")) << prompts.shown()[0].text;
    EXPECT_EQ(Rules(), gone);
    Page().DropEdits();
}

// The stock Yuri's Revenge rules: the tank's weapon and its warhead reached from the unit, two
// values raised, one save: those two lines change, with one backup.
TEST_F(KeyTableTest, RaisesAWeaponAndItsWarheadOfTheStockFileInOneSave) {
    const std::string stock = qm::TemplateBytes(2);
    Open(stock);
    qm::SetBackupPolicy(qm::EditorBackupPolicy());
    qm::ForgetBackupsOfThisRun();
    Click(kVehicles);
    Select("MTNK");
    Click(editor->按钮_全部键);
    DoubleClick("Primary");
    ASSERT_EQ(Page().path(), (qm::TextList{"MTNK", "105mm"}));
    EditValue("Damage", "90");
    DoubleClick("Warhead");
    ASSERT_EQ(Page().path(), (qm::TextList{"MTNK", "105mm", "AP"}));
    EditValue("Verses", "25%,25%,15%,75%,100%,100%,80%,45%,60%,60%,100%");
    SaveTable();
    qm::SetBackupPolicy({});
    std::string want = Replaced(stock, "\r\nDamage=65\r\n", "\r\nDamage=90\r\n", "\r\n[105mm]\r\n");
    want = Replaced(want, "Verses=25%,25%,15%,75%,100%,100%,65%", "Verses=25%,25%,15%,75%,100%,100%,80%",
                    "\r\n[AP]\r\n");
    EXPECT_EQ(Rules(), want);
    EXPECT_EQ(qm::ListBackups(rulesPath).size(), 1u);
    EXPECT_EQ(sounds.played, std::vector<qm::Sound>{qm::Sound::Success});
}

TEST_F(KeyTableTest, AUtf8FileIsShownAndWrittenAsUtf8) {
    const std::string before = "\xEF\xBB\xBF" + Fixture(true);
    Open(before);
    Click(kVehicles);
    Select("MTNK");
    Click(editor->按钮_全部键);
    EXPECT_EQ(Cell("Name", 2), ";灰熊坦克");
    SaveTable();
    EXPECT_EQ(Rules(), before);
    EditValue("Name", "灰熊");
    SaveTable();
    EXPECT_EQ(Rules(), Replaced(before, "Name=Grizzly ;", "Name=灰熊 ;"));
}

}  // namespace
}  // namespace qmtest
