// NewUnitWindow: opening on a category, the category buttons, the default ID, the appearance
// picture, and generating units with their refusals, failure report, log and question.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "ui/qt_text.h"
#include "support/scripted_services.h"
#include "ui/window_globals.h"
#include "catalogue/catalogues.h"
#include "catalogue/picture_package.h"
#include "newunit/new_unit_window.h"
#include "files/file_services.h"
#include "ini/profile_file.h"
#include "rules/settings.h"
#include "support/new_unit_lines.h"
#include "support/temp_dir.h"

namespace qmtest {
namespace {

using qm::Gbk;
using qm::NewUnitWindow;
using qm::PromptIcon;
using qm::ShownPrompt;
using qm::Sound;
using Lines = std::vector<std::string>;

// Registries with a gap and a commented entry; units with and without an Image; a weapon.
const std::string kRulesHead =
    "[General]\r\nName=Red Alert 2\r\n"
    "[InfantryTypes]\r\n1=E1\r\n2=ENGINEER\r\n";
const std::string kRulesVehicles = "[VehicleTypes]\r\n1=MTNK\r\n3=DEST\r\n4=HTNK ;the heavy tank\r\n";
const std::string kRulesAircraft = "[AircraftTypes]\r\n1=ORCA\r\n2=BEAG\r\n";
const std::string kRulesBuildings = "[BuildingTypes]\r\n1=GAPOWR\r\n";
const std::string kRulesUnits =
    "[E1]\r\nImage=GI\r\n"
    "[MTNK]\r\nName=Grizzly Battle Tank\r\nImage=MTNK\r\n"
    "[DEST]\r\nName=Destroyer\r\n"
    "[ORCA]\r\nImage=NoSuchPicture\r\n"
    "[BEAG]\r\nName=Black Eagle\r\n"
    "[GAPOWR]\r\nName=Allied Power Plant\r\n"
    "[Medusa]\r\nDamage=10\r\n";
const std::string kRules = kRulesHead + kRulesVehicles + kRulesAircraft + kRulesBuildings + kRulesUnits;

const Lines& kCommon = qmtest::kNewUnitCommonLines;
const Lines& kFly = qmtest::kNewUnitFlyLines;
const char* const kJumpjet = "{92612C46-F71F-11d1-AC9F-006008055BB5}";
const char* const kWalk = "{4A582744-9839-11d1-B709-00A024DDAFD1}";
const char* const kHover = "{4A582742-9839-11d1-B709-00A024DDAFD1}";
const char* const kDrive = "{4A582741-9839-11d1-B709-00A024DDAFD1}";

Lines MovementLines(const std::string& zone, const std::string& speed, const std::string& loco) {
    return {"MovementZone=" + zone, "MovementRestrictedTo=" + zone, "SpeedType=" + speed,
            "Locomotor=" + loco};
}

std::string Section(const std::string& name, const std::vector<Lines>& parts) {
    std::string text = "[" + name + "]\r\n";
    for (const Lines& lines : parts)
        for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

const QString kEditNowQuestion = QStringLiteral(
    "您必须对新建的单位做修改，否则该单位不能被使用！\r\n\r\n是否现在修改？！\r\n\r\n"
    "新建的单位将出现在单位列表的最下面！！！");

// Fixture that gives each test a fresh program folder holding kRules and catalogues built from it,
// fake services that script prompts and record sounds, and a window factory that records every
// request to the editor.
class NewUnitWindowTest : public ::testing::Test {
protected:
    // Each test starts from kRules on disk and catalogues built from that file, so the lists the
    // window shows match the registries above exactly.
    void SetUp() override {
        qm::SetProgramDirectoryForTests(program.path());
        qm::ResetProgramValues();
        qm::GameVersion = 1;
        qm::RulesPath = program.file("Rules.ini");
        Spit(qm::RulesPath, kRules);
        // The catalogues are read from the rules file, so they must be built only after Spit has
        // written it.
        qm::BuildCatalogues();  // also writes Picture.pic
        // Clearing these globals keeps one test's category, registry, kind and movement from
        // leaking into the next; the window reads them when it opens.
        qm::CurrentCategory.clear();
        qm::NewUnitCategory = 1;
        qm::NewUnitRegistry.clear();
        qm::NewUnitKind.clear();
        qm::NewUnitMovement.clear();
        // A fixed time makes the default ID repeatable, since the ID uses the day of the month and
        // the second.
        clock.now = QDateTime(QDate(2024, 5, 17), QTime(9, 30, 43));
    }
    // Drops the program-folder override so a later test cannot reach this test's temporary folder
    // after it is removed.
    void TearDown() override { qm::SetProgramDirectoryForTests(""); }

    // NewUnitCategory is set before construction because the window reads it when it opens; the
    // callback stores each category string handed to the editor and then runs onEdit, so a test
    // can inspect state at the moment of that call.
    std::unique_ptr<NewUnitWindow> Open(int category) {
        qm::NewUnitCategory = category;
        auto window = std::make_unique<NewUnitWindow>(services, nullptr, [this](const std::string& r) {
            edits.push_back(r);
            if (onEdit) onEdit();
        });
        // The window is shown so that QTest mouse clicks reach its widgets and isVisible checks
        // mean something.
        window->show();
        return window;
    }

    // Selects the appearance item whose ID is `id`.
    static void Choose(NewUnitWindow& w, const char* id) {
        // Appearance items begin with the ID and a hyphen, so matching "ID-" at the start keeps
        // one ID from matching a longer ID that begins with it; index 0 is the placeholder item,
        // which is why the index must be above 0.
        const int index = w.组合框_外观->findText(QString::fromLatin1(id) + "-", Qt::MatchStartsWith);
        ASSERT_GT(index, 0) << id;
        w.组合框_外观->setCurrentIndex(index);
    }

    static QStringList Items(const QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }

    // Builds the list the appearance box should hold: the placeholder item first, then each
    // catalogue entry converted from GBK.
    static QStringList Expected(const qm::TextList& list) {
        QStringList items{QStringLiteral("请选择单位外观...")};
        for (const qm::Text& item : list) items << qm::GbkToQt(item);
        return items;
    }

    // Gives the reference picture for a name: the bytes stored under that name in the picture
    // package, decoded the same way for comparison with what the window shows.
    static QImage PackagePicture(const char* name) {
        const std::string bytes = qm::FindUnitPicture(qm::PicturePackagePath(), name);
        return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    }

    // Types the ID and then clicks the generate button, so the test takes the same path through
    // validation and writing as a user would.
    static void Generate(NewUnitWindow& w, const QString& id) {
        w.编辑框_新单位名称->setText(id);
        QTest::mouseClick(w.按钮_生成单位, Qt::LeftButton);
    }

    // The log of generated units that generation writes; tests check both whether it exists and
    // its exact text.
    std::string SettingsFile() const { return program.file("Install.ini"); }

    TempDir program;
    qm::ScriptedPrompts prompts;
    qm::RecordingSounds sounds;
    qm::FixedClock clock;
    qm::ScriptedRandom random;
    // Members are initialised in declaration order, so the fakes must be declared above this line;
    // services keeps pointers to them.
    qm::Services services{&prompts, &sounds, &clock, &random};
    std::vector<std::string> edits;  // what the editor was asked to show
    // Runs inside the editor callback, after the request has been recorded; used to rebuild the
    // catalogues at that moment.
    std::function<void()> onEdit;
};

// A unit of each registry whose appearance has a picture.
const std::map<std::string, const char*> kWithPicture = {
    {"InfantryTypes", "E1"},
    {"VehicleTypes", "MTNK"},
    {"AircraftTypes", "BEAG"},
    {"BuildingTypes", "GAPOWR"}};

// Sail is last, so clicking every enabled button in this order leaves the last enabled one
// checked: sail for a ship, walk alone for none.
std::vector<QRadioButton*> MovementButtons(NewUnitWindow& w) {
    return {w.单选框_步行方式, w.单选框_飞行方式, w.单选框_传送方式, w.单选框_两栖方式, w.单选框_航行};
}

// Every opening: the category NewUnitCategory names, its list, no picture, no movement
// checked, sail disabled, the movement "两栖".
TEST_F(NewUnitWindowTest, OpensOnTheCategoryItWasGiven) {
    // Each case opens a window on one category value and checks the state that every opening
    // produces, whatever came before.
    const qm::Catalogues& c = qm::ProgramCatalogues();
    const struct {
        int category;
        const char* button;  // the one checked category button, or nullptr
        const char* registry;
        const char* kind;
        const qm::TextList& list;
    } cases[] = {
        {1, "单选框_步兵", "InfantryTypes", "步兵", c.InfantryList},
        {2, "单选框_车辆", "VehicleTypes", "车辆", c.VehicleList},
        {3, "单选框_飞行", "AircraftTypes", "飞行", c.AircraftList},
        {4, "单选框_建筑", "BuildingTypes", "建筑", c.BuildingList},
        // Any other value keeps the registry as it was (aircraft here).
        {0, nullptr, "AircraftTypes", "飞行", c.AircraftList},
    };
    // NewUnitMovement is set to walking before each opening, so the later check proves that
    // opening resets it to the amphibious value.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.category);
        qm::NewUnitMovement = Gbk("步行");
        // Category 0 matches no button, so the test presets the registry to show that opening
        // keeps it as it was.
        if (tc.category == 0) qm::NewUnitRegistry = "AircraftTypes";
        auto w = Open(tc.category);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("新单位设置"));
        // Exactly one category button is checked, the one the case names, or none for category 0;
        // the ship button is never checked on opening.
        for (QRadioButton* b : {w->单选框_步兵, w->单选框_车辆, w->单选框_船只, w->单选框_飞行, w->单选框_建筑})
            EXPECT_EQ(b->isChecked(), tc.button && b->objectName() == QString::fromUtf8(tc.button))
                << b->objectName().toStdString();
        EXPECT_EQ(qm::NewUnitRegistry, tc.registry);
        EXPECT_EQ(qm::NewUnitKind, Gbk(tc.kind));
        EXPECT_EQ(qm::NewUnitMovement, Gbk("两栖"));
        EXPECT_EQ(Items(w->组合框_外观), Expected(tc.list));
        EXPECT_EQ(w->组合框_外观->currentIndex(), 0);
        EXPECT_TRUE(w->图片框_外观->pixmap().isNull());
        for (QRadioButton* b : MovementButtons(*w)) {
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
            // Sail is disabled on every opening, and a building (category 4) disables every
            // movement button.
            const bool enabled = b != w->单选框_航行 && tc.category != 4;
            EXPECT_EQ(b->isEnabled(), enabled) << b->objectName().toStdString();
        }
    }
}

// The editor's button and menu open the dialog modally over the editor; "取消退出" ends it
// and nothing is written.
TEST_F(NewUnitWindowTest, RunsModallyOverItsOwnerAndCancelWritesNothing) {
    // The owner stands in for the editor window; the dialog must report it as its parent.
    QWidget owner;
    owner.show();
    qm::NewUnitCategory = 2;
    bool seen = false;
    // RunNewUnitDialog blocks until the dialog closes, so the checks run from a zero-delay timer
    // that fires inside its modal loop; the lambda then clicks close to end that loop.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<NewUnitWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        seen = true;
        EXPECT_EQ(w->parentWidget(), &owner);
        EXPECT_TRUE(w->isModal());
        EXPECT_TRUE(w->单选框_车辆->isChecked());
        // A look and a movement are chosen first, so cancelling is tested after real choices and
        // not from a blank window.
        Choose(*w, "MTNK");
        w->单选框_两栖方式->click();
        QTest::mouseClick(w->按钮_关闭, Qt::LeftButton);
    });
    // Any request to the editor fails the test: cancelling must not hand the editor anything.
    qm::RunNewUnitDialog(services, &owner, [&](const std::string&) { ADD_FAILURE() << "no edit"; });
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The rules file is byte-identical and the log file was never created: cancelling writes
    // nothing.
    EXPECT_EQ(Slurp(qm::RulesPath), kRules);
    EXPECT_FALSE(qm::FileExists(SettingsFile()));
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_TRUE(sounds.played.empty());
}

