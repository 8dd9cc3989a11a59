// Automatic backups before writes, their names and pruning, the policies of the editor and of
// quillmere-ini, a backup that cannot be made, and restoring one.
#include "files/backups.h"
#include "rules/editor_backup_policy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "files/file_services.h"
#include "files/file_write.h"
#include "ini/profile_file.h"
#include "rules/settings.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return mktime(&t);
}

class BackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        now = LocalTime(2024, 5, 1, 12, 0, 0);
        SetBackupClock([this] { return now; });
        ForgetBackupsOfThisRun();
        file = dir.file("rules.ini");
        Spit(file, "[A]\r\nx=1\r\n");
    }
    void TearDown() override {
        SetBackupPolicy({});
        SetBackupClock({});
        ForgetBackupsOfThisRun();
        ResetProgramValues();
    }

    // Every file, once per run (the editor's timing).
    static void BackUpEveryFileOncePerRun() {
        BackupPolicy p;
        p.covers = [](const std::string&) { return true; };
        SetBackupPolicy(p);
    }
    // A later run of the program: it has backed up nothing yet.
    void NextRun(int seconds_later) {
        ForgetBackupsOfThisRun();
        now += seconds_later;
    }
    std::vector<std::string> BackupNames() const {
        std::vector<std::string> names;
        for (const BackupFile& b : ListBackups(file))
            names.push_back(std::filesystem::path(b.path).filename().string());
        return names;
    }
    std::string Backup(const std::string& name) const {
        return Slurp(dir.file(std::string(kBackupFolderName) + "/" + name));
    }

    TempDir dir;
    std::string file;
    std::time_t now = 0;
};

TEST_F(BackupTest, OnePerRunBeforeTheFirstWriteNamedByLocalTime) {
    BackUpEveryFileOncePerRun();
    ASSERT_TRUE(WriteProfileValue(file, "A", "x", "2"));
    ASSERT_TRUE(WriteProfileValue(file, "A", "y", "3"));
    {
        ProfileBatch batch(file);
        ASSERT_TRUE(WriteProfileValue(file, "A", "z", "4"));
        ASSERT_TRUE(batch.Commit());
    }
    ASSERT_TRUE(WriteWholeFile(file, "[A]\r\nw=5\r\n"));
    EXPECT_EQ(BackupNames(), std::vector<std::string>{"rules.ini.20240501-120000.bak"});
    EXPECT_EQ(Backup("rules.ini.20240501-120000.bak"), "[A]\r\nx=1\r\n");

    const auto listed = ListBackups(dir.file("RULES.INI"));  // found as every file is
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].path, dir.file("quillmere-backups/rules.ini.20240501-120000.bak"));
    EXPECT_EQ(listed[0].size, 10u);
    EXPECT_EQ(listed[0].taken, "2024-05-01 12:00:00");

    // The next run in the same second takes the next free name; nothing but the file's own
    // backups is listed.
    Spit(dir.file("quillmere-backups/rules.ini.old.20240501-120000.bak"), "");
    Spit(dir.file("quillmere-backups/other.ini.20240501-120000.bak"), "");
    NextRun(0);
    ASSERT_TRUE(WriteProfileValue(file, "A", "w", "6"));
    NextRun(0);
    ASSERT_TRUE(WriteProfileValue(file, "A", "w", "7"));
    EXPECT_EQ(BackupNames(), (std::vector<std::string>{"rules.ini.20240501-120000-3.bak",
                                                        "rules.ini.20240501-120000-2.bak",
                                                        "rules.ini.20240501-120000.bak"}));
    EXPECT_EQ(Backup("rules.ini.20240501-120000-2.bak"), "[A]\r\nw=5\r\n");
    EXPECT_EQ(Backup("rules.ini.20240501-120000-3.bak"), "[A]\r\nw=6\r\n");
}

