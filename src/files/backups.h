// Automatic backups of the files the program rewrites, and putting one back.
//
// A backup is a copy of a file's bytes as they were before a write, kept as
// quillmere-backups/<file name>.<YYYYMMDD-HHMMSS>.bak in the folder of the file's content
// (links followed), the time being local. A name already taken gets "-2", "-3", ... before
// ".bak". The newest 20 backups of each file are kept; older ones are removed when a new one
// is made.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm {

inline constexpr const char* kBackupFolderName = "quillmere-backups";
inline constexpr size_t kBackupsKept = 20;

// Which writes make a backup first. A file gets at most one backup per run of the program;
// the policy chooses the files and may skip a file whose newest backup is recent.
struct BackupPolicy {
    // Whether a write to this file (given as its content path) is backed up. Empty: none is.
    std::function<bool(const std::string& path)> covers;
    // When set, a new backup is made only when the file's newest backup is older than this.
    std::optional<std::chrono::seconds> renewAfter;
};

// quillmere-ini: every file it writes, when the file's newest backup is more than 10 minutes
// old, so a script of many single writes keeps the file as it was before the script.
BackupPolicy CommandLineBackupPolicy();

// The policy of this process; none until a program sets one.
void SetBackupPolicy(BackupPolicy policy);
// Forgets which files this run has backed up, and drops a copy made ahead (tests, benchmarks).
void ForgetBackupsOfThisRun();
// Starts making the once-per-run backup of `file` ahead of its first write, on a worker
// thread, when the policy covers the file and this run has not backed it up: the program's
// first save of a file it has just opened then need not wait for the copy. The write path
// waits for the worker and takes the copy only when the file still carries the stamp it had
// when copied; otherwise, or when the copy failed, it backs up as it would have anyway.
void StartBackupAhead(const std::string& file);
// Waits until the copy started ahead is made or has failed (tests, benchmarks).
void WaitForBackupAhead();
// Waits for the worker and removes a copy made ahead and not taken (the file closed).
void DropBackupAhead();
// The clock that names backups; tests set one. Empty restores the system clock.
void SetBackupClock(std::function<std::time_t()> now);

// One backup of a file.
struct BackupFile {
    std::string path;   // the backup file
    uint64_t size = 0;  // bytes
    std::string taken;  // local time it was taken, "YYYY-MM-DD HH:MM:SS"
};

// The backups of a file (the path as given, resolved like every file operation), newest
// first. Empty when there are none.
std::vector<BackupFile> ListBackups(const std::string& file);

// The folder that holds a file's backups.
std::string BackupFolderOf(const std::string& file);

// Called by the write path with the writer lock held, just before `content` (a content path)
// is replaced: makes a backup of its current bytes when one is due (always with `force`).
// True when no backup was due or it was made; false when it could not be made, and then the
// write must not happen. A missing file needs none. *made (when given) receives the path of
// the backup made, if one was.
bool BackUpBeforeWrite(const std::string& content, bool force, std::string* made = nullptr);
// Removes a backup just made when the write it was made for failed, so the file is backed up
// again before its next write.
void ForgetBackup(const std::string& content, const std::string& backup);

// Puts a backup's bytes back into the file, atomically, after keeping the bytes it replaces
// as a new backup. False, and nothing changed, when the backup cannot be read (missing, not a
// regular file, unreadable) or the file cannot be written.
bool RestoreBackup(const std::string& file, const std::string& backup);

}  // namespace qm
