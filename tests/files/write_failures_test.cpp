// Why a write fails (read-only file or folder, full disk, read-only file system), that a
// refused write leaves no backup behind, that backups keep the owner, group and mode of the
// file, and that a file with several hard links keeps them.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "files/backups.h"
#include "files/file_services.h"
#include "files/file_write.h"
#include "ini/profile_file.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;

const char* kRules = "[A]\r\nx=1\r\n";

class WriteFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        BackupPolicy every;
        every.covers = [](const std::string&) { return true; };
        SetBackupPolicy(every);
        ForgetBackupsOfThisRun();
        folder = dir.file("game");
        std::filesystem::create_directory(folder);
        file = folder + "/rules.ini";
    }
    void TearDown() override {
        if (mounted) umount2(folder.c_str(), MNT_DETACH);
        chmod(folder.c_str(), 0755);
        SetBackupPolicy({});
        ForgetBackupsOfThisRun();
    }

    // A small tmpfs on the folder; false when this system does not let us mount one.
    bool MountTmpfs(const char* size) {
        mounted = mount("tmpfs", folder.c_str(), "tmpfs", 0, size) == 0;
        return mounted;
    }

    // Whether nothing was left in the folder but the file (no backup, no temporary file).
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
            if (e.path() != file && e.is_regular_file()) found.push_back(e.path().string());
        return found;
    }

    TempDir dir;
    std::string folder, file;
    bool mounted = false;
};

TEST_F(WriteFailureTest, ReadOnlyFileIsRefusedWithItsReasonAndNoBackup) {
    Spit(file, kRules);
    chmod(file.c_str(), 0444);  // root too: a file without write bits is read-only
    EXPECT_FALSE(WriteProfileValue(file, "A", "x", "2"));
    EXPECT_EQ(LastWriteFailure(), WriteFailure::Replace);
    EXPECT_EQ(LastWriteReason(), WriteReason::PermissionDenied);
    EXPECT_EQ(WriteReasonText(LastWriteReason(), LastWriteErrno()), "permission denied");
    EXPECT_EQ(Slurp(file), kRules);
    EXPECT_FALSE(std::filesystem::exists(folder + "/" + kBackupFolderName));
}

TEST_F(WriteFailureTest, ReadOnlyFolderGetsNoBackupFolderAndRefusesTheWrite) {
    Spit(file, kRules);
    chmod(folder.c_str(), 0555);
    for (auto write : {+[](const std::string& f) { return WriteProfileValue(f, "A", "x", "2"); },
                       +[](const std::string& f) { return WriteWholeFile(f, "[A]\r\n"); },
                       +[](const std::string& f) { return DeleteProfileKey(f, "A", "x"); }}) {
        EXPECT_FALSE(write(file));
        EXPECT_EQ(LastWriteReason(), WriteReason::FolderNotWritable);
        EXPECT_EQ(WriteReasonText(LastWriteReason(), 0), "the folder cannot be written");
    }
    ProfileBatch batch(file);
    EXPECT_TRUE(WriteProfileValue(file, "A", "x", "3"));
    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(LastWriteReason(), WriteReason::FolderNotWritable);
    EXPECT_EQ(Slurp(file), kRules);
    EXPECT_FALSE(std::filesystem::exists(folder + "/" + kBackupFolderName));

    // A new file in such a folder is refused the same way.
    EXPECT_FALSE(WriteProfileValue(folder + "/new.ini", "A", "x", "1"));
    EXPECT_EQ(LastWriteReason(), WriteReason::FolderNotWritable);
}

