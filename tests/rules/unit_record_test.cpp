// LoadUnit, SaveUnit and GetImageName against small rules files.
#include <algorithm>
#include <sstream>

#include "files/file_services.h"
#include "rules/game_value.h"
#include "ini/profile_file.h"
#include "rules/registry.h"
#include "rules/rules_file_test.h"

namespace {

using qm::UnitRecord;
using qmtest::Concat;
using qmtest::Lines;

// One line per member, so a failed comparison shows which member differs.
std::string Describe(const UnitRecord& u) {
    // Prints the same 19 text and 15 flag members that Sentinel fills. A member left out here
    // would never show in a failed comparison.
    std::ostringstream o;
    auto t = [&](const char* n, const std::string& v) { o << n << "=" << v << "\n"; };
    auto f = [&](const char* n, bool v) { o << n << "=" << (v ? "checked" : "unchecked") << "\n"; };
    t("prerequisite", u.prerequisite); t("cost", u.cost); t("strength", u.strength);
    t("buildLimit", u.buildLimit); t("speed", u.speed); t("physicalSize", u.physicalSize);
    t("sight", u.sight); t("passengers", u.passengers);
    f("opportunityFire", u.opportunityFire); f("crusher", u.crusher); f("transform", u.transform);
    f("crateGoodie", u.crateGoodie); f("allowedToStart", u.allowedToStart);
    f("selfHealing", u.selfHealing); f("deployer", u.deployer); f("deployFire", u.deployFire);
    f("c4", u.c4); f("occupier", u.occupier); f("canDisguise", u.canDisguise);
    f("permaDisguise", u.permaDisguise); f("immuneToPsionics", u.immuneToPsionics);
    f("notCrushable", u.notCrushable); f("explodes", u.explodes);
    t("primary", u.primary); t("secondary", u.secondary); t("elitePrimary", u.elitePrimary);
    t("eliteSecondary", u.eliteSecondary); t("deathWeapon", u.deathWeapon); t("armor", u.armor);
    t("techLevel", u.techLevel); t("requiredHouses", u.requiredHouses);
    t("transformTarget", u.transformTarget); t("owner", u.owner); t("imageName", u.imageName);
    return o.str();
}

// A record whose texts are all "keep" and whose flags are all `flags`: what the caller
// passes in; members a category does not read must come back unchanged.
UnitRecord Sentinel(bool flags) {
    // Texts set to "keep" cannot be mistaken for a loaded empty value. Running with flags both
    // false and true catches a category that writes a flag it does not read, whichever value it
    // writes.
    UnitRecord u;
    for (std::string* t : {&u.prerequisite, &u.cost, &u.strength, &u.buildLimit, &u.speed,
                           &u.physicalSize, &u.sight, &u.passengers, &u.primary, &u.secondary,
                           &u.elitePrimary, &u.eliteSecondary, &u.deathWeapon, &u.armor,
                           &u.techLevel, &u.requiredHouses, &u.transformTarget, &u.owner,
                           &u.imageName})
        *t = "keep";
    for (bool* b : {&u.opportunityFire, &u.crusher, &u.transform, &u.crateGoodie,
                    &u.allowedToStart, &u.selfHealing, &u.deployer, &u.deployFire, &u.c4,
                    &u.occupier, &u.canDisguise, &u.permaDisguise, &u.immuneToPsionics,
                    &u.notCrushable, &u.explodes})
        *b = flags;
    return u;
}

// Every key of every category, each with its own value; "Crusher" is the only flag set "no",
// so a building that read it in place of "AIBuildThis" would show.
const char* const kFullRecord =
    "Owner=Americans,French\r\n"
    "Prerequisite=GAPOWR,GAWEAP\r\n"
    "Cost=900\r\n"
    "Strength=400\r\n"
    "BuildLimit=2\r\n"
    "Speed=6\r\n"
    "PhysicalSize=3\r\n"
    "OpportunityFire=yes\r\n"
    "UndeploysInto=AMCV\r\n"
    "Adjacent=4\r\n"
    "Power=-50\r\n"
    "AIBuildThis=yes\r\n"
    "Sight=8\r\n"
    "Image=MTNK\r\n"
    "Name=Grizzly Battle Tank\r\n"
    "Passengers=5\r\n"
    "Primary=105mm\r\n"
    "Secondary=M60\r\n"
    "ElitePrimary=105mmE\r\n"
    "EliteSecondary=M60E\r\n"
    "DeathWeapon=Demobomb\r\n"
    "Armor=heavy\r\n"
    "TechLevel=2\r\n"
    "RequiredHouses=Russians\r\n"
    "CrateGoodie=yes\r\n"
    "Crusher=no\r\n"
    "DeploysInto=GACNST\r\n"
    "AllowedToStartInMultiplayer=yes\r\n"
    "SelfHealing=yes\r\n"
    "Deployer=yes\r\n"
    "DeployFire=yes\r\n"
    "C4=yes\r\n"
    "Occupier=yes\r\n"
    "CanDisguise=yes\r\n"
    "PermaDisguise=yes\r\n"
    "ImmuneToPsionics=yes\r\n"
    "Crushable=yes\r\n"
    "Explodes=yes\r\n";

// The fixture supplies the rules object, WriteRules, RulesBytes, Section and the temporary dir
// used below.
class UnitRecordTest : public qmtest::RulesFileTest {};

TEST_F(UnitRecordTest, LoadFillsExactlyTheMembersOfTheCategory) {
    // The [Other] section after FULL holds its own Cost, so a read that ran past FULL's end would
    // give 1 in place of 900.
    WriteRules(std::string("[General]\r\nName=Test\r\n[FULL]\r\n") + kFullRecord +
               "[Other]\r\nCost=1\r\n");
    for (const char* category : {qm::kInfantryTypes, qm::kVehicleTypes, qm::kAircraftTypes,
                                 qm::kBuildingTypes}) {
        for (bool flags : {false, true}) {
            SCOPED_TRACE(std::string(category) + (flags ? " from checked" : " from unchecked"));
            const std::string c = category;
            // Starting from the sentinel means every member a category does not read must still
            // hold "keep" or this pass's flag value.
            UnitRecord expected = Sentinel(flags);
            // All four categories read these texts, BuildLimit and Passengers included, and the
            // six flags set just below.
            expected.owner = "Americans,French";
            expected.prerequisite = "GAPOWR,GAWEAP";
            expected.cost = "900";
            expected.strength = "400";
            expected.buildLimit = "2";
            expected.sight = "8";
            expected.imageName = "MTNK";
            expected.passengers = "5";
            expected.primary = "105mm";
            expected.secondary = "M60";
            expected.elitePrimary = "105mmE";
            expected.eliteSecondary = "M60E";
            expected.deathWeapon = "Demobomb";
            expected.armor = "heavy";
            expected.techLevel = "2";
            expected.requiredHouses = "Russians";
            expected.allowedToStart = expected.selfHealing = expected.deployer =
                expected.deployFire = expected.immuneToPsionics = expected.explodes = true;
            expected.notCrushable = false;  // "Crushable=yes"
            // A building reads Power into speed, Adjacent into physicalSize and AIBuildThis into
            // crusher. It takes UndeploysInto as its target with the box checked, and leaves
            // opportunityFire at the sentinel value.
            if (c == qm::kBuildingTypes) {
                expected.speed = "-50";
                expected.physicalSize = "4";
                expected.crusher = true;
                expected.transform = true;
                expected.transformTarget = "AMCV";
            } else {
                expected.speed = "6";
                expected.physicalSize = "3";
                expected.opportunityFire = true;
            }
            // Only vehicles read CrateGoodie and the real Crusher key, here "no", and they take
            // DeploysInto as their target.
            if (c == qm::kVehicleTypes) {
                expected.crateGoodie = true;
                expected.crusher = false;
                expected.transform = true;
                expected.transformTarget = "GACNST";
            }
            // Aircraft skip C4, Occupier, CanDisguise and PermaDisguise, while the other three
            // categories read all four.
            if (c != qm::kAircraftTypes)
                expected.c4 = expected.occupier = expected.canDisguise = expected.permaDisguise = true;

            UnitRecord got = Sentinel(flags);
            EXPECT_TRUE(rules.LoadUnit(c, "FULL", got));
            EXPECT_EQ(Describe(got), Describe(expected));
        }
    }
}

TEST_F(UnitRecordTest, MissingSectionLoadsAsEmptyRecord) {
    WriteRules("[General]\r\nName=Test\r\n");
    UnitRecord got = Sentinel(true);
    // A missing section still loads with true rather than failing, and it clears what it reads.
    EXPECT_TRUE(rules.LoadUnit(qm::kVehicleTypes, "NOSUCH", got));
    // A vehicle reads every member, so every one comes back empty or unchecked.
    EXPECT_EQ(Describe(got), Describe(UnitRecord{}));
}

TEST_F(UnitRecordTest, EmptyCategoryOrIdTouchesNothing) {
    const std::string original = std::string("[U]\r\n") + kFullRecord;
    WriteRules(original);
    const std::pair<std::string, std::string> cases[] = {
        {"", "U"}, {qm::kInfantryTypes, ""}, {"", ""}};
    for (const auto& [category, id] : cases) {
        SCOPED_TRACE("category '" + category + "', id '" + id + "'");
        UnitRecord u = Sentinel(true);
        // An empty category or id makes both calls return false, with the record and the file
        // untouched.
        EXPECT_FALSE(rules.LoadUnit(category, id, u));
        EXPECT_EQ(Describe(u), Describe(Sentinel(true)));
        // An empty loaded record paired with a full sentinel makes every member differ, so any
        // write that slipped through would change the file.
        EXPECT_FALSE(rules.SaveUnit(category, id, UnitRecord{}, Sentinel(true)));
        EXPECT_EQ(RulesBytes(), original);
    }
}

// Flags are read the way the game reads them; a changed flag is saved as "yes" or "no" and
// keeps its comment, an unchanged one is not written.
TEST_F(UnitRecordTest, FlagValuesAsTheGameReadsThem) {
    struct Case {
        const char* line;  // the SelfHealing line, or nullptr for a missing key
        bool set;
    };
    // A flag is set when its value, once blanks, quotes and a trailing comment are stripped, is
    // one of the yes, y, true, T or 1 forms listed. The values no, false, 0, 2 and nope read as
    // unset, and so do an empty value, a bare comment and a missing key.
    const Case cases[] = {
        {"SelfHealing=yes", true},          {"SelfHealing=Yes", true},
        {"SelfHealing=YES", true},          {"SelfHealing=y", true},
        {"SelfHealing=true", true},         {"SelfHealing=True", true},
        {"SelfHealing=T", true},            {"SelfHealing=1", true},
        {"SelfHealing=yes ;comment", true}, {"SelfHealing=yes;comment", true},
        {"SelfHealing= \"yes\" ", true},    {"SelfHealing=no", false},
        {"SelfHealing=No", false},          {"SelfHealing=false", false},
        {"SelfHealing=0", false},           {"SelfHealing=", false},
        {"SelfHealing=; yes", false},       {"SelfHealing=nope", false},
        {"SelfHealing=2", false},           {nullptr, false},
    };
    // One section per case, U0, U1 and so on, each with Cost=1 so the section exists even when its
    // SelfHealing line is absent.
    std::string file;
    for (size_t i = 0; i < std::size(cases); ++i) {
        file += "[U" + std::to_string(i) + "]\r\nCost=1\r\n";
        if (cases[i].line) file += std::string(cases[i].line) + "\r\n";
    }
    WriteRules(file);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string id = "U" + std::to_string(i);
        SCOPED_TRACE(cases[i].line ? cases[i].line : "missing");
        UnitRecord u;
        ASSERT_TRUE(rules.LoadUnit(qm::kInfantryTypes, id, u));
        EXPECT_EQ(u.selfHealing, cases[i].set);
        // Passing the loaded record as both old and new must write nothing, whatever form the
        // stored value had.
        const std::string before = RulesBytes();
        ASSERT_TRUE(rules.SaveUnit(qm::kInfantryTypes, id, u, u));
        EXPECT_EQ(RulesBytes(), before);

        UnitRecord toggled = u;
        // Toggling writes the opposite value. It is compared through GameValue because the stored
        // line may still carry its comment.
        toggled.selfHealing = !u.selfHealing;
        ASSERT_TRUE(rules.SaveUnit(qm::kInfantryTypes, id, u, toggled));
        const std::string stored = qm::ReadProfileValue(qm::RulesPath, id, "SelfHealing");
        EXPECT_EQ(qm::GameValue(stored), cases[i].set ? "no" : "yes");
        // For the cases with a comment, the rewritten line must still hold it after the new value.
        if (cases[i].line && std::string(cases[i].line).find(';') != std::string::npos) {
            EXPECT_NE(stored.find(';'), std::string::npos) << "the comment stays: " << stored;
        }
    }
}

