// LoadUnit and SaveUnit of one unit on large rules files (argument 0: 2.5 MB, 1: 10 MB), and
// what the editor's status bar tells about a loaded unit.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "big_rules.h"
#include "files/backups.h"
#include "rules/editor_backup_policy.h"
#include "rules/registry.h"
#include "rules/rules_check.h"
#include "rules/rules_document.h"
#include "rules/settings.h"

namespace {

void UseBigFile(int64_t size) {
    static const std::string big = [] {
        std::string p = qmbench::BenchTempDir() + "/Rulesmd.ini";
        qmbench::MakeBigRulesFile(p, qmbench::kBigRules);
        return p;
    }();
    static const std::string huge = [] {
        std::string p = qmbench::BenchTempDir() + "/Rulesmd.ini";
        qmbench::MakeBigRulesFile(p, qmbench::kHugeRules);
        return p;
    }();
    qm::RulesPath = size ? huge : big;
    qm::GameVersion = 2;
}

// A unit in the middle of the generated ones.
const std::string& UnitId() {
    static const std::string id = qmbench::BenchUnitId(370);
    return id;
}

void BM_LoadUnit(benchmark::State& state) {
    UseBigFile(state.range(0));
    qm::RulesDocument rules;
    qm::UnitRecord u;
    rules.LoadUnit(qm::kVehicleTypes, UnitId(), u);  // the first read parses the file
    for (auto _ : state) {
        qm::UnitRecord r;
        benchmark::DoNotOptimize(rules.LoadUnit(qm::kVehicleTypes, UnitId(), r));
    }
}
BENCHMARK(BM_LoadUnit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The first load after another program changed the file: it is read and parsed afresh.
void BM_LoadUnitChangedFile(benchmark::State& state) {
    UseBigFile(state.range(0));
    qm::RulesDocument rules;
    for (auto _ : state) {
        state.PauseTiming();
        qmbench::ChangeFileBehindOurBack(qm::RulesPath);
        state.ResumeTiming();
        qm::UnitRecord r;
        benchmark::DoNotOptimize(rules.LoadUnit(qm::kVehicleTypes, UnitId(), r));
    }
}
BENCHMARK(BM_LoadUnitChangedFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// What the editor's status bar tells after a unit load: the unit's references checked against
// the whole file, which is parsed once and kept while it is unchanged.
void BM_UnitFindingsText(benchmark::State& state) {
    UseBigFile(state.range(0));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // let the file's times settle
    qm::UnitFindingsText(qm::RulesPath, 2, qm::kVehicleTypes, UnitId());
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::UnitFindingsText(qm::RulesPath, 2, qm::kVehicleTypes, UnitId()));
}
BENCHMARK(BM_UnitFindingsText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UnitFindingsTextChangedFile(benchmark::State& state) {
    UseBigFile(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        qmbench::ChangeFileBehindOurBack(qm::RulesPath);
        state.ResumeTiming();
        benchmark::DoNotOptimize(qm::UnitFindingsText(qm::RulesPath, 2, qm::kVehicleTypes, UnitId()));
    }
}
BENCHMARK(BM_UnitFindingsTextChangedFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// The editor's save: the loaded unit with one field changed, written back.
void BM_SaveUnit(benchmark::State& state) {
    UseBigFile(state.range(0));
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
BENCHMARK(BM_SaveUnit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the editor does per edit: load the unit, then save it.
void BM_LoadAndSaveUnit(benchmark::State& state) {
    UseBigFile(state.range(0));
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
BENCHMARK(BM_LoadAndSaveUnit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first save of a run, as the editor makes it: the writer lock, a backup of the whole file
// (pruning the backups to 20) and the replacement.
void BM_SaveUnitWithBackup(benchmark::State& state) {
    UseBigFile(state.range(0));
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
BENCHMARK(BM_SaveUnitWithBackup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
