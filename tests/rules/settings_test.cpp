/*
 * Tests the settings rules against two temporary directories: where the settings file lives, how a
 * game directory is normalised and recognised, which files pass the rules-file check, which
 * version a path maps to, how document paths are recorded, and that templates replace a file
 * whole. The fixture resets program values around each test and points the program directory at
 * its own temporary directory, so the settings file is created there.
 */
#include "rules/settings.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "files/file_services.h"
#include "ini/profile_file.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;

class SettingsTest : public ::testing::Test {
protected:
    // Values are reset before the directory is set, so no test starts with a GameDirectory or path
    // left by the one before it.
    void SetUp() override {
        ResetProgramValues();
        SetProgramDirectoryForTests(program_.path());
    }
    void TearDown() override {
        SetProgramDirectoryForTests("");
        ResetProgramValues();
    }
    TempDir program_;
    TempDir game_;
};

TEST_F(SettingsTest, GameDirectoryRules) {
    EXPECT_EQ(SettingsFilePath(), program_.path() + "/Install.ini");
    // A slash is appended only when the path does not already end in one, and trailing blanks are
    // kept: the third case gets no slash, and an empty path becomes "/".
    EXPECT_EQ(NormaliseGameDirectory("/games/ra2"), "/games/ra2/");
    EXPECT_EQ(NormaliseGameDirectory("/games/ra2/"), "/games/ra2/");
    EXPECT_EQ(NormaliseGameDirectory("/games/ra2/  "), "/games/ra2/  ");
    EXPECT_EQ(NormaliseGameDirectory(""), "/");

    const std::string dir = game_.path() + "/";
    // An empty directory is not a game directory. Either executable is enough on its own, which
    // removing the first before adding the second shows.
    EXPECT_FALSE(IsGameDirectory(dir));
    Spit(game_.file("yuri.exe"), "");
    EXPECT_TRUE(IsGameDirectory(dir));  // YURI.exe alone, in any letter case
    std::filesystem::remove(game_.file("yuri.exe"));
    Spit(game_.file("Ra2.exe"), "");
    EXPECT_TRUE(IsGameDirectory(dir));
}

TEST_F(SettingsTest, RulesFilesAndTheirVersion) {
    Spit(game_.file("Rulesmd.ini"), "[General]\r\nName=Yuri's Revenge\r\n");
    Spit(game_.file("ok.ini"), "[General]\r\nName=Red Alert 2 mod\r\n");
    Spit(game_.file("case.ini"), "[General]\r\nName=red alert 2\r\n");
    // The General Name must start with the game's name in its exact letter case. ok.ini passes by
    // prefix, and case.ini fails on letter case alone. A file with another name and no registries
    // is refused, and so is a missing file.
    EXPECT_FALSE(IsRulesFile(game_.file("Rulesmd.ini")));
    EXPECT_TRUE(IsRulesFile(game_.file("ok.ini")));
    EXPECT_FALSE(IsRulesFile(game_.file("case.ini")));
    EXPECT_FALSE(IsRulesFile(game_.file("missing.ini")));

    // A mod that renamed the game is a rules file by its General section and registries.
    struct Accept {
        const char* name;
        const char* bytes;
        bool accepted;
    } accepts[] = {
        {"renamed, General and two registries",
         "[General]\r\nName=Mental Omega\r\n[InfantryTypes]\r\n1=E1\r\n[BuildingTypes]\r\n1=X\r\n", true},
        {"renamed, one registry only", "[General]\r\nName=Mod\r\n[VehicleTypes]\r\n1=MTNK\r\n", false},
        {"registries but no General", "[InfantryTypes]\r\n1=E1\r\n[VehicleTypes]\r\n1=MTNK\r\n", false},
        {"General in other letter case, empty registries",
         "[general]\r\nName=x\r\n[AircraftTypes]\r\n[VehicleTypes]\r\n", true},
        {"registry headers in other letter case", "[General]\r\n[infantrytypes]\r\n1=E1\r\n[vehicletypes]\r\n", false},
        {"byte-order mark", "\xEF\xBB\xBF[InfantryTypes]\r\n1=E1\r\n[General]\r\n[BuildingTypes]\r\n", true},
        {"an Install.ini", "[Game]\r\nPath=/g/\r\n[Document]\r\nYuriPath=/g/Rulesmd.ini\r\n", false},
    };
    // The table shows the other route. A General section in any letter case, plus at least two
    // registry headers in exact case, passes. Empty registries count, and a leading byte-order
    // mark is skipped.
    for (const auto& a : accepts) {
        Spit(game_.file("mod.ini"), a.bytes);
        EXPECT_EQ(IsRulesFile(game_.file("mod.ini")), a.accepted) << a.name;
    }

    struct Case {
        const char* path;
        int version;
    } cases[] = {{"/g/Rules.ini", 1},     {"/g/rules.ini", 1},    {"/g/RULES.INI", 1},
                 {"/g/Rulesmd.ini", 2},   {"/g/my.ini", 2},       {"/Rules.ini/x.ini", 2},
                 {"Rules.ini", 1},        {"/g/Rules.ini.bak", 2}};
    // Only a file named Rules.ini, in any letter case and with or without a directory, is version
    // 1. A directory of that name, or an extra suffix, gives 2.
    for (const auto& c : cases) EXPECT_EQ(VersionOfRulesPath(c.path), c.version) << c.path;
}

