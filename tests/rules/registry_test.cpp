#include "rules/registry.h"

#include <gtest/gtest.h>

#include "ini/profile_file.h"
#include "rules/settings.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::Spit;
using qmtest::TempDir;

TEST(Registry, ParsesKeysLineByLine) {
    struct Case {
        const char* name;
        std::string file;
        std::string section;
        std::string expected;
    } cases[] = {
        {"plain", "[InfantryTypes]\r\n1=E1\r\n2=E2\r\n[Next]\r\nx=1\r\n", "InfantryTypes", "1|2"},
        {"letter case matters", "[infantrytypes]\r\n1=E1\r\n", "InfantryTypes", ""},
        {"missing section", "[A]\r\n1=x\r\n", "InfantryTypes", ""},
        {"empty section", "[InfantryTypes]\r\n[Next]\r\nx=1\r\n", "InfantryTypes", ""},
        {"no key lines", "[InfantryTypes]\r\n;only comments\r\n\r\n", "InfantryTypes", ""},
        {"comments and blanks skipped, comments with = too",
         "[InfantryTypes]\r\n1=E1\r\n\r\n; 5=old = entry\r\n  ;x=y\r\njunk\r\n2=E2\r\n",
         "InfantryTypes", "1|2"},
        {"a [ in a comment or value does not end the section",
         "[VehicleTypes]\r\n1=MTNK ; see [notes]\r\n; [2] removed\r\n3=HTNK\r\n[Next]\r\n",
         "VehicleTypes", "1|3"},
        {"a value holding = gives one key", "[VehicleTypes]\r\n1=A=B\r\n2=C\r\n", "VehicleTypes", "1|2"},
        {"leading blanks of a key are kept", "[VehicleTypes]\r\n  1=A\r\n\t2=B\r\n", "VehicleTypes",
         "  1|\t2"},
        {"header with blanks around it", "  [VehicleTypes]  \r\n1=A\r\n", "VehicleTypes", "1"},
        {"header in a comment is not a header", "; [VehicleTypes]\r\n1=A\r\n[VehicleTypes]\r\n2=B\r\n",
         "VehicleTypes", "2"},
        {"LF and CR line ends", "[VehicleTypes]\n1=A\r2=B\n[X]\n", "VehicleTypes", "1|2"},
        {"last line without line end", "[Countries]\r\n0=Americans\r\n1=Alliance", "Countries", "0|1"},
        {"GBK with [ ] as second bytes", "[VehicleTypes]\r\n1=\x81[\x81]\r\n2=B\r\n", "VehicleTypes", "1|2"},
        // As every reader takes it: a stray zero byte is a byte of its line.
        {"a zero byte is a byte of its line", std::string("[A]\r\n1=x\r\n\0" "2=y\r\n3=z\r\n", 22), "A",
         std::string("1|\0" "2|3", 6)},
        {"duplicates kept", "[A]\r\n1=x\r\n1=y\r\n", "A", "1|1"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        Spit(dir.file("r.ini"), c.file);
        EXPECT_EQ(SectionKeysText(dir.file("r.ini"), c.section), c.expected) << c.name;
        EXPECT_EQ(ListSectionKeys(dir.file("r.ini"), c.section), SplitText(c.expected, "|")) << c.name;
    }
    EXPECT_EQ(SectionKeysText("/nonexistent/r.ini", "A"), "");
    EXPECT_TRUE(ListSectionKeys("/nonexistent/r.ini", "A").empty());
}

// Every entry line is one entry; its ID is the value with the comment cut and every blank
// and tab removed; its comment is what follows the first ";", trimmed.
TEST(Registry, EveryEntryLineIsAnEntry) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<RegistryEntry> entries;
    } cases[] = {
        {"keys shared by several lines", "[A]\r\n1=X\r\n1=Y\r\n2=Z\r\n",
         {{"1", "X", ""}, {"1", "Y", ""}, {"2", "Z", ""}}},
        {"+= lines", "[A]\r\n+=MYTANK\r\n+=OTHER ;c\r\n  += THIRD\r\n",
         {{"+", "MYTANK", ""}, {"+", "OTHER", "c"}, {"  +", "THIRD", ""}}},
        {"tabs and blanks anywhere in the value",
         "[A]\r\n27=NADEPT\t; comment\r\n65=GTGCAN\t\t\t; Grand Cannon\r\n3= MY TANK\t\r\n",
         {{"27", "NADEPT", "comment"}, {"65", "GTGCAN", "Grand Cannon"}, {"3", "MYTANK", ""}}},
        {"comment-only and blank values", "[A]\r\n1=;old\r\n2=\r\n3=  \t\r\n4=E1\r\n",
         {{"1", "", "old"}, {"2", "", ""}, {"3", "", ""}, {"4", "E1", ""}}},
        {"header after a byte-order mark", "\xEF\xBB\xBF[A]\r\n1=E1\r\n", {{"1", "E1", ""}}},
        {"header with a comment", "[A] ; units\r\n1=E1\r\n", {{"1", "E1", ""}}},
        {"full-width blank", "[A]\r\n1=E\xA1\xA1" "1\r\n", {{"1", "E1", ""}}},
        // "171=PVA ;志愿军" and "6=China ;中国-长城龙岩": full-width blanks and tabs around a
        // Chinese comment go, a second ";" and a "-" inside it stay, and a lead byte left
        // at the end is kept.
        {"Chinese comments", "[A]\r\n171=PVA ;\xA1\xA1\xD6\xBE\xD4\xB8\xBE\xFC\t\r\n"
         "6=China ;\xD6\xD0\xB9\xFA-x ;y\r\n7=Z;\xA1\xA1\xA1\r\n",
         {{"171", "PVA", "\xD6\xBE\xD4\xB8\xBE\xFC"}, {"6", "China", "\xD6\xD0\xB9\xFA-x ;y"},
          {"7", "Z", "\xA1"}}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        Spit(dir.file("r.ini"), c.file);
        const std::vector<RegistryEntry> got = ReadRegistry(dir.file("r.ini"), "A");
        ASSERT_EQ(got.size(), c.entries.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].key, c.entries[i].key) << c.name << " " << i;
            EXPECT_EQ(got[i].id, c.entries[i].id) << c.name << " " << i;
            EXPECT_EQ(got[i].comment, c.entries[i].comment) << c.name << " " << i;
        }
        TextList ids;
        for (const auto& e : c.entries)
            if (!e.id.empty()) ids.push_back(e.id);
        EXPECT_EQ(RegistryIds(dir.file("r.ini"), "A"), ids) << c.name;
        EXPECT_TRUE(RegistrySectionExists(dir.file("r.ini"), "A")) << c.name;
        EXPECT_FALSE(RegistrySectionExists(dir.file("r.ini"), "B")) << c.name;
    }
}

