// The page "全部键": every key of the loaded unit's section in a table (key, value, comment,
// description), in file order with line numbers, and the sections its values name (weapons,
// projectiles, warheads, images, other units) opened in the same table along a path. Value
// edits, added and deleted keys stay unsaved changes until "保存" writes them all in one batch;
// the unit form sees the changes of its own keys (the editor window passes them both ways).
#pragma once

#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "editor/unit_form_panel.h"
#include "ini/gbk_text.h"
#include "rules/section_keys.h"
#include "ui/services.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace qm {

class KeyTablePage : public QWidget, public UnitEditsElsewhere {
    Q_OBJECT
public:
    enum Column { kKey = 0, kValue = 1, kComment = 2, kDescription = 3 };

    KeyTablePage(const Services& services, QWidget* parent = nullptr);

    // Shows the unit's section at the start of the path. formEdits, the form's unsaved values,
    // become changes of the table. Changes made for another unit are forgotten.
    void OpenUnit(const Text& id, const std::vector<std::pair<Text, Text>>& formEdits);
    // Takes the changed values of the unit's keys that `wanted` accepts out of the table's
    // changes (for the form to show).
    std::vector<std::pair<Text, Text>> TakeUnitEdits(const std::function<bool(const Text&)>& wanted);

    // Shows a section after the current one on the path.
    void OpenSection(const Text& section);
    // One step back on the path; at the unit's section, leaves the page.
    void Back();
    // Writes every change of every section in one batch. False when nothing could be written.
    bool Save();
    // The sections a row's value names (the value split at ","), that the file has.
    TextList SectionsNamedBy(int row) const;
    // The context menu of a row: "打开段落 X" for each section its value names.
    QMenu* SectionMenu(int row);

    const TextList& path() const { return path_; }
    const Text& unit() const { return unit_; }

    // UnitEditsElsewhere.
    void BeforeLeave() override;
    int PendingKeys() const override;
    TextList ChangedOutside() const override;
    void WriteEdits(RulesWriter& writer) override;
    void EditsSaved() override;
    void DropEdits() override;

    // Leaving the page (返回 at the unit's section, or the unit left while shown).
    std::function<void()> leave;
    // After a save of the page: the form shows the unit as the file holds it now.
    std::function<void()> saved;
    std::function<void(const QString&)> statusLine;

    QPushButton* 按钮_返回;
    QLabel* 标签_段落路径;
    QTableWidget* 表格_全部键;
    QLineEdit* 编辑框_新键名;
    QLineEdit* 编辑框_新键值;
    QPushButton* 按钮_添加键;
    QPushButton* 按钮_删除键;
    QPushButton* 按钮_保存全部键;

private:
    // The table from the file's section and its unsaved changes.
    void Fill();
    void MarkChanged(QTableWidgetItem* valueItem, bool changed);
    // A value being typed counts as entered before the page saves, moves or hands its edits on.
    void CommitOpenEdit();
    SectionEdits& EditsOf(const Text& section);
    const SectionEdits* FindEdits(const Text& section) const;
    Text RowKey(int row) const;
    bool RowIsDuplicate(int row) const;
    void ValueEdited(QTableWidgetItem* item);
    void AddClicked();
    void DeleteClicked();
    void RowDoubleClicked(int row, int column);
    void ShowContextMenu(const QPoint& pos);
    void Say(const QString& text) const;
    // Refuses a name or value that cannot be written, with a message; true when it can.
    bool Acceptable(const Text& key, const Text* value) const;

    Services services_;
    Text unit_;
    TextList path_;
    SectionKeys shown_;  // the file's keys of the section shown
    std::unordered_set<Text> sections_;  // the file's section names then, upper case
    std::vector<std::pair<Text, SectionEdits>> edits_;  // by section, in the order first changed
    bool filling_ = false;
};

}  // namespace qm
