// The run's backup copied ahead of the first write: taken when the file kept its bytes, a
// fresh backup when it changed, and nothing left behind when the copy fails or is not used.
#include "files/backups.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "files/file_write.h"
#include "ini/profile_file.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;

class BackupAheadTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetBackupClock([] { return std::time_t(1714564800); });
        ForgetBackupsOfThisRun();
        BackupPolicy p;
        p.covers = [](const std::string&) { return true; };
        SetBackupPolicy(p);
        file = dir.file("rules.ini");
        Spit(file, kBytes);
    }
    void TearDown() override {
        ForgetBackupsOfThisRun();
        SetBackupPolicy({});
        SetBackupClock({});
    }

    std::string folder() const { return dir.file(kBackupFolderName); }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        if (!std::filesystem::is_directory(folder())) return names;
        for (auto& e : std::filesystem::directory_iterator(folder()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The copy made ahead: the one hidden entry of the backup folder.
    ino_t CopyMadeAhead() const {
        const auto names = Entries();
        if (names.size() != 1 || names[0][0] != '.') return 0;
        struct stat st;
        return stat((folder() + "/" + names[0]).c_str(), &st) == 0 ? st.st_ino : 0;
    }

    static constexpr const char* kBytes = "; mine\r\n[A]\r\nx=1\r\n";
    TempDir dir;
    std::string file;
};

TEST_F(BackupAheadTest, TheCopyBecomesTheBackupWhenTheFileKeptItsBytes) {
    StartBackupAhead(file);
    WaitForBackupAhead();
    const ino_t copy = CopyMadeAhead();
    ASSERT_NE(copy, 0u);
    EXPECT_TRUE(ListBackups(file).empty());  // not a backup until the write takes it

    {
        ProfileBatch batch(file);
        WriteProfileValue(file, "A", "x", "2");
        WriteProfileValue(file, "A", "y", "3");
        ASSERT_TRUE(batch.Commit());
    }
    const auto backups = ListBackups(file);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(Slurp(backups[0].path), kBytes);
    struct stat st;
    ASSERT_EQ(stat(backups[0].path.c_str(), &st), 0);
    EXPECT_EQ(st.st_ino, copy);
    EXPECT_EQ(Entries().size(), 1u);  // no copy left over

    // Backed up this run: no copy ahead, and later writes make no backup.
    StartBackupAhead(file);
    WaitForBackupAhead();
    ASSERT_TRUE(WriteProfileValue(file, "A", "x", "4"));
    EXPECT_EQ(Entries().size(), 1u);
}

// A file changed on disk after the copy is backed up anew, as it is when the write comes.
TEST_F(BackupAheadTest, AFileChangedAfterTheCopyIsBackedUpAnew) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> change;
    } cases[] = {
        {"same size", [](const std::string& f) { Spit(f, "; ours\r\n[A]\r\nx=1\r\n"); }},
        {"other size", [](const std::string& f) { Spit(f, "[A]\r\nx=9\r\n"); }},
        {"replaced", [](const std::string& f) {
             Spit(f + ".new", "; new\r\n[A]\r\nx=1\r\n");
             std::filesystem::rename(f + ".new", f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetBackupsOfThisRun();  // a new run
        Spit(file, kBytes);
        StartBackupAhead(file);
        WaitForBackupAhead();
        const std::string changed = (c.change(file), Slurp(file));
        ASSERT_TRUE(WriteProfileValue(file, "A", "x", "2"));
        const auto backups = ListBackups(file);
        ASSERT_FALSE(backups.empty());
        EXPECT_EQ(Slurp(backups[0].path), changed);
        for (const std::string& name : Entries()) EXPECT_NE(name[0], '.') << name;
    }
}

TEST_F(BackupAheadTest, AFailedCopyChangesNothingAndTheWriteBacksUpAsBefore) {
    Spit(folder(), "a file where the backup folder would go");
    StartBackupAhead(file);
    WaitForBackupAhead();
    EXPECT_EQ(Slurp(folder()), "a file where the backup folder would go");
    EXPECT_FALSE(WriteProfileValue(file, "A", "x", "2"));
    EXPECT_EQ(LastWriteFailure(), WriteFailure::Backup);
    EXPECT_EQ(LastWriteReason(), WriteReason::FolderNotWritable);
    EXPECT_EQ(Slurp(file), kBytes);

    std::filesystem::remove(folder());
    ASSERT_TRUE(WriteProfileValue(file, "A", "x", "2"));
    ASSERT_EQ(ListBackups(file).size(), 1u);
    EXPECT_EQ(Slurp(ListBackups(file)[0].path), kBytes);
}

TEST_F(BackupAheadTest, ACopyNotTakenLeavesNothingBehind) {
    StartBackupAhead(file);
    WaitForBackupAhead();
    ASSERT_NE(CopyMadeAhead(), 0u);
    DropBackupAhead();  // the file closed without a write
    EXPECT_FALSE(std::filesystem::exists(folder()));

    // A folder that was there stays, with what it held.
    std::filesystem::create_directory(folder());
    Spit(folder() + "/rules.ini.20240101-000000.bak", "old");
    StartBackupAhead(file);
    WaitForBackupAhead();
    StartBackupAhead(dir.file("missing.ini"));  // drops the copy of the other file
    WaitForBackupAhead();
    EXPECT_EQ(Entries(), std::vector<std::string>{"rules.ini.20240101-000000.bak"});
    EXPECT_EQ(Slurp(file), kBytes);
}

}  // namespace
}  // namespace qm
