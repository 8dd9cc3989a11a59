#include "editor/unit_form_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <sys/stat.h>

#include <algorithm>

#include "catalogue/picture_package.h"
#include "editor/abilities_panel.h"
#include "editor/owners_panel.h"
#include "editor/page_controls.h"
#include "editor/prerequisites_panel.h"
#include "editor/form_texts.h"
#include "files/file_services.h"
#include "files/file_write.h"
#include "files/write_behind.h"
#include "ini/profile_file.h"
#include "rules/registry.h"
#include "rules/rules_io.h"
#include "rules/settings.h"
#include "ui/controls.h"
#include "ui/qt_text.h"
#include "ui/unit_pictures.h"
#include "ui/window_helpers.h"

namespace qm {

namespace {

// True when the ID of a list item (its text up to the first "-") equals upperId, comparing
// ASCII letters regardless of case.
bool ItemIdMatches(const QString& item, const QString& upperId) {
    qsizetype end = item.indexOf(QLatin1Char('-'));
    if (end < 0) end = item.size();
    if (end != upperId.size()) return false;
    for (qsizetype i = 0; i < end; ++i) {
        QChar c = item[i];
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
        if (c != upperId[i]) return false;
    }
    return true;
}

// Marks an item that SelectById appended: its whole text is its ID, so a stored ID that holds
// a "-" itself is found again and saved back unchanged.
constexpr int kWholeIdRole = Qt::UserRole + 1;

}  // namespace

void UnitFormPanel::BuildForm(QWidget* page) {
    // The image name the load found; hidden, it only carries the name to the save.
    图片模型_编辑框 = MakeControl<QLineEdit>(page, "图片模型_编辑框", 152, 80, 56, 24);
    图片模型_编辑框->setReadOnly(true);
    图片模型_编辑框->hide();

    // Numbers.
    FieldLabel(page, "标签_成本", tr("生产成本："), 218, 147, 16);
    编辑框_成本 = NumberBox(page, "编辑框_成本", 218, 147, 63, 16);
    FieldLabel(page, "标签_生命", tr("单位生命："), 348, 147, 16);
    编辑框_生命 = NumberBox(page, "编辑框_生命", 348, 147, 63, 16);
    标签_速度_电量 = FieldLabel(page, "标签_速度_电量", tr("移动速度："), 478, 147, 16);
    编辑框_速度 = NumberBox(page, "编辑框_速度", 478, 147, 63, 16);
    FieldLabel(page, "标签_视野", tr("视野范围："), 218, 169, 16);
    编辑框_视野 = NumberBox(page, "编辑框_视野", 218, 169, 63, 16);
    标签_占位_距离 = FieldLabel(page, "标签_占位_距离", tr("占位大小："), 348, 169, 16);
    编辑框_占位 = NumberBox(page, "编辑框_占位", 348, 169, 63, 16);
    FieldLabel(page, "标签_容量", tr("装载容量："), 478, 169, 16);
    编辑框_容量 = NumberBox(page, "编辑框_容量", 478, 169, 63, 16);
    选择框_移动攻击 = MakeControl<QCheckBox>(page, "选择框_移动攻击", tr("是否可以移动攻击"), 261, 194, 117, 14);
    选择框_限制数量 = MakeControl<QCheckBox>(page, "选择框_限制数量", tr("限制制造量："), 388, 194, 92, 14);
    编辑框_限制数量 = NumberBox(page, "编辑框_限制数量", 478, 192, 63, 16);
    EnableBuildLimit(false);

    // Weapons and lists.
    FieldLabel(page, "标签_主武器", tr("主要武器："), 218, 214, 20);
    组合框_主武器 = DropDownList(page, "组合框_主武器", 218, 214, 163, 20);
    FieldLabel(page, "标签_辅武器", tr("辅助武器："), 454, 214, 20);
    组合框_辅武器 = DropDownList(page, "组合框_辅武器", 454, 214, 163, 20);
    FieldLabel(page, "标签_主升级", tr("升级武器："), 218, 240, 20);
    组合框_主升级 = DropDownList(page, "组合框_主升级", 218, 240, 163, 20);
    FieldLabel(page, "标签_辅升级", tr("升级武器："), 454, 240, 20);
    组合框_辅升级 = DropDownList(page, "组合框_辅升级", 454, 240, 163, 20);
    FieldLabel(page, "标签_死亡武器", tr("死亡武器："), 218, 266, 20);
    组合框_死亡武器 = DropDownList(page, "组合框_死亡武器", 218, 266, 163, 20);
    组合框_死亡武器->addItem(tr("None-无"));
    FieldLabel(page, "标签_装甲", tr("装甲类型："), 454, 266, 20);
    组合框_装甲 = DropDownList(page, "组合框_装甲", 454, 266, 163, 20);
    组合框_装甲->addItems({tr("none-无盔甲"), tr("wood-木甲"),
                           tr("flak-英雄盔甲"), tr("light-轻型装甲"),
                           tr("medium-中型装甲"), tr("Plate-重型盔甲"),
                           tr("heavy-重型装甲"), tr("steel-钢盔"),
                           tr("special_1-特殊装甲1"), tr("special_2-特殊装甲2")});
    FieldLabel(page, "标签_科技", tr("科技等级："), 218, 294, 20);
    组合框_科技 = DropDownList(page, "组合框_科技", 218, 294, 163, 20);
    组合框_科技->addItem(tr("1(建议)"), 1);
    for (int level = 2; level <= 9; ++level) 组合框_科技->addItem(QString::number(level), level);
    组合框_科技->addItem(tr("-1(不可建造)"), -1);
    FieldLabel(page, "标签_仅拥有", tr("仅谁拥有："), 454, 294, 20);
    组合框_仅拥有 = DropDownList(page, "组合框_仅拥有", 454, 294, 163, 20);
    组合框_仅拥有->addItem(tr("不设定-None"));
    for (QComboBox* list : {组合框_死亡武器, 组合框_装甲, 组合框_科技, 组合框_仅拥有})
        list->setCurrentIndex(-1);

    // Picture and buttons.
    分组框3 = MakeControl<QGroupBox>(page, "分组框3", 553, 138, 68, 61);
    单位图片 = MakeControl<QLabel>(分组框3, "单位图片", 4, 10, 60, 48);
    单位图片->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    OfferCameoSourceChoice(单位图片);
    进度条2 = MakeSeparatorLine(page, "进度条2", 159, 326, 456, 2);
    按钮_重置内容 = MakeControl<QPushButton>(page, "按钮_重置内容", tr("重置"), 391, 333, 72, 22);
    按钮_保存单位 = MakeControl<QPushButton>(page, "按钮_保存单位", tr("保存该单位的修改"), 495, 333, 120, 22);

    QObject::connect(选择框_限制数量, &QCheckBox::clicked, page,
                     [this] { EnableBuildLimit(选择框_限制数量->isChecked()); });
}

std::array<QLineEdit*, 6> UnitFormPanel::NumberBoxes() const {
    return {编辑框_容量, 编辑框_占位, 编辑框_视野, 编辑框_速度, 编辑框_生命, 编辑框_成本};
}

void UnitFormPanel::EnableBuildLimit(bool on) {
    编辑框_限制数量->setEnabled(on);
    SetEditBackground(编辑框_限制数量, on ? kEnabledBoxWhite : kDisabledBoxGrey);
}

// ---------------------------------------------------------------------------------------------
// Categories and resets

void UnitFormPanel::ShowCategoryFields(const Text& category) {
    const bool building = category == kBuildingTypes;
    选择框_移动攻击->setEnabled(!building);
    标签_速度_电量->setText(building ? tr("建筑耗电：") : tr("移动速度："));
    标签_占位_距离->setText(building ? tr("建筑距离：") : tr("占位大小："));
    if (category == kInfantryTypes) {
        编辑框_容量->setEnabled(false);
        SetEditBackground(编辑框_容量, kDisabledBoxGrey);
    }
}

void UnitFormPanel::ClearFields() {
    for (QComboBox* list : {组合框_装甲, 组合框_科技, 组合框_仅拥有, 组合框_辅升级, 组合框_辅武器,
                            组合框_主升级, 组合框_主武器, 组合框_死亡武器})
        list->setCurrentIndex(-1);
    for (QLineEdit* box : NumberBoxes()) box->clear();
}

void UnitFormPanel::EnableFields() {
    for (QLineEdit* box : NumberBoxes()) box->setEnabled(true);
    SetEditBackground(编辑框_容量, kEnabledBoxWhite);
}

// ---------------------------------------------------------------------------------------------
// Loading a unit

void UnitFormPanel::SelectById(QComboBox* list, const Text& id) {
    if (id.empty()) return;
    const QString wanted = AsciiUpper(GbkToQt(id));
    int selected = -1;
    for (int i = 0; i < list->count(); ++i) {
        const QString item = list->itemText(i);
        if (list->itemData(i, kWholeIdRole).toBool() ? AsciiUpper(item) == wanted
                                                      : ItemIdMatches(item, wanted))
            selected = i;
    }
    if (selected < 0) {
        list->addItem(GbkToQt(id));
        selected = list->count() - 1;
        list->setItemData(selected, true, kWholeIdRole);
    }
    list->setCurrentIndex(selected);
}

void UnitFormPanel::SelectTechLevel(const Text& techLevel) {
    if (techLevel.empty()) return;
    const long long level = LeadingNumber(techLevel);
    for (int i = 0; i < 组合框_科技->count(); ++i) {
        if (组合框_科技->itemData(i).toLongLong() == level) {
            组合框_科技->setCurrentIndex(i);
            return;
        }
    }
    // A level the list does not offer becomes an item of its own, so a save keeps it.
    组合框_科技->addItem(GbkToQt(techLevel), QVariant::fromValue(level));
    组合框_科技->setCurrentIndex(组合框_科技->count() - 1);
}

void UnitFormPanel::ShowUnitPicture(const Text& id, const Text& name) {
    ShowUnitPictureIn(单位图片, {rules_.AppearanceImage(id), name});
}

void UnitFormPanel::ShowRecord(const UnitRecord& u) {
    prerequisites_.编辑框_生产前提->setText(GbkToQt(u.prerequisite));
    编辑框_成本->setText(GbkToQt(u.cost));
    编辑框_生命->setText(GbkToQt(u.strength));
    编辑框_限制数量->setText(GbkToQt(u.buildLimit));
    编辑框_速度->setText(GbkToQt(u.speed));
    编辑框_占位->setText(GbkToQt(u.physicalSize));
    编辑框_视野->setText(GbkToQt(u.sight));
    编辑框_容量->setText(GbkToQt(u.passengers));
    选择框_移动攻击->setChecked(u.opportunityFire);
    abilities_.ShowAbilities(u);
}

void UnitFormPanel::LoadUnit(const Text& category, const Text& item) {
    const Text id = ItemId(item);

    // LoadUnit fills only what the category reads; the rest keeps what the form shows.
    UnitRecord unit = FormRecord();
    unit.owner.clear();
    unit.imageName.clear();
    rules_.LoadUnit(category, id, unit);
    read_ = unit;

    图片模型_编辑框->setText(GbkToQt(unit.imageName));
    ShowUnitPicture(id, unit.imageName.empty() ? ItemName(item) : unit.imageName);

    ShowInControls(unit);

    loaded_ = FormRecord();
    loadedId_ = id;
    loadedCategory_ = category;
    unitLoaded_ = true;
    RememberFile();
}

void UnitFormPanel::ShowInControls(const UnitRecord& unit) {
    ShowRecord(unit);
    const bool limited = !编辑框_限制数量->text().isEmpty();
    选择框_限制数量->setChecked(limited);
    EnableBuildLimit(limited);

    abilities_.UpdateDependentControls();
    owners_.ShowOwners(unit.owner);

    const std::pair<QComboBox*, Text> lists[] = {
        {组合框_辅升级, unit.eliteSecondary}, {组合框_主武器, unit.primary},
        {组合框_辅武器, unit.secondary}, {组合框_主升级, unit.elitePrimary},
        {组合框_死亡武器, unit.deathWeapon}, {组合框_装甲, unit.armor},
        {组合框_仅拥有, unit.requiredHouses}, {abilities_.组合框_车辆变身, unit.transformTarget}};
    for (const auto& [list, id] : lists) {
        if (id.empty()) list->setCurrentIndex(-1);
        SelectById(list, id);
    }
    if (unit.techLevel.empty()) 组合框_科技->setCurrentIndex(-1);
    SelectTechLevel(unit.techLevel);

    prerequisites_.ShowPrerequisites();
    prerequisites_.UpdateDeleteControls();
}

std::vector<std::pair<Text, Text>> UnitFormPanel::ChangedKeyValues() const {
    std::vector<std::pair<Text, Text>> changed;
    if (!unitLoaded_) return changed;
    const UnitRecord now = FormRecord();
    const TextList keys = RulesDocument::ChangedUnitKeys(loadedCategory_, loaded_, now);
    for (auto& [key, value] : RulesDocument::UnitKeyValues(loadedCategory_, now))
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) changed.emplace_back(key, value);
    return changed;
}