TEST_F(SettingsTest, RecordDocumentPathsFollowsTheFilesOfTheDirectory) {
    const std::string ini = SettingsFilePath();
    Spit(ini, "[Game]\r\nPath=x\r\n[Document]\r\nRa2Path=/elsewhere/Rules.ini\r\nYuriPath=/old\r\n");
    GameDirectory = game_.path() + "/";
    Spit(game_.file("Rulesmd.ini"), "");
    // The Document section is rebuilt from the files found: YuriPath gets the new path, Ra2Path is
    // dropped because Rules.ini is absent, and the Game section is left as it was.
    RecordDocumentPaths();
    EXPECT_EQ(Slurp(ini), "[Game]\r\nPath=x\r\n[Document]\r\nYuriPath=" + GameDirectory +
                              "Rulesmd.ini\r\n");
    Spit(game_.file("Rules.ini"), "");
    RecordDocumentPaths();
    EXPECT_EQ(ReadProfileValue(ini, "Document", "Ra2Path"), GameDirectory + "Rules.ini");
}

TEST_F(SettingsTest, TemplatesAreWrittenWholeAndPassTheRulesCheck) {
    GameDirectory = game_.path() + "/";
    // An existing Rules.ini longer than the template shows that the write replaces the file rather
    // than overwriting its start.
    Spit(game_.file("Rules.ini"), std::string(600000, 'x'));  // longer than the template
    ASSERT_TRUE(WriteTemplate(1));
    ASSERT_TRUE(WriteTemplate(2));
    for (int v : {1, 2}) {
        const std::string path = GameDirectory + RulesFileName(v);
        const std::string bytes = Slurp(path);
        EXPECT_EQ(bytes, TemplateBytes(v));
        EXPECT_TRUE(IsRulesFile(path));
        EXPECT_EQ(ReadProfileValue(path, "General", "Name").find("Red Alert 2"), 0u);
        // Four GBK comment lines, then [General].
        const std::string head = Gbk(";红色警戒2配置文件\r\n;本文件由《Quillmere》生成\r\n;请勿修改本文件任何数据\r\n");
        EXPECT_EQ(bytes.compare(0, head.size(), head), 0);
        size_t general = bytes.find("[General]\r\n");
        // Four line ends come before [General], and the checks below require no NUL byte and no
        // UTF-8 byte-order mark.
        EXPECT_EQ(std::count(bytes.begin(), bytes.begin() + general, '\n'), 4);
        EXPECT_EQ(bytes.find('\0'), std::string::npos);
        EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    }

    // A missing game directory makes the write fail.
    GameDirectory = game_.path() + "/missing/";
    EXPECT_FALSE(WriteTemplate(1));
}

}  // namespace
}  // namespace qm
