/*
 * Tests of the profile script layer: ParseScript turns tab-separated get, set and delete lines
 * into ScriptCommand values or reports the first bad line, and RunScript runs them on one file,
 * collecting each get's value in order. The checks compare a script's result with single
 * WriteProfileValue and DeleteProfileKey calls. They also make sure that a script of reads leaves
 * the file untouched and that a failed replacement leaves its bytes.
 */
#include "ini/profile_script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "ini/profile_file.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;

// Fields are separated by single tabs. get and delete take a section and a key, and set also takes
// a value, which may be empty. Commands are lower case only. Empty lines are skipped, but a line
// of blanks is an error. Section and key face the same checks as a write, and the value may not
// hold a line break.
TEST(ProfileScript, MalformedLinesAreToldByNumber) {
    struct Case {
        const char* name;
        std::string script;
        size_t line;  // 0: well formed
    } cases[] = {
        {"all three commands, LF and CR LF, empty lines skipped",
         "get\tA\tB\r\n\nset\tA\tB\tvalue\twith tab\ndelete\tA\tB\n\n", 0},
        {"an empty value", "set\tA\tB\t\n", 0},
        {"no line end at the end", "get\tA\tB", 0},
        {"unknown command", "get\tA\tB\nGET\tA\tB\n", 2},
        {"get with a value", "get\tA\tB\tC\n", 1},
        {"set without a value", "get\tA\tB\nget\tA\tB\nset\tA\tB\n", 3},
        {"delete with a value", "delete\tA\tB\tC\n", 1},
        {"blanks for separators", "get A B\n", 1},
        {"empty section", "get\t\tB\n", 1},
        {"blank key", "set\tA\t  \tv\n", 1},
        {"a section the file cannot hold", "get\tA\tB\nset\tA]\tB\tv\n", 2},
        {"a key the file cannot hold", "delete\tA\tK=V\n", 1},
        {"a value with a line break", "set\tA\tB\tone\rtwo\n", 1},
        {"a line of blanks", "get\tA\tB\n   \n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScriptCommand> commands;
        ScriptError error;
        // Parsing succeeds only when no line is bad; error.line counts lines from 1.
        EXPECT_EQ(ParseScript(c.script, commands, error), c.line == 0);
        EXPECT_EQ(error.line, c.line);
        if (c.line) {
            EXPECT_FALSE(error.why.empty());
            // A bad line leaves no commands at all, not even those parsed from lines before it.
            EXPECT_TRUE(commands.empty());
        }
    }
    std::vector<ScriptCommand> commands;
    ScriptError error;
    // Everything after set's third tab is the value, tabs and ";c" included; a non-ASCII section
    // passes through unchanged.
    ASSERT_TRUE(ParseScript("set\tS\tK\tv1\tv2 ;c\r\nget\t\xD6\xD0\tK\n", commands, error));
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Set);
    EXPECT_EQ(commands[0].value, "v1\tv2 ;c");
    EXPECT_EQ(commands[1].kind, ScriptCommand::Kind::Get);
    EXPECT_EQ(commands[1].section, "\xD6\xD0");
}

// The writes of a script give the bytes that single writes give, and reads see the writes
// made before them.
TEST(ProfileScript, ReadsSeeEarlierWritesAndTheFileGetsTheSameBytes) {
    TempDir dir;
    const std::string rules = "\xEF\xBB\xBF[MTNK]\r\nCost=700 ; stock\r\nSoylent=700\r\n[E1]\r\nCost=100\r\n";
    Spit(dir.file("script.ini"), rules);
    Spit(dir.file("single.ini"), rules);
    std::vector<ScriptCommand> commands;
    ScriptError error;
    ASSERT_TRUE(ParseScript("get\tmtnk\tcost\nset\tMTNK\tCost\t800\nget\tMTNK\tCost\n"
                            "delete\tMTNK\tSoylent\nget\tMTNK\tSoylent\nset\tNEW\tK\t\xD6\xD0\n"
                            "get\tNEW\tK\nget\tE1\tCost\n",
                            commands, error));
    TextList values;
    ASSERT_EQ(RunScript(dir.file("script.ini"), commands, values), ScriptOutcome::Done);
    // The gets see earlier commands: the stored value with its comment, 800 after the set, ""
    // after the delete, the new section's value, and E1's untouched value.
    EXPECT_EQ(values, (TextList{"700 ; stock", "800", "", "\xD6\xD0", "100"}));

    WriteProfileValue(dir.file("single.ini"), "MTNK", "Cost", "800");
    DeleteProfileKey(dir.file("single.ini"), "MTNK", "Soylent");
    WriteProfileValue(dir.file("single.ini"), "NEW", "K", "\xD6\xD0");
    // The script leaves the same bytes, byte order mark included, as the three single calls.
    EXPECT_EQ(Slurp(dir.file("script.ini")), Slurp(dir.file("single.ini")));
}

TEST(ProfileScript, OnlyReadsLeaveTheFileAlone) {
    TempDir dir;
    Spit(dir.file("r.ini"), "[A]\r\nB=1\r\n");
    struct stat before, after;
    ASSERT_EQ(stat(dir.file("r.ini").c_str(), &before), 0);
    std::vector<ScriptCommand> commands;
    ScriptError error;
    ASSERT_TRUE(ParseScript("get\tA\tB\nget\tA\tC\n", commands, error));
    TextList values;
    ASSERT_EQ(RunScript(dir.file("r.ini"), commands, values), ScriptOutcome::Done);
    EXPECT_EQ(values, (TextList{"1", ""}));
    ASSERT_EQ(stat(dir.file("r.ini").c_str(), &after), 0);
    // A script of gets does not replace the file: the inode and modification time stay the same.
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
}

TEST(ProfileScript, AFileThatCannotBeReadOrWritten) {
    TempDir dir;
    std::vector<ScriptCommand> commands;
    ScriptError error;
    ASSERT_TRUE(ParseScript("get\tA\tB\nset\tA\tB\t2\n", commands, error));
    TextList values;
    // A missing file or a folder gives CannotRead, and the missing file is still empty afterwards.
    EXPECT_EQ(RunScript(dir.file("missing.ini"), commands, values), ScriptOutcome::CannotRead);
    EXPECT_EQ(RunScript(dir.path(), commands, values), ScriptOutcome::CannotRead);
    EXPECT_EQ(Slurp(dir.file("missing.ini")), "");

    // A folder that takes no new file: the replacement fails and the file keeps its bytes.
    Spit(dir.file("r.ini"), "[A]\r\nB=1\r\n");
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    // In a read-only folder the replacement cannot be made, so the outcome is CannotWrite, no
    // values are reported even though a get came first, and the file keeps its bytes.
    EXPECT_EQ(RunScript(dir.file("r.ini"), commands, values), ScriptOutcome::CannotWrite);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(Slurp(dir.file("r.ini")), "[A]\r\nB=1\r\n");
    chmod(dir.path().c_str(), 0755);
}

}  // namespace
}  // namespace qm
