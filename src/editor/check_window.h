// CheckWindow "检查配置": the findings of the reference check of the rules file with their
// count. Findings that say the same of the same value make one expandable row ("message value
// (count)") whose rows are the places (unit, key, value, message), so a few unknown names
// used in thousands of places stay a few rows. A double-click on a place about a unit, or on a
// row of one place, asks the editor to show that unit.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "ini/gbk_text.h"
#include "rules/rules_check.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qm {

class CheckWindow : public QWidget {
    Q_OBJECT
public:
    // Shows a unit in the editor: its registry and ID. True when the editor lists it.
    using ShowUnitFn = std::function<bool(const Text& registry, const Text& id)>;

    explicit CheckWindow(ShowUnitFn showUnit, QWidget* parent = nullptr);

    // Checks RulesPath as GameVersion reads it and lists the findings.
    void RunCheck();

    QLabel* 标签_数量;
    QTreeWidget* 检查列表;
    QPushButton* 按钮_重新检查;

private:
    void RowActivated(QTreeWidgetItem* row);

    ShowUnitFn showUnit_;
    std::vector<RulesFinding> findings_;  // the listed findings; each row keeps its index
};

// Opens the editor's check window, or checks again in the one already open and brings it to
// the front. The window belongs to `editor` and goes with it.
CheckWindow* OpenCheckWindow(QWidget* editor, CheckWindow::ShowUnitFn showUnit);

}  // namespace qm
