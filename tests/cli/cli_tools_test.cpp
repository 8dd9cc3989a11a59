// quillmere-ini check, diff and batch, run as a separate program.
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/settings.h"
#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace {

using qmtest::CliRun;
using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;

// Runs the program with `input` on standard input.
CliRun Cli(const std::vector<std::string>& args, const std::string& input = "") {
    // Feeds input on standard input, where batch reads its commands.
    return qmtest::RunCli(args, input);
}

TEST(CliTools, CheckPrintsOneFindingALineAndTellsByItsStatus) {
    TempDir dir;
    const std::string f = dir.file("Rulesmd.ini");
    // The weapon section is matched regardless of letter case, and the "; rifle" comment is cut
    // from the value. So M60 names [m60] and the check finds nothing, with status 0 and no output.
    Spit(f, "[InfantryTypes]\r\n1=E1\r\n[E1]\r\nPrimary=M60 ; rifle\r\n[m60]\r\n");
    CliRun r = Cli({"check", f, "yr"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");

    // Key 2's ID bytes name no section, and Laser names no weapon. The finding prints the ID
    // converted, not as the file's raw bytes.
    Spit(f, "[InfantryTypes]\r\n1=E1\r\n2=\xC9\xF1\r\n[E1]\r\nPrimary=Laser\r\n");
    r = Cli({"check", f, "ra2"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "InfantryTypes\t2\t神\t没有这个单位的段落\nE1\tPrimary\tLaser\t没有这个武器\n");

    // TemplateBytes(1), which diff below reports as unchanged for ra2, still yields these two
    // findings from check.
    Spit(dir.file("stock.ini"), qm::TemplateBytes(1));
    EXPECT_EQ(Cli({"check", dir.file("stock.ini"), "ra2"}).out,
              "AircraftTypes\t1\tAPACHE\t没有这个单位的段落\nBuildingTypes\t241\tNAPSYA\t重复的单位\n");
}

// --summary: one line for each message and value, with the number of places; a UTF-8 file's
// names print as themselves.
TEST(CliTools, CheckSummaryCountsThePlacesOfEachFinding) {
    TempDir dir;
    const std::string f = dir.file("Rulesmd.ini");
    // The first three bytes are the UTF-8 byte order mark, and lines end in LF alone.
    Spit(f, "\xEF\xBB\xBF[Countries]\n0=Americans\n[InfantryTypes]\n1=E1\n2=E2\n1=Танк\n"
            "[E1]\nOwner=Yugoslavia,Americans\n[E2]\nOwner=yugoslavia ; 南斯拉夫\n"
            "ForbiddenHouses=<none>\n[Танк]\nOwner=Русские\n");
    CliRun r = Cli({"check", f, "yr"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "InfantryTypes\t1\tТанк\t重复的编号\nE1\tOwner\tYugoslavia\t没有这个国家\n"
                     "E2\tOwner\tyugoslavia\t没有这个国家\nТанк\tOwner\tРусские\t没有这个国家\n");
    // --summary is accepted before or after the file and game arguments.
    for (const auto& args : {std::vector<std::string>{"check", f, "yr", "--summary"},
                             std::vector<std::string>{"check", "--summary", f, "yr"}}) {
        r = Cli(args);
        EXPECT_EQ(r.status, 3);
        // Yugoslavia and yugoslavia share one summary line with count 2, under the first spelling
        // met, so values are grouped regardless of letter case.
        EXPECT_EQ(r.out, "重复的编号\tТанк\t1\n没有这个国家\tYugoslavia\t2\n没有这个国家\tРусские\t1\n");
    }
    Spit(f, "[InfantryTypes]\n1=E1\n[E1]\n");
    r = Cli({"check", f, "ra2", "--summary"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    // A second --summary is a usage error.
    EXPECT_EQ(Cli({"check", f, "ra2", "--summary", "--summary"}).status, 2);
    EXPECT_NE(Cli({"--help"}).out.find("check FILE ra2|yr [--summary]"), std::string::npos);
}

TEST(CliTools, DiffPrintsWhatTheFileChanges) {
    TempDir dir;
    const std::string f = dir.file("Rules.ini");
    std::string rules = qm::TemplateBytes(1);
    Spit(f, rules);
    CliRun r = Cli({"diff", f, "ra2"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");

    // 11 is the length of "[General]\r\n", so the new key becomes the first line inside [General].
    const size_t general = rules.find("[General]\r\n") + 11;
    rules.insert(general, "MyKey=\xD6\xD0 ;new\r\n");
    rules += "[MYTANK]\r\nCost=1\r\n";
    Spit(f, rules);
    r = Cli({"diff", f, "ra2"});
    EXPECT_EQ(r.status, 3);
    // Each line is SECTION, KEY, stock value and file value. The added key's stock value is empty
    // and its value is printed without its comment. The added section prints with the other three
    // fields empty.
    EXPECT_EQ(r.out, "General\tMyKey\t\t中\nMYTANK\t\t\t\n");
}

TEST(CliTools, BatchPrintsTheGetsAndWritesOnce) {
    TempDir dir;
    const std::string f = dir.file("r.ini");
    Spit(f, "[MTNK]\r\nCost=700\r\nName=\xD6\xD0\r\n");
    // Lines may end in CRLF or LF. Each get sees the earlier set and delete of the same batch, and
    // the deleted Name reads as an empty line.
    CliRun r = Cli({"batch", f}, "get\tMTNK\tName\r\nset\tMTNK\tCost\t800\nget\tMTNK\tCost\ndelete\tMTNK\tName\nget\tMTNK\tName\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "\xD6\xD0\n800\n\n");  // bytes in, bytes out
    // The changes are written once, at the end: Cost is 800 and Name is gone.
    EXPECT_EQ(Slurp(f), "[MTNK]\r\nCost=800\r\n");

    // A malformed line: nothing is printed or written, and the line is named.
    r = Cli({"batch", f}, "set\tMTNK\tCost\t900\nget\tMTNK\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    EXPECT_EQ(Slurp(f), "[MTNK]\r\nCost=800\r\n");
}

TEST(CliTools, ExitStatusOfTheNewCommands) {
    TempDir dir;
    Spit(dir.file("a.ini"), "[s]\r\n");
    struct Case {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"check", dir.file("a.ini")}, 2},
        {{"check", dir.file("a.ini"), "ts"}, 2},
        {{"check", dir.file("missing.ini"), "yr"}, 1},
        {{"check", dir.path(), "ra2"}, 1},
        {{"diff", dir.file("a.ini")}, 2},
        {{"diff", dir.file("a.ini"), "yr", "x"}, 2},
        {{"diff", dir.file("missing.ini"), "yr"}, 1},
        {{"batch"}, 2},
        {{"batch", dir.file("a.ini"), "x"}, 2},
        {{"batch", dir.file("missing.ini")}, 1},
        {{"batch", dir.path()}, 1},
        {{"batch", dir.file("a.ini")}, 0},
    };
    for (const auto& c : cases) {
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << testing::PrintToString(c.args);
        // Each usage error or failure explains itself on standard error.
        if (c.status == 1 || c.status == 2) {
            EXPECT_NE(r.err, "") << testing::PrintToString(c.args);
        }
    }
    // missing.ini holds nothing afterwards, so none of the failed commands wrote content into it.
    EXPECT_EQ(Slurp(dir.file("missing.ini")), "");

    // The usage says how diff tells what the file lost.
    const CliRun usage = Cli({});
    EXPECT_NE(usage.err.find("quillmere-ini check FILE ra2|yr"), std::string::npos);
    EXPECT_NE(usage.err.find("SECTION alone"), std::string::npos);
    EXPECT_NE(usage.err.find("quillmere-ini batch FILE"), std::string::npos);
}

}  // namespace
