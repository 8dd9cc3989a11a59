// EditorWindow: the catalogues in the form's lists, the unit list of the category shown, and
// following the rules file when a unit is generated, a backup restored or another program
// changed its registries.
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <vector>

#include "catalogue/catalogues.h"
#include "catalogue/picture_package.h"
#include "catalogue/unit_category.h"
#include "editor/editor_window.h"
#include "editor/page_controls.h"
#include "rules/rules_check.h"
#include "editor/qt_lists.h"
#include "editor/wait_window.h"
#include "gamedata/string_table.h"
#include "newunit/new_unit_window.h"
#include "files/file_services.h"
#include "files/file_stamp.h"
#include "rules/program_language.h"
#include "rules/settings.h"
#include "ui/qt_text.h"
#include "ui/window_globals.h"

namespace qm {

namespace {

// What the last look at the game folder skipped as broken, for the status bar; empty when
// nothing was.
QString& GameFilesNote() {
    static QString note;
    return note;
}

// The folder of the game's string table: the game folder, or the rules file's folder when no
// game folder is set.
std::string StringFolder() { return GameDirectory.empty() ? FolderOf(RulesPath) : GameDirectory; }

// The string table of that folder, which names the units the built-in tables do not. A game
// file skipped as broken is named in the status bar, there until the next look.
StringLookup GameStrings(QStatusBar* status) {
    const std::string folder = StringFolder();
    std::vector<std::string> problems;
    StringLookup strings = StringTableLookup(folder, &problems);
    GameFilesNote().clear();
    if (!problems.empty()) {
        const QString first = QString::fromStdString(problems.front());
        GameFilesNote() =
            problems.size() > 1
                ? QCoreApplication::translate("qm::EditorWindow", "跳过了损坏的游戏文件：%1 等 %2 个")
                      .arg(first, QString::number(problems.size()))
                : QCoreApplication::translate("qm::EditorWindow", "跳过了损坏的游戏文件：%1").arg(first);
    }
    if (status && !GameFilesNote().isEmpty()) status->showMessage(GameFilesNote());
    return strings;
}

// The unit list's rows for a display list.
QList<QTreeWidgetItem*> UnitRows(const TextList& list) {
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(list.size()));
    for (const QString& item : QtListOf(list)) rows.push_back(new QTreeWidgetItem(QStringList{item}));
    return rows;
}

// The rules file, string table and language the program's catalogues were last built from:
// while all are as they were, a refresh has nothing to build.
struct BuiltFrom {
    std::string path;
    int version = 0;
    Language language = Language::Chinese;  // the names differ by language
    FileStamp stamp;
    std::shared_ptr<const StringTable> strings;

    static BuiltFrom Now() {
        BuiltFrom b{ResolvePath(RulesPath), GameVersion, CurrentLanguage(), {},
                    CachedStringTable(StringFolder())};
        if (!StampFile(b.path, b.stamp)) b.path.clear();
        return b;
    }
    // After a build: the stamp of the file the build read, which is more exact than the one
    // taken before it (a stamp taken in the clock tick of a change proves nothing, and a
    // build a moment later may know the file settled since).
    void TakeBuiltStamp() {
        if (!path.empty()) BuiltFromStamp(path, stamp);
    }
    bool StillHolds() const {
        return !path.empty() && path == ResolvePath(RulesPath) && version == GameVersion &&
               language == CurrentLanguage() && stamp.StillHolds(path) &&
               SameNames(strings, CachedStringTable(StringFolder()));
    }
    // A folder without string tables is looked at afresh each time; empty tables name alike.
    static bool SameNames(const std::shared_ptr<const StringTable>& a,
                          const std::shared_ptr<const StringTable>& b) {
        return a == b || (a && b && a->size() == 0 && b->size() == 0);
    }
};
BuiltFrom& LastBuild() {
    static BuiltFrom last;
    return last;
}

bool SameCatalogues(const Catalogues& a, const Catalogues& b) {
    return a.BuildingList == b.BuildingList && a.InfantryList == b.InfantryList &&
           a.VehicleList == b.VehicleList && a.AircraftList == b.AircraftList &&
           a.WeaponItems == b.WeaponItems && a.PrerequisiteItems == b.PrerequisiteItems &&
           a.CountryItems == b.CountryItems && a.OtherCountries == b.OtherCountries;
}

}  // namespace

