// The unit pictures of the windows on a game folder whose expansion archive holds a mod's art
// file, cameos and palette: the editor's picture box for a mod unit and for a stock unit by
// the setting "图标来源" (also chosen through the box's menu), the wizard's look preview, the
// check's "没有这个图标" in the window and in quillmere-ini, and quillmere-ini cameo's PNG.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

#include "cameo_game.h"
#include "catalogue/picture_package.h"
#include "editor/check_window.h"
#include "editor/editor_test.h"
#include "gamedata/palette.h"
#include "newunit/new_unit_window.h"
#include "files/file_services.h"
#include "ini/profile_file.h"
#include "rules/settings.h"
#include "support/cli_run.h"
#include "ui/unit_pictures.h"
#include "ui/window_globals.h"

namespace qmtest {
namespace {

using qm::CameoSource;

// The picture the game draws from the indexes in WriteTestPalette (index 0 transparent).
QImage Expected(const CameoPixels& c) {
    QImage image(c.width, c.height, QImage::Format_ARGB32);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const int i = c.indexes[static_cast<size_t>(y) * c.width + x];
            image.setPixel(x, y, i == 0 ? qRgba(0, 0, 0, 0)
                                        : qRgba(qm::ScalePaletteValue(i % 64),
                                                qm::ScalePaletteValue((i * 3) % 64),
                                                qm::ScalePaletteValue(63 - i % 64), 255));
        }
    return image;
}

QImage Shown(const QLabel* label) {
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A built-in picture is 60 x 48, the tests' placeholder 10 x 10, the tests' cameos smaller.
constexpr QSize kBuiltInSize(60, 48);
constexpr QSize kPlaceholderSize(10, 10);

class UnitPicturesTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        game = program.path() + "/";
        Spit(game + "YURI.exe", "");
        Spit(game + "expandmd01.mix", ModArchive(modCameo, stockCameo));
    }

    qm::EditorWindow& OpenGame() {
        auto& w = Open(ModRules(SmallRules()));
        qm::GameDirectory = game;
        return w;
    }

    void ShowVehicle(const std::string& id) {
        Click(kVehicles);
        Select(id);
    }

    const CameoPixels modCameo = PatternCameo(30, 20, 1);
    const CameoPixels stockCameo = PatternCameo(24, 18, 77);
    std::string game;
};

TEST_F(UnitPicturesTest, AModUnitShowsItsCameoFromTheExpansionArchiveWhateverTheSetting) {
    OpenGame();
    for (CameoSource source : {CameoSource::Unset, CameoSource::GameFiles, CameoSource::BuiltIn}) {
        qm::WriteCameoSource(source);
        ShowVehicle("MODTNK");
        EXPECT_EQ(Shown(editor->单位图片), Expected(modCameo)) << static_cast<int>(source);
    }
}

TEST_F(UnitPicturesTest, AStockUnitShowsTheBuiltInPictureOrTheCameoAsSet) {
    const struct {
        CameoSource set;
        bool archives;  // the art and cameos in expandmd01.mix, else loose in the folder
        bool cameo;
    } cases[] = {
        {CameoSource::Unset, true, true},  // a game folder with archives: the game's files
        {CameoSource::Unset, false, false},
        {CameoSource::GameFiles, true, true},
        {CameoSource::GameFiles, false, true},
        {CameoSource::BuiltIn, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.set) * 10 + c.archives);
        const std::vector<std::pair<std::string, std::string>> loose = {
            {"artmd.ini", ModArt()}, {"mtnkicon.shp", CameoShp(stockCameo)},
            {"cameomd.pal", WriteTestPalette()}};
        for (const auto& [name, bytes] : loose) {
            if (c.archives)
                qm::RemoveFile(game + name);
            else
                Spit(game + name, bytes);
        }
        if (c.archives)
            Spit(game + "expandmd01.mix", ModArchive(modCameo, stockCameo));
        else
            qm::RemoveFile(game + "expandmd01.mix");
        OpenGame();
        qm::WriteCameoSource(c.set);
        ShowVehicle("MTNK");
        if (c.cameo)
            EXPECT_EQ(Shown(editor->单位图片), Expected(stockCameo));
        else
            EXPECT_EQ(editor->单位图片->pixmap().size(), kBuiltInSize);
        // A unit with neither shows the placeholder: HTNK's cameo is in no file.
        ShowVehicle("HTNK");
        EXPECT_EQ(editor->单位图片->pixmap().size(), kPlaceholderSize);
    }
}

