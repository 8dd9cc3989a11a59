#include "files/backup_ahead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>
#include <vector>

#include "files/file_services.h"
#include "files/file_stamp.h"

namespace qm {

namespace {

// What the worker made. Written by the worker only, read after it was joined.
struct AheadCopy {
    std::string content;  // the file copied
    std::string temp;     // the copy, under a name the backups' leftover cleaning knows
    FileStamp stamp;      // the file's stamp while it was copied
    bool racy = false;    // the file changed just before: a stamp alike proves nothing
    std::string folder;   // the backup folder, when the copy made it
    dev_t dev = 0;        // the copy's identity, so a file put in its place is not taken
    ino_t ino = 0;
    bool ok = false;
};

struct Ahead {
    std::thread worker;
    AheadCopy copy;

    void Join() {
        if (worker.joinable()) worker.join();
    }
    void Drop() {
        Join();
        if (!copy.temp.empty()) unlink(copy.temp.c_str());
        if (!copy.folder.empty()) rmdir(copy.folder.c_str());  // only when still empty
        copy = AheadCopy();
    }
    ~Ahead() { Drop(); }
};

Ahead& State() {
    static Ahead ahead;
    return ahead;
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Copies the file's bytes to a temporary file in the backup folder, with the file's owner,
// group and permission bits (set-id bits left out) as a backup gets them, synced. Touches
// nothing the other threads use: failures are only told by `ok` staying false.
void CopyAhead(AheadCopy& out, const std::string& folder) {
    std::string temp;
    temp.swap(out.temp);  // the pattern; out.temp names a file only once one is made
    FileStamp before;
    if (!StampFile(out.content, before)) return;
    const int in = open(out.content.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return;
    struct stat st;
    const bool had_folder = access(folder.c_str(), F_OK) == 0;
    if (fstat(in, &st) != 0 || !before.Matches(st) || MakeBackupFolder(folder) != 0) {
        close(in);
        return;
    }
    if (!had_folder) out.folder = folder;
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        close(in);
        return;
    }
    out.temp = temp;
    bool ok = true;
    std::vector<char> buf(1 << 20);
    for (;;) {
        const ssize_t n = read(in, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!WriteAll(fd, buf.data(), static_cast<size_t>(n))) {
            ok = false;
            break;
        }
    }
    if (ok && fchown(fd, st.st_uid, st.st_gid) != 0) { /* keep our own owner */ }
    ok = ok && fchmod(fd, st.st_mode & 0777) == 0 && fsync(fd) == 0;
    struct stat copy_st, after;
    ok = ok && fstat(fd, &copy_st) == 0;
    // The file was not changed while it was read: its stamp still holds.
    ok = ok && fstat(in, &after) == 0 && before.Matches(after);
    close(fd);
    close(in);
    if (!ok) return;
    out.stamp = before;
    out.racy = !before.settled;
    out.dev = copy_st.st_dev;
    out.ino = copy_st.st_ino;
    out.ok = true;
}

// Whether two files hold the same bytes; false when either cannot be read.
bool SameBytes(const std::string& a, const std::string& b) {
    std::string x, y;
    return TryReadWholeFile(a, x) && TryReadWholeFile(b, y) && x == y;
}

}  // namespace

int MakeBackupFolder(const std::string& folder) {
    if (mkdir(folder.c_str(), 0700) == 0) {
        struct stat parent;
        if (stat(FolderOf(folder).c_str(), &parent) == 0) {
            if (chown(folder.c_str(), parent.st_uid, parent.st_gid) != 0) { /* keep ours */ }
            chmod(folder.c_str(), parent.st_mode & 0777);
        }
        return 0;
    }
    if (errno != EEXIST) return errno;
    struct stat st;
    if (stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return 0;
    return EEXIST;  // something else is in its place
}

void StartAheadCopy(const std::string& content, const std::string& folder) {
    Ahead& a = State();
    a.Drop();
    if (content.empty()) return;
    a.copy.content = content;
    // Named as the leftover of a killed backup of this file, so a copy never taken (the
    // program killed) is removed by the next backup of the file.
    a.copy.temp = JoinPath(folder, "." + FileNameOf(content) + ".00000000-000000.bak.qm-XXXXXX");
    a.worker = std::thread([&copy = a.copy, folder] { CopyAhead(copy, folder); });
}

void WaitForAheadCopy() { State().Join(); }

bool TakeAheadCopy(const std::string& content, const struct stat& now,
                   const std::string& final_path) {
    Ahead& a = State();
    a.Join();
    const AheadCopy& c = a.copy;
    bool taken = false;
    if (c.ok && c.content == content && c.stamp.Matches(now) &&
        (!c.racy || SameBytes(c.temp, content))) {
        struct stat st;
        taken = lstat(c.temp.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == c.dev &&
                st.st_ino == c.ino && rename(c.temp.c_str(), final_path.c_str()) == 0;
    }
    a.copy.folder.clear();  // the write path backs up into the folder either way
    if (taken) a.copy = AheadCopy();
    else a.Drop();
    return taken;
}

void DropAheadCopy() { State().Drop(); }

}  // namespace qm