void EditorWindow::ReplaceCatalogueItems(QComboBox* list, int first, const QStringList& items) {
    const std::array<QComboBox*, 7> filled = {组合框_主武器, 组合框_主升级, 组合框_辅武器,
                                              组合框_辅升级, 组合框_死亡武器, 组合框_前提选择,
                                              组合框_仅拥有};
    const size_t slot = static_cast<size_t>(std::find(filled.begin(), filled.end(), list) - filled.begin());
    const int selected = list->currentIndex();
    const QString selectedText = list->currentText();
    // The previous build's items sit right after the list's own items; items that SelectById
    // appended follow them and stay.
    for (int i = 0; i < catalogueCounts_[slot]; ++i) list->removeItem(first);
    list->insertItems(first, items);
    catalogueCounts_[slot] = static_cast<int>(items.size());
    if (selected < 0) {
        list->setCurrentIndex(-1);
        return;
    }
    // The form keeps its value even when the file no longer gives the item.
    int again = list->findText(selectedText);
    if (again < 0) {
        list->addItem(selectedText);
        again = list->count() - 1;
    }
    list->setCurrentIndex(again);
}

void EditorWindow::StartCatalogues() {
    BuiltFrom from = BuiltFrom::Now();
    catalogueBuild_ = StartProgramCatalogues(
        RulesPath, GameVersion, GameStrings(状态条1),
        [this](uint64_t build) {
            // On the worker: the adoption runs on the window's thread.
            QMetaObject::invokeMethod(this, [build] { AdoptProgramCatalogues(build); }, Qt::QueuedConnection);
        },
        [this, from = std::move(from)] {
            LastBuild() = from;
            LastBuild().TakeBuiltStamp();
            PutCatalogues();
            // The status-bar check of the first unit shown is loaded meanwhile, on a worker.
            StartCheckAhead(RulesPath, GameVersion);
        });
    EnsurePicturePackage();
}

void EditorWindow::AwaitCatalogues() {
    if (!ProgramCataloguesPending()) return;
    // The wait window only when there is something to wait for, painted without handling
    // events: the handler that waits goes on exactly as if the lists had been there.
    const bool show = !waitWindow_ && !ProgramCataloguesReady();
    if (show) {
        waitWindow_ = new WaitWindow;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            waitWindow_->move(screen->availableGeometry().center() - waitWindow_->rect().center());
        waitWindow_->show();
        waitWindow_->repaint();
    }
    AdoptProgramCatalogues();
    if (show && waitWindow_) {
        waitWindow_->close();
        waitWindow_ = nullptr;
    }
}

void EditorWindow::BuildCatalogues() {
    if (!waitWindow_) {
        waitWindow_ = new WaitWindow;
        waitWindow_->ShowNow();
    }
    AwaitCatalogues();
    BuiltFrom from = BuiltFrom::Now();
    qm::BuildCatalogues(GameStrings(状态条1));
    LastBuild() = std::move(from);
    LastBuild().TakeBuiltStamp();
    PutCatalogues();
    waitWindow_->close();
    waitWindow_ = nullptr;
}

bool EditorWindow::RefreshCatalogues() {
    AwaitCatalogues();
    // A file missing for a moment (another program replacing it) does not empty the lists.
    if (!FileExists(RulesPath)) return false;
    const StringLookup strings = GameStrings(状态条1);
    if (LastBuild().StillHolds()) return false;
    BuiltFrom from = BuiltFrom::Now();
    Catalogues fresh = MakeCatalogues(RulesPath, GameVersion, strings);
    LastBuild() = std::move(from);
    LastBuild().TakeBuiltStamp();
    if (SameCatalogues(fresh, ProgramCatalogues())) return false;
    ProgramCatalogues() = std::move(fresh);
    PutCatalogues();
    return true;
}

