// EditorWindow itself: creation, the toolbar and its menu, categories, the other-countries
// list, the dependent check boxes, catalogue rebuilds and closing.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QImageReader>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "ui/qt_text.h"
#include "ui/window_globals.h"
#include "catalogue/catalogues.h"
#include "catalogue/name_tables.h"
#include "editor/wait_window.h"
#include "editor_test.h"
#include "ini/profile_file.h"
#include "rules/settings.h"

namespace qmtest {
namespace {

// Backgrounds of a disabled and an enabled edit box, compared with the palette's Base colour.
const QColor kGrey(236, 236, 236);
const QColor kWhite(255, 255, 255);

QColor Background(QWidget* w) { return w->palette().color(QPalette::Base); }

using EditorWindowTest = EditorTest;

TEST_F(EditorWindowTest, OpensOnTheWelcomePageWithTheCataloguesInTheirLists) {
    auto& w = Open(qm::TemplateBytes(2));
    EXPECT_EQ(w.windowTitle(), "Quillmere");
    EXPECT_EQ(w.选择夹->currentIndex(), 0);
    EXPECT_FALSE(w.图片框1->pixmap().isNull());
    EXPECT_EQ(w.图片框1->pixmap().size(), QSize(768, 352));
    // isVisibleTo asks whether the widget would show with the window, not whether the screen shows
    // it.
    EXPECT_FALSE(w.单位列表框->isVisibleTo(&w));
    EXPECT_FALSE(w.分组框->isVisibleTo(&w));
    EXPECT_FALSE(WaitWindowShown());
    EXPECT_EQ(w.类别按钮组->checkedAction(), nullptr);

    const qm::Catalogues& c = qm::ProgramCatalogues();
    const QStringList weapons = QtList(c.WeaponItems);
    // The weapon table, then the weapons of the file's own units that the table lacks.
    ASSERT_GT(weapons.size(), 177);
    EXPECT_EQ(weapons.mid(0, 177), QtList(qm::SplitText(qm::WeaponTable(), ",")));
    // On failure the appended weapons are printed, to show which one is missing.
    EXPECT_TRUE(weapons.contains("AKM-未知")) << weapons.mid(177).join(" ");
    for (QComboBox* list : {w.组合框_主武器, w.组合框_主升级, w.组合框_辅武器, w.组合框_辅升级})
        EXPECT_EQ(ComboTexts(list), weapons) << list->objectName();
    // Only the death-weapon list gets a "None" entry ahead of the weapons.
    EXPECT_EQ(ComboTexts(w.组合框_死亡武器), QStringList{"None-无"} + weapons);
    EXPECT_EQ(ComboTexts(w.组合框_前提选择), QtList(c.BuildingList));
    EXPECT_EQ(ComboTexts(w.组合框_仅拥有), QStringList{"不设定-None"} + QtList(c.CountryItems));
    EXPECT_EQ(ComboTexts(w.组合框_装甲).size(), 10);
    EXPECT_EQ(ComboTexts(w.组合框_科技), (QStringList{"1(建议)", "2", "3", "4", "5", "6", "7", "8", "9", "-1(不可建造)"}));
    // Every combo box except the delete list starts with nothing selected.
    for (QComboBox* list : w.findChildren<QComboBox*>())
        if (list != w.组合框_要删除项目) {
            EXPECT_EQ(list->currentIndex(), -1) << list->objectName();
        }
    EXPECT_EQ(w.组合框_要删除项目->currentText(), "选择要删除的...");
    EXPECT_FALSE(w.组合框_要删除项目->isEnabled());
    EXPECT_FALSE(w.按钮_删除前提->isEnabled());
    EXPECT_FALSE(w.选择框_展开射击->isEnabled());
    EXPECT_FALSE(w.选择框_长时变身->isEnabled());
    EXPECT_FALSE(w.组合框_车辆变身->isEnabled());
    EXPECT_FALSE(w.编辑框_限制数量->isEnabled());
    EXPECT_EQ(Background(w.编辑框_限制数量), kGrey);
    // The stock rules name no country of their own.
    EXPECT_EQ(w.其他国家列表->count(), 0);
    EXPECT_FALSE(w.其他国家_按钮->isEnabled());
    EXPECT_FALSE(w.其他国家_编辑框->isEnabled());
    EXPECT_EQ(w.其他国家_编辑框->text(), "其他国家信息...");

    std::vector<std::string> problems;
    // CaptionsFit fills problems with the captions that do not fit; they are printed on failure.
    EXPECT_TRUE(CaptionsFit(&w, &problems)) << ::testing::PrintToString(problems);
}

TEST_F(EditorWindowTest, ToolbarHasItsEntriesAndTheNewUnitMenu) {
    auto& w = Open(SmallRules());
    const char* captions[] = {"新增单位", nullptr, "基本设置", "步兵单位", "车船单位", "飞行单位", "建筑设置",
                              nullptr, "伞兵修改", nullptr, "游戏目录", "关于", "退出"};
    // A null caption marks a separator; the toolbar has 13 actions in all.
    for (int i = 0; i < 13; ++i) {
        QAction* entry = w.工具条项目[i];
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->isSeparator(), captions[i] == nullptr) << i;
        if (captions[i]) {
            EXPECT_EQ(entry->text(), QString::fromUtf8(captions[i]));
            EXPECT_EQ(entry->icon().actualSize(QSize(24, 24)), QSize(24, 24)) << i;
        }
        // Only indexes 3 to 6, the four categories, are checkable.
        EXPECT_EQ(entry->isCheckable(), i >= 3 && i <= 6) << i;
    }
    EXPECT_EQ(w.工具条->actions().size(), 13);
    auto* newUnit = qobject_cast<QToolButton*>(w.工具条->widgetForAction(w.工具条项目[kNewUnit]));
    EXPECT_EQ(newUnit->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(newUnit->menu(), w.新单位);
    QStringList menu;
    for (QAction* item : w.新单位->actions()) menu << (item->isSeparator() ? "-" : item->text());
    // The four categories, then (after a separator) the restore and the check windows.
    EXPECT_EQ(menu, (QStringList{"步兵单位", "车船单位", "飞行单位", "-", "建筑单位", "-", "恢复备份...",
                                 "检查配置..."}));

    // The button's main part opens the wizard for infantry; the menu for each category.
    Click(kNewUnit);
    // The click above already recorded category 1, so the calls read 1, then 1 to 4 from the menu.
    int category = 1;
    // The first five menu actions hold three categories, a separator and buildings; the separator
    // is skipped.
    for (QAction* item : w.新单位->actions().mid(0, 5))
        if (!item->isSeparator()) {
            // Reset before each trigger, so the check proves that this trigger set the category.
            qm::NewUnitCategory = 0;
            item->trigger();
            EXPECT_EQ(qm::NewUnitCategory, category++);
        }
    EXPECT_EQ(newUnitCalls, (std::vector<int>{1, 1, 2, 3, 4}));
    EXPECT_EQ(newUnitOwners, std::vector<QWidget*>(5, &w));

    Click(kGameDir);
    EXPECT_EQ(gameDirCalls, std::vector<int>{1});
    // The game-folder opener is given no owner, unlike the wizard, and RulesPath stays as the test
    // set it.
    EXPECT_EQ(gameDirOwners, std::vector<QWidget*>{nullptr});
    EXPECT_EQ(qm::RulesPath, rulesPath);
}

TEST_F(EditorWindowTest, OpensOneSettingsWindowAtATime) {
    auto& w = Open(SmallRules());
    Click(kSettings);
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_EQ(qm::SettingsPage, 0);
    ASSERT_TRUE(settingsWindow);
    EXPECT_EQ(settingsWindow->parentWidget(), &w);
    EXPECT_EQ(w.settingsWindow(), settingsWindow.data());

    // While it exists the other entries only change the page.
    Click(kParadrop);
    // Paradrop picks page 1 and About page 2 of the window that is already open.
    EXPECT_EQ(qm::SettingsPage, 1);
    Click(kAbout);
    EXPECT_EQ(qm::SettingsPage, 2);
    EXPECT_EQ(settingsOpened, 1);

    // Once the window is gone the next entry opens a new one on its page.
    delete settingsWindow.data();
    Click(kParadrop);
    EXPECT_EQ(settingsOpened, 2);
    EXPECT_EQ(qm::SettingsPage, 1);
}

// The editor opens the program's own wizard and settings window.
TEST_F(EditorWindowTest, OpensTheProgramsWindows) {
    auto& w = Open(SmallRules(), 2, true);
    QString wizard;
    QWidget* wizardOwner = nullptr;
    // The wizard is modal, so the click does not return until it closes; this zero timer runs
    // inside its event loop, records the wizard's name and owner, then closes it.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            wizard = modal->objectName();
            wizardOwner = modal->parentWidget();
            modal->close();
        }
    });
    Click(kNewUnit);
    EXPECT_EQ(wizard, "NewUnitWindow");
    EXPECT_EQ(wizardOwner, &w);
    EXPECT_EQ(qm::NewUnitCategory, 1);

    // Counts the visible top-level settings windows, to show that a second entry opens no second
    // window.
    auto settingsWindows = [] {
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            n += top->isVisible() && top->objectName() == "SettingsWindow";
        return n;
    };
    Click(kAbout);
    ASSERT_EQ(settingsWindows(), 1);
    EXPECT_EQ(w.settingsWindow()->parentWidget(), &w);
    Click(kSettings);
    EXPECT_EQ(settingsWindows(), 1);
    EXPECT_EQ(qm::SettingsPage, 0);
    // It goes with the editor.
    QPointer<QWidget> settings = w.settingsWindow();
    // The settings window is the editor's child, so destroying the editor destroys it and the
    // QPointer turns null.
    editor.reset();
    EXPECT_FALSE(settings);
}

