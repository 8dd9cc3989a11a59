#include "files/file_services.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;

TEST(FileServices, NamesDifferingOnlyInLetterCaseAreTheSameFile) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("Game"));
    Spit(dir.file("Game/RA2.EXE"), "");
    Spit(dir.file("Game/rules.ini"), "abc");

    EXPECT_EQ(ResolvePath(dir.file("game/ra2.exe")), dir.file("Game/RA2.EXE"));
    EXPECT_EQ(ResolvePath(dir.file("GAME/Rules.ini")), dir.file("Game/rules.ini"));
    EXPECT_EQ(ResolvePath(dir.file("Game/new.ini")), dir.file("Game/new.ini"));
    EXPECT_EQ(ResolvePath(dir.file("nothing/new.ini")), dir.file("nothing/new.ini"));
    EXPECT_TRUE(FileExists(dir.file("Game/Ra2.exe")));
    EXPECT_EQ(ReadWholeFile(dir.file("game/RULES.INI")), "abc");

    // An exact match wins over a case variant.
    Spit(dir.file("Game/Rules.ini"), "exact");
    EXPECT_EQ(ReadWholeFile(dir.file("Game/Rules.ini")), "exact");
}

TEST(FileServices, LetterCaseOfUtf8NamesChangesOnlyAsciiLetters) {
    // File names are UTF-8: a letter right after a character of three bytes still matches in
    // the other case (a scan for GBK pairs would take it as the second byte of one), and the
    // non-ASCII bytes must match exactly.
    TempDir dir;
    Spit(dir.file("尤mod.ini"), "mod");
    EXPECT_EQ(ResolvePath(dir.file("尤MOD.INI")), dir.file("尤mod.ini"));
    EXPECT_EQ(ReadWholeFile(dir.file("尤Mod.ini")), "mod");
    EXPECT_EQ(ResolvePath(dir.file("龙mod.ini")), dir.file("龙mod.ini"));
}

TEST(FileServices, ExistenceOfFilesFoldersAndPatterns) {
    TempDir dir;
    Spit(dir.file("a.ini"), "");
    struct Case {
        std::string path;
        bool exists;
    } cases[] = {
        {"", false},
        {dir.path(), true},
        {dir.path() + "/", true},
        {dir.file("a.ini"), true},
        {dir.file("A.INI"), true},
        {dir.file("b.ini"), false},
        {dir.file("*.ini"), true},
        {dir.file("*.exe"), false},
        {dir.file("?.INI"), true},
    };
    for (const auto& c : cases) EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
}

TEST(FileServices, WholeFileWritesReplaceContentExactly) {
    TempDir dir;
    const std::string f = dir.file("f.bin");
    Spit(f, std::string(1000, 'x'));
    ASSERT_TRUE(WriteWholeFile(f, std::string("ab\0c", 4)));
    EXPECT_EQ(Slurp(f), std::string("ab\0c", 4));
    ASSERT_TRUE(WriteWholeFile(f, ""));
    EXPECT_EQ(Slurp(f), "");
    EXPECT_FALSE(WriteWholeFile("", "x"));
    EXPECT_FALSE(WriteWholeFile(dir.path(), "x"));  // a folder is not replaced
    EXPECT_EQ(ReadWholeFile(dir.file("missing")), "");
    EXPECT_TRUE(RemoveFile(f));
    EXPECT_FALSE(RemoveFile(f));
}

// The replaced file is let go after the rename: at most the last one is still held, and
// every write leaves the new bytes, whatever the file it replaced was.
TEST(FileServices, ReplacementsHoldNoReplacedFileOpen) {
    TempDir dir;
    const std::string f = dir.file("f.ini");
    auto open_files = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    Spit(f, "start");
    ASSERT_TRUE(WriteWholeFile(f, "first"));
    const auto before = open_files();
    for (int i = 0; i < 20; ++i) {
        const std::string bytes(1000 * i, static_cast<char>('a' + i));
        ASSERT_TRUE(WriteWholeFile(f, bytes));
        EXPECT_EQ(Slurp(f), bytes);
    }
    EXPECT_LE(open_files(), before + 1);
}

TEST(FileServices, ProgramDirectoryCanBePointedElsewhere) {
    EXPECT_FALSE(ProgramDirectory().empty());
    EXPECT_NE(ProgramDirectory().back(), '/');
    SetProgramDirectoryForTests("/tmp/x");
    EXPECT_EQ(ProgramDirectory(), "/tmp/x");
    SetProgramDirectoryForTests("");
    EXPECT_NE(ProgramDirectory(), "/tmp/x");
    EXPECT_EQ(JoinPath("/a", "b"), "/a/b");
    EXPECT_EQ(JoinPath("/a/", "b"), "/a/b");
}

}  // namespace
}  // namespace qm
