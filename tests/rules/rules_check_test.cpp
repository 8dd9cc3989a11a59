/*
 * Checks the rules check: CheckRules reads a rules file, and for version 2 also the files its
 * #include and $Include sections name, then returns findings for references to no known weapon,
 * building, country or unit, registry entries without a section, and IDs or keys listed twice.
 * Printed turns the GBK findings into tab-joined UTF-8 lines, and the fixture's Check writes a
 * file into a temporary folder before checking it. Later tests cover grouping findings, the
 * one-unit text from UnitFindingsText, and how a check loaded ahead or a unit's findings follow
 * later writes to the file.
 */
#include "rules/rules_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/finding_groups.h"
#include "ini/profile_file.h"
#include "rules/registry.h"
#include "rules/settings.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::Spit;
using qmtest::TempDir;
using Lines = std::vector<std::string>;

// The findings as the command prints them: SECTION, KEY, VALUE, MESSAGE joined by tabs, UTF-8.
Lines Printed(const std::vector<RulesFinding>& findings) {
    // Joins each finding's four fields with tabs and converts the GBK result to UTF-8, so expected
    // lines can be written as UTF-8 literals.
    Lines lines;
    for (const RulesFinding& f : findings)
        lines.push_back(GbkToUtf8(f.section + "\t" + f.key + "\t" + f.value + "\t" + f.message));
    return lines;
}

// A small file whose references all name something, in other letter case, with comments.
const std::string kGoodUnits =
    "[InfantryTypes]\r\n1=E1\r\n\r\n"
    "[VehicleTypes]\r\n1=MTNK\r\n\r\n"
    "[AircraftTypes]\r\n1=ORCA\r\n\r\n"
    "[BuildingTypes]\r\n1=GAPILE\r\n2=GAWEAP ; factory\r\n3=GACNST\r\n\r\n"
    "[Countries]\r\n0=Americans\r\n1=Russians\r\n\r\n"
    "[E1]\r\nPrimary=m60 ; rifle\r\nElitePrimary = M60\t;tab before\r\n"
    "Prerequisite=gapile,\tRADAR\r\nOwner=americans, Russians\r\nForbiddenHouses=\r\n\r\n"
    "[MTNK]\r\nPrimary=105mm\r\nSecondary=none\r\nDeathWeapon=<none>\r\nDeploysInto=gacnst\r\n"
    "Prerequisite=GAWEAP\r\nRequiredHouses=Americans\r\n\r\n"
    "[ORCA]\r\nPrimary=\r\nOccupyWeapon=NONE\r\n\r\n"
    "[GACNST]\r\nUndeploysInto=mtnk\r\n[GAPILE]\r\n[GAWEAP]\r\n"
    "[M60]\r\nDamage=10\r\n[105MM]\r\nDamage=60\r\n";

struct CheckCase {
    const char* name;
    std::string rules;
    int version;
    Lines expected;
};

class RulesCheckTest : public ::testing::Test {
protected:
    // Writes the text under name (Rulesmd.ini unless given) and checks it for the version;
    // readable must come back true, so an unreadable file cannot pass as one without findings.
    Lines Check(const std::string& rules, int version, const std::string& name = "Rulesmd.ini") {
        Spit(dir.file(name), rules);
        bool readable = false;
        const Lines lines = Printed(CheckRules(dir.file(name), version, &readable));
        EXPECT_TRUE(readable);
        return lines;
    }
    TempDir dir;
};

