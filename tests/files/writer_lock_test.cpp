// The writer lock: a write waits for another process's lock, gives up cleanly when it is
// held too long, and a batch holds it from its first read to its commit.
#include "files/writer_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include "files/file_services.h"
#include "files/file_write.h"
#include "ini/profile_file.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using namespace std::chrono_literals;
using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;

// Another process locking the folder as a writer of this program does, for `hold`.
class OtherWriter {
public:
    OtherWriter(const std::string& folder, std::chrono::milliseconds hold) {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
            if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
            if (write(ready[1], "x", 1) != 1) _exit(1);
            usleep(static_cast<useconds_t>(hold.count() * 1000));
            _exit(0);
        }
        char c;
        if (read(ready[0], &c, 1) != 1) pid_ = -1;
        close(ready[0]);
        close(ready[1]);
    }
    ~OtherWriter() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);  // a writer that dies lets go of its lock
        waitpid(pid_, nullptr, 0);
    }
    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

class WriterLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = dir.file("rules.ini");
        Spit(file, "[A]\r\nx=1\r\n");
    }
    void TearDown() override { SetWriterLockTimeoutForTests(0ms); }

    TempDir dir;
    std::string file;
};

TEST_F(WriterLockTest, AWriteWaitsForAnotherWriter) {
    OtherWriter other(dir.path(), 300ms);
    ASSERT_TRUE(other.started());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(WriteProfileValue(file, "A", "x", "2"));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms);
    EXPECT_EQ(Slurp(file), "[A]\r\nx=2\r\n");
}

TEST_F(WriterLockTest, AWriterHeldUpTooLongFailsCleanly) {
    SetWriterLockTimeoutForTests(100ms);
    OtherWriter other(dir.path(), 5000ms);
    ASSERT_TRUE(other.started());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(WriteProfileValue(file, "A", "x", "2"));
    EXPECT_EQ(LastWriteFailure(), WriteFailure::Lock);
    EXPECT_FALSE(WriteWholeFile(file, "x"));
    EXPECT_EQ(LastWriteFailure(), WriteFailure::Lock);
    {
        // A batch that cannot lock waits once; its writes then fail at once.
        ProfileBatch batch(file);
        for (int i = 0; i < 20; ++i) EXPECT_FALSE(WriteProfileValue(file, "A", "x", "3"));
        EXPECT_TRUE(batch.Commit());  // nothing gathered, nothing to write
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    EXPECT_EQ(Slurp(file), "[A]\r\nx=1\r\n");
    EXPECT_EQ(ReadProfileValue(file, "A", "x"), "1");  // reads take no lock
}

TEST_F(WriterLockTest, ABatchHoldsTheLockFromItsStartToItsCommit) {
    // Nested holders in one process share the lock; the folder is free once all let go.
    {
        ProfileBatch batch(file);
        WriterLock inner(file);
        EXPECT_TRUE(inner.held());
        ASSERT_TRUE(WriteProfileValue(file, "A", "x", "2"));
        ASSERT_TRUE(WriteProfileValue(dir.file("other.ini"), "A", "x", "2"));  // same folder

        // Meanwhile another process cannot lock the folder.
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            const int fd = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
            _exit(flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the folder was not locked";
        EXPECT_TRUE(batch.Commit());
    }
    const int fd = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
    EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0) << "the lock outlived its holders";
    close(fd);
    EXPECT_EQ(Slurp(file), "[A]\r\nx=2\r\n");
}

TEST_F(WriterLockTest, ABatchDoesNotOverwriteAChangeItCouldNotSee) {
    ProfileBatch batch(file);
    ASSERT_TRUE(WriteProfileValue(file, "A", "x", "2"));
    // A program that takes no lock replaces the file meanwhile.
    Spit(dir.file("outside.ini"), "[A]\r\nx=9\r\n");
    std::filesystem::rename(dir.file("outside.ini"), file);
    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(LastWriteFailure(), WriteFailure::Changed);
    EXPECT_EQ(Slurp(file), "[A]\r\nx=9\r\n");
    EXPECT_EQ(ReadProfileValue(file, "A", "x"), "9");
}

}  // namespace
}  // namespace qm