// Each category button refills the list for its category; sail is only for ships and a sail
// choice does not survive a change of category.
TEST_F(NewUnitWindowTest, CategoryButtonsRefillTheListAndMovementButtons) {
    const qm::Catalogues& c = qm::ProgramCatalogues();
    // The window opens on vehicles; each step then clicks one category button, starting from the
    // state the previous step left.
    auto w = Open(2);
    const struct {
        QRadioButton* button;
        const char* registry;
        const char* kind;
        const qm::TextList& list;
        bool movesEnabled;  // the four movement buttons other than sail
        bool sailEnabled;
    } steps[] = {
        {w->单选框_船只, "VehicleTypes", "船只", c.VehicleList, true, true},
        {w->单选框_飞行, "AircraftTypes", "飞行", c.AircraftList, true, false},
        {w->单选框_船只, "VehicleTypes", "船只", c.VehicleList, true, true},
        {w->单选框_建筑, "BuildingTypes", "建筑", c.BuildingList, false, false},
        {w->单选框_步兵, "InfantryTypes", "步兵", c.InfantryList, true, false},
        {w->单选框_车辆, "VehicleTypes", "车辆", c.VehicleList, true, false},
        {w->单选框_车辆, "VehicleTypes", "车辆", c.VehicleList, true, false},  // clicked again
    };
    // Steps include returning to ships after aircraft and clicking vehicles twice, so a sail
    // choice and a repeated click are both covered.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.button->objectName().toStdString());
        // Leave a choice behind: an appearance and the last enabled movement button.
        Choose(*w, kWithPicture.at(qm::NewUnitRegistry));
        for (QRadioButton* b : MovementButtons(*w))
            if (b->isEnabled()) b->click();
        ASSERT_FALSE(w->图片框_外观->pixmap().isNull());

        // After the click the box holds the new category's list again with the placeholder
        // selected, the picture is cleared and no movement button stays checked.
        QTest::mouseClick(s.button, Qt::LeftButton);
        EXPECT_TRUE(s.button->isChecked());
        EXPECT_EQ(qm::NewUnitRegistry, s.registry);
        EXPECT_EQ(qm::NewUnitKind, Gbk(s.kind));
        EXPECT_EQ(Items(w->组合框_外观), Expected(s.list));
        EXPECT_EQ(w->组合框_外观->currentIndex(), 0);
        EXPECT_TRUE(w->图片框_外观->pixmap().isNull());
        for (QRadioButton* b : MovementButtons(*w)) {
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
            EXPECT_EQ(b->isEnabled(), b == w->单选框_航行 ? s.sailEnabled : s.movesEnabled)
                << b->objectName().toStdString();
        }
    }
}

