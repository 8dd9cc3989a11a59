// The promises on files shaped like real mods (tests/data): every unit and settings page saved
// untouched leaves the file byte for byte, the lists show what the registries list, and the
// reference check finds what the game would not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalogue/catalogues.h"
#include "catalogue/unit_category.h"
#include "rules/registry.h"
#include "rules/rules_check.h"
#include "rules/rules_document.h"
#include "rules/settings.h"
#include "support/temp_dir.h"

namespace {

using qm::Gbk;
using qm::Text;
using qm::TextList;

class ModFixtureTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        qm::ResetProgramValues();
        original = qmtest::Slurp(std::string(QM_TEST_DATA) + "/" + GetParam());
        ASSERT_FALSE(original.empty());
        qm::RulesPath = dir.file("Rulesmd.ini");
        qmtest::Spit(qm::RulesPath, original);
        qm::GameVersion = 2;
    }
    void TearDown() override { qm::ResetProgramValues(); }

    std::string Bytes() const { return qmtest::Slurp(qm::RulesPath); }

    qmtest::TempDir dir;
    std::string original;
    qm::RulesDocument rules;
};

TEST_P(ModFixtureTest, RegistriesAndListsShowWhatTheFileLists) {
    EXPECT_TRUE(qm::IsRulesFile(qm::RulesPath)) << "a mod that renamed the game";
    EXPECT_EQ(qm::RegistryIds(qm::RulesPath, qm::kInfantryTypes),
              (TextList{"E1", "GGI", "SNIPE", "NINJA"}));
    EXPECT_EQ(qm::RegistryIds(qm::RulesPath, qm::kVehicleTypes),
              (TextList{"MTNK", "HTNK", "ZEP", "MYTANK"}));
    EXPECT_EQ(qm::RegistryIds(qm::RulesPath, qm::kBuildingTypes),
              (TextList{"GAPOWR", "GAPILE", "GAPILE2", "GAWEAP"}));

    const qm::Catalogues c = qm::MakeCatalogues(qm::RulesPath, 2);
    EXPECT_EQ(c.InfantryList, (TextList{Gbk("E1-美国大兵"), Gbk("GGI-重装大兵"), Gbk("SNIPE-狙击手"),
                                        Gbk("NINJA-未知")}));
    // "+=MYTANK ; 我的坦克": the mod's Chinese comment names its own unit, read from the GBK
    // file and from the UTF-8 one alike.
    EXPECT_EQ(c.VehicleList, (TextList{Gbk("MTNK-灰熊坦克"), Gbk("HTNK-犀牛坦克"),
                                       Gbk("ZEP-基洛夫飞艇"), Gbk("MYTANK-我的坦克")}));
    EXPECT_EQ(c.OtherCountries, TextList{Gbk("Formulon-未知")});
    EXPECT_EQ(c.WeaponItems.back(), Gbk("NinjaBlade-未知"));
}

// Every unit of every category, the basic settings and each paradrop side, loaded and saved
// untouched: not one byte changes.
TEST_P(ModFixtureTest, UntouchedSavesChangeNothing) {
    for (const qm::UnitCategory& category : qm::kUnitCategories) {
        for (const Text& id : qm::RegistryIds(qm::RulesPath, category.registry)) {
            SCOPED_TRACE(id);
            qm::UnitRecord loaded;
            ASSERT_TRUE(rules.LoadUnit(category.registry, id, loaded));
            ASSERT_TRUE(rules.SaveUnit(category.registry, id, loaded, loaded));
            ASSERT_EQ(Bytes(), original);
        }
    }
    const qm::GeneralSettings settings = rules.LoadGeneralSettings();
    EXPECT_EQ(settings.crateCount, "255");
    EXPECT_EQ(settings.minMoney, "5000");
    ASSERT_TRUE(rules.SaveGeneralSettings(settings, settings));
    const qm::ParadropTimes times = rules.LoadParadropTimes();
    EXPECT_EQ(times.allied, "2.5");
    for (const char* side : {"盟军", "美军", "苏军", "尤里"}) {
        const qm::ParadropList list = rules.LoadParadrop(Gbk(side));
        ASSERT_TRUE(rules.SaveParadrop(Gbk(side), list, list, times, times));
    }
    EXPECT_EQ(Bytes(), original);
}

