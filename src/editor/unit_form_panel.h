// The unit form: the number boxes, the weapon, armour, tech level and owner-only lists, the
// picture and the reset and save buttons; and the load and save of the unit it holds, which
// take in the owners, prerequisites and abilities of the other panels.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "files/file_stamp.h"
#include "ini/gbk_text.h"
#include "rules/rules_document.h"
#include "ui/services.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qm {

class AbilitiesPanel;
class OwnersPanel;
class PrerequisitesPanel;
class RulesWriter;

// Edits of the loaded unit's file made outside the form (the full key table) and not saved
// yet: the leave question counts them, a save of the form writes them in its own batch, and
// No to the question drops them.
class UnitEditsElsewhere {
public:
    virtual ~UnitEditsElsewhere() = default;
    // Before the form is left or saved: edits of keys the form shows go into its controls.
    virtual void BeforeLeave() = 0;
    // How many keys the edits write.
    virtual int PendingKeys() const = 0;
    // The edited keys the file changed since they were edited ("[section] key").
    virtual TextList ChangedOutside() const = 0;
    virtual void WriteEdits(RulesWriter& writer) = 0;
    virtual void EditsSaved() = 0;
    virtual void DropEdits() = 0;
};

class UnitFormPanel {
    // tr(): its texts are looked up under the class name.
    Q_DECLARE_TR_FUNCTIONS(UnitFormPanel)

public:
    UnitFormPanel(const Services& services, RulesDocument& rules, OwnersPanel& owners,
                  PrerequisitesPanel& prerequisites, AbilitiesPanel& abilities)
        : services_(services), rules_(rules), owners_(owners), prerequisites_(prerequisites),
          abilities_(abilities) {}

    void BuildForm(QWidget* page);

    // The captions and states of a category, by its registry name.
    void ShowCategoryFields(const Text& category);
    // Empties the number boxes and leaves no item chosen in the lists.
    void ClearFields();
    // Enables the number boxes a category may have disabled.
    void EnableFields();

    // Loads the unit of a list item of the category into the cleared form and remembers what
    // the form then holds.
    void LoadUnit(const Text& category, const Text& item);
    // The form holds no unit any more: nothing to save, nothing to ask about.
    void ForgetUnit() { unitLoaded_ = false; }
    // True when the form holds the unit with this ID.
    bool HoldsUnit(const Text& id) const { return unitLoaded_ && id == loadedId_; }
    // True when the form holds something else than the unit's load (or its last save) gave it.
    bool FormChanged() const;
    // Before the form is reloaded or cleared: a changed form asks whether to save it (saying
    // so when the rules file changed since the load). Yes saves the loaded unit, No drops the
    // edits. False when the edits were not saved and not dropped: stay on the unit.
    bool LeaveUnit();
    // Writes what changed in the form into the loaded unit; answers with a sound and a status
    // line, and with an error box when the write failed. When keys the user changed were also
    // changed in the file since the load, asks before writing over them; No writes nothing.
    bool SaveLoadedUnit();
    // True when the rules file is no longer the one the loaded unit was read from (its
    // content, permissions or times changed).
    bool FileChangedSinceLoad() const;
    // After a save's write ended behind the window: a failed one says so, and its unit's
    // edits are edits again, in the form. `show` brings the unit back into the form when
    // another one is shown by then (false: it could not). Nothing when no save is waiting or
    // its write is still on its way.
    void SaveEnded(const std::function<bool(const Text& category, const Text& id)>& show);
    // The ID of the unit the form holds, empty when none.
    Text LoadedId() const { return unitLoaded_ ? loadedId_ : Text(); }

    // The keys a save would write now, with their values, in the save's order.
    std::vector<std::pair<Text, Text>> ChangedKeyValues() const;
    // True when the form shows the key of the loaded unit (ASCII letter case not significant).
    bool ShowsKey(const Text& key) const;
    // Puts stored values of the loaded unit's keys into the controls as a load would, keeping
    // what the form remembers of the load: the form then counts them as edits.
    void ShowKeyValues(const std::vector<std::pair<Text, Text>>& values);

