#include "editor/editor_window.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "ui/controls.h"
#include "ui/qt_text.h"
#include "ui/skin.h"
#include "ui/window_helpers.h"
#include "ui/window_globals.h"
#include "catalogue/catalogues.h"
#include "catalogue/picture_package.h"
#include "catalogue/unit_category.h"
#include "editor/check_window.h"
#include "editor/editor_resources.h"
#include "editor/page_controls.h"
#include "editor/restore_window.h"
#include "editor/unit_form.h"
#include "editor/wait_window.h"
#include "newunit/new_unit_window.h"
#include "settings/settings_window.h"
#include "store/registry.h"
#include "store/rules_check.h"
#include "store/settings.h"

namespace qm {

namespace {

const QColor& kGrey = kDisabledBoxGrey;
const QColor& kWhite = kEnabledBoxWhite;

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

const QString kCloseQuestion = QStringLiteral("您真的要关闭『Quillmere』吗？");
const QString kLeaveQuestion = QStringLiteral("当前单位的修改还没有保存！\r\n\r\n是否保存？");

// Toolbar entries: caption and icon, none for a separator.
struct ToolbarEntry {
    const char* caption;
    const char* icon;
};
constexpr std::array<ToolbarEntry, 13> kToolbar{{
    {"新增单位", "new_unit"},
    {nullptr, nullptr},
    {"基本设置", "settings"},
    {"步兵单位", "infantry"},
    {"车船单位", "vehicles"},
    {"飞行单位", "aircraft"},
    {"建筑设置", "buildings"},
    {nullptr, nullptr},
    {"伞兵修改", "paradrop"},
    {nullptr, nullptr},
    {"游戏目录", "game_dir"},
    {"关于", "about"},
    {"退出", "exit"},
}};

}  // namespace

EditorOpeners DefaultEditorOpeners() {
    EditorOpeners openers;
    openers.newUnit = RunNewUnitDialog;
    openers.settings = OpenSettingsWindow;
    return openers;
}

EditorWindow::EditorWindow(const Services& services, EditorOpeners openers, QWidget* parent)
    : QWidget(parent), OwnersPanel(this), PrerequisitesPanel(services, ProgramCatalogues()), services_(services), openers_(std::move(openers)) {
    InitEditorResources();
    setObjectName(QStringLiteral("EditorWindow"));
    setWindowTitle(QStringLiteral("Quillmere"));
    // The client area of a 782 x 464 frame; the status bar sits along its bottom edge.
    setFixedSize(776, 434);

    BuildToolbar();
    进度条1 = MakeSeparatorLine(this, "进度条1", 2, 49, 773, 2);
    选择夹 = MakeControl<QStackedWidget>(this, "选择夹", 0, 51, 776, 379);
    BuildWelcomePage();
    BuildEditorPage();
    状态条1 = MakeControl<QStatusBar>(this, "状态条1", 0, height() - 20, width(), 20);
    状态条1->setSizeGripEnabled(false);
    状态条1->raise();
    Connect();
}

EditorWindow::~EditorWindow() {
    if (waitWindow_) delete waitWindow_.data();
}

void EditorWindow::BuildToolbar() {
    // The toolbar grows to show each caption under its icon, down to the line at y 49.
    工具条 = MakeControl<QToolBar>(this, "工具条", 1, 0, 678, 48);
    工具条->setIconSize(QSize(24, 24));
    工具条->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    工具条->setMovable(false);
    工具条->setFloatable(false);

    新单位 = new QMenu(this);
    新单位->setObjectName(QStringLiteral("新单位"));
    新单位->setTitle(QStringLiteral("新单位"));
    const char* menuItems[] = {"步兵单位", "车船单位", "飞行单位", nullptr, "建筑单位"};
    int category = 1;
    for (const char* caption : menuItems) {
        if (!caption) {
            新单位->addSeparator();
            continue;
        }
        QAction* item = 新单位->addAction(QString::fromUtf8(caption));
        const int chosen = category++;
        connect(item, &QAction::triggered, this, [this, chosen] { OpenNewUnitWindow(chosen); });
    }
    // Putting an automatic backup of the rules file back; the catalogues are then rebuilt.
    新单位->addSeparator();
    connect(新单位->addAction(QStringLiteral("恢复备份...")), &QAction::triggered, this,
            [this] { RunRestoreWindow(services_, this, [this] { EditNewUnitNow(); }); });
    connect(新单位->addAction(QStringLiteral("检查配置...")), &QAction::triggered, this, [this] {
        OpenCheckWindow(this, [this](const Text& registry, const Text& id) { return ShowUnit(registry, id); });
    });

    类别按钮组 = new QActionGroup(this);
    类别按钮组->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (size_t i = 0; i < kToolbar.size(); ++i) {
        const ToolbarEntry& entry = kToolbar[i];
        if (!entry.caption) {
            工具条项目[i] = 工具条->addSeparator();
            continue;
        }
        QAction* action = 工具条->addAction(
            QIcon(QStringLiteral(":/editor/icons/%1.png").arg(QLatin1String(entry.icon))),
            QString::fromUtf8(entry.caption));
        action->setObjectName(QStringLiteral("工具条项目%1").arg(i));
        if (i >= 3 && i <= 6) {
            action->setCheckable(true);
            类别按钮组->addAction(action);
        }
        const int index = static_cast<int>(i);
        connect(action, &QAction::triggered, this, [this, index] { ToolbarClicked(index); });
        工具条项目[i] = action;
    }
    // "新增单位": the button opens the wizard for infantry, its arrow pops up the menu.
    auto* newUnitButton = qobject_cast<QToolButton*>(工具条->widgetForAction(工具条项目[0]));
    newUnitButton->setMenu(新单位);
    newUnitButton->setPopupMode(QToolButton::MenuButtonPopup);
}

void EditorWindow::BuildWelcomePage() {
    欢迎页 = new QWidget;
    欢迎页->setObjectName(QStringLiteral("欢迎0"));
    选择夹->addWidget(欢迎页);
    图片框1 = MakeControl<QLabel>(欢迎页, "图片框1", 3, 5, 768, 352);
    图片框1->setPixmap(QPixmap(QStringLiteral(":/editor/welcome.jpg")));
}

void EditorWindow::BuildEditorPage() {
    编辑页 = new QWidget;
    编辑页->setObjectName(QStringLiteral("单位/建筑1"));
    选择夹->addWidget(编辑页);
    QWidget* page = 编辑页;

    单位列表框 = MakeControl<QTreeWidget>(page, "单位列表框", 5, 4, 144, 351);
    单位列表框->setColumnCount(1);
    单位列表框->setHeaderLabels({QStringLiteral("名称")});
    单位列表框->setColumnWidth(0, 120);
    单位列表框->setRootIsDecorated(false);
    单位列表框->setUniformRowHeights(true);
    单位列表框->hide();

    图片模型_编辑框 = MakeControl<QLineEdit>(page, "图片模型_编辑框", 152, 80, 56, 24);
    图片模型_编辑框->setReadOnly(true);
    图片模型_编辑框->hide();

    BuildOwners(page);
    BuildPrerequisites(page);

    // Numbers.
    FieldLabel(page, "标签_成本", QStringLiteral("生产成本："), 218, 147, 16);
    编辑框_成本 = NumberBox(page, "编辑框_成本", 218, 147, 63, 16);
    FieldLabel(page, "标签_生命", QStringLiteral("单位生命："), 348, 147, 16);
    编辑框_生命 = NumberBox(page, "编辑框_生命", 348, 147, 63, 16);
    标签_速度_电量 = FieldLabel(page, "标签_速度_电量", QStringLiteral("移动速度："), 478, 147, 16);
    编辑框_速度 = NumberBox(page, "编辑框_速度", 478, 147, 63, 16);
    FieldLabel(page, "标签_视野", QStringLiteral("视野范围："), 218, 169, 16);
    编辑框_视野 = NumberBox(page, "编辑框_视野", 218, 169, 63, 16);
    标签_占位_距离 = FieldLabel(page, "标签_占位_距离", QStringLiteral("占位大小："), 348, 169, 16);
    编辑框_占位 = NumberBox(page, "编辑框_占位", 348, 169, 63, 16);
    FieldLabel(page, "标签_容量", QStringLiteral("装载容量："), 478, 169, 16);
    编辑框_容量 = NumberBox(page, "编辑框_容量", 478, 169, 63, 16);
    选择框_移动攻击 = MakeControl<QCheckBox>(page, "选择框_移动攻击", QStringLiteral("是否可以移动攻击"), 261, 194, 117, 14);
    选择框_限制数量 = MakeControl<QCheckBox>(page, "选择框_限制数量", QStringLiteral("限制制造量："), 388, 194, 92, 14);
    编辑框_限制数量 = NumberBox(page, "编辑框_限制数量", 478, 192, 63, 16);
    编辑框_限制数量->setEnabled(false);
    SetEditBackground(编辑框_限制数量, kGrey);

    // Weapons and lists.
    FieldLabel(page, "标签_主武器", QStringLiteral("主要武器："), 218, 214, 20);
    组合框_主武器 = DropDownList(page, "组合框_主武器", 218, 214, 163, 20);
    FieldLabel(page, "标签_辅武器", QStringLiteral("辅助武器："), 454, 214, 20);
    组合框_辅武器 = DropDownList(page, "组合框_辅武器", 454, 214, 163, 20);
    FieldLabel(page, "标签_主升级", QStringLiteral("升级武器："), 218, 240, 20);
    组合框_主升级 = DropDownList(page, "组合框_主升级", 218, 240, 163, 20);
    FieldLabel(page, "标签_辅升级", QStringLiteral("升级武器："), 454, 240, 20);
    组合框_辅升级 = DropDownList(page, "组合框_辅升级", 454, 240, 163, 20);
    FieldLabel(page, "标签_死亡武器", QStringLiteral("死亡武器："), 218, 266, 20);
    组合框_死亡武器 = DropDownList(page, "组合框_死亡武器", 218, 266, 163, 20);
    组合框_死亡武器->addItem(QStringLiteral("None-无"));
    FieldLabel(page, "标签_装甲", QStringLiteral("装甲类型："), 454, 266, 20);
    组合框_装甲 = DropDownList(page, "组合框_装甲", 454, 266, 163, 20);
    组合框_装甲->addItems({QStringLiteral("none-无盔甲"), QStringLiteral("wood-木甲"),
                           QStringLiteral("flak-英雄盔甲"), QStringLiteral("light-轻型装甲"),
                           QStringLiteral("medium-中型装甲"), QStringLiteral("Plate-重型盔甲"),
                           QStringLiteral("heavy-重型装甲"), QStringLiteral("steel-钢盔"),
                           QStringLiteral("special_1-特殊装甲1"), QStringLiteral("special_2-特殊装甲2")});
    FieldLabel(page, "标签_科技", QStringLiteral("科技等级："), 218, 294, 20);
    组合框_科技 = DropDownList(page, "组合框_科技", 218, 294, 163, 20);
    组合框_科技->addItem(QStringLiteral("1(建议)"), 1);
    for (int level = 2; level <= 9; ++level) 组合框_科技->addItem(QString::number(level), level);
    组合框_科技->addItem(QStringLiteral("-1(不可建造)"), -1);
    FieldLabel(page, "标签_仅拥有", QStringLiteral("仅谁拥有："), 454, 294, 20);
    组合框_仅拥有 = DropDownList(page, "组合框_仅拥有", 454, 294, 163, 20);
    组合框_仅拥有->addItem(QStringLiteral("不设定-None"));
    for (QComboBox* list : {组合框_死亡武器, 组合框_装甲, 组合框_科技, 组合框_仅拥有})
        list->setCurrentIndex(-1);

    // Picture and buttons.
    分组框3 = MakeControl<QGroupBox>(page, "分组框3", 553, 138, 68, 61);
    单位图片 = MakeControl<QLabel>(分组框3, "单位图片", 4, 10, 60, 48);
    单位图片->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    进度条2 = MakeSeparatorLine(page, "进度条2", 159, 326, 456, 2);
    按钮_重置内容 = MakeControl<QPushButton>(page, "按钮_重置内容", QStringLiteral("重置"), 391, 333, 72, 22);
    按钮_保存单位 = MakeControl<QPushButton>(page, "按钮_保存单位", QStringLiteral("保存该单位的修改"), 495, 333, 120, 22);

    BuildAbilities(page);
    BuildOtherCountriesList(page);
}

void EditorWindow::Connect() {
    connect(单位列表框, &QTreeWidget::currentItemChanged, this, &EditorWindow::UnitSelected);
    connect(按钮_保存单位, &QPushButton::clicked, this, &EditorWindow::SaveClicked);
    connect(按钮_重置内容, &QPushButton::clicked, this, [this] { ResetUnitForm(ResetMode::Content); });
    connect(选择框_限制数量, &QCheckBox::clicked, this, [this] {
        const bool on = 选择框_限制数量->isChecked();
        编辑框_限制数量->setEnabled(on);
        SetEditBackground(编辑框_限制数量, on ? kWhite : kGrey);
    });
}

// ---------------------------------------------------------------------------------------------
// Creation, catalogues, categories

void EditorWindow::Created() {
    SkinH_Detach_Ex(工具条);
    waitWindow_ = new WaitWindow;
    waitWindow_->ShowNow();
    选择夹->setCurrentIndex(0);
    单位列表框->hide();
    分组框->hide();
    BuildCatalogues();
}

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
    list->setCurrentIndex(selected < 0 ? -1 : list->findText(selectedText));
}