TEST_F(RulesCheckTest, EachKindOfFinding) {
    // As the rows show: Weapon1 is not a checked weapon key; power, tech, proc, barracks, factory
    // and radar pass as prerequisites and an empty piece between commas is skipped; a vehicle's
    // DeploysInto must name a building and a building's UndeploysInto a vehicle, while MCV's
    // UndeploysInto and GACNST's DeploysInto are not reported; a building listed without a section
    // is no finding; a repeated key counts its last value over all sections of that name in any
    // letter case.
    const CheckCase cases[] = {
        {"references in other letter case, comments, tabs, none", kGoodUnits, 2, {}},
        {"weapons",
         "[InfantryTypes]\r\n1=E1\r\n[E1]\r\nPrimary=Laser ;new\r\nSecondary=laser2\r\n"
         "ElitePrimary=M60\r\nEliteSecondary=X1\r\nDeathWeapon=X2\r\nOccupyWeapon=X3\r\n"
         "EliteOccupyWeapon=X4\r\nWeapon1=NotChecked\r\n[M60]\r\n",
         1,
         {"E1\tPrimary\tLaser\t没有这个武器", "E1\tSecondary\tlaser2\t没有这个武器",
          "E1\tEliteSecondary\tX1\t没有这个武器", "E1\tDeathWeapon\tX2\t没有这个武器",
          "E1\tOccupyWeapon\tX3\t没有这个武器", "E1\tEliteOccupyWeapon\tX4\t没有这个武器"}},
        {"prerequisites: each piece, buildings and generic groups",
         "[BuildingTypes]\r\n1=GAPILE\r\n[InfantryTypes]\r\n1=E1\r\n"
         "[E1]\r\nPrerequisite=GAPILE,NAPILE, power,Tech,proc,BARRACKS,FACTORY,radar,,RADR\r\n"
         "PrerequisiteOverride=gapile,GAYARD ; comment\r\n[GAPILE]\r\n",
         1,
         {"E1\tPrerequisite\tNAPILE\t没有这个建筑", "E1\tPrerequisite\tRADR\t没有这个建筑",
          "E1\tPrerequisiteOverride\tGAYARD\t没有这个建筑"}},
        {"countries",
         "[Countries]\r\n0=Americans\r\n1=YuriCountry\r\n[InfantryTypes]\r\n1=E1\r\n"
         "[E1]\r\nOwner=Americans,Soviets,yuricountry\r\nRequiredHouses=Mars\r\n"
         "ForbiddenHouses=AMERICANS, Venus\r\n",
         2,
         {"E1\tOwner\tSoviets\t没有这个国家", "E1\tRequiredHouses\tMars\t没有这个国家",
          "E1\tForbiddenHouses\tVenus\t没有这个国家"}},
        {"deploy targets",
         "[VehicleTypes]\r\n1=MCV\r\n2=TRUCK\r\n3=AMCV\r\n[BuildingTypes]\r\n1=GACNST\r\n2=NAFAKE\r\n"
         "[MCV]\r\nDeploysInto=NACNST\r\nUndeploysInto=Nothing\r\n"
         "[TRUCK]\r\nDeploysInto=no\r\n[AMCV]\r\nDeploysInto=mtnk\r\n"
         "[GACNST]\r\nUndeploysInto=amcv\r\nDeploysInto=Nothing\r\n[NAFAKE]\r\nUndeploysInto=GACNST\r\n",
         1,
         {"MCV\tDeploysInto\tNACNST\t没有这个单位", "AMCV\tDeploysInto\tmtnk\t没有这个单位",
          "NAFAKE\tUndeploysInto\tGACNST\t没有这个单位"}},
        {"registry entries without a section; buildings take defaults",
         "[InfantryTypes]\r\n1=E1\r\n2=GHOST ; seal\r\n[VehicleTypes]\r\n+=MTNK\r\n"
         "[AircraftTypes]\r\n1=ORCA\r\n[BuildingTypes]\r\n1=GAPILE\r\n[e1]\r\n[MTNK]\r\n",
         1,
         {"InfantryTypes\t2\tGHOST\t没有这个单位的段落", "AircraftTypes\t1\tORCA\t没有这个单位的段落"}},
        {"an ID listed twice, in any letter case, also by += and in a second section",
         "[BuildingTypes]\r\n1=GAPILE\r\n2=GAWEAP\r\n3=gapile\r\n+=GAWEAP\r\n"
         "[InfantryTypes]\r\n1=E1\r\n[InfantryTypes]\r\n5=E1\r\n[Countries]\r\n0=A\r\n1=A\r\n[E1]\r\n",
         1,
         {"BuildingTypes\t3\tgapile\t重复的单位", "BuildingTypes\t+\tGAWEAP\t重复的单位",
          "InfantryTypes\t5\tE1\t重复的单位"}},
        {"the last of a repeated key counts, over sections of one name",
         "[VehicleTypes]\r\n1=MTNK\r\n2=HTNK\r\n[MTNK]\r\nPrimary=Bad\r\nPrimary=105mm\r\n"
         "[HTNK]\r\nPrimary=105mm\r\n[htnk]\r\nPrimary=Worse\r\n[105mm]\r\n",
         1,
         {"htnk\tPrimary\tWorse\t没有这个武器"}},
        {"findings in file order, section names as spelled",
         "[vehicletypes]\r\n1=MTNK\r\n2=GONE\r\n[MTNK]\r\nPrerequisite=NOPE\r\nPrimary=NOGUN\r\n"
         "[InfantryTypes]\r\n1=E1\r\n[E1]\r\nPrimary=NOGUN\r\n",
         1,
         {"vehicletypes\t2\tGONE\t没有这个单位的段落", "MTNK\tPrerequisite\tNOPE\t没有这个建筑",
          "MTNK\tPrimary\tNOGUN\t没有这个武器", "E1\tPrimary\tNOGUN\t没有这个武器"}},
        {"sections that are not units are not checked",
         "[VehicleTypes]\r\n1=MTNK\r\n[MTNK]\r\n[General]\r\nPrimary=Nothing\r\nOwner=Nobody\r\n", 1, {}},
        {"none and <none> in lists of names say no name",
         "[Countries]\r\n0=Americans\r\n[BuildingTypes]\r\n1=GAPILE\r\n[InfantryTypes]\r\n1=E1\r\n"
         "[E1]\r\nOwner=<none>\r\nForbiddenHouses=<NONE> ; cleared\r\nRequiredHouses=None\r\n"
         "Prerequisite=none\r\nPrerequisiteOverride=GAPILE,<none>\r\n[GAPILE]\r\n",
         2,
         {}},
        {"a registry key used twice; += lines are not keys",
         "[InfantryTypes]\r\n171=PVA\r\n+=E1\r\n+=E2\r\n3=\r\n3=;gone\r\n171=azsnipergirl ; mine\r\n"
         "[VehicleTypes]\r\n1=MTNK\r\n[vehicletypes]\r\n 1 = HTNK\r\n2=\r\n2=TNKD\r\n"
         "[PVA]\r\n[E1]\r\n[E2]\r\n[azsnipergirl]\r\n[MTNK]\r\n[HTNK]\r\n[TNKD]\r\n",
         1,
         {"InfantryTypes\t171\tazsnipergirl\t重复的编号", "vehicletypes\t1\tHTNK\t重复的编号",
          "vehicletypes\t2\tTNKD\t重复的编号"}},
        {"a UTF-8 file: names as themselves",
         "\xEF\xBB\xBF[InfantryTypes]\n1=E1 ; 美国大兵\n2=Танк\n[E1]\nPrimary=射击 ;注\n", 1,
         {"InfantryTypes\t2\tТанк\t没有这个单位的段落", "E1\tPrimary\t射击\t没有这个武器"}},
        {"a UTF-8 file without a byte-order mark",
         "[InfantryTypes]\n1=E1\n[E1]\nOwner=Русские ; 俄\n", 1,
         {"E1\tOwner\tРусские\t没有这个国家"}},
        {"a GBK value and a byte-order mark",
         "\xEF\xBB\xBF[InfantryTypes]\r\n1=E1\r\n[E1]\r\nPrimary=\xC9\xE4\xBB\xF7 ;\xD7\xA2\r\n", 1,
         {"E1\tPrimary\t射击\t没有这个武器"}},
    };
    // Each row overwrites the one Rulesmd.ini before its check. In the duplicate-key row, key 2 is
    // reported once a later line under it has an ID, while the two blank lines under key 3 and the
    // "+=" lines are not.
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check(c.rules, c.version), c.expected);
    }
}

