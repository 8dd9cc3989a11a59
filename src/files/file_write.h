// Replacing a file's content: the one path every write of the program takes (writer lock,
// backup, atomic replacement), and the atomic replacement itself.
#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>

#include "files/writer_lock.h"

namespace qm {

// The path that really holds the content: symbolic links followed (the path itself when it is
// no link or does not exist). Empty for a chain of links that never ends (a loop).
std::string ContentPath(const std::string& path);

// Whether a write makes a backup of the bytes it replaces: as the backup policy says (see
// backups.h), or always (a restore keeps what it replaces whatever the policy).
enum class BackupWhen { ByPolicy, Always };

// Why the last failed SafeReplaceFile (or profile write) failed, for messages.
enum class WriteFailure {
    None,
    Lock,     // another writer held the file's lock too long
    Changed,  // the file changed on disk since it was read for this write
    Backup,   // the backup could not be written, so the file was not touched
    Replace,  // the replacement itself failed (folder, permissions, disk)
};
WriteFailure LastWriteFailure();
// Setting None also forgets the reason below.
void SetLastWriteFailure(WriteFailure failure);

// The operating system's reason for the last failed write (or backup), when it gave one.
enum class WriteReason {
    None,
    DiskFull,            // no space left on the device, or the disk quota is used up
    PermissionDenied,    // the file may not be written
    ReadOnlyFileSystem,  // the file system is mounted read-only
    FolderNotWritable,   // the folder may not be written (no new file or backup there)
    NotText,             // the file holds no text (a program, a picture): not a rules file
    Other,               // another error; LastWriteErrno() holds it
};
WriteReason LastWriteReason();
int LastWriteErrno();
// Sets the failure with its reason, as a write finished elsewhere reported them.
void SetLastWriteFailure(WriteFailure failure, WriteReason reason, int error);
// Records the reason `error` (an errno value) stands for, unless a reason is known already:
// the first cause of a failure is the one told.
void NoteWriteError(int error);
void NoteWriteReason(WriteReason reason);
WriteReason ReasonOfError(int error);
// The reason in words for the command line ("disk full", ...); empty for None.
std::string WriteReasonText(WriteReason reason, int error);

// Every write of the program ends here: under the writer lock of the file's folder (taken
// here unless this process holds it already), after a backup of the current bytes when one is
// due, the file is replaced atomically and leftover temporary files of earlier killed writes
// to it are removed. False (the file untouched) when any step fails; LastWriteFailure says
// which, and LastWriteReason why. A file or folder that may not be written is refused before
// any backup is made. On success *written (when given) receives the identity of the new file.
bool SafeReplaceFile(const std::string& path, const std::string& bytes, struct stat* written,
                     BackupWhen backup = BackupWhen::ByPolicy);

// What a write settles before it touches the disk: the content path, the writer lock held
// for the write, and the backup made (empty when none was due).
struct ReplacePlan {
    std::string content;
    std::unique_ptr<WriterLock> lock;
    std::string backup;
};
// The first part of SafeReplaceFile: waits for a write in flight, takes the lock, refuses a
// file or folder that may not be written, makes the backup that is due. False with
// LastWriteFailure set (and nothing made) when any step fails.
bool PrepareReplace(const std::string& path, BackupWhen backup, ReplacePlan& plan);
// The second part: replaces the file atomically; on failure notes it and forgets the plan's
// backup, since the file is as it was.
bool ReplaceAsPlanned(const ReplacePlan& plan, const std::string& bytes, struct stat* written);

// Writes `bytes` to a temporary file beside `path` and renames it over `path` in one step.
// A symbolic link is followed and its target replaced (the link stays); a loop of links fails.
// Only a regular file (or a missing one) is replaced. An existing file keeps its mode exactly,
// set-id bits included (and its owner, where allowed). A read-only file or folder, a missing
// folder or a failed write returns false and leaves `path` as it was. On success *written
// (when given) receives the identity of the new file as it is after the rename, and the
// temporary files of earlier writes to `path` that were killed halfway are removed; so call
// it with the writer lock held. A new file gets `new_mode` less the umask.
// A file with more than one hard link is not replaced but rewritten in place (the space it
// grows by reserved first, then written, cut to size and synced), so every name keeps
// showing the same file; this is not atomic, which is why the write path backs it up first.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes,
                           struct stat* written, mode_t new_mode = 0666);

// Copies the file `from` to the new file `to` through a temporary file and a rename, in pieces
// (never the whole file in memory), giving the copy the owner, group and permission bits of
// `like` (set-id bits left out). False, with the reason noted, when anything fails; `to` is
// then not there.
bool CopyFileAtomically(const std::string& from, const std::string& to, const struct stat& like);

// Whether a write to `path` (a content path) may be made: its folder and, when it exists,
// the file may be written. Root passes every permission check, so for root a file or folder
// without any write bit counts as read-only too. False with the reason noted.
bool MayReplace(const std::string& path);

// Whether `entry` (a name in a folder) is a temporary file of a write to `name` in that folder.
bool IsTempFileOf(const std::string& entry, const std::string& name);

}  // namespace qm