void EditorWindow::BuildCatalogues() {
    if (!waitWindow_) {
        waitWindow_ = new WaitWindow;
        waitWindow_->ShowNow();
    }
    qm::BuildCatalogues();
    const Catalogues& c = ProgramCatalogues();

    const QStringList weapons = ToQt(c.WeaponItems);
    ReplaceCatalogueItems(组合框_主武器, 0, weapons);
    ReplaceCatalogueItems(组合框_主升级, 0, weapons);
    ReplaceCatalogueItems(组合框_辅武器, 0, weapons);
    ReplaceCatalogueItems(组合框_辅升级, 0, weapons);
    ReplaceCatalogueItems(组合框_死亡武器, 1, weapons);
    ReplaceCatalogueItems(组合框_前提选择, 0, ToQt(c.PrerequisiteItems));

    FillOtherCountries(c.OtherCountries);
    ReplaceCatalogueItems(组合框_仅拥有, 1, ToQt(c.CountryItems));

    waitWindow_->close();
    waitWindow_ = nullptr;
}

void EditorWindow::ShowCategory(const TextList& list) {
    HideOtherCountries();
    unitLoaded_ = false;
    单位图片->clear();
    状态条1->clearMessage();
    单位列表框->show();
    分组框->show();
    单位列表框->clear();
    ResetUnitForm(ResetMode::All);

    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(list.size()));
    for (const Text& item : list) {
        const QString text = GbkToQt(item);
        auto* row = new QTreeWidgetItem(QStringList{text});
        row->setToolTip(0, text);  // names longer than the column show whole on hover
        rows.push_back(row);
    }
    单位列表框->addTopLevelItems(rows);

    const bool building = CurrentCategory == kBuildingTypes;
    选择框_移动攻击->setEnabled(!building);
    标签_速度_电量->setText(building ? QStringLiteral("建筑耗电：") : QStringLiteral("移动速度："));
    标签_占位_距离->setText(building ? QStringLiteral("建筑距离：") : QStringLiteral("占位大小："));
    ShowCategoryAbilities(CurrentCategory, ProgramCatalogues());
    if (CurrentCategory == kInfantryTypes) {
        编辑框_容量->setEnabled(false);
        SetEditBackground(编辑框_容量, kGrey);
    }
}

