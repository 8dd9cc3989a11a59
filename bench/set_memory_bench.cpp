// Peak memory of one `quillmere-ini set` on a big rules file (argument: its size in MB), the
// backup that comes before the write included. A write should need at most about twice the
// file's size: the bytes read and the bytes written. Prints the peak resident size of the
// process (getrusage of the child) and its ratio to the file's size.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "big_rules.h"
#include "spawn_program.h"

namespace {

// Runs the program with no input and output; its peak resident size in bytes (0 on failure).
long PeakOf(const std::vector<std::string>& args) {
    const qmbench::ProgramRun run = qmbench::RunProgram(args);
    return run.status == 0 ? run.usage.ru_maxrss * 1024L : 0;  // kilobytes on Linux
}

void BM_SetPeakMemory(benchmark::State& state) {
    const std::string dir = qmbench::BenchTempDir();
    const std::string rules = dir + "/Rulesmd.ini";
    const size_t size = static_cast<size_t>(state.range(0)) * 1024 * 1024;
    // Made in a child process: a program started from this one may be charged with this
    // process's own peak, which must stay small.
    if (const pid_t maker = fork(); maker == 0) {
        qmbench::MakeBigRulesFile(rules, qmbench::RulesShape{2960, size});
        _exit(0);
    } else {
        waitpid(maker, nullptr, 0);
    }
    long peak = 0;
    int round = 0;
    for (auto _ : state) {
        // Each run backs the file up first: its newest backup is removed, so one is due.
        std::filesystem::remove_all(dir + "/quillmere-backups");
        const long p = PeakOf({QM_CLI_PATH, "set", rules, "BENCH0700", "Cost",
                               std::to_string(1000 + round++)});
        if (p == 0) state.SkipWithError("set failed");
        peak = std::max(peak, p);
    }
    struct stat st;
    stat(rules.c_str(), &st);
    state.counters["file_MB"] = static_cast<double>(st.st_size) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["peak_per_file"] = static_cast<double>(peak) / static_cast<double>(st.st_size);
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_SetPeakMemory)->Arg(20)->Arg(200)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