// Five letters A to Y (the first a capital), then 320..900 + day of month + second.
TEST_F(NewUnitWindowTest, DefaultIdComesFromTheRandomSourceAndTheClock) {
    // Worked case: draws 1,25,2,13,7 give A,y,b,m,g (1 is A, 25 is Y, only the first capital), and
    // 580 + day 17 + second 43 = 640, giving "Aybmg640"; likewise 900 + 31 + 59 = 990 and 320 + 1
    // + 0 = 321 at the range ends.
    const struct {
        std::deque<int> draws;
        int day, second;
        const char* id;
    } cases[] = {
        {{1, 25, 2, 13, 7, 580}, 17, 43, "Aybmg640"},
        {{25, 25, 25, 25, 25, 900}, 31, 59, "Yyyyy990"},
        {{1, 1, 1, 1, 1, 320}, 1, 0, "Aaaaa321"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.id);
        // ScriptedRandom hands out these values in order and records the range of each request;
        // asked is cleared so only this opening's requests are compared.
        random.values = tc.draws;
        random.asked.clear();
        clock.now = QDateTime(QDate(2024, 1, tc.day), QTime(23, 59, tc.second));
        auto w = Open(1);
        EXPECT_EQ(w->编辑框_新单位名称->text(), QString::fromLatin1(tc.id));
        // Five letter draws in 1..25, then one number in 320..900, in that order.
        const std::vector<std::pair<int, int>> asked = {
            {1, 25}, {1, 25}, {1, 25}, {1, 25}, {1, 25}, {320, 900}};
        EXPECT_EQ(random.asked, asked);
    }
}

