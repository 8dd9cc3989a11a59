// Broken and hostile string tables and archives: each is skipped with one problem line naming
// it, the rest of the folder still reads, and nothing crashes, hangs or reads out of bounds.
// Every case runs in a child process under an alarm, so a hang fails the case.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

#include "gamedata/csf_file.h"
#include "gamedata/game_files.h"
#include "gamedata/gamedata_fixtures.h"
#include "gamedata/string_table.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::MakeCsf;
using qmtest::MakeMix;
using qmtest::MixForm;
using qmtest::Spit;
using qmtest::TempDir;
using qmtest::U16;
using qmtest::U32;

// Runs `body` in a child; a failed expectation, a crash or a hang (10 s) fails the test.
void Guarded(const std::string& name, const std::function<void()>& body) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        alarm(10);
        body();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << name << (WIFSIGNALED(status) ? ": crashed or hung" : ": failed");
}

void Sparse(const std::string& path, off_t size, const std::string& head = "") {
    Spit(path, head);
    ASSERT_EQ(truncate(path.c_str(), size), 0);
}

std::string Entry(std::uint32_t id, std::uint32_t offset, std::uint32_t size) {
    return U32(id) + U32(offset) + U32(size);
}

struct MixCase {
    const char* name;
    std::function<void(const std::string& path)> make;  // writes ra2md.mix
    int problems;
};

const MixCase kMixCases[] = {
    {"empty", [](const std::string& p) { Spit(p, ""); }, 1},
    {"three bytes", [](const std::string& p) { Spit(p, "abc"); }, 1},
    {"count past the end", [](const std::string& p) { Spit(p, U16(1000) + U32(0) + "short"); }, 1},
    {"entry past the end",
     [](const std::string& p) { Spit(p, U16(1) + U32(5) + Entry(1, 1000, 10) + "12345"); }, 1},
    {"offset and size overflow",
     [](const std::string& p) {
         Spit(p, U32(0) + U16(1) + U32(5) + Entry(1, 0xFFFFFFF0u, 0x20) + "12345");
     },
     1},
    {"flagged count past the end",
     [](const std::string& p) { Spit(p, U32(0) + U16(0xFFFF) + U32(0xFFFFFFFFu)); }, 1},
    {"encrypted, key block cut short",
     [](const std::string& p) { Spit(p, U32(0x20000) + std::string(40, '\x11')); }, 1},
    {"encrypted, key block of all ones",
     [](const std::string& p) { Spit(p, U32(0x20000) + std::string(200, '\xFF')); }, 1},
    {"encrypted, key block of noise",
     [](const std::string& p) {
         std::string noise;
         for (int i = 0; i < 300; ++i) noise += char((i * 7919 + 13) % 251);
         Spit(p, U32(0x30000) + noise);
     },
     1},
    {"encrypted with another key",
     [](const std::string& p) {
         // The test key's modulus is 320 bits, the game's 319: the block decrypts to garbage.
         Spit(p, MakeMix({{"ai.ini", "x"}}, MixForm::Encrypted));
     },
     1},
    {"nested entry that is no archive",
     [](const std::string& p) { Spit(p, MakeMix({{"localmd.mix", "garbage"}}, MixForm::Plain)); },
     1},
    {"archives that contain each other",
     [](const std::string& p) {
         const std::string inner = MakeMix({{"cachemd.mix", MakeMix({{"x", "y"}}, MixForm::Plain)},
                                            {"localmd.mix", "loop"}},
                                           MixForm::Plain);
         Spit(p, MakeMix({{"localmd.mix", inner}, {"cachemd.mix", inner}}, MixForm::Flagged));
     },
     0},
    {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, 1},
    {"a link to nowhere",
     [](const std::string& p) { ASSERT_EQ(symlink("/no/such/file", p.c_str()), 0); }, 1},
    {"2 GB of zeros (sparse)", [](const std::string& p) { Sparse(p, off_t(2) << 30); }, 0},
    {"2 GB claiming 65535 entries of 4 GB",
     [](const std::string& p) {
         std::string head = U16(0xFFFF) + U32(0xFFFFFFFFu);
         for (int i = 0; i < 4; ++i) head += Entry(i, 0, 0xFFFFFFFFu);
         Sparse(p, off_t(2) << 30, head);
     },
     1},
};

TEST(HostileGameData, BadArchivesAreSkippedWithOneProblem) {
    for (const MixCase& c : kMixCases) {
        Guarded(c.name, [&] {
            TempDir dir;
            Spit(dir.file("expandmd01.mix"), MakeMix({{"ok.ini", "ok"}}, MixForm::Flagged));
            c.make(dir.file("ra2md.mix"));
            const auto g = GameFiles::Open(dir.path());
            ASSERT_EQ(g->Problems().size(), std::size_t(c.problems)) << c.name;
            if (c.problems) {
                EXPECT_NE(g->Problems()[0].find("ra2md.mix"), std::string::npos) << c.name;
            }
            EXPECT_EQ(g->Read("ok.ini"), "ok") << c.name;
            EXPECT_FALSE(g->Has("missing.ini"));
        });
    }
}

TEST(HostileGameData, BadStringTablesAreSkippedWithOneProblem) {
    const std::string good = MakeCsf({{"Name:A", {"a"}, ""}});
    const std::string header = " FSC" + U32(3) + U32(1) + U32(1) + U32(0) + U32(0);
    const std::string lbl = " LBL" + U32(1) + U32(6) + "Name:A";
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"wrong magic", "CSF " + good.substr(4)},
        {"header only, one label promised", header},
        {"label name longer than the file", header + " LBL" + U32(1) + U32(0xFFFFFFFFu) + "Na"},
        {"value longer than the file", header + lbl + " RTS" + U32(0x7FFFFFFF) + "ab"},
        {"value count beyond the file", header + " LBL" + U32(0xFFFFFFFFu) + U32(6) + "Name:A"},
        {"extra value cut short", header + lbl + "WRTS" + U32(0) + U32(100) + "x"},
        {"not a label", header + " XYZ" + U32(1) + U32(6) + "Name:A"},
        {"not a value", header + lbl + " STR" + U32(0)},
        {"label count 4 billion", " FSC" + U32(3) + U32(0xFFFFFFFFu) + good.substr(12)},
    };
    for (const auto& [name, bytes] : cases) {
        Guarded(name, [&] {
            TempDir dir;
            Spit(dir.file("ra2md.csf"), bytes);
            Spit(dir.file("stringtable00.csf"), MakeCsf({{"Name:OK", {"ok"}, ""}}));
            CsfFile csf;
            std::string why;
            EXPECT_FALSE(ParseCsf(bytes, csf, &why)) << name;
            EXPECT_FALSE(why.empty()) << name;
            const StringTable t = StringTable::Load(*GameFiles::Open(dir.path()));
            ASSERT_EQ(t.Problems().size(), 1u) << name;
            EXPECT_NE(t.Problems()[0].find("ra2md.csf"), std::string::npos) << t.Problems()[0];
            ASSERT_TRUE(t.Find("Name:OK")) << name;
            EXPECT_EQ(t.Find("Name:A"), nullptr) << name;
        });
    }
    Guarded("2 GB string table", [] {
        TempDir dir;
        Sparse(dir.file("ra2md.csf"), off_t(2) << 30, " FSC");
        const StringTable t = StringTable::Load(*GameFiles::Open(dir.path()));
        ASSERT_EQ(t.Problems().size(), 1u);
        EXPECT_NE(t.Problems()[0].find("too large"), std::string::npos);
    });
}

}  // namespace
}  // namespace qm
