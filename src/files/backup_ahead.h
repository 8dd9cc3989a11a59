// The once-per-run backup of a file copied ahead of its first write, on a worker thread, so
// the first save does not wait for the copy. The copy waits in the backup folder under a
// temporary name; the write path makes it the backup only when the file still carries the
// stamp it had when copied, and otherwise backs up as usual. Used by backups.cpp, and by the
// program where it opens a file it will write.
#pragma once

#include <sys/stat.h>

#include <string>

namespace qm {

// Starts copying `content` (a content path) into `folder`, dropping any earlier copy. A copy
// of a file changed so recently that its stamp proves nothing is compared byte for byte when
// taken. Everything the worker does is undone when it fails or its copy is not taken (the
// folder too, when the worker made it and it is still empty): the first write then backs up
// as usual.
void StartAheadCopy(const std::string& content, const std::string& folder);

// Waits for the worker, if one runs.
void WaitForAheadCopy();

// Called by the write path with the writer lock held, `now` being the file's stat: waits for
// the worker, and when its copy is of `content` with the stamp of `now`, renames the copy to
// `final_path` and returns true. Any other copy is removed and false returned.
bool TakeAheadCopy(const std::string& content, const struct stat& now,
                   const std::string& final_path);

// Waits for the worker and removes a copy not taken.
void DropAheadCopy();

// Makes the backup folder when it is missing, with the owner, group and permission bits of
// the folder it is made in (as far as allowed). 0 when the folder is there now; otherwise the
// errno of the failure (EEXIST when something else is in its place).
int MakeBackupFolder(const std::string& folder);

}  // namespace qm
