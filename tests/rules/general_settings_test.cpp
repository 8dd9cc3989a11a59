// Game-wide settings and paradrops of both game versions.
#include "files/file_services.h"
#include "ini/profile_file.h"
#include "rules/rules_file_test.h"

namespace {

using qm::GeneralSettings;
using qm::Gbk;
using qm::ParadropList;
using qm::ParadropTimes;
using qmtest::Lines;

// Every section both games use, the nuke under both of its names, each with its own value.
const char* const kSettingsRules =
    "[General]\r\n"
    "BuildSpeed=.7\r\n"
    "AmerParaDropInf=E1\r\nAmerParaDropNum=8\r\n"
    "AllyParaDropInf=E1,GI\r\nAllyParaDropNum=6,2\r\n"
    "SovParaDropInf=E2\r\nSovParaDropNum=9\r\n"
    "YuriParaDropInf=INIT\r\nYuriParaDropNum=6\r\n"
    "[CrateRules]\r\nCrateMaximum=255\r\nCrateMinimum=1\r\nSoloCrateMoney=5000\r\n"
    "[MultiplayerDialogSettings]\r\nMinMoney=5000\r\nMoney=10000\r\nMaxMoney=10000\r\n"
    "UnitCount=5\r\nMaxUnitCount=10\r\n"
    "[Powerups]\r\nMoney=20,MONEY,yes,2000\r\n"
    "[MultiSpecial]\r\nRechargeTime=11\r\n"
    "[NukeSpecial]\r\nRechargeTime=12\r\n"
    "[IronCurtainSpecial]\r\nRechargeTime=13\r\n"
    "[LightningStormSpecial]\r\nRechargeTime=14\r\n"
    "[ChronoSphereSpecial]\r\nRechargeTime=15\r\n"
    "[ParaDropSpecial]\r\nRechargeTime=16\r\n"
    "[AmericanParaDropSpecial]\r\nRechargeTime=17\r\n"
    "[PsychicDominatorSpecial]\r\nRechargeTime=18\r\n"
    "[GeneticConverterSpecial]\r\nRechargeTime=19\r\n";

GeneralSettings Boxes() {
    return {"b1", "b2", "b3", "b4", "1,5", "b6", "b7", "b8", "b9", "b10", "b11", "b12"};
}

class GeneralSettingsTest : public qmtest::RulesFileTest {
protected:
    std::string Value(const char* section, const char* key) const {
        return qm::ReadProfileValue(qm::RulesPath, section, key);
    }
};

TEST_F(GeneralSettingsTest, LoadBothVersions) {
    WriteRules(kSettingsRules);
    // Boxes 3 and 4 show the second of their two keys.
    GeneralSettings ra2 = {"10000", "5000", "10", "255", "5000", ".7",
                           "14", "11", "15", "13", "", ""};
    GeneralSettings yr = ra2;
    yr.nuke = "12";
    yr.geneticConverter = "19";
    yr.psychicDominator = "18";
    qm::GameVersion = 1;
    EXPECT_EQ(rules.LoadGeneralSettings(), ra2);
    qm::GameVersion = 2;
    EXPECT_EQ(rules.LoadGeneralSettings(), yr);
    qm::GameVersion = 0;  // anything but 2 is Red Alert 2
    EXPECT_EQ(rules.LoadGeneralSettings(), ra2);
}

// A box showing two keys falls back to the first key when the second is missing or empty,
// so saving the page does not wipe the first key's value.
TEST_F(GeneralSettingsTest, PairedBoxFallsBackToTheFirstKey) {
    WriteRules(
        "[MultiplayerDialogSettings]\r\nUnitCount=5\r\n"
        "[CrateRules]\r\nCrateMinimum=3\r\nCrateMaximum=\r\n");
    const std::string before = RulesBytes();
    const GeneralSettings s = rules.LoadGeneralSettings();
    EXPECT_EQ(s.unitCount, "5");
    EXPECT_EQ(s.crateCount, "3");
    ASSERT_TRUE(rules.SaveGeneralSettings(s, s));
    EXPECT_EQ(RulesBytes(), before);

    // A changed paired box writes both of its keys.
    GeneralSettings changed = s;
    changed.crateCount = "4";
    ASSERT_TRUE(rules.SaveGeneralSettings(s, changed));
    EXPECT_EQ(Value("MultiplayerDialogSettings", "UnitCount"), "5");
    EXPECT_EQ(Value("MultiplayerDialogSettings", "MaxUnitCount"), "");
    EXPECT_EQ(Value("CrateRules", "CrateMinimum"), "4");
    EXPECT_EQ(Value("CrateRules", "CrateMaximum"), "4");
}

// Both values behind a paired box, as the game reads them, so the page can say when they
// differ; other boxes have no pair.
TEST_F(GeneralSettingsTest, PairedKeysGiveBothValues) {
    WriteRules(
        "[MultiplayerDialogSettings]\r\nUnitCount=10 ; default\r\nMaxUnitCount=20\r\n"
        "[CrateRules]\r\nCrateMinimum=3\r\n");
    const struct {
        qm::Text GeneralSettings::*box;
        const char* firstKey;
        const char* first;
        const char* secondKey;
        const char* second;
    } cases[] = {
        {&GeneralSettings::unitCount, "UnitCount", "10", "MaxUnitCount", "20"},
        {&GeneralSettings::crateCount, "CrateMinimum", "3", "CrateMaximum", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstKey);
        const qm::PairedKeys pair = rules.LoadPairedKeys(c.box);
        ASSERT_NE(pair.firstKey, nullptr);
        ASSERT_NE(pair.secondKey, nullptr);
        EXPECT_STREQ(pair.firstKey, c.firstKey);
        EXPECT_EQ(pair.first, c.first);
        EXPECT_STREQ(pair.secondKey, c.secondKey);
        EXPECT_EQ(pair.second, c.second);
    }
    const qm::PairedKeys none = rules.LoadPairedKeys(&GeneralSettings::maxMoney);
    EXPECT_EQ(none.firstKey, nullptr);
    EXPECT_EQ(none.secondKey, nullptr);
    EXPECT_EQ(none.first, "");
}

// An untouched save changes nothing, on the stock files and on a file shaped like a mod; one
// changed box changes only its key's line and keeps the comment after the value.
TEST_F(GeneralSettingsTest, SaveWritesOnlyTheChangedBoxes) {
    const std::string modded =
        "; GBK comment \xD6\xD0\xCE\xC4\r\n"
        "[CrateRules]\r\nCrateMaximum=255 ; crates are normally one per [cost item]\r\n"
        "CrateMinimum=4\t; at least\r\nSoloCrateMoney = 2000\r\n"
        "[Powerups]\r\nMoney=20,MONEY,yes,2000\r\n"
        "[General]\r\nBuildSpeed=.7;minutes\r\n"
        "[IronCurtainSpecial]\r\nRechargeTime=5.5   ;  minutes\r\n";
    const struct {
        const char* name;
        int version;
        std::string bytes;
    } files[] = {{"stock Red Alert 2", 1, qm::TemplateBytes(1)},
                 {"stock Yuri's Revenge", 2, qm::TemplateBytes(2)},
                 {"mod", 2, modded}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        qm::GameVersion = f.version;
        WriteRules(f.bytes);
        const GeneralSettings loaded = rules.LoadGeneralSettings();
        ASSERT_TRUE(rules.SaveGeneralSettings(loaded, loaded));
        EXPECT_EQ(RulesBytes(), f.bytes);
    }

    // The mod: values as the game reads them, and comments kept by a changed value.
    const GeneralSettings loaded = rules.LoadGeneralSettings();
    EXPECT_EQ(loaded.crateCount, "255");
    EXPECT_EQ(loaded.buildSpeed, ".7");
    EXPECT_EQ(loaded.ironCurtain, "5.5");
    EXPECT_EQ(loaded.crateMoney, "2000");
    GeneralSettings changed = loaded;
    changed.ironCurtain = "6";
    ASSERT_TRUE(rules.SaveGeneralSettings(loaded, changed));
    std::string expected = modded;
    expected.replace(expected.find("RechargeTime=5.5"), 16, "RechargeTime=6");
    EXPECT_EQ(RulesBytes(), expected);

    changed = loaded;
    changed.crateCount = "9";
    WriteRules(modded);
    ASSERT_TRUE(rules.SaveGeneralSettings(loaded, changed));
    EXPECT_EQ(Section("CrateRules"),
              (Lines{"CrateMaximum=9 ; crates are normally one per [cost item]",
                     "CrateMinimum=9\t; at least", "SoloCrateMoney = 2000"}));
    EXPECT_EQ(Section("Powerups"), Lines{"Money=20,MONEY,yes,2000"});
}

// Saving every box into an empty file shows every key written, in the order of the writes.
TEST_F(GeneralSettingsTest, SaveOrderBothVersions) {
    const Lines common = {
        "[MultiplayerDialogSettings]", "MinMoney=b2", "MaxMoney=b1", "UnitCount=b3",
        "MaxUnitCount=b3", "[General]", "BuildSpeed=b6", "[CrateRules]",
        "SoloCrateMoney=1,5", "CrateMinimum=b4", "CrateMaximum=b4",
        "[LightningStormSpecial]", "RechargeTime=b7", "[ChronoSphereSpecial]",
        "RechargeTime=b9", "[IronCurtainSpecial]", "RechargeTime=b10"};
    const struct {
        int version;
        Lines tail;
    } cases[] = {
        {1, {"[MultiSpecial]", "RechargeTime=b8"}},
        {2,
         {"[NukeSpecial]", "RechargeTime=b8", "[GeneticConverterSpecial]", "RechargeTime=b11",
          "[PsychicDominatorSpecial]", "RechargeTime=b12"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        qm::GameVersion = c.version;
        qm::RulesPath = dir.file("empty" + std::to_string(c.version) + ".ini");
        ASSERT_TRUE(rules.SaveGeneralSettings(GeneralSettings{}, Boxes()));
        EXPECT_EQ(qmtest::FileLines(RulesBytes()), qmtest::Concat({common, c.tail}));
    }
}

// A save of twelve changed boxes replaces their keys in place, leaves the money crate and the
// other game's sections alone, and reads back as what was saved.
TEST_F(GeneralSettingsTest, SaveIntoExistingFile) {
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        qm::GameVersion = version;
        qm::RulesPath = dir.file("rules" + std::to_string(version) + ".ini");
        WriteRules(kSettingsRules);
        ASSERT_TRUE(rules.SaveGeneralSettings(rules.LoadGeneralSettings(), Boxes()));
        GeneralSettings expected = Boxes();
        if (version == 1) expected.geneticConverter = expected.psychicDominator = "";
        EXPECT_EQ(rules.LoadGeneralSettings(), expected);
        EXPECT_EQ(Value("Powerups", "Money"), "20,MONEY,yes,2000");
        EXPECT_EQ(Value("MultiplayerDialogSettings", "Money"), "10000");
        EXPECT_EQ(Value("MultiSpecial", "RechargeTime"), version == 1 ? "b8" : "11");
        EXPECT_EQ(Value("NukeSpecial", "RechargeTime"), version == 2 ? "b8" : "12");
        EXPECT_EQ(Value("GeneticConverterSpecial", "RechargeTime"), version == 2 ? "b11" : "19");
        EXPECT_EQ(Value("PsychicDominatorSpecial", "RechargeTime"), version == 2 ? "b12" : "18");
        // Keys keep their lines: the crate section keeps its order.
        EXPECT_EQ(Section("CrateRules"),
                  (Lines{"CrateMaximum=b4", "CrateMinimum=b4", "SoloCrateMoney=1,5"}));
    }
}

TEST_F(GeneralSettingsTest, ParadropSides) {
    const struct {
        int version;
        const char* side;
        const char* unitsKey;  // nullptr: the side selects no keys
        const char* countsKey;
        ParadropList stored;
    } cases[] = {
        {1, "盟军", "AllyParaDropInf", "AllyParaDropNum", {"E1,GI", "6,2"}},
        {1, "美军", "AmerParaDropInf", "AmerParaDropNum", {"E1", "8"}},
        {1, "苏军", "SovParaDropInf", "SovParaDropNum", {"E2", "9"}},
        {1, "尤里", nullptr, nullptr, {}},
        {2, "盟军", "AllyParaDropInf", "AllyParaDropNum", {"E1,GI", "6,2"}},
        {2, "苏军", "SovParaDropInf", "SovParaDropNum", {"E2", "9"}},
        {2, "尤里", "YuriParaDropInf", "YuriParaDropNum", {"INIT", "6"}},
        {2, "", nullptr, nullptr, {}},
        {2, "法军", nullptr, nullptr, {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + c.side);
        qm::GameVersion = c.version;
        qm::RulesPath = dir.file("para" + std::to_string(n++) + ".ini");
        WriteRules(kSettingsRules);
        const Lines general = Section("General");

        EXPECT_EQ(rules.LoadParadrop(Gbk(c.side)), c.stored);
        EXPECT_EQ(rules.LoadParadropTimes(), (ParadropTimes{"17", "16"}));

        ASSERT_TRUE(rules.SaveParadrop(Gbk(c.side), c.stored, {"E1,E2,E3", "1,2,3"},
                                       {"17", "16"}, {"a7", "s6"}));
        EXPECT_EQ(rules.LoadParadropTimes(), (ParadropTimes{"a7", "s6"}));
        if (c.unitsKey) {
            EXPECT_EQ(Value("General", c.unitsKey), "E1,E2,E3");
            EXPECT_EQ(Value("General", c.countsKey), "1,2,3");
            EXPECT_EQ(rules.LoadParadrop(Gbk(c.side)), (ParadropList{"E1,E2,E3", "1,2,3"}));
            EXPECT_EQ(Section("General").size(), general.size());
        } else {
            EXPECT_EQ(Section("General"), general);
        }
    }
}

TEST_F(GeneralSettingsTest, ParadropSaveOrderAndEmptyList) {
    ASSERT_TRUE(rules.SaveParadrop(Gbk("盟军"), {"E1", "1"}, {"", ""}, {"1", "1"}, {"", "5"}));
    EXPECT_EQ(qmtest::FileLines(RulesBytes()),
              (Lines{"[General]", "AllyParaDropInf=", "AllyParaDropNum=",
                     "[AmericanParaDropSpecial]", "RechargeTime=", "[ParaDropSpecial]",
                     "RechargeTime=5"}));
}

// A side and the times are written only when they changed; a changed list keeps the comment
// that followed its old value.
TEST_F(GeneralSettingsTest, ParadropWritesOnlyWhatChanged) {
    const std::string file =
        "[General]\r\nAmerParaDropInf=E1,GGI,ENFOPHK ;Types of infantry dropped\r\n"
        "AmerParaDropNum=3,2,1 ;How many of each\r\nAllyParaDropInf=E1\r\nAllyParaDropNum=4\r\n"
        "[AmericanParaDropSpecial]\r\nRechargeTime=2.5 ; minutes\r\n"
        "[ParaDropSpecial]\r\nRechargeTime=1.5\r\n";
    qm::GameVersion = 2;
    WriteRules(file);
    const ParadropList amer = rules.LoadParadrop(Gbk("美军"));
    EXPECT_EQ(amer, (ParadropList{"E1,GGI,ENFOPHK", "3,2,1"}));
    const ParadropTimes times = rules.LoadParadropTimes();
    EXPECT_EQ(times, (ParadropTimes{"2.5", "1.5"}));

    ASSERT_TRUE(rules.SaveParadrop(Gbk("美军"), amer, amer, times, times));
    EXPECT_EQ(RulesBytes(), file);

    ASSERT_TRUE(rules.SaveParadrop(Gbk("美军"), amer, {"E1,GGI,ENFOPHK,SEAL", "3,2,1,1"}, times,
                                   {"2.5", "0.01"}));
    EXPECT_EQ(Section("General"),
              (Lines{"AmerParaDropInf=E1,GGI,ENFOPHK,SEAL ;Types of infantry dropped",
                     "AmerParaDropNum=3,2,1,1 ;How many of each", "AllyParaDropInf=E1",
                     "AllyParaDropNum=4"}));
    EXPECT_EQ(Section("AmericanParaDropSpecial"), Lines{"RechargeTime=2.5 ; minutes"});
    EXPECT_EQ(Section("ParaDropSpecial"), Lines{"RechargeTime=0.01"});
}

TEST_F(GeneralSettingsTest, SavesReportFailedWrites) {
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        qm::GameVersion = version;
        UseUnwritablePath();
        EXPECT_FALSE(rules.SaveGeneralSettings(GeneralSettings{}, Boxes()));
        EXPECT_FALSE(rules.SaveParadrop(Gbk("苏军"), {}, {"E2", "9"}, {}, {"1", "2"}));
        EXPECT_FALSE(rules.SaveParadrop("", {}, {}, {}, {"1", "2"}));
        EXPECT_FALSE(qm::FileExists(qm::RulesPath));
    }

    // One refused value: the save says so, and the other keys are written.
    qm::RulesPath = dir.file("Rules.ini");
    WriteRules(kSettingsRules);
    GeneralSettings s = Boxes();
    s.buildSpeed = "1\r\n[Injected]";
    EXPECT_FALSE(rules.SaveGeneralSettings(rules.LoadGeneralSettings(), s));
    EXPECT_EQ(Value("General", "BuildSpeed"), ".7");
    EXPECT_EQ(Value("IronCurtainSpecial", "RechargeTime"), "b10");
    EXPECT_FALSE(rules.SaveParadrop(Gbk("盟军"), {}, {"E1\n[X]", "1"}, {}, {"1", "2"}));
    EXPECT_EQ(RulesBytes().find("Injected"), std::string::npos);
    EXPECT_EQ(RulesBytes().find("[X]"), std::string::npos);
}

}  // namespace
