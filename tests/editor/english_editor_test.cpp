// The editor's windows in English: the editor with a category shown and a unit loaded, the
// page "全部键", the check window and the restore window show no Chinese beyond unit names,
// and their captions fit; a few messages in English; the language menu and Install.ini.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <set>

#include "editor/check_window.h"
#include "editor/key_table_page.h"
#include "editor/restore_window.h"
#include "editor_test.h"
#include "files/backups.h"
#include "ini/profile_file.h"
#include "rules/program_language.h"
#include "rules/settings.h"

namespace qmtest {
namespace {

bool HasChinese(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x3000) return true;  // CJK, full-width punctuation and above
    return false;
}

// A local stand-in for the shared English check: every text a person sees in `root` (window
// title, labels, buttons, check boxes, group box titles, tool tips, placeholders, menu and
// toolbar entries, header labels, list and combo items) that holds a Chinese character,
// as "objectName: text". Widgets in `skipItems` keep their header checked but not their
// items (unit names, the core's own texts); widgets in `skip` are left out whole.
std::vector<std::string> LocalEnglishCheck(QWidget* root, const std::set<QObject*>& skipItems = {},
                                           const std::set<QObject*>& skip = {}) {
    std::vector<std::string> found;
    auto note = [&](const QObject* where, const QString& text) {
        if (HasChinese(text)) found.push_back(where->objectName().toStdString() + ": " + text.toStdString());
    };
    std::function<void(QMenu*)> menu = [&](QMenu* m) {
        if (skip.count(m)) return;
        note(m, m->title());
        for (QAction* a : m->actions()) {
            note(m, a->text());
            if (a->menu()) menu(a->menu());
        }
    };
    auto header = [&](QWidget* w, QAbstractItemModel* model, Qt::Orientation o, int count) {
        for (int i = 0; i < count; ++i) note(w, model->headerData(i, o).toString());
    };
    note(root, root->windowTitle());
    std::vector<QWidget*> widgets{root};
    for (QWidget* w : root->findChildren<QWidget*>()) widgets.push_back(w);
    for (QWidget* w : widgets) {
        if (skip.count(w) || !w->isVisibleTo(root->window())) continue;
        const bool items = !skipItems.count(w);
        note(w, w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w)) note(l, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            note(b, b->text());
            if (auto* t = qobject_cast<QToolButton*>(w); t && t->menu()) menu(t->menu());
        }
        if (auto* g = qobject_cast<QGroupBox*>(w)) note(g, g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            note(e, e->placeholderText());
            if (items) note(e, e->text());
        }
        if (auto* e = qobject_cast<QPlainTextEdit*>(w); e && items) note(e, e->toPlainText());
        if (auto* c = qobject_cast<QComboBox*>(w); c && items)
            for (int i = 0; i < c->count(); ++i) note(c, c->itemText(i));
        if (auto* bar = qobject_cast<QToolBar*>(w))
            for (QAction* a : bar->actions()) note(bar, a->text() + a->toolTip());
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (int c = 0; c < tree->columnCount(); ++c) note(tree, tree->headerItem()->text(c));
            if (items)
                for (QTreeWidgetItemIterator it(tree); *it; ++it)
                    for (int c = 0; c < tree->columnCount(); ++c) note(tree, (*it)->text(c));
        }
        if (auto* table = qobject_cast<QTableWidget*>(w)) {
            header(table, table->model(), Qt::Horizontal, table->columnCount());
            header(table, table->model(), Qt::Vertical, table->rowCount());
        }
        if (auto* status = qobject_cast<QStatusBar*>(w); status && items) note(status, status->currentMessage());
    }
    return found;
}

// CaptionsFit, and the captions it does not measure: tool buttons beside the toolbar, group
// box titles, header sections and read-only boxes that show a caption.
std::vector<std::string> Clipped(QWidget* root) {
    std::vector<std::string> problems;
    CaptionsFit(root, &problems);
    auto check = [&](QWidget* w, const QString& text, int room) {
        const int need = w->fontMetrics().horizontalAdvance(text);
        if (need > room)
            problems.push_back(w->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
                               std::to_string(need) + ", has " + std::to_string(room));
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root)) continue;
        if (auto* g = qobject_cast<QGroupBox*>(w)) check(g, g->title(), g->width() - 16);
        if (auto* t = qobject_cast<QToolButton*>(w); t && !qobject_cast<QToolBar*>(t->parentWidget()))
            check(t, t->text(), t->width() - 6);
        if (auto* bar = qobject_cast<QToolBar*>(w)) {
            // Entries that do not fit go behind the toolbar's extension arrow.
            for (QAction* a : bar->actions())
                if (!a->isSeparator() && !bar->widgetForAction(a)->isVisible())
                    problems.push_back(bar->objectName().toStdString() + " hides " + a->text().toStdString());
        }
        if (auto* view = qobject_cast<QHeaderView*>(w); view && view->orientation() == Qt::Horizontal)
            for (int i = 0; i < view->count(); ++i)
                if (view->sectionSize(i) > 0)
                    check(view, view->model()->headerData(i, Qt::Horizontal).toString(), view->sectionSize(i) - 8);
    }
    return problems;
}

