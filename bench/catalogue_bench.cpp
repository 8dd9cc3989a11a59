// The catalogue build on large rules files (argument 0: 2.5 MB, 1: 10 MB): the five registries
// and the weapons the units name, with a name for each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <unordered_map>

#include "big_rules.h"
#include "catalogue/catalogues.h"
#include "files/file_services.h"
#include "rules/settings.h"

namespace {

struct BigFile {
    std::string dir;
    std::string path;
    std::string bytes;
    explicit BigFile(const qmbench::RulesShape& shape) {
        dir = qmbench::BenchTempDir();
        path = dir + "/Rulesmd.ini";
        bytes = qmbench::MakeBigRulesFile(path, shape);
        qm::SetProgramDirectoryForTests(dir);  // Picture.pic goes here on the first build
    }
};

const BigFile& Big(int64_t size) {
    static BigFile big(qmbench::kBigRules), huge(qmbench::kHugeRules);
    const BigFile& f = size ? huge : big;
    qm::RulesPath = f.path;
    qm::GameVersion = 2;
    return f;
}

// The file was read before (the editor reopened on an unchanged file, or a unit generated in
// another category).
void BM_BuildCatalogues(benchmark::State& state) {
    Big(state.range(0));
    // A file written a moment ago is read again until its change time has settled.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    qm::BuildCatalogues();
    for (auto _ : state) qm::BuildCatalogues();
    state.counters["vehicles"] = static_cast<double>(qm::ProgramCatalogues().VehicleList.size());
}
BENCHMARK(BM_BuildCatalogues)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same with a string table of 3,000 labels that names every generated vehicle: each build
// asks it for the units the built-in tables lack.
void BM_BuildCataloguesWithStrings(benchmark::State& state) {
    Big(state.range(0));
    std::unordered_map<std::string, std::string> table;
    for (int i = 0; i < 3000; ++i) table["NAME:UNIT" + std::to_string(i)] = "单位";
    table["NAME:MTNK"] = "灰熊坦克";
    const qm::StringLookup strings = [&table](std::string_view label) -> std::optional<std::string> {
        auto it = table.find(qm::UpperAscii(label));
        if (it == table.end()) return std::nullopt;
        return it->second;
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    qm::BuildCatalogues(strings);
    for (auto _ : state) qm::BuildCatalogues(strings);
    state.counters["vehicles"] = static_cast<double>(qm::ProgramCatalogues().VehicleList.size());
}
BENCHMARK(BM_BuildCataloguesWithStrings)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The file has just been replaced (first build after opening, or after another program wrote
// it), so the build reads and parses it afresh.
void BM_BuildCataloguesChangedFile(benchmark::State& state) {
    const BigFile& f = Big(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        qm::WriteWholeFile(f.path, f.bytes);
        state.ResumeTiming();
        qm::BuildCatalogues();
    }
}
BENCHMARK(BM_BuildCataloguesChangedFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
