// The abilities of the unit in the form: the group box of check boxes on the right, with the
// deploy target list, the boxes that switch a dependent control, and the captions and states
// that depend on the category shown.
#pragma once

#include <QCoreApplication>

#include "ini/gbk_text.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QWidget;

namespace qm {

struct Catalogues;
struct UnitRecord;

class AbilitiesPanel {
    // tr(): its texts are looked up under the class name.
    Q_DECLARE_TR_FUNCTIONS(AbilitiesPanel)

public:
    void BuildAbilities(QWidget* page);

    // Captions, enabled boxes and the deploy targets (vehicles for buildings, buildings for
    // the rest) of a category, by its registry name.
    void ShowCategoryAbilities(const Text& category, const Catalogues& catalogues);
    // Unchecks every box and leaves no deploy target chosen.
    void ClearAbilities();
    // Enables the boxes a category may have disabled.
    void EnableAbilities();

    // The unit's flags into the boxes and back.
    void ShowAbilities(const UnitRecord& unit);
    void ReadAbilities(UnitRecord& unit) const;
    // Each dependent control enabled as its box is checked.
    void UpdateDependentControls();

    QGroupBox* 分组框2;
    QCheckBox* 选择框_开始拥有;
    QFrame* 进度条5;
    QCheckBox* 选择框_自动回血;
    QCheckBox* 选择框_可进建筑;
    QCheckBox* 选择框_可以展开;
    QCheckBox* 选择框_展开射击;
    QCheckBox* 选择框_可以爆破;
    QCheckBox* 选择框_不受控制;
    QCheckBox* 选择框_可以变身;
    QCheckBox* 选择框_长时变身;
    QCheckBox* 选择框_不能碾压;
    QCheckBox* 选择框_死亡爆炸;
    QFrame* 进度条3;
    QCheckBox* 选择框_可宝箱获得;
    QCheckBox* 选择框_碾压步兵;
    QCheckBox* 选择框_车辆变身;
    QComboBox* 组合框_车辆变身;
};

}  // namespace qm