// A file shaped like a real mod: byte-order mark, GBK comment, tabs, "+=" entries, a NUL and
// 2.5 MB. Its backup and its restore are exact; a batch that writes nothing backs up nothing.
TEST_F(BackupTest, BackupsAreExactCopiesOfRealFiles) {
    BackUpEveryFileOncePerRun();
    std::string mod = "\xEF\xBB\xBF; \xD6\xD0\xCE\xC4\r\n[VehicleTypes]\r\n+=MTNK\r\n+=MTNK\r\n";
    mod += std::string("[MTNK]\r\n\tCost = 700 \t;\xBC\xDB\r\nName=a\0b\n", 35);
    while (mod.size() < 2500000) mod += "; filler line of a large mod\r\n";
    Spit(file, mod);
    {
        ProfileBatch untouched(file);
        EXPECT_EQ(ReadProfileValue(file, "MTNK", "Cost"), "700 \t;\xBC\xDB");
        EXPECT_TRUE(untouched.Commit());
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file(kBackupFolderName)));

    ASSERT_TRUE(WriteProfileValue(file, "MTNK", "Cost", "800"));
    ASSERT_EQ(ListBackups(file).size(), 1u);
    EXPECT_TRUE(Slurp(ListBackups(file)[0].path) == mod);
    EXPECT_EQ(ListBackups(file)[0].size, mod.size());
    now += 1;
    ASSERT_TRUE(RestoreBackup(file, ListBackups(file)[0].path));
    EXPECT_TRUE(Slurp(file) == mod);
    EXPECT_EQ(ReadProfileValue(file, "MTNK", "Cost"), "700 \t;\xBC\xDB");
}

TEST_F(BackupTest, TheNewestTwentyAreKept) {
    BackUpEveryFileOncePerRun();
    for (int run = 0; run < 25; ++run) {
        NextRun(60);
        ASSERT_TRUE(WriteProfileValue(file, "A", "x", std::to_string(run)));
    }
    const auto names = BackupNames();
    ASSERT_EQ(names.size(), kBackupsKept);
    EXPECT_EQ(names.front(), "rules.ini.20240501-122500.bak");  // run 24, before it wrote 24
    EXPECT_EQ(names.back(), "rules.ini.20240501-120600.bak");   // run 5
    EXPECT_EQ(Backup(names.front()), "[A]\r\nx=23\r\n");
    EXPECT_EQ(Backup(names.back()), "[A]\r\nx=4\r\n");
}

TEST_F(BackupTest, CommandLineKeepsTheStateBeforeAScriptOfManyRuns) {
    SetBackupPolicy(CommandLineBackupPolicy());
    struct Step {
        int seconds_later;  // a new run, this long after the one before
        size_t backups;     // backups afterwards
    } steps[] = {{0, 1}, {1, 1}, {299, 1}, {300, 1}, {1, 2}, {600, 2}, {1, 3}};
    int value = 0;
    for (const Step& s : steps) {
        NextRun(s.seconds_later);
        ASSERT_TRUE(WriteProfileValue(file, "A", "x", std::to_string(++value)));
        ASSERT_TRUE(WriteProfileValue(file, "A", "y", std::to_string(value)));  // same run
        EXPECT_EQ(ListBackups(file).size(), s.backups) << "after " << value << " runs";
    }
    EXPECT_EQ(Slurp(ListBackups(file).back().path), "[A]\r\nx=1\r\n");  // the file before
    // A backup stamped in the future (a clock set back) does not stop new ones.
    now -= 3600;
    NextRun(0);
    ASSERT_TRUE(WriteProfileValue(file, "A", "x", "0"));
    EXPECT_EQ(ListBackups(file).size(), 4u);
}

TEST_F(BackupTest, TheEditorBacksUpItsRulesFilesAndNotItsSettings) {
    SetBackupPolicy(EditorBackupPolicy());
    SetProgramDirectoryForTests(dir.path());
    std::filesystem::create_directory(dir.file("game"));
    Spit(dir.file("game/Rulesmd.ini"), "[A]\r\nx=1\r\n");
    Spit(dir.file("mod.ini"), "[A]\r\nx=1\r\n");
    GameDirectory = dir.file("game/");
    RulesPath = dir.file("mod.ini");
    ASSERT_TRUE(WriteProfileValue(SettingsFilePath(), "Game", "Path", GameDirectory));
    ASSERT_TRUE(WriteProfileValue(SettingsFilePath(), "Game", "Path", GameDirectory + "x"));
    ASSERT_TRUE(WriteProfileValue(RulesPath, "A", "x", "2"));
    ASSERT_TRUE(WriteTemplate(2));  // replaces the game directory's Rulesmd.ini
    ASSERT_TRUE(WriteProfileValue(file, "A", "x", "2"));  // neither the rules file nor the game's
    SetProgramDirectoryForTests("");
    EXPECT_EQ(ListBackups(SettingsFilePath()).size(), 0u);
    EXPECT_EQ(ListBackups(file).size(), 0u);
    ASSERT_EQ(ListBackups(RulesPath).size(), 1u);
    EXPECT_EQ(Slurp(ListBackups(RulesPath)[0].path), "[A]\r\nx=1\r\n");
    ASSERT_EQ(ListBackups(dir.file("game/RULESMD.INI")).size(), 1u);
    EXPECT_EQ(Slurp(ListBackups(dir.file("game/Rulesmd.ini"))[0].path), "[A]\r\nx=1\r\n");
}

