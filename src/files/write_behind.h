// Writes whose disk part finishes after the call: the caller's thread does the checks, takes
// the writer lock and makes the backup; a worker writes the temporary file, syncs it and
// renames it over the file. The window stays responsive while the disk works.
//
// One write is in flight at most. Everything else the program does to files waits for it
// first: a new write (SafeReplaceFile, StartReplaceFile, taking a WriterLock), a read of a
// whole file. Stamps taken while it is in flight stand for the file as the write will leave it.
// Writes are started from one thread (the window's); on any other thread these functions see
// no write in flight and never wait.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "files/file_write.h"

namespace qm {

// How a write ended.
struct WriteOutcome {
    bool ok = false;
    WriteFailure failure = WriteFailure::None;
    WriteReason reason = WriteReason::None;
    int error = 0;
    struct stat written {};  // the new file's identity, when ok
    // The file was read back once the clock had moved past its change time and held the bytes
    // written: until its identity changes, it holds them.
    bool readBack = false;
    struct timespec finished {};  // the coarse clock when the write was done
};

// Starts replacing `path`'s content with `bytes`, as SafeReplaceFile does. Returns the write's
// number, or 0 when it failed before the disk part (LastWriteFailure says why; nothing
// changed). `bytes` must stay alive and unchanged until the write has finished. A write that
// cannot be finished behind (a new file, a file with other hard links) is made at once; its
// number is then that of a finished write.
uint64_t StartReplaceFile(const std::string& path, const std::string& bytes,
                          BackupWhen backup = BackupWhen::ByPolicy);

// The number of the write in flight to `path` (as given to StartReplaceFile, or its content
// path), 0 when none. Never waits.
uint64_t WriteInFlight(const std::string& path);
// Whether any write is in flight.
bool AnyWriteInFlight();
// Whether write `number` has done its disk part (so OutcomeOfWrite will not wait). Never waits.
bool WriteDone(uint64_t number);

// Waits for the write in flight, if any, and records how it ended. A failed write's backup
// is forgotten, as when a write on the caller's thread fails.
void FinishWrites();

// How write `number` ended, waiting for it when it is still in flight; nullopt for a number
// that was never given or ended too long ago to be remembered.
std::optional<WriteOutcome> OutcomeOfWrite(uint64_t number);

// Called on the worker's thread when a write's disk part is done, so a window can come back
// and finish it (FinishWrites) on its own thread. Empty: nobody is told.
void SetWriteDoneHook(std::function<void()> hook);

// Tests: the next write behind fails with `error` before it writes anything.
void FailNextWriteBehindForTests(int error);
// Tests: while held, a write behind waits before its disk part; releasing lets it go on.
void HoldWritesBehindForTests(bool hold);

}  // namespace qm