// "不能被碾压" shows "Crushable" turned off: checked for a clear "no", and a save writes "no" for
// a checked box and "yes" for an unchecked one.
TEST_F(UnitRecordTest, NotCrushableShowsCrushableTurnedOff) {
    // Crushable reads inverted: no, No with a comment, and false check the box. Yes, an empty
    // value and a missing key leave it unchecked.
    const std::pair<const char*, bool> loads[] = {
        {"Crushable=yes", false}, {"Crushable=no", true},  {"Crushable=No ;x", true},
        {"Crushable=false", true}, {"Crushable=", false}, {nullptr, false}};
    std::string file;
    for (size_t i = 0; i < std::size(loads); ++i) {
        file += "[C" + std::to_string(i) + "]\r\nCost=1\r\n";
        if (loads[i].first) file += std::string(loads[i].first) + "\r\n";
    }
    WriteRules(file);
    for (size_t i = 0; i < std::size(loads); ++i) {
        SCOPED_TRACE(loads[i].first ? loads[i].first : "missing");
        const std::string id = "C" + std::to_string(i);
        UnitRecord u;
        ASSERT_TRUE(rules.LoadUnit(qm::kInfantryTypes, id, u));
        EXPECT_EQ(u.notCrushable, loads[i].second);
        UnitRecord toggled = u;
        toggled.notCrushable = !u.notCrushable;
        ASSERT_TRUE(rules.SaveUnit(qm::kInfantryTypes, id, u, toggled));
        EXPECT_EQ(qm::GameValue(qm::ReadProfileValue(qm::RulesPath, id, "Crushable")),
                  toggled.notCrushable ? "no" : "yes");
    }
}

