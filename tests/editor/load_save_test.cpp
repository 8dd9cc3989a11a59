// Loading a unit into the form and saving it back: the widgets against the file, list
// matching, tech levels, the build limit, the picture, and the bytes a save writes.
#include <sys/stat.h>

#include <filesystem>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "ui/qt_text.h"
#include "catalogue/picture_package.h"
#include "editor/form_texts.h"
#include "editor_test.h"
#include "files/backups.h"
#include "rules/editor_backup_policy.h"
#include "ini/profile_file.h"
#include "rules/settings.h"

namespace qmtest {
namespace {

using LoadSaveTest = EditorTest;

// How the game reads a flag: the value up to ";", trimmed, starting with y, t or 1.
bool FlagSet(const std::string& value) {
    // The value is cut at the first ";" (with none, the whole string is kept) and then trimmed.
    // For example, " Yes ; note" becomes "Yes" and counts as set, while an empty or missing value
    // counts as unset.
    const std::string cut = qm::TrimBlanks(value.substr(0, value.find(';')));
    return !cut.empty() && std::string("yYtT1").find(cut[0]) != std::string::npos;
}

// One stock unit to check: the entry button that shows its list, the section name that decides
// which keys apply, and the unit's ID.
struct LoadCase {
    Entry entry;
    const char* category;
    const char* id;
};

class StockLoadTest : public EditorTest, public ::testing::WithParamInterface<LoadCase> {};

// Every field against the stock record, read straight from the file.
TEST_P(StockLoadTest, FillsTheFormFromTheRecord) {
    const LoadCase& k = GetParam();
    auto& w = Open(qm::TemplateBytes(2));
    Click(k.entry);
    Select(k.id);
    const std::string category = k.category;
    // Buildings keep Power and Adjacent in the two boxes that other units use for Speed and
    // PhysicalSize, so the key checked for those boxes depends on the category.
    const bool building = category == "BuildingTypes";

    std::vector<std::pair<const char*, QLineEdit*>> texts = {
        {"Prerequisite", w.编辑框_生产前提}, {"Cost", w.编辑框_成本}, {"Strength", w.编辑框_生命},
        {"BuildLimit", w.编辑框_限制数量},   {"Sight", w.编辑框_视野}, {"Passengers", w.编辑框_容量},
        {building ? "Power" : "Speed", w.编辑框_速度},
        {building ? "Adjacent" : "PhysicalSize", w.编辑框_占位}};
    // Each line edit must show the record's raw value, converted from GBK.
    for (const auto& [key, box] : texts)
        EXPECT_EQ(box->text(), qm::GbkToQt(Value(k.id, key))) << key;

    std::vector<std::pair<const char*, QCheckBox*>> flags = {
        {"AllowedToStartInMultiplayer", w.选择框_开始拥有}, {"SelfHealing", w.选择框_自动回血},
        {"Deployer", w.选择框_可以展开},   {"DeployFire", w.选择框_展开射击},
        {"ImmuneToPsionics", w.选择框_不受控制}, {"Explodes", w.选择框_死亡爆炸}};
    // 选择框_碾压步兵 stands for AIBuildThis on buildings and for Crusher on vehicles, so infantry and
    // aircraft never check it.
    if (!building) flags.push_back({"OpportunityFire", w.选择框_移动攻击});
    if (building) flags.push_back({"AIBuildThis", w.选择框_碾压步兵});
    if (category == "VehicleTypes") {
        flags.push_back({"CrateGoodie", w.选择框_可宝箱获得});
        flags.push_back({"Crusher", w.选择框_碾压步兵});
    }
    if (category != "AircraftTypes") {
        flags.push_back({"C4", w.选择框_可以爆破});
        flags.push_back({"Occupier", w.选择框_可进建筑});
        flags.push_back({"CanDisguise", w.选择框_可以变身});
        flags.push_back({"PermaDisguise", w.选择框_长时变身});
    }
    // Counts the ticked boxes, so the test can later prove that at least one flag was really
    // compared as set.
    int checked = 0;
    for (const auto& [key, box] : flags) {
        EXPECT_EQ(box->isChecked(), FlagSet(Value(k.id, key))) << key;
        checked += box->isChecked();
    }
    // "不能被碾压" is checked when "Crushable" is turned off.
    const std::string crushable = qm::TrimBlanks(Value(k.id, "Crushable"));
    // The inverse flag reads Crushable's first character after trimming, with no ";" cut. It is
    // checked only for n, N, f, F or 0, so a missing key or "yes" leaves it unchecked.
    EXPECT_EQ(w.选择框_不能碾压->isChecked(),
              !crushable.empty() && std::string("nNfF0").find(crushable[0]) != std::string::npos);

    const std::pair<const char*, QComboBox*> lists[] = {
        {"Primary", w.组合框_主武器},     {"Secondary", w.组合框_辅武器},
        {"ElitePrimary", w.组合框_主升级}, {"EliteSecondary", w.组合框_辅升级},
        {"DeathWeapon", w.组合框_死亡武器}, {"Armor", w.组合框_装甲},
        {"RequiredHouses", w.组合框_仅拥有}};
    int selected = 0;
    for (const auto& [key, list] : lists) {
        const std::string value = Value(k.id, key);
        // An empty or missing key must leave the list with no selection.
        if (value.empty()) {
            EXPECT_EQ(list->currentIndex(), -1) << key;
        } else {
            // Both sides go through upper-casing, with ItemId applied to the shown text, so
            // "105MM" in the file matches an item shown in lower case.
            EXPECT_EQ(qm::UpperAscii(qm::ItemId(qm::QtToGbk(list->currentText()))), qm::UpperAscii(value)) << key;
            ++selected;
        }
    }
    // The tech list holds each level's number as item data, which is compared with the number at
    // the front of the stored TechLevel.
    EXPECT_EQ(w.组合框_科技->currentData().toLongLong(), qm::LeadingNumber(Value(k.id, "TechLevel")));

    const qm::TextList owners = qm::ListPieces(Value(k.id, "Owner"));
    const auto boxes = w.CountryBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Box i belongs to kCountryTable[i]. It must be ticked exactly when that table ID is one
        // of the Owner pieces.
        const bool named = std::find(owners.begin(), owners.end(), qm::kCountryTable[i].id) != owners.end();
        EXPECT_EQ(boxes[i]->isChecked(), named) << qm::kCountryTable[i].id;
    }
    // With no Image key, the picture box falls back to the unit's Name.
    const std::string image = Value(k.id, "Image").empty() ? Value(k.id, "Name") : Value(k.id, "Image");
    EXPECT_EQ(w.图片模型_编辑框->text(), qm::GbkToQt(image));
    EXPECT_FALSE(w.单位图片->pixmap().isNull());
    // Not vacuous: the stock units set several of these.
    EXPECT_GT(checked, 0);
    EXPECT_GT(selected, 0);
    EXPECT_FALSE(w.编辑框_成本->text().isEmpty());
}

// One instance for each of the four categories.
INSTANTIATE_TEST_SUITE_P(Stock, StockLoadTest,
                         ::testing::Values(LoadCase{kInfantry, "InfantryTypes", "E1"},
                                           LoadCase{kVehicles, "VehicleTypes", "MTNK"},
                                           LoadCase{kAircraft, "AircraftTypes", "ORCA"},
                                           LoadCase{kBuildings, "BuildingTypes", "GAWEAP"}));

TEST_F(LoadSaveTest, MatchesListItemsByIdAndKeepsUnknownIds) {
    auto& w = Open(SmallRules(R"([MTNK]
Image=GTNK
Primary=105MM
Secondary=Zapper
DeathWeapon=
Armor=HEAVY
DeploysInto=no
[HTNK]
Deployer=yes
CanDisguise=yes
)"));
    Click(kVehicles);
    Select("MTNK");
    EXPECT_EQ(w.组合框_主武器->currentText(), "105mm-炮弹");
    EXPECT_EQ(w.组合框_装甲->currentText(), "heavy-重型装甲");
    // Zapper matches no list item, so it is shown as bare text. That added item is counted in the
    // 178 that follow.
    EXPECT_EQ(w.组合框_辅武器->currentText(), "Zapper");
    EXPECT_EQ(w.组合框_辅武器->count(), 178);
    EXPECT_EQ(w.组合框_死亡武器->currentIndex(), -1);
    // DeploysInto=no leaves its box unticked and the list disabled, but the list still shows the
    // stored "no".
    EXPECT_FALSE(w.选择框_车辆变身->isChecked());
    EXPECT_FALSE(w.组合框_车辆变身->isEnabled());
    EXPECT_EQ(w.组合框_车辆变身->currentText(), "no");
    EXPECT_EQ(w.单位图片->pixmap().size(), QSize(60, 48));  // from Picture.pic

    // Dependent controls follow the loaded boxes.
    Select("HTNK");
    // HTNK's Deployer and CanDisguise enable the controls that depend on them.
    EXPECT_TRUE(w.选择框_展开射击->isEnabled());
    EXPECT_TRUE(w.选择框_长时变身->isEnabled());
    // HTNK has no Secondary, so the Zapper item added for MTNK must not stay selected.
    EXPECT_EQ(w.组合框_辅武器->currentIndex(), -1);
    EXPECT_EQ(w.单位图片->pixmap().size(), QSize(10, 10));  // None.pic

    Select("MTNK");
    // Loading MTNK again finds the added Zapper item instead of adding a second one, so the count
    // is unchanged.
    EXPECT_EQ(w.组合框_辅武器->count(), 178);
    EXPECT_EQ(w.组合框_辅武器->currentText(), "Zapper");

    // No record, no image or name: the picture comes by the item's Chinese name.
    Select("TELE");
    EXPECT_TRUE(w.编辑框_成本->text().isEmpty());
    EXPECT_EQ(w.组合框_主武器->currentIndex(), -1);
    EXPECT_EQ(w.单位图片->pixmap().size(), QSize(60, 48));
    // Loading and switching units play no sound.
    EXPECT_TRUE(sounds.played.empty());
}

// IDs of a mod that hold a "-" are added whole, found again and saved back as stored.
TEST_F(LoadSaveTest, UnknownIdsWithAHyphenSurviveASave) {
    auto& w = Open(SmallRules(R"([MTNK]
Primary=Rail-Gun
DeploysInto=GA-WEAP
)"));
    Click(kVehicles);
    Select("MTNK");
    // Switching away and back makes the editor search the list for the added hyphenated item a
    // second time.
    Select("HTNK");
    Select("MTNK");
    EXPECT_EQ(w.组合框_主武器->currentText(), "Rail-Gun");
    EXPECT_EQ(w.组合框_主武器->count(), 178);
    EXPECT_EQ(w.组合框_车辆变身->currentText(), "GA-WEAP");
    // Saving without edits must write the stored IDs back unchanged.
    Save();
    EXPECT_EQ(Value("MTNK", "Primary"), "Rail-Gun");
    EXPECT_EQ(Value("MTNK", "DeploysInto"), "GA-WEAP");
}

TEST_F(LoadSaveTest, TechLevelsMatchByValueAndOthersSurviveASave) {
    auto& w = Open(SmallRules("[E1]\r\nTechLevel=1\r\n"));
    Click(kInfantry);
    // The cases run in order on one file, so the last one repeats "10" to show that an unknown
    // level found again is not added twice.
    const struct {
        const char* stored;  // nullptr: no key
        const char* shown;   // "" for no selection
        const char* saved;
    } cases[] = {{"-1", "-1(不可建造)", "-1"}, {"5", "5", "5"},  {"1", "1(建议)", "1"},
                 {"10", "10", "10"},           {nullptr, "", ""}, {"10", "10", "10"}};
    for (const auto& c : cases) {
        // Writes straight to the file. Selecting SNIPE and then E1 makes the editor load the new
        // value.
        if (c.stored) qm::WriteProfileValue(rulesPath, "E1", "TechLevel", c.stored);
        else qm::DeleteProfileKey(rulesPath, "E1", "TechLevel");
        Select("SNIPE");
        Select("E1");
        EXPECT_EQ(w.组合框_科技->currentText(), c.shown) << (c.stored ? c.stored : "missing");
        Save();
        // When the key is missing, the saved value reads back empty.
        EXPECT_EQ(Value("E1", "TechLevel"), c.saved);
    }
    EXPECT_EQ(w.组合框_科技->count(), 11);  // "10" was added once
}

TEST_F(LoadSaveTest, BuildLimitSetsItsBox) {
    // The key being present ticks the box, even with a limit of 0.
    auto& w = Open(SmallRules("[E1]\r\nBuildLimit=0\r\n"));
    Click(kInfantry);
    Select("E1");
    EXPECT_TRUE(w.选择框_限制数量->isChecked());
    EXPECT_TRUE(w.编辑框_限制数量->isEnabled());
    // An enabled limit box has a white base, while a disabled one (below) is grey (236, 236, 236).
    EXPECT_EQ(w.编辑框_限制数量->palette().color(QPalette::Base), QColor(255, 255, 255));
    Select("SNIPE");
    EXPECT_FALSE(w.选择框_限制数量->isChecked());
    EXPECT_FALSE(w.编辑框_限制数量->isEnabled());
    EXPECT_EQ(w.编辑框_限制数量->palette().color(QPalette::Base), QColor(236, 236, 236));
}

// Odd blanks in Owner and a comment line let the save test check that untouched text survives byte
// for byte.
const char* const kMtnk = R"([MTNK]
UIName=Name:MTNK
Name=Grizzly Battle Tank
Image=GTNK
Prerequisite=GAWEAP
Owner=Americans, French,Mexicans,Atlantis
Cost=700
Strength=300
Speed=7
Primary=105mm
ElitePrimary=105mmE
DeathWeapon=Demobomb
TechLevel=2
Armor=heavy
RequiredHouses=Alliance
; a comment that stays
Crusher=yes
)";

// Only the keys of changed fields change, in place or added in their order; nothing else in
// the file.
TEST_F(LoadSaveTest, SaveWritesTheFormIntoTheRecord) {
    auto& w = Open(SmallRules(kMtnk));
    const std::string before = Rules();
    Click(kVehicles);
    Select("MTNK");
    w.编辑框_成本->clear();
    // Letters and "-" are refused, so only the digits 7, 5 and 0 land in the box.
    QTest::keyClicks(w.编辑框_成本, "7a5-0");  // whole numbers only
    EXPECT_EQ(w.编辑框_成本->text(), "750");
    Click(w.选择框_自动回血);
    // An exact match finds the item whose text is the bare ID.
    w.组合框_辅武器->setCurrentIndex(w.组合框_辅武器->findText("155mm"));  // a bare ID
    w.组合框_死亡武器->setCurrentIndex(0);  // "None-无"
    w.组合框_仅拥有->setCurrentIndex(0);    // "不设定-None"
    const std::string after = Save();
    // A successful save plays Success once and shows no prompt.
    EXPECT_EQ(sounds.played, std::vector<qm::Sound>{qm::Sound::Success});
    EXPECT_TRUE(prompts.shown().empty());

    // The owners are the same set, written as they were; the keys of untouched fields are
    // neither rewritten nor added.
    const std::string expected = R"([MTNK]
UIName=Name:MTNK
Name=Grizzly Battle Tank
Image=GTNK
Prerequisite=GAWEAP
Owner=Americans, French,Mexicans,Atlantis
Cost=750
Strength=300
Speed=7
Primary=105mm
ElitePrimary=105mmE
DeathWeapon=
TechLevel=2
Armor=heavy
RequiredHouses=
; a comment that stays
Crusher=yes
Secondary=155mm
SelfHealing=yes
)";
    // Changed keys are rewritten in place, with cleared lists written as empty values. The two
    // keys that were absent before, Secondary and SelfHealing, are appended at the end of the
    // section in that order.
    EXPECT_EQ(after, SmallRules(expected));
    // Confirms the baseline was exactly kMtnk, so the comparison above rests on known bytes.
    ASSERT_EQ(before, SmallRules(kMtnk));

    // Saved unchanged, the record stays as it is.
    Select("HTNK");
    Select("MTNK");
    // Reloading from the saved file and saving with no edits must leave the bytes identical.
    EXPECT_EQ(Save(), after);
}

TEST_F(LoadSaveTest, SaveAfterResetWritesTheClearedForm) {
    auto& w = Open(SmallRules(R"([E1]
Owner=Americans,Mexicans,Atlantis
Prerequisite=GAPOWR
Cost=200
BuildLimit=3
OpportunityFire=yes
Crushable=yes
Deployer=yes
Primary=M60
TechLevel=1
)"));
    Click(kInfantry);
    Select("E1");
    Click(w.按钮_重置内容);
    // The reset keeps E1 selected.
    EXPECT_EQ(w.单位列表框->currentItem()->text(0).left(3), "E1-");
    EXPECT_TRUE(w.编辑框_成本->text().isEmpty());
    Save();
    EXPECT_EQ(sounds.played, std::vector<qm::Sound>{qm::Sound::Success});
    // The fields the reset cleared are written; it leaves the build limit, 选择框_移动攻击 and
    // 选择框_不能碾压 as they were, and keys that were empty before stay out.
    const std::vector<std::string> expected = {
        "Owner=", "Prerequisite=", "Cost=", "BuildLimit=3", "OpportunityFire=yes", "Crushable=yes",
        "Deployer=no", "Primary=", "TechLevel="};
    // Section gives the record's key lines in file order.
    EXPECT_EQ(Section("E1"), expected);
}

TEST_F(LoadSaveTest, SaveWithoutAUnitWritesNothing) {
    Open(SmallRules(kMtnk));
    const std::string before = Rules();
    Click(kVehicles);
    // With no unit chosen, a save leaves the file alone, plays Failure and shows no prompt.
    EXPECT_EQ(Save(), before);
    EXPECT_EQ(sounds.played, std::vector<qm::Sound>{qm::Sound::Failure});
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(LoadSaveTest, FailedWriteIsReported) {
    auto& w = Open(SmallRules(kMtnk));
    Click(kVehicles);
    Select("MTNK");
    w.编辑框_成本->setText("800");
    // Points the rules path into a folder this test does not create. The prompt must name that
    // path and report that the folder cannot be written.
    qm::RulesPath = program.file("gone/Rulesmd.ini");
    Save();
    EXPECT_EQ(sounds.played, std::vector<qm::Sound>{qm::Sound::Failure});
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text,
              QString("保存失败！\r\n\r\n无法写入配置文件：") + qm::PathToQt(qm::RulesPath) +
                  "\r\n\r\n原因：该文件夹不能写入。");
    EXPECT_EQ(prompts.shown()[0].caption, "错误");
    EXPECT_EQ(prompts.shown()[0].icon, qm::PromptIcon::Warning);
}

// A backup that cannot be made stops the save, and the message says so.
TEST_F(LoadSaveTest, FailedBackupIsReportedWithItsReason) {
    auto& w = Open(SmallRules(kMtnk));
    Click(kVehicles);
    Select("MTNK");
    const std::string before = Rules();
    // A plain file with the backup folder's name stops the folder from being created.
    Spit(program.file("quillmere-backups"), "a file where the backup folder would go");
    qm::SetBackupPolicy(qm::EditorBackupPolicy());
    // Clears this run's backup record, so this save must attempt a fresh backup.
    qm::ForgetBackupsOfThisRun();
    w.编辑框_成本->setText("800");
    Save();
    // The policy is reset before the checks, so the ASSERT below cannot return with it still set.
    qm::SetBackupPolicy({});
    // The failed backup leaves the rules file untouched.
    EXPECT_EQ(Rules(), before);
    EXPECT_EQ(sounds.played, std::vector<qm::Sound>{qm::Sound::Failure});
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text,
              QString("保存失败！\r\n\r\n无法写入配置文件：") + qm::PathToQt(qm::RulesPath) +
                  "\r\n\r\n无法先备份该文件（quillmere-backups），文件没有改动。" + "\r\n\r\n原因：该文件夹不能写入。");
}

// Opening the editor copies the run's backup ahead; the first save makes that copy the
// backup, and an editor closed without a save leaves nothing behind.
TEST_F(LoadSaveTest, TheFirstSaveTakesTheBackupCopiedAtOpen) {
    qm::SetBackupPolicy(qm::EditorBackupPolicy());
    qm::ForgetBackupsOfThisRun();
    const std::string folder = program.file(qm::kBackupFolderName);
    // Lists the entries in the backup folder whose names start with ".", meaning the copy made
    // ahead at open.
    auto hidden = [&] {
        std::vector<std::string> names;
        if (std::filesystem::is_directory(folder))
            for (auto& e : std::filesystem::directory_iterator(folder))
                if (e.path().filename().string()[0] == '.') names.push_back(e.path().string());
        return names;
    };
    // The first pass closes without saving and the second saves, each on a freshly opened editor.
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "saved" : "closed");
        auto& w = Open(SmallRules(kMtnk));
        const std::string before = Rules();
        // Waits for the background copy, so that exactly one hidden entry can be expected.
        qm::WaitForBackupAhead();
        ASSERT_EQ(hidden().size(), 1u);
        if (!save) {
            // Destroying the editor without a save must remove the whole backup folder.
            editor.reset();
            EXPECT_FALSE(std::filesystem::exists(folder));
            continue;
        }
        struct stat copy;
        ASSERT_EQ(stat(hidden()[0].c_str(), &copy), 0);
        Click(kVehicles);
        Select("MTNK");
        w.编辑框_成本->setText("800");
        Save();
        const auto backups = qm::ListBackups(rulesPath);
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_EQ(Slurp(backups[0].path), before);
        struct stat taken;
        ASSERT_EQ(stat(backups[0].path.c_str(), &taken), 0);
        // An equal inode shows that the backup is the same file as the hidden copy rather than a
        // new copy.
        EXPECT_EQ(taken.st_ino, copy.st_ino);
        // Taking the copy as the backup leaves no hidden entry behind.
        EXPECT_TRUE(hidden().empty());
    }
    // Resets the policy so later tests run without backups.
    qm::SetBackupPolicy({});
}

}  // namespace
}  // namespace qmtest
