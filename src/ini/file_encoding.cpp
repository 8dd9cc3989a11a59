#include "ini/file_encoding.h"

#include "files/file_services.h"
#include "ini/profile_file.h"

namespace qm {

bool FileIsUtf8(const std::string& path) {
    // The encoding is kept with the file's parse in the profile cache, which checks the file's
    // stamp on every use: a change by another program is seen, the program's own writes cost
    // no read.
    return ProfileIsUtf8(path);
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