void EditorWindow::ResetUnitForm(ResetMode mode) {
    for (QComboBox* list : {组合框_装甲, 组合框_科技, 组合框_仅拥有, 组合框_辅升级, 组合框_辅武器,
                            组合框_主升级, 组合框_主武器, 组合框_死亡武器})
        list->setCurrentIndex(-1);
    ClearAbilities();

    const std::array<QLineEdit*, 6> numbers = {编辑框_容量, 编辑框_占位, 编辑框_视野,
                                               编辑框_速度, 编辑框_生命, 编辑框_成本};
    for (QLineEdit* box : numbers) box->clear();
    ClearPrerequisites();

    if (mode == ResetMode::All) {
        EnableAbilities();
        EnablePrerequisites();
        for (QLineEdit* box : numbers) box->setEnabled(true);
        SetEditBackground(编辑框_容量, kWhite);
    }
    ClearOwners(GameVersion == 2);
}

// ---------------------------------------------------------------------------------------------
// Toolbar and menu

void EditorWindow::ToolbarClicked(int index) {
    switch (index) {
    case 0: OpenNewUnitWindow(1); break;
    case 2: OpenSettingsWindow(0); break;
    case 3: case 4: case 5: case 6: CategoryClicked(kUnitCategories[index - 3]); break;
    case 8: OpenSettingsWindow(1); break;
    case 10: OpenGameDirWindow(); break;
    case 11: OpenSettingsWindow(2); break;
    case 12:
        if (AskToClose() && LeaveUnit()) {
            closeConfirmed_ = true;
            close();
        }
        break;
    default: break;
    }
}

