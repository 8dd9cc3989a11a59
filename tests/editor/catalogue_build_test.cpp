// The catalogues built off the window's thread when the editor opens: the window shows at
// once, every reader of the lists sees a finished build, and a file changed meanwhile, by
// another program or by a save of our own, is listed as it is now.
#include <QComboBox>
#include <QListWidget>
#include <QStackedWidget>
#include <QTreeWidget>
#include <atomic>
#include <future>
#include <memory>

#include "catalogue/catalogues.h"
#include "editor_test.h"
#include "files/file_services.h"
#include "rules/rules_document.h"
#include "ui/qt_text.h"

namespace qmtest {
namespace {

using Step = qm::CatalogueBuildStep;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Calls `fn` on the build's worker at one step of its work, for the builds started while it
// lives.
class AtStep {
public:
    AtStep(Step at, std::function<void()> fn) {
        qm::SetCatalogueBuildStepForTests([at, fn = std::move(fn)](Step step) {
            if (step == at) fn();
        });
    }
    ~AtStep() { qm::SetCatalogueBuildStepForTests({}); }
};

// Holds the worker at a step until released: by Release(), by the window's thread starting to
// wait for the worker (after calling onJoin there), or at the latest when the gate goes.
class Gate {
public:
    explicit Gate(Step at, std::function<void()> onJoin = {}) : state_(std::make_shared<State>()) {
        qm::SetCatalogueBuildStepForTests([at, open = state_->open, state = state_,
                                           onJoin = std::move(onJoin)](Step step) {
            if (step == at) open.wait();
            if (step != Step::Joining) return;
            if (onJoin) onJoin();
            state->Release();
        });
    }
    ~Gate() {
        Release();
        qm::SetCatalogueBuildStepForTests({});
    }
    void Release() { state_->Release(); }

private:
    struct State {
        std::promise<void> promise;
        std::shared_future<void> open = promise.get_future().share();
        std::atomic<bool> released{false};
        void Release() {
            if (!released.exchange(true)) promise.set_value();
        }
    };
    std::shared_ptr<State> state_;
};

// Every list of the program's catalogues is the one a build of the file as it is now gives.
void ExpectListsOfTheFileNow(qm::EditorWindow& w, const std::string& path) {
    const qm::Catalogues now = qm::MakeCatalogues(path, 2);
    const qm::Catalogues& c = qm::ProgramCatalogues();
    EXPECT_EQ(c.BuildingList, now.BuildingList);
    EXPECT_EQ(c.InfantryList, now.InfantryList);
    EXPECT_EQ(c.VehicleList, now.VehicleList);
    EXPECT_EQ(c.AircraftList, now.AircraftList);
    EXPECT_EQ(c.WeaponItems, now.WeaponItems);
    EXPECT_EQ(c.PrerequisiteItems, now.PrerequisiteItems);
    EXPECT_EQ(c.CountryItems, now.CountryItems);
    EXPECT_EQ(c.OtherCountries, now.OtherCountries);
    EXPECT_EQ(ComboTexts(w.组合框_主武器), QtList(now.WeaponItems));
    EXPECT_EQ(ComboTexts(w.组合框_前提选择), QtList(now.BuildingList));
    EXPECT_EQ(ComboTexts(w.组合框_仅拥有), QStringList{"不设定-None"} + QtList(now.CountryItems));
}

using CatalogueBuildTest = EditorTest;

TEST_F(CatalogueBuildTest, TheWindowShowsAtOnceAndTakesTheListsWhenTheBuildReportsBack) {
    Gate gate(Step::BeforeRead);
    auto& w = Open(SmallRules());
    EXPECT_TRUE(qm::ProgramCataloguesPending());
    EXPECT_FALSE(WaitWindowShown());
    EXPECT_EQ(w.选择夹->currentIndex(), 0);
    EXPECT_EQ(w.组合框_前提选择->count(), 0);  // nothing yet

    gate.Release();
    Built();
    EXPECT_FALSE(WaitWindowShown());
    ExpectListsOfTheFileNow(w, rulesPath);
    EXPECT_EQ(ComboTexts(w.组合框_前提选择).size(), 4);
    EXPECT_EQ(w.其他国家列表->count(), 1);  // Mexicans
}

TEST_F(CatalogueBuildTest, ACategoryClickedStraightAfterTheOpenShowsTheWholeList) {
    // The worker reads nothing until the click waits for it.
    bool waitShown = false;
    Gate gate(Step::BeforeRead, [&] { waitShown = WaitWindowShown(); });
    auto& w = Open(SmallRules());
    ASSERT_TRUE(qm::ProgramCataloguesPending());
    Click(kVehicles);
    EXPECT_TRUE(waitShown);
    EXPECT_FALSE(qm::ProgramCataloguesPending());
    EXPECT_FALSE(WaitWindowShown());
    EXPECT_EQ(TopRows(w.单位列表框).size(), 3);
    EXPECT_EQ(TopRows(w.单位列表框), QtList(qm::ProgramCatalogues().VehicleList));
    ExpectListsOfTheFileNow(w, rulesPath);
    Select("HTNK");
    EXPECT_EQ(w.组合框_前提选择->count(), 4);  // the form's lists were filled before the unit
}

class CatalogueBuildStepTest : public EditorTest, public ::testing::WithParamInterface<Step> {};

TEST_P(CatalogueBuildStepTest, AFileAnotherProgramChangesMeanwhileIsListedAsItIsNow) {
    const std::string changed = Replaced(SmallRules("[NEWTNK]\nName=Hover\n"), "2=TELE\r\n",
                                         "2=TELE\r\n3=NEWTNK\r\n");
    // On the worker, as another program would, while the window's parse is the old file.
    AtStep change(GetParam(), [&] { Spit(rulesPath, changed); });
    auto& w = Open(SmallRules());
    Built();
    EXPECT_EQ(QtList(qm::ProgramCatalogues().VehicleList).last(), "NEWTNK-Hover");
    ExpectListsOfTheFileNow(w, rulesPath);
    Click(kVehicles);
    EXPECT_EQ(TopRows(w.单位列表框).last(), "NEWTNK-Hover");
    EXPECT_EQ(Rules(), changed);
}

TEST_P(CatalogueBuildStepTest, AnOwnSaveWhileTheBuildIsPendingIsListedAndWrittenAlone) {
    const std::string before = SmallRules("[MTNK]\nPrimary=105mm\n\n[Zapper]\nDamage=1\n");
    Gate gate(GetParam());
    auto& w = Open(before);
    ASSERT_TRUE(qm::ProgramCataloguesPending());
    // The save changes a weapon, which the lists take: the shared parse changes under the
    // worker, which must not touch it.
    qm::UnitRecord loaded;
    ASSERT_TRUE(qm::Rules.LoadUnit("VehicleTypes", "MTNK", loaded));
    qm::UnitRecord now = loaded;
    now.primary = "Zapper";
    ASSERT_TRUE(qm::Rules.SaveUnit("VehicleTypes", "MTNK", loaded, now));
    gate.Release();
    // Read at once, with no event handled: what the reader sees is the adoption's.

    EXPECT_EQ(Rules(), Replaced(before, "Primary=105mm", "Primary=Zapper"));
    EXPECT_EQ(qm::GbkToQt(qm::ProgramCatalogues().WeaponItems.back()), "Zapper-未知");
    ExpectListsOfTheFileNow(w, rulesPath);
}

INSTANTIATE_TEST_SUITE_P(Steps, CatalogueBuildStepTest, ::testing::Values(Step::BeforeRead, Step::AfterRead),
                         [](const ::testing::TestParamInfo<Step>& info) {
                             return info.param == Step::BeforeRead ? "BeforeItsRead" : "AfterItsRead";
                         });

}  // namespace
}  // namespace qmtest