// The picture of the appearance's image name ("Image", else "Name"); nothing when the package
// lacks it or the first item is selected.
TEST_F(NewUnitWindowTest, AppearanceShowsThePictureOfItsImageName) {
    // Cases cover an Image key, a Name used when no Image exists, an image name missing from the
    // package, and an ID with no section at all, which gives an empty name.
    const struct {
        int category;
        const char* id;
        const char* image;  // the image name, and the package entry expected
        bool shown;
    } cases[] = {
        {2, "MTNK", "MTNK", true},
        {2, "DEST", "Destroyer", true},  // no Image: its Name
        {3, "ORCA", "NoSuchPicture", false},
        {2, "HTNK", "", false},  // no section at all
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.id);
        auto w = Open(tc.category);
        Choose(*w, tc.id);
        // AppearanceImageName is the name looked up in the package; it is checked even when no
        // picture is found.
        EXPECT_EQ(w->AppearanceImageName(), tc.image);
        const QImage shown = w->图片框_外观->pixmap().toImage();
        if (tc.shown) {
            ASSERT_FALSE(shown.isNull());
            // Both images are converted to one pixel format so the comparison is pixel by pixel
            // and not affected by how each was decoded.
            EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                      PackagePicture(tc.image).convertToFormat(QImage::Format_RGB32));
        } else {
            EXPECT_TRUE(shown.isNull());
        }
        // Selecting the placeholder again clears both the picture and the image name.
        w->组合框_外观->setCurrentIndex(0);
        EXPECT_TRUE(w->图片框_外观->pixmap().isNull());
        EXPECT_EQ(w->AppearanceImageName(), "");
    }
}

