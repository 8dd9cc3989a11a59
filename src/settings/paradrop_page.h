// The paradrop page of the settings window: the two recharge times, and for a chosen side the
// list of units it drops with their counts, edited row by row and saved as the side's two
// comma lists.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "ini/gbk_text.h"
#include "rules/rules_document.h"
#include "ui/services.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace qm {

class ParadropPage {
    Q_DECLARE_TR_FUNCTIONS(ParadropPage)

public:
    // The side whose list the page shows (empty before one is loaded), and whether that list
    // holds edits not yet saved.
    QString shownSide() const { return ShownSide; }
    bool paradropEdited() const { return ParadropEdited; }

    QWidget* 页_伞兵设置;
    QLabel* 标签1;
    QLineEdit* 编辑框_盟军间隔;
    QFrame* 进度条4;
    QLabel* 标签14;
    QLineEdit* 编辑框_苏军间隔;
    QFrame* 进度条5;
    QLabel* 标签15;
    QComboBox* 组合框_国家选择;
    QLabel* 标签17;
    QComboBox* 组合框_兵种选择;
    QLabel* 标签16;
    QLineEdit* 编辑框_兵种数量;
    QPushButton* 按钮_添加兵种;
    QPushButton* 按钮_修改兵种;
    QPushButton* 按钮_删除兵种;
    QPushButton* 按钮_清空列表;
    QTreeWidget* 兵种列表;
    QFrame* 进度条6;
    QPushButton* 按钮_保存伞兵;
    QPushButton* 按钮_取消;  // closing is the window's; the page sets its caption

protected:
    ParadropPage(const Services& services, RulesDocument& rules);

    // Builds the page as the next page of `pages`, no side chosen.
    void BuildParadropPage(QStackedWidget* pages);
    // Fills the unit choice from `infantry`, loads the two times and offers the fourth side
    // for Yuri's Revenge.
    void PrepareParadrop(const TextList& infantry, bool yurisRevenge);

private:
    using Rows = std::vector<std::pair<QString, QString>>;

    void SideChosen(int index);
    void AddUnit();
    void ModifyUnit();
    void DeleteUnit();
    void ClearList();
    void SaveParadrop();
    void MarkListEdited();
    void AddRow(const QString& unit, const QString& count);
    // Puts a row's unit into the unit choice and its count into the count box, so that
    // "修改" starts from the row.
    void ShowRowInBoxes(const QTreeWidgetItem& row);
    // Shows a side's lists as rows: one row as they stand when neither holds a comma, else
    // piece by piece, counts padded with "0" and units with "<空的>".
    void ShowRows(const ParadropList& list);
    Rows ShownRows() const;
    // The rows as the two comma lists a save writes, blanks removed; nothing, after telling
    // the user, when a row lacks its unit or its count.
    std::optional<ParadropList> ListToSave() const;
    ParadropTimes ShownTimes() const;

    Services services_;
    RulesDocument& rules_;
    QString ShownSide;
    bool ParadropEdited = false;
    // What the page loaded (and, after a save, what it saved): a save writes only what
    // differs from it.
    ParadropTimes loadedTimes_;
    QString loadedSide_;
    Rows loadedRows_;
    ParadropList loadedList_;
};

}  // namespace qm
