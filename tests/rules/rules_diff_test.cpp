/*
 * Checks DiffRules, which compares a rules file with the stock template of a game version and
 * reports each difference as a RulesChange. The Diff helper turns each change into its ChangeLine
 * text and expects the file to be reported readable. Edit builds a modified template in memory
 * before it is written to a temporary folder.
 */
#include "rules/rules_diff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/settings.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::Spit;
using qmtest::TempDir;
using Lines = std::vector<std::string>;

Lines Diff(const std::string& path, int version) {
    bool readable = false;
    Lines lines;
    for (const RulesChange& c : DiffRules(path, version, &readable)) lines.push_back(ChangeLine(c));
    EXPECT_TRUE(readable);
    return lines;
}

// Replaces the first occurrence of `from` at or after the header of `section`.
void Edit(std::string& text, const std::string& section, const std::string& from,
          const std::string& to) {
    // The search starts at the section's header, so an identical text in an earlier section is
    // left alone. If the header is missing, the inner find gives npos, the outer find then finds
    // nothing, and the assert fails rather than editing elsewhere.
    const size_t at = text.find(from, text.find("[" + section + "]\r\n"));
    ASSERT_NE(at, std::string::npos) << section << " " << from;
    text.replace(at, from.size(), to);
}

TEST(RulesDiff, AnUntouchedTemplateChangesNothing) {
    TempDir dir;
    for (int version : {1, 2}) {
        Spit(dir.file("r.ini"), TemplateBytes(version));
        EXPECT_EQ(Diff(dir.file("r.ini"), version), Lines{}) << version;
    }
}

TEST(RulesDiff, EveryKindOfChangeInTheFilesOrder) {
    TempDir dir;
    std::string mod = TemplateBytes(2);
    // Changing the letter case of a header, or adding a comment or blanks to an unchanged value,
    // is expected to add no line to the diff.
    Edit(mod, "General", "[General]", "[general]");                 // letter case: same section
    Edit(mod, "VehicleTypes", "1=AMCV\r\n", "1=AMCV ; base\r\n1=XTNK\r\n");  // second "1"
    Edit(mod, "VehicleTypes", "2=HARV\r\n", "2=HARV\r\n+=MYTANK\r\n");
    Edit(mod, "MTNK", "Strength=300\r\n", "Strength = 300\t; as before\r\n");  // same value
    Edit(mod, "MTNK", "Cost=700\r\n", "cost=800 ;cheaper\r\nMyKey=\xD6\xD0\r\n");
    Edit(mod, "MTNK", "VoiceFeedback=\r\n", "");
    Edit(mod, "MTNK", "Speed=7\r\n", "");
    Edit(mod, "105mm", "[105mm]\r\nDamage=65\r\nROF=60\r\nRange=5\r\nProjectile=Cannon\r\n",
         "[UNUSED]\r\nDamage=65\r\nROF=60\r\nRange=5\r\nProjectile=Cannon\r\n");
    mod += "[MYTANK]\r\nCost=1\r\n[mtnk]\r\nSpeed=9\r\n";
    Spit(dir.file("Rulesmd.ini"), mod);

    // Lines follow file order. An added key has an empty old value, and a section the template
    // lacks shows with three empty fields. Speed, deleted from [MTNK] but set in the later [mtnk],
    // shows as 7 to 9 under that spelling. The deleted VoiceFeedback has no new value field, and
    // the renamed [105mm] comes last as its bare name.
    EXPECT_EQ(Diff(dir.file("Rulesmd.ini"), 2),
              (Lines{
                  "VehicleTypes\t1\t\tXTNK",
                  "VehicleTypes\t+\t\tMYTANK",
                  "MTNK\tcost\t700\t800",
                  "MTNK\tMyKey\t\t\xD6\xD0",
                  "UNUSED\t\t\t",
                  "MYTANK\t\t\t",
                  "mtnk\tSpeed\t7\t9",
                  "mtnk\tVoiceFeedback\t",
                  "105mm",
              }));
}

// A mod saved as UTF-8 (with or without a byte-order mark) is read as UTF-8: the stock rules
// (with their Chinese header) and a Chinese comment change nothing, and a new key shows as
// itself.
TEST(RulesDiff, AUtf8File) {
    TempDir dir;
    std::string mod = GbkToUtf8(TemplateBytes(2));
    Edit(mod, "MTNK", "Strength=300\r\n", "Strength=300 ;生命\r\n");
    Edit(mod, "General", "[General]\r\n", "[General]\r\nТанк=Т-34 ; 坦克\r\n");
    // The same text is checked without a byte-order mark and with one.
    for (const std::string& mark : {std::string(), std::string("\xEF\xBB\xBF")}) {
        Spit(dir.file("Rulesmd.ini"), mark + mod);
        Lines lines;
        // The diff lines come back in GBK, so each one is converted to UTF-8 before the
        // comparison.
        for (const std::string& line : Diff(dir.file("Rulesmd.ini"), 2)) lines.push_back(GbkToUtf8(line));
        EXPECT_EQ(lines, Lines{"General\tТанк\t\tТ-34"}) << mark.size();
    }
}

// The version 2 template read as version 1 differs first in the General Name.
TEST(RulesDiff, AFileReadAsTheOtherGame) {
    TempDir dir;
    Spit(dir.file("Rulesmd.ini"), TemplateBytes(2));
    const Lines lines = Diff(dir.file("Rulesmd.ini"), 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(),
              "General\tName\tRed Alert 2 -- Official Rules of Engagement\t"
              "Red Alert 2 Yuri's Revenge -- Official Rules of Engagement");
}

TEST(RulesDiff, AFileThatCannotBeRead) {
    TempDir dir;
    bool readable = true;
    // A missing file and a folder both give no changes and clear the readable flag.
    EXPECT_TRUE(DiffRules(dir.file("missing.ini"), 2, &readable).empty());
    EXPECT_FALSE(readable);
    EXPECT_TRUE(DiffRules(dir.path(), 2, &readable).empty());
    EXPECT_FALSE(readable);
}

}  // namespace
}  // namespace qm
