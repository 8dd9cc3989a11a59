// The name a list gives an ID: built-in table, string table value of "UIName", Chinese comment
// of its registry entry, its own "Name=", "未知"; in every list and in `quillmere-ini list`.
#include "catalogue/unit_names.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalogue/catalogues.h"
#include "files/file_services.h"
#include "rules/registry.h"
#include "rules/settings.h"
#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace {

using qm::Gbk;
using qm::Text;
using qm::TextList;

// A string table held in a map; labels match in any letter case, as the game matches them.
qm::StringLookup MapLookup(std::map<std::string, std::string> values) {
    std::map<std::string, std::string> upper;
    for (auto& [label, value] : values) upper[qm::UpperAscii(label)] = value;
    return [upper](std::string_view label) -> std::optional<std::string> {
        auto it = upper.find(qm::UpperAscii(label));
        if (it == upper.end()) return std::nullopt;
        return it->second;
    };
}

const qm::StringLookup kStrings = MapLookup({
    {"Name:MTNK", "灰熊（字符串表）"},
    {"Name:PVA", "光棱坦克"},
    {"Name:Dash", "T-90\r\n主战坦克\t"},
    {"Name:Emoji", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},  // two characters GBK lacks
    {"Name:Mixed", "坦克\xED\x95\x9C"},                   // a Hangul syllable GBK lacks
    {"Name:Broken", "\xFF\xFE"},                           // not UTF-8
    {"Name:Blank", "  "},
    {"Name:China", "中华人民共和国"},
    {"Name:WEEDGUY", "毒气兵"},
});

struct NameCase {
    const char* name;
    const char* registry;  // the registry's body, CR LF lines
    const char* sections;  // the units' sections
    bool withStrings;
    TextList expected;     // UTF-8 items of the list
};

const NameCase kNameCases[] = {
    {"a built-in name wins over everything the file says", "1=MTNK ;我的灰熊\r\n",
     "[MTNK]\r\nUIName=Name:MTNK\r\nName=Grizzly\r\n", true, {"MTNK-灰熊坦克"}},
    {"string table value of UIName, its comment cut, label in another case", "1=PVA ;志愿军\r\n",
     "[PVA]\r\nUIName= name:pva ; the label\r\nName=PVA Tank\r\n", true, {"PVA-光棱坦克"}},
    {"without a string table the Chinese comment", "171=PVA ;志愿军\r\n",
     "[PVA]\r\nUIName=Name:PVA\r\nName=PVA Tank\r\n", false, {"PVA-志愿军"}},
    {"a label the string table lacks: the comment, then Name=", "1=AAA ;甲\r\n2=BBB\r\n",
     "[AAA]\r\nUIName=Name:Nope\r\n[BBB]\r\nUIName=Name:Nope\r\nName=Bee Tank\r\n", true,
     {"AAA-甲", "BBB-Bee Tank"}},
    {"Name= with its comment cut", "1=TANK2\r\n", "[TANK2]\r\nName=Heavy Tank ; not this\r\n",
     true, {"TANK2-Heavy Tank"}},
    {"nothing names it", "1=GHOSTLY\r\n2=NOSECTION ;  \r\n", "[GHOSTLY]\r\nCost=1\r\n", true,
     {"GHOSTLY-未知", "NOSECTION-未知"}},
    {"a comment without Chinese is no name", "1=TANK3 ; my tank\r\n2=TANK4 ;（）\r\n",
     "[TANK3]\r\nName=Tank Three\r\n", true, {"TANK3-Tank Three", "TANK4-未知"}},
    {"Name= that repeats the ID is no name", "1=ODD\r\n", "[ODD]\r\nName=odd\r\n", true,
     {"ODD-未知"}},
    {"a dash in a name, line breaks and tabs", "1=T90\r\n2=CN ;中国-长城龙岩\r\n3=PVA ;PVA-志愿军\r\n",
     "[T90]\r\nUIName=Name:Dash\r\n", true,
     {"T90-T－90  主战坦克", "CN-中国－长城龙岩", "PVA-志愿军"}},
    {"characters GBK lacks", "1=E ;表情\r\n2=M\r\n3=B ;坏\r\n4=S ;空\r\n",
     "[E]\r\nUIName=Name:Emoji\r\n[M]\r\nUIName=Name:Mixed\r\n[B]\r\nUIName=Name:Broken\r\n"
     "[S]\r\nUIName=Name:Blank\r\n",
     true, {"E-表情", "M-坦克?", "B-坏", "S-空"}},
    {"the first Chinese comment of a repeated ID", "1=X ;old\r\n2=X ;新名字\r\n3=X ;更新\r\n", "",
     true, {"X-新名字"}},
    {"first section and first key, any letter case", "1=DUP\r\n",
     "[dup]\r\nNAME=First\r\nName=Second\r\n[DUP]\r\nName=Third\r\nUIName=Name:PVA\r\n", true,
     {"DUP-First"}},
    {"a table row that says 未知 gives way", "1=WEEDGUY\r\n2=WWLF\r\n",
     "[WEEDGUY]\r\nUIName=Name:WEEDGUY\r\n[WWLF]\r\nUIName=Name:Nope\r\n", true,
     {"WEEDGUY-毒气兵", "WWLF-未知"}},
};

