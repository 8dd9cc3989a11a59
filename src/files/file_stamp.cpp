#include "files/file_stamp.h"

#include <time.h>

#include <algorithm>

#include "files/write_behind.h"

namespace qm {

namespace {

// File times advance in clock ticks of a few milliseconds; a write less than this long before
// or after the stamp may carry the same times as the stamped content.
constexpr long long kTickNanoseconds = 50'000'000;

long long Nanoseconds(const struct timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

bool SameTime(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether the times of `st`, seen at `now`, are old enough to prove a later change.
bool SettledAt(const struct stat& st, const struct timespec& now) {
    const long long latest = std::max(Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim));
    return Nanoseconds(now) - latest > kTickNanoseconds;
}

}  // namespace

FileStamp FileStamp::Of(const struct stat& st) {
    FileStamp s;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtime = st.st_mtim;
    s.ctime = st.st_ctim;
    return s;
}

FileStamp FileStamp::Resolved() const {
    if (!write) return *this;
    const std::optional<WriteOutcome> o = OutcomeOfWrite(write);
    if (!o || !o->ok) return FileStamp{};  // size -1: matches no file
    FileStamp s = Of(o->written);
    s.settled = SettledAt(o->written, o->finished);
    return s;
}

bool FileStamp::Matches(const struct stat& st) const {
    if (write) return Resolved().Matches(st);
    return st.st_dev == dev && st.st_ino == ino && st.st_size == size &&
           SameTime(st.st_mtim, mtime) && SameTime(st.st_ctim, ctime);
}

bool FileStamp::SameFileAs(const FileStamp& other) const {
    return dev == other.dev && ino == other.ino && size == other.size && write == other.write &&
           SameTime(mtime, other.mtime) && SameTime(ctime, other.ctime);
}

bool StampFile(const std::string& path, FileStamp& stamp) {
    if (path.empty()) return false;
    if (const uint64_t number = WriteInFlight(path)) {
        stamp = FileStamp{};
        stamp.write = number;
        return true;
    }
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    stamp = FileStamp::Of(st);
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    stamp.settled = SettledAt(st, now);
    return true;
}

bool FileStamp::StillHolds(const std::string& path) const {
    // In flight, the file is about to change; a stamp taken in flight is not settled.
    if (WriteInFlight(path)) return false;
    const FileStamp s = Resolved();
    if (!s.settled) return false;
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return s.Matches(st);
}

bool FileStamp::StillSame(const std::string& path) const {
    if (const uint64_t number = WriteInFlight(path)) return write == number;
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return Matches(st);
}

}  // namespace qm