// "GenericPrerequisites" groups belong to Yuri's Revenge's game extensions.
TEST_F(RulesCheckTest, GenericPrerequisitesCountForYurisRevenge) {
    // MYGROUP is defined under GenericPrerequisites and named in lower case; POWER is a built-in
    // group that both versions accept.
    const std::string rules =
        "[BuildingTypes]\r\n1=GAPILE\r\n[GenericPrerequisites]\r\nMYGROUP=GAPILE\r\n"
        "[InfantryTypes]\r\n1=E1\r\n[E1]\r\nPrerequisite=mygroup,POWER\r\n[GAPILE]\r\n";
    EXPECT_EQ(Check(rules, 2), Lines{});
    // Version 1 does not read GenericPrerequisites, so mygroup is reported while POWER still
    // passes.
    EXPECT_EQ(Check(rules, 1), Lines{"E1\tPrerequisite\tmygroup\t没有这个建筑"});
}

TEST_F(RulesCheckTest, IncludedFilesDefineSectionsListUnitsAndOverrideKeys) {
    // Included files relative to the rules file's folder, in any letter case, with Windows
    // separators; an included file includes another; a missing one is a finding where the
    // rules file leads to it.
    ASSERT_EQ(mkdir(dir.file("INI").c_str(), 0755), 0);
    Spit(dir.file("INI/Units.ini"),
         "[#include]\r\n1=ini\\weapons.ini\r\n2=ini/nested-missing.ini\r\n"
         "[BuildingTypes]\r\n+=GAMINE\r\n[MTNK]\r\nSecondary=105mm\r\n");
    // weapons.ini includes the rules file again, so the include chain loops back to its start and
    // the check must still end with the findings below.
    Spit(dir.file("INI/weapons.ini"), "[Laser]\r\nDamage=10\r\n[105mm]\r\n[#include]\r\n1=Rulesmd.ini\r\n");
    // Laser is defined in weapons.ini, GAMINE is listed by Units.ini, and Units.ini sets MTNK's
    // Secondary to 105mm over Gone, so of MTNK's keys only DeathWeapon=Boom is reported; the empty
    // 3= entry is no finding.
    const std::string rules =
        "[#include]\r\n1=ini\\UNITS.INI ; units\r\n2=missing.ini\r\n3=\r\n"
        "[VehicleTypes]\r\n1=MTNK\r\n"
        "[MTNK]\r\nPrimary=laser\r\nSecondary=Gone\r\nPrerequisite=GAMINE\r\nDeathWeapon=Boom\r\n"
        "[$Include]\r\n1=Phobos.ini\r\n";
    // The missing nested include is reported under the nested file's own section and key, ahead of
    // the rules file's own missing.ini.
    EXPECT_EQ(Check(rules, 2),
              (Lines{"#include\t2\tini/nested-missing.ini\t找不到包含的文件",
                     "#include\t2\tmissing.ini\t找不到包含的文件",
                     "MTNK\tDeathWeapon\tBoom\t没有这个武器",
                     "$Include\t1\tPhobos.ini\t找不到包含的文件"}));
    // Once there, the file under "[$Include]" counts as well (found in any letter case).
    Spit(dir.file("phobos.ini"), "[Boom]\r\n");
    // Boom is now found, so only the two missing includes remain.
    EXPECT_EQ(Check(rules, 2), (Lines{"#include\t2\tini/nested-missing.ini\t找不到包含的文件",
                                      "#include\t2\tmissing.ini\t找不到包含的文件"}));

    // Red Alert 2 reads no included file.
    EXPECT_EQ(Check(rules, 1),
              (Lines{"MTNK\tPrimary\tlaser\t没有这个武器", "MTNK\tSecondary\tGone\t没有这个武器",
                     "MTNK\tPrerequisite\tGAMINE\t没有这个建筑", "MTNK\tDeathWeapon\tBoom\t没有这个武器"}));
}

