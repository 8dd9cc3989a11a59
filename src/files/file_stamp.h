// What a file looked like when it was read: enough to tell, with one stat, whether results
// worked out from its bytes still hold.
#pragma once

#include <sys/stat.h>

#include <cstdint>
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
    // Taken while the program's own write to the file was in flight: the number of that write.
    // The stamp then stands for the file as the write leaves it (none, if the write fails).
    uint64_t write = 0;

    // The identity a stat gives (`settled` left false).
    static FileStamp Of(const struct stat& st);
    // True when the stat shows the same file with the same size and times.
    bool Matches(const struct stat& st) const;
    // True when both stamps name the same file with the same size and times (stamps of writes
    // in flight compared as they are).
    bool SameFileAs(const FileStamp& other) const;
    // True when the file still carries this stamp and the stamp is settled.
    bool StillHolds(const std::string& path) const;
    // True when the file is still the one stamped, settled or not: a stamp of a write still in
    // flight holds until the write ends, without waiting for it.
    bool StillSame(const std::string& path) const;
    // The stamp of a finished write taken in flight, as a stamp taken right after the write
    // (never matching anything when the write failed); any other stamp as it is.
    FileStamp Resolved() const;
};

// Stamps an existing regular file, to be taken before its bytes are read: a write after the
// stamp then shows as a different stamp. False when there is no such file. While the program's
// own write to it is in flight, the stamp stands for the file that write leaves.
bool StampFile(const std::string& path, FileStamp& stamp);

}  // namespace qm