class UnitNamesTest : public ::testing::Test {
protected:
    void SetUp() override { qm::ResetProgramValues(); }
    void TearDown() override { qm::ResetProgramValues(); }
    std::string Rules(const std::string& bytes) {
        const std::string path = dir_.file("Rulesmd.ini");
        qmtest::Spit(path, bytes);
        return path;
    }
    qmtest::TempDir dir_;
};

// Each case in a GBK file and in a UTF-8 file without a byte-order mark.
TEST_F(UnitNamesTest, EachSourceInItsTurn) {
    for (const NameCase& c : kNameCases) {
        for (const bool utf8 : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (utf8 ? " (UTF-8)" : " (GBK)"));
            const std::string text = "[General]\r\nName=Mod\r\n[InfantryTypes]\r\n" +
                                     std::string(c.registry) + "\r\n" + c.sections;
            const std::string path = Rules(utf8 ? text : Gbk(text));
            const qm::Catalogues cat =
                qm::MakeCatalogues(path, 2, c.withStrings ? kStrings : qm::StringLookup());
            TextList expected;
            for (const Text& item : c.expected) expected.push_back(Gbk(item));
            EXPECT_EQ(cat.InfantryList, expected);
        }
    }
}

TEST_F(UnitNamesTest, CountriesAndEveryUnitListAreNamedAlike) {
    const std::string path = Rules(
        "[Countries]\r\n0=Americans ;美国佬\r\n5=GDI ;全球防御\r\n6=China ;中国-长城龙岩\r\n"
        "7=Mars\r\n8=Venus\r\n"
        "[Mars]\r\nName=Red Planet\r\n[China]\r\nUIName=Name:China\r\n"
        "[BuildingTypes]\r\n+=GAPOWR ;电厂\r\n+=MYPOWR ;我的电厂\r\n"
        "[VehicleTypes]\r\n1=MYTNK\r\n1=PVA\r\n[AircraftTypes]\r\n+=MYJET ;喷气机\r\n"
        "[MYTNK]\r\nName=My Tank\r\n[PVA]\r\nUIName=Name:PVA\r\n");
    const auto other = [](const char* country) { return Gbk(country); };
    // Known countries keep their table names; GDI counts as known and is not listed.
    const qm::Catalogues plain = qm::MakeCatalogues(path, 2);
    EXPECT_EQ(plain.OtherCountries,
              (TextList{other("China-中国－长城龙岩"), other("Mars-Red Planet"), other("Venus-未知")}));
    EXPECT_EQ(plain.CountryItems.front(), Gbk("Americans-美国"));
    EXPECT_EQ(plain.CountryItems.back(), Gbk("Venus-未知"));
    EXPECT_EQ(plain.BuildingList, (TextList{Gbk("GAPOWR-盟军发电厂"), Gbk("MYPOWR-我的电厂")}));
    EXPECT_EQ(plain.PrerequisiteItems, plain.BuildingList);
    EXPECT_EQ(plain.VehicleList, (TextList{Gbk("MYTNK-My Tank"), Gbk("PVA-未知")}));
    EXPECT_EQ(plain.AircraftList, TextList{Gbk("MYJET-喷气机")});

    const qm::Catalogues named = qm::MakeCatalogues(path, 2, kStrings);
    EXPECT_EQ(named.OtherCountries.front(), Gbk("China-中华人民共和国"));
    EXPECT_EQ(named.VehicleList, (TextList{Gbk("MYTNK-My Tank"), Gbk("PVA-光棱坦克")}));
    EXPECT_EQ(qm::DisplayItems(path, 2, "vehicles", kStrings), named.VehicleList);

    // The check window's name of a unit, found in any letter case.
    EXPECT_EQ(qm::ListedName(named, qm::kVehicleTypes, "pva"), Gbk("光棱坦克"));
    EXPECT_EQ(qm::ListedName(named, qm::kVehicleTypes, "PV"), "");
    EXPECT_EQ(qm::ListedName(named, qm::kCountries, "China"), "");
}