// Each Check rewrites the rules file, and the included file changes between checks; every result
// must match the files as they are then, not an earlier check's.
TEST_F(RulesCheckTest, ACheckSeesChangesOfTheFileAndOfItsIncludedFiles) {
    Spit(dir.file("weapons.ini"), "[Other]\r\n");
    const std::string rules = "[#include]\r\n1=weapons.ini\r\n[InfantryTypes]\r\n1=E1\r\n[E1]\r\nPrimary=Laser\r\n";
    EXPECT_EQ(Check(rules, 2), Lines{"E1\tPrimary\tLaser\t没有这个武器"});
    Spit(dir.file("weapons.ini"), "[Laser]\r\n");
    EXPECT_EQ(Check(rules, 2), Lines{});
    EXPECT_EQ(Check(rules + "Secondary=Zap\r\n", 2), Lines{"E1\tSecondary\tZap\t没有这个武器"});
    EXPECT_EQ(unlink(dir.file("weapons.ini").c_str()), 0);
    // Deleting the included file brings back its missing-include finding, ahead of E1's in file
    // order.
    EXPECT_EQ(Check(rules, 2), (Lines{"#include\t1\tweapons.ini\t找不到包含的文件",
                                      "E1\tPrimary\tLaser\t没有这个武器"}));
}