// One generation of each kind: the registry entry after the registry's last one, the new
// section at the end with its keys in order, the success sound, the log, the question.
TEST_F(NewUnitWindowTest, GeneratesEachKindOfUnit) {
    // Each case expects the ID added one key past the registry's highest key, not in the gap:
    // infantry 3, vehicles 5 after 4 (skipping 2), aircraft 3, buildings 2; its section is
    // appended after all others, and a building gets only the first five keys with an empty Size.
    const struct {
        const char* name;
        int category;
        const char* categoryButton;  // clicked after opening, or nullptr
        const char* movementButton;  // clicked, or nullptr for none
        const char* appearance;      // or nullptr for the first item
        const char* id;
        const char* movement;  // NewUnitMovement afterwards
        std::string rules;     // the whole rules file afterwards
        std::string log;       // the whole settings file afterwards
    } cases[] = {
        {"infantry walking", 1, nullptr, "单选框_步行方式", "E1", "Abcde500", "步行",
         kRulesHead + "3=Abcde500\r\n" + kRulesVehicles + kRulesAircraft + kRulesBuildings + kRulesUnits +
             Section("Abcde500", {{"UIName=Name:Abcde500", "Name=Abcde500", "Image=GI", "Points=15",
                                   "IdleRate=6", "IFVMode=6", "Size=1", "Category=Soldier"},
                                  kCommon,
                                  MovementLines("Normal", "Foot", kWalk)}),
         "[InfantryTypes-new]\r\n0=Abcde500\r\n"},
        {"vehicle with no movement button", 2, nullptr, nullptr, "MTNK", "Tank1", "两栖",
         kRulesHead + kRulesVehicles + "5=Tank1\r\n" + kRulesAircraft + kRulesBuildings + kRulesUnits +
             Section("Tank1", {{"UIName=Name:Tank1", "Name=Tank1", "Image=MTNK", "Points=15", "Size=8",
                                "Category=AFV"},
                               kCommon,
                               MovementLines("Amphibious", "Hover", kHover)}),
         "[VehicleTypes-new]\r\n0=Tank1\r\n"},
        {"vehicle teleporting", 2, nullptr, "单选框_传送方式", "HTNK", "Tank2", "传送",
         kRulesHead + kRulesVehicles + "5=Tank2\r\n" + kRulesAircraft + kRulesBuildings + kRulesUnits +
             Section("Tank2", {{"UIName=Name:Tank2", "Name=Tank2", "Image=HTNK", "Points=15", "Size=8",
                                "Category=AFV"},
                               kCommon,
                               MovementLines("Infantry", "", "{4A582747-9839-11d1-B709-00A024DDAFD1}")}),
         "[VehicleTypes-new]\r\n0=Tank2\r\n"},
        // A walking vehicle drives: "Foot" is for infantry only.
        {"vehicle walking", 2, nullptr, "单选框_步行方式", "MTNK", "Tank3", "步行",
         kRulesHead + kRulesVehicles + "5=Tank3\r\n" + kRulesAircraft + kRulesBuildings + kRulesUnits +
             Section("Tank3", {{"UIName=Name:Tank3", "Name=Tank3", "Image=MTNK", "Points=15", "Size=8",
                                "Category=AFV"},
                               kCommon,
                               MovementLines("Normal", "Track", kDrive)}),
         "[VehicleTypes-new]\r\n0=Tank3\r\n"},
        {"ship sailing", 2, "单选框_船只", "单选框_航行", "DEST", "Boat1", "航行",
         kRulesHead + kRulesVehicles + "5=Boat1\r\n" + kRulesAircraft + kRulesBuildings + kRulesUnits +
             Section("Boat1", {{"UIName=Name:Boat1", "Name=Boat1", "Image=DEST", "Points=15", "Size=3",
                                "Category=AFV"},
                               kCommon,
                               MovementLines("Water", "Float", "{2BEA74E1-7CCA-11d3-BE14-00104B62A16C}")}),
         "[VehicleTypes-new]\r\n0=Boat1\r\n"},
        {"aircraft flying", 3, nullptr, "单选框_飞行方式", "ORCA", "Jet1", "飞行",
         kRulesHead + kRulesVehicles + kRulesAircraft + "3=Jet1\r\n" + kRulesBuildings + kRulesUnits +
             Section("Jet1", {{"UIName=Name:Jet1", "Name=Jet1", "Image=NoSuchPicture", "Points=15", "Size=5",
                               "Category=AirPower"},
                              kCommon,
                              kFly,
                              // "SpeedType" of the fly keys is set again in place
                              {"MovementZone=Fly", "MovementRestrictedTo=Fly",
                               std::string("Locomotor=") + kJumpjet}}),
         "[AircraftTypes-new]\r\n0=Jet1\r\n"},
        {"building", 4, nullptr, nullptr, "GAPOWR", "Plant1", "两栖",
         kRulesHead + kRulesVehicles + kRulesAircraft + kRulesBuildings + "2=Plant1\r\n" + kRulesUnits +
             Section("Plant1", {{"UIName=Name:Plant1", "Name=Plant1", "Image=GAPOWR",
                                 "Points=15", "Size="}}),
         "[BuildingTypes-new]\r\n0=Plant1\r\n"},
    };
    // Every case restores the rules file and removes the log, so each starts from kRules and an
    // empty log numbered from 0.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Spit(qm::RulesPath, kRules);
        std::remove(SettingsFile().c_str());
        prompts.Clear();
        sounds.played.clear();
        auto w = Open(tc.category);
        // Buttons are found by object name, so the case table can name them as plain strings.
        if (tc.categoryButton) w->findChild<QRadioButton*>(QString::fromUtf8(tc.categoryButton))->click();
        if (tc.movementButton) w->findChild<QRadioButton*>(QString::fromUtf8(tc.movementButton))->click();
        if (tc.appearance) Choose(*w, tc.appearance);
        // The sound is started and the log written before the question is asked.
        size_t soundsAtQuestion = 0;
        std::string logAtQuestion;
        prompts.onShow = [&](const ShownPrompt&) {
            soundsAtQuestion = sounds.played.size();
            logAtQuestion = Slurp(SettingsFile());
        };
        Generate(*w, QString::fromLatin1(tc.id));
        // Removed because it captures locals that go out of scope at the end of this iteration.
        prompts.onShow = nullptr;

        EXPECT_EQ(Slurp(qm::RulesPath), tc.rules);
        EXPECT_EQ(Slurp(SettingsFile()), tc.log);
        // With no movement button clicked, the amphibious value set on opening is what gets
        // written, as the vehicle case with none shows.
        EXPECT_EQ(qm::NewUnitMovement, Gbk(tc.movement));
        EXPECT_EQ(sounds.played, std::vector<Sound>{Sound::Success});
        EXPECT_EQ(soundsAtQuestion, 1u);
        EXPECT_EQ(logAtQuestion, tc.log);
        ASSERT_EQ(prompts.shown().size(), 1u);
        const ShownPrompt& q = prompts.shown()[0];
        EXPECT_EQ(q.kind, ShownPrompt::Kind::Question);
        // The folder has no string table: the question says what the game will show.
        const QString label = QStringLiteral("Name:") + QString::fromLatin1(tc.id);
        EXPECT_EQ(q.text, kEditNowQuestion +
                              QStringLiteral("\r\n\r\n游戏文件夹中没有可写入的字符串表，游戏会把该单位的名字显示为"
                                             "“MISSING:%1”，直到 mod 的字符串表中加入标签“%1”。")
                                  .arg(label));
        EXPECT_EQ(q.caption, QStringLiteral("提示："));
        EXPECT_EQ(q.icon, PromptIcon::Information);
        EXPECT_TRUE(edits.empty()) << "after No the editor is left alone";
        EXPECT_TRUE(w->isVisible()) << "the window stays open";
        EXPECT_EQ(w->编辑框_新单位名称->text(), QString::fromLatin1(tc.id));
    }
}

