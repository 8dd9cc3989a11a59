#include "store/file_encoding.h"

#include <sys/stat.h>
#include <time.h>

#include <mutex>
#include <unordered_map>

#include "store/file_services.h"
#include "store/file_stamp.h"

namespace qm {

bool FileIsUtf8(const std::string& path) {
    struct Known {
        FileStamp stamp;
        bool racy;  // read within the clock tick of the file's last change
        bool utf8;
    };
    static std::mutex mutex;
    static std::unordered_map<std::string, Known> known;
    std::lock_guard<std::mutex> lock(mutex);
    // The name as given first; the one found in another letter case when that does not exist.
    struct stat st;
    const bool asGiven = stat(path.c_str(), &st) == 0;
    const std::string resolved = asGiven ? path : ResolvePath(path);
    if ((!asGiven && stat(resolved.c_str(), &st) != 0) || !S_ISREG(st.st_mode)) {
        known.erase(resolved);
        return false;
    }
    auto it = known.find(resolved);
    if (it != known.end() && !it->second.racy && it->second.stamp.Matches(st)) return it->second.utf8;
    std::string bytes;
    if (!TryReadWholeFile(resolved, bytes)) {
        known.erase(resolved);
        return false;
    }
    // A change in the same tick as the last one may leave the stamp as it is: what was read in
    // that tick is read again next time (as the profile cache does).
    struct timespec now;
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    const bool racy = st.st_ctim.tv_sec > now.tv_sec ||
                      (st.st_ctim.tv_sec == now.tv_sec && st.st_ctim.tv_nsec >= now.tv_nsec);
    const bool utf8 = IsUtf8Text(bytes);
    if (known.size() > 16) known.clear();  // a few rules files per run; never grows unbounded
    known[resolved] = Known{FileStamp::Of(st), racy, utf8};
    return utf8;
}

bool ReadFileAsGbk(const std::string& path, Text& text) {
    std::string bytes;
    if (!TryReadWholeFile(path, bytes)) return false;
    text = GbkOfFileBytes(std::move(bytes));
    return true;
}

std::string Utf8CommentTail(std::string_view stored) {
    // ";" never occurs inside a UTF-8 sequence, so the first one is the comment's start.
    const size_t semicolon = stored.find(';');
    if (semicolon == std::string_view::npos) return {};
    static constexpr std::string_view kWideBlank = "\xE3\x80\x80";  // U+3000
    size_t start = semicolon;
    while (start > 0) {
        if (stored[start - 1] == ' ' || stored[start - 1] == '\t') {
            --start;
        } else if (start >= kWideBlank.size() &&
                   stored.substr(start - kWideBlank.size(), kWideBlank.size()) == kWideBlank) {
            start -= kWideBlank.size();
        } else {
            break;
        }
    }
    return std::string(stored.substr(start));
}

}  // namespace qm