// A missing path and a folder both yield no findings with readable set false, and the unit text
// for a missing file is empty.
TEST_F(RulesCheckTest, AFileThatCannotBeReadIsNotAFileWithoutFindings) {
    bool readable = true;
    EXPECT_TRUE(CheckRules(dir.file("missing.ini"), 2, &readable).empty());
    EXPECT_FALSE(readable);
    EXPECT_TRUE(CheckRules(dir.path(), 2, &readable).empty());
    EXPECT_FALSE(readable);
    EXPECT_EQ(UnitFindingsText(dir.file("missing.ini"), 2, kVehicleTypes, "MTNK"), "");
}

// Every finding on the stock rules is a real fault of the stock data.
TEST_F(RulesCheckTest, StockTemplates) {
    // Version 1 is checked under the name Rules.ini, version 2 under the default Rulesmd.ini.
    EXPECT_EQ(Check(TemplateBytes(1), 1, "Rules.ini"),
              (Lines{"AircraftTypes\t1\tAPACHE\t没有这个单位的段落", "BuildingTypes\t241\tNAPSYA\t重复的单位"}));
    EXPECT_EQ(Check(TemplateBytes(2), 2),
              (Lines{"VehicleTypes\t78\tYDUM\t没有这个单位的段落", "AircraftTypes\t1\tAPACHE\t没有这个单位的段落",
                     "BuildingTypes\t241\tNAPSYA\t重复的单位", "LUNR\tPrerequisite\tNAPILE\t没有这个建筑"}));
}

// The mod fixture in GBK and in UTF-8, with its byte-order mark and without: the same findings.
TEST_F(RulesCheckTest, TheModFixtureReadsTheSameInEitherEncoding) {
    const std::string gbk = qmtest::Slurp(std::string(QM_TEST_DATA) + "/mod_gbk.ini");
    const std::string utf8 = qmtest::Slurp(std::string(QM_TEST_DATA) + "/mod_utf8_bom.ini");
    // The UTF-8 fixture must start with a byte-order mark, so that cutting its first three bytes
    // in the last check gives the same file without one.
    ASSERT_EQ(utf8.substr(0, 3), "\xEF\xBB\xBF");
    const Lines expected = Check(gbk, 2);
    // The GBK file's findings serve as the expected ones; there are eight.
    EXPECT_EQ(expected.size(), 8u);
    EXPECT_EQ(Check(utf8, 2), expected);
    EXPECT_EQ(Check(utf8.substr(3), 2), expected);
}

// Values compare without letter case: Yugoslavia from E1 and E3 and yugoslavia from E2 form one
// group of three shown as Yugoslavia; here the groups come in the order of their first finding,
// and places index into findings.
TEST_F(RulesCheckTest, FindingsGroupByMessageAndValue) {
    Spit(dir.file("Rulesmd.ini"),
         "[Countries]\r\n0=Americans\r\n[InfantryTypes]\r\n1=E1\r\n2=E2\r\n3=E3\r\n"
         "[E1]\r\nOwner=Yugoslavia,Mars\r\nPrimary=Laser\r\n[E2]\r\nOwner=yugoslavia\r\n"
         "[E3]\r\nForbiddenHouses=Yugoslavia\r\nPrimary=Laser\r\n");
    const auto findings = CheckRules(dir.file("Rulesmd.ini"), 2);
    ASSERT_EQ(findings.size(), 6u);
    Lines lines;
    for (const FindingGroup& g : GroupFindings(findings)) {
        lines.push_back(GbkToUtf8(GroupLine(g)));
        for (size_t place : g.places) lines.push_back(GbkToUtf8(" " + findings[place].section));
    }
    EXPECT_EQ(lines, (Lines{"没有这个国家\tYugoslavia\t3", " E1", " E2", " E3", "没有这个国家\tMars\t1",
                            " E1", "没有这个武器\tLaser\t2", " E1", " E3"}));
    EXPECT_TRUE(GroupFindings({}).empty());
}

