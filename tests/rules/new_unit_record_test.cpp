// CreateUnit: the registry entry and the starting record of each category and movement.
#include <set>

#include "files/file_services.h"
#include "ini/profile_file.h"
#include "rules/registry.h"
#include "rules/rules_file_test.h"
#include "support/new_unit_lines.h"

namespace {

using qm::Gbk;
using qmtest::Concat;
using qmtest::Lines;

// Shared expected line groups: kCommon is in every record here except the building's, and kFly
// joins it for each unit given the flying movement.
const Lines& kCommon = qmtest::kNewUnitCommonLines;
const Lines& kFly = qmtest::kNewUnitFlyLines;

// The first four lines of every new record: UIName is "Name:" plus the ID, Image is written even
// when empty, and Points is fixed at 15.
Lines Head(const std::string& id, const std::string& image) {
    return {"UIName=Name:" + id, "Name=" + id, "Image=" + image, "Points=15"};
}

// A small rules file whose vehicle registry has the stock gaps (keys 1 to 57 without 29 and
// 31) and no building registry.
std::string SmallRules() {
    // Keys run 1 to 57 less 29 and 31, giving 55 entries: the count 55 and the count plus one, 56,
    // are both keys already taken, so a new key taken from the count would collide.
    std::string vehicles = "[VehicleTypes]\r\n";
    for (int k = 1; k <= 57; ++k) {
        if (k == 29 || k == 31) continue;
        vehicles += std::to_string(k) + "=V" + std::to_string(k) + "\r\n";
    }
    // Blank lines follow the infantry and vehicle registries, and [E1] has a Cost line so a test
    // can see that other sections are left as they were.
    return "[General]\r\nName=Test\r\n"
           "[InfantryTypes]\r\n1=E1\r\n2=E2\r\n3=GI\r\n\r\n" +
           vehicles +
           "\r\n[AircraftTypes]\r\n1=ORCA\r\n"
           "[E1]\r\nCost=200\r\n";
}

class NewUnitRecordTest : public qmtest::RulesFileTest {
protected:
    // The registry's lines after a CreateUnit must be its old lines, blank lines aside, plus
    // one entry for id under a key no other line uses.
    void ExpectListedLast(const std::string& registry, const Lines& before, const std::string& id) {
        // Trailing blank lines are dropped from both lists, so a blank separator that ends up
        // after the new entry does not count as a change.
        Lines after = Section(registry);
        while (!after.empty() && after.back().empty()) after.pop_back();
        Lines old = before;
        while (!old.empty() && old.back().empty()) old.pop_back();
        ASSERT_EQ(after.size(), old.size() + 1);
        // Every old line must keep its place in front of the new entry.
        EXPECT_EQ(Lines(after.begin(), after.end() - 1), old);
        const std::string& added = after.back();
        const size_t eq = added.find('=');
        ASSERT_NE(eq, std::string::npos);
        EXPECT_EQ(added.substr(eq + 1), id);
        const std::string key = added.substr(0, eq);
        EXPECT_FALSE(key.empty());
        // The new key must be all digits, so this helper fits only registries written with
        // numbered keys, not the "+=" style.
        EXPECT_EQ(key.find_first_not_of("0123456789"), std::string::npos) << key;
        // Cutting at the first '=' gives each old line's key; a line without '=' compares whole,
        // since substr takes the rest of the line when find returns npos.
        for (const std::string& line : old) EXPECT_NE(line.substr(0, line.find('=')), key);
    }
};

// Walking infantry in the small file: a numbered entry at the end of InfantryTypes, a record with
// foot movement and the GI image, and [E1] untouched.
TEST_F(NewUnitRecordTest, InfantryAbcde500) {
    WriteRules(SmallRules());
    const Lines before = Section("InfantryTypes");
    ASSERT_TRUE(rules.CreateUnit(qm::kInfantryTypes, Gbk("步兵"), "Abcde500", Gbk("步行"), "GI"));
    ExpectListedLast("InfantryTypes", before, "Abcde500");
    EXPECT_EQ(Section("Abcde500"),
              Concat({{"UIName=Name:Abcde500", "Name=Abcde500", "Image=GI", "Points=15",
                       "IdleRate=6", "IFVMode=6", "Size=1", "Category=Soldier"},
                      kCommon,
                      {"MovementZone=Normal", "MovementRestrictedTo=Normal", "SpeedType=Foot",
                       "Locomotor={4A582744-9839-11d1-B709-00A024DDAFD1}"}}));
    EXPECT_EQ(Section("E1"), Lines{"Cost=200"});
}

TEST_F(NewUnitRecordTest, EachCategoryAndMovement) {
    // Locomotor lines named by the movement they go with; the expected records below compare
    // against them verbatim.
    const std::string jumpjet = "Locomotor={92612C46-F71F-11d1-AC9F-006008055BB5}";
    const std::string drive = "Locomotor={4A582741-9839-11d1-B709-00A024DDAFD1}";
    const std::string hover = "Locomotor={4A582742-9839-11d1-B709-00A024DDAFD1}";
    const std::string teleport = "Locomotor={4A582747-9839-11d1-B709-00A024DDAFD1}";
    const std::string ship = "Locomotor={2BEA74E1-7CCA-11d3-BE14-00104B62A16C}";
    // One row per registry, kind and movement: the kind sets Size and Category (infantry 1 and
    // Soldier, vehicles 8 and ships 3 both AFV, aircraft 5 and AirPower), the movement sets zone,
    // speed type and locomotor, and the building row gets only the head and an empty Size although
    // it is given the flying movement.
    const struct {
        const char* registry;
        const char* kind;
        const char* movement;
        const char* id;
        const char* image;
        Lines expected;
    } cases[] = {
        {"InfantryTypes", "步兵", "传送", "NewTele", "",
         Concat({Head("NewTele", ""),
                 {"IdleRate=6", "IFVMode=6", "Size=1", "Category=Soldier"},
                 kCommon,
                 {"MovementZone=Infantry", "MovementRestrictedTo=Infantry", "SpeedType=",
                  teleport}})},
        {"InfantryTypes", "步兵", "飞行", "NewJump", "JUMPJET",
         Concat({Head("NewJump", "JUMPJET"),
                 {"IdleRate=6", "IFVMode=6", "Size=1", "Category=Soldier"},
                 kCommon, kFly,
                 {"MovementZone=Fly", "MovementRestrictedTo=Fly", jumpjet}})},
        {"InfantryTypes", "步兵", "两栖", "NewSwimmer", "E1",
         Concat({Head("NewSwimmer", "E1"),
                 {"IdleRate=6", "IFVMode=6", "Size=1", "Category=Soldier"},
                 kCommon,
                 {"MovementZone=Amphibious", "MovementRestrictedTo=Amphibious",
                  "SpeedType=Hover", hover}})},
        {"VehicleTypes", "车辆", "两栖", "NewAmph", "MTNK",
         Concat({Head("NewAmph", "MTNK"), {"Size=8", "Category=AFV"}, kCommon,
                 {"MovementZone=Amphibious", "MovementRestrictedTo=Amphibious",
                  "SpeedType=Hover", hover}})},
        // "Foot" is the infantry's speed type; everything else walking drives on tracks.
        {"VehicleTypes", "车辆", "步行", "NewTank", "MTNK",
         Concat({Head("NewTank", "MTNK"), {"Size=8", "Category=AFV"}, kCommon,
                 {"MovementZone=Normal", "MovementRestrictedTo=Normal", "SpeedType=Track",
                  drive}})},
        {"VehicleTypes", "船只", "步行", "NewWalkingShip", "DEST",
         Concat({Head("NewWalkingShip", "DEST"), {"Size=3", "Category=AFV"}, kCommon,
                 {"MovementZone=Normal", "MovementRestrictedTo=Normal", "SpeedType=Track",
                  drive}})},
        {"VehicleTypes", "车辆", "传送", "NewChrono", "MTNK",
         Concat({Head("NewChrono", "MTNK"), {"Size=8", "Category=AFV"}, kCommon,
                 {"MovementZone=Infantry", "MovementRestrictedTo=Infantry", "SpeedType=",
                  teleport}})},
        {"VehicleTypes", "车辆", "飞行", "NewFlyer", "SHAD",
         Concat({Head("NewFlyer", "SHAD"), {"Size=8", "Category=AFV"}, kCommon, kFly,
                 {"MovementZone=Fly", "MovementRestrictedTo=Fly", jumpjet}})},
        {"VehicleTypes", "车辆", "航行", "NewBoat", "DEST",
         Concat({Head("NewBoat", "DEST"), {"Size=8", "Category=AFV"}, kCommon,
                 {"MovementZone=Water", "MovementRestrictedTo=Water", "SpeedType=Float", ship}})},
        {"VehicleTypes", "船只", "航行", "NewShip", "DEST",
         Concat({Head("NewShip", "DEST"), {"Size=3", "Category=AFV"}, kCommon,
                 {"MovementZone=Water", "MovementRestrictedTo=Water", "SpeedType=Float", ship}})},
        {"AircraftTypes", "飞行", "飞行", "NewPlane", "ORCA",
         Concat({Head("NewPlane", "ORCA"), {"Size=5", "Category=AirPower"}, kCommon, kFly,
                 {"MovementZone=Fly", "MovementRestrictedTo=Fly", jumpjet}})},
        {"AircraftTypes", "飞行", "步行", "NewWalker", "ORCA",
         Concat({Head("NewWalker", "ORCA"), {"Size=5", "Category=AirPower"}, kCommon,
                 {"MovementZone=Normal", "MovementRestrictedTo=Normal", "SpeedType=Track",
                  drive}})},
        {"BuildingTypes", "建筑", "飞行", "NewBase", "",
         Concat({Head("NewBase", ""), {"Size="}})},
    };
    // All rows go into one file in turn, so each CreateUnit meets the registries grown by the
    // earlier rows and must still pick an unused key.
    WriteRules(SmallRules());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Lines before = Section(c.registry);
        ASSERT_TRUE(rules.CreateUnit(c.registry, Gbk(c.kind), c.id, Gbk(c.movement), c.image));
        EXPECT_EQ(Section(c.id), c.expected);
        // Only the building row lands here, as the small file has no BuildingTypes section before
        // it.
        if (before.empty()) {
            // The file had no building registry: it is created with the one entry.
            EXPECT_EQ(Section(c.registry), Lines{std::string("1=") + c.id});
        } else {
            ExpectListedLast(c.registry, before, c.id);
        }
    }
    // Every ID went into its own registry once.
    for (const char* reg : {"InfantryTypes", "VehicleTypes", "AircraftTypes", "BuildingTypes"}) {
        // The set comes out smaller than the list if any key appears twice in a registry.
        const qm::TextList keys = qm::ListSectionKeys(qm::RulesPath, reg);
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << reg;
    }
}

