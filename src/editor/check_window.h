// CheckWindow "检查配置": the findings of the reference check of the rules file in a report-style
// list (unit, key, value, message) with their count. A double-click on a finding about a unit
// asks the editor to show that unit.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "store/gbk_text.h"
#include "store/rules_check.h"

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
    std::vector<RulesFinding> findings_;  // the listed findings, row by row
};

// Opens the editor's check window, or checks again in the one already open and brings it to
// the front. The window belongs to `editor` and goes with it.
CheckWindow* OpenCheckWindow(QWidget* editor, CheckWindow::ShowUnitFn showUnit);

}  // namespace qm
