#include "editor/abilities_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>

#include "catalogue/catalogues.h"
#include "editor/page_controls.h"
#include "editor/qt_lists.h"
#include "rules/registry.h"
#include "rules/rules_document.h"
#include "ui/controls.h"
#include "ui/window_helpers.h"

namespace qm {

void AbilitiesPanel::BuildAbilities(QWidget* page) {
    分组框2 = MakeControl<QGroupBox>(page, "分组框2", 625, 61, 145, 294);
    auto ability = [&](const char* name, const QString& caption, int x, int y, int w) {
        return MakeControl<QCheckBox>(分组框2, name, caption, x, y, w, 13);
    };
    选择框_开始拥有 = MakeControl<QCheckBox>(分组框2, "选择框_开始拥有", tr("游戏开始就拥有"), 12, 1, 105, 16);
    进度条5 = MakeSeparatorLine(分组框2, "进度条5", 7, 18, 130, 2);
    选择框_自动回血 = ability("选择框_自动回血", tr("自动恢复生命"), 12, 24, 128);
    选择框_可进建筑 = ability("选择框_可进建筑", tr("可以进入建筑"), 12, 41, 128);
    选择框_可以展开 = ability("选择框_可以展开", tr("可以展开"), 12, 58, 103);
    选择框_展开射击 = ability("选择框_展开射击", tr("展开后可以射击"), 30, 75, 109);
    选择框_展开射击->setEnabled(false);
    选择框_可以爆破 = ability("选择框_可以爆破", tr("可以爆破建筑"), 12, 92, 128);
    选择框_不受控制 = ability("选择框_不受控制", tr("不受尤里控制"), 12, 109, 128);
    选择框_可以变身 = ability("选择框_可以变身", tr("可以变身"), 12, 127, 128);
    选择框_长时变身 = ability("选择框_长时变身", tr("长时间变身"), 30, 145, 109);
    选择框_长时变身->setEnabled(false);
    选择框_不能碾压 = ability("选择框_不能碾压", tr("不能被碾压"), 12, 164, 128);
    选择框_死亡爆炸 = ability("选择框_死亡爆炸", tr("死亡后爆炸"), 12, 184, 130);
    进度条3 = MakeSeparatorLine(分组框2, "进度条3", 12, 200, 130, 2);
    选择框_可宝箱获得 = ability("选择框_可宝箱获得", tr("可以从宝箱获得"), 12, 208, 130);
    选择框_碾压步兵 = ability("选择框_碾压步兵", tr("可以碾压步兵"), 12, 228, 130);
    选择框_车辆变身 = ability("选择框_车辆变身", tr("车船可变身成为"), 12, 249, 130);
    组合框_车辆变身 = DropDownList(分组框2, "组合框_车辆变身", 12, 268, 130, 20);
    组合框_车辆变身->setEnabled(false);

    // A box that switches its dependent control on and off.
    auto dependent = [page](QCheckBox* box, QWidget* control) {
        QObject::connect(box, &QCheckBox::clicked, page, [box, control] { control->setEnabled(box->isChecked()); });
    };
    dependent(选择框_可以展开, 选择框_展开射击);
    dependent(选择框_可以变身, 选择框_长时变身);
    dependent(选择框_车辆变身, 组合框_车辆变身);
}

void AbilitiesPanel::ShowCategoryAbilities(const Text& category, const Catalogues& c) {
    组合框_车辆变身->clear();
    const bool building = category == kBuildingTypes;
    for (QCheckBox* box : {选择框_可以变身, 选择框_开始拥有, 选择框_可以展开, 选择框_不受控制,
                           选择框_自动回血, 选择框_死亡爆炸, 选择框_可宝箱获得, 选择框_不能碾压})
        box->setEnabled(!building);
    选择框_碾压步兵->setText(building ? tr("允许敌人建造") : tr("可以碾压步兵"));
    SetTextColour(选择框_碾压步兵, building ? QColor(255, 0, 0) : QColor(0, 0, 0));
    选择框_车辆变身->setText(building ? tr("建筑可变身成为") : tr("车船可变身成为"));
    AppendItems(组合框_车辆变身, QtListOf(building ? c.VehicleList : c.BuildingList));

    if (category != kInfantryTypes) {
        if (category == kAircraftTypes) 选择框_车辆变身->setEnabled(false);
        选择框_可以爆破->setEnabled(false);
        选择框_可进建筑->setEnabled(false);
        选择框_长时变身->setEnabled(false);
    } else {
        选择框_车辆变身->setEnabled(false);
        选择框_碾压步兵->setEnabled(false);
    }
}

void AbilitiesPanel::ClearAbilities() {
    组合框_车辆变身->setCurrentIndex(-1);
    for (QCheckBox* box : {选择框_可宝箱获得, 选择框_自动回血, 选择框_可进建筑, 选择框_可以展开,
                           选择框_展开射击, 选择框_可以爆破, 选择框_不受控制, 选择框_可以变身,
                           选择框_长时变身, 选择框_碾压步兵, 选择框_车辆变身, 选择框_开始拥有,
                           选择框_死亡爆炸})
        box->setChecked(false);
}

void AbilitiesPanel::EnableAbilities() {
    for (QCheckBox* box : {选择框_可进建筑, 选择框_可以爆破, 选择框_可以变身, 选择框_长时变身,
                           选择框_碾压步兵, 选择框_车辆变身})
        box->setEnabled(true);
}

void AbilitiesPanel::ShowAbilities(const UnitRecord& u) {
    选择框_碾压步兵->setChecked(u.crusher);
    选择框_车辆变身->setChecked(u.transform);
    选择框_可宝箱获得->setChecked(u.crateGoodie);
    选择框_开始拥有->setChecked(u.allowedToStart);
    选择框_自动回血->setChecked(u.selfHealing);
    选择框_可以展开->setChecked(u.deployer);
    选择框_展开射击->setChecked(u.deployFire);
    选择框_可以爆破->setChecked(u.c4);
    选择框_可进建筑->setChecked(u.occupier);
    选择框_可以变身->setChecked(u.canDisguise);
    选择框_长时变身->setChecked(u.permaDisguise);
    选择框_不受控制->setChecked(u.immuneToPsionics);
    选择框_不能碾压->setChecked(u.notCrushable);
    选择框_死亡爆炸->setChecked(u.explodes);
}

void AbilitiesPanel::ReadAbilities(UnitRecord& u) const {
    u.crusher = 选择框_碾压步兵->isChecked();
    u.transform = 选择框_车辆变身->isChecked();
    u.crateGoodie = 选择框_可宝箱获得->isChecked();
    u.allowedToStart = 选择框_开始拥有->isChecked();
    u.selfHealing = 选择框_自动回血->isChecked();
    u.deployer = 选择框_可以展开->isChecked();
    u.deployFire = 选择框_展开射击->isChecked();
    u.c4 = 选择框_可以爆破->isChecked();
    u.occupier = 选择框_可进建筑->isChecked();
    u.canDisguise = 选择框_可以变身->isChecked();
    u.permaDisguise = 选择框_长时变身->isChecked();
    u.immuneToPsionics = 选择框_不受控制->isChecked();
    u.notCrushable = 选择框_不能碾压->isChecked();
    u.explodes = 选择框_死亡爆炸->isChecked();
}

void AbilitiesPanel::UpdateDependentControls() {
    组合框_车辆变身->setEnabled(选择框_车辆变身->isChecked());
    选择框_展开射击->setEnabled(选择框_可以展开->isChecked());
    选择框_长时变身->setEnabled(选择框_可以变身->isChecked());
}

}  // namespace qm
