// The editor window on large rules files (argument 0: 2.5 MB, 1: 10 MB): selecting a unit (the
// form cleared, the record loaded, lists matched, owners, prerequisites, picture and the status
// bar's findings shown), also right after another program changed the file, and switching the
// category (the list refilled, the form reset), and filtering the list through the search box.
// Runs offscreen.
#include <array>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <cstdio>
#include <memory>

#include "support/scripted_services.h"
#include "ui/skin.h"
#include "big_rules.h"
#include "catalogue/catalogues.h"
#include "editor/editor_window.h"
#include "files/file_services.h"
#include "rules/settings.h"

namespace {

struct Fixture {
    qm::ScriptedPrompts prompts;
    qm::RecordingSounds sounds;
    qm::FixedClock clock;
    qm::ScriptedRandom random;
    std::unique_ptr<qm::EditorWindow> editor;

    std::string path;

    explicit Fixture(const qmbench::RulesShape& shape) {
        const std::string dir = qmbench::BenchTempDir();
        qm::SetProgramDirectoryForTests(dir);
        path = dir + "/Rulesmd.ini";
        qm::RulesPath = path;
        qm::GameVersion = 2;
        qmbench::MakeBigRulesFile(path, shape);
        editor = std::make_unique<qm::EditorWindow>(
            qm::Services{&prompts, &sounds, &clock, &random}, qm::EditorOpeners{});
        editor->show();
        editor->Created();
    }
};

std::unique_ptr<Fixture> editors[2];

// The editor of that file, with the program's catalogues built from it (each editor built
// them from its own file when it opened).
Fixture& Editor(int64_t size) {
    static int64_t current = -1;
    if (!editors[size]) editors[size] = std::make_unique<Fixture>(size ? qmbench::kHugeRules : qmbench::kBigRules);
    qm::RulesPath = editors[size]->path;
    if (current != size) qm::ProgramCatalogues() = qm::MakeCatalogues(qm::RulesPath, 2);
    current = size;
    return *editors[size];
}

QTreeWidgetItem* Row(qm::EditorWindow& w, const std::string& id) {
    const auto found = w.单位列表框->findItems(QString::fromStdString(id) + "-", Qt::MatchStartsWith);
    return found.isEmpty() ? nullptr : found.front();
}

// The vehicles shown, and two rows of them to select in turn, so every selection is a change:
// a stock tank and a generated one.
bool TwoVehicles(qm::EditorWindow& w, std::array<QTreeWidgetItem*, 2>& rows) {
    w.工具条项目[4]->trigger();
    rows = {Row(w, "MTNK"), Row(w, qmbench::BenchUnitId(370))};
    return rows[0] && rows[1];
}

void BM_SelectUnit(benchmark::State& state) {
    qm::EditorWindow& w = *Editor(state.range(0)).editor;
    std::array<QTreeWidgetItem*, 2> rows;
    if (!TwoVehicles(w, rows)) {
        state.SkipWithError("units not listed");
        return;
    }
    int i = 0;
    for (auto _ : state) w.单位列表框->setCurrentItem(rows[i++ % 2]);
    state.counters["listed"] = w.单位列表框->topLevelItemCount();
}
BENCHMARK(BM_SelectUnit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first selection after another program appended to the file: it is read and parsed again
// for the form and for the status bar's findings.
void BM_SelectUnitChangedFile(benchmark::State& state) {
    qm::EditorWindow& w = *Editor(state.range(0)).editor;
    std::array<QTreeWidgetItem*, 2> rows;
    if (!TwoVehicles(w, rows)) {
        state.SkipWithError("units not listed");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        qmbench::ChangeFileBehindOurBack(qm::RulesPath);
        state.ResumeTiming();
        w.单位列表框->setCurrentItem(rows[i++ % 2]);
    }
}
BENCHMARK(BM_SelectUnitChangedFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// Vehicles (1,300 units with the generated ones; 3,520 in the 10 MB file) and infantry in turn.
void BM_SwitchCategory(benchmark::State& state) {
    qm::EditorWindow& w = *Editor(state.range(0)).editor;
    int i = 0;
    for (auto _ : state) w.工具条项目[i++ % 2 ? 3 : 4]->trigger();
}
BENCHMARK(BM_SwitchCategory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A key typed into the search box and taken back, on the vehicle list (1,300 rows; 3,520 in the
// 10 MB file), the list laid out again each time.
void BM_FilterUnitList(benchmark::State& state) {
    qm::EditorWindow& w = *Editor(state.range(0)).editor;
    w.工具条项目[4]->trigger();
    int i = 0;
    for (auto _ : state) {
        w.编辑框_搜索->setText(i++ % 2 ? QStringLiteral("bench07") : QStringLiteral("bench0"));
        QApplication::processEvents();
    }
    w.编辑框_搜索->clear();
}
BENCHMARK(BM_FilterUnitList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qm::SkinH_Attach();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& e : editors) e.reset();
    return 0;
}