TEST_F(WriteFailureTest, FullDiskIsToldAndLeavesNoBackupOrTemporaryFile) {
    if (!MountTmpfs("size=64k")) GTEST_SKIP() << "cannot mount a tmpfs here";
    // 40 KB: the backup or the new file does not fit beside it.
    std::string big = "[A]\r\nx=1\r\n";
    while (big.size() < 40 * 1024) big += ";padding padding padding padding padding padding\r\n";
    Spit(file, big);
    EXPECT_FALSE(WriteProfileValue(file, "A", "x", "2"));
    EXPECT_EQ(LastWriteFailure(), WriteFailure::Backup);
    EXPECT_EQ(LastWriteReason(), WriteReason::DiskFull);
    EXPECT_EQ(WriteReasonText(LastWriteReason(), LastWriteErrno()), "disk full");
    EXPECT_EQ(Slurp(file), big);
    EXPECT_TRUE(ListBackups(file).empty());

    // Without a backup due, the replacement itself runs out of space.
    SetBackupPolicy({});
    EXPECT_FALSE(WriteProfileValue(file, "A", "x", "2"));
    EXPECT_EQ(LastWriteFailure(), WriteFailure::Replace);
    EXPECT_EQ(LastWriteReason(), WriteReason::DiskFull);
    EXPECT_EQ(Slurp(file), big);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

TEST_F(WriteFailureTest, ReadOnlyFileSystemIsTold) {
    if (!MountTmpfs("size=1m")) GTEST_SKIP() << "cannot mount a tmpfs here";
    Spit(file, kRules);
    ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    EXPECT_FALSE(WriteProfileValue(file, "A", "x", "2"));
    EXPECT_EQ(LastWriteReason(), WriteReason::ReadOnlyFileSystem);
    EXPECT_EQ(WriteReasonText(LastWriteReason(), LastWriteErrno()), "read-only file system");
    EXPECT_EQ(Slurp(file), kRules);
}

// The write fails after the backup was made: the backup goes again, so the file's next write
// is backed up once more and nothing claims a change that never happened.
TEST_F(WriteFailureTest, BackupOfAFailedReplacementIsRemoved) {
    if (!MountTmpfs("size=64k")) GTEST_SKIP() << "cannot mount a tmpfs here";
    std::string rules = "[A]\r\nx=1\r\n";
    while (rules.size() < 12 * 1024) rules += ";padding padding padding padding padding padding\r\n";
    Spit(file, rules);
    // 12 KB file + 12 KB backup fit; 40 KB of new content do not.
    EXPECT_FALSE(WriteProfileValue(file, "A", "x", std::string(40 * 1024, 'v')));
    EXPECT_EQ(LastWriteFailure(), WriteFailure::Replace);
    EXPECT_EQ(LastWriteReason(), WriteReason::DiskFull);
    EXPECT_TRUE(ListBackups(file).empty());
    EXPECT_EQ(Slurp(file), rules);
    EXPECT_TRUE(WriteProfileValue(file, "A", "x", "2"));
    EXPECT_EQ(ListBackups(file).size(), 1u);
}

TEST_F(WriteFailureTest, BackupKeepsOwnerGroupAndMode) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const mode_t old_mask = umask(077);  // a strict umask of the editing user
    for (mode_t mode : {0644, 0640, 0604, 0600}) {
        ForgetBackupsOfThisRun();
        std::filesystem::remove_all(folder + "/" + kBackupFolderName);
        Spit(file, kRules);
        chmod(folder.c_str(), 0755);
        ASSERT_EQ(chown(folder.c_str(), 1234, 2345), 0);
        ASSERT_EQ(chown(file.c_str(), 1234, 2345), 0);
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(WriteProfileValue(file, "A", "x", "2"));
        const auto backups = ListBackups(file);
        ASSERT_EQ(backups.size(), 1u);
        struct stat st;
        ASSERT_EQ(stat(backups[0].path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 1234u);
        EXPECT_EQ(st.st_gid, 2345u);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(Slurp(backups[0].path), kRules);
        // The folder of backups belongs to whom the game folder belongs, as open as it is.
        ASSERT_EQ(stat((folder + "/" + kBackupFolderName).c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 1234u);
        EXPECT_EQ(st.st_mode & 0777, 0755u);
    }
    umask(old_mask);
}

TEST_F(WriteFailureTest, HardLinkedFileIsWrittenInPlace) {
    Spit(file, kRules);
    const std::string other = dir.file("other-name.ini");
    ASSERT_EQ(link(file.c_str(), other.c_str()), 0);
    struct stat before;
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    ASSERT_TRUE(WriteProfileValue(file, "A", "x", "a longer value than before"));
    ASSERT_TRUE(WriteProfileValue(other, "A", "y", "2"));
    {
        ProfileBatch batch(file);
        ASSERT_TRUE(WriteProfileValue(file, "A", "x", "3"));
        ASSERT_TRUE(batch.Commit());
    }
    struct stat after;
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(Slurp(other), "[A]\r\nx=3\r\ny=2\r\n");
    EXPECT_EQ(Slurp(file), Slurp(other));
    // Shorter content leaves nothing of the old behind; the backup has the first bytes.
    ASSERT_TRUE(WriteWholeFile(other, "[B]\r\n"));
    EXPECT_EQ(Slurp(file), "[B]\r\n");
    ASSERT_FALSE(ListBackups(file).empty());
    EXPECT_EQ(Slurp(ListBackups(file).back().path), kRules);
}

}  // namespace
}  // namespace qm