void EditorWindow::OpenNewUnitWindow(int category) {
    NewUnitCategory = category;
    if (openers_.newUnit)
        openers_.newUnit(services_, this, [this](const std::string&) { EditNewUnitNow(); });
}

void EditorWindow::EditNewUnitNow() {
    const bool leave = LeaveUnit();
    BuildCatalogues();
    if (!leave) return;  // the form keeps the unit whose save failed
    if (const UnitCategory* shown = CategoryOfRegistry(CurrentCategory))
        ShowCategory(shown->ListOf(ProgramCatalogues()));
}

void EditorWindow::OpenSettingsWindow(int page) {
    SettingsPage = page;
    if (settingsWindow_ || !openers_.settings) return;
    settingsWindow_ = openers_.settings(services_, this);
}

void EditorWindow::OpenGameDirWindow() {
    DirDialogMode = 1;
    if (openers_.gameDir) openers_.gameDir(services_, nullptr);
}

// The toolbar entry of a category's button: the four buttons follow "基本设置".
QAction* EditorWindow::CategoryButton(const UnitCategory& category) const {
    return 工具条项目[static_cast<size_t>(2 + category.number)];
}

void EditorWindow::CategoryClicked(const UnitCategory& category) {
    HideOtherCountries();
    if (!LeaveUnit()) {
        // The save failed: the category stays, and so does its pressed button.
        if (const UnitCategory* shown = CategoryOfRegistry(CurrentCategory))
            CategoryButton(*shown)->setChecked(true);
        return;
    }
    CurrentCategory = category.registry;
    选择夹->setCurrentIndex(1);
    ShowCategory(category.ListOf(ProgramCatalogues()));
}