// The string table is asked again on every build: its names can change while the rules file
// does not.
TEST_F(UnitNamesTest, ABuildAsksTheStringTableAgain) {
    const std::string path = Rules("[InfantryTypes]\r\n1=PVA\r\n[PVA]\r\nUIName=Name:PVA\r\n");
    int asked = 0;
    std::string value = "甲";
    const qm::StringLookup counting = [&](std::string_view) -> std::optional<std::string> {
        ++asked;
        return value;
    };
    EXPECT_EQ(qm::MakeCatalogues(path, 2, counting).InfantryList, TextList{Gbk("PVA-甲")});
    value = "乙";
    EXPECT_EQ(qm::MakeCatalogues(path, 2, counting).InfantryList, TextList{Gbk("PVA-乙")});
    EXPECT_EQ(asked, 2);
}

TEST(UnitNameText, ChineseAndConversion) {
    EXPECT_TRUE(qm::HoldsChinese(Gbk("志愿军")));
    EXPECT_TRUE(qm::HoldsChinese(Gbk("PVA 丂")));  // GBK's third area
    EXPECT_FALSE(qm::HoldsChinese(Gbk("（）：，－ａｂ")));  // full-width punctuation and letters
    EXPECT_FALSE(qm::HoldsChinese("Rhino Tank"));
    EXPECT_FALSE(qm::HoldsChinese("\xD6"));  // a lone lead byte at the end

    bool lost = true;
    EXPECT_EQ(qm::NameFromUtf8("天启 Tank", &lost), Gbk("天启 Tank"));
    EXPECT_FALSE(lost);
    EXPECT_EQ(qm::NameFromUtf8("\xF0\x9F\x98\x80 ", &lost), "? ");
    EXPECT_TRUE(lost);
    EXPECT_EQ(qm::NameFromUtf8("\xE5\xA4", &lost), "??");  // cut short
    EXPECT_TRUE(lost);
    // A file's names are converted when the file is UTF-8 text (plain ASCII needs nothing).
    EXPECT_FALSE(qm::IsUtf8Text("plain ASCII text, long enough to step in words"));
    EXPECT_TRUE(qm::IsUtf8Text("\xEF\xBB\xBF中文"));
    EXPECT_FALSE(qm::IsUtf8Text(Gbk("中文")));
    EXPECT_FALSE(qm::IsUtf8Text("\xED\xA0\x80"));  // a surrogate
}

// `quillmere-ini list` prints the names the editor's lists show, as UTF-8.
TEST_F(UnitNamesTest, CommandLineListShowsTheNames) {
    const std::string path = Rules(qm::Gbk(
        "[VehicleTypes]\r\n1=MTNK\r\n+=PVA\t;志愿军\r\n+=T90\r\n+=NONAME\r\n"
        "[T90]\r\nName=T-90 Tank\r\n[Countries]\r\n0=China ;中国\r\n"));
    EXPECT_EQ(qmtest::RunCli({"list", path, "yr", "vehicles"}).out,
              "MTNK-灰熊坦克\nPVA-志愿军\nT90-T－90 Tank\nNONAME-未知\n");
    const std::string countries = qmtest::RunCli({"list", path, "yr", "countries"}).out;
    EXPECT_NE(countries.find("\nChina-中国\n"), std::string::npos) << countries;
}

}  // namespace