// A check loaded on its own (as a worker loads it ahead) follows the shared parse only when
// that parse holds the bytes it read; taken ahead, it then follows the program's own writes.
TEST_F(RulesCheckTest, ACheckLoadedAheadIsTakenOnlyForTheBytesItRead) {
    const std::string path = dir.file("Rulesmd.ini");
    const std::string rules = "[VehicleTypes]\r\n1=MTNK\r\n[MTNK]\r\nPrimary=Laser\r\n[105mm]\r\n";
    Spit(path, rules);
    ASSERT_EQ(ReadProfileValue(path, "MTNK", "Primary"), "Laser");  // the shared parse
    // own is loaded from the same bytes the shared parse has just read, so it may follow that
    // parse.
    RulesCheck own;
    ASSERT_TRUE(own.LoadOnOwn(path, 2));
    EXPECT_TRUE(own.FollowSharedParse());
    RulesCheck stale;
    ASSERT_TRUE(stale.LoadOnOwn(path, 2));
    // The file changes behind the shared parse; the read after it brings that parse to the new
    // bytes, so stale, loaded from the old ones, must not follow it.
    Spit(path, rules + "[Zap]\r\n");
    ASSERT_EQ(ReadProfileValue(path, "MTNK", "Primary"), "Laser");
    EXPECT_FALSE(stale.FollowSharedParse());

    // UnitFindingsText gives each finding as Key=Value, a full-width colon and its message; the
    // empty string means no finding.
    const auto said = [&] { return GbkToUtf8(UnitFindingsText(path, 2, kVehicleTypes, "MTNK")); };
    StartCheckAhead(path, 2);
    WaitForCheckAhead();  // a check done before it is asked for is taken all the same
    EXPECT_EQ(said(), "Primary=Laser：没有这个武器");
    // The program's own write clears the finding without another check ahead.
    ASSERT_TRUE(WriteProfileValue(path, "MTNK", "Primary", "105mm"));
    EXPECT_EQ(said(), "");
    // This check ahead reads the file after that write; the file is then overwritten with the old
    // text, so that check no longer matches and the unit text shows the Laser finding again.
    StartCheckAhead(path, 2);
    WaitForCheckAhead();
    Spit(path, rules);
    EXPECT_EQ(said(), "Primary=Laser：没有这个武器");
}

