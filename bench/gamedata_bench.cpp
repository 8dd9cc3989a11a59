// The game folder's data: opening a folder of 30 archives totalling 600 MB (sparse files: only
// the indexes are read), loading a 400 KB string table, the cached table while nothing changed,
// and `quillmere-ini strings` on that table as a whole process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "big_rules.h"
#include "spawn_program.h"
#include "gamedata/game_files.h"
#include "gamedata/gamedata_fixtures.h"
#include "gamedata/string_table.h"

namespace {

constexpr int kArchives = 30;
constexpr std::uint64_t kArchiveSize = 20ull << 20;  // 30 x 20 MB = 600 MB
constexpr int kEntriesPerArchive = 2000;

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// An archive whose index names kEntriesPerArchive entries; truncate() then makes the rest of
// its 20 MB a hole. Encrypted archives hold small entries (their index is what costs), plain
// ones spread their entries over the whole body.
std::string SparseArchive(int n, bool encrypted) {
    if (encrypted) {
        std::vector<qmtest::MixItem> items;
        for (int i = 0; i < kEntriesPerArchive; ++i)
            items.push_back({"file" + std::to_string(n) + "_" + std::to_string(i) + ".shp", "x"});
        return qmtest::MakeMix(items, qmtest::MixForm::Encrypted);
    }
    std::string index;
    const std::uint32_t each = std::uint32_t((kArchiveSize - (1 << 20)) / kEntriesPerArchive);
    for (int i = 0; i < kEntriesPerArchive; ++i)
        index += qmtest::U32(qm::MixId("entry" + std::to_string(n) + "_" + std::to_string(i))) +
                 qmtest::U32(std::uint32_t(i) * each) + qmtest::U32(each);
    return qmtest::U32(0) + qmtest::U16(kEntriesPerArchive) +
           qmtest::U32(each * kEntriesPerArchive) + index;
}

struct Folder {
    std::string dir = qmbench::BenchTempDir();
    std::string csf_dir = dir + "/csf";
    Folder() {
        for (int i = 0; i < kArchives; ++i) {
            char name[32];
            if (i < kArchives - 3)
                std::snprintf(name, sizeof name, "expandmd%02d.mix", i + 1);
            else
                std::snprintf(name, sizeof name, "%s",
                              (const char*[]){"langmd.mix", "ra2md.mix", "ra2.mix"}[i - 27]);
            const std::string path = dir + "/" + name;
            Write(path, SparseArchive(i, i % 3 == 0));
            if (truncate(path.c_str(), off_t(kArchiveSize)) != 0) std::abort();
        }
        // A 400 KB table of unit names, as a large mod's.
        std::filesystem::create_directory(csf_dir);
        std::vector<qmtest::CsfSpec> labels;
        std::size_t size = 24;
        for (int i = 0; size < 400 * 1024; ++i) {
            labels.push_back({"Name:UNIT" + std::to_string(i), {"第" + std::to_string(i) + "号单位 Unit"}, ""});
            size += 12 + labels.back().label.size() + 8 + 2 * 12;
        }
        Write(csf_dir + "/ra2md.csf", qmtest::MakeCsf(labels));
        std::printf("folder %s: %d archives of %llu MB, a table of %zu labels\n", dir.c_str(),
                    kArchives, (unsigned long long)(kArchiveSize >> 20), labels.size());
        sleep(1);  // let the stamps settle, so the cache can hold
    }
    ~Folder() { std::filesystem::remove_all(dir); }
};

const Folder& TheFolder() {
    static Folder f;
    return f;
}

void BM_OpenGameFolder600MB(benchmark::State& state) {
    const Folder& f = TheFolder();
    std::size_t entries = 0;
    for (auto _ : state) {
        const auto g = qm::GameFiles::Open(f.dir, qmtest::TestKeys().pub);
        if (g->archives().size() != kArchives || !g->Problems().empty()) {
            state.SkipWithError(g->Problems().empty() ? "archives missing"
                                                      : g->Problems()[0].c_str());
            break;
        }
        entries = 0;
        for (const auto& m : g->archives()) entries += m.archive->entries().size();
        benchmark::DoNotOptimize(g);
    }
    state.counters["entries"] = double(entries);
}
BENCHMARK(BM_OpenGameFolder600MB)->Unit(benchmark::kMillisecond);

void BM_LoadStringTable400KB(benchmark::State& state) {
    const Folder& f = TheFolder();
    for (auto _ : state) {
        const auto table = qm::StringTable::Load(*qm::GameFiles::Open(f.csf_dir));
        if (!table.Find("name:unit100")) std::abort();
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_LoadStringTable400KB)->Unit(benchmark::kMillisecond);

void BM_CachedStringTableUnchanged(benchmark::State& state) {
    const Folder& f = TheFolder();
    qm::CachedStringTable(f.csf_dir);
    for (auto _ : state) benchmark::DoNotOptimize(qm::CachedStringTable(f.csf_dir));
}
BENCHMARK(BM_CachedStringTableUnchanged)->Unit(benchmark::kMicrosecond);

// The program run with `args`, output to /dev/null, as a whole process. On a busy machine the
// real time mostly waits for a core; "child_cpu_ms" is the processor time the run itself took.
void RunTimed(benchmark::State& state, const std::vector<std::string>& args) {
    double child_cpu = 0;
    for (auto _ : state) {
        const qmbench::ProgramRun run = qmbench::RunProgram(args);
        if (run.status != 0) std::abort();
        const struct rusage& usage = run.usage;
        child_cpu += usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 +
                     usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
    }
    state.counters["child_cpu_ms"] = child_cpu / double(state.iterations());
}

void BM_StringsCommand400KB(benchmark::State& state) {
    RunTimed(state, {QM_CLI_PATH, "strings", TheFolder().csf_dir});
}
BENCHMARK(BM_StringsCommand400KB)->Unit(benchmark::kMillisecond)->UseRealTime();

// What any run of the program costs (start and exit), for comparison on a busy machine.
void BM_VersionCommand(benchmark::State& state) { RunTimed(state, {QM_CLI_PATH, "--version"}); }
BENCHMARK(BM_VersionCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
