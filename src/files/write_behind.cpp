#include "files/write_behind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "files/backups.h"
#include "files/file_services.h"
#include "files/file_stamp.h"

namespace qm {

namespace {

// The write whose disk part runs on the worker.
struct Flight {
    uint64_t number = 0;
    std::string path, content;
    const std::string* bytes = nullptr;
    ReplacePlan plan;
    std::thread worker;
    WriteOutcome outcome;  // written by the worker, read after joining it
    std::atomic<bool> done{false};  // set by the worker when the outcome is complete
};

// The test seams, shared with the worker.
struct TestSeams {
    std::mutex mutex;
    std::condition_variable released;
    bool hold = false;
    int failNext = 0;
};

struct State {
    uint64_t lastNumber = 0;
    Flight* flight = nullptr;
    // The thread that starts writes; other threads (workers reading files for the windows)
    // neither see nor wait for its write in flight.
    std::atomic<std::thread::id> owner{};
    // The outcomes of the last writes, by number modulo the size.
    std::array<std::pair<uint64_t, WriteOutcome>, 16> ended{};
    std::function<void()> doneHook;
    bool exitHookSet = false;
    TestSeams seams;
};

// Never destroyed: the program's last file operations, even from other objects' destructors at
// exit, may still ask about writes.
State& S() {
    static State* state = new State;
    return *state;
}

void Record(uint64_t number, const WriteOutcome& outcome) {
    S().ended[number % S().ended.size()] = {number, outcome};
}

bool Before(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Whether the file still holds `bytes` once the coarse clock has moved past its change time:
// a change by someone else after that shows in its times, and one before it is seen here. The
// program then need not read the file again to trust what it wrote.
bool ReadBack(const std::string& path, const std::string& bytes, const struct stat& written) {
    struct timespec now;
    for (int waited = 0;; ++waited) {
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (Before(written.st_ctim, now)) break;
        if (waited == 100) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const FileStamp stamp = FileStamp::Of(written);
    struct stat st;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    bool same = fstat(fd, &st) == 0 && stamp.Matches(st);
    std::vector<char> buffer(1 << 20);
    size_t at = 0;
    while (same) {
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            same = n == 0 && at == bytes.size();
            break;
        }
        const size_t got = static_cast<size_t>(n);
        same = at + got <= bytes.size() && std::memcmp(buffer.data(), bytes.data() + at, got) == 0;
        at += got;
    }
    close(fd);
    return same && stat(path.c_str(), &st) == 0 && stamp.Matches(st);
}

// The worker: the disk part of the write, with its reasons kept in the outcome.
void WriteOnWorker(Flight* f, std::function<void()> hook) {
    TestSeams& seams = S().seams;
    int fail = 0;
    {
        std::unique_lock<std::mutex> lock(seams.mutex);
        seams.released.wait(lock, [&] { return !seams.hold; });
        fail = seams.failNext;
        seams.failNext = 0;
    }
    WriteOutcome& o = f->outcome;
    if (fail) {
        NoteWriteError(fail);
        o.ok = false;
    } else {
        o.ok = ReplaceFileAtomically(f->content, *f->bytes, &o.written);
    }
    o.failure = o.ok ? WriteFailure::None : WriteFailure::Replace;
    o.reason = LastWriteReason();
    o.error = LastWriteErrno();
    o.readBack = o.ok && ReadBack(f->content, *f->bytes, o.written);
    clock_gettime(CLOCK_REALTIME_COARSE, &o.finished);
    f->done.store(true);
    if (hook) hook();
}

}  // namespace

uint64_t StartReplaceFile(const std::string& path, const std::string& bytes, BackupWhen backup) {
    State& s = S();
    s.owner.store(std::this_thread::get_id());
    auto flight = std::make_unique<Flight>();
    if (!PrepareReplace(path, backup, flight->plan)) return 0;
    const uint64_t number = ++s.lastNumber;
    struct stat st;
    const bool plainFile = lstat(flight->plan.content.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                           st.st_nlink == 1;
    if (!plainFile) {
        // Made at once, as SafeReplaceFile makes it.
        WriteOutcome o;
        if (!ReplaceAsPlanned(flight->plan, bytes, &o.written)) return 0;
        o.ok = true;
        clock_gettime(CLOCK_REALTIME_COARSE, &o.finished);
        Record(number, o);
        return number;
    }
    if (!s.exitHookSet) {
        // A write still in flight when the program ends is finished, not cut off.
        std::atexit([] { FinishWrites(); });
        s.exitHookSet = true;
    }
    flight->number = number;
    flight->path = path;
    flight->content = flight->plan.content;
    flight->bytes = &bytes;
    Flight* f = flight.release();
    s.flight = f;
    f->worker = std::thread(WriteOnWorker, f, s.doneHook);
    return number;
}

namespace {
bool Owner() { return S().owner.load() == std::this_thread::get_id(); }
}  // namespace

uint64_t WriteInFlight(const std::string& path) {
    if (!Owner()) return 0;
    const Flight* f = S().flight;
    return f && (path == f->path || path == f->content) ? f->number : 0;
}

bool AnyWriteInFlight() { return Owner() && S().flight != nullptr; }

bool WriteDone(uint64_t number) {
    const State& s = S();
    if (!Owner()) return false;
    if (s.flight && s.flight->number == number) return s.flight->done.load();
    return number != 0 && number <= s.lastNumber;
}

void FinishWrites() {
    State& s = S();
    if (!Owner() || !s.flight) return;
    std::unique_ptr<Flight> f(s.flight);
    s.flight = nullptr;
    f->worker.join();
    if (!f->outcome.ok && !f->plan.backup.empty()) ForgetBackup(f->plan.content, f->plan.backup);
    Record(f->number, f->outcome);
    // The lock is given back here, on the thread that took it.
}

std::optional<WriteOutcome> OutcomeOfWrite(uint64_t number) {
    State& s = S();
    if (!Owner()) return std::nullopt;
    if (number == 0 || number > s.lastNumber) return std::nullopt;
    if (s.flight && s.flight->number == number) FinishWrites();
    const auto& [kept, outcome] = s.ended[number % s.ended.size()];
    if (kept != number) return std::nullopt;
    return outcome;
}

void SetWriteDoneHook(std::function<void()> hook) { S().doneHook = std::move(hook); }

void FailNextWriteBehindForTests(int error) {
    std::lock_guard<std::mutex> lock(S().seams.mutex);
    S().seams.failNext = error;
}

void HoldWritesBehindForTests(bool hold) {
    TestSeams& seams = S().seams;
    {
        std::lock_guard<std::mutex> lock(seams.mutex);
        seams.hold = hold;
    }
    seams.released.notify_all();
}

}  // namespace qm
