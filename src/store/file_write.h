// Replacing a file's content: the one path every write of the program takes (writer lock,
// backup, atomic replacement), and the atomic replacement itself.
#pragma once

#include <sys/stat.h>

#include <string>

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
void SetLastWriteFailure(WriteFailure failure);

// Every write of the program ends here: under the writer lock of the file's folder (taken
// here unless this process holds it already), after a backup of the current bytes when one is
// due, the file is replaced atomically and leftover temporary files of earlier killed writes
// to it are removed. False (the file untouched) when any step fails; LastWriteFailure says
// which. On success *written (when given) receives the identity of the new file.
bool SafeReplaceFile(const std::string& path, const std::string& bytes, struct stat* written,
                     BackupWhen backup = BackupWhen::ByPolicy);

// Writes `bytes` to a temporary file beside `path` and renames it over `path` in one step.
// A symbolic link is followed and its target replaced (the link stays); a loop of links fails.
// Only a regular file (or a missing one) is replaced. An existing file keeps its mode exactly,
// set-id bits included (and its owner, where allowed). A read-only file or folder, a missing
// folder or a failed write returns false and leaves `path` as it was. On success *written
// (when given) receives the identity of the new file as it is after the rename, and the
// temporary files of earlier writes to `path` that were killed halfway are removed; so call
// it with the writer lock held. A new file gets `new_mode` less the umask.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes,
                           struct stat* written, mode_t new_mode = 0666);

// Whether `entry` (a name in a folder) is a temporary file of a write to `name` in that folder.
bool IsTempFileOf(const std::string& entry, const std::string& name);

}  // namespace qm
