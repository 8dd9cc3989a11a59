#include "files/backups.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include "files/backup_ahead.h"
#include "files/file_services.h"
#include "files/file_write.h"

namespace qm {

namespace {

BackupPolicy& Policy() {
    static BackupPolicy policy;
    return policy;
}

// Content paths of the files this run has backed up.
std::set<std::string>& BackedUpThisRun() {
    static std::set<std::string> files;
    return files;
}

std::function<std::time_t()>& ClockOverride() {
    static std::function<std::time_t()> now;
    return now;
}

std::time_t Now() { return ClockOverride() ? ClockOverride()() : std::time(nullptr); }

// "YYYYMMDD-HHMMSS" in local time.
std::string Stamp(std::time_t t) {
    struct tm local;
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One backup file of a file, as found in the backup folder.
struct Found {
    std::string entry;  // its name in the folder
    std::string stamp;  // YYYYMMDD-HHMMSS
    long serial = 1;    // 1 for the plain name, N for "-N"
};

// Reads "<name>.<stamp>[-N].bak"; false for any other entry.
bool ParseBackupName(const std::string& entry, const std::string& name, Found& out) {
    const std::string_view e = entry;
    if (e.size() <= name.size() + 1 || e.substr(0, name.size()) != name || e[name.size()] != '.')
        return false;
    std::string_view rest = e.substr(name.size() + 1);
    if (rest.size() < 4 || rest.substr(rest.size() - 4) != ".bak") return false;
    rest.remove_suffix(4);
    if (rest.size() < 15 || !AllDigits(rest.substr(0, 8)) || rest[8] != '-' ||
        !AllDigits(rest.substr(9, 6)))
        return false;
    long serial = 1;
    if (rest.size() > 15) {
        const std::string_view n = rest.substr(16);
        if (rest[15] != '-' || !AllDigits(n) || n[0] == '0' || n.size() > 6) return false;
        serial = std::stol(std::string(n));
        if (serial < 2) return false;
    }
    out = Found{entry, std::string(rest.substr(0, 15)), serial};
    return true;
}

// The backups of `name` in `folder`, newest first.
std::vector<Found> FindBackups(const std::string& folder, const std::string& name) {
    std::vector<Found> found;
    DIR* d = opendir(folder.c_str());
    if (!d) return found;
    while (dirent* e = readdir(d)) {
        Found f;
        if (ParseBackupName(e->d_name, name, f)) found.push_back(std::move(f));
    }
    closedir(d);
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.stamp != b.stamp) return a.stamp > b.stamp;
        return a.serial > b.serial;
    });
    return found;
}

std::time_t StampTime(const std::string& stamp) {
    struct tm t {};
    t.tm_year = std::stoi(stamp.substr(0, 4)) - 1900;
    t.tm_mon = std::stoi(stamp.substr(4, 2)) - 1;
    t.tm_mday = std::stoi(stamp.substr(6, 2));
    t.tm_hour = std::stoi(stamp.substr(9, 2));
    t.tm_min = std::stoi(stamp.substr(11, 2));
    t.tm_sec = std::stoi(stamp.substr(13, 2));
    t.tm_isdst = -1;
    return mktime(&t);
}

// "YYYY-MM-DD HH:MM:SS" from a stamp.
std::string ShownTime(const std::string& s) {
    return s.substr(0, 4) + "-" + s.substr(4, 2) + "-" + s.substr(6, 2) + " " + s.substr(9, 2) +
           ":" + s.substr(11, 2) + ":" + s.substr(13, 2);
}

// The backup folder of a file given by its content path.
std::string FolderFor(const std::string& content) {
    if (content.find('/') == std::string::npos) return kBackupFolderName;
    return JoinPath(FolderOf(content), kBackupFolderName);
}