class EnglishEditorTest : public EditorTest {
protected:
    ScopedLanguage english{qm::Language::English};

    // The editor with the vehicles shown and MTNK loaded.
    qm::EditorWindow& OpenOnTank() {
        qm::EditorWindow& w = Open(SmallRules(R"(
[MTNK]
Name=Grizzly
Prerequisite=GAWEAP,NOSUCH
Cost=700
Primary=105mm
Armor=heavy
TechLevel=2
Owner=Americans,French
[105mm]
Damage=65
)"));
        Click(kVehicles);
        Select("MTNK");
        return w;
    }

    // The lists whose items are unit, weapon and country names from the catalogues; their own
    // first items are checked on their own.
    std::set<QObject*> NameLists(qm::EditorWindow& w) {
        return std::set<QObject*>{w.单位列表框, w.组合框_主武器, w.组合框_辅武器, w.组合框_主升级, w.组合框_辅升级,
                w.组合框_死亡武器, w.组合框_前提选择, w.组合框_仅拥有, w.组合框_要删除项目,
                w.组合框_车辆变身, w.其他国家列表, w.编辑框_前提说明};
    }
    // The language menu and its button keep their texts in both languages.
    std::set<QObject*> NotChecked(qm::EditorWindow& w) {
        return std::set<QObject*>{w.语言菜单, w.语言按钮};
    }
};

TEST_F(EnglishEditorTest, EditorShowsEnglishWithAUnitLoadedAndEverythingFits) {
    qm::EditorWindow& w = OpenOnTank();
    // The status bar tells the unit's findings, which are the core's texts.
    std::set<QObject*> names = NameLists(w);
    names.insert(w.状态条1);
    EXPECT_EQ(LocalEnglishCheck(&w, names, NotChecked(w)), std::vector<std::string>{});
    EXPECT_EQ(Clipped(&w), std::vector<std::string>{});
    EXPECT_EQ(w.组合框_死亡武器->itemText(0), "None-(none)");
    EXPECT_EQ(w.组合框_仅拥有->itemText(0), "Not set-None");
    EXPECT_EQ(w.组合框_装甲->currentText(), "heavy-Heavy armor");
    EXPECT_EQ(w.组合框_科技->currentText(), "2");
    EXPECT_EQ(w.编辑框_前提说明->toPlainText().section(',', 1), "Unknown");
    EXPECT_EQ(w.工具条项目[kVehicles]->text(), "Vehicles");
    // The welcome picture's words are English too.
    EXPECT_EQ(w.图片框1->pixmap().toImage(), QImage(QStringLiteral(":/editor/welcome_en.jpg")));

    // The buildings' captions, the search box in use and a save said in the status bar.
    Click(kBuildings);
    Select("GAWEAP");
    EXPECT_EQ(w.标签_速度_电量->text(), "Power:");
    EXPECT_EQ(Clipped(&w), std::vector<std::string>{});
    w.编辑框_成本->setText("1234");
    Save();
    EXPECT_EQ(Value("GAWEAP", "Cost"), "1234");
    EXPECT_EQ(w.状态条1->currentMessage(), "Saved GAWEAP: 1 key written.");
    EXPECT_EQ(LocalEnglishCheck(&w, NameLists(w), NotChecked(w)), std::vector<std::string>{});

    // The leave question and the close question.
    w.编辑框_成本->setText("999");
    prompts.AnswerNo();
    Click(kVehicles);
    EXPECT_EQ(prompts.shown().back().text,
              "The changes to this unit are not saved!\r\n\r\nSave them?");
    prompts.AnswerNo();
    w.close();
    EXPECT_EQ(prompts.shown().back().text, "Do you really want to close Quillmere?");
}

TEST_F(EnglishEditorTest, KeyTablePageShowsEnglish) {
    qm::EditorWindow& w = OpenOnTank();
    w.编辑框_成本->setText("800");  // an unsaved value shows as a change of the table
    Click(w.按钮_全部键);
    ASSERT_EQ(w.选择夹->currentWidget(), w.全部键页);
    QTableWidget* table = w.全部键页->表格_全部键;
    // The cells hold the file's keys, values and comments and the core's key descriptions.
    EXPECT_EQ(LocalEnglishCheck(w.全部键页, {table}), std::vector<std::string>{});
    EXPECT_EQ(Clipped(w.全部键页), std::vector<std::string>{});
    EXPECT_TRUE(w.全部键页->标签_段落路径->text().endsWith("(line 31)"))
        << w.全部键页->标签_段落路径->text();

    // A key added and a key the section already has.
    w.全部键页->编辑框_新键名->setText("Sight");
    w.全部键页->编辑框_新键值->setText("6");
    Click(w.全部键页->按钮_添加键);
    EXPECT_EQ(w.状态条1->currentMessage(), "Added key Sight; press \"Save\" to write it to the file.");
    EXPECT_EQ(table->verticalHeaderItem(table->rowCount() - 1)->text(), "new");
    w.全部键页->编辑框_新键名->setText("Cost");
    Click(w.全部键页->按钮_添加键);
    EXPECT_EQ(prompts.shown().back().text,
              "Section [MTNK] already has the key Cost (line 34); it cannot be added again. "
              "To change it, edit its value.");
    Click(w.全部键页->按钮_保存全部键);
    EXPECT_EQ(w.状态条1->currentMessage(), "Saved: 2 keys written.");
    EXPECT_EQ(Value("MTNK", "Sight"), "6");
}

TEST_F(EnglishEditorTest, CheckWindowShowsEnglish) {
    qm::EditorWindow& w = OpenOnTank();
    QAction* item = w.新单位->actions().last();
    EXPECT_EQ(item->text(), "Check rules...");
    item->trigger();
    auto* check = w.findChild<qm::CheckWindow*>("CheckWindow");
    ASSERT_NE(check, nullptr);
    // The rows are the core's findings with unit names; the window's own texts are English.
    EXPECT_EQ(LocalEnglishCheck(check, {check->检查列表}), std::vector<std::string>{});
    EXPECT_EQ(Clipped(check), std::vector<std::string>{});
    EXPECT_TRUE(check->标签_数量->text().contains("double-click a unit's row to open it"))
        << check->标签_数量->text();
    check->close();
}

TEST_F(EnglishEditorTest, RestoreWindowShowsEnglish) {
    qm::EditorWindow& w = OpenOnTank();
    // A backup an earlier run left.
    std::filesystem::create_directory(program.file(qm::kBackupFolderName));
    Spit(program.file(std::string(qm::kBackupFolderName) + "/Rulesmd.ini.20240430-090000.bak"), SmallRules());
    {
        qm::RestoreWindow restore(services, nullptr, &w);
        restore.show();
        ASSERT_EQ(restore.备份列表->topLevelItemCount(), 1);
        EXPECT_EQ(LocalEnglishCheck(&restore), std::vector<std::string>{});
        EXPECT_EQ(Clipped(&restore), std::vector<std::string>{});
        EXPECT_TRUE(restore.备份列表->topLevelItem(0)->text(1).endsWith(" bytes"));
        prompts.AnswerNo();
        Click(restore.按钮_恢复);
        EXPECT_TRUE(prompts.shown().back().text.startsWith("Replace the current rules file with the backup of "))
            << prompts.shown().back().text;
    }
}

// The language menu on the editor: the choice goes into Install.ini and the user learns that
// it takes effect at the next start; the running language stays.
TEST_F(EnglishEditorTest, LanguageMenuKeepsTheChoiceInInstallIni) {
    qm::EditorWindow& w = OpenOnTank();
    const std::string ini = qm::SettingsFilePath();
    ASSERT_EQ(ini.rfind(program.path(), 0), 0u) << ini;
    QMenu* menu = w.语言按钮->menu();
    ASSERT_EQ(menu, w.语言菜单);
    EXPECT_EQ(menu->title(), QStringLiteral("语言 / Language"));
    EXPECT_EQ(w.语言按钮->text(), QStringLiteral("语言 / Language"));
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), 2);
    QAction* chinese = entries[0];
    QAction* english = entries[1];
    EXPECT_EQ(chinese->text(), QStringLiteral("中文"));
    EXPECT_EQ(english->text(), "English");
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(chinese->isChecked());

    // The language in use again: nothing to keep, nothing said.
    english->trigger();
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_FALSE(std::filesystem::exists(ini));

    Spit(ini, "[Game]\r\nGameVersion=2\r\n");
    chinese->trigger();
    EXPECT_EQ(Slurp(ini), "[Game]\r\nGameVersion=2\r\nLanguage=zh\r\n");
    EXPECT_TRUE(chinese->isChecked());
    EXPECT_FALSE(english->isChecked());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text,
              QStringLiteral("语言将在 Quillmere 下次启动时切换。\nThe language changes when Quillmere starts again."));
    EXPECT_EQ(prompts.shown()[0].icon, qm::PromptIcon::Information);
    EXPECT_EQ(qm::CurrentLanguage(), qm::Language::English);
    EXPECT_EQ(qm::ChosenLanguage(), qm::Language::Chinese);

    english->trigger();
    EXPECT_EQ(Slurp(ini), "[Game]\r\nGameVersion=2\r\nLanguage=en\r\n");
    EXPECT_EQ(prompts.shown().size(), 2u);

    // Install.ini cannot be written (a folder stands in its place): the choice stays English.
    std::filesystem::remove(ini);
    std::filesystem::create_directory(ini);
    chinese->trigger();
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(chinese->isChecked());
    ASSERT_EQ(prompts.shown().size(), 3u);
    EXPECT_EQ(prompts.shown()[2].icon, qm::PromptIcon::Warning);
    EXPECT_TRUE(prompts.shown()[2].text.contains("could not be saved")) << prompts.shown()[2].text;
    EXPECT_TRUE(prompts.shown()[2].text.contains(QString::fromStdString(ini)));
}

}  // namespace
}  // namespace qmtest
