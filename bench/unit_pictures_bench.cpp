// The windows' unit pictures on a game folder of 30 archives totalling 600 MB (sparse files)
// whose expansion archive expandmd99.mix, with an encrypted index, holds the art file of 3,000
// units (about 600 KB) and their cameos: showing a unit with its cameo (the first unit, with
// the folder open and right after opening it, and a further unit not shown before), the
// check's look-up of 3,000 units' cameos, and the editor's start on that folder against the
// start on a folder without archives. Runs offscreen.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "big_rules.h"
#include "editor/editor_window.h"
#include "gamedata/game_files.h"
#include "gamedata/gamedata_fixtures.h"
#include "gamedata/picture_writers.h"
#include "files/file_services.h"
#include "rules/settings.h"
#include "support/scripted_services.h"
#include "ui/skin.h"
#include "ui/unit_pictures.h"

namespace {

constexpr int kArchives = 30;
constexpr std::uint64_t kArchiveSize = 20ull << 20;  // 30 x 20 MB = 600 MB
constexpr int kUnits = 3000;

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

std::string Cameo(int seed) {
    std::vector<uint8_t> pixels(60 * 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 60; ++x)
            pixels[y * 60 + x] = (x < 2 || y < 2 || x > 57 || y > 45)
                                     ? 0
                                     : static_cast<uint8_t>(16 + (x * y + seed) % 200);
    return qmtest::WriteShp(60, 48, {qmtest::ShpFrame{0, 0, 60, 48, 3, pixels}});
}

std::string UnitId(int i) { return "UNIT" + std::to_string(i); }

struct Folder {
    std::string big = qmbench::BenchTempDir();    // the 600 MB game folder
    std::string small = qmbench::BenchTempDir();  // a game folder without archives
    Folder() {
        std::vector<qmtest::MixItem> items;
        std::string art;
        for (int i = 0; i < kUnits; ++i) {
            art += "[" + UnitId(i) + "]\r\nVoxel=yes\r\nRemapable=yes\r\nCameo=" + UnitId(i) +
                   "ICON ; the unit's picture\r\nSequence=UnitSequence\r\n"
                   "PrimaryFireFLH=120,0,100\r\nSecondaryFireFLH=120,0,100\r\nTurret=yes\r\n\r\n";
            items.push_back({"unit" + std::to_string(i) + "icon.shp", Cameo(i)});
        }
        items.push_back({"artmd.ini", art});
        items.push_back({"cameomd.pal", qmtest::WriteTestPalette()});
        for (int i = 0; i < kArchives; ++i) {
            char name[32];
            if (i < kArchives - 3)
                std::snprintf(name, sizeof name, "expandmd%02d.mix", 99 - i);
            else
                std::snprintf(name, sizeof name, "%s",
                              (const char*[]){"langmd.mix", "ra2md.mix", "ra2.mix"}[i - 27]);
            const std::string path = big + "/" + name;
            // The first (expandmd99.mix) holds the cameos; the others only their indexes.
            std::vector<qmtest::MixItem> filler;
            for (int e = 0; e < 2000; ++e)
                filler.push_back({"file" + std::to_string(i) + "_" + std::to_string(e), "x"});
            Write(path, qmtest::MakeMix(i == 0 ? items : filler,
                                        i % 3 == 0 ? qmtest::MixForm::Encrypted
                                                   : qmtest::MixForm::Flagged));
            if (truncate(path.c_str(), off_t(kArchiveSize)) != 0) std::abort();
        }
        for (const std::string& dir : {big, small}) {
            Write(dir + "/YURI.exe", "");
            qmbench::MakeBigRulesFile(dir + "/Rulesmd.ini");
        }
        std::printf("game folder %s: %d archives of %llu MB, %d cameos in expandmd99.mix\n",
                    big.c_str(), kArchives, (unsigned long long)(kArchiveSize >> 20), kUnits);
        sleep(1);  // let the stamps settle, so the files are kept
    }
    ~Folder() {
        std::filesystem::remove_all(big);
        std::filesystem::remove_all(small);
    }
};

const Folder& TheFolder() {
    static Folder f;
    return f;
}

// The big folder opened with the tests' key (its indexes are encrypted with it), kept while
// its stamps hold, as CachedGameFiles keeps the program's.
std::shared_ptr<const qm::GameFiles> OpenBigFolder() {
    static std::shared_ptr<const qm::GameFiles> kept;
    if (!kept || !kept->StillCurrent()) kept = qm::GameFiles::Open(TheFolder().big, qmtest::TestKeys().pub);
    return kept;
}

qm::UnitPictureRequest Request(int unit) {
    // No built-in picture has this name and no placeholder stands in: the cameo is what shows.
    return {UnitId(unit), UnitId(unit), false};
}

// The first unit shown: the art file read from the encrypted archive and scanned to the unit,
// its cameo read, decoded and made a pixmap.
void BM_ShowFirstUnitWithCameo(benchmark::State& state) {
    TheFolder();
    OpenBigFolder();
    for (auto _ : state) {
        qm::UnitPictures pictures(OpenBigFolder);
        const QPixmap p = qm::UnitPicture(Request(kUnits - 1), pictures);
        if (p.width() != 60) state.SkipWithError(pictures.FindCameo(UnitId(kUnits - 1))->error.c_str());
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_ShowFirstUnitWithCameo)->Unit(benchmark::kMillisecond);

// The same right after the editor opened: the folder's 30 archive indexes read first.
void BM_ShowFirstUnitOpeningTheFolder(benchmark::State& state) {
    const Folder& f = TheFolder();
    for (auto _ : state) {
        qm::UnitPictures pictures([&f] { return qm::GameFiles::Open(f.big, qmtest::TestKeys().pub); });
        const QPixmap p = qm::UnitPicture(Request(kUnits - 1), pictures);
        if (p.width() != 60) state.SkipWithError(pictures.FindCameo(UnitId(kUnits - 1))->error.c_str());
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_ShowFirstUnitOpeningTheFolder)->Unit(benchmark::kMillisecond);

// A further unit not shown before: the stamps checked, the cameo read and decoded.
void BM_ShowNextUnitWithCameo(benchmark::State& state) {
    qm::UnitPictures pictures(OpenBigFolder);
    qm::UnitPicture(Request(0), pictures);
    int unit = 1;
    for (auto _ : state) {
        const QPixmap p = qm::UnitPicture(Request(unit), pictures);
        if (p.width() != 60) state.SkipWithError(pictures.FindCameo(UnitId(unit))->error.c_str());
        unit = unit % (kUnits - 1) + 1;
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_ShowNextUnitWithCameo)->Unit(benchmark::kMillisecond);

// The check's "没有这个图标" over a rules file whose 3,000 units all have their art section:
// every cameo looked up and decoded once.
void BM_CameoFindings3000Units(benchmark::State& state) {
    const std::string rules = TheFolder().big + "/units.ini";
    std::string text = "[VehicleTypes]\r\n";
    for (int i = 0; i < kUnits; ++i) text += std::to_string(i) + "=" + UnitId(i) + "\r\n";
    Write(rules, text);
    size_t findings = 0;
    for (auto _ : state) {
        qm::UnitPictures pictures(OpenBigFolder);
        findings = pictures.Findings(rules).size();
        if (pictures.FindCameo(UnitId(kUnits - 1))->status != qm::CameoStatus::Shp)
            state.SkipWithError("the cameos were not read");
    }
    state.counters["findings"] = double(findings);
}
BENCHMARK(BM_CameoFindings3000Units)->Unit(benchmark::kMillisecond);

// The editor as the program opens it on a 2.5 MB rules file: created, shown, its catalogues
// built. Argument 0: a game folder without archives, 1: the 600 MB folder.
void BM_EditorStart(benchmark::State& state) {
    const Folder& f = TheFolder();
    const std::string& dir = state.range(0) ? f.big : f.small;
    qm::SetProgramDirectoryForTests(dir);
    qm::GameDirectory = dir + "/";
    qm::RulesPath = dir + "/Rulesmd.ini";
    qm::GameVersion = 2;
    qm::ScriptedPrompts prompts;
    qm::RecordingSounds sounds;
    qm::FixedClock clock;
    qm::ScriptedRandom random;
    for (auto _ : state) {
        qm::EditorWindow editor(qm::Services{&prompts, &sounds, &clock, &random}, qm::EditorOpeners{});
        editor.show();
        editor.Created();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_EditorStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qm::SkinH_Attach();
    qm::GameVersion = 2;  // artmd.ini and cameomd.pal
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