// The locomotors a new unit gets are the ones the stock game gives its own units of that kind:
// walking infantry, driving tanks, hovering amphibious craft, jump-jet helicopters, ships.
TEST_F(NewUnitRecordTest, LocomotorsAreThoseOfTheStockUnits) {
    // Each row pairs a new unit's registry, kind and movement with a unit of the second stock
    // template that moves the same way.
    const struct {
        const char* registry;
        const char* kind;
        const char* movement;
        const char* stockUnit;
    } cases[] = {
        {"InfantryTypes", "步兵", "步行", "E1"},       {"InfantryTypes", "步兵", "步行", "GGI"},
        {"VehicleTypes", "车辆", "步行", "MTNK"},      {"VehicleTypes", "车辆", "步行", "HOWI"},
        {"VehicleTypes", "车辆", "两栖", "LCRF"},      {"VehicleTypes", "车辆", "两栖", "YHVR"},
        {"VehicleTypes", "船只", "航行", "DEST"},      {"VehicleTypes", "车辆", "飞行", "SHAD"},
        {"AircraftTypes", "飞行", "飞行", "SCHP"},
    };
    WriteRules(qm::TemplateBytes(2));
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.registry) + " " + c.movement + " like " + c.stockUnit);
        // Loco0, Loco1 and so on keep every new ID distinct within the one file.
        const std::string id = "Loco" + std::to_string(n++);
        ASSERT_TRUE(rules.CreateUnit(c.registry, Gbk(c.kind), id, Gbk(c.movement), ""));
        const std::string stock = qm::ReadProfileValue(qm::RulesPath, c.stockUnit, "Locomotor");
        // Asserted so a stock unit without a Locomotor cannot pass by matching an empty value.
        ASSERT_FALSE(stock.empty());
        EXPECT_EQ(qm::ReadProfileValue(qm::RulesPath, id, "Locomotor"), stock);
    }
}

