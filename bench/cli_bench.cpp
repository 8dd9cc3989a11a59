// quillmere-ini as whole processes on the 2.5 MB rules file (argument 1: the 10 MB one), next
// to cat reading the same file: a one-shot get, keys or ids should cost little more than that.
#include <benchmark/benchmark.h>


#include <fstream>
#include <string>
#include <vector>

#include "big_rules.h"
#include "spawn_program.h"

namespace {

struct Files {
    std::string rules[2];
    std::string gets;  // 1,300 get lines, one for each registry entry's unit
    Files() {
        const std::string dir = qmbench::BenchTempDir();
        rules[0] = dir + "/Rulesmd.ini";
        rules[1] = dir + "/Huge.ini";
        qmbench::MakeBigRulesFile(rules[0], qmbench::kBigRules);
        qmbench::MakeBigRulesFile(rules[1], qmbench::kHugeRules);
        gets = dir + "/gets.txt";
        std::ofstream out(gets, std::ios::binary);
        for (int i = 0; i < 1300; ++i)
            out << "get\t" << qmbench::BenchUnitId(i % qmbench::kBigRules.extraUnits) << "\tCost\n";
    }
};

const Files& TheFiles() {
    static Files f;
    return f;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args,
             const std::string& input = "/dev/null") {
    for (auto _ : state) benchmark::DoNotOptimize(qmbench::RunProgram(args, input).status);
}

const std::string& Rules(const benchmark::State& state) { return TheFiles().rules[state.range(0)]; }

void BM_Cat(benchmark::State& s) { Measure(s, {"/bin/cat", Rules(s)}); }
void BM_Get(benchmark::State& s) { Measure(s, {QM_CLI_PATH, "get", Rules(s), "BENCH0700", "Cost"}); }
void BM_GetFirstSection(benchmark::State& s) { Measure(s, {QM_CLI_PATH, "get", Rules(s), "General", "Name"}); }
void BM_Keys(benchmark::State& s) { Measure(s, {QM_CLI_PATH, "keys", Rules(s), "VehicleTypes"}); }
void BM_Ids(benchmark::State& s) { Measure(s, {QM_CLI_PATH, "ids", Rules(s), "VehicleTypes"}); }
void BM_Check(benchmark::State& s) { Measure(s, {QM_CLI_PATH, "check", Rules(s), "yr"}); }
void BM_Diff(benchmark::State& s) { Measure(s, {QM_CLI_PATH, "diff", Rules(s), "yr"}); }
// A text a few keys hold, and one that thousands do.
void BM_FindRare(benchmark::State& s) { Measure(s, {QM_CLI_PATH, "find", Rules(s), "prismshot"}); }
void BM_FindCommon(benchmark::State& s) { Measure(s, {QM_CLI_PATH, "find", Rules(s), "cost"}); }
void BM_Batch1300Gets(benchmark::State& s) { Measure(s, {QM_CLI_PATH, "batch", Rules(s)}, TheFiles().gets); }

BENCHMARK(BM_Cat)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Get)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetFirstSection)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keys)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ids)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Diff)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindRare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindCommon)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Batch1300Gets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
