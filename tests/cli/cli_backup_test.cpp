// quillmere-ini's backups, restore and concurrent writes, run as separate programs.
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace {

using qmtest::CliRun;
using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;

// Runs the program under a 10-second timeout (status 124 when it hangs).
CliRun Cli(const std::vector<std::string>& args) { return qmtest::RunCli(args); }

// Splits on '\n' and drops the newlines. A final newline adds no empty line, so "a\nb\n" and
// "a\nb" both give {"a", "b"}, and empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t nl = text.find('\n', pos);
        lines.push_back(text.substr(pos, nl - pos));
        pos = nl == std::string::npos ? text.size() : nl + 1;
    }
    return lines;
}

TEST(CliBackups, ListRestoreAndKeepTheFileAsBeforeAScript) {
    TempDir dir;
    const std::string f = dir.file("rules.ini");
    const std::string original = "[A]\r\nx=1\r\n";
    Spit(f, original);
    // A file that has never been written has no backups, so the listing is empty.
    EXPECT_EQ(Cli({"backups", f}).out, "");

    // A script of single writes: one backup, holding the file as it was before.
    for (int i = 2; i <= 6; ++i) ASSERT_EQ(Cli({"set", f, "A", "x", std::to_string(i)}).status, 0);
    ASSERT_EQ(Cli({"delete", f, "A", "x"}).status, 0);
    // Five sets and a delete still leave exactly one listed backup.
    CliRun listed = Cli({"backups", f});
    ASSERT_EQ(listed.status, 0);
    auto lines = Lines(listed.out);
    ASSERT_EQ(lines.size(), 1u) << listed.out;
    // A backup lives in quillmere-backups and is named after the file plus a timestamp, an
    // optional -N suffix and .bak. The listing adds a tab, the size in bytes, another tab and the
    // date-time. Group 1 is the path and group 3 is the size.
    const std::regex line(R"((.*/quillmere-backups/rules\.ini\.\d{8}-\d{6}(-\d+)?\.bak)\t(\d+)\t)"
                          R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[0], m, line)) << lines[0];
    const std::string first = m[1];
    // The original is 10 bytes: "[A]", CR LF, "x=1", CR LF.
    EXPECT_EQ(m[3], std::to_string(original.size()));
    EXPECT_EQ(Slurp(first), original);
    // The backup folder sits under the file's own directory.
    EXPECT_EQ(first.rfind(dir.path(), 0), 0u);

    // Restore keeps the bytes it replaces as the newest backup.
    const std::string replaced = Slurp(f);
    ASSERT_EQ(Cli({"restore", f, first}).status, 0);
    EXPECT_EQ(Slurp(f), original);
    // The upper-case spelling of the path lists the same two backups.
    lines = Lines(Cli({"backups", dir.file("RULES.INI")}).out);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_TRUE(std::regex_match(lines[0], m, line)) << lines[0];
    EXPECT_EQ(Slurp(m[1]), replaced);
    // The newest backup is listed first, so the earlier backup is now second.
    EXPECT_EQ(lines[1].substr(0, first.size() + 1), first + "\t");

    // A missing or unreadable backup changes nothing.
    std::filesystem::create_directory(dir.file("folder"));
    // A missing file and a directory both fail to restore.
    for (const std::string& bad : {dir.file("missing.bak"), dir.file("folder")}) {
        const CliRun r = Cli({"restore", f, bad});
        EXPECT_EQ(r.status, 1) << bad;
        // A failure prints exactly one line of error.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(Slurp(f), original);
    }
    // Failed restores add no backup.
    EXPECT_EQ(Lines(Cli({"backups", f}).out).size(), 2u);
    // Wrong argument counts give status 2, which is kept apart from the runtime failures that give
    // 1.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"backups"}, {"backups", f, f}, {"restore", f}, {"restore", f, first, f}})
        EXPECT_EQ(Cli(args).status, 2) << testing::PrintToString(args);
}

TEST(CliBackups, NoBackupNoWrite) {
    TempDir dir;
    const std::string f = dir.file("rules.ini");
    Spit(f, "[A]\r\nx=1\r\n");
    // A plain file with the backup folder's name blocks every backup.
    Spit(dir.file("quillmere-backups"), "a file in the way");
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"set", f, "A", "x", "2"}, {"delete", f, "A", "x"}, {"template", "yr", f}}) {
        const CliRun r = Cli(args);
        EXPECT_EQ(r.status, 1) << testing::PrintToString(args);
        EXPECT_NE(r.err.find("cannot back up"), std::string::npos) << r.err;
    }
    // Every write was refused, so the bytes are unchanged.
    EXPECT_EQ(Slurp(f), "[A]\r\nx=1\r\n");
}

TEST(CliBackups, AFifoGivesStatusOneAtOnce) {
    TempDir dir;
    const std::string f = dir.file("rules.ini");
    // Each command must return 1 instead of blocking on the FIFO. A hang would show up as the
    // timeout's status 124.
    ASSERT_EQ(mkfifo(f.c_str(), 0644), 0);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"get", f, "A", "x"}, {"keys", f, "A"}, {"ids", f, "A"}, {"list", f, "yr", "infantry"},
             {"set", f, "A", "x", "1"}, {"delete", f, "A", "x"}, {"template", "yr", f},
             {"restore", dir.file("x.ini"), f}})
        EXPECT_EQ(Cli(args).status, 1) << testing::PrintToString(args);
}

// Two processes write 60 keys each into one file at the same time, one run of the tool per
// key; every update arrives.
TEST(CliBackups, ConcurrentWritersLoseNoUpdate) {
    TempDir dir;
    const std::string f = dir.file("rules.ini");
    Spit(f, "[A]\r\n");
    // snprintf puts a prefix where %s is, giving keys a1 to a60 and b1 to b60. The "|| echo
    // failed" part makes any failed run show up in the output.
    const std::string loop = "for i in $(seq 1 60); do " + std::string(QM_CLI_PATH) + " set " +
                             qmtest::ShellQuote(f) + " A %s$i $i || echo failed; done";
    char a[512], b[512];
    std::snprintf(a, sizeof a, loop.c_str(), "a");
    std::snprintf(b, sizeof b, loop.c_str(), "b");
    const auto start = std::chrono::steady_clock::now();
    // Both loops start before either pipe is read, so their writes overlap.
    FILE* first = popen(a, "r");
    FILE* second = popen(b, "r");
    std::string out;
    char buf[256];
    size_t n;
    // Each pipe is drained before pclose, and a status of 0 means that shell loop finished
    // normally.
    for (FILE* p : {first, second}) {
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        EXPECT_EQ(pclose(p), 0);
    }
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(out, "");
    const auto keys = Lines(Cli({"keys", f, "A"}).out);
    // 120 keys, each appearing exactly once, show that no update was lost or duplicated.
    EXPECT_EQ(keys.size(), 120u);
    for (const char* prefix : {"a", "b"})
        for (int i = 1; i <= 60; ++i) {
            const std::string key = prefix + std::to_string(i);
            EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 1) << key;
        }
    // The timing is printed for information only and is not checked.
    std::printf("120 writes from two processes took %lld ms\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
}

}  // namespace