TEST_F(UnitRecordTest, GetImageNameFallsBackToName) {
    WriteRules(
        "[A]\r\nImage=GI\r\nName=Soldier\r\n"
        "[B]\r\nImage=\r\nName=Aegis Cruiser\r\n"
        "[C]\r\nName=Tanya\r\n"
        "[D]\r\nCost=1\r\n");
    // A non-empty Image wins. An empty or missing Image falls back to Name, and a section with
    // neither, or no section at all, gives an empty string.
    EXPECT_EQ(rules.GetImageName("A"), "GI");
    EXPECT_EQ(rules.GetImageName("B"), "Aegis Cruiser");
    EXPECT_EQ(rules.GetImageName("C"), "Tanya");
    EXPECT_EQ(rules.GetImageName("D"), "");
    EXPECT_EQ(rules.GetImageName("NOSUCH"), "");
}

// The record the save tests write.
UnitRecord FormRecord() {
    // Texts left empty here, such as buildLimit and secondary, are empty before and after the save
    // and so are not written.
    UnitRecord u;
    u.owner = "Americans";
    u.prerequisite = "GAPOWR";
    u.cost = "700";
    u.strength = "300";
    u.speed = "5";
    u.physicalSize = "2";
    u.sight = "6";
    u.opportunityFire = u.crusher = u.transform = u.crateGoodie = true;
    u.selfHealing = u.c4 = u.immuneToPsionics = u.notCrushable = true;
    u.primary = "M60";
    u.elitePrimary = "M60E";
    u.armor = "flak";
    u.techLevel = "1";
    u.transformTarget = "GAPILE";
    // Image is set only to show that SaveUnit never writes it: no expected section contains an
    // Image line.
    u.imageName = "NOT WRITTEN";
    return u;
}

