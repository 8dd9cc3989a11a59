#include "files/file_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "files/backups.h"
#include "files/file_services.h"
#include "files/write_behind.h"
#include "files/writer_lock.h"

namespace qm {

namespace {

// Per thread: a write finished on a worker notes its reasons there, and hands them over with
// its outcome.
thread_local WriteFailure last_failure = WriteFailure::None;
thread_local WriteReason last_reason = WriteReason::None;
thread_local int last_errno = 0;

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

// Whether a file or folder may be written; the reason is noted when not. Root passes every
// permission check, so for root a file or folder without any write bit counts as read-only,
// as it would for everyone else. A read-only file system refuses root too.
bool MayWrite(const std::string& path, const struct stat& st, WriteReason denied) {
    if (access(path.c_str(), W_OK) != 0) {
        NoteWriteReason(errno == EROFS ? WriteReason::ReadOnlyFileSystem
                        : errno == EACCES || errno == EPERM ? denied
                                                            : ReasonOfError(errno));
        return false;
    }
    if (geteuid() == 0 && (st.st_mode & 0222) == 0) {
        NoteWriteReason(denied);
        return false;
    }
    return true;
}

mode_t CurrentUmask() {
    mode_t m = umask(0);
    umask(m);
    return m;
}

// Writes all bytes at `offset` on; false with the reason noted.
bool WriteAllAt(int fd, const char* data, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            NoteWriteError(n < 0 ? errno : ENOSPC);  // no progress: the device is full
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool Noted(bool ok) {
    if (!ok) NoteWriteError(errno);
    return ok;
}

// Rewrites a file with other hard links in place, so all its names keep sharing it. The space
// it grows by is reserved first: a full disk then refuses the write before a byte changes.
bool RewriteInPlace(const std::string& target, const std::string& bytes, const struct stat& old_st,
                    struct stat* written) {
    int fd = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return Noted(false);
    bool ok = true;
    const off_t size = static_cast<off_t>(bytes.size());
    if (size > old_st.st_size) {
        const int e = posix_fallocate(fd, old_st.st_size, size - old_st.st_size);
        if (e != 0 && e != EOPNOTSUPP && e != EINVAL) {
            NoteWriteError(e);
            ok = false;
        }
    }
    ok = ok && WriteAllAt(fd, bytes.data(), bytes.size(), 0);
    ok = ok && Noted(ftruncate(fd, size) == 0);
    ok = ok && Noted(fsync(fd) == 0);
    struct stat new_st {};
    if (ok && fstat(fd, &new_st) != 0) new_st = {};
    close(fd);
    if (ok && written) *written = new_st;
    return ok;
}

// Closes, on a worker thread, a descriptor of a file that a rename has just replaced: the
// last close of a replaced file frees its blocks, which takes milliseconds for a large file,
// and the write is complete and synced before. One release at a time; the next waits for it.
void ReleaseLater(int fd) {
    struct Releaser {
        std::thread worker;
        ~Releaser() {
            if (worker.joinable()) worker.join();
        }
    };
    static Releaser releaser;
    if (releaser.worker.joinable()) releaser.worker.join();
    releaser.worker = std::thread([fd] { close(fd); });
}

// Makes a temporary file beside `target`, lets `fill` write it, gives it `mode` (and the
// owner `uid`:`gid` when given, where allowed), syncs it and renames it over `target`.
// *written receives the new file's identity.
template <typename Fill>
bool WriteTempAndRename(const std::string& target, Fill fill, mode_t mode, const struct stat* owner,
                        struct stat* written) {
    const std::string dir = FolderOf(target);
    const std::string name = FileNameOf(target);
    std::string temp = dir + "/" + TempPrefix(name) + "XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        NoteWriteReason(e == EACCES || e == EPERM ? WriteReason::FolderNotWritable
                                                  : ReasonOfError(e));
        return false;
    }
    bool ok = fill(fd);
    if (ok && owner) {
        // The owner first: changing it clears the set-id bits, which the mode below restores.
        // Keeping the owner works only for root or when nothing changes; failure is harmless.
        if (fchown(fd, owner->st_uid, owner->st_gid) != 0) { /* keep our own owner */ }
    }
    ok = ok && Noted(fchmod(fd, mode) == 0);
    ok = ok && Noted(fsync(fd) == 0);
    // The file replaced stays open over the rename, so freeing it is left to ReleaseLater.
    const int replaced =
        ok ? open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
    ok = ok && Noted(rename(temp.c_str(), target.c_str()) == 0);
    if (replaced >= 0) {
        if (ok) ReleaseLater(replaced);
        else close(replaced);
    }
    // The identity after the rename, which changes the file's change time; taken from the
    // open file, so a replacement by someone else right after ours is not mistaken for ours.
    struct stat new_st {};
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
void SetLastWriteFailure(WriteFailure failure) {
    last_failure = failure;
    if (failure == WriteFailure::None) {
        last_reason = WriteReason::None;
        last_errno = 0;
    }
}

void SetLastWriteFailure(WriteFailure failure, WriteReason reason, int error) {
    last_failure = failure;
    last_reason = reason;
    last_errno = error;
}

WriteReason LastWriteReason() { return last_reason; }
int LastWriteErrno() { return last_errno; }

void NoteWriteReason(WriteReason reason) {
    if (last_reason == WriteReason::None) last_reason = reason;
}

void NoteWriteError(int error) {
    if (last_reason != WriteReason::None) return;
    last_reason = ReasonOfError(error);
    last_errno = error;
}

WriteReason ReasonOfError(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return WriteReason::DiskFull;
    case EACCES:
    case EPERM: return WriteReason::PermissionDenied;
    case EROFS: return WriteReason::ReadOnlyFileSystem;
    case 0: return WriteReason::None;
    default: return WriteReason::Other;
    }
}

std::string WriteReasonText(WriteReason reason, int error) {
    switch (reason) {
    case WriteReason::None: return {};
    case WriteReason::DiskFull: return "disk full";
    case WriteReason::PermissionDenied: return "permission denied";
    case WriteReason::ReadOnlyFileSystem: return "read-only file system";
    case WriteReason::FolderNotWritable: return "the folder cannot be written";
    case WriteReason::NotText: return "not a rules file";
    case WriteReason::Other: break;
    }
    std::string text = error ? std::strerror(error) : "unknown error";
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && (text.size() < 2 || text[1] > 'Z'))
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

bool MayReplace(const std::string& path) {
    const std::string dir = FolderOf(path);
    struct stat dir_st;
    if (stat(dir.c_str(), &dir_st) != 0 || !S_ISDIR(dir_st.st_mode)) {
        NoteWriteReason(WriteReason::FolderNotWritable);
        return false;
    }
    if (!MayWrite(dir, dir_st, WriteReason::FolderNotWritable)) return false;
    struct stat old_st;
    if (lstat(path.c_str(), &old_st) != 0) {
        if (errno == ENOENT) return true;
        return Noted(false);
    }
    if (!S_ISREG(old_st.st_mode)) {
        NoteWriteError(S_ISDIR(old_st.st_mode) ? EISDIR : EINVAL);
        return false;
    }
    return MayWrite(path, old_st, WriteReason::PermissionDenied);
}

bool PrepareReplace(const std::string& path, BackupWhen backup, ReplacePlan& plan) {
    FinishWrites();  // the write in flight first: writes keep their order
    SetLastWriteFailure(WriteFailure::None);
    plan.content = path.empty() ? std::string() : ContentPath(path);
    if (plan.content.empty()) {
        last_failure = WriteFailure::Replace;
        return false;
    }
    plan.lock = std::make_unique<WriterLock>(plan.content);
    if (!plan.lock->held()) {
        last_failure = plan.lock->busy() ? WriteFailure::Lock : WriteFailure::Replace;
        if (!plan.lock->busy()) MayReplace(plan.content);  // notes why: a missing folder, mostly
        return false;
    }
    // Refused before the backup, so a write that cannot happen leaves no backup behind.
    if (!MayReplace(plan.content)) {
        last_failure = WriteFailure::Replace;
        return false;
    }
    if (!BackUpBeforeWrite(plan.content, backup == BackupWhen::Always, &plan.backup)) {
        last_failure = WriteFailure::Backup;
        return false;
    }
    return true;
}

bool ReplaceAsPlanned(const ReplacePlan& plan, const std::string& bytes, struct stat* written) {
    if (ReplaceFileAtomically(plan.content, bytes, written)) return true;
    last_failure = WriteFailure::Replace;
    // The file is as it was: no new backup.
    if (!plan.backup.empty()) ForgetBackup(plan.content, plan.backup);
    return false;
}

bool SafeReplaceFile(const std::string& path, const std::string& bytes, struct stat* written,
                     BackupWhen backup) {
    ReplacePlan plan;
    return PrepareReplace(path, backup, plan) && ReplaceAsPlanned(plan, bytes, written);
}

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes,
                           struct stat* written, mode_t new_mode) {
    if (path.empty()) return false;
    const std::string target = ContentPath(path);
    if (target.empty()) return Noted(false);
    if (!MayReplace(target)) return false;

    struct stat old_st;
    const bool existed = lstat(target.c_str(), &old_st) == 0;
    if (existed && old_st.st_nlink > 1) return RewriteInPlace(target, bytes, old_st, written);
    const mode_t mode = existed ? (old_st.st_mode & 07777) : (new_mode & 07777 & ~CurrentUmask());
    return WriteTempAndRename(
        target, [&](int fd) { return WriteAllAt(fd, bytes.data(), bytes.size(), 0); }, mode,
        existed ? &old_st : nullptr, written);
}

bool CopyFileAtomically(const std::string& from, const std::string& to, const struct stat& like) {
    if (!MayReplace(to)) return false;
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return Noted(false);
    auto copy = [in](int out) {
        std::vector<char> buf(1 << 20);
        off_t at = 0;
        for (;;) {
            ssize_t n = read(in, buf.data(), buf.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return Noted(false);
            if (n == 0) return true;
            if (!WriteAllAt(out, buf.data(), static_cast<size_t>(n), at)) return false;
            at += n;
        }
    };
    const bool ok = WriteTempAndRename(to, copy, like.st_mode & 0777, &like, nullptr);
    close(in);
    return ok;
}

}  // namespace qm
