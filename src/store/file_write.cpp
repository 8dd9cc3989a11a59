#include "store/file_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "store/backups.h"
#include "store/file_services.h"
#include "store/writer_lock.h"

namespace qm {

namespace {

WriteFailure last_failure = WriteFailure::None;

// Temporary files are named ".<target name>.qm-" and six characters of mkstemp, so the
// leftovers of a killed write to one file can be told from everything else in the folder.
std::string TempPrefix(const std::string& name) { return "." + name + ".qm-"; }

// Removes the temporary files of earlier writes to `name` in `dir` that never got renamed.
// Runs with the folder's writer lock held, so none of them belongs to a write in progress.
void RemoveLeftoverTemps(const std::string& dir, const std::string& name) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        if (!IsTempFileOf(e->d_name, name)) continue;
        const std::string leftover = dir + "/" + e->d_name;
        struct stat st;
        if (lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(leftover.c_str());
    }
    closedir(d);
}

// Whether a file or folder may be written. Root passes every permission check, so for root a
// file or folder without any write bit counts as read-only, as it would for everyone else.
bool MayWrite(const std::string& path, const struct stat& st) {
    if (geteuid() == 0) return (st.st_mode & 0222) != 0;
    return access(path.c_str(), W_OK) == 0;
}

mode_t CurrentUmask() {
    mode_t m = umask(0);
    umask(m);
    return m;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool IsTempFileOf(const std::string& entry, const std::string& name) {
    const std::string prefix = TempPrefix(name);
    return entry.size() == prefix.size() + 6 && entry.compare(0, prefix.size(), prefix) == 0;
}

std::string ContentPath(const std::string& path) {
    std::string at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        char buf[PATH_MAX];
        ssize_t n = readlink(at.c_str(), buf, sizeof buf - 1);
        if (n <= 0) return {};
        std::string target(buf, static_cast<size_t>(n));
        at = target[0] == '/' ? target : FolderOf(at) + "/" + target;
    }
    return {};  // a loop, or a chain too long to be anything else
}

WriteFailure LastWriteFailure() { return last_failure; }
void SetLastWriteFailure(WriteFailure failure) { last_failure = failure; }

bool SafeReplaceFile(const std::string& path, const std::string& bytes, struct stat* written,
                     BackupWhen backup) {
    last_failure = WriteFailure::None;
    const std::string content = path.empty() ? std::string() : ContentPath(path);
    if (content.empty()) {
        last_failure = WriteFailure::Replace;
        return false;
    }
    WriterLock lock(content);
    if (!lock.held()) {
        last_failure = lock.busy() ? WriteFailure::Lock : WriteFailure::Replace;
        return false;
    }
    if (!BackUpBeforeWrite(content, backup == BackupWhen::Always)) {
        last_failure = WriteFailure::Backup;
        return false;
    }
    if (!ReplaceFileAtomically(content, bytes, written)) {
        last_failure = WriteFailure::Replace;
        return false;
    }
    return true;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes,
                           struct stat* written, mode_t new_mode) {
    if (path.empty()) return false;
    const std::string target = ContentPath(path);
    if (target.empty()) return false;
    const std::string dir = FolderOf(target);

    struct stat dir_st;
    if (stat(dir.c_str(), &dir_st) != 0 || !S_ISDIR(dir_st.st_mode)) return false;
    if (!MayWrite(dir, dir_st)) return false;

    struct stat old_st;
    bool existed = lstat(target.c_str(), &old_st) == 0;
    if (!existed && errno != ENOENT) return false;
    if (existed && (!S_ISREG(old_st.st_mode) || !MayWrite(target, old_st))) return false;

    const std::string name = FileNameOf(target);
    std::string temp = dir + "/" + TempPrefix(name) + "XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;

    bool ok = WriteAll(fd, bytes);
    if (ok && existed) {
        // The owner first: changing it clears the set-id bits, which the mode below restores.
        // Keeping the owner works only for root or when nothing changes; failure is harmless.
        if (fchown(fd, old_st.st_uid, old_st.st_gid) != 0) { /* keep our own owner */ }
    }
    if (ok) {
        const mode_t mode = existed ? (old_st.st_mode & 07777) : (new_mode & 07777 & ~CurrentUmask());
        ok = fchmod(fd, mode) == 0;
    }
    if (ok) ok = fsync(fd) == 0;
    if (ok) ok = rename(temp.c_str(), target.c_str()) == 0;
    // The identity after the rename, which changes the file's change time; taken from the
    // open file, so a replacement by someone else right after ours is not mistaken for ours.
    struct stat new_st;
    if (ok && fstat(fd, &new_st) != 0) new_st = {};
    close(fd);  // the content was synced before the rename; closing cannot lose it now
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    RemoveLeftoverTemps(dir, name);
    if (written) *written = new_st;
    return true;
}

}  // namespace qm