// Saving every field changed into a record that has only "Name" and "Cost": "Cost" is replaced
// in place, the other changed keys are added in the save order, unchanged ones (empty before
// and after) are not written, and neither "Name", "Image" nor "Size" is.
TEST_F(UnitRecordTest, SaveWritesTheChangedKeysInTheCategoryOrder) {
    // Name and Cost already sit in each section. Cost is replaced in place with 700, and the added
    // keys follow it in save order.
    const Lines head = {"Name=Thing", "Cost=700", "Owner=Americans", "Prerequisite=GAPOWR",
                        "Strength=300"};
    // PhysicalSize is written before Speed, even though FormRecord sets speed first.
    const Lines unitBody = {"PhysicalSize=2", "Speed=5", "OpportunityFire=yes", "Sight=6"};
    const Lines lists = {"Primary=M60", "ElitePrimary=M60E", "Armor=flak", "TechLevel=1",
                         "SelfHealing=yes"};
    // Aircraft write no C4, matching what they load.
    const Lines disguise = {"C4=yes"};
    const Lines tail = {"ImmuneToPsionics=yes", "Crushable=no"};
    // A building writes physicalSize as Adjacent and speed as Power. It adds Trainable because an
    // elite weapon appears, and writes crusher as AIBuildThis and its target as UndeploysInto,
    // then Sight. It writes no OpportunityFire.
    const struct {
        const char* category;
        Lines expected;
    } cases[] = {
        {qm::kInfantryTypes, Concat({head, unitBody, lists, disguise, tail})},
        {qm::kVehicleTypes,
         Concat({head, unitBody, {"CrateGoodie=yes", "Crusher=yes", "DeploysInto=GAPILE"}, lists,
                 disguise, tail})},
        {qm::kAircraftTypes, Concat({head, unitBody, lists, tail})},
        {qm::kBuildingTypes,
         Concat({head,
                 {"Adjacent=2", "Power=5", "Trainable=yes", "AIBuildThis=yes",
                  "UndeploysInto=GAPILE", "Sight=6"},
                 lists, disguise, tail})},
    };
    const std::string other = "[Other]\r\nCost=1\r\n";
    std::string file = "[General]\r\nName=Test\r\n";
    // Each section is named after its category, so the same string serves as category and id. Each
    // starts with Name=Thing and Cost=5.
    for (const auto& c : cases) file += std::string("[") + c.category + "]\r\nName=Thing\r\nCost=5\r\n";
    WriteRules(file + other);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        UnitRecord loaded;
        ASSERT_TRUE(rules.LoadUnit(c.category, c.category, loaded));
        // The loaded record holds only Cost, so every other non-empty member of FormRecord counts
        // as changed.
        EXPECT_TRUE(rules.SaveUnit(c.category, c.category, loaded, FormRecord()));
        EXPECT_EQ(Section(c.category), c.expected);
    }
    // Sections outside the saved ones keep their lines exactly.
    EXPECT_EQ(Section("General"), (Lines{"Name=Test"}));
    EXPECT_EQ(Section("Other"), (Lines{"Cost=1"}));
}

