#include "files/writer_lock.h"
#include "files/write_behind.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <thread>

#include "files/file_services.h"
#include "files/file_write.h"

namespace qm {

namespace {

constexpr std::chrono::milliseconds kDefaultTimeout{10000};

std::chrono::milliseconds& TimeoutSetting() {
    static std::chrono::milliseconds timeout = kDefaultTimeout;
    return timeout;
}

// The folders this process has locked: the open folder and how many holders share it.
struct HeldFolder {
    int fd = -1;
    int holders = 0;
};
std::map<std::pair<dev_t, ino_t>, HeldFolder>& HeldFolders() {
    static std::map<std::pair<dev_t, ino_t>, HeldFolder> held;
    return held;
}

// A file system that has no advisory locks (some network and FUSE mounts) answers with one of
// these; writes there go on unlocked, as they would without this lock at all.
bool LockingUnsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS ||
           error == EINVAL;
}

// Takes the lock, retrying with short pauses until the deadline: a blocking flock could wait
// for ever on a writer that hangs. `busy` tells a timeout from a folder that cannot be locked.
bool LockWithin(int fd, std::chrono::milliseconds timeout, bool& busy) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto pause = std::chrono::microseconds(200);
    for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (LockingUnsupported(errno)) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (std::chrono::steady_clock::now() >= deadline) {
            busy = true;
            return false;
        }
        std::this_thread::sleep_for(pause);
        if (pause < std::chrono::milliseconds(20)) pause *= 2;
    }
}

}  // namespace

WriterLock::WriterLock(const std::string& path) {
    FinishWrites();  // a write of this process still in flight comes first
    const std::string content = ContentPath(path);
    if (content.empty()) return;
    const std::string folder = FolderOf(content);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st;
    if (fd < 0) {
        // A folder that may be written but not listed cannot be opened to lock; such a folder
        // is written unlocked. A missing folder is no place to write.
        if (errno != EACCES || stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    } else if (fstat(fd, &st) != 0) {
        close(fd);
        return;
    }
    folder_ = {st.st_dev, st.st_ino};
    auto& held = HeldFolders();
    auto it = held.find(folder_);
    if (it != held.end()) {
        if (fd >= 0) close(fd);
        ++it->second.holders;
        held_ = true;
        return;
    }
    if (fd >= 0 && !LockWithin(fd, WriterLockTimeout(), busy_)) {
        close(fd);
        return;
    }
    held.emplace(folder_, HeldFolder{fd, 1});
    held_ = true;
}

WriterLock::~WriterLock() {
    if (!held_) return;
    auto& held = HeldFolders();
    auto it = held.find(folder_);
    if (it == held.end() || --it->second.holders > 0) return;
    if (it->second.fd >= 0) close(it->second.fd);  // closing the only descriptor unlocks
    held.erase(it);
}

std::chrono::milliseconds WriterLockTimeout() { return TimeoutSetting(); }

void SetWriterLockTimeoutForTests(std::chrono::milliseconds timeout) {
    TimeoutSetting() = timeout.count() > 0 ? timeout : kDefaultTimeout;
}

}  // namespace qm
