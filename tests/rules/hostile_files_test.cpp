// Files and faults a user's folder may hold: each case either behaves as Windows would or
// fails cleanly with the file untouched, and none hangs. Every case runs in a child process
// under an alarm, so a read that waits for ever fails the test instead of stopping the suite.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "files/file_services.h"
#include "ini/profile_file.h"
#include "rules/registry.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;
namespace fs = std::filesystem;

const std::string kRules = "[A]\r\nx=1\r\n";

struct HostileCase {
    const char* name;
    std::function<void(const TempDir&)> run;  // sets up and checks, with EXPECTs
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

// Runs the case in a child; a failure or a hang (over 5 seconds) fails the test.
void RunGuarded(const HostileCase& c) {
    TempDir dir;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        alarm(5);
        c.run(dir);
        std::fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << c.name << ": hung or crashed (signal "
                                   << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << ")";
    if (WIFEXITED(status)) {
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.name;
    }
}

const HostileCase kCases[] = {
    {"a FIFO is neither read nor replaced",
     [](const TempDir& d) {
         const std::string f = d.file("rules.ini");
         ASSERT_EQ(mkfifo(f.c_str(), 0644), 0);
         std::string bytes;
         EXPECT_FALSE(TryReadWholeFile(f, bytes));
         EXPECT_EQ(ReadProfileValue(f, "A", "x"), "");
         EXPECT_TRUE(ListSectionKeys(f, "A").empty());
         EXPECT_FALSE(WriteProfileValue(f, "A", "x", "2"));
         EXPECT_FALSE(DeleteProfileKey(f, "A", "x"));
         EXPECT_FALSE(WriteWholeFile(f, kRules));
         EXPECT_TRUE(fs::is_fifo(f));
     }},
    {"a link to a device is not read",
     [](const TempDir& d) {
         const std::string f = d.file("rules.ini");
         fs::create_symlink("/dev/zero", f);
         EXPECT_EQ(ReadProfileValue(f, "A", "x"), "");
         EXPECT_EQ(ReadWholeFile(f), "");
         EXPECT_FALSE(WriteProfileValue(f, "A", "x", "2"));
     }},
    {"a loop of links fails and stays a link",
     [](const TempDir& d) {
         const std::string f = d.file("rules.ini");
         fs::create_symlink("loop.ini", f);
         fs::create_symlink("rules.ini", d.file("loop.ini"));
         EXPECT_EQ(ReadProfileValue(f, "A", "x"), "");
         EXPECT_FALSE(WriteProfileValue(f, "A", "x", "2"));
         EXPECT_FALSE(DeleteProfileKey(f, "A", "x"));
         EXPECT_FALSE(WriteWholeFile(f, kRules));
         EXPECT_TRUE(fs::is_symlink(f));
         EXPECT_TRUE(fs::is_symlink(d.file("loop.ini")));
     }},
    {"leftovers of killed writes to the file are removed by the next write",
     [](const TempDir& d) {
         const std::string f = d.file("rules.ini");
         Spit(f, kRules);
         Spit(d.file(".rules.ini.qm-a1B2c3"), "half written");
         Spit(d.file(".rules.ini.qm-zzzzzz"), "half written");
         Spit(d.file(".other.ini.qm-a1B2c3"), "another file's write");
         Spit(d.file(".rules.ini.qm-toolong"), "not ours");
         ASSERT_TRUE(WriteProfileValue(f, "A", "x", "2"));
         EXPECT_FALSE(fs::exists(d.file(".rules.ini.qm-a1B2c3")));
         EXPECT_FALSE(fs::exists(d.file(".rules.ini.qm-zzzzzz")));
         EXPECT_TRUE(fs::exists(d.file(".other.ini.qm-a1B2c3")));
         EXPECT_TRUE(fs::exists(d.file(".rules.ini.qm-toolong")));
     }},
    {"modes are kept exactly, set-id bits included",
     [](const TempDir& d) {
         const std::string f = d.file("rules.ini");
         for (mode_t mode : {04755, 02750, 06711, 0600, 01644}) {
             Spit(f, kRules);
             ASSERT_EQ(chmod(f.c_str(), mode), 0);
             ASSERT_TRUE(WriteProfileValue(f, "A", "x", "2"));
             struct stat st;
             ASSERT_EQ(stat(f.c_str(), &st), 0);
             EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
             ASSERT_TRUE(WriteWholeFile(f, kRules));
             ASSERT_EQ(stat(f.c_str(), &st), 0);
             EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
         }
     }},
    {"names are taken as given: \" x.ini\" is not \"x.ini\"",
     [](const TempDir& d) {
         Spit(d.file("x.ini"), kRules);
         ASSERT_EQ(chdir(d.path().c_str()), 0);
         EXPECT_EQ(ReadProfileValue(" x.ini", "A", "x"), "");
         EXPECT_EQ(ReadProfileValue("\tx.ini", "A", "x"), "");
         EXPECT_EQ(ReadProfileValue("x.ini", "A", "x"), "1");
         ASSERT_TRUE(WriteProfileValue(" x.ini", "A", "x", "2"));
         EXPECT_EQ(Slurp(d.file(" x.ini")), "[A]\r\nx=2\r\n");
         EXPECT_EQ(ReadProfileValue(" x.ini", "A", "x"), "2");
         EXPECT_EQ(Slurp(d.file("x.ini")), kRules);
         EXPECT_EQ(ResolvePath(" X.INI"), " x.ini");
         EXPECT_EQ(ResolvePath(" y.ini"), " y.ini");
     }},
    {"a value ends at a NUL byte; a NUL is never written",
     [](const TempDir& d) {
         const std::string f = d.file("rules.ini");
         Spit(f, std::string("[A]\r\nx=1\0b\r\ny=\"a\0b\"\r\n", 21));
         EXPECT_EQ(ReadProfileValue(f, "A", "x"), "1");
         EXPECT_EQ(ReadProfileValue(f, "A", "y"), "a");
         EXPECT_FALSE(WriteProfileValue(f, "A", "z", std::string("1\0b", 3)));
         EXPECT_FALSE(WriteProfileValue(f, std::string("A\0B", 3), "z", "1"));
         EXPECT_FALSE(WriteProfileValue(f, "A", std::string("z\0", 2), "1"));
         EXPECT_EQ(Slurp(f), std::string("[A]\r\nx=1\0b\r\ny=\"a\0b\"\r\n", 21));
     }},
    {"a file starting with 0xEF but no byte-order mark gets no header glued on",
     [](const TempDir& d) {
         for (const std::string start : {"\xEF", "\xEF\xBB", "\xEF" "ab", "\xEF\xBB\xBE"}) {
             const std::string f = d.file("rules.ini");
             Spit(f, start);
             ASSERT_TRUE(WriteProfileValue(f, "S", "k", "v"));
             EXPECT_EQ(Slurp(f), start + "\r\n[S]\r\nk=v\r\n");
             EXPECT_EQ(ReadProfileValue(f, "S", "k"), "v");
         }
         const std::string bom = d.file("bom.ini");
         Spit(bom, "\xEF\xBB\xBF");
         ASSERT_TRUE(WriteProfileValue(bom, "S", "k", "v"));
         EXPECT_EQ(Slurp(bom), "\xEF\xBB\xBF[S]\r\nk=v\r\n");
         EXPECT_EQ(ReadProfileValue(bom, "S", "k"), "v");
     }},
    {"names led by control bytes are refused; blanks and tabs read back",
     [](const TempDir& d) {
         const std::string f = d.file("rules.ini");
         Spit(f, kRules);
         struct Name {
             std::string section, key;
         } refused[] = {{"\x01" "A", "x"}, {" \x1F" "A", "x"}, {"A", "\x7" "x"},
                        {"A", "\t\x0B" "x"}, {"\x1B[B", "x"}};
         for (const Name& n : refused) {
             EXPECT_FALSE(WriteProfileValue(f, n.section, n.key, "2"));
             EXPECT_FALSE(DeleteProfileKey(f, n.section, n.key));
         }
         EXPECT_EQ(Slurp(f), kRules);
         ASSERT_TRUE(WriteProfileValue(f, " \tB", "\t y", "3"));
         EXPECT_EQ(ReadProfileValue(f, "B", "y"), "3");
         EXPECT_EQ(ReadProfileValue(f, " \tB", "\t y"), "3");
         ASSERT_TRUE(WriteProfileValue(f, "C\x01", "z", "\x01" "4"));  // not leading: kept
         EXPECT_EQ(ReadProfileValue(f, "C\x01", "z"), "\x01" "4");
     }},
    {"a change keeping size and modification time is seen, and not overwritten",
     [](const TempDir& d) {
         const std::string f = d.file("rules.ini");
         for (int i = 0; i < 200; ++i) {
             Spit(f, "[A]\r\nx=1\r\ny=0\r\n");
             EXPECT_EQ(ReadProfileValue(f, "A", "x"), "1");
             struct stat before;
             ASSERT_EQ(stat(f.c_str(), &before), 0);
             // Another program rewrites the file in place, then sets the time back (cp -p).
             const int fd = open(f.c_str(), O_WRONLY);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(pwrite(fd, "2", 1, 7), 1);
             close(fd);
             const struct timespec times[2] = {before.st_atim, before.st_mtim};
             ASSERT_EQ(utimensat(AT_FDCWD, f.c_str(), times, 0), 0);
             ASSERT_EQ(ReadProfileValue(f, "A", "x"), "2") << "try " << i;
             if (i % 20 == 0) {  // a write then keeps the change (fewer: each one syncs)
                 ASSERT_TRUE(WriteProfileValue(f, "A", "y", "1"));
                 ASSERT_EQ(Slurp(f), "[A]\r\nx=2\r\ny=1\r\n") << "try " << i;
             }
         }
     }},
};

// One test per case, so a child's failure state holds only its own case.
class HostileFiles : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileFiles, BehavesAsWindowsOrFailsCleanly) { RunGuarded(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, HostileFiles, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace qm
