// Writes finished behind the caller: the lock and the backup before the call returns, the
// disk part on a worker; stamps taken meanwhile stand for the file the write leaves; a failure
// keeps the file and drops its backup; reads and later writes wait for the write in flight.
#include "files/write_behind.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include <gtest/gtest.h>

#include "files/backups.h"
#include "files/file_services.h"
#include "files/file_stamp.h"
#include "ini/profile_file.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::SlurpNow;
using qmtest::Spit;
using qmtest::TempDir;

// Whether another writer could lock the folder now.
bool FolderLockFree(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    const bool free = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0) close(fd);
    return free;
}

class WriteBehindTest : public ::testing::Test {
protected:
    void SetUp() override {
        Spit(path, "[A]\r\nK=old\r\n");
        SetBackupPolicy(BackupPolicy{[](const std::string&) { return true; }, std::nullopt});
        ForgetBackupsOfThisRun();
    }
    void TearDown() override {
        HoldWritesBehindForTests(false);
        FailNextWriteBehindForTests(0);
        FinishWrites();
        SetBackupPolicy({});
    }
    TempDir dir;
    const std::string path = dir.file("rules.ini");
};

// In flight: the lock is held and the backup made, the disk still holds the old bytes, a stamp
// taken now holds until the write ends and then stands for the new file, an older stamp no
// longer holds. Finished: the new bytes, the lock free, the outcome kept.
TEST_F(WriteBehindTest, TheDiskPartFinishesBehind) {
    FileStamp old;
    ASSERT_TRUE(StampFile(path, old));
    HoldWritesBehindForTests(true);
    const std::string bytes = "[A]\r\nK=new\r\n";
    const uint64_t number = StartReplaceFile(path, bytes);
    ASSERT_NE(number, 0u);
    EXPECT_EQ(WriteInFlight(path), number);
    EXPECT_FALSE(FolderLockFree(dir.path()));
    ASSERT_EQ(ListBackups(path).size(), 1u);
    EXPECT_EQ(SlurpNow(ListBackups(path)[0].path), "[A]\r\nK=old\r\n");
    EXPECT_EQ(SlurpNow(path), "[A]\r\nK=old\r\n");

    FileStamp taken;
    ASSERT_TRUE(StampFile(path, taken));
    EXPECT_EQ(taken.write, number);
    EXPECT_TRUE(taken.StillSame(path));
    EXPECT_FALSE(old.StillSame(path));
    EXPECT_FALSE(old.StillHolds(path));

    HoldWritesBehindForTests(false);
    FinishWrites();
    EXPECT_EQ(WriteInFlight(path), 0u);
    EXPECT_EQ(SlurpNow(path), bytes);
    EXPECT_TRUE(FolderLockFree(dir.path()));
    const std::optional<WriteOutcome> outcome = OutcomeOfWrite(number);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->ok);
    EXPECT_TRUE(taken.StillSame(path));
    EXPECT_FALSE(old.StillSame(path));
    Spit(path, "[A]\r\nK=someone else's\r\n");
    EXPECT_FALSE(taken.StillSame(path));
}

// Another thread (a worker reading for the window) neither sees the write in flight nor waits
// for it: it reads the disk as it is.
TEST_F(WriteBehindTest, OtherThreadsDoNotWaitForIt) {
    HoldWritesBehindForTests(true);
    const std::string bytes = "[A]\r\nK=new\r\n";
    ASSERT_NE(StartReplaceFile(path, bytes), 0u);
    uint64_t seen = 1;
    std::string read;
    std::thread other([&] {
        seen = WriteInFlight(path);
        FinishWrites();
        read = ReadWholeFile(path);
    });
    other.join();  // would never end if it waited for the held write
    EXPECT_EQ(seen, 0u);
    EXPECT_EQ(read, "[A]\r\nK=old\r\n");
    HoldWritesBehindForTests(false);
    FinishWrites();
    EXPECT_EQ(SlurpNow(path), bytes);
}

// A file with another hard link is rewritten in place at once, as every write rewrites it: both
// names show the new bytes when the call returns, and the write counts as ended.
TEST_F(WriteBehindTest, AFileWithAnotherLinkIsWrittenAtOnce) {
    const std::string other = dir.file("other-name.ini");
    ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
    const std::string bytes = "[A]\r\nK=new\r\n";
    const uint64_t number = StartReplaceFile(path, bytes);
    ASSERT_NE(number, 0u);
    EXPECT_EQ(WriteInFlight(path), 0u);
    EXPECT_TRUE(WriteDone(number));
    EXPECT_EQ(SlurpNow(path), bytes);
    EXPECT_EQ(SlurpNow(other), bytes);
    EXPECT_TRUE(OutcomeOfWrite(number)->ok);
    EXPECT_EQ(ListBackups(path).size(), 1u);
}