// Refused IDs: a message, then the failure sound, and no file changes.
TEST_F(NewUnitWindowTest, RefusesIdsThatAreTakenOrNotPlain) {
    // A taken ID is one already used anywhere in the file: in any registry, in a registry value
    // ahead of a comment, or as any section name, compared without regard to letter case.
    const QString taken = QStringLiteral("存在的单位名称！");
    const QString notPlain = QStringLiteral("单位名称必须为英文或数字！");
    const struct {
        const char* name;
        int category;
        QString id;
        const QString& message;
    } cases[] = {
        {"listed in the chosen registry", 1, "E1", taken},
        {"other letter case", 1, "e1", taken},
        {"listed in another registry only", 2, "engineer", taken},
        {"listed before a comment", 4, "htnk", taken},
        {"a weapon's section", 3, "MEDUSA", taken},
        {"the General section", 2, "general", taken},
        {"empty", 1, "", notPlain},
        {"blank inside", 2, "Ab c", notPlain},
        {"leading blank", 2, " Abc", notPlain},
        {"Chinese", 2, QStringLiteral("坦克1"), notPlain},
        {"hyphen", 2, "A-1", notPlain},
        {"section syntax", 2, "A]", notPlain},
    };
    // Each case checks one message, shown before the failure sound, and that neither file changes.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        prompts.Clear();
        sounds.played.clear();
        auto w = Open(tc.category);
        // 99 is a marker: if no prompt is shown, the count stays 99 and the check below fails.
        size_t soundsAtMessage = 99;
        prompts.onShow = [&](const ShownPrompt&) { soundsAtMessage = sounds.played.size(); };
        Generate(*w, tc.id);
        prompts.onShow = nullptr;
        ASSERT_EQ(prompts.shown().size(), 1u);
        const ShownPrompt& m = prompts.shown()[0];
        EXPECT_EQ(m.kind, ShownPrompt::Kind::Message);
        EXPECT_EQ(m.text, tc.message);
        EXPECT_EQ(m.caption, QStringLiteral("信息："));
        EXPECT_EQ(m.icon, PromptIcon::Information);
        EXPECT_EQ(soundsAtMessage, 0u) << "the sound follows the message";
        EXPECT_EQ(sounds.played, std::vector<Sound>{Sound::Failure});
        EXPECT_EQ(Slurp(qm::RulesPath), kRules);
        EXPECT_FALSE(qm::FileExists(SettingsFile()));
    }
}