// A new unit takes the art of the unit it looks like: that unit's own "Image" without its
// comment, or its ID when it has none; never its "Name".
TEST_F(NewUnitRecordTest, AppearanceImage) {
    // GAPILE's Name carries a comment and MTNK has only a Name, so both fall back to their IDs;
    // SPY's Image loses its comment and the blank before it.
    WriteRules("[GAPILE]\r\nName=Allied Barracks ;needs different Given Name\r\n"
               "[MTNK]\r\nName=Rhino Heavy Tank\r\n"
               "[SPY]\r\nImage=SPY2 ; disguise art\r\nName=Spy\r\n"
               "[E1]\r\nImage=GI\r\n");
    EXPECT_EQ(rules.AppearanceImage("GAPILE"), "GAPILE");
    EXPECT_EQ(rules.AppearanceImage("MTNK"), "MTNK");
    EXPECT_EQ(rules.AppearanceImage("SPY"), "SPY2");
    EXPECT_EQ(rules.AppearanceImage("E1"), "GI");
    // An ID with no section gives back itself, and an empty ID gives empty text.
    EXPECT_EQ(rules.AppearanceImage("NOSECTION"), "NOSECTION");
    EXPECT_EQ(rules.AppearanceImage(""), "");
}

// The stock registries have gaps: neither their entry count nor that count plus one is
// necessarily free.
TEST_F(NewUnitRecordTest, StockRegistriesKeepEveryEntry) {
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        // Each template gets its own file, so the second run does not see the entries the first
        // one added.
        qm::RulesPath = dir.file("stock" + std::to_string(version) + ".ini");
        WriteRules(qm::TemplateBytes(version));
        for (const char* reg : {"InfantryTypes", "VehicleTypes", "AircraftTypes", "BuildingTypes"}) {
            SCOPED_TRACE(reg);
            const Lines before = Section(reg);
            // The same kind and image go to all four registries; only where the new entry lands,
            // and under what key, is checked here.
            ASSERT_TRUE(rules.CreateUnit(reg, Gbk("车辆"), "Abcde500", Gbk("步行"), "GI"));
            ExpectListedLast(reg, before, "Abcde500");
        }
    }
}

