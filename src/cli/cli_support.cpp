#include "cli/cli_support.h"

#include <cstdio>

#include "files/file_services.h"
#include "files/file_write.h"

namespace qmcli {

void PrintLine(const std::string& s) {
    std::fwrite(s.data(), 1, s.size(), stdout);
    std::fputc('\n', stdout);
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "quillmere-ini: %s\n", what.c_str());
    return 1;
}

int WriteFailed(const std::string& path) {
    const std::string reason = qm::WriteReasonText(qm::LastWriteReason(), qm::LastWriteErrno());
    const std::string why = reason.empty() ? "" : ": " + reason;
    switch (qm::LastWriteFailure()) {
    case qm::WriteFailure::Backup:
        return Fail("cannot back up " + path + ", so it was not written" + why);
    case qm::WriteFailure::Lock:
        return Fail("cannot write " + path + ": another program kept it locked");
    case qm::WriteFailure::Changed:
        return Fail("cannot write " + path + ": it changed on disk meanwhile");
    default:
        return Fail("cannot write " + path + why);
    }
}

int NotARulesFile(const std::string& path) {
    return qm::IsNotTextFile(path) ? Fail(path + ": not a rules file") : 0;
}

int CannotHold(const char* problem) {
    return UsageError(std::string("the file cannot hold this section, key or value: ") + problem);
}

int UsageError(const std::string& why) {
    std::fprintf(stderr, "quillmere-ini: %s\n", why.c_str());
    return 2;
}

bool Readable(const std::string& path) {
    std::string bytes;
    return qm::TryReadWholeFile(path, bytes);
}

int GameOfWord(const std::string& word) {
    if (word == "ra2") return 1;
    if (word == "yr") return 2;
    return 0;
}

}  // namespace qmcli