// With "请选择单位外观..." selected the unit would have no art: refused like a taken ID, and
// nothing is written, whatever the category and whether a look was chosen before.
TEST_F(NewUnitWindowTest, RefusesToGenerateWithoutAnAppearance) {
    // All four categories, each opened fresh and also after choosing a look and going back, since
    // going back must clear the choice as fully as never choosing.
    for (int category : {1, 2, 3, 4}) {
        for (bool chosenBefore : {false, true}) {
            SCOPED_TRACE(std::to_string(category) + (chosenBefore ? " chosen, then back" : ""));
            prompts.Clear();
            sounds.played.clear();
            auto w = Open(category);
            if (chosenBefore) {
                Choose(*w, kWithPicture.at(qm::NewUnitRegistry));
                w->组合框_外观->setCurrentIndex(0);
            }
            ASSERT_EQ(w->组合框_外观->currentText(), QStringLiteral("请选择单位外观..."));
            size_t soundsAtMessage = 99;
            prompts.onShow = [&](const ShownPrompt&) { soundsAtMessage = sounds.played.size(); };
            // A valid, unused ID, so the placeholder appearance is the only reason for refusal.
            Generate(*w, "Fresh1");
            prompts.onShow = nullptr;
            ASSERT_EQ(prompts.shown().size(), 1u);
            const ShownPrompt& m = prompts.shown()[0];
            EXPECT_EQ(m.kind, ShownPrompt::Kind::Message);
            EXPECT_EQ(m.text, QStringLiteral("请先选择单位外观！\r\n\r\n新单位将使用所选单位的外观。"));
            EXPECT_EQ(m.caption, QStringLiteral("信息："));
            EXPECT_EQ(m.icon, PromptIcon::Information);
            EXPECT_EQ(soundsAtMessage, 0u) << "the sound follows the message";
            EXPECT_EQ(sounds.played, std::vector<Sound>{Sound::Failure});
            EXPECT_EQ(Slurp(qm::RulesPath), kRules);
            EXPECT_FALSE(qm::FileExists(SettingsFile()));
            EXPECT_TRUE(edits.empty());
        }
    }
}

// Real mods use "_" in their IDs; the wizard takes it.
TEST_F(NewUnitWindowTest, AcceptsAnIdWithAnUnderscore) {
    // An underscore passes the plain-ID check that rejects blanks, hyphens and brackets.
    auto w = Open(2);
    Choose(*w, "MTNK");
    Generate(*w, "My_Tank_2");
    EXPECT_EQ(sounds.played, std::vector<Sound>{Sound::Success});
    // VehicleTypes ends at key 4, so the new entry takes key 5.
    EXPECT_EQ(qm::ReadProfileValue(qm::RulesPath, "VehicleTypes", "5"), "My_Tank_2");
    EXPECT_EQ(qm::ReadProfileValue(qm::RulesPath, "My_Tank_2", "Image"), "MTNK");
}

// The log numbers the generated units of a registry; the same ID again is refused.
TEST_F(NewUnitWindowTest, LogCountsUnitsAndTheSameIdIsRefusedTheSecondTime) {
    // The same window generates four times in a row, without reopening between attempts.
    auto w = Open(2);
    Choose(*w, "MTNK");
    Generate(*w, "Tank1");
    const std::string rulesAfterFirst = Slurp(qm::RulesPath);
    // The first Tank1 is now a section and a registry value, so repeating it is refused and the
    // rules file stays as after the first generation.
    Generate(*w, "Tank1");
    EXPECT_EQ(prompts.shown().back().text, QStringLiteral("存在的单位名称！"));
    EXPECT_EQ(Slurp(qm::RulesPath), rulesAfterFirst);
    // The check ignores letter case, so "tank1" clashes with Tank1.
    Generate(*w, "tank1");
    EXPECT_EQ(prompts.shown().back().text, QStringLiteral("存在的单位名称！"));
    Generate(*w, "Tank2");
    // Log keys count this registry's generated units from 0; the two refusals add nothing.
    EXPECT_EQ(Slurp(SettingsFile()), "[VehicleTypes-new]\r\n0=Tank1\r\n1=Tank2\r\n");
    EXPECT_EQ(sounds.played,
              (std::vector<Sound>{Sound::Success, Sound::Failure, Sound::Failure, Sound::Success}));
    // Registry keys keep growing past the highest one: Tank1 got 5 and Tank2 got 6.
    EXPECT_NE(Slurp(qm::RulesPath).find("[VehicleTypes]\r\n1=MTNK\r\n3=DEST\r\n4=HTNK ;the heavy tank\r\n"
                                        "5=Tank1\r\n6=Tank2\r\n"),
              std::string::npos);
}

