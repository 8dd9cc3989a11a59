#include "catalogue/catalogues.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "catalogue/name_tables.h"
#include "files/file_services.h"
#include "ini/profile_file.h"
#include "rules/registry.h"
#include "rules/settings.h"
#include "support/temp_dir.h"

namespace {

using qm::Catalogues;
using qm::Gbk;
using qm::Text;
using qm::TextList;

TextList Items(const Text& table) { return qm::SplitText(table, qm::TableSeparator()); }

// "ID-未知" for each ID.
TextList Unknown(std::initializer_list<const char*> ids) {
    TextList out;
    for (const char* id : ids) out.push_back(Text(id) + Gbk("-未知"));
    return out;
}

TextList Concat(TextList a, const TextList& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool Has(const TextList& items, const Text& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        qm::ResetProgramValues();
        qm::SetProgramDirectoryForTests(dir_.path());
        qm::ProgramCatalogues() = {};
    }
    void TearDown() override {
        qm::ProgramCatalogues() = {};
        qm::SetProgramDirectoryForTests("");
        qm::ResetProgramValues();
    }

    // Writes a rules file into the test folder and returns its path.
    std::string Rules(const std::string& bytes, const std::string& name = "Rules.ini") {
        const std::string path = dir_.file(name);
        qmtest::Spit(path, bytes);
        return path;
    }
    std::string StockRules(int version) {
        return Rules(qm::TemplateBytes(version), qm::RulesFileName(version));
    }

    qmtest::TempDir dir_;
};

// The IDs of a list's items.
TextList Ids(const TextList& items) {
    TextList ids;
    for (const Text& item : items) ids.push_back(qm::ItemId(item));
    return ids;
}

bool HasDuplicates(TextList ids) {
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) != ids.end();
}

// The registry's IDs, each once, in the order of their first entry.
TextList Unique(const TextList& ids) {
    TextList out;
    for (const Text& id : ids)
        if (!Has(out, id)) out.push_back(id);
    return out;
}

