// The program's windows as a user meets them, each step timed from its event to the end of the
// repaint it causes (pending events handled, then the window painted into a picture), offscreen.
// Argument 0: the 2.5 MB rules file; 1: a 10 MB mod grown by registered units.
//   StartUp            the start window created, shown and painted
//   OpenEditor         "确定" on the rules-file panel of the game directory dialog, with the file
//                      changed since it was last read, to the editor painted
//   FirstCategory      the first click on a category after opening, a person's moment later (the
//                      catalogues built off the window's thread by then): the list
//   FirstCategoryAtOnce   the same click straight after the open, waiting for the catalogues
//   SwitchCategory     vehicles and infantry in turn
//   SelectUnit         a tank and a generated one in turn
//   FirstUnit          the first unit chosen after the editor opened a changed file, what the
//                      open started on workers done by then
//   FirstUnitAtOnce    the same straight after the category click
//   SelectAfterSave    a selection right after a save of the unit before
//   SelectAMomentAfterSave   the same with a person's pause between the two clicks
//   SaveFirst          "保存单位" with a changed cost, the first save of the run (with the backup),
//                      a moment after the editor opened (its copy of the backup made by then)
//   SaveLater          the same, later in the run (the disk part of the save before done)
//   SaveBackToBack     saves with no pause between them
// A save's disk part (write, sync, rename) runs behind the window; the steps time what the
// window does until it shows the save done.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "support/scripted_services.h"
#include "ui/skin.h"
#include "app/game_dir_window.h"
#include "app/start_window.h"
#include "app/window_hub.h"
#include "big_rules.h"
#include "catalogue/catalogues.h"
#include "editor/editor_window.h"
#include "files/backups.h"
#include "rules/editor_backup_policy.h"
#include "files/file_services.h"
#include "files/write_behind.h"
#include "ini/profile_file.h"
#include "rules/rules_check.h"
#include "rules/settings.h"

namespace {

qm::ScriptedPrompts prompts;
qm::RecordingSounds sounds;
qm::FixedClock clock_;
qm::ScriptedRandom random_;
const qm::Services services{&prompts, &sounds, &clock_, &random_};

// The wall time of each timed step. The benchmark's own figure is their mean, which one stall
// of the machine can double; the median and the slowest step go beside it as counters.
class Steps {
public:
    explicit Steps(benchmark::State& state) : state_(state) {}
    ~Steps() {
        if (ms_.empty()) return;
        std::sort(ms_.begin(), ms_.end());
        state_.counters["median_ms"] = ms_[ms_.size() / 2];
        state_.counters["max_ms"] = ms_.back();
    }
    void Start() { start_ = std::chrono::steady_clock::now(); }
    void Stop() {
        ms_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
                          .count());
    }

private:
    benchmark::State& state_;
    std::chrono::steady_clock::time_point start_;
    std::vector<double> ms_;
};

// Handles what the step posted and paints the window as the screen would.
void Painted(QWidget* w) {
    QApplication::processEvents();
    if (w) benchmark::DoNotOptimize(w->grab());
}

std::string FileOf(int64_t size) {
    static std::string paths[2];
    if (paths[size].empty()) {
        const std::string dir = qmbench::BenchTempDir();
        paths[size] = dir + "/Rulesmd.ini";
        if (size) qmbench::MakeModRulesFile(paths[size]);
        else qmbench::MakeBigRulesFile(paths[size], qmbench::kBigRules);
    }
    return paths[size];
}

qm::EditorWindow* OpenEditor(int64_t size) {
    qm::DirDialogMode = 0;
    qm::GameDirWindow* dialog = qm::OpenGameDirWindow(services);
    dialog->文件名编辑框->setText(QString::fromStdString(FileOf(size)));
    Painted(dialog);
    dialog->按钮1->click();
    Painted(nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<qm::EditorWindow*>(w); editor && editor->isVisible()) {
            Painted(editor);
            return editor;
        }
    return nullptr;
}

// The editor open on each file, kept between benchmarks of the same size.
std::unique_ptr<qm::EditorWindow> editors[2];

qm::EditorWindow* Editor(int64_t size) {
    static int64_t current = -1;
    if (!editors[size]) editors[size].reset(OpenEditor(size));
    if (editors[size]) editors[size]->setAttribute(Qt::WA_DeleteOnClose, false);
    qm::RulesPath = FileOf(size);
    qm::GameVersion = 2;
    if (current != size) qm::ProgramCatalogues() = qm::MakeCatalogues(qm::RulesPath, 2);
    current = size;
    return editors[size].get();
}

QTreeWidgetItem* Row(qm::EditorWindow& w, const std::string& id) {
    const auto found = w.单位列表框->findItems(QString::fromStdString(id) + "-", Qt::MatchStartsWith);
    return found.isEmpty() ? nullptr : found.front();
}

