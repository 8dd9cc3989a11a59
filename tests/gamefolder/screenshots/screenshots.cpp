// Saves PNGs of the editor and the wizard showing a mod unit's cameo, read from the expansion
// archive of a temporary Yuri's Revenge game folder (stock rules with one unit of a mod).
// Run it on a real display or under Xvfb: pictures_screenshots OUTPUT_DIR.
#include <QApplication>
#include <QComboBox>
#include <QTreeWidget>

#include "gamedata/gamedata_fixtures.h"
#include "gamedata/picture_writers.h"
#include "catalogue/picture_package.h"
#include "editor/editor_window.h"
#include "newunit/new_unit_window.h"
#include "files/file_services.h"
#include "ini/profile_file.h"
#include "rules/settings.h"
#include "support/scripted_services.h"
#include "support/screenshot_tool.h"
#include "support/temp_dir.h"
#include "ui/window_globals.h"

namespace {

qmtest::ScreenshotTool tool;

// A 6-bit palette: 1..63 a sky from pale to deep blue, 64..127 olive greens from dark to
// light, 128..191 greys, 192..255 browns of the ground.
std::string ShotPalette() {
    std::string out(3, '\0');
    for (int i = 1; i < 256; ++i) {
        const int t = i % 64;
        int r = 0, g = 0, b = 0;
        switch (i / 64) {
            case 0: r = 40 - t / 2; g = 50 - t / 3; b = 63 - t / 6; break;
            case 1: r = 12 + t / 3; g = 18 + t / 2; b = 6 + t / 5; break;
            case 2: r = g = b = 10 + t * 3 / 4; break;
            default: r = 28 + t / 4; g = 18 + t / 5; b = 8 + t / 8; break;
        }
        out += static_cast<char>(r);
        out += static_cast<char>(g);
        out += static_cast<char>(b);
    }
    return out;
}

// A 60 x 48 cameo: sky, ground, a tank with its turret and barrel, a frame; the corners
// transparent.
std::string ShotCameo() {
    std::vector<uint8_t> p(60 * 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 60; ++x) {
            uint8_t c = y < 30 ? static_cast<uint8_t>(1 + y * 2) : static_cast<uint8_t>(200 + (x + y) % 20);
            const bool hull = y >= 24 && y < 34 && x >= 10 && x < 50;
            const bool tracks = y >= 34 && y < 39 && x >= 8 && x < 52;
            const bool turret = y >= 16 && y < 24 && x >= 20 && x < 38;
            const bool barrel = y >= 18 && y < 21 && x >= 38 && x < 56;
            if (hull) c = static_cast<uint8_t>(64 + 30 + (y - 24) * 2);
            if (turret) c = static_cast<uint8_t>(64 + 40 + (y - 16) * 2);
            if (barrel) c = 128 + 20;
            if (tracks) c = static_cast<uint8_t>(128 + ((x / 3) % 2 ? 8 : 18));
            if (x == 0 || y == 0 || x == 59 || y == 47) c = 128 + 50;
            if ((x < 2 || x > 57) && (y < 2 || y > 45)) c = 0;
            p[y * 60 + x] = c;
        }
    return qmtest::WriteShp(60, 48, {qmtest::ShpFrame{0, 0, 60, 48, 3, p}});
}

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
    if (!tool.Start(app, argc, argv, "pictures_screenshots")) return 2;

    qmtest::TempDir program;
    qm::SetProgramDirectoryForTests(program.path());
    qmtest::Spit(qm::PlaceholderPicturePath(), qm::ReadWholeFile(QUILLMERE_NONE_PIC));
    const std::string game = program.path() + "/";
    qmtest::Spit(game + "YURI.exe", "");
    qmtest::Spit(game + "expandmd01.mix",
                 qmtest::MakeMix({{"artmd.ini", "[MODTNK]\r\nVoxel=yes\r\nCameo=MODTICON\r\n"},
                                  {"modticon.shp", ShotCameo()},
                                  {"cameomd.pal", ShotPalette()}},
                                 qmtest::MixForm::Flagged));
    qm::GameDirectory = game;
    qm::GameVersion = 2;
    qm::RulesPath = game + "Rulesmd.ini";
    qmtest::Spit(qm::RulesPath, qm::TemplateBytes(2));
    qm::AppendProfileValue(qm::RulesPath, "VehicleTypes", "900", "MODTNK");
    qm::WriteProfileValue(qm::RulesPath, "MODTNK", "Name", qm::Gbk("天马坦克"));

    qm::ScriptedPrompts prompts;
    qm::RecordingSounds sounds;
    qm::FixedClock clock;
    qm::ScriptedRandom random;
    const qm::Services services{&prompts, &sounds, &clock, &random};

    qm::EditorWindow editor(services);
    editor.show();
    editor.Created();
    editor.工具条项目[4]->trigger();
    SelectUnit(editor, "MODTNK");
    tool.Shoot(&editor, "cameo_editor");

    qm::NewUnitCategory = 2;
    {
        qm::NewUnitWindow wizard(services);
        wizard.组合框_外观->setCurrentIndex(wizard.组合框_外观->findText("MODTNK-", Qt::MatchStartsWith));
        tool.Shoot(&wizard, "cameo_new_unit");
    }

    qm::SetProgramDirectoryForTests("");
    return tool.Finish(2);
}