void EditorWindow::PutCatalogues() {
    const Catalogues& c = ProgramCatalogues();

    const QStringList weapons = QtListOf(c.WeaponItems);
    ReplaceCatalogueItems(组合框_主武器, 0, weapons);
    ReplaceCatalogueItems(组合框_主升级, 0, weapons);
    ReplaceCatalogueItems(组合框_辅武器, 0, weapons);
    ReplaceCatalogueItems(组合框_辅升级, 0, weapons);
    ReplaceCatalogueItems(组合框_死亡武器, 1, weapons);
    ReplaceCatalogueItems(组合框_前提选择, 0, QtListOf(c.PrerequisiteItems));

    FillOtherCountries(c.OtherCountries);
    ReplaceCatalogueItems(组合框_仅拥有, 1, QtListOf(c.CountryItems));
}

void EditorWindow::ShowCategory(const TextList& list) {
    HideOtherCountries();
    ForgetUnit();
    单位图片->clear();
    if (GameFilesNote().isEmpty())
        状态条1->clearMessage();
    else
        状态条1->showMessage(GameFilesNote());
    单位列表框->show();
    分组框->show();
    单位列表框->clear();
    编辑框_搜索->clear();
    编辑框_搜索->show();
    ResetUnitForm(ResetMode::All);
    单位列表框->addTopLevelItems(UnitRows(list));

    ShowCategoryFields(CurrentCategory);
    ShowCategoryAbilities(CurrentCategory, ProgramCatalogues());
}

std::array<TextList, 4> EditorWindow::CategoryLists() {
    std::array<TextList, 4> lists;
    for (size_t i = 0; i < lists.size(); ++i) lists[i] = kUnitCategories[i].ListOf(ProgramCatalogues());
    return lists;
}

void EditorWindow::RefillUnitList() {
    const UnitCategory* shown = CategoryOfRegistry(CurrentCategory);
    if (!shown || !单位列表框->isVisible()) return;
    const TextList list = shown->ListOf(ProgramCatalogues());
    if (单位列表框->topLevelItemCount() == static_cast<int>(list.size())) {
        bool same = true;
        for (size_t i = 0; i < list.size() && same; ++i)
            same = 单位列表框->topLevelItem(static_cast<int>(i))->text(0) == GbkToQt(list[i]);
        if (same) return;
    }
    const QTreeWidgetItem* current = 单位列表框->currentItem();
    const QString id = current ? GbkToQt(ItemId(QtToGbk(current->text(0)))) : QString();
    if (current) {
        // The unit on screen keeps its row: while the file no longer lists it, the list stays
        // as it is until the next category switch.
        bool listed = false;
        for (const Text& item : list) listed = listed || AsciiUpper(GbkToQt(ItemId(item))) == AsciiUpper(id);
        if (!listed) return;
    }
    const QSignalBlocker block(单位列表框);
    单位列表框->clear();
    单位列表框->addTopLevelItems(UnitRows(list));
    if (current) 单位列表框->setCurrentItem(单位列表框->RowOfId(id));
}

void EditorWindow::ReloadAfterRestore() {
    const bool leave = LeaveUnit();
    BuildCatalogues();
    if (!leave) return;  // the form keeps the unit whose save failed
    if (const UnitCategory* shown = CategoryOfRegistry(CurrentCategory))
        ShowCategory(shown->ListOf(ProgramCatalogues()));
}

void EditorWindow::EditNewUnit(const std::array<TextList, 4>& listsBefore) {
    const bool leave = LeaveUnit();
    BuildCatalogues();
    raise();
    activateWindow();
    if (!leave) return;  // the form keeps the unit whose save failed
    // The generated unit is the one the lists gained, looked for in the wizard's category
    // first; it was added last.
    const std::array<TextList, 4> after = CategoryLists();
    std::vector<size_t> order;
    for (size_t i = 0; i < after.size(); ++i) {
        if (kUnitCategories[i].registry == NewUnitRegistry) order.insert(order.begin(), i);
        else order.push_back(i);
    }
    for (size_t i : order) {
        const TextList& was = listsBefore[i];
        for (auto item = after[i].rbegin(); item != after[i].rend(); ++item) {
            if (std::find(was.begin(), was.end(), *item) != was.end()) continue;
            if (ShowUnit(kUnitCategories[i].registry, ItemId(*item))) return;
        }
    }
    if (const UnitCategory* shown = CategoryOfRegistry(CurrentCategory))
        ShowCategory(shown->ListOf(ProgramCatalogues()));
}

}  // namespace qm
