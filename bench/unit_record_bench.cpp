// LoadUnit and SaveUnit of one unit on a large rules file.
#include <benchmark/benchmark.h>

#include "big_rules.h"
#include "store/backups.h"
#include "store/registry.h"
#include "store/rules_document.h"
#include "store/settings.h"

namespace {

void UseBigFile() {
    static const std::string path = [] {
        std::string p = qmbench::BenchTempDir() + "/Rulesmd.ini";
        qmbench::MakeBigRulesFile(p);
        return p;
    }();
    qm::RulesPath = path;
    qm::GameVersion = 2;
}

// A unit in the middle of the generated ones.
const std::string& UnitId() {
    static const std::string id = qmbench::BenchUnitId(370);
    return id;
}

void BM_LoadUnit(benchmark::State& state) {
    UseBigFile();
    qm::RulesDocument rules;
    qm::UnitRecord u;
    rules.LoadUnit(qm::kVehicleTypes, UnitId(), u);  // the first read parses the file
    for (auto _ : state) {
        qm::UnitRecord r;
        benchmark::DoNotOptimize(rules.LoadUnit(qm::kVehicleTypes, UnitId(), r));
    }
}
BENCHMARK(BM_LoadUnit)->Unit(benchmark::kMicrosecond);

// The editor's save: the loaded unit with one field changed, written back.
void BM_SaveUnit(benchmark::State& state) {
    UseBigFile();
    qm::RulesDocument rules;
    qm::UnitRecord loaded;
    rules.LoadUnit(qm::kVehicleTypes, UnitId(), loaded);
    int i = 0;
    for (auto _ : state) {
        qm::UnitRecord u = loaded;
        u.cost = std::to_string(700 + (i++ % 2));
        if (!rules.SaveUnit(qm::kVehicleTypes, UnitId(), loaded, u)) state.SkipWithError("save failed");
        loaded = u;
    }
}
BENCHMARK(BM_SaveUnit)->Unit(benchmark::kMillisecond);

// What the editor does per edit: load the unit, then save it.
void BM_LoadAndSaveUnit(benchmark::State& state) {
    UseBigFile();
    qm::RulesDocument rules;
    int i = 0;
    for (auto _ : state) {
        qm::UnitRecord loaded;
        rules.LoadUnit(qm::kVehicleTypes, UnitId(), loaded);
        qm::UnitRecord u = loaded;
        u.cost = std::to_string(700 + (i++ % 2));
        if (!rules.SaveUnit(qm::kVehicleTypes, UnitId(), loaded, u)) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_LoadAndSaveUnit)->Unit(benchmark::kMillisecond);

// The first save of a run, as the editor makes it: the writer lock, a backup of the whole file
// (pruning the backups to 20) and the replacement.
void BM_SaveUnitWithBackup(benchmark::State& state) {
    UseBigFile();
    qm::SetBackupPolicy(qm::EditorBackupPolicy());
    qm::RulesDocument rules;
    qm::UnitRecord loaded;
    rules.LoadUnit(qm::kVehicleTypes, UnitId(), loaded);
    int i = 0;
    for (auto _ : state) {
        qm::ForgetBackupsOfThisRun();
        qm::UnitRecord u = loaded;
        u.cost = std::to_string(700 + (i++ % 2));
        if (!rules.SaveUnit(qm::kVehicleTypes, UnitId(), loaded, u)) state.SkipWithError("save failed");
        loaded = u;
    }
    qm::SetBackupPolicy({});
}
BENCHMARK(BM_SaveUnitWithBackup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
