// Finding a text in a rules file: in the core on GBK and UTF-8 text, and as quillmere-ini find.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ini/gbk_text.h"
#include "rules/rules_find.h"
#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace {

using qmtest::RunCli;
using qmtest::Spit;
using qmtest::TempDir;

// GBK. "\xB0\x41" is one character whose second byte is the letter A; "\xA1\xA1" the
// full-width blank; "\xC9\xF1" is 神.
const std::string kRules =
    "; Cost in a comment line before any section\r\n"
    "[HTNK]\r\n"
    "Name=Apocalypse ;cost in a comment after a value\r\n"
    "Cost=1750 ; \xD4\xEC\xBC\xDB\r\n"
    "Strength=\xA1\xA1" "800\t;x\r\n"
    "Cost = 1800\r\n"
    "Image=\xB0\x41X\r\n"
    "[Weapon]\r\n"
    "Damage=\xC9\xF1\r\n"
    ";Cost=10\r\n"
    "[htnk]\r\n"
    "Primary=120mm\r\n"
    "[CostBox]\r\n"
    "Armor=wood\r\n";

struct FindCase {
    const char* needle;  // GBK
    std::string hits;    // GBK, one HitLine a line
};

const FindCase kCases[] = {
    // Keys and section names in any case; comments are not values; a key set twice is found
    // twice; a section whose name holds the text and none of whose keys does is told alone.
    {"cost", "HTNK\tCost\t1750\nHTNK\tCost\t1800\nCostBox\t\t\n"},
    // A section written twice is two sections.
    {"htnk", "HTNK\t\t\nhtnk\t\t\n"},
    {"120MM", "htnk\tPrimary\t120mm\n"},
    // The value as the game reads it: the full-width blank and the tab before the comment cut.
    {"800", "HTNK\tStrength\t800\nHTNK\tCost\t1800\n"},
    {"\xC9\xF1", "Weapon\tDamage\t\xC9\xF1\n"},
    {"\xB0\x41", "HTNK\tImage\t\xB0\x41X\n"},
    // The second byte of a double-byte character is no letter.
    {"ax", ""},
    {"AX", ""},
    {"\xD4\xEC", ""},  // in a comment only
    {"zzz", ""},
};

std::string Lines(const std::vector<qm::RulesHit>& hits) {
    std::string out;
    for (const auto& h : hits) out += qm::HitLine(h) + "\n";
    return out;
}

TEST(RulesFind, FindsNamesAndValuesInGbkAndUtf8Text) {
    const qm::IniText gbk(kRules);
    const qm::IniText utf8(qm::GbkToUtf8(kRules));
    for (const FindCase& c : kCases) {
        EXPECT_EQ(Lines(qm::FindInRules(gbk, c.needle, false)), c.hits) << c.needle;
        EXPECT_EQ(Lines(qm::FindInRules(utf8, qm::GbkToUtf8(c.needle), true)), qm::GbkToUtf8(c.hits))
            << c.needle;
    }
}

TEST(RulesFind, FileSearchTakesAUtf8NeedleForEitherEncoding) {
    TempDir dir;
    Spit(dir.file("gbk.ini"), kRules);
    Spit(dir.file("utf8.ini"), "\xEF\xBB\xBF" + qm::GbkToUtf8(kRules));
    for (const char* name : {"gbk.ini", "utf8.ini"}) {
        bool readable = false;
        for (const FindCase& c : kCases)
            EXPECT_EQ(Lines(qm::FindInRulesFile(dir.file(name), qm::GbkToUtf8(c.needle), &readable)),
                      qm::GbkToUtf8(c.hits))
                << name << " " << c.needle;
        EXPECT_TRUE(readable);
    }
    // A character GBK has no room for finds nothing in a GBK file, not the "?" it would become.
    Spit(dir.file("q.ini"), "[A]\r\nB=?\r\n");
    EXPECT_TRUE(qm::FindInRulesFile(dir.file("q.ini"), "\xF0\x9F\x98\x80").empty());
    EXPECT_EQ(Lines(qm::FindInRulesFile(dir.file("q.ini"), "?")), "A\tB\t?\n");
    bool readable = true;
    EXPECT_TRUE(qm::FindInRulesFile(dir.file("missing.ini"), "A", &readable).empty());
    EXPECT_FALSE(readable);
}

TEST(CliFind, PrintsHitsInUtf8AndTellsByItsStatus) {
    const std::string data = QM_TEST_DATA;
    // The same mod as GBK and as UTF-8 with a byte-order mark: "M60" twice under GGI (a key set
    // twice), in any case; "大兵" only in a comment.
    for (const char* file : {"/mod_gbk.ini", "/mod_utf8_bom.ini"}) {
        auto r = RunCli({"find", data + file, "m60"});
        EXPECT_EQ(r.status, 3) << file;
        EXPECT_EQ(r.out, "E1\tPrimary\tm60\nGGI\tPrimary\tM60\nGGI\tPrimary\tM60E\n") << file;
        r = RunCli({"find", data + file, "E1"});
        EXPECT_EQ(r.out, "General\tAmerParaDropInf\tE1,GGI,SNIPE\nGeneral\tAllyParaDropInf\tE1\n"
                         "InfantryTypes\t1\tE1\nE1\t\t\n")
            << file;
        r = RunCli({"find", data + file, "大兵"});
        EXPECT_EQ(r.status, 0) << file;
        EXPECT_EQ(r.out, "") << file;
    }
    // A Chinese value of the GBK file, printed in UTF-8.
    const auto r = RunCli({"find", data + "/mod_gbk.ini", "星辰"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "General\tName\t星辰大海 Mod 2.1\n");
}

TEST(CliFind, RefusesWhatItCannotSearch) {
    TempDir dir;
    Spit(dir.file("prog"), std::string("\x7F" "ELF\0\0\0\0", 8));
    EXPECT_EQ(RunCli({"find", dir.file("Rules.ini")}).status, 2);
    EXPECT_EQ(RunCli({"find", dir.file("Rules.ini"), ""}).status, 2);
    EXPECT_EQ(RunCli({"find", dir.file("Rules.ini"), "a", "b"}).status, 2);
    const auto missing = RunCli({"find", dir.file("Rules.ini"), "a"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "quillmere-ini: cannot read " + dir.file("Rules.ini") + "\n");
    const auto program = RunCli({"find", dir.file("prog"), "ELF"});
    EXPECT_EQ(program.status, 1);
    EXPECT_EQ(program.err, "quillmere-ini: " + dir.file("prog") + ": not a rules file\n");
    EXPECT_NE(RunCli({"--help"}).out.find("find FILE TEXT"), std::string::npos);
}

}  // namespace