bool UnitFormPanel::ShowsKey(const Text& key) const {
    UnitRecord scratch;
    return unitLoaded_ && RulesDocument::PutUnitKey(loadedCategory_, key, Text(), scratch);
}

void UnitFormPanel::ShowKeyValues(const std::vector<std::pair<Text, Text>>& values) {
    if (!unitLoaded_ || values.empty()) return;
    UnitRecord unit = FormRecord();
    for (const auto& [key, value] : values) RulesDocument::PutUnitKey(loadedCategory_, key, value, unit);
    ShowInControls(unit);
}

// ---------------------------------------------------------------------------------------------
// Saving a unit

Text UnitFormPanel::ListValue(QComboBox* list) const {
    const int index = list->currentIndex();
    if (index < 0) return {};
    // "None-无" and "不设定-None" mean no value.
    if (index == 0 && (list == 组合框_死亡武器 || list == 组合框_仅拥有)) return {};
    const Text item = QtToGbk(list->itemText(index));
    return list->itemData(index, kWholeIdRole).toBool() ? item : ItemId(item);
}

Text UnitFormPanel::TechLevelValue() const {
    const int index = 组合框_科技->currentIndex();
    if (index < 0) return {};
    return NumberText(组合框_科技->itemData(index).toLongLong());
}