bool TwoVehicles(qm::EditorWindow& w, std::array<QTreeWidgetItem*, 2>& rows) {
    w.工具条项目[4]->trigger();
    Painted(&w);
    rows = {Row(w, "MTNK"), Row(w, "HTNK")};
    return rows[0] && rows[1];
}

// The editor of the benchmark's file showing its vehicles, with MTNK and HTNK; null (the
// benchmark skipped) when they are not listed.
qm::EditorWindow* EditorOnTwoVehicles(benchmark::State& state, std::array<QTreeWidgetItem*, 2>& rows) {
    qm::EditorWindow* w = Editor(state.range(0));
    if (TwoVehicles(*w, rows)) return w;
    state.SkipWithError("units not listed");
    return nullptr;
}

void BM_StartUp(benchmark::State& state) {
    Steps steps(state);
    for (auto _ : state) {
        steps.Start();
        qm::StartWindow* start = qm::OpenStartWindow(services);
        Painted(start);
        steps.Stop();
        state.PauseTiming();
        start->close();
        Painted(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_OpenEditor(benchmark::State& state) {
    Steps steps(state);
    for (auto _ : state) {
        state.PauseTiming();
        qmbench::ChangeFileBehindOurBack(FileOf(state.range(0)));
        state.ResumeTiming();
        steps.Start();
        qm::EditorWindow* editor = OpenEditor(state.range(0));
        steps.Stop();
        state.PauseTiming();
        if (!editor) {
            state.SkipWithError("no editor");
            break;
        }
        prompts.AnswerYes();  // "您真的要关闭…吗？"
        editor->close();
        Painted(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenEditor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(9);

// Times a step on an editor opened for it (entered and left with the timing paused), then
// closes the editor (not timed).
template <typename Step>
void TimeThenClose(benchmark::State& state, Steps& steps, qm::EditorWindow* editor, Step step) {
    state.ResumeTiming();
    steps.Start();
    step();
    Painted(editor);
    steps.Stop();
    state.PauseTiming();
    prompts.AnswerYes();  // "您真的要关闭…吗？"
    editor->close();
    Painted(nullptr);
    state.ResumeTiming();
}

// Opens the editor (not timed), waits for its catalogues when `settle` (not timed), then clicks
// a category.
void FirstCategory(benchmark::State& state, bool settle) {
    Steps steps(state);
    for (auto _ : state) {
        state.PauseTiming();
        qm::EditorWindow* editor = OpenEditor(state.range(0));
        if (!editor) {
            state.SkipWithError("no editor");
            break;
        }
        // The build reports back to the window's event loop, as it does while a person looks.
        while (settle && qm::ProgramCataloguesPending())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Painted(editor);
        TimeThenClose(state, steps, editor, [&] { editor->工具条项目[5]->trigger(); });
    }
}

void BM_FirstCategory(benchmark::State& state) { FirstCategory(state, true); }
BENCHMARK(BM_FirstCategory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_FirstCategoryAtOnce(benchmark::State& state) { FirstCategory(state, false); }
BENCHMARK(BM_FirstCategoryAtOnce)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_SwitchCategory(benchmark::State& state) {
    qm::EditorWindow* w = Editor(state.range(0));
    Steps steps(state);
    int i = 0;
    for (auto _ : state) {
        steps.Start();
        w->工具条项目[i++ % 2 ? 3 : 4]->trigger();
        Painted(w);
        steps.Stop();
    }
}
BENCHMARK(BM_SwitchCategory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SelectUnit(benchmark::State& state) {
    std::array<QTreeWidgetItem*, 2> rows;
    qm::EditorWindow* w = EditorOnTwoVehicles(state, rows);
    if (!w) return;
    Steps steps(state);
    int i = 0;
    for (auto _ : state) {
        steps.Start();
        w->单位列表框->setCurrentItem(rows[i++ % 2]);
        Painted(w);
        steps.Stop();
    }
}
BENCHMARK(BM_SelectUnit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first unit chosen after the editor opened the file (changed since it was last read): its
// status-bar check is the first on that file. With `settle`, what the open started on workers
// (the lists, the check) is done first, as it is by the time a person has picked a category
// and a unit; without, the unit is chosen straight after the category.
void FirstUnit(benchmark::State& state, bool settle) {
    Steps steps(state);
    for (auto _ : state) {
        state.PauseTiming();
        qmbench::ChangeFileBehindOurBack(FileOf(state.range(0)));  // nothing kept from before
        qm::EditorWindow* editor = OpenEditor(state.range(0));
        std::array<QTreeWidgetItem*, 2> rows;
        if (!editor || !TwoVehicles(*editor, rows)) {
            state.SkipWithError("no editor");
            break;
        }
        if (settle) qm::WaitForCheckAhead();
        TimeThenClose(state, steps, editor, [&] { editor->单位列表框->setCurrentItem(rows[0]); });
    }
}

void BM_FirstUnit(benchmark::State& state) { FirstUnit(state, true); }
BENCHMARK(BM_FirstUnit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_FirstUnitAtOnce(benchmark::State& state) { FirstUnit(state, false); }
BENCHMARK(BM_FirstUnitAtOnce)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(9);

// Saves the unit shown with a cost it never had, so every save writes.
void SaveChanged(qm::EditorWindow& w, int) {
    static int cost = 1000;
    w.编辑框_成本->setText(QString::number(cost++));
    w.按钮_保存单位->click();
    Painted(&w);
}

// Saves a changed unit (not timed), waits `pauseMs` (not timed), then selects the other unit.
void SelectAfterSave(benchmark::State& state, int pauseMs) {
    std::array<QTreeWidgetItem*, 2> rows;
    qm::EditorWindow* w = EditorOnTwoVehicles(state, rows);
    if (!w) return;
    int i = 0;
    w->单位列表框->setCurrentItem(rows[1]);
    Painted(w);
    Steps steps(state);
    for (auto _ : state) {
        state.PauseTiming();
        SaveChanged(*w, i);
        if (pauseMs > 0) QThread::msleep(pauseMs);
        state.ResumeTiming();
        steps.Start();
        w->单位列表框->setCurrentItem(rows[i++ % 2]);
        Painted(w);
        steps.Stop();
    }
}

void BM_SelectAfterSave(benchmark::State& state) { SelectAfterSave(state, 0); }
BENCHMARK(BM_SelectAfterSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same with the short pause a person leaves between the two clicks (200 ms).
void BM_SelectAMomentAfterSave(benchmark::State& state) { SelectAfterSave(state, 200); }
BENCHMARK(BM_SelectAMomentAfterSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_SaveFirst(benchmark::State& state) {
    std::array<QTreeWidgetItem*, 2> rows;
    qm::EditorWindow* w = EditorOnTwoVehicles(state, rows);
    if (!w) return;
    w->单位列表框->setCurrentItem(rows[0]);
    Painted(w);
    Steps steps(state);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        qm::FinishWrites();
        qm::ForgetBackupsOfThisRun();
        // A new run: the editor opened the file a moment ago (and started the backup's copy,
        // as opening does), the user picked a unit.
        QThread::msleep(60);  // the file settles: the last iteration's save changed it
        qm::StartBackupAhead(qm::RulesPath);
        w->单位列表框->setCurrentItem(rows[++i % 2]);
        Painted(w);
        qm::WaitForBackupAhead();
        state.ResumeTiming();
        steps.Start();
        SaveChanged(*w, i);
        steps.Stop();
    }
}
BENCHMARK(BM_SaveFirst)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(9);

// Later saves of the run, each as a person makes it: the disk finished the save before (it
// does within milliseconds; a person takes longer to type the next value).
void BM_SaveLater(benchmark::State& state) {
    std::array<QTreeWidgetItem*, 2> rows;
    qm::EditorWindow* w = EditorOnTwoVehicles(state, rows);
    if (!w) return;
    w->单位列表框->setCurrentItem(rows[0]);
    SaveChanged(*w, 1);  // the run's backup is made
    int i = 0;
    Steps steps(state);
    for (auto _ : state) {
        state.PauseTiming();
        qm::FinishWrites();
        state.ResumeTiming();
        steps.Start();
        SaveChanged(*w, i++);
        steps.Stop();
    }
}
BENCHMARK(BM_SaveLater)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// Saves one after the other with no pause: each waits for the disk part of the one before.
void BM_SaveBackToBack(benchmark::State& state) {
    std::array<QTreeWidgetItem*, 2> rows;
    qm::EditorWindow* w = EditorOnTwoVehicles(state, rows);
    if (!w) return;
    w->单位列表框->setCurrentItem(rows[0]);
    SaveChanged(*w, 1);
    Steps steps(state);
    int i = 0;
    for (auto _ : state) {
        steps.Start();
        SaveChanged(*w, i++);
        steps.Stop();
    }
    qm::FinishWrites();
}
BENCHMARK(BM_SaveBackToBack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qm::SetProgramDirectoryForTests(qmbench::BenchTempDir());
    // A known game directory: the start window opens without asking for one.
    const std::string game = qmbench::BenchTempDir() + "/";
    qm::WriteProfileValue(game + "YURI.exe", "X", "Y", "Z");
    qm::WriteProfileValue(qm::SettingsFilePath(), "Game", "Path", game);
    qm::SetBackupPolicy(qm::EditorBackupPolicy());
    qm::ProgramCatalogues();
    qm::SkinH_Attach();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& e : editors) e.reset();
    return 0;
}