// A changed value goes into its own line, before the comment that followed the old one.
TEST_P(ModFixtureTest, AChangedValueKeepsItsComment) {
    qm::UnitRecord loaded;
    ASSERT_TRUE(rules.LoadUnit(qm::kVehicleTypes, "MYTANK", loaded));
    EXPECT_EQ(loaded.cost, "1500");
    EXPECT_EQ(loaded.imageName, "MTNK");
    qm::UnitRecord changed = loaded;
    changed.cost = "1600";
    ASSERT_TRUE(rules.SaveUnit(qm::kVehicleTypes, "MYTANK", loaded, changed));
    std::string expected = original;
    expected.replace(expected.find("Cost=1500"), 9, "Cost=1600");
    EXPECT_EQ(Bytes(), expected);
}

// The check finds the missing include and the entries without a section; the unit of another
// category, the "+=" entry and the mod's weapon are found.
TEST_P(ModFixtureTest, CheckFindsWhatTheGameWouldNot) {
    TextList found;
    for (const qm::RulesFinding& f : qm::CheckRules(qm::RulesPath, 2))
        found.push_back(f.section + " " + f.key + " " + f.value + " " + f.message);
    EXPECT_NE(std::find(found.begin(), found.end(),
                        "#include 1 missing_part.ini " + Gbk("找不到包含的文件")),
              found.end());
    for (const Text& line : found) {
        EXPECT_EQ(line.find("NinjaBlade"), Text::npos) << line;
        EXPECT_EQ(line.find("MYTANK"), Text::npos) << line;
        EXPECT_EQ(line.find("ZEP"), Text::npos) << line;
    }
}

// The fixture grown to the size of a large mod: 2.5 MB with hundreds of "+=" units, GBK comments,
// tabs and repeated keys. Saving every unit untouched still changes not one byte.
TEST_P(ModFixtureTest, ALargeModSavedUntouchedStaysTheSame) {
    std::string big = original;
    std::string units, sections;
    for (int i = 0; i < 600; ++i) {
        const std::string id = "BIG" + std::to_string(i);
        units += "+=" + id + "\t; " + Gbk("生成的单位") + "\r\n";
        sections += "\r\n[" + id + "]\r\nCost=" + std::to_string(100 + i) + " ; " + Gbk("价格") +
                    "\r\nPrimary=105mm\r\nPrimary=M60\r\nCrusher=Yes\r\nOwner=Americans, French\r\n";
    }
    const size_t registry = big.find("+=MYTANK");
    ASSERT_NE(registry, std::string::npos);
    big.insert(big.find('\n', registry) + 1, units);
    big += sections;
    while (big.size() < 2500 * 1024) big += ";" + Gbk("填充的注释行，模组常有长长的说明") + "\r\n";
    qmtest::Spit(qm::RulesPath, big);

    const TextList vehicles = qm::RegistryIds(qm::RulesPath, qm::kVehicleTypes);
    ASSERT_EQ(vehicles.size(), 604u);
    for (const Text& id : vehicles) {
        qm::UnitRecord loaded;
        ASSERT_TRUE(rules.LoadUnit(qm::kVehicleTypes, id, loaded));
        ASSERT_TRUE(rules.SaveUnit(qm::kVehicleTypes, id, loaded, loaded));
    }
    const qm::GeneralSettings settings = rules.LoadGeneralSettings();
    ASSERT_TRUE(rules.SaveGeneralSettings(settings, settings));
    EXPECT_EQ(Bytes(), big);
}

INSTANTIATE_TEST_SUITE_P(Mods, ModFixtureTest, ::testing::Values("mod_gbk.ini", "mod_utf8_bom.ini"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).find("utf8") != std::string::npos
                                        ? "Utf8WithByteOrderMark"
                                        : "Gbk";
                         });

}  // namespace