// The registries of a UTF-8 file reach the windows as GBK, also where the UTF-8 bytes of a
// name would take the ";" of its comment along if read as GBK ("中" is E4 B8 AD); the command
// line's keys and ids pass the file's own bytes through.
TEST(Registry, AUtf8FileReadsAsGbkForTheWindowsAndAsBytesForTheCommandLine) {
    TempDir dir;
    const std::string bytes = "\xEF\xBB\xBF[Countries]\n0=Americans\n1=Русские\n中=中;注\n[中文]\n1=X\n";
    Spit(dir.file("r.ini"), bytes);
    const TextList gbk{"Americans", Gbk("Русские"), Gbk("中")};
    EXPECT_EQ(IdsOf(RegistryOfBytes(bytes, "Countries")), gbk);
    EXPECT_EQ(RegistryIds(dir.file("r.ini"), "Countries"), gbk);
    EXPECT_EQ(ListSectionKeys(dir.file("r.ini"), "Countries"), (TextList{"0", "1", Gbk("中")}));
    EXPECT_EQ(RegistryIds(dir.file("r.ini"), Gbk("中文")), TextList{"X"});

    std::vector<RegistryEntry> entries;
    ASSERT_TRUE(TryReadRegistry(dir.file("r.ini"), "Countries", entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].id, "Русские");
    EXPECT_EQ(entries[2].key, "中");
    ASSERT_TRUE(TryReadRegistry(dir.file("r.ini"), "中文", entries));
    EXPECT_EQ(IdsOf(entries), TextList{"X"});
}