// A record formatted the way modders' files are: comments after values, "Yes" flags, a
// "Size=6" vehicle, owners with blanks and foreign countries, mixed-case weapon IDs.
const char* const kModdedRecord =
    "[MODTANK]\r\n"
    "UIName=Name:MODTANK\r\n"
    "Owner=Americans, French,Mexicans ; who builds it\r\n"
    "Prerequisite=GAWEAP , GATECH\r\n"
    "Cost = 1200\t; dollars\r\n"
    "Strength=400\r\n"
    "Speed=6 ;fast\r\n"
    "Size=6\r\n"
    "Crusher=Yes\r\n"
    "Primary=105MM\r\n"
    "EliteSecondary=ParaE ; upgraded\r\n"
    "RequiredHouses=Americans    ;只能被\r\n"
    "DeploysInto=no\r\n"
    "TechLevel=02 ; early\r\n"
    "Crushable=no\r\n"
    "\r\n[NEXT]\r\nCost=1\r\n";

TEST_F(UnitRecordTest, ValuesLoadAsTheGameReadsThem) {
    WriteRules(kModdedRecord);
    UnitRecord u;
    ASSERT_TRUE(rules.LoadUnit(qm::kVehicleTypes, "MODTANK", u));
    // Blanks around the value and trailing comments are dropped. Blanks inside a list, letter case
    // and leading zeros stay as written.
    EXPECT_EQ(u.owner, "Americans, French,Mexicans");
    EXPECT_EQ(u.prerequisite, "GAWEAP , GATECH");
    EXPECT_EQ(u.cost, "1200");
    EXPECT_EQ(u.speed, "6");
    EXPECT_TRUE(u.crusher);
    EXPECT_EQ(u.primary, "105MM");
    EXPECT_EQ(u.eliteSecondary, "ParaE");
    EXPECT_EQ(u.requiredHouses, "Americans");
    EXPECT_EQ(u.techLevel, "02");
    EXPECT_TRUE(u.notCrushable);
    // DeploysInto=no leaves the box unchecked but keeps "no" as the target text.
    EXPECT_FALSE(u.transform);
    EXPECT_EQ(u.transformTarget, "no");

    // Untouched: nothing written, in any category.
    for (const char* category : {qm::kInfantryTypes, qm::kVehicleTypes, qm::kAircraftTypes,
                                 qm::kBuildingTypes}) {
        // Saving a record unchanged writes nothing in any category, so keys no member maps to,
        // such as UIName, and the record's spacing and comments survive byte for byte.
        UnitRecord loaded;
        ASSERT_TRUE(rules.LoadUnit(category, "MODTANK", loaded));
        ASSERT_TRUE(rules.SaveUnit(category, "MODTANK", loaded, loaded));
        EXPECT_EQ(RulesBytes(), kModdedRecord) << category;
    }
}

