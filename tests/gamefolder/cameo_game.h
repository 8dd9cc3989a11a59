// A game folder whose expansion archive holds a mod's art file, cameos and cameo palette, for
// the tests and the screenshots of the windows' unit pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/gamedata_fixtures.h"
#include "gamedata/picture_writers.h"

namespace qmtest {

// A cameo picture as palette indexes, 0 transparent.
struct CameoPixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indexes;  // width * height
};

// A picture with a transparent rim of one pixel and `seed` telling its pattern apart.
inline CameoPixels PatternCameo(int width, int height, int seed) {
    CameoPixels c{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            c.indexes[static_cast<size_t>(y) * width + x] =
                (x == 0 || y == 0 || x == width - 1 || y == height - 1)
                    ? 0
                    : static_cast<uint8_t>(1 + (x * 7 + y * 3 + seed) % 250);
    return c;
}

// The whole picture as one line-coded frame (form 3, 2 or 1).
inline std::string CameoShp(const CameoPixels& c, int form = 3) {
    return WriteShp(c.width, c.height, {ShpFrame{0, 0, c.width, c.height, form, c.indexes}});
}

// The rules of the tests with a mod's vehicle MODTNK (named by its "Name=" only), MTNK drawn
// from art section MTNK (also its built-in picture's name) and HTNK from HTNKART.
inline std::string ModRules(const std::string& stockRules) {
    std::string rules = stockRules;
    const std::string tele = "2=TELE\r\n";
    rules.insert(rules.find(tele) + tele.size(), "3=MODTNK\r\n");
    rules += "[MODTNK]\r\nName=Mod Tank\r\n[MTNK]\r\nImage=MTNK\r\n[HTNK]\r\nImage=HTNKART\r\n";
    return rules;
}

// The art file: MODTNK's cameo MODICON, MTNK's MTNKICON, HTNKART's NOSUCHICON (in no file),
// TELE without a cameo.
inline std::string ModArt() {
    return "; the mod's art\r\n"
           "[MODTNK]\r\nVoxel=yes\r\nCameo=MODICON ; the mod's tank\r\n\r\n"
           "[MTNK]\r\nVoxel=yes\r\nCameo=MTNKICON\r\n\r\n"
           "[HTNKART]\r\nCameo=NOSUCHICON\r\n\r\n"
           "[TELE]\r\nVoxel=yes\r\n";
}

// expandmd01.mix of a Yuri's Revenge folder: the art file, both cameos and cameomd.pal.
inline std::string ModArchive(const CameoPixels& mod, const CameoPixels& mtnk,
                              MixForm form = MixForm::Plain) {
    return MakeMix({{"artmd.ini", ModArt()},
                    {"modicon.shp", CameoShp(mod, 3)},
                    {"mtnkicon.shp", CameoShp(mtnk, 2)},
                    {"cameomd.pal", WriteTestPalette()}},
                   form);
}

}  // namespace qmtest
