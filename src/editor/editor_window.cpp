#include "editor/editor_window.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "catalogue/catalogues.h"
#include "catalogue/unit_category.h"
#include "editor/check_window.h"
#include "editor/editor_resources.h"
#include "editor/page_controls.h"
#include "editor/restore_window.h"
#include "editor/wait_window.h"
#include "files/backups.h"
#include "files/write_behind.h"
#include "newunit/new_unit_window.h"
#include "settings/settings_window.h"
#include "rules/program_language.h"
#include "rules/rules_check.h"
#include "rules/settings.h"
#include "ui/controls.h"
#include "ui/core_text.h"
#include "ui/language_menu.h"
#include "ui/qt_text.h"
#include "ui/skin.h"
#include "ui/window_globals.h"
#include "ui/write_notice.h"

namespace qm {

namespace {

// Toolbar entries: caption and icon, none for a separator.
struct ToolbarEntry {
    const char* caption;
    const char* icon;
};
constexpr std::array<ToolbarEntry, 13> kToolbar{{
    {QT_TRANSLATE_NOOP("qm::EditorWindow", "新增单位"), "new_unit"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("qm::EditorWindow", "基本设置"), "settings"},
    {QT_TRANSLATE_NOOP("qm::EditorWindow", "步兵单位"), "infantry"},
    {QT_TRANSLATE_NOOP("qm::EditorWindow", "车船单位"), "vehicles"},
    {QT_TRANSLATE_NOOP("qm::EditorWindow", "飞行单位"), "aircraft"},
    {QT_TRANSLATE_NOOP("qm::EditorWindow", "建筑设置"), "buildings"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("qm::EditorWindow", "伞兵修改"), "paradrop"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("qm::EditorWindow", "游戏目录"), "game_dir"},
    {QT_TRANSLATE_NOOP("qm::EditorWindow", "关于"), "about"},
    {QT_TRANSLATE_NOOP("qm::EditorWindow", "退出"), "exit"},
}};

}  // namespace

EditorOpeners DefaultEditorOpeners() {
    EditorOpeners openers;
    openers.newUnit = RunNewUnitDialog;
    openers.settings = OpenSettingsWindow;
    return openers;
}

EditorWindow::EditorWindow(const Services& services, EditorOpeners openers, QWidget* parent)
    : QWidget(parent), OwnersPanel(this),
      PrerequisitesPanel(services, ProgramCatalogues()),
      UnitFormPanel(services, Rules, *this, *this, *this),
      services_(services), openers_(std::move(openers)) {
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
    BuildKeyTablePage();
    状态条1 = MakeControl<QStatusBar>(this, "状态条1", 0, height() - 20, width(), 20);
    状态条1->setSizeGripEnabled(false);
    状态条1->raise();
    statusLine = [this](const QString& text) { 状态条1->showMessage(text); };
    Connect();
}

EditorWindow::~EditorWindow() {
    FinishWrites();
    if (catalogueBuild_) DetachProgramCatalogues(catalogueBuild_);  // its worker calls back here
    DropBackupAhead();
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
    新单位->setTitle(tr("新单位"));
    const char* menuItems[] = {QT_TRANSLATE_NOOP("qm::EditorWindow", "步兵单位"),
                               QT_TRANSLATE_NOOP("qm::EditorWindow", "车船单位"),
                               QT_TRANSLATE_NOOP("qm::EditorWindow", "飞行单位"), nullptr,
                               QT_TRANSLATE_NOOP("qm::EditorWindow", "建筑单位")};
    int category = 1;
    for (const char* caption : menuItems) {
        if (!caption) {
            新单位->addSeparator();
            continue;
        }
        QAction* item = 新单位->addAction(tr(caption));
        const int chosen = category++;
        connect(item, &QAction::triggered, this, [this, chosen] { OpenNewUnitWindow(chosen); });
    }
    // Putting an automatic backup of the rules file back; the catalogues are then rebuilt.
    新单位->addSeparator();
    connect(新单位->addAction(tr("恢复备份...")), &QAction::triggered, this,
            [this] { RunRestoreWindow(services_, this, [this] { ReloadAfterRestore(); }); });
    connect(新单位->addAction(tr("检查配置...")), &QAction::triggered, this, [this] {
        AwaitCatalogues();  // the findings are named from the lists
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
            tr(entry.caption));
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

    语言菜单 = MakeLanguageMenu(this, services_.prompts);
    语言按钮 = MakeControl<QToolButton>(this, "语言按钮", 656, 12, 116, 24);
    语言按钮->setText(语言菜单->title());
    语言按钮->setMenu(语言菜单);
    语言按钮->setPopupMode(QToolButton::InstantPopup);
    语言按钮->setAutoRaise(true);
}

void EditorWindow::BuildWelcomePage() {
    欢迎页 = new QWidget;
    欢迎页->setObjectName(QStringLiteral("欢迎0"));
    选择夹->addWidget(欢迎页);
    图片框1 = MakeControl<QLabel>(欢迎页, "图片框1", 3, 5, 768, 352);
    // The picture carries words: the English one in English.
    const bool english = CurrentLanguage() == Language::English;
    图片框1->setPixmap(QPixmap(english ? QStringLiteral(":/editor/welcome_en.jpg")
                                       : QStringLiteral(":/editor/welcome.jpg")));
}

void EditorWindow::BuildEditorPage() {
    编辑页 = new QWidget;
    编辑页->setObjectName(QStringLiteral("单位/建筑1"));
    选择夹->addWidget(编辑页);
    QWidget* page = 编辑页;

    编辑框_搜索 = MakeControl<QLineEdit>(page, "编辑框_搜索", 5, 4, 144, 22);
    编辑框_搜索->setPlaceholderText(tr("搜索 ID 或名称"));
    编辑框_搜索->setClearButtonEnabled(true);
    编辑框_搜索->installEventFilter(this);
    编辑框_搜索->hide();
    单位列表框 = MakeControl<UnitListView>(page, "单位列表框", 5, 28, 144, 327);
    单位列表框->setColumnCount(1);
    单位列表框->setHeaderLabels({tr("名称")});
    单位列表框->setColumnWidth(0, 120);
    单位列表框->setRootIsDecorated(false);
    单位列表框->setUniformRowHeights(true);
    单位列表框->hide();

    // The panels in the order of their controls on the page, which is the tab order; the
    // other-countries list comes last, over the form.
    BuildOwners(page);
    BuildPrerequisites(page);
    BuildForm(page);
    BuildAbilities(page);
    BuildOtherCountriesList(page);
}

void EditorWindow::Connect() {
    connect(单位列表框, &QTreeWidget::currentItemChanged, this, &EditorWindow::UnitSelected);
    connect(编辑框_搜索, &QLineEdit::textChanged, 单位列表框, &UnitListView::SetFilter);
    connect(按钮_保存单位, &QPushButton::clicked, this, &EditorWindow::SaveClicked);
    connect(&WriteNotice::Get(), &WriteNotice::Ended, this, &EditorWindow::SaveEndedBehind);
    connect(按钮_重置内容, &QPushButton::clicked, this, [this] { ResetUnitForm(ResetMode::Content); });
}

// ---------------------------------------------------------------------------------------------
// Creation, catalogues, categories

void EditorWindow::Created() {
    SkinH_Detach_Ex(工具条);
    选择夹->setCurrentIndex(0);
    编辑框_搜索->hide();
    单位列表框->hide();
    分组框->hide();
    StartCatalogues();
    // The run's backup of the rules file is copied now, so the first save need not wait.
    StartBackupAhead(RulesPath);
}

void EditorWindow::ResetUnitForm(ResetMode mode) {
    ClearFields();
    ClearAbilities();
    ClearPrerequisites();
    ClearOwners(GameVersion == 2);
    if (mode == ResetMode::All) {
        EnableFields();
        EnableAbilities();
        EnablePrerequisites();
    }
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
        // A save still on its way ends first; if it failed, its edits are asked about.
        FinishWrites();
        SaveEndedBehind();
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
    if (!openers_.newUnit) return;
    AwaitCatalogues();
    const std::array<TextList, 4> before = CategoryLists();
    openers_.newUnit(services_, this, [this, before](const std::string&) { EditNewUnit(before); });
}

void EditorWindow::OpenSettingsWindow(int page) {
    SettingsPage = page;
    if (settingsWindow_ || !openers_.settings) return;
    AwaitCatalogues();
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
    RefreshCatalogues();  // units another program added or removed show now
    CurrentCategory = category.registry;
    选择夹->setCurrentIndex(1);
    ShowCategory(category.ListOf(ProgramCatalogues()));
}

bool EditorWindow::ShowUnit(const Text& registry, const Text& id) {
    const UnitCategory* category = CategoryOfRegistry(registry);
    if (!category || id.empty()) return false;
    CategoryButton(*category)->trigger();
    if (CurrentCategory != category->registry) return false;  // the unit on screen stayed
    QTreeWidgetItem* row = 单位列表框->RowOfId(GbkToQt(id));
    if (!row) return false;
    单位列表框->setCurrentItem(row);
    单位列表框->scrollToItem(row);
    return row == 单位列表框->currentItem();
}

bool EditorWindow::AskToClose() {
    return services_.prompts->Question(tr("您真的要关闭『Quillmere』吗？"), PromptIcon::Question);
}

void EditorWindow::SaveEndedBehind() {
    SaveEnded([this](const Text& registry, const Text& id) { return ShowUnit(registry, id); });
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // A save still on its way ends first; if it failed, its edits are asked about below.
    FinishWrites();
    SaveEndedBehind();
    if (closeConfirmed_ || (AskToClose() && LeaveUnit())) {
        if (catalogueBuild_) AdoptProgramCatalogues(catalogueBuild_);  // no worker outlives the window
        event->accept();
    } else {
        event->ignore();
    }
}

bool EditorWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // Later, outside whatever handler a dialog closing returned to.
        QTimer::singleShot(0, this, [this] {
            // A build in progress reads the file as it is; its adoption is the refresh.
            if (QApplication::activeModalWidget() || !isActiveWindow() || ProgramCataloguesPending()) return;
            if (RefreshCatalogues()) RefillUnitList();
        });
    }
    return QWidget::event(event);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (OtherCountriesEvent(watched, event)) return true;
    if (watched == 编辑框_搜索 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !编辑框_搜索->text().isEmpty()) {
        编辑框_搜索->clear();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// The unit in the list and in the form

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
    LoadUnit(CurrentCategory, item);
    状态条1->showMessage(GbkToQt(UnitFindingsText(RulesPath, GameVersion, CurrentCategory, ItemId(item), CoreTranslator())));
}

void EditorWindow::SaveClicked() {
    const QTreeWidgetItem* current = 单位列表框->currentItem();
    const Text id = current ? ItemId(QtToGbk(current->text(0))) : Text();
    // The form always holds the unit selected in the list; without one there is nothing to save.
    if (id.empty() || CurrentCategory.empty() || !HoldsUnit(id)) {
        services_.sounds->Play(Sound::Failure);
        return;
    }
    SaveLoadedUnit();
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
