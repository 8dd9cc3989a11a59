// What a file looked like when it was read: enough to tell, with one stat, whether results
// worked out from its bytes still hold.
#pragma once

#include <sys/stat.h>

#include <string>

namespace qm {

struct FileStamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    struct timespec mtime {};
    struct timespec ctime {};
    // False while the file's times lie so close to the moment it was stamped that another
    // write within the same clock tick would leave them unchanged; such a stamp proves nothing.
    bool settled = false;

    // The identity a stat gives (`settled` left false).
    static FileStamp Of(const struct stat& st);
    // True when the stat shows the same file with the same size and times.
    bool Matches(const struct stat& st) const;
    // True when the file still carries this stamp and the stamp is settled.
    bool StillHolds(const std::string& path) const;
};

// Stamps an existing regular file, to be taken before its bytes are read: a write after the
// stamp then shows as a different stamp. False when there is no such file.
bool StampFile(const std::string& path, FileStamp& stamp);

}  // namespace qm
