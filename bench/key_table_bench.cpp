// The page "全部键" on the 2.5 MB mod file: filling the table for a unit section of 300 keys
// (the file read, the section's keys listed, every row made and its named sections looked up),
// and opening a weapon from it. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableWidget>
#include <fstream>

#include "big_rules.h"
#include "editor/key_table_page.h"
#include "rules/settings.h"
#include "support/scripted_services.h"

namespace {

// The big file with a vehicle of 300 keys at its end, a tenth of them naming sections.
void MakeFile(const std::string& path) {
    qmbench::MakeBigRulesFile(path);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << "\r\n[BIGUNIT]\r\n";
    for (int i = 0; i < 300; ++i) {
        if (i % 10 == 0) out << "Weapon" << i << "=105mm ;weapon\r\n";
        else out << "Key" << i << "=" << i * 7 << " ;comment " << i << "\r\n";
    }
}

struct Fixture {
    qm::ScriptedPrompts prompts;
    qm::RecordingSounds sounds;
    std::unique_ptr<qm::KeyTablePage> page;
    Fixture() {
        const std::string path = qmbench::BenchTempDir() + "/Rulesmd.ini";
        MakeFile(path);
        qm::RulesPath = path;
        page = std::make_unique<qm::KeyTablePage>(qm::Services{&prompts, &sounds, nullptr, nullptr});
        page->resize(776, 379);
        page->show();
    }
};

Fixture& Page() {
    static Fixture fixture;
    return fixture;
}

void BM_FillTable300Keys(benchmark::State& state) {
    Fixture& f = Page();
    for (auto _ : state) {
        f.page->OpenUnit("BIGUNIT", {});
        benchmark::DoNotOptimize(f.page->表格_全部键->rowCount());
    }
    if (f.page->表格_全部键->rowCount() != 300) state.SkipWithError("the table is not filled");
}
BENCHMARK(BM_FillTable300Keys)->Unit(benchmark::kMillisecond);

void BM_OpenWeapon(benchmark::State& state) {
    Fixture& f = Page();
    f.page->OpenUnit("BIGUNIT", {});
    for (auto _ : state) {
        f.page->OpenSection("105mm");
        f.page->Back();
    }
}
BENCHMARK(BM_OpenWeapon)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Page().page.reset();
    return 0;
}