UnitRecord UnitFormPanel::FormRecord() const {
    UnitRecord u;
    u.prerequisite = QtToGbk(prerequisites_.编辑框_生产前提->text());
    u.cost = QtToGbk(编辑框_成本->text());
    u.strength = QtToGbk(编辑框_生命->text());
    u.buildLimit = QtToGbk(编辑框_限制数量->text());
    u.speed = QtToGbk(编辑框_速度->text());
    u.physicalSize = QtToGbk(编辑框_占位->text());
    u.sight = QtToGbk(编辑框_视野->text());
    u.passengers = QtToGbk(编辑框_容量->text());
    u.opportunityFire = 选择框_移动攻击->isChecked();
    abilities_.ReadAbilities(u);
    u.primary = ListValue(组合框_主武器);
    u.secondary = ListValue(组合框_辅武器);
    u.elitePrimary = ListValue(组合框_主升级);
    u.eliteSecondary = ListValue(组合框_辅升级);
    u.deathWeapon = ListValue(组合框_死亡武器);
    u.armor = ListValue(组合框_装甲);
    u.techLevel = TechLevelValue();
    u.requiredHouses = ListValue(组合框_仅拥有);
    u.transformTarget = ListValue(abilities_.组合框_车辆变身);
    u.owner = owners_.OwnerText();
    u.imageName = QtToGbk(图片模型_编辑框->text());
    return u;
}

