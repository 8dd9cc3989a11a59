// The lock every writer takes before it reads a file it will replace, held until the rename:
// an advisory lock (flock) on the folder that holds the file's content. The folder stays put
// while the file itself is replaced by rename, and locking it leaves nothing behind on disk.
// Writes from any number of processes (the editor, quillmere-ini runs) to files of one folder
// follow each other, so none loses another's update. Reads take no lock.
//
// Within one process the lock is shared: a second holder of the same folder (a single write
// inside a batch, a batch on another file of the folder) only counts, and the folder is
// unlocked when the last holder lets go. Everything runs on one thread.
#pragma once

#include <chrono>
#include <string>
#include <utility>

#include <sys/types.h>

namespace qm {

class WriterLock {
public:
    // Locks the folder of `path`'s content (links followed), waiting while another process
    // holds it, at most the lock timeout. held() tells whether it succeeded.
    explicit WriterLock(const std::string& path);
    ~WriterLock();
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    bool held() const { return held_; }
    // Not held because another process kept the lock for the whole timeout.
    bool busy() const { return busy_; }

private:
    std::pair<dev_t, ino_t> folder_{};
    bool held_ = false;
    bool busy_ = false;
};

// How long a writer waits for another process's lock before it gives up (10 seconds).
std::chrono::milliseconds WriterLockTimeout();
// Tests shorten the wait; zero restores the default.
void SetWriterLockTimeoutForTests(std::chrono::milliseconds timeout);

}  // namespace qm