// A disk that fails the write: the file and the backups stay as they were, the reason is kept.
TEST_F(WriteBehindTest, AFailedWriteKeepsTheFileAndDropsItsBackup) {
    FailNextWriteBehindForTests(ENOSPC);
    const std::string bytes = "[A]\r\nK=new\r\n";
    const uint64_t number = StartReplaceFile(path, bytes);
    ASSERT_NE(number, 0u);
    FileStamp taken;
    ASSERT_TRUE(StampFile(path, taken));
    FinishWrites();
    const std::optional<WriteOutcome> outcome = OutcomeOfWrite(number);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->ok);
    EXPECT_EQ(outcome->failure, WriteFailure::Replace);
    EXPECT_EQ(outcome->reason, WriteReason::DiskFull);
    EXPECT_EQ(SlurpNow(path), "[A]\r\nK=old\r\n");
    EXPECT_TRUE(ListBackups(path).empty());
    EXPECT_FALSE(taken.StillSame(path));  // the file it stood for never came
    EXPECT_TRUE(FolderLockFree(dir.path()));
}

// Everything after the write waits for it: a read of the file, another write; so two writes
// land in the order they were made.
TEST_F(WriteBehindTest, ReadsAndLaterWritesWaitForIt) {
    const std::string first = "[A]\r\nK=first\r\n", second = "[A]\r\nK=second\r\n";
    const uint64_t one = StartReplaceFile(path, first);
    EXPECT_EQ(ReadWholeFile(path), first);
    const uint64_t two = StartReplaceFile(path, second);
    ASSERT_NE(one, 0u);
    ASSERT_GT(two, one);
    FinishWrites();
    EXPECT_EQ(SlurpNow(path), second);
    EXPECT_TRUE(OutcomeOfWrite(one)->ok);
    EXPECT_TRUE(OutcomeOfWrite(two)->ok);
    EXPECT_FALSE(OutcomeOfWrite(two + 1));
}

// A batch committed behind: the program reads its changes while the disk still has the old
// bytes; when the disk refuses them, the program reads the file as it is again.
TEST_F(WriteBehindTest, ProfileReadsFollowTheWriteAndItsFailure) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed" : "written");
        Spit(path, "[A]\r\nK=old\r\n");
        EXPECT_EQ(ReadProfileValue(path, "A", "K"), "old");
        HoldWritesBehindForTests(true);
        if (fails) FailNextWriteBehindForTests(EIO);
        {
            WriteBehind behind;
            ProfileBatch batch(path);
            ASSERT_TRUE(WriteProfileValue(path, "A", "K", "new"));
            ASSERT_TRUE(batch.Commit());
            EXPECT_NE(behind.Number(), 0u);
        }
        EXPECT_EQ(ReadProfileValue(path, "A", "K"), "new");
        EXPECT_EQ(SlurpNow(path), "[A]\r\nK=old\r\n");
        HoldWritesBehindForTests(false);
        FinishWrites();
        EXPECT_EQ(ReadProfileValue(path, "A", "K"), fails ? "old" : "new");
        EXPECT_EQ(SlurpNow(path), fails ? "[A]\r\nK=old\r\n" : "[A]\r\nK=new\r\n");
    }
}

// The writer reads its file back once the clock has moved on, so the program may keep its
// parse without reading the file again; a change of the same size by another program right
// after is still seen.
TEST_F(WriteBehindTest, AFileReadBackIsTrustedAndALaterChangeIsStillSeen) {
    EXPECT_EQ(ReadProfileValue(path, "A", "K"), "old");
    {
        WriteBehind behind;
        ProfileBatch batch(path);
        ASSERT_TRUE(WriteProfileValue(path, "A", "K", "new"));
        ASSERT_TRUE(batch.Commit());
        FinishWrites();
        ASSERT_TRUE(OutcomeOfWrite(behind.Number())->readBack);
    }
    EXPECT_EQ(ReadProfileValue(path, "A", "K"), "new");
    Spit(path, "[A]\r\nK=own\r\n");
    EXPECT_EQ(ReadProfileValue(path, "A", "K"), "own");
}

}  // namespace
}  // namespace qm