bool UnitFormPanel::FormChanged() const { return unitLoaded_ && FormRecord() != loaded_; }

UnitRecord UnitFormPanel::ReadFromFile() const {
    UnitRecord unit = read_;
    rules_.LoadUnit(loadedCategory_, loadedId_, unit);
    return unit;
}

void UnitFormPanel::RememberFile() {
    if (!StampFile(ResolvePath(RulesPath), stamp_)) stamp_ = FileStamp();
}

bool UnitFormPanel::FileChangedSinceLoad() const {
    return !stamp_.StillSame(ResolvePath(RulesPath));
}

void UnitFormPanel::SayStatus(const QString& text) const {
    if (statusLine) statusLine(text);
}

void UnitFormPanel::SaveEnded(const std::function<bool(const Text&, const Text&)>& show) {
    // Still writing: the notice of its end comes later (this one was of a write before it).
    if (!saveBehind_ || !WriteDone(saveBehind_->write)) return;
    const SaveBehind save = std::move(*saveBehind_);
    saveBehind_.reset();
    const std::optional<WriteOutcome> outcome = OutcomeOfWrite(save.write);
    if (outcome && outcome->ok) return;
    // The file is as it was before the save.
    if (outcome) SetLastWriteFailure(outcome->failure, outcome->reason, outcome->error);
    else SetLastWriteFailure(WriteFailure::Replace);
    ReportWriteFailure(services_, tr("保存失败！"));
    const QString unit = GbkToQt(save.id);
    if (save.path != RulesPath) {  // the editor moved on to another rules file
        SayStatus(tr("没有保存 %1：写入失败。").arg(unit));
        return;
    }
    if (!HoldsUnit(save.id) || loadedCategory_ != save.category) {
        // Another unit was chosen meanwhile: the failed one comes back, with the values saved.
        if (!show(save.category, save.id) || !HoldsUnit(save.id)) {
            SayStatus(tr("没有保存 %1：写入失败。").arg(unit));
            return;
        }
        ShowInControls(save.saved);
        SayStatus(tr("没有保存 %1：写入失败，表单中的修改还在。").arg(unit));
        return;
    }
    // What the form held before the save counts as loaded again, so its values are edits.
    loaded_ = save.loaded;
    read_ = save.read;
    stamp_ = save.stamp;
    SayStatus(tr("没有保存 %1：写入失败，表单中的修改还在。").arg(unit));
}