bool Missing(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

// Removes the temporary files of backups of `name` whose writing was killed halfway.
void RemoveLeftoverBackupTemps(const std::string& folder, const std::string& name) {
    DIR* d = opendir(folder.c_str());
    if (!d) return;
    std::vector<std::string> leftovers;
    while (dirent* e = readdir(d)) {
        const std::string entry = e->d_name;
        const size_t mark = entry.rfind(".qm-");
        if (entry.size() < 2 || entry[0] != '.' || mark == std::string::npos) continue;
        Found f;
        const std::string backup = entry.substr(1, mark - 1);
        if (ParseBackupName(backup, name, f) && IsTempFileOf(entry, backup))
            leftovers.push_back(JoinPath(folder, entry));
    }
    closedir(d);
    for (const std::string& path : leftovers) {
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(path.c_str());
    }
}

// Makes the backup folder when it is missing; the reason is noted when it cannot be.
bool EnsureFolder(const std::string& folder) {
    const int error = MakeBackupFolder(folder);
    if (error == 0) return true;
    if (error == EACCES || error == EPERM || error == EEXIST)
        NoteWriteReason(WriteReason::FolderNotWritable);
    else NoteWriteError(error);
    return false;
}

// Copies the file's current bytes to a new backup and prunes the old ones. Runs with the
// writer lock of the file's folder held, which also covers the backup folder inside it.
bool MakeBackup(const std::string& content, std::string* made) {
    if (Missing(content)) return true;  // nothing to keep
    struct stat st;
    if (stat(content.c_str(), &st) != 0) {
        NoteWriteError(errno);
        return false;
    }

    const std::string name = FileNameOf(content);
    const std::string folder = FolderFor(content);
    if (!EnsureFolder(folder)) return false;

    // The first free name for this second. Only writers holding the lock make backups here,
    // so the name stays free until the rename below.
    const std::string stamp = Stamp(Now());
    std::string final_path;
    for (int serial = 1; serial < 1000 && final_path.empty(); ++serial) {
        std::string candidate = JoinPath(folder, name + "." + stamp +
                                                     (serial == 1 ? "" : "-" + std::to_string(serial)) +
                                                     ".bak");
        struct stat taken;
        if (lstat(candidate.c_str(), &taken) != 0 && errno == ENOENT) final_path = candidate;
    }
    if (final_path.empty()) {
        NoteWriteError(EEXIST);
        return false;
    }

    // Copied beside its final name and renamed, so a backup never exists half written; with
    // the file's owner, group and permission bits, so whoever could read the file can read it.
    // A copy made ahead while the file kept its stamp is that copy already.
    const bool ahead = TakeAheadCopy(content, st, final_path);
    RemoveLeftoverBackupTemps(folder, name);
    if (!ahead && !CopyFileAtomically(content, final_path, st)) return false;
    if (made) *made = final_path;

    const std::vector<Found> all = FindBackups(folder, name);
    for (size_t i = kBackupsKept; i < all.size(); ++i) unlink(JoinPath(folder, all[i].entry).c_str());
    BackedUpThisRun().insert(content);
    return true;
}

}  // namespace

BackupPolicy CommandLineBackupPolicy() {
    BackupPolicy p;
    p.covers = [](const std::string&) { return true; };
    p.renewAfter = std::chrono::minutes(10);
    return p;
}

void SetBackupPolicy(BackupPolicy policy) { Policy() = std::move(policy); }

void ForgetBackupsOfThisRun() {
    DropAheadCopy();
    BackedUpThisRun().clear();
}

void StartBackupAhead(const std::string& file) {
    const std::string content = file.empty() ? std::string() : ContentPath(ResolvePath(file));
    const BackupPolicy& p = Policy();
    // Only the once-per-run backup is made ahead; a policy that renews backups by their age
    // decides at the write.
    if (content.empty() || !p.covers || !p.covers(content) || p.renewAfter ||
        BackedUpThisRun().count(content)) {
        DropAheadCopy();
        return;
    }
    StartAheadCopy(content, FolderFor(content));
}

void WaitForBackupAhead() { WaitForAheadCopy(); }

void DropBackupAhead() { DropAheadCopy(); }

void SetBackupClock(std::function<std::time_t()> now) { ClockOverride() = std::move(now); }

std::string BackupFolderOf(const std::string& file) {
    const std::string content = ContentPath(ResolvePath(file));
    if (content.empty()) return {};
    return FolderFor(content);
}

std::vector<BackupFile> ListBackups(const std::string& file) {
    std::vector<BackupFile> out;
    const std::string folder = BackupFolderOf(file);
    if (folder.empty()) return out;
    for (const Found& f : FindBackups(folder, FileNameOf(ContentPath(ResolvePath(file))))) {
        BackupFile b;
        b.path = JoinPath(folder, f.entry);
        struct stat st;
        if (stat(b.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        b.size = static_cast<uint64_t>(st.st_size);
        b.taken = ShownTime(f.stamp);
        out.push_back(std::move(b));
    }
    return out;
}

bool BackUpBeforeWrite(const std::string& content, bool force, std::string* made) {
    if (!force) {
        const BackupPolicy& p = Policy();
        if (!p.covers || !p.covers(content)) return true;
        if (BackedUpThisRun().count(content)) return true;
        if (p.renewAfter) {
            const auto newest = FindBackups(FolderFor(content), FileNameOf(content));
            if (!newest.empty()) {
                const double age = std::difftime(Now(), StampTime(newest.front().stamp));
                // A backup stamped in the future (a clock set back) does not count as recent.
                if (age >= 0 && age <= static_cast<double>(p.renewAfter->count())) return true;
            }
        }
    }
    return MakeBackup(content, made);
}

void ForgetBackup(const std::string& content, const std::string& backup) {
    unlink(backup.c_str());
    BackedUpThisRun().erase(content);
}

bool RestoreBackup(const std::string& file, const std::string& backup) {
    SetLastWriteFailure(WriteFailure::None);
    std::string bytes;
    if (file.empty() || !TryReadWholeFile(backup, bytes)) return false;
    return SafeReplaceFile(ResolvePath(file), bytes, nullptr, BackupWhen::Always);
}

}  // namespace qm
