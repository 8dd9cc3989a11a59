// Unit names in English: the string table's value of "UIName", else the unit's own "Name=",
// else the bare ID; the built-in Chinese tables and registry comments name nothing.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "catalogue/catalogues.h"
#include "catalogue/name_tables.h"
#include "catalogue/unit_names.h"
#include "rules/program_language.h"
#include "rules/settings.h"
#include "support/temp_dir.h"

namespace {

using qm::Gbk;
using qm::Text;
using qm::TextList;

qm::StringLookup Strings(std::map<std::string, std::string> values) {
    return [values](std::string_view label) -> std::optional<std::string> {
        auto it = values.find(qm::UpperAscii(label));
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

const qm::StringLookup kStrings = Strings({
    {"NAME:E1", "GI"},
    {"NAME:PVA", "Prism Tank"},
    {"NAME:AMERICANS", "America"},
    {"NAME:EMOJI", "\xF0\x9F\x98\x80"},  // a character GBK lacks
    {"NAME:CHINA", "中华人民共和国"},     // a Chinese game's own string stays its name
});

class EnglishNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        qm::ResetProgramValues();
        qm::SetCurrentLanguage(qm::Language::English);
    }
    void TearDown() override {
        qm::SetCurrentLanguage(qm::Language::Chinese);
        qm::ResetProgramValues();
    }
    std::string Rules(const std::string& bytes) {
        const std::string path = dir_.file("Rulesmd.ini");
        qmtest::Spit(path, Gbk(bytes));
        return path;
    }
    qmtest::TempDir dir_;
};

TEST_F(EnglishNamesTest, StringTableThenNameThenTheBareId) {
    const struct {
        const char* name;
        const char* registry;  // the body of [InfantryTypes]
        const char* sections;
        bool withStrings;
        TextList expected;  // UTF-8
    } kCases[] = {
        {"a built-in unit named by the string table", "1=E1 ;美国大兵\r\n",
         "[E1]\r\nUIName=Name:E1\r\nName=Soldier\r\n", true, {"E1-GI"}},
        {"a built-in unit the file does not name", "1=E1\r\n", "", true, {"E1"}},
        {"without a string table: Name=", "1=PVA\r\n",
         "[PVA]\r\nUIName=Name:PVA\r\nName=PVA Tank\r\n", false, {"PVA-PVA Tank"}},
        {"a label the string table lacks: Name=, not the comment", "1=AAA ;甲\r\n",
         "[AAA]\r\nUIName=Name:Nope\r\nName=Bee Tank ; cut\r\n", true, {"AAA-Bee Tank"}},
        {"a Chinese comment is no name", "1=PVA2 ;志愿军\r\n", "", true, {"PVA2"}},
        {"Name= repeating the ID is no name", "1=ODD\r\n", "[ODD]\r\nName=odd\r\n", true, {"ODD"}},
        {"a value GBK cannot hold gives way to Name=", "1=E\r\n",
         "[E]\r\nUIName=Name:Emoji\r\nName=Smiley\r\n", true, {"E-Smiley"}},
        {"the game's Chinese string", "1=CHN\r\n", "[CHN]\r\nUIName=Name:China\r\n", true,
         {"CHN-中华人民共和国"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string path =
            Rules("[InfantryTypes]\r\n" + std::string(c.registry) + c.sections);
        TextList expected;
        for (const Text& item : c.expected) expected.push_back(Gbk(item));
        EXPECT_EQ(qm::MakeCatalogues(path, 2, c.withStrings ? kStrings : qm::StringLookup()).InfantryList,
                  expected);
    }
}

TEST_F(EnglishNamesTest, CountriesAndWeaponsTakeNoBuiltInNames) {
    const std::string path = Rules(
        "[Countries]\r\n0=Americans\r\n1=Mars\r\n[Americans]\r\nUIName=Name:Americans\r\n"
        "[Mars]\r\nName=Red Planet\r\n[InfantryTypes]\r\n1=E1\r\n[E1]\r\nPrimary=MyGun\r\n"
        "[MyGun]\r\n");
    const qm::Catalogues c = qm::MakeCatalogues(path, 2, kStrings);
    TextList countries;
    for (const Text& item : qm::SplitText(qm::CountryTable(2), qm::TableSeparator())) {
        const Text id = qm::ItemId(item);
        countries.push_back(id == "Americans" ? id + "-America" : id);
    }
    countries.push_back("Mars-Red Planet");
    EXPECT_EQ(c.CountryItems, countries);
    EXPECT_EQ(c.OtherCountries, TextList{"Mars-Red Planet"});

    TextList weapons;
    for (const Text& item : qm::SplitText(qm::WeaponTable(), qm::WeaponSeparator()))
        weapons.push_back(qm::ItemId(item));
    weapons.push_back("MyGun");
    EXPECT_EQ(c.WeaponItems, weapons);
}

// The names follow the language of each build, also on a file that did not change.
TEST_F(EnglishNamesTest, ABuildFollowsALanguageChange) {
    const std::string path = Rules("[InfantryTypes]\r\n1=E1\r\n[E1]\r\nUIName=Name:E1\r\n");
    EXPECT_EQ(qm::MakeCatalogues(path, 2, kStrings).InfantryList, TextList{"E1-GI"});
    qm::SetCurrentLanguage(qm::Language::Chinese);
    const TextList chinese = qm::MakeCatalogues(path, 2, kStrings).InfantryList;
    ASSERT_EQ(chinese.size(), 1u);
    EXPECT_TRUE(qm::HoldsChinese(chinese[0])) << qm::GbkToUtf8(chinese[0]);
    qm::SetCurrentLanguage(qm::Language::English);
    EXPECT_EQ(qm::MakeCatalogues(path, 2, kStrings).InfantryList, TextList{"E1-GI"});
}

}  // namespace