// The three flags choose the catalogue list and the expected control states; all false means
// vehicles.
struct CategoryCase {
    Entry entry;
    const char* registry;
    bool building, infantry, aircraft;
};

class CategoryTest : public EditorTest, public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(CategoryTest, ShowsTheListAndPreparesTheForm) {
    const CategoryCase& k = GetParam();
    auto& w = Open(qm::TemplateBytes(2));
    Click(k.entry);
    const qm::Catalogues& c = qm::ProgramCatalogues();
    // Buildings, then infantry, then aircraft are tested in order; otherwise vehicles.
    const qm::TextList& list = k.building ? c.BuildingList
                               : k.infantry ? c.InfantryList
                               : k.aircraft ? c.AircraftList
                                            : c.VehicleList;

    EXPECT_EQ(qm::CurrentCategory, k.registry);
    EXPECT_EQ(w.选择夹->currentIndex(), 1);
    EXPECT_TRUE(w.单位列表框->isVisible());
    EXPECT_TRUE(w.分组框->isVisible());
    EXPECT_EQ(TopRows(w.单位列表框), QtList(list));
    EXPECT_EQ(w.单位列表框->currentItem(), nullptr);
    EXPECT_EQ(w.类别按钮组->checkedAction(), w.工具条项目[k.entry]);