    // The loaded unit's other edits, while the editor has such a place.
    UnitEditsElsewhere* elsewhere = nullptr;

    // Where the form says what a save did (the window's status bar).
    std::function<void(const QString&)> statusLine;

    // Selects the item of the list whose ID equals id regardless of ASCII letter case (the
    // last such item), or appends id as a new item and selects it; the whole text of such an
    // item is its ID, "-" included. An empty id does nothing.
    static void SelectById(QComboBox* list, const Text& id);
    // The ID of the selected item, empty when nothing is selected. The first items of
    // 组合框_死亡武器 ("None-无") and 组合框_仅拥有 ("不设定-None") give the empty text.
    Text ListValue(QComboBox* list) const;
    // The unit's cameo or built-in picture (unit_pictures.h); name is its built-in picture's.
    void ShowUnitPicture(const Text& id, const Text& name);

    QLineEdit* 图片模型_编辑框;
    QLineEdit* 编辑框_成本;
    QLineEdit* 编辑框_生命;
    QLabel* 标签_速度_电量;
    QLineEdit* 编辑框_速度;
    QLineEdit* 编辑框_视野;
    QLabel* 标签_占位_距离;
    QLineEdit* 编辑框_占位;
    QLineEdit* 编辑框_容量;
    QCheckBox* 选择框_移动攻击;
    QCheckBox* 选择框_限制数量;
    QLineEdit* 编辑框_限制数量;

    QComboBox* 组合框_主武器;
    QComboBox* 组合框_辅武器;
    QComboBox* 组合框_主升级;
    QComboBox* 组合框_辅升级;
    QComboBox* 组合框_死亡武器;
    QComboBox* 组合框_装甲;
    QComboBox* 组合框_科技;
    QComboBox* 组合框_仅拥有;

    QGroupBox* 分组框3;
    QLabel* 单位图片;
    QFrame* 进度条2;
    QPushButton* 按钮_重置内容;
    QPushButton* 按钮_保存单位;

private:
    // The six boxes a reset empties; 编辑框_限制数量 is not among them.
    std::array<QLineEdit*, 6> NumberBoxes() const;
    void EnableBuildLimit(bool on);
    UnitRecord FormRecord() const;
    void ShowRecord(const UnitRecord& unit);
    // The record's values in every control but the picture; a list with no value selects
    // nothing.
    void ShowInControls(const UnitRecord& unit);
    void SelectTechLevel(const Text& techLevel);
    Text TechLevelValue() const;
    // The unit's keys as the file holds them now, read as a load reads them.
    UnitRecord ReadFromFile() const;
    void RememberFile();
    void SayStatus(const QString& text) const;

    Services services_;
    RulesDocument& rules_;
    OwnersPanel& owners_;
    PrerequisitesPanel& prerequisites_;
    AbilitiesPanel& abilities_;
    // The unit in the form and what its load put into the controls; a save writes only what
    // differs from it and then remembers what it saved.
    bool unitLoaded_ = false;
    Text loadedId_;
    Text loadedCategory_;
    UnitRecord loaded_;
    // The unit's keys as the file held them at the load (or the last save), and the file's
    // stamp then: what tells a change made outside from the user's edits.
    UnitRecord read_;
    FileStamp stamp_;
    // The last save, while its write may still be on its way to the disk: what gives the form
    // its edits back if the write fails.
    struct SaveBehind {
        uint64_t write = 0;
        std::string path;  // the rules file written
        Text id, category;
        UnitRecord loaded, read, saved;  // loaded_ and read_ before the save; the saved values
        FileStamp stamp;                 // stamp_ before the save
    };
    std::optional<SaveBehind> saveBehind_;
};

}  // namespace qm