TEST_F(CatalogueTest, StockTemplatesListExactlyTheirRegistriesEachIdOnce) {
    const struct {
        TextList Catalogues::*list;
        const char* registry;
    } categories[] = {
        {&Catalogues::InfantryList, "InfantryTypes"},
        {&Catalogues::VehicleList, "VehicleTypes"},
        {&Catalogues::AircraftList, "AircraftTypes"},
        {&Catalogues::BuildingList, "BuildingTypes"},
    };
    for (int version : {1, 2}) {
        SCOPED_TRACE("version " + std::to_string(version));
        qm::RulesPath = StockRules(version);
        qm::GameVersion = version;
        qm::BuildCatalogues();
        const Catalogues& cat = qm::ProgramCatalogues();
        for (const auto& c : categories) {
            SCOPED_TRACE(c.registry);
            const TextList& list = cat.*c.list;
            const TextList registry = qm::RegistryIds(qm::RulesPath, c.registry);
            TextList listed = Ids(list), expected = Unique(registry);
            EXPECT_FALSE(HasDuplicates(listed));
            std::sort(listed.begin(), listed.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(listed, expected);
            for (const Text& item : list) EXPECT_EQ(item.find('\t'), Text::npos) << item;
        }
        EXPECT_EQ(cat.PrerequisiteItems, cat.BuildingList);
        EXPECT_EQ(cat.CountryItems, Items(qm::CountryTable(version)));
        EXPECT_TRUE(cat.OtherCountries.empty());
        EXPECT_FALSE(Has(cat.BuildingList, Gbk("GAPOWR-未知")));
        EXPECT_TRUE(Has(cat.VehicleList, Gbk("ZEP-基洛夫飞艇")));
        EXPECT_TRUE(Has(cat.VehicleList, Gbk("SHAD-夜鹰直升机")));
        EXPECT_FALSE(Has(Ids(cat.AircraftList), "ZEP"));
        EXPECT_FALSE(Has(Ids(cat.AircraftList), "SHAD"));
    }
    // Yuri's Revenge: the vehicles the file registers under their own IDs carry our names.
    const Catalogues& yr = qm::ProgramCatalogues();
    for (const char* item : {"SCHP-围攻直升机", "TELE-磁电坦克", "MIND-策划者"})
        EXPECT_TRUE(Has(yr.VehicleList, Gbk(item))) << item;
    for (const char* id : {"ELE", "TMIND", "CARRIERB", "DREDB"})
        EXPECT_FALSE(Has(Ids(yr.VehicleList), id)) << id;
    EXPECT_EQ(std::count(yr.BuildingList.begin(), yr.BuildingList.end(), Gbk("NAPSYA-Psychic Amplifier")), 1);
    EXPECT_TRUE(qm::FileExists(dir_.file("Picture.pic")));
}

// One registry of a small rules file, read as Red Alert 2.
struct MatchCase {
    const char* name;
    const char* section;
    TextList Catalogues::*list;
    const char* entries;  // registry body, CR LF lines
    TextList expected;    // UTF-8 items
};

TEST_F(CatalogueTest, AListShowsTheTableItemsTheRegistryListsThenItsOtherIdsOnce) {
    const MatchCase cases[] = {
        {"table order for named units, entry order for the others", "BuildingTypes",
         &Catalogues::BuildingList, "1=ZZZ\r\n2=GAWEAP\r\n3=AAA\r\n4=GAPOWR\r\n",
         {"GAPOWR-盟军发电厂", "GAWEAP-盟军战车工厂", "ZZZ-未知", "AAA-未知"}},
        {"part of a table ID", "BuildingTypes", &Catalogues::BuildingList,
         "1=GAPOW\r\n2=CAMISC0\r\n", {"GAPOW-未知", "CAMISC0-未知"}},
        {"comment of a known ID", "InfantryTypes", &Catalogues::InfantryList,
         "1=E1\r\n2=E2 ;conscript\r\n3=DOG;dog\r\n", {"E1-美国大兵", "E2-动员兵", "DOG-苏军警犬"}},
        {"letter case", "InfantryTypes", &Catalogues::InfantryList, "1=e1\r\n2=E1\r\n",
         {"E1-美国大兵", "e1-未知"}},
        {"comment cut, blanks and tabs removed", "InfantryTypes", &Catalogues::InfantryList,
         "1=NEW ONE ; my unit ; more\r\n2=X\xA1\xA1Y;c\r\n3=E1\t\t; tab\r\n",
         {"E1-美国大兵", "NEWONE-未知", "XY-未知"}},
        {"empty value or only a comment", "InfantryTypes", &Catalogues::InfantryList,
         "1=\r\n2=E1\r\n3= ;nothing\r\n", {"E1-美国大兵"}},
        {"each ID once", "VehicleTypes", &Catalogues::VehicleList,
         "1=NEWT\r\n2=MTNK\r\n3=NEWT\r\n4=MTNK\r\n", {"MTNK-灰熊坦克", "NEWT-未知"}},
        {"lines that share a key each count", "VehicleTypes", &Catalogues::VehicleList,
         "1=MTNK\r\n1=HTNK\r\n2=AAA\r\n2=BBB\r\n",
         {"MTNK-灰熊坦克", "HTNK-犀牛坦克", "AAA-未知", "BBB-未知"}},
        {"+= entries", "VehicleTypes", &Catalogues::VehicleList,
         "+=MYTANK\r\n+=MTNK\r\n  += YOURTANK ; comment\r\n",
         {"MTNK-灰熊坦克", "MYTANK-未知", "YOURTANK-未知"}},
        {"named from another category's table", "AircraftTypes", &Catalogues::AircraftList,
         "1=ORCA\r\n2=ORC\r\n3=MTNK\r\n", {"ORCA-入侵者战机", "ORC-未知", "MTNK-灰熊坦克"}},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path =
            Rules("[General]\r\nName=Red Alert 2\r\n\r\n[" + std::string(c.section) + "]\r\n" +
                  c.entries + "\r\n[Next]\r\nA=B\r\n");
        const Catalogues cat = qm::MakeCatalogues(path, 1);
        TextList expected;
        for (const Text& item : c.expected) expected.push_back(Gbk(item));
        EXPECT_EQ(cat.*c.list, expected);
    }
}

TEST_F(CatalogueTest, AModWithItsOwnNameRemovedUnitsAndUnitsOfAnotherCategory) {
    // A byte-order mark before the first header, a registry that lost stock units, aircraft
    // registered as vehicles, and a tab before a comment.
    const std::string path = Rules(
        "\xEF\xBB\xBF[InfantryTypes]\r\n1=E1\r\n2=GGI\r\n\r\n"
        "[General]\r\nName=Mental Omega\r\n\r\n"
        "[VehicleTypes]\r\n1=MTNK\r\n2=ZEP\r\n3=SHAD\t; helicopter\r\n\r\n"
        "[AircraftTypes]\r\n1=ORCA\r\n\r\n"
        "[BuildingTypes]\r\n27=NADEPT\t; repair bay\r\n65=GTGCAN\t\t\t; Grand Cannon\r\n",
        "Rulesmd.ini");
    const Catalogues cat = qm::MakeCatalogues(path, 2);
    EXPECT_EQ(cat.InfantryList, (TextList{Gbk("E1-美国大兵"), Gbk("GGI-重装大兵")}));
    EXPECT_EQ(cat.VehicleList,
              (TextList{Gbk("MTNK-灰熊坦克"), Gbk("ZEP-基洛夫飞艇"), Gbk("SHAD-夜鹰直升机")}));
    EXPECT_EQ(cat.AircraftList, TextList{Gbk("ORCA-入侵者战机")});
    EXPECT_EQ(cat.BuildingList, (TextList{Gbk("GTGCAN-巨炮"), Gbk("NADEPT-苏军维修厂")}));
}

TEST_F(CatalogueTest, UnknownCountriesGoToTheOwnerItemsAndTheOtherCountriesOnce) {
    const std::string path = Rules(
        "[Countries]\r\n0=Americans\r\n1=GDI\r\n2=Nod\r\n3=Neutral\r\n4=Special\r\n5=Arabs\r\n"
        "6=Mars\r\n7=GD\r\n8=YuriCountry\r\n9=Mars\r\n");
    const Catalogues ra2 = qm::MakeCatalogues(path, 1);
    const TextList unknown = Unknown({"Mars", "GD", "YuriCountry"});
    EXPECT_EQ(ra2.CountryItems, Concat(Items(qm::CountryTable(1)), unknown));
    EXPECT_EQ(ra2.OtherCountries, unknown);

    const Catalogues yr = qm::MakeCatalogues(path, 2);
    EXPECT_EQ(yr.OtherCountries, Unknown({"Mars", "GD"}));
}

TEST_F(CatalogueTest, WeaponsOfTheFileFollowTheTable) {
    const std::string path = Rules(
        "[VehicleTypes]\r\n1=MTNK\r\n2=HTNK\r\n\r\n"
        "[InfantryTypes]\r\n1=E1\r\n\r\n"
        "[MTNK]\r\nPrimary=MyLaser ; new gun\r\nSecondary=NoSection\r\nElitePrimary=105MM\r\n\r\n"
        "[NotAUnit]\r\nPrimary=Hidden\r\n\r\n"
        "[HTNK]\r\nsecondary = mylaser\r\nDeathWeapon=Boom\r\nWeapon1=Gatling\r\n\r\n"
        "[E1]\r\nEliteSecondary=Zap\r\n\r\n"
        "[mylaser]\r\nDamage=10\r\n[Boom]\r\n[Hidden]\r\n[Gatling]\r\n[Zap]\r\n");
    const Catalogues cat = qm::MakeCatalogues(path, 1);
    const TextList table = qm::SplitText(qm::WeaponTable(), ",");
    EXPECT_EQ(cat.WeaponItems, Concat(table, Unknown({"MyLaser", "Boom", "Zap"})));
}

TEST_F(CatalogueTest, AMissingRulesFileListsNoUnits) {
    qm::RulesPath = dir_.file("Rulesmd.ini");
    qm::GameVersion = 2;
    qm::BuildCatalogues();
    const Catalogues& cat = qm::ProgramCatalogues();
    EXPECT_TRUE(cat.BuildingList.empty());
    EXPECT_TRUE(cat.InfantryList.empty());
    EXPECT_TRUE(cat.VehicleList.empty());
    EXPECT_TRUE(cat.AircraftList.empty());
    EXPECT_EQ(cat.CountryItems, Items(qm::CountryTable(2)));
    EXPECT_TRUE(cat.OtherCountries.empty());
    EXPECT_EQ(cat.WeaponItems.size(), 177u);
}

TEST_F(CatalogueTest, ARebuildReplacesEverything) {
    qm::RulesPath = Rules("[Countries]\r\n0=Mars\r\n\r\n[InfantryTypes]\r\n1=NEWGUY\r\n");
    qm::GameVersion = 1;
    qm::BuildCatalogues();
    EXPECT_EQ(qm::ProgramCatalogues().OtherCountries, Unknown({"Mars"}));
    EXPECT_EQ(qm::ProgramCatalogues().InfantryList, Unknown({"NEWGUY"}));

    Rules("[InfantryTypes]\r\n1=E1\r\n");
    qm::BuildCatalogues();
    const Catalogues& cat = qm::ProgramCatalogues();
    EXPECT_TRUE(cat.OtherCountries.empty());
    EXPECT_EQ(cat.CountryItems, Items(qm::CountryTable(1)));
    EXPECT_EQ(cat.InfantryList, TextList{Gbk("E1-美国大兵")});
    EXPECT_EQ(cat.WeaponItems.size(), 177u);
    EXPECT_TRUE(cat.PrerequisiteItems.empty());
}

TEST_F(CatalogueTest, AYuriFileReadAsEitherVersion) {
    const std::string path = StockRules(2);
    const Catalogues ra2 = qm::MakeCatalogues(path, 1);
    const Catalogues yr = qm::MakeCatalogues(path, 2);

    EXPECT_TRUE(Has(ra2.InfantryList, Gbk("YURI-尤里")));
    // Units the Red Alert 2 tables lack are named by their own "Name="; a country whose
    // "Name=" is its ID stays unknown.
    EXPECT_TRUE(Has(ra2.InfantryList, Gbk("YDOG-Attack Dog (Yuri version)")));
    EXPECT_TRUE(Has(ra2.InfantryList, Gbk("GGI-Guardian GI")));
    EXPECT_FALSE(Has(ra2.InfantryList, Gbk("YURI-克隆尤里")));
    EXPECT_TRUE(Has(ra2.VehicleList, Gbk("PCV-Yuri Construction Vehicle")));
    EXPECT_TRUE(Has(ra2.CountryItems, Gbk("YuriCountry-未知")));
    EXPECT_EQ(ra2.OtherCountries, Unknown({"YuriCountry"}));

    EXPECT_TRUE(Has(yr.InfantryList, Gbk("YURI-克隆尤里")));
    EXPECT_TRUE(Has(yr.InfantryList, Gbk("GGI-重装大兵")));
    EXPECT_FALSE(Has(yr.InfantryList, Gbk("GGI-未知")));
    EXPECT_FALSE(Has(yr.InfantryList, Gbk("YURI-尤里")));
    EXPECT_TRUE(Has(yr.VehicleList, Gbk("PCV-尤里基地车")));
    EXPECT_TRUE(yr.OtherCountries.empty());
}

TEST_F(CatalogueTest, DisplayItemsByKind) {
    const std::string path = StockRules(2);
    for (int version : {1, 2}) {
        const Catalogues cat = qm::MakeCatalogues(path, version);
        const struct {
            const char* kind;
            const TextList& items;
        } kinds[] = {
            {"infantry", cat.InfantryList},   {"vehicles", cat.VehicleList},
            {"aircraft", cat.AircraftList},   {"buildings", cat.BuildingList},
            {"countries", cat.CountryItems},  {"weapons", cat.WeaponItems},
        };
        for (const auto& k : kinds) {
            SCOPED_TRACE(std::string(k.kind) + " v" + std::to_string(version));
            EXPECT_EQ(qm::DisplayItems(path, version, k.kind), k.items);
        }
    }
    EXPECT_TRUE(qm::DisplayItems(path, 2, "ships").empty());
    EXPECT_TRUE(qm::DisplayItems(path, 2, "").empty());
}

// A build after an unchanged file reuses what it read; any change is seen, also one of the
// same size made within the same clock tick or after the file had settled.
TEST_F(CatalogueTest, ABuildSeesEveryChangeOfTheFile) {
    const std::string one = "[InfantryTypes]\r\n1=AAAA\r\n";
    const std::string two = "[InfantryTypes]\r\n1=BBBB\r\n";
    const std::string path = Rules(one);
    for (bool settle : {false, true}) {
        SCOPED_TRACE(settle ? "settled" : "at once");
        Rules(one);
        if (settle) usleep(120'000);
        EXPECT_EQ(qm::MakeCatalogues(path, 1).InfantryList, Unknown({"AAAA"}));
        EXPECT_EQ(qm::MakeCatalogues(path, 1).InfantryList, Unknown({"AAAA"}));
        Rules(two);  // same size, same inode
        EXPECT_EQ(qm::MakeCatalogues(path, 1).InfantryList, Unknown({"BBBB"}));
    }
    // Another file of the same name put in its place, and a second file read in between.
    const std::string other = Rules("[InfantryTypes]\r\n1=CCCC\r\n", "Other.ini");
    EXPECT_EQ(qm::MakeCatalogues(other, 1).InfantryList, Unknown({"CCCC"}));
    EXPECT_EQ(qm::MakeCatalogues(path, 1).InfantryList, Unknown({"BBBB"}));
    ASSERT_EQ(rename(other.c_str(), path.c_str()), 0);
    EXPECT_EQ(qm::MakeCatalogues(path, 1).InfantryList, Unknown({"CCCC"}));
    ASSERT_EQ(unlink(path.c_str()), 0);
    EXPECT_TRUE(qm::MakeCatalogues(path, 1).InfantryList.empty());
}

// The lists follow the program's own writes: a write of a name, a weapon, a registry entry or
// a new section is seen, and so is another program's change after one of them.
TEST_F(CatalogueTest, ABuildFollowsTheProgramsOwnWrites) {
    const std::string path = Rules("[InfantryTypes]\r\n1=AAAA\r\n2=BBBB\r\n"
                                   "[AAAA]\r\nName=Alpha\r\nPrimary=Zap\r\n[BBBB]\r\nCost=5\r\n");
    const auto infantry = [&] { return qm::MakeCatalogues(path, 1).InfantryList; };
    const auto hasZap = [&] { return Has(qm::MakeCatalogues(path, 1).WeaponItems, Gbk("Zap-未知")); };
    EXPECT_EQ(infantry(), (TextList{"AAAA-Alpha", Gbk("BBBB-未知")}));
    EXPECT_FALSE(hasZap());
    ASSERT_TRUE(qm::WriteProfileValue(path, "BBBB", "Cost", "6"));  // nothing the lists show
    EXPECT_EQ(infantry(), (TextList{"AAAA-Alpha", Gbk("BBBB-未知")}));
    ASSERT_TRUE(qm::WriteProfileValue(path, "BBBB", "Name", "Bravo"));
    EXPECT_EQ(infantry(), (TextList{"AAAA-Alpha", "BBBB-Bravo"}));
    ASSERT_TRUE(qm::DeleteProfileKey(path, "AAAA", "Name"));
    EXPECT_EQ(infantry(), (TextList{Gbk("AAAA-未知"), "BBBB-Bravo"}));
    ASSERT_TRUE(qm::WriteProfileValue(path, "Zap", "Damage", "1"));  // the weapon's own section
    EXPECT_TRUE(hasZap());
    ASSERT_TRUE(qm::AppendProfileValue(path, "InfantryTypes", "+", "CCCC"));
    EXPECT_EQ(infantry(), (TextList{Gbk("AAAA-未知"), "BBBB-Bravo", Gbk("CCCC-未知")}));
    Rules("[InfantryTypes]\r\n1=DDDD\r\n");  // another program
    EXPECT_EQ(infantry(), Unknown({"DDDD"}));
    EXPECT_FALSE(hasZap());
}

}  // namespace