TEST_F(UnitPicturesTest, ThePictureBoxMenuChangesTheSourceAndShowsTheUnitAgain) {
    OpenGame();
    ShowVehicle("MTNK");
    ASSERT_EQ(Shown(editor->单位图片), Expected(stockCameo));

    std::unique_ptr<QMenu> menu(qm::MakeCameoSourceMenu(editor->单位图片));
    QStringList checked;
    QAction* builtIn = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->isChecked()) checked << a->text();
        if (a->text() == "内置图片") builtIn = a;
    }
    EXPECT_EQ(checked, QStringList{"游戏文件"});
    ASSERT_NE(builtIn, nullptr);
    builtIn->trigger();

    EXPECT_EQ(editor->单位图片->pixmap().size(), kBuiltInSize);
    EXPECT_EQ(qm::ReadProfileValue(qm::SettingsFilePath(), "Game", "CameoSource"), qm::Gbk("内置图片"));
    EXPECT_EQ(qm::ReadCameoSource(), CameoSource::BuiltIn);
    EXPECT_EQ(editor->单位图片->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(UnitPicturesTest, ACameoChangedInTheGameFolderShowsWhenTheUnitIsShownAgain) {
    OpenGame();
    ShowVehicle("MODTNK");
    ASSERT_EQ(Shown(editor->单位图片), Expected(modCameo));
    const CameoPixels changed = PatternCameo(16, 12, 5);
    Spit(game + "expandmd01.mix", ModArchive(changed, stockCameo, MixForm::Flagged));
    ShowVehicle("MODTNK");
    EXPECT_EQ(Shown(editor->单位图片), Expected(changed));

    // A loose art file comes before the archive's, also when it is edited in place.
    Spit(game + "artmd.ini", "[MODTNK]\r\nCameo=MTNKICON\r\n");
    ShowVehicle("MODTNK");
    EXPECT_EQ(Shown(editor->单位图片), Expected(stockCameo));
    Spit(game + "artmd.ini", "[MODTNK]\r\nCameo=MODICON\r\n");
    ShowVehicle("MODTNK");
    EXPECT_EQ(Shown(editor->单位图片), Expected(changed));
}

TEST_F(UnitPicturesTest, TheWizardPreviewsTheLookOfAModUnitByItsCameo) {
    OpenGame();
    qm::NewUnitCategory = 2;
    qm::NewUnitWindow wizard(services);
    wizard.show();
    for (const auto& [id, expected] : {std::pair{"MODTNK", Expected(modCameo)},
                                       std::pair{"MTNK", Expected(stockCameo)}}) {
        const int index = wizard.组合框_外观->findText(QString::fromLatin1(id) + "-", Qt::MatchStartsWith);
        ASSERT_GT(index, 0) << id;
        wizard.组合框_外观->setCurrentIndex(index);
        EXPECT_EQ(Shown(wizard.图片框_外观), expected) << id;
    }
    qm::WriteCameoSource(CameoSource::BuiltIn);
    wizard.组合框_外观->setCurrentIndex(0);
    EXPECT_TRUE(wizard.图片框_外观->pixmap().isNull());
    wizard.组合框_外观->setCurrentIndex(wizard.组合框_外观->findText("MTNK-", Qt::MatchStartsWith));
    EXPECT_EQ(wizard.图片框_外观->pixmap().size(), kBuiltInSize);
}

TEST_F(UnitPicturesTest, TheCheckFindsACameoTheGameLacks) {
    OpenGame();
    QAction* item = editor->新单位->actions().last();
    ASSERT_EQ(item->text(), "检查配置...");
    item->trigger();
    auto* check = editor->findChild<qm::CheckWindow*>("CheckWindow");
    ASSERT_NE(check, nullptr);
    QStringList cameoRows;
    // Findings come grouped by message and value; the places are the rows of a group.
    for (int i = 0; i < check->检查列表->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = check->检查列表->topLevelItem(i);
        for (int j = 0; j < group->childCount(); ++j) {
            QTreeWidgetItem* row = group->child(j);
            if (row->text(3) == "没有这个图标")
                cameoRows << row->text(0).section('-', 0, 0) + "|" + row->text(1) + "|" + row->text(2);
        }
    }
    EXPECT_EQ(cameoRows, QStringList{"HTNK|Cameo|nosuchicon.shp"});

    // quillmere-ini check finds the game folder beside the rules file.
    const CliRun run = RunCli({"check", rulesPath, "yr"});
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.out.find("HTNK\tCameo\tnosuchicon.shp\t没有这个图标\n"), std::string::npos) << run.out;
}

TEST_F(UnitPicturesTest, QuillmereIniWritesTheCameoAsPng) {
    Spit(rulesPath, ModRules(SmallRules()));
    for (const auto& [form, pixels] : {std::pair{MixForm::Plain, modCameo},
                                       std::pair{MixForm::Flagged, PatternCameo(60, 48, 9)}}) {
        Spit(game + "expandmd01.mix", ModArchive(pixels, stockCameo, form));
        const std::string png = program.file("out.png");
        const CliRun run = RunCli({"cameo", program.path(), "MODTNK"}, "", png);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string bytes = Slurp(png);
        EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        QImage image;
        ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                       static_cast<int>(bytes.size()), "PNG"));
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32), Expected(pixels));
    }

    const struct {
        std::vector<std::string> args;
        std::string says;
    } refusals[] = {
        {{"cameo", program.path(), "TELE"}, "no cameo for TELE: [TELE] of artmd.ini names no cameo"},
        {{"cameo", program.path(), "HTNK"}, "no cameo for HTNK: nosuchicon.shp is not among"},
        {{"cameo", program.file("nowhere"), "MODTNK"}, "no Rulesmd.ini or Rules.ini in"},
    };
    for (const auto& r : refusals) {
        const CliRun run = RunCli(r.args);
        EXPECT_EQ(run.status, 1) << r.args[2];
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
    }
    EXPECT_EQ(RunCli({"cameo", program.path()}).status, 2);
}

}  // namespace
}  // namespace qmtest
