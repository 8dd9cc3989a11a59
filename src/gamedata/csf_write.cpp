// Adding a label to a string table on disk, through the program's one write path.
#include "gamedata/csf_write.h"

#include "files/file_services.h"
#include "files/file_write.h"
#include "files/writer_lock.h"

namespace qm {

namespace {

bool Fail(std::string* why, const std::string& what) {
    if (why) *why = what;
    return false;
}

}  // namespace

bool AddStringLabel(const std::string& csf_path, std::string_view label,
                    std::string_view utf8_value, std::string* why) {
    const std::string path = ResolvePath(csf_path);
    WriterLock lock(path);
    if (!lock.held())
        return Fail(why, lock.busy() ? "another program kept " + path + " locked"
                                     : "cannot lock the folder of " + path);
    std::string bytes, updated, reason;
    if (!TryReadWholeFile(path, bytes)) return Fail(why, "cannot read " + path);
    if (!SetCsfLabel(bytes, label, utf8_value, updated, &reason))
        return Fail(why, path + ": " + reason);
    if (updated == bytes) return true;
    if (!SafeReplaceFile(path, updated, nullptr)) {
        switch (LastWriteFailure()) {
        case WriteFailure::Backup:
            return Fail(why, "cannot back up " + path + ", so it was not written");
        case WriteFailure::Lock:
            return Fail(why, "another program kept " + path + " locked");
        default:
            return Fail(why, "cannot write " + path);
        }
    }
    return true;
}

}  // namespace qm
