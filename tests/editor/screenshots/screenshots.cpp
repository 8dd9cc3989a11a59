// Saves PNGs of EditorWindow as a person meets it on the stock Yuri's Revenge rules: the
// welcome page, each category with a unit loaded, the other-countries list open, the wait
// window, the restore window, and the check window with a unit it leads to. Works on a
// temporary program folder; run it on a real display or under Xvfb: editor_screenshots OUTPUT_DIR.
// The language follows the locale, as the program does (LANG=en_US.UTF-8 for English).
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QToolBar>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>
#include <ctime>

#include "ui/application.h"
#include "support/scripted_services.h"
#include "ui/skin.h"
#include "catalogue/picture_package.h"
#include "editor/check_window.h"
#include "editor/editor_window.h"
#include "editor/key_table_page.h"
#include "editor/restore_window.h"
#include "editor/wait_window.h"
#include "files/backups.h"
#include "rules/editor_backup_policy.h"
#include "files/file_services.h"
#include "ini/profile_file.h"
#include "rules/registry.h"
#include "rules/settings.h"
#include "support/screenshot_tool.h"
#include "support/temp_dir.h"

namespace {

qmtest::ScreenshotTool tool;

void SelectUnit(qm::EditorWindow& editor, const char* id) {
    const auto found = editor.单位列表框->findItems(QString::fromUtf8(id) + "-", Qt::MatchStartsWith);
    if (!found.isEmpty()) {
        editor.单位列表框->setCurrentItem(found.front());
        editor.单位列表框->scrollToItem(found.front());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (!tool.Start(app, argc, argv, "editor_screenshots")) return 2;
    qmtest::TempDir program;
    qm::SetProgramDirectoryForTests(program.path());
    qmtest::Spit(qm::PlaceholderPicturePath(), qm::ReadWholeFile(QUILLMERE_NONE_PIC));
    qm::GameVersion = 2;
    qm::RulesPath = program.file("Rulesmd.ini");
    qmtest::Spit(qm::RulesPath, qm::TemplateBytes(2));
    // A country of a mod, so the other-countries list has something to show; written in three
    // runs a few hours apart, so the restore window has backups to list.
    qm::SetBackupPolicy(qm::EditorBackupPolicy());
    std::time_t taken = 1714550400;  // 2024-05-01
    qm::SetBackupClock([&taken] { return taken; });
    for (const char* country : {"Canadians", "Chileans", "Mexicans"}) {
        qm::ForgetBackupsOfThisRun();
        taken += 3 * 3600 + 17 * 60 + 5;
        qm::WriteProfileValue(qm::RulesPath, "Countries", "99", country);
    }

    qm::ScriptedPrompts prompts;
    qm::RecordingSounds sounds;
    qm::FixedClock clock;
    qm::ScriptedRandom random;
    const qm::Services services{&prompts, &sounds, &clock, &random};

    {
        qm::WaitWindow wait;
        tool.Shoot(&wait, "WaitWindow");
    }

    qm::EditorWindow editor(services);
    editor.show();
    editor.Created();
    tool.Shoot(&editor, "EditorWindow_welcome");

    const struct {
        int entry;
        const char* unit;
        const char* name;
    } shots[] = {{3, "E1", "EditorWindow_infantry"},
                 {4, "MTNK", "EditorWindow_vehicles"},
                 {5, "ORCA", "EditorWindow_aircraft"},
                 {6, "GAWEAP", "EditorWindow_buildings"}};
    for (const auto& shot : shots) {
        editor.工具条项目[shot.entry]->trigger();
        SelectUnit(editor, shot.unit);
        tool.Shoot(&editor, shot.name);
    }
    // The buildings filtered through the search box above the list.
    editor.编辑框_搜索->setText(QStringLiteral("ga"));
    tool.Shoot(&editor, "EditorWindow_search");
    editor.编辑框_搜索->clear();

    editor.工具条项目[4]->trigger();
    SelectUnit(editor, "SREF");
    editor.其他国家_按钮->click();
    tool.Shoot(&editor, "EditorWindow_other_countries");

    {
        qm::RestoreWindow restore(services, nullptr, &editor);
        restore.备份列表->setCurrentItem(restore.备份列表->topLevelItem(0));
        tool.Shoot(&restore, "RestoreWindow");
    }


    // The page "全部键" of a tank, then its primary weapon opened from it.
    editor.其他国家列表->hide();
    editor.ShowUnit(qm::kVehicleTypes, "MTNK");
    editor.OpenKeyTable();
    tool.Shoot(&editor, "EditorWindow_key_table");
    editor.全部键页->OpenSection("105mm");
    tool.Shoot(&editor, "EditorWindow_key_table_weapon");
    editor.CloseKeyTable();

    // The check window from the toolbar's menu, on the stock faults and two of a mod (a weapon
    // named in Chinese); then a unit it leads to, with the status bar telling its fault.
    editor.其他国家列表->hide();  // as it does when it loses the focus
    qm::WriteProfileValue(qm::RulesPath, "MTNK", "Primary", qm::Gbk("激光炮"));
    qm::WriteProfileValue(qm::RulesPath, "HTNK", "DeploysInto", "NOWHERE");
    editor.新单位->actions().last()->trigger();
    if (auto* check = editor.findChild<qm::CheckWindow*>("CheckWindow")) {
        check->检查列表->expandAll();  // the places of each finding under its row
        tool.Shoot(check, "CheckWindow");
        check->close();
    }
    editor.ShowUnit(qm::kVehicleTypes, "MTNK");
    tool.Shoot(&editor, "EditorWindow_unit_findings");

    qm::SetBackupPolicy({});
    qm::SetBackupClock({});
    qm::SetProgramDirectoryForTests("");
    return tool.Finish(13);
}