TEST_F(RulesCheckTest, UnitFindingsTellWeaponsPrerequisitesAndDeployTarget) {
    const std::string path = dir.file("Rulesmd.ini");
    Spit(path,
         "[VehicleTypes]\r\n1=MTNK\r\n2=AMCV\r\n[BuildingTypes]\r\n1=GAPILE\r\n"
         "[MTNK]\r\nPrimary=Laser ; new\r\nSecondary=none\r\nPrerequisite=GAPILE,NAPILE\r\n"
         "Owner=Nobody\r\nDeploysInto=NOWHERE\r\nUndeploysInto=NOWHERE\r\n"
         "[AMCV]\r\nPrimary=105mm\r\n[105mm]\r\n[GAPILE]\r\nUndeploysInto=HTNK\r\n");
    // The ID matches in any letter case; Owner=Nobody and MTNK's own UndeploysInto are not part of
    // this text, and findings follow the section's order, joined by a full-width semicolon.
    EXPECT_EQ(GbkToUtf8(UnitFindingsText(path, 2, kVehicleTypes, "mtnk")),
              "Primary=Laser：没有这个武器；Prerequisite=NAPILE：没有这个建筑；"
              "DeploysInto=NOWHERE：没有这个单位");
    // A building's UndeploysInto is reported here when it names no unit.
    EXPECT_EQ(GbkToUtf8(UnitFindingsText(path, 2, kBuildingTypes, "GAPILE")),
              "UndeploysInto=HTNK：没有这个单位");
    EXPECT_EQ(UnitFindingsText(path, 2, kVehicleTypes, "AMCV"), "");
    // An unknown or empty ID gives empty text, as does a unit with nothing to report.
    EXPECT_EQ(UnitFindingsText(path, 2, kVehicleTypes, "NOSUCH"), "");
    EXPECT_EQ(UnitFindingsText(path, 2, kVehicleTypes, ""), "");
}

}  // namespace
// The status bar's check follows the program's own writes to a unit, to the registries and
// to new sections, keys that an included file overrides, and another program's change.
TEST_F(RulesCheckTest, UnitFindingsFollowTheProgramsOwnWritesAndOtherChanges) {
    const std::string path = dir.file("Rulesmd.ini");
    // more.ini supplies AMCV's Secondary=Gone, and the rules file has two MTNK sections.
    Spit(dir.file("more.ini"), "[AMCV]\r\nSecondary=Gone\r\n");
    Spit(path,
         "[#include]\r\n1=more.ini\r\n[VehicleTypes]\r\n1=MTNK\r\n2=AMCV\r\n"
         "[BuildingTypes]\r\n1=GAPILE\r\n[MTNK]\r\nPrimary=105mm\r\n[AMCV]\r\nCost=1\r\n"
         "[105mm]\r\n[GAPILE]\r\n[MTNK]\r\nCost=2\r\n");
    const auto said = [&](const char* unit) {
        return GbkToUtf8(UnitFindingsText(path, 2, kVehicleTypes, unit));
    };
    EXPECT_EQ(said("MTNK"), "");
    // AMCV's only finding comes from the included file.
    EXPECT_EQ(said("AMCV"), "Secondary=Gone：没有这个武器");
    ASSERT_TRUE(WriteProfileValue(path, "MTNK", "Primary", "Laser"));
    EXPECT_EQ(said("MTNK"), "Primary=Laser：没有这个武器");
    ASSERT_TRUE(WriteProfileValue(path, "AMCV", "Primary", "Zap"));
    // The newly written Primary is listed before the included Secondary, and MTNK's text stays as
    // it was.
    EXPECT_EQ(said("AMCV"), "Primary=Zap：没有这个武器；Secondary=Gone：没有这个武器");
    EXPECT_EQ(said("MTNK"), "Primary=Laser：没有这个武器");
    // A key the unit did not have.
    ASSERT_TRUE(WriteProfileValue(path, "MTNK", "Prerequisite", "NAPILE"));
    EXPECT_EQ(said("MTNK"), "Primary=Laser：没有这个武器；Prerequisite=NAPILE：没有这个建筑");
    // The whole check sees the file as it is now.
    bool readable = false;
    // The whole check reports AMCV's Primary but not the Secondary=Gone that more.ini supplies,
    // which the unit text keeps reporting.
    EXPECT_EQ(Printed(CheckRules(path, 2, &readable)),
              (Lines{"MTNK\tPrimary\tLaser\t没有这个武器", "MTNK\tPrerequisite\tNAPILE\t没有这个建筑",
                     "AMCV\tPrimary\tZap\t没有这个武器"}));
    EXPECT_EQ(said("AMCV"), "Primary=Zap：没有这个武器；Secondary=Gone：没有这个武器");
    ASSERT_TRUE(DeleteProfileKey(path, "MTNK", "Primary"));
    EXPECT_EQ(said("MTNK"), "Prerequisite=NAPILE：没有这个建筑");
    // What every unit is checked against: a registry entry and a new section.
    ASSERT_TRUE(AppendProfileValue(path, "BuildingTypes", "+", "NAPILE"));
    ASSERT_TRUE(WriteProfileValue(path, "Zap", "Damage", "1"));
    EXPECT_EQ(said("MTNK"), "");
    EXPECT_EQ(said("AMCV"), "Secondary=Gone：没有这个武器");
    EXPECT_EQ(Printed(CheckRules(path, 2, &readable)), Lines{});
    // Another program's change.
    Spit(path, "[VehicleTypes]\r\n1=MTNK\r\n[MTNK]\r\nPrimary=Boom\r\n");
    // The unit text follows the rewritten file, which no longer includes more.ini.
    EXPECT_EQ(said("MTNK"), "Primary=Boom：没有这个武器");
}

}  // namespace qm
