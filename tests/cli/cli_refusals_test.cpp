// quillmere-ini refusing what it cannot do, and saying why: names and values a file cannot
// hold, files that are not rules files, and writes the operating system refuses.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace {

using qmtest::RunCli;
using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;

// A single section with a single key. Tests compare the file with this afterwards to show that a
// refused command wrote nothing.
const char* kRules = "[s]\r\nk=1\r\n";

TEST(CliRefusals, NamesAndValuesTheFileCannotHoldAreUsageErrorsThatSayWhy) {
    TempDir dir;
    const std::string f = dir.file("a.ini");
    Spit(f, kRules);
    const struct {
        std::vector<std::string> args;
        const char* why;
    } cases[] = {
        {{"set", f, "s]", "k", "v"}, "\"]\" in the section name"},
        {{"set", f, "s\nt", "k", "v"}, "a line break in the section name"},
        {{"set", f, "s", "k=v", "v"}, "\"=\" in the key"},
        {{"set", f, "s", "k\rv", "v"}, "a line break in the key"},
        {{"set", f, "s", "k", "line\nbreak"}, "a line break in the value"},
        {{"set", f, "", "k", "v"}, "empty section name"},
        {{"set", f, "s", " ", "v"}, "empty key"},
        {{"delete", f, "s", "k=1"}, "\"=\" in the key"},
    };
    // Each case is a usage error, status 2, whose one-line message ends with the reason the case
    // gives.
    for (const auto& c : cases) {
        const auto r = RunCli(c.args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(c.args);
        EXPECT_EQ(r.err, std::string("quillmere-ini: the file cannot hold this section, key or value: ") +
                             c.why + "\n");
    }
    // None of the refused set or delete commands changed the file.
    EXPECT_EQ(Slurp(f), kRules);
    // A batch names the same problem, with its line.
    const auto batch = RunCli({"batch", f}, "set\ts\tk=v\tx\n");
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(batch.err, "quillmere-ini: line 1: the file cannot hold this section, key or value: "
                         "\"=\" in the key\n");
}

TEST(CliRefusals, EveryCommandRefusesAFileThatIsNotText) {
    TempDir dir;
    const std::string f = dir.file("Rulesmd.ini");
    // A 16-byte binary header that includes NUL bytes, followed by an otherwise valid section, so
    // only the leading bytes make the file not text. The explicit length keeps the NULs in the
    // string.
    const std::string program =
        std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0", 16) + "\n[s]\r\nk=1\r\n";
    Spit(f, program);
    Spit(dir.file("b.ini"), kRules);
    // Each command that takes a file is listed, and restore is tried with f as either argument.
    // b.ini is valid, so each refusal comes from f alone.
    const std::vector<std::vector<std::string>> commands = {
        {"get", f, "s", "k"},          {"set", f, "s", "k", "2"},
        {"delete", f, "s", "k"},       {"keys", f, "s"},
        {"ids", f, "s"},               {"template", "yr", f},
        {"list", f, "yr", "infantry"}, {"check", f, "yr"},
        {"diff", f, "yr"},             {"batch", f},
        {"restore", f, dir.file("b.ini")}, {"restore", dir.file("b.ini"), f},
    };
    for (const auto& args : commands) {
        // The same standard input goes to each command, so batch has a line to run.
        const auto r = RunCli(args, "set\ts\tk\t2\n");
        EXPECT_EQ(r.status, 1) << testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
        // A refusal prints nothing on standard output and names f's path, whichever argument
        // position f held.
        EXPECT_EQ(r.err, "quillmere-ini: " + f + ": not a rules file\n") << testing::PrintToString(args);
    }
    // Neither file changed, and no backup folder was created beside them.
    EXPECT_EQ(Slurp(f), program);
    EXPECT_EQ(Slurp(dir.file("b.ini")), kRules);
    EXPECT_FALSE(std::filesystem::exists(dir.file("quillmere-backups")));
}

TEST(CliRefusals, KeysAndGetReadPastAStrayNul) {
    TempDir dir;
    const std::string f = dir.file("a.ini");
    // The length 23 keeps the NUL inside x's value; without it the string would stop after "x=a".
    Spit(f, std::string("[s]\r\n1=A\r\nx=a\0b\r\n2=B\r\n", 23));
    // The key 2 after the NUL is still found, so the NUL ends neither the line's reading nor the
    // section.
    EXPECT_EQ(RunCli({"keys", f, "s"}).out, "1\nx\n2\n");
    EXPECT_EQ(RunCli({"ids", f, "s"}).out, "A\na\nB\n");
    EXPECT_EQ(RunCli({"get", f, "s", "2"}).out, "B\n");
}

TEST(CliRefusals, FailedWritesSayWhy) {
    TempDir dir;
    const std::string folder = dir.file("game"), f = folder + "/a.ini";
    std::filesystem::create_directory(folder);
    Spit(f, kRules);
    // A read-only file in a writable folder gives the "permission denied" reason.
    chmod(f.c_str(), 0444);
    auto r = RunCli({"set", f, "s", "k", "2"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quillmere-ini: cannot write " + f + ": permission denied\n");

    chmod(f.c_str(), 0644);
    // Now the file is writable but its folder is not, which gives the folder reason instead.
    chmod(folder.c_str(), 0555);
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"set", f, "s", "k", "2"}, {"delete", f, "s", "k"}, {"template", "ra2", f}}) {
        r = RunCli(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "quillmere-ini: cannot write " + f + ": the folder cannot be written\n");
    }
    r = RunCli({"batch", f}, "set\ts\tk\t2\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quillmere-ini: cannot write " + f + ": the folder cannot be written\n");
    chmod(folder.c_str(), 0755);
    // With the folder's mode restored, the file still holds kRules and no backup folder was made.
    EXPECT_EQ(Slurp(f), kRules);
    EXPECT_FALSE(std::filesystem::exists(folder + "/quillmere-backups"));
}

TEST(CliRefusals, HelpNamesEveryExitStatus) {
    const auto help = RunCli({"--help"});
    // The help text has to list status 3 among the exit statuses.
    EXPECT_NE(help.out.find("3 check or diff printed findings"), std::string::npos) << help.out;
}

}  // namespace