// Yes hands the editor the category it shows; by then the rebuilt catalogues list the new unit
// last. No leaves the editor alone.
TEST_F(NewUnitWindowTest, YesAsksTheEditorToShowItsCategoryAgain) {
    // The vehicle list before any generation; each case resets the file so this stays the
    // baseline.
    const qm::TextList before = qm::ProgramCatalogues().VehicleList;
    const struct {
        const char* name;
        bool yes;
        const char* current;  // CurrentCategory
        std::vector<std::string> edits;
    } cases[] = {
        {"yes, vehicles on screen", true, "VehicleTypes", {"VehicleTypes"}},
        {"yes, infantry on screen", true, "InfantryTypes", {"InfantryTypes"}},
        {"yes, no category yet", true, "", {""}},
        {"no", false, "VehicleTypes", {}},
    };
    // n gives each case its own ID, so the expected last catalogue entry differs from case to
    // case.
    int n = 0;
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Spit(qm::RulesPath, kRules);
        // Rebuilt from the reset file because the previous case's onEdit rebuilt the catalogues
        // with its unit included.
        qm::BuildCatalogues();
        edits.clear();
        qm::CurrentCategory = tc.current;
        const std::string id = "Tank" + std::to_string(++n);
        qm::TextList rebuilt;
        // The catalogues are rebuilt inside the editor call, so `rebuilt` shows what the editor
        // would find at that moment: the rules already hold the new unit.
        onEdit = [&] {
            qm::BuildCatalogues();
            rebuilt = qm::ProgramCatalogues().VehicleList;
        };
        // The scripted answer applies to the question that follows a successful generation.
        tc.yes ? prompts.AnswerYes() : prompts.AnswerNo();
        auto w = Open(2);
        Choose(*w, "MTNK");
        Generate(*w, QString::fromStdString(id));
        EXPECT_EQ(edits, tc.edits);
        if (tc.yes) {
            ASSERT_EQ(rebuilt.size(), before.size() + 1);
            // The new unit is listed last, as its ID followed by the GBK suffix the catalogue
            // gives it.
            EXPECT_EQ(rebuilt.back(), id + Gbk("-未知"));
        } else {
            EXPECT_EQ(qm::ProgramCatalogues().VehicleList, before);
        }
        EXPECT_TRUE(w->isVisible());
        // The box still holds the placeholder plus the old list: generating does not refill the
        // window's own list.
        EXPECT_EQ(w->组合框_外观->count(), static_cast<int>(before.size()) + 1) << "the list is not refilled";
    }
}

// A rules file that cannot be written: a warning naming it, the failure sound, no log and no
// question.
TEST_F(NewUnitWindowTest, ReportsAFailedWrite) {
    // The folder does not exist, so writing the rules file fails.
    qm::RulesPath = program.file("missing/Rules.ini");
    auto w = Open(2);
    Choose(*w, "MTNK");
    size_t soundsAtMessage = 99;
    prompts.onShow = [&](const ShownPrompt&) { soundsAtMessage = sounds.played.size(); };
    Generate(*w, "Tank1");
    ASSERT_EQ(prompts.shown().size(), 1u);
    const ShownPrompt& m = prompts.shown()[0];
    EXPECT_EQ(m.kind, ShownPrompt::Kind::Message);
    EXPECT_EQ(m.text, QStringLiteral("生成失败！\r\n\r\n无法写入配置文件：") + qm::PathToQt(qm::RulesPath) +
                          QStringLiteral("\r\n\r\n原因：该文件夹不能写入。"));
    EXPECT_EQ(m.caption, QStringLiteral("错误"));
    EXPECT_EQ(m.icon, PromptIcon::Warning);
    // Unlike a refused ID, here the failure sound is started before the warning is shown.
    EXPECT_EQ(soundsAtMessage, 1u);
    EXPECT_EQ(sounds.played, std::vector<Sound>{Sound::Failure});
    EXPECT_FALSE(qm::FileExists(SettingsFile()));
    // The failed write creates neither the rules file nor the log, and the editor is not asked to
    // show anything.
    EXPECT_FALSE(qm::FileExists(qm::RulesPath));
    EXPECT_TRUE(edits.empty());
}

}  // namespace
}  // namespace qmtest