// The profile layer finds a registry header in any letter case; the new entry must not
// replace one that is there.
TEST_F(NewUnitRecordTest, RegistryInOtherLetterCaseKeepsItsEntries) {
    // With only a lower-case header, the entry is added inside that section under key 3, after
    // both old entries.
    WriteRules("[infantrytypes]\r\n1=E1\r\n2=E2\r\n");
    ASSERT_TRUE(rules.CreateUnit(qm::kInfantryTypes, Gbk("步兵"), "NEWINF", Gbk("步行"), "GI"));
    EXPECT_EQ(Section("infantrytypes"), (Lines{"1=E1", "2=E2", "3=NEWINF"}));
}

// A registry written in the "+=" style gets a "+=" line; lines sharing a key all stay.
TEST_F(NewUnitRecordTest, RegistryStyleOfTheFileIsKept) {
    // VehicleTypes lists with "+=" lines and ends in a blank line; InfantryTypes repeats key 1 and
    // indents key 2 with a tab.
    WriteRules("[VehicleTypes]\r\n1=MTNK\r\n+=MYTANK\r\n+=YOURTANK\r\n\r\n"
               "[InfantryTypes]\r\n1=E1\r\n1=E2\r\n\t2=E3\r\n");
    ASSERT_TRUE(rules.CreateUnit(qm::kVehicleTypes, Gbk("车辆"), "NEWTANK", Gbk("步行"), ""));
    // The new "+=" line goes after the last entry and before the blank line that ends the section.
    EXPECT_EQ(Section("VehicleTypes"), (Lines{"1=MTNK", "+=MYTANK", "+=YOURTANK", "+=NEWTANK", ""}));
    // RegistryIds gives one ID per "+=" line, in file order.
    EXPECT_EQ(qm::RegistryIds(qm::RulesPath, qm::kVehicleTypes),
              (qm::TextList{"MTNK", "MYTANK", "YOURTANK", "NEWTANK"}));
    ASSERT_TRUE(rules.CreateUnit(qm::kInfantryTypes, Gbk("步兵"), "NEWINF", Gbk("步行"), ""));
    // Both lines with key 1 stay, and the tab-indented 2 still counts as taken, so the new key is
    // 3.
    EXPECT_EQ(Section("InfantryTypes"), (Lines{"1=E1", "1=E2", "\t2=E3", "3=NEWINF"}));
}

// Each row is refused: an empty registry name, an empty ID, or WeaponTypes as the registry; the
// file must stay byte for byte as written.
TEST_F(NewUnitRecordTest, RefusedArguments) {
    const std::string original = SmallRules();
    WriteRules(original);
    const struct {
        const char* registry;
        const char* id;
    } cases[] = {{"", "X1"}, {"InfantryTypes", ""}, {"WeaponTypes", "X1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.registry) + "/" + c.id);
        EXPECT_FALSE(rules.CreateUnit(c.registry, Gbk("步兵"), c.id, Gbk("步行"), "GI"));
        EXPECT_EQ(RulesBytes(), original);
    }
}

TEST_F(NewUnitRecordTest, ReportsFailedWrites) {
    // With the rules path made unwritable, CreateUnit reports failure and leaves no file behind.
    UseUnwritablePath();
    EXPECT_FALSE(rules.CreateUnit(qm::kInfantryTypes, Gbk("步兵"), "X1", Gbk("步行"), "GI"));
    EXPECT_FALSE(qm::FileExists(qm::RulesPath));

    // A value that would break the file's lines.
    qm::RulesPath = dir.file("Rules.ini");
    WriteRules(SmallRules());
    // An image holding CR LF and a header line would start a new section; CreateUnit refuses it
    // and nothing of it reaches the file.
    EXPECT_FALSE(rules.CreateUnit(qm::kInfantryTypes, Gbk("步兵"), "X1", Gbk("步行"),
                                  "GI\r\n[Injected]"));
    EXPECT_EQ(RulesBytes().find("Injected"), std::string::npos);
}

}  // namespace
