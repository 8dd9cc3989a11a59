// CameoFindings: which units of a rules file name a cameo the game lacks, each once, in
// registry order, and nothing without an art file.
#include "gamedata/cameo_check.h"

#include <gtest/gtest.h>

#include <map>

#include "gamedata/cameo.h"
#include "gamedata/picture_writers.h"
#include "ini/gbk_text.h"
#include "support/temp_dir.h"

namespace {

struct Files {
    std::map<std::string, std::string> bytes;  // lower-case names
    qm::GameFileReader Reader() const {
        return [this](std::string_view name) -> std::optional<std::string> {
            auto found = bytes.find(std::string(name));
            if (found == bytes.end()) return std::nullopt;
            return found->second;
        };
    }
};

std::vector<std::string> Lines(const std::vector<qm::RulesFinding>& findings) {
    std::vector<std::string> out;
    for (const auto& f : findings)
        out.push_back(f.registry + "|" + f.unit + "|" + f.section + "|" + f.key + "|" + f.value +
                      "|" + qm::GbkToUtf8(f.message));
    return out;
}

TEST(CameoCheckTest, UnitsWhoseCameoTheGameLacksEachOnceInRegistryOrder) {
    qmtest::TempDir dir;
    const std::string rules = dir.file("Rulesmd.ini");
    qmtest::Spit(rules,
                 "[BuildingTypes]\r\n0=GAPOWR\r\n1=LOSTICON\r\n"
                 "[VehicleTypes]\r\n0=HTNK\r\n1=lostshp ;again in another case\r\n2=LOSTSHP\r\n"
                 "3=LOSTPCX\r\n4=NOSECTION\r\n5=\r\n"
                 "[InfantryTypes]\r\n0=E1\r\n1=LOSTICON\r\n"
                 "[HTNK]\r\nImage=RHINO ; art of its own\r\n[LOSTSHP]\r\nImage=LOSTART\r\n");
    Files game;
    game.bytes["artmd.ini"] =
        "[RHINO]\r\nCameo=RHINOICON\r\n[LOSTART]\r\nCameo=NOWHERE\r\n[E1]\r\nCameo=E1ICON\r\n"
        "[LOSTICON]\r\nCameo=GONE.SHP\r\n[GAPOWR]\r\nVoxel=no\r\n"
        "[LOSTPCX]\r\nCameoPCX=lost.pcx\r\n";
    game.bytes["rhinoicon.shp"] = qmtest::WriteShp(2, 1, {qmtest::ShpFrame{0, 0, 2, 1, 1, {1, 2}}});
    game.bytes["e1icon.shp"] = game.bytes["rhinoicon.shp"];
    game.bytes["cameomd.pal"] = qmtest::WriteTestPalette();
    qm::CameoLibrary cameos(game.Reader(), 2);
    EXPECT_EQ(Lines(qm::CameoFindings(rules, cameos)),
              (std::vector<std::string>{
                  "InfantryTypes|LOSTICON|LOSTICON|Cameo|gone.shp|没有这个图标",
                  "VehicleTypes|lostshp|lostshp|Cameo|nowhere.shp|没有这个图标",
                  "VehicleTypes|LOSTPCX|LOSTPCX|Cameo|lost.pcx|没有这个图标",
              }));

    // Without an art file there is nothing to tell.
    game.bytes.erase("artmd.ini");
    qm::CameoLibrary none(game.Reader(), 2);
    EXPECT_TRUE(qm::CameoFindings(rules, none).empty());
}

}  // namespace