bool UnitFormPanel::SaveLoadedUnit() {
    // A save still on its way ends first: a failure gives its edits back before this one.
    if (saveBehind_) {
        FinishWrites();
        SaveEnded([](const Text&, const Text&) { return false; });
    }
    const UnitRecord now = FormRecord();
    const QString unit = GbkToQt(loadedId_);
    const bool fileChanged = FileChangedSinceLoad();
    const TextList mine = RulesDocument::ChangedUnitKeys(loadedCategory_, loaded_, now);
    // Keys the user changed that the file also changed since the load: writing them would
    // replace the newer value in the file, so the user decides.
    // A missing file has nothing to write over; the save then fails or makes it anew.
    TextList both;
    if (!mine.empty() && FileExists(RulesPath)) {
        const TextList outside = RulesDocument::ChangedUnitKeys(loadedCategory_, read_, ReadFromFile());
        for (const Text& key : mine)
            if (std::find(outside.begin(), outside.end(), key) != outside.end()) both.push_back(key);
    }
    if (elsewhere)
        for (const Text& key : elsewhere->ChangedOutside()) both.push_back(key);
    if (!both.empty() &&
        !services_.prompts->Question(
            // %1 the unit, %2 its keys changed both in the form and in the file.
            tr("规则文件中单位 %1 的这些键在载入之后已被改动：%2\r\n\r\n"
               "保存会用表单中的值覆盖文件中的新值。是否覆盖？")
                .arg(unit, GbkToQt(JoinText(both, ", "))),
            PromptIcon::Warning)) {
        SayStatus(tr("没有保存 %1：文件中的新值保留，表单中的修改还在。").arg(unit));
        return false;
    }
    // The unit's other edits go into the same batch: one replacement of the file.
    const int other = elsewhere ? elsewhere->PendingKeys() : 0;
    bool saved;
    uint64_t behind = 0;
    if (other > 0) {
        RulesWriter batch;
        saved = rules_.SaveUnit(loadedCategory_, loadedId_, loaded_, now);
        elsewhere->WriteEdits(batch);
        saved = batch.Finish() && saved;
    } else {
        // The disk part of the write goes on behind the window; SaveEnded hears how it ended.
        WriteBehind writeBehind;
        saved = rules_.SaveUnit(loadedCategory_, loadedId_, loaded_, now);
        behind = writeBehind.Number();
    }
    if (saved) {
        if (other > 0) elsewhere->EditsSaved();
        if (behind)
            saveBehind_ = SaveBehind{behind, RulesPath, loadedId_, loadedCategory_, loaded_, read_, now, stamp_};
        loaded_ = now;
        read_ = ReadFromFile();
        RememberFile();
        services_.sounds->Play(Sound::Success);
        if (mine.empty() && other == 0) {
            SayStatus(tr("%1 没有改动，文件未写入。").arg(unit));
        } else {
            // %n: the count, so the English says "1 key" and "2 keys".
            const int count = static_cast<int>(mine.size()) + other;
            SayStatus((fileChanged ? tr("已保存 %1：写入 %n 个键。规则文件在载入之后的其他改动已保留。",
                                        nullptr, count)
                                   : tr("已保存 %1：写入 %n 个键。", nullptr, count))
                          .arg(unit));
        }
        return true;
    }
    ReportWriteFailure(services_, tr("保存失败！"));
    SayStatus(tr("没有保存 %1：写入失败，表单中的修改还在。").arg(unit));
    return false;
}

bool UnitFormPanel::LeaveUnit() {
    if (elsewhere) elsewhere->BeforeLeave();
    const bool otherEdits = unitLoaded_ && elsewhere && elsewhere->PendingKeys() > 0;
    if (!FormChanged() && !otherEdits) return true;
    const QString question = FileChangedSinceLoad()
        ? tr("当前单位的修改还没有保存！\r\n\r\n规则文件在载入该单位之后有了改动（另一个程序或窗口）。"
             "保存只写入您修改过的键，文件中的其他改动会保留。\r\n\r\n是否保存？")
        : tr("当前单位的修改还没有保存！\r\n\r\n是否保存？");
    if (!services_.prompts->Question(question, PromptIcon::Information)) {
        unitLoaded_ = false;  // the edits are dropped
        if (elsewhere) elsewhere->DropEdits();
        return true;
    }
    return SaveLoadedUnit();
}

}  // namespace qm
