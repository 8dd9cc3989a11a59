// Cameos: frame 0 of a 60 x 48 SHP in its palette, alone and through the look-up of a unit
// (the art file of 3,000 sections, about 600 KB, the SHP and the palette read through the
// game's file reader, here a map whose reads copy the bytes as an archive read would).
#include <benchmark/benchmark.h>

#include <map>

#include "gamedata/cameo.h"
#include "gamedata/picture_writers.h"
#include "gamedata/shp.h"

namespace {

constexpr int kUnits = 3000;

// A cameo as the game's are drawn: an opaque picture with a transparent rim, line-coded.
std::string CameoShp() {
    std::vector<uint8_t> pixels(60 * 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 60; ++x)
            pixels[y * 60 + x] =
                (x < 2 || y < 2 || x > 57 || y > 45) ? 0 : static_cast<uint8_t>(16 + (x * y) % 200);
    return qmtest::WriteShp(60, 48, {qmtest::ShpFrame{0, 0, 60, 48, 3, pixels}});
}

struct Game {
    std::map<std::string, std::string> files;
    Game() {
        std::string art;
        for (int i = 0; i < kUnits; ++i) {
            const std::string id = "UNIT" + std::to_string(i);
            art += "[" + id + "]\r\nVoxel=yes\r\nRemapable=yes\r\nCameo=" + id +
                   "ICON ; the unit's picture\r\nAltCameo=" + id + "UICO\r\n" +
                   "Sequence=UnitSequence\r\nPrimaryFireFLH=120,0,100\r\nSecondaryFireFLH=120,0,100\r\n"
                   "ElitePrimaryFireFLH=120,0,100\r\nTurret=yes\r\nShadowIndex=0\r\n\r\n";
            files["unit" + std::to_string(i) + "icon.shp"] = CameoShp();
        }
        files["artmd.ini"] = std::move(art);
        files["cameomd.pal"] = qmtest::WriteTestPalette();
    }
    qm::GameFileReader Reader() const {
        return [this](std::string_view name) -> std::optional<std::string> {
            auto found = files.find(std::string(name));
            if (found == files.end()) return std::nullopt;
            return found->second;
        };
    }
};

const Game& TheGame() {
    static const Game game;
    return game;
}

void BM_DecodeShpInPalette(benchmark::State& state) {
    const std::string shp = CameoShp();
    qm::Palette palette;
    std::string error;
    qm::ReadPalette(qmtest::WriteTestPalette(), palette, error);
    for (auto _ : state) {
        qm::IndexedImage image;
        qm::DecodeShpFrame(shp, 0, image, error);
        benchmark::DoNotOptimize(qm::ApplyPalette(image, palette));
    }
}
BENCHMARK(BM_DecodeShpInPalette)->Unit(benchmark::kMicrosecond);

// The first unit shown: the art file read and scanned to the unit's section near its end.
void BM_FirstCameoOfTheGame(benchmark::State& state) {
    const Game& game = TheGame();
    for (auto _ : state) {
        qm::CameoLibrary library(game.Reader(), 2);
        auto cameo = library.Find("UNIT" + std::to_string(kUnits - 1));
        if (cameo->image.empty()) state.SkipWithError(cameo->error.c_str());
        benchmark::DoNotOptimize(cameo);
    }
}
BENCHMARK(BM_FirstCameoOfTheGame)->Unit(benchmark::kMicrosecond);

// A unit shown later: the art file known, its cameo read and decoded.
void BM_NextCameo(benchmark::State& state) {
    const Game& game = TheGame();
    qm::CameoLibrary library(game.Reader(), 2);
    library.Find("UNIT" + std::to_string(kUnits - 1));
    int unit = 0;
    for (auto _ : state) {
        auto cameo = library.Find("UNIT" + std::to_string(unit));
        unit = (unit + 1) % kUnits;
        benchmark::DoNotOptimize(cameo);
    }
}
BENCHMARK(BM_NextCameo)->Unit(benchmark::kMicrosecond);

// A unit shown again.
void BM_KeptCameo(benchmark::State& state) {
    const Game& game = TheGame();
    qm::CameoLibrary library(game.Reader(), 2);
    for (auto _ : state) benchmark::DoNotOptimize(library.Find("UNIT7"));
}
BENCHMARK(BM_KeptCameo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
