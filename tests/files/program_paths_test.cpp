#include "files/program_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "files/file_services.h"
#include "ini/profile_file.h"
#include "rules/settings.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::ScopedEnv;
using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;

TEST(ProgramPaths, DecisionTable) {
    struct Case {
        const char* what;
        PathFacts facts;
        ProgramPaths expected;
    } cases[] = {
        {"portable folder that can be written keeps everything beside the program",
         {"/home/ann/quillmere", false, true, "", "/home/ann"},
         {"/home/ann/quillmere", "/home/ann/quillmere", false}},
        {"the build output is a folder named bin without installed data: portable",
         {"/src/quillmere/build/bin", false, true, "/cfg", "/home/ann"},
         {"/src/quillmere/build/bin", "/src/quillmere/build/bin", false}},
        {"portable folder that cannot be written: the user's files go to ~/.config",
         {"/opt/quillmere", false, false, "", "/home/ann"},
         {"/opt/quillmere", "/home/ann/.config/quillmere", true}},
        {"... or to XDG_CONFIG_HOME when it is set",
         {"/opt/quillmere", false, false, "/home/ann/cfg", "/home/ann"},
         {"/opt/quillmere", "/home/ann/cfg/quillmere", true}},
        {"a relative XDG_CONFIG_HOME is ignored",
         {"/opt/quillmere", false, false, "cfg", "/home/ann"},
         {"/opt/quillmere", "/home/ann/.config/quillmere", true}},
        {"installed: data from share, the user's files per user",
         {"/usr/bin", true, false, "", "/home/ann"},
         {"/usr/share/quillmere", "/home/ann/.config/quillmere", true}},
        {"installed stays per user even where the program folder can be written",
         {"/home/ann/.local/bin/", true, true, "/home/ann/cfg/", "/home/ann"},
         {"/home/ann/.local/share/quillmere", "/home/ann/cfg/quillmere", true}},
        {"installed data counts only beside a bin folder",
         {"/opt/robin", true, true, "", "/home/ann"},
         {"/opt/robin", "/opt/robin", false}},
        {"no home at all: the program folder is all there is",
         {"/opt/quillmere", false, false, "", ""},
         {"/opt/quillmere", "/opt/quillmere", false}},
    };
    for (const auto& c : cases) {
        const ProgramPaths got = DecideProgramPaths(c.facts);
        EXPECT_EQ(got.dataDirectory, c.expected.dataDirectory) << c.what;
        EXPECT_EQ(got.userDirectory, c.expected.userDirectory) << c.what;
        EXPECT_EQ(got.perUser, c.expected.perUser) << c.what;
    }
}

// The real program folder is replaced by folders under a temporary root, and HOME points into
// it, so nothing here reaches the user's own home.
class ProgramPathsOnDisk : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(home()); }
    void TearDown() override { SetProgramDirectoryForTests(""); }

    std::string home() const { return root_.file("home"); }
    std::string config() const { return home() + "/.config/quillmere"; }
    // A folder of the temporary root, created.
    std::string Folder(const std::string& name) const {
        std::filesystem::create_directories(root_.file(name));
        return root_.file(name);
    }

    TempDir root_;
    ScopedEnv home_{"HOME", root_.file("home")};
    ScopedEnv xdg_{"XDG_CONFIG_HOME"};
};

TEST_F(ProgramPathsOnDisk, PortableFolderKeepsEverythingBesideTheProgram) {
    const std::string program = Folder("portable");
    SetProgramDirectoryForTests(program);
    EXPECT_EQ(SettingsFilePath(), program + "/Install.ini");
    EXPECT_EQ(UserFilePath("Picture.pic"), program + "/Picture.pic");
    EXPECT_EQ(DataFilePath("None.pic"), program + "/None.pic");
    EXPECT_FALSE(std::filesystem::exists(home() + "/.config")) << "no per-user folder is made";
}

TEST_F(ProgramPathsOnDisk, InstalledProgramKeepsTheUsersFilesInTheConfigFolder) {
    const std::string bin = Folder("usr/bin");
    Spit(Folder("usr/share/quillmere") + "/None.pic", "placeholder");
    SetProgramDirectoryForTests(bin);

    EXPECT_EQ(DataFilePath("None.pic"), root_.file("usr/share/quillmere/None.pic"));
    EXPECT_EQ(ReadWholeFile(DataFilePath("None.pic")), "placeholder");

    EXPECT_FALSE(std::filesystem::exists(config()));
    const std::string ini = SettingsFilePath();
    EXPECT_EQ(ini, config() + "/Install.ini");
    struct stat st;
    ASSERT_EQ(stat(config().c_str(), &st), 0) << "created when first asked for";
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    ASSERT_TRUE(WriteProfileValue(ini, "Game", "Path", "/games/ra2/"));
    EXPECT_EQ(Slurp(config() + "/Install.ini"), "[Game]\r\nPath=/games/ra2/\r\n");
    EXPECT_EQ(UserFilePath("Picture.pic"), config() + "/Picture.pic");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(bin),
                            std::filesystem::directory_iterator()),
              0)
        << "nothing is written beside the program";
}

TEST_F(ProgramPathsOnDisk, XdgConfigHomeWinsOverHomeWhenSet) {
    Spit(Folder("usr/share/quillmere") + "/None.pic", "");
    SetProgramDirectoryForTests(Folder("usr/bin"));
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", root_.file("xdg/deeper"));
        EXPECT_EQ(SettingsFilePath(), root_.file("xdg/deeper/quillmere/Install.ini"));
        EXPECT_TRUE(std::filesystem::is_directory(root_.file("xdg/deeper/quillmere")))
            << "parents included";
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "");
        EXPECT_EQ(SettingsFilePath(), config() + "/Install.ini") << "empty counts as unset";
    }
    EXPECT_EQ(SettingsFilePath(), config() + "/Install.ini");
}

TEST_F(ProgramPathsOnDisk, ProgramFolderThatCannotBeWrittenSendsTheUsersFilesToTheConfigFolder) {
    // A folder that does not exist cannot be written even by root; a read-only folder only
    // stops other users.
    std::vector<std::string> unwritable = {root_.file("gone")};
    if (geteuid() != 0) {
        unwritable.push_back(Folder("readonly"));
        chmod(unwritable.back().c_str(), 0555);
    }
    for (const std::string& program : unwritable) {
        SetProgramDirectoryForTests(program);
        EXPECT_EQ(SettingsFilePath(), config() + "/Install.ini") << program;
        EXPECT_EQ(UserFilePath("Picture.pic"), config() + "/Picture.pic") << program;
        EXPECT_EQ(DataFilePath("None.pic"), program + "/None.pic") << "data stays beside it";
    }
}

}  // namespace
}  // namespace qm
