// EditorWindow: the main window. A toolbar picks a category; the editor page lists its units
// and shows the selected unit's form, which is loaded from and saved to the rules file
// RulesPath. The window keeps the toolbar, the pages, the catalogues, the category shown and
// closing; the parts of the form are its panels (owners, prerequisites, abilities, the unit
// form with load and save), which it inherits, so every control is a public member of the
// window under its form name and tests drive it as such.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "editor/abilities_panel.h"
#include "editor/owners_panel.h"
#include "editor/prerequisites_panel.h"
#include "editor/unit_form_panel.h"
#include "editor/unit_list_view.h"
#include "ini/gbk_text.h"
#include "ui/services.h"

class QAction;
class QActionGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qm {

class KeyTablePage;
class WaitWindow;
struct UnitCategory;

// The windows the editor opens. The program's own by default; tests put recorders in.
struct EditorOpeners {
    // NewUnitWindow, modal over the owner; calls editNow when the user wants to edit the unit
    // it generated at once.
    std::function<void(const Services&, QWidget* owner,
                       std::function<void(const std::string& registry)> editNow)>
        newUnit;
    // SettingsWindow, not modal, owned by the owner; returns the window.
    std::function<QWidget*(const Services&, QWidget* owner)> settings;
    // GameDirWindow as a dialog (the owner given is always none). The program gives it: the
    // dialog belongs to the start-up windows above the editor.
    std::function<void(const Services&, QWidget* owner)> gameDir;
};
// The new unit wizard and the settings window; no game directory dialog.
EditorOpeners DefaultEditorOpeners();

// The two modes of ResetUnitForm: "全部" clears everything and enables the controls a category
// may have disabled; "内容" clears the unit's content only.
enum class ResetMode { All, Content };

class EditorWindow : public QWidget,
                     public OwnersPanel,
                     public PrerequisitesPanel,
                     public AbilitiesPanel,
                     public UnitFormPanel {
    Q_OBJECT
public:
    explicit EditorWindow(const Services& services, EditorOpeners openers = DefaultEditorOpeners(),
                          QWidget* parent = nullptr);
    ~EditorWindow() override;

    // The creation steps, once the window is shown: the plain toolbar, the welcome page, and
    // the catalogues started on a worker thread; they are put into the lists when done, or
    // at the latest when something reads them.
    void Created();

    // Builds the catalogues from the rules file (WaitWindow shows meanwhile) and puts the
    // weapon, prerequisite and country items into their lists. A rebuild replaces the items
    // of the previous build: none repeats, the lists' own first items stay first, items
    // added by SelectById stay and every list keeps what it had selected.
    void BuildCatalogues();
    // Builds the catalogues again when the rules file's registries or weapons changed since
    // the last build (another program added or removed units), without the wait window.
    // True when they changed.
    bool RefreshCatalogues();

    // Lists a category's units and prepares the form for CurrentCategory.
    void ShowCategory(const TextList& list);
    // Shows the category of a registry ("InfantryTypes" ... "BuildingTypes") as its toolbar
    // button does and makes the unit's row current, which loads it. False when the registry
    // is none of the four or the list has no such unit (IDs match regardless of letter case).
    bool ShowUnit(const Text& registry, const Text& id);
    void ResetUnitForm(ResetMode mode);

    // The toolbar entries by index, separators included.
    std::array<QAction*, 13> 工具条项目{};
    QToolBar* 工具条;
    QActionGroup* 类别按钮组;
    QMenu* 新单位;
    // Right of the toolbar: the program's language ("语言 / Language").
    QToolButton* 语言按钮;
    QMenu* 语言菜单;
    QFrame* 进度条1;
    QStackedWidget* 选择夹;
    QStatusBar* 状态条1;

    // Page 0.
    QWidget* 欢迎页;
    QLabel* 图片框1;

    // Page 1.
    QWidget* 编辑页;
    // Filters the unit list as the user types (Escape empties it); a category shown anew
    // starts with it empty.
    QLineEdit* 编辑框_搜索;
    UnitListView* 单位列表框;

    // Page 2, "全部键": every key of the loaded unit, opened by 按钮_全部键 on page 1.
    QPushButton* 按钮_全部键;
    KeyTablePage* 全部键页;
    // Shows the loaded unit's keys, with the form's unsaved values, on page 2.
    void OpenKeyTable();
    // Back to the form, which takes the table's unsaved values of its keys; nothing when the
    // table is not shown.
    void CloseKeyTable();

    // The SettingsWindow the editor opened, while it exists.
    QWidget* settingsWindow() const { return settingsWindow_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The window coming to the front shows the units the rules file lists now.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbar();
    void BuildWelcomePage();
    void BuildEditorPage();
    void BuildKeyTablePage();
    // After the table saved: the form shows the unit as the file holds it now.
    void ReloadAfterTableSave();
    void Connect();

    void ToolbarClicked(int index);
    void OpenNewUnitWindow(int category);
    void OpenSettingsWindow(int page);
    void OpenGameDirWindow();
    void CategoryClicked(const UnitCategory& category);
    QAction* CategoryButton(const UnitCategory& category) const;
    bool AskToClose();
    void ReloadAfterRestore();
    void EditNewUnit(const std::array<TextList, 4>& listsBefore);
    // Refills the unit list from the catalogues, keeping the current row and the form.
    void RefillUnitList();
    // The display lists of the four categories, in the toolbar's order.
    static std::array<TextList, 4> CategoryLists();

    void UnitSelected(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void SaveClicked();
    // A save's write ended behind the window: a failure is told and the edits come back.
    void SaveEndedBehind();
    // Starts the catalogues' build off the window's thread; it is adopted when done.
    void StartCatalogues();
    // Adopts a pending build of the catalogues, the wait window shown while it is not done.
    void AwaitCatalogues();
    void ReplaceCatalogueItems(QComboBox* list, int first, const QStringList& items);
    // Puts the program's catalogues into the weapon, prerequisite and country lists.
    void PutCatalogues();

    Services services_;
    EditorOpeners openers_;
    QPointer<WaitWindow> waitWindow_;
    uint64_t catalogueBuild_ = 0;  // the number of the build Created started
    QPointer<QWidget> settingsWindow_;
    // How many items the last catalogue build put into each filled list, after its own items.
    std::array<int, 7> catalogueCounts_{};
    bool closeConfirmed_ = false;
};

// Opens EditorWindow on RulesPath: not modal, deleting itself when closed, with the creation
// steps run.
QWidget* OpenEditor(const Services& services, EditorOpeners openers = DefaultEditorOpeners());

}  // namespace qm