// One changed field changes exactly the line of its key; a comment after the old value stays.
TEST_F(UnitRecordTest, OneChangedFieldChangesOneLine) {
    // A changed flag is written in lower case, so Crusher=Yes turns into Crusher=no.
    const struct {
        const char* name;
        void (*change)(UnitRecord&);
        const char* before;
        const char* after;
    } cases[] = {
        {"cost with a comment", [](UnitRecord& u) { u.cost = "1500"; }, "Cost = 1200\t; dollars",
         "Cost=1500\t; dollars"},
        {"owner", [](UnitRecord& u) { u.owner = "French,Americans,Mexicans"; },
         "Owner=Americans, French,Mexicans ; who builds it",
         "Owner=French,Americans,Mexicans ; who builds it"},
        {"a flag", [](UnitRecord& u) { u.crusher = false; }, "Crusher=Yes", "Crusher=no"},
        {"a list value", [](UnitRecord& u) { u.eliteSecondary = "M60E"; },
         "EliteSecondary=ParaE ; upgraded", "EliteSecondary=M60E ; upgraded"},
        {"the transform box", [](UnitRecord& u) { u.transform = true; u.transformTarget = "GACNST"; },
         "DeploysInto=no", "DeploysInto=GACNST"},
        {"crushable", [](UnitRecord& u) { u.notCrushable = false; }, "Crushable=no", "Crushable=yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is rewritten for each case, so every change starts from the same modded record.
        WriteRules(kModdedRecord);
        UnitRecord loaded;
        ASSERT_TRUE(rules.LoadUnit(qm::kVehicleTypes, "MODTANK", loaded));
        UnitRecord changed = loaded;
        c.change(changed);
        ASSERT_TRUE(rules.SaveUnit(qm::kVehicleTypes, "MODTANK", loaded, changed));
        std::string expected = kModdedRecord;
        // The expected bytes replace only the before line. In the cost case, "Cost = 1200\t;
        // dollars" becomes "Cost=1500\t; dollars": the blanks around "=" go, while the tab and the
        // comment stay.
        expected.replace(expected.find(c.before), std::string(c.before).size(), c.after);
        EXPECT_EQ(RulesBytes(), expected);
    }
}

// "Trainable" follows the elite weapon: written when that changes, and only then.
TEST_F(UnitRecordTest, BuildingIsTrainableOnlyWithAnUpgradeWeapon) {
    WriteRules("[B]\r\nTrainable=yes\r\nElitePrimary=X\r\n");
    UnitRecord loaded;
    ASSERT_TRUE(rules.LoadUnit(qm::kBuildingTypes, "B", loaded));
    UnitRecord u = loaded;
    u.cost = "100";
    // A change to cost alone appends Cost and leaves the Trainable line as it was.
    ASSERT_TRUE(rules.SaveUnit(qm::kBuildingTypes, "B", loaded, u));
    EXPECT_EQ(Section("B"), (Lines{"Trainable=yes", "ElitePrimary=X", "Cost=100"}));
    loaded = u;
    u.elitePrimary = "";
    // Clearing the elite weapon writes Trainable=no, and the next save sets a weapon again and
    // writes yes.
    ASSERT_TRUE(rules.SaveUnit(qm::kBuildingTypes, "B", loaded, u));
    EXPECT_EQ(qm::ReadProfileValue(qm::RulesPath, "B", "Trainable"), "no");
    loaded = u;
    u.elitePrimary = "105mmE";
    ASSERT_TRUE(rules.SaveUnit(qm::kBuildingTypes, "B", loaded, u));
    EXPECT_EQ(qm::ReadProfileValue(qm::RulesPath, "B", "Trainable"), "yes");
}

TEST_F(UnitRecordTest, VehicleTransformTarget) {
    struct Case {
        const char* stored;  // the DeploysInto line, or nullptr for none
        bool checked;        // after loading
        const char* target;  // after loading
    };
    // A target other than "no" checks the box. "no" unchecks it but stays as the target text. An
    // empty or missing key gives unchecked and empty.
    const Case loads[] = {
        {"DeploysInto=GACNST", true, "GACNST"},
        {"DeploysInto=no", false, "no"},
        {"DeploysInto=", false, ""},
        {nullptr, false, ""},
    };
    std::string file;
    for (size_t i = 0; i < std::size(loads); ++i) {
        file += "[V" + std::to_string(i) + "]\r\nCost=1\r\n";
        if (loads[i].stored) file += std::string(loads[i].stored) + "\r\n";
    }
    WriteRules(file);
    for (size_t i = 0; i < std::size(loads); ++i) {
        SCOPED_TRACE(loads[i].stored ? loads[i].stored : "missing");
        UnitRecord u;
        ASSERT_TRUE(rules.LoadUnit(qm::kVehicleTypes, "V" + std::to_string(i), u));
        EXPECT_EQ(u.transform, loads[i].checked);
        EXPECT_EQ(u.transformTarget, loads[i].target);
    }

    // Changes of the box or the target, each from the record "DeploysInto=GACNST" (V0) or from
    // a record without the key (V3).
    const struct {
        const char* id;
        bool checked;
        const char* target;
        const char* written;  // nullptr: nothing written
    } saves[] = {
        {"V0", false, "GACNST", "DeploysInto=no"},
        {"V0", true, "", "DeploysInto="},
        {"V0", true, "GAPILE", "DeploysInto=GAPILE"},
        {"V0", true, "GACNST", nullptr},
        {"V3", false, "GAPILE", nullptr},
        {"V3", true, "", "DeploysInto="},
        {"V3", true, "GAPILE", "DeploysInto=GAPILE"},
    };
    // Unchecking writes "no", and a checked box writes its target even when empty. Leaving box and
    // target as loaded writes nothing, and so does typing a target while the box is unchecked.
    for (const auto& s : saves) {
        SCOPED_TRACE(std::string(s.id) + (s.checked ? " checked " : " unchecked ") + s.target);
        WriteRules(file);
        UnitRecord loaded;
        ASSERT_TRUE(rules.LoadUnit(qm::kVehicleTypes, s.id, loaded));
        UnitRecord u = loaded;
        u.transform = s.checked;
        u.transformTarget = s.target;
        ASSERT_TRUE(rules.SaveUnit(qm::kVehicleTypes, s.id, loaded, u));
        // Nothing written means the whole file keeps its original bytes.
        if (!s.written) {
            EXPECT_EQ(RulesBytes(), file);
            continue;
        }
        const Lines lines = Section(s.id);
        // A key not yet in the section is appended after Cost=1, and an existing one is replaced
        // in place.
        EXPECT_EQ(lines, (Lines{"Cost=1", s.written}));
    }
}

// A building's "UndeploysInto": the target when the box is checked; an unchecked box clears a
// stored target but adds no key to a record without one.
TEST_F(UnitRecordTest, BuildingTransformTarget) {
    // Unlike a vehicle, an unchecked building writes an empty UndeploysInto rather than "no", and
    // only where one is stored. A checked box with an empty target adds nothing.
    const struct {
        const char* stored;  // the UndeploysInto line, or nullptr for none
        bool loadedChecked;
        const char* loadedTarget;
        bool checked;  // what is saved
        const char* target;
        Lines expected;  // the section's lines after the save
    } cases[] = {
        {"UndeploysInto=AMCV", true, "AMCV", true, "GAPOWR", {"UndeploysInto=GAPOWR", "Cost=1"}},
        {"UndeploysInto=AMCV", true, "AMCV", false, "AMCV", {"UndeploysInto=", "Cost=1"}},
        {"UndeploysInto=", false, "", false, "", {"UndeploysInto=", "Cost=1"}},
        {nullptr, false, "", false, "AMCV", {"Cost=1"}},
        {nullptr, false, "", true, "", {"Cost=1"}},
        {nullptr, false, "", true, "AMCV", {"Cost=1", "UndeploysInto=AMCV"}},
    };
    std::string file;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // UndeploysInto comes before Cost, so a replaced line stays first while a newly added one
        // lands after Cost.
        file += "[B" + std::to_string(i) + "]\r\n";
        if (cases[i].stored) file += std::string(cases[i].stored) + "\r\n";
        file += "Cost=1\r\n";
    }
    WriteRules(file);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const std::string id = "B" + std::to_string(i);
        SCOPED_TRACE(std::string(c.stored ? c.stored : "none") +
                     (c.checked ? ", saved checked " : ", saved unchecked ") + c.target);
        UnitRecord loaded;
        ASSERT_TRUE(rules.LoadUnit(qm::kBuildingTypes, id, loaded));
        EXPECT_EQ(loaded.transform, c.loadedChecked);
        EXPECT_EQ(loaded.transformTarget, c.loadedTarget);

        UnitRecord u = loaded;
        u.transform = c.checked;
        u.transformTarget = c.target;
        ASSERT_TRUE(rules.SaveUnit(qm::kBuildingTypes, id, loaded, u));
        EXPECT_EQ(Section(id), c.expected);
    }
}