TEST(Registry, StockTemplatesListTheirRegistries) {
    struct Case {
        int version;
        const char* section;
        size_t count;
        const char* first;
        const char* last;
    } cases[] = {
        {1, "InfantryTypes", 45, "1", "45"},   {1, "VehicleTypes", 55, "1", "57"},
        {1, "AircraftTypes", 9, "1", "9"},     {1, "BuildingTypes", 301, "1", "303"},
        {1, "Countries", 13, "0", "12"},       {2, "InfantryTypes", 65, "1", "65"},
        {2, "VehicleTypes", 80, "1", "84"},    {2, "AircraftTypes", 12, "1", "12"},
        {2, "BuildingTypes", 403, "1", "406"}, {2, "Countries", 14, "0", "13"},
    };
    TempDir dir;
    for (int v : {1, 2}) Spit(dir.file(std::to_string(v)), TemplateBytes(v));
    for (const auto& c : cases) {
        TextList keys = ListSectionKeys(dir.file(std::to_string(c.version)), c.section);
        ASSERT_EQ(keys.size(), c.count) << c.version << c.section;
        EXPECT_EQ(keys.front(), c.first);
        EXPECT_EQ(keys.back(), c.last);
    }
}

}  // namespace
// The registries are read from the parse the reads share, which the program's own writes keep
// in step: lines added, changed and removed right before a header leave the header found.
TEST(Registry, FollowsTheProgramsOwnWritesAroundTheHeaders) {
    TempDir dir;
    const std::string path = dir.file("Rules.ini");
    Spit(path, "[A]\r\nx=1\r\n[VehicleTypes]\r\n1=MTNK\r\n[B]\n[Countries]\r\n0=Americans");
    const auto both = [&] {
        return JoinText(RegistryIds(path, "VehicleTypes"), "|") + " " +
               JoinText(RegistryIds(path, "Countries"), "|");
    };
    EXPECT_EQ(both(), "MTNK Americans");
    ASSERT_TRUE(WriteProfileValue(path, "A", "y", "2"));           // a line added before a header
    EXPECT_EQ(both(), "MTNK Americans");
    ASSERT_TRUE(WriteProfileValue(path, "B", "z", "3"));           // after a header with LF
    ASSERT_TRUE(AppendProfileValue(path, "VehicleTypes", "+", "HTNK"));
    EXPECT_EQ(both(), "MTNK|HTNK Americans");
    ASSERT_TRUE(WriteProfileValue(path, "A", "x", "a longer value"));
    ASSERT_TRUE(DeleteProfileKey(path, "A", "y"));
    ASSERT_TRUE(AppendProfileValue(path, "Countries", "1", "Russians"));  // no line end before
    EXPECT_EQ(both(), "MTNK|HTNK Americans|Russians");
    EXPECT_EQ(qmtest::Slurp(path), "[A]\r\nx=a longer value\r\n[VehicleTypes]\r\n1=MTNK\r\n+=HTNK\r\n"
                           "[B]\nz=3\r\n[Countries]\r\n0=Americans\r\n1=Russians\r\n");
    Spit(path, "[VehicleTypes]\r\n1=AMCV\r\n");  // another program
    EXPECT_EQ(both(), "AMCV ");
}

}  // namespace qm