    // Buildings relabel the shared speed, spacing and crush controls, and turn the crush box's
    // text red.
    EXPECT_EQ(w.标签_速度_电量->text(), k.building ? "建筑耗电：" : "移动速度：");
    EXPECT_EQ(w.标签_占位_距离->text(), k.building ? "建筑距离：" : "占位大小：");
    EXPECT_EQ(w.选择框_碾压步兵->text(), k.building ? "允许敌人建造" : "可以碾压步兵");
    EXPECT_EQ(w.选择框_碾压步兵->palette().color(QPalette::Active, QPalette::WindowText),
              k.building ? QColor(255, 0, 0) : QColor(0, 0, 0));
    EXPECT_EQ(w.选择框_车辆变身->text(), k.building ? "建筑可变身成为" : "车船可变身成为");
    // Buildings can turn into vehicles and the other categories into buildings.
    EXPECT_EQ(ComboTexts(w.组合框_车辆变身), QtList(k.building ? c.VehicleList : c.BuildingList));
    EXPECT_EQ(w.组合框_车辆变身->currentIndex(), -1);

    // These boxes are enabled for every category but buildings.
    for (QCheckBox* box : {w.选择框_移动攻击, w.选择框_可以变身, w.选择框_开始拥有, w.选择框_可以展开,
                           w.选择框_不受控制, w.选择框_自动回血, w.选择框_死亡爆炸, w.选择框_可宝箱获得,
                           w.选择框_不能碾压})
        EXPECT_EQ(box->isEnabled(), !k.building) << box->objectName();
    // These three are enabled only for infantry.
    for (QCheckBox* box : {w.选择框_可以爆破, w.选择框_可进建筑, w.选择框_长时变身})
        EXPECT_EQ(box->isEnabled(), k.infantry) << box->objectName();
    EXPECT_EQ(w.选择框_车辆变身->isEnabled(), !k.infantry && !k.aircraft);
    EXPECT_EQ(w.选择框_碾压步兵->isEnabled(), !k.infantry);
    EXPECT_EQ(w.编辑框_容量->isEnabled(), !k.infantry);
    // The capacity box is disabled and grey only for infantry.
    EXPECT_EQ(Background(w.编辑框_容量), k.infantry ? kGrey : kWhite);
    EXPECT_TRUE(w.选择_尤里->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Categories, CategoryTest,
                         ::testing::Values(CategoryCase{kInfantry, "InfantryTypes", false, true, false},
                                           CategoryCase{kVehicles, "VehicleTypes", false, false, false},
                                           CategoryCase{kAircraft, "AircraftTypes", false, false, true},
                                           CategoryCase{kBuildings, "BuildingTypes", true, false, false}));

TEST_F(EditorWindowTest, AnotherCategoryClearsTheFormAndRestoresItsStates) {
    // Version 1 opens the file as Red Alert 2, which disables the Yuri option checked below.
    auto& w = Open(SmallRules(R"([MTNK]
Cost=700
Passengers=5
Primary=105mm
)"), 1);
    Click(kInfantry);
    EXPECT_FALSE(w.选择_尤里->isEnabled());  // Red Alert 2
    Click(kBuildings);
    Click(kVehicles);
    Select("MTNK");
    ASSERT_EQ(w.编辑框_成本->text(), "700");
    ASSERT_FALSE(w.单位图片->pixmap().isNull());

    // Switching category empties the form, clears the picture and applies the new category's
    // states.
    Click(kInfantry);
    EXPECT_TRUE(w.编辑框_成本->text().isEmpty());
    EXPECT_EQ(w.组合框_主武器->currentIndex(), -1);
    EXPECT_TRUE(w.单位图片->pixmap().isNull());
    EXPECT_FALSE(w.编辑框_容量->isEnabled());
    EXPECT_EQ(Background(w.编辑框_容量), kGrey);

    // The same button again lists anew; vehicles bring the capacity box back.
    Click(kInfantry);
    EXPECT_EQ(w.单位列表框->topLevelItemCount(), static_cast<int>(qm::ProgramCatalogues().InfantryList.size()));
    Click(kVehicles);
    EXPECT_TRUE(w.编辑框_容量->isEnabled());
    EXPECT_EQ(Background(w.编辑框_容量), kWhite);
    EXPECT_EQ(w.选择框_碾压步兵->text(), "可以碾压步兵");
    EXPECT_EQ(w.类别按钮组->checkedAction(), w.工具条项目[kVehicles]);
}

TEST_F(EditorWindowTest, DependentBoxesSwitchTheirControls) {
    auto& w = Open(SmallRules());
    Click(kVehicles);
    // Each check box enables the control paired with it and disables it again when cleared.
    const struct {
        QCheckBox* box;
        QWidget* control;
    } pairs[] = {{w.选择框_可以展开, w.选择框_展开射击},
                 {w.选择框_可以变身, w.选择框_长时变身},
                 {w.选择框_车辆变身, w.组合框_车辆变身},
                 {w.选择框_限制数量, w.编辑框_限制数量}};
    // Checked before the loop, so the end can show that disabling keeps the check.
    w.选择框_展开射击->setChecked(true);
    for (const auto& p : pairs) {
        // Vehicles disable 选择框_长时变身 with the category; the box still switches it on.
        Click(p.box);
        EXPECT_TRUE(p.control->isEnabled()) << p.box->objectName();
        Click(p.box);
        EXPECT_FALSE(p.control->isEnabled()) << p.box->objectName();
    }
    EXPECT_TRUE(w.选择框_展开射击->isChecked());  // disabling keeps the check
    Click(w.选择框_限制数量);
    EXPECT_EQ(Background(w.编辑框_限制数量), kWhite);
    Click(w.选择框_限制数量);
    EXPECT_EQ(Background(w.编辑框_限制数量), kGrey);
}

TEST_F(EditorWindowTest, OtherCountriesListShowsAndHides) {
    auto& w = Open(SmallRules());
    // The other-countries list and its controls are filled only once the catalogue build has
    // reported back.
    Built();
    EXPECT_TRUE(w.其他国家_按钮->isEnabled());
    EXPECT_TRUE(w.其他国家_编辑框->isEnabled());
    ASSERT_EQ(w.其他国家列表->count(), 1);
    // Mexicans has no name of ours, hence "-未知"; the owner list gets it last.
    EXPECT_EQ(w.其他国家列表->item(0)->text(), "Mexicans-未知");
    EXPECT_EQ(ComboTexts(w.组合框_仅拥有).last(), "Mexicans-未知");

    Click(kVehicles);
    EXPECT_FALSE(w.其他国家列表->isVisible());
    Click(w.其他国家_按钮);
    EXPECT_TRUE(w.其他国家列表->isVisible());
    Click(w.其他国家_按钮);
    EXPECT_FALSE(w.其他国家列表->isVisible());

    // Losing the focus hides it.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    Click(w.其他国家_按钮);
    ASSERT_TRUE(w.其他国家列表->hasFocus());
    QTest::mouseClick(w.编辑框_成本, Qt::LeftButton);
    EXPECT_FALSE(w.其他国家列表->isVisible());
}

TEST_F(EditorWindowTest, RebuildAfterANewUnitRepeatsNoItem) {
    auto& w = Open(SmallRules(R"([MTNK]
Secondary=Zapper
)"));
    Click(kVehicles);
    Select("MTNK");
    ASSERT_EQ(w.组合框_辅武器->currentText(), "Zapper");
    const QStringList deathBefore = ComboTexts(w.组合框_死亡武器);
    const QStringList ownersBefore = ComboTexts(w.组合框_仅拥有);
    const QStringList prerequisitesBefore = ComboTexts(w.组合框_前提选择);

    // The wizard adds a vehicle and the user wants to edit it at once.
    onNewUnit = [this](std::function<void(const std::string&)> editNow) {
        qm::WriteProfileValue(rulesPath, "VehicleTypes", "2", "NEWTNK");
        qm::WriteProfileValue(rulesPath, "NEWTNK", "Cost", "1");
        editNow("VehicleTypes");
    };
    Click(kNewUnit);

    // These lists come out of the rebuild with the same items, so nothing was added twice.
    EXPECT_EQ(ComboTexts(w.组合框_死亡武器), deathBefore);
    EXPECT_EQ(ComboTexts(w.组合框_仅拥有), ownersBefore);
    EXPECT_EQ(ComboTexts(w.组合框_前提选择), prerequisitesBefore);
    // The primary list keeps only the 177 table weapons; the secondary list also keeps "Zapper"
    // from the earlier load, making 178.
    EXPECT_EQ(w.组合框_主武器->count(), 177);
    EXPECT_EQ(ComboTexts(w.组合框_辅武器).last(), "Zapper");  // added by the load, kept
    EXPECT_EQ(w.组合框_辅武器->count(), 178);
    EXPECT_EQ(w.其他国家列表->count(), 1);
    EXPECT_FALSE(WaitWindowShown());

    // The new unit's category is shown, the new unit last, selected and loaded.
    EXPECT_EQ(TopRows(w.单位列表框).last(), "NEWTNK-未知");
    ASSERT_NE(w.单位列表框->currentItem(), nullptr);
    EXPECT_EQ(w.单位列表框->currentItem()->text(0), "NEWTNK-未知");
    // NEWTNK has no Secondary, so nothing is selected.
    EXPECT_EQ(w.组合框_辅武器->currentIndex(), -1);
    EXPECT_EQ(w.编辑框_成本->text(), "1");
}

TEST_F(EditorWindowTest, AsksBeforeClosing) {
    auto& w = Open(SmallRules());
    // A "No" answer keeps the window open.
    prompts.AnswerNo();
    w.close();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "您真的要关闭『Quillmere』吗？");
    EXPECT_EQ(prompts.shown()[0].caption, "信息：");
    EXPECT_EQ(prompts.shown()[0].icon, qm::PromptIcon::Question);

    prompts.AnswerNo();
    Click(kExit);
    EXPECT_TRUE(w.isVisible());

    prompts.AnswerYes();
    Click(kExit);
    EXPECT_FALSE(w.isVisible());
    // Three prompts in all: the close and the two exits, each exit asking only once.
    EXPECT_EQ(prompts.shown().size(), 3u);  // "退出" asks once

    // The second Open replaces the first editor through the unique_ptr and asks again on close.
    auto& again = Open(SmallRules());
    prompts.AnswerYes();
    again.close();
    EXPECT_FALSE(again.isVisible());
}

TEST(WaitWindowTest, ShowsALoopingAnimationAndItsText) {
    qm::WaitWindow wait;
    EXPECT_EQ(wait.objectName(), "WaitWindow");
    EXPECT_EQ(wait.size(), QSize(306, 81));
    EXPECT_TRUE(wait.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(wait.标签1->text(), "请稍等...");
    EXPECT_EQ(wait.标签1->geometry(), QRect(88, 13, 184, 32));
    EXPECT_EQ(wait.图片框1->geometry(), QRect(88, 40, 128, 40));
    ASSERT_TRUE(wait.动画->isValid());
    EXPECT_EQ(wait.动画->frameCount(), 8);
    // A loop count of -1 makes QMovie repeat the animation without end.
    EXPECT_EQ(wait.动画->loopCount(), -1);
    EXPECT_EQ(wait.动画->state(), QMovie::Running);
    QImageReader reader(QStringLiteral(":/editor/wait.gif"));
    EXPECT_EQ(reader.size(), QSize(145, 15));
}

}  // namespace
}  // namespace qmtest