TEST_F(UnitRecordTest, SaveReportsFailedWrites) {
    // An unwritable file: nothing is written and the save says so.
    UseUnwritablePath();
    // Nothing can be saved to an unwritable path, and the rules file is not created there.
    EXPECT_FALSE(rules.SaveUnit(qm::kInfantryTypes, "E1", UnitRecord{}, FormRecord()));
    EXPECT_FALSE(qm::FileExists(qm::RulesPath));

    // A value that would break the file's lines is refused; the other keys are still written.
    qm::RulesPath = dir.file("Rules.ini");
    WriteRules("[E1]\r\nCost=100\r\n");
    UnitRecord u = FormRecord();
    // A value holding a line break and a section header is refused, and the save returns false.
    // Strength stays absent, yet Cost still becomes 700 and the later ImmuneToPsionics key is
    // still written.
    u.strength = "300\r\n[Injected]";
    EXPECT_FALSE(rules.SaveUnit(qm::kInfantryTypes, "E1", UnitRecord{}, u));
    EXPECT_EQ(qm::ReadProfileValue(qm::RulesPath, "E1", "Strength"), "");
    EXPECT_EQ(qm::ReadProfileValue(qm::RulesPath, "E1", "Cost"), "700");
    EXPECT_EQ(qm::ReadProfileValue(qm::RulesPath, "E1", "ImmuneToPsionics"), "yes");
    EXPECT_EQ(qmtest::SectionLines(RulesBytes(), "Injected"), Lines{});
    // No trace of the injected header appears anywhere in the file.
    EXPECT_EQ(RulesBytes().find("Injected"), std::string::npos);

    // An ID that cannot be a section name.
    EXPECT_FALSE(rules.SaveUnit(qm::kInfantryTypes, "E1]\r\n[X", UnitRecord{}, FormRecord()));
}

}  // namespace