TEST_F(BackupTest, NoBackupNoWrite) {
    BackUpEveryFileOncePerRun();
    Spit(dir.file(kBackupFolderName), "a file where the backup folder should be");
    EXPECT_FALSE(WriteProfileValue(file, "A", "x", "2"));
    EXPECT_EQ(LastWriteFailure(), WriteFailure::Backup);
    {
        ProfileBatch batch(file);
        EXPECT_TRUE(WriteProfileValue(file, "A", "x", "3"));
        EXPECT_FALSE(batch.Commit());
        EXPECT_EQ(LastWriteFailure(), WriteFailure::Backup);
    }
    EXPECT_FALSE(WriteWholeFile(file, "x"));
    EXPECT_FALSE(DeleteProfileKey(file, "A", "x"));
    EXPECT_EQ(Slurp(file), "[A]\r\nx=1\r\n");
    EXPECT_EQ(ReadProfileValue(file, "A", "x"), "1");

    // A new file has nothing to keep.
    EXPECT_TRUE(WriteProfileValue(dir.file("new.ini"), "A", "x", "1"));
}

TEST_F(BackupTest, LeftoversOfKilledBackupsAreRemoved) {
    BackUpEveryFileOncePerRun();
    std::filesystem::create_directory(dir.file(kBackupFolderName));
    const std::string leftover = ".rules.ini.20240501-110000.bak.qm-Ab12Cd";
    const std::string foreign = ".other.ini.20240501-110000.bak.qm-Ab12Cd";
    Spit(dir.file(std::string(kBackupFolderName) + "/" + leftover), "half");
    Spit(dir.file(std::string(kBackupFolderName) + "/" + foreign), "half");
    ASSERT_TRUE(WriteProfileValue(file, "A", "x", "2"));
    std::vector<std::string> entries;
    for (auto& e : std::filesystem::directory_iterator(dir.file(kBackupFolderName)))
        entries.push_back(e.path().filename().string());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{foreign, "rules.ini.20240501-120000.bak"}));
}

TEST_F(BackupTest, BackupsKeepThePrivacyOfTheFile) {
    BackUpEveryFileOncePerRun();
    chmod(file.c_str(), 0600);
    ASSERT_TRUE(WriteProfileValue(file, "A", "x", "2"));
    struct stat st;
    ASSERT_EQ(stat(ListBackups(file).at(0).path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(BackupTest, RestoreKeepsTheBytesItReplaces) {
    BackUpEveryFileOncePerRun();
    ASSERT_TRUE(WriteProfileValue(file, "A", "x", "2"));
    EXPECT_EQ(ReadProfileValue(file, "A", "x"), "2");
    const std::string first = ListBackups(file).at(0).path;

    now += 5;
    ASSERT_TRUE(RestoreBackup(file, first));  // a backup even though this run made one
    EXPECT_EQ(Slurp(file), "[A]\r\nx=1\r\n");
    EXPECT_EQ(ReadProfileValue(file, "A", "x"), "1");  // no read gives the replaced bytes
    const auto after = ListBackups(file);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].taken, "2024-05-01 12:00:05");
    EXPECT_EQ(Slurp(after[0].path), "[A]\r\nx=2\r\n");
    EXPECT_EQ(after[1].path, first);

    // A backup that cannot be read changes nothing and makes no backup.
    std::filesystem::create_directory(dir.file("folder"));
    mkfifo(dir.file("fifo").c_str(), 0644);
    for (const std::string& bad : {dir.file("missing.bak"), dir.file("folder"), dir.file("fifo"),
                                   std::string()}) {
        EXPECT_FALSE(RestoreBackup(file, bad)) << bad;
        EXPECT_EQ(Slurp(file), "[A]\r\nx=1\r\n");
        EXPECT_EQ(ListBackups(file).size(), 2u);
    }
    // Nor does a file that cannot be written.
    chmod(file.c_str(), 0444);
    EXPECT_FALSE(RestoreBackup(file, after[0].path));
    chmod(file.c_str(), 0644);
    EXPECT_EQ(Slurp(file), "[A]\r\nx=1\r\n");
}

}  // namespace
}  // namespace qm