bool EditorWindow::ShowUnit(const Text& registry, const Text& id) {
    const UnitCategory* category = CategoryOfRegistry(registry);
    if (!category || id.empty()) return false;
    CategoryButton(*category)->trigger();
    const QString prefix = AsciiUpper(GbkToQt(id)) + QLatin1Char('-');
    for (int i = 0; i < 单位列表框->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = 单位列表框->topLevelItem(i);
        if (!AsciiUpper(row->text(0)).startsWith(prefix)) continue;
        单位列表框->setCurrentItem(row);
        单位列表框->scrollToItem(row);
        return true;
    }
    return false;
}

bool EditorWindow::AskToClose() {
    return services_.prompts->Question(kCloseQuestion, PromptIcon::Question);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (closeConfirmed_ || (AskToClose() && LeaveUnit())) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (OtherCountriesEvent(watched, event)) return true;
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Loading a unit

void EditorWindow::SelectById(QComboBox* list, const Text& id) {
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

void EditorWindow::SelectTechLevel(const Text& techLevel) {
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

void EditorWindow::ShowUnitPicture(const Text& name) {
    ShowPictureBytes(单位图片, UnitPictureBytes(name));
}

void EditorWindow::ShowRecord(const UnitRecord& u) {
    编辑框_生产前提->setText(GbkToQt(u.prerequisite));
    编辑框_成本->setText(GbkToQt(u.cost));
    编辑框_生命->setText(GbkToQt(u.strength));
    编辑框_限制数量->setText(GbkToQt(u.buildLimit));
    编辑框_速度->setText(GbkToQt(u.speed));
    编辑框_占位->setText(GbkToQt(u.physicalSize));
    编辑框_视野->setText(GbkToQt(u.sight));
    编辑框_容量->setText(GbkToQt(u.passengers));
    选择框_移动攻击->setChecked(u.opportunityFire);
    ShowAbilities(u);
}

void EditorWindow::UnitSelected(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
    // The list emptied or lost its current item: there is no unit to load.
    if (!current) return;
    if (!LeaveUnit()) {
        // The save failed: the list goes back to the unit the form still holds.
        const QSignalBlocker block(单位列表框);
        单位列表框->setCurrentItem(previous);
        return;
    }
    ResetUnitForm(ResetMode::Content);
    const Text item = QtToGbk(current->text(0));
    const Text id = ItemId(item);

    // LoadUnit fills only what the category reads; the rest keeps what the form shows.
    UnitRecord unit = FormRecord();
    unit.owner.clear();
    unit.imageName.clear();
    Rules.LoadUnit(CurrentCategory, id, unit);
    ShowRecord(unit);

    图片模型_编辑框->setText(GbkToQt(unit.imageName));
    ShowUnitPicture(unit.imageName.empty() ? ItemName(item) : unit.imageName);

    const bool limited = !编辑框_限制数量->text().isEmpty();
    选择框_限制数量->setChecked(limited);
    编辑框_限制数量->setEnabled(limited);
    SetEditBackground(编辑框_限制数量, limited ? kWhite : kGrey);

    UpdateDependentControls();

    ShowOwners(unit.owner);

    SelectById(组合框_辅升级, unit.eliteSecondary);
    SelectById(组合框_主武器, unit.primary);
    SelectById(组合框_辅武器, unit.secondary);
    SelectById(组合框_主升级, unit.elitePrimary);
    SelectById(组合框_死亡武器, unit.deathWeapon);
    SelectById(组合框_装甲, unit.armor);
    SelectById(组合框_仅拥有, unit.requiredHouses);
    SelectById(组合框_车辆变身, unit.transformTarget);
    SelectTechLevel(unit.techLevel);

    ShowPrerequisites();
    UpdateDeleteControls();

    loaded_ = FormRecord();
    loadedId_ = id;
    loadedCategory_ = CurrentCategory;
    unitLoaded_ = true;

    状态条1->showMessage(GbkToQt(UnitFindingsText(RulesPath, GameVersion, CurrentCategory, id)));
}

// ---------------------------------------------------------------------------------------------
// Saving a unit

Text EditorWindow::ListValue(QComboBox* list) const {
    const int index = list->currentIndex();
    if (index < 0) return {};
    // "None-无" and "不设定-None" mean no value.
    if (index == 0 && (list == 组合框_死亡武器 || list == 组合框_仅拥有)) return {};
    const Text item = QtToGbk(list->itemText(index));
    return list->itemData(index, kWholeIdRole).toBool() ? item : ItemId(item);
}

Text EditorWindow::TechLevelValue() const {
    const int index = 组合框_科技->currentIndex();
    if (index < 0) return {};
    return NumberText(组合框_科技->itemData(index).toLongLong());
}

UnitRecord EditorWindow::FormRecord() const {
    UnitRecord u;
    u.prerequisite = QtToGbk(编辑框_生产前提->text());
    u.cost = QtToGbk(编辑框_成本->text());
    u.strength = QtToGbk(编辑框_生命->text());
    u.buildLimit = QtToGbk(编辑框_限制数量->text());
    u.speed = QtToGbk(编辑框_速度->text());
    u.physicalSize = QtToGbk(编辑框_占位->text());
    u.sight = QtToGbk(编辑框_视野->text());
    u.passengers = QtToGbk(编辑框_容量->text());
    u.opportunityFire = 选择框_移动攻击->isChecked();
    ReadAbilities(u);
    u.primary = ListValue(组合框_主武器);
    u.secondary = ListValue(组合框_辅武器);
    u.elitePrimary = ListValue(组合框_主升级);
    u.eliteSecondary = ListValue(组合框_辅升级);
    u.deathWeapon = ListValue(组合框_死亡武器);
    u.armor = ListValue(组合框_装甲);
    u.techLevel = TechLevelValue();
    u.requiredHouses = ListValue(组合框_仅拥有);
    u.transformTarget = ListValue(组合框_车辆变身);
    u.owner = OwnerText();
    u.imageName = QtToGbk(图片模型_编辑框->text());
    return u;
}

void EditorWindow::SaveClicked() {
    const QTreeWidgetItem* current = 单位列表框->currentItem();
    const Text id = current ? ItemId(QtToGbk(current->text(0))) : Text();
    // The form always holds the unit selected in the list; without one there is nothing to save.
    if (id.empty() || CurrentCategory.empty() || !unitLoaded_ || id != loadedId_) {
        services_.sounds->Play(Sound::Failure);
        return;
    }
    SaveLoadedUnit();
}

bool EditorWindow::FormChanged() const { return unitLoaded_ && FormRecord() != loaded_; }

bool EditorWindow::SaveLoadedUnit() {
    const UnitRecord now = FormRecord();
    if (Rules.SaveUnit(loadedCategory_, loadedId_, loaded_, now)) {
        loaded_ = now;
        services_.sounds->Play(Sound::Success);
        return true;
    }
    ReportWriteFailure(services_, QStringLiteral("保存失败！"));
    return false;
}

bool EditorWindow::LeaveUnit() {
    if (!FormChanged()) return true;
    if (!services_.prompts->Question(kLeaveQuestion, PromptIcon::Information)) {
        unitLoaded_ = false;  // the edits are dropped
        return true;
    }
    return SaveLoadedUnit();
}

// ---------------------------------------------------------------------------------------------

QWidget* OpenEditor(const Services& services, EditorOpeners openers) {
    auto* window = new EditorWindow(services, std::move(openers));
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - window->rect().center());
    }
    window->show();
    window->Created();
    return window;
}

}  // namespace qm
