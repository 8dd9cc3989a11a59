#include "gamedata/cameo.h"

#include <gtest/gtest.h>

#include <map>

#include "gamedata/picture_writers.h"
#include "rules/rules_document.h"
#include "rules/settings.h"
#include "support/temp_dir.h"

namespace {

using qm::CameoStatus;
using qmtest::ShpFrame;

// The game's files as a map from lower-case names, counting every read.
struct GameFiles {
    std::map<std::string, std::string> files;
    std::map<std::string, int> reads;

    qm::GameFileReader Reader() {
        return [this](std::string_view name) -> std::optional<std::string> {
            std::string lower(name);
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            ++reads[lower];
            auto found = files.find(lower);
            if (found == files.end()) return std::nullopt;
            return found->second;
        };
    }
};

// A 4 x 2 cameo: frame 3 x 1 at 1, 1 with one transparent pixel.
std::string SmallShp(uint8_t a, uint8_t b) {
    return qmtest::WriteShp(4, 2, {ShpFrame{1, 1, 3, 1, 3, {a, 0, b}}});
}

// The palette entry i of WriteTestPalette, scaled, opaque.
std::vector<uint8_t> TestColour(int i) {
    return {qm::ScalePaletteValue(i % 64), qm::ScalePaletteValue((i * 3) % 64),
            qm::ScalePaletteValue(63 - i % 64), 255};
}

// What SmallShp(a, b) gives in the test palette.
std::vector<uint8_t> SmallPicture(int a, int b) {
    std::vector<uint8_t> out(4 * 4, 0);  // the top line, transparent
    for (int i : {-1, a, -1, b}) {
        const std::vector<uint8_t> c = i < 0 ? std::vector<uint8_t>(4, 0) : TestColour(i);
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

class CameoTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.files["art.ini"] =
            "; art of the tests\r\n"
            "[HTNK]\r\nVoxel=yes\r\nCameo = HTNKICON ; the tank\r\n"
            "[HTNK]\r\nCameo=WRONGICON\r\n"
            "[MOD1]\r\nCameo=modicon\r\nCameo=wrongicon\r\nCameoPal=modcameo.pal\r\n"
            "[NOCAMEO]\r\nVoxel=yes\r\n"
            "[LOST]\r\nCameo=losticon\r\n"
            "[BROKEN]\r\nCameo=brokenicon.shp\r\n"
            "[PCX1]\r\nCameo=htnkicon\r\nCameoPCX=mod1.pcx\r\n"
            "[PCX2]\r\nCameo=htnkicon\r\nAltCameo=Gone.PCX\r\n"
            "[PCX3]\r\nAltCameo=gone.pcx\r\n";
        game.files["htnkicon.shp"] = SmallShp(5, 6);
        game.files["modicon.shp"] = SmallShp(70, 71);
        game.files["brokenicon.shp"] = SmallShp(1, 1).substr(0, 20);
        game.files["cameo.pal"] = qmtest::WriteTestPalette();
        std::string shifted = qmtest::WriteTestPalette();
        shifted.erase(0, 3 * 2);  // entry i holds what entry i + 2 held
        shifted += std::string(3 * 2, '\0');
        game.files["modcameo.pal"] = shifted;
        game.files["mod1.pcx"] = qmtest::WritePcx(2, 1, {3, 4});
    }

    GameFiles game;
};

TEST_F(CameoTest, RulesFileToArtFileToPicture) {
    qmtest::TempDir dir;
    qm::ResetProgramValues();
    qm::RulesPath = dir.file("Rules.ini");
    qmtest::Spit(qm::RulesPath,
                 "[VehicleTypes]\r\n1=HTNK\r\n2=MYTANK\r\n3=OTHER\r\n"
                 "[HTNK]\r\nName=Tank\r\n"
                 "[MYTANK]\r\nImage= mod1  ;looks like the mod's\r\n"
                 "[OTHER]\r\nImage=\r\n");
    qm::CameoLibrary library(game.Reader(), 1);

    const auto tank = library.Find(qm::Rules.AppearanceImage("HTNK"));
    EXPECT_EQ(tank->status, CameoStatus::Shp) << tank->error;
    EXPECT_EQ(tank->file, "htnkicon.shp");
    EXPECT_EQ(tank->image.width, 4);
    EXPECT_EQ(tank->image.height, 2);
    EXPECT_EQ(tank->image.pixels, SmallPicture(5, 6));

    // "Image" names the art section; the first "Cameo" of it counts, in its own palette.
    const auto mine = library.Find(qm::Rules.AppearanceImage("MYTANK"));
    EXPECT_EQ(mine->status, CameoStatus::Shp) << mine->error;
    EXPECT_EQ(mine->file, "modicon.shp");
    EXPECT_EQ(mine->image.pixels, SmallPicture(72, 73));

    EXPECT_EQ(library.Find(qm::Rules.AppearanceImage("OTHER"))->status, CameoStatus::NoCameo);
    qm::ResetProgramValues();
}

TEST_F(CameoTest, ImageSectionIsTheImageValueElseTheId) {
    EXPECT_EQ(qm::CameoImageSection("MTNK", "  HTNK ;comment"), "HTNK");
    EXPECT_EQ(qm::CameoImageSection("MTNK", " ;only a comment"), "MTNK");
    EXPECT_EQ(qm::CameoImageSection("MTNK", ""), "MTNK");
}

TEST_F(CameoTest, YurisRevengeReadsItsOwnArtFileAndPalette) {
    game.files["artmd.ini"] = "[HTNK]\r\nCameo=modicon\r\n";
    std::string palette = qmtest::WriteTestPalette();
    palette.erase(0, 3);  // entry i holds what entry i + 1 held
    palette += std::string(3, '\0');
    game.files["cameomd.pal"] = palette;
    qm::CameoLibrary library(game.Reader(), 2);
    const auto cameo = library.Find("htnk");
    EXPECT_EQ(cameo->status, CameoStatus::Shp) << cameo->error;
    EXPECT_EQ(cameo->image.pixels, SmallPicture(71, 72));
    EXPECT_EQ(game.reads.count("art.ini"), 0u);
    EXPECT_EQ(game.reads.count("cameo.pal"), 0u);
}

TEST_F(CameoTest, PcxNamedAndFoundComesFirstElseTheShp) {
    qm::CameoLibrary library(game.Reader(), 1);
    const auto pcx = library.Find("PCX1");
    EXPECT_EQ(pcx->status, CameoStatus::Pcx) << pcx->error;
    EXPECT_EQ(pcx->file, "mod1.pcx");
    EXPECT_EQ(pcx->pcx, game.files["mod1.pcx"]);
    EXPECT_EQ(pcx->image.pixels, (std::vector<uint8_t>{3, 252, 1, 255, 4, 251, 2, 255}));

    const auto fallback = library.Find("PCX2");
    EXPECT_EQ(fallback->status, CameoStatus::Shp) << fallback->error;
    EXPECT_EQ(fallback->file, "htnkicon.shp");

    const auto gone = library.Find("PCX3");
    EXPECT_EQ(gone->status, CameoStatus::MissingFile);
    EXPECT_EQ(gone->file, "gone.pcx");
}

TEST_F(CameoTest, WhyThereIsNoPicture) {
    struct Case {
        const char* section;
        CameoStatus status;
        const char* file;
        const char* error;
    };
    game.files.erase("modcameo.pal");
    const Case cases[] = {
        {"NOCAMEO", CameoStatus::NoCameo, "", "[NOCAMEO] of art.ini names no cameo"},
        {"NOSECTION", CameoStatus::NoCameo, "", "names no cameo"},
        {"LOST", CameoStatus::MissingFile, "losticon.shp", "losticon.shp is not among the game's files"},
        {"BROKEN", CameoStatus::BadFile, "brokenicon.shp", "brokenicon.shp: shape file:"},
        {"MOD1", CameoStatus::MissingPalette, "modicon.shp", "palette modcameo.pal is not among"},
    };
    qm::CameoLibrary library(game.Reader(), 1);
    for (const Case& c : cases) {
        const auto cameo = library.Find(c.section);
        EXPECT_EQ(cameo->status, c.status) << c.section;
        EXPECT_EQ(cameo->file, c.file) << c.section;
        EXPECT_NE(cameo->error.find(c.error), std::string::npos) << c.section << ": " << cameo->error;
        EXPECT_TRUE(cameo->image.empty()) << c.section;
        EXPECT_TRUE(cameo->image.pixels.empty()) << c.section;
    }
}

TEST_F(CameoTest, BadOrMissingPaletteAndArtFile) {
    game.files["cameo.pal"].pop_back();
    {
        qm::CameoLibrary library(game.Reader(), 1);
        const auto cameo = library.Find("HTNK");
        EXPECT_EQ(cameo->status, CameoStatus::BadPalette);
        EXPECT_NE(cameo->error.find("cameo.pal: palette: 767 bytes"), std::string::npos) << cameo->error;
    }
    game.files.erase("cameo.pal");
    EXPECT_EQ(qm::CameoLibrary(game.Reader(), 1).Find("HTNK")->status, CameoStatus::MissingPalette);
    game.files.erase("art.ini");
    const auto cameo = qm::CameoLibrary(game.Reader(), 1).Find("HTNK");
    EXPECT_EQ(cameo->status, CameoStatus::NoArtFile);
    EXPECT_EQ(cameo->error, "the game has no art.ini");
    EXPECT_EQ(qm::CameoLibrary(nullptr, 2).Find("HTNK")->error, "the game has no artmd.ini");
}

TEST_F(CameoTest, KeepsWhatItReadUntilCleared) {
    qm::CameoLibrary library(game.Reader(), 1);
    const auto first = library.Find("HTNK");
    EXPECT_EQ(library.Find("htnk"), first);  // any letter case, the same picture
    library.Find("PCX2");                    // the same SHP under another section, decoded again
    library.Find("LOST");
    library.Find("LOST");
    EXPECT_EQ(game.reads["art.ini"], 1);
    EXPECT_EQ(game.reads["cameo.pal"], 1);
    EXPECT_EQ(game.reads["htnkicon.shp"], 2);
    EXPECT_EQ(game.reads["losticon.shp"], 1);

    game.files["htnkicon.shp"] = SmallShp(9, 9);
    library.Clear();
    EXPECT_EQ(library.Find("HTNK")->image.pixels, SmallPicture(9, 9));
    EXPECT_EQ(game.reads["art.ini"], 2);
    EXPECT_EQ(first->image.pixels, SmallPicture(5, 6));  // a picture handed out stays as it was
}

TEST_F(CameoTest, KeepsAtMostTheLimitOldestGoingFirst) {
    qm::CameoLibrary library(game.Reader(), 1);
    library.Find("LOST");
    for (size_t i = 0; i < qm::CameoLibrary::kKeptCameos; ++i) library.Find("X" + std::to_string(i));
    library.Find("X1");
    EXPECT_EQ(game.reads["losticon.shp"], 1);
    library.Find("LOST");  // the oldest went when the limit was reached
    EXPECT_EQ(game.reads["losticon.shp"], 2);
}

}  // namespace
