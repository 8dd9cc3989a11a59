// One way of walking the lines of a profile file, shared by the file index and the registry
// parser: lines end at CR LF, LF or CR, and blanks around names are ASCII blanks and tabs.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "ini/gbk_text.h"

namespace qm {

// One line of a text: its bytes without the line end, and where it lies.
struct ScannedLine {
    std::string_view text;  // the line, its line end not included
    size_t start;           // offset of its first byte
    size_t end;             // offset just past its text
    size_t next;            // offset of the following line
};

// Length of a UTF-8 byte-order mark at the start of the text (3 or 0).
inline size_t ByteOrderMarkLength(std::string_view s) {
    return s.size() >= 3 && static_cast<unsigned char>(s[0]) == 0xEF &&
                   static_cast<unsigned char>(s[1]) == 0xBB &&
                   static_cast<unsigned char>(s[2]) == 0xBF
               ? 3
               : 0;
}

// Where the line that ends at `end` (at its CR, LF or CR LF, or at the end of the text) is
// followed by the next one.
inline size_t LineAfter(std::string_view text, size_t end) {
    if (end >= text.size()) return end;
    return text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
}

// Calls fn(const ScannedLine&) for each line from offset `from`; fn returns false to stop.
template <typename Fn>
void ForEachLine(std::string_view text, size_t from, Fn fn) {
    // The next CR and the next LF are found with memchr and kept until the walk passes them,
    // so each byte is searched once, whichever line ends the text uses.
    size_t cr = 0, lf = 0;
    bool crFound = false, lfFound = false;
    auto nextOf = [&text](char c, size_t& at, bool& found, size_t pos) {
        if (!found || at < pos) {
            const void* hit = std::memchr(text.data() + pos, c, text.size() - pos);
            at = hit ? static_cast<size_t>(static_cast<const char*>(hit) - text.data()) : text.size();
            found = true;
        }
        return at;
    };
    size_t pos = from;
    while (pos < text.size()) {
        const size_t toCr = nextOf('\r', cr, crFound, pos), toLf = nextOf('\n', lf, lfFound, pos);
        const size_t end = toCr < toLf ? toCr : toLf;
        const size_t next = LineAfter(text, end);
        if (!fn(ScannedLine{text.substr(pos, end - pos), pos, end, next})) return;
        pos = next;
    }
}

inline bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// Calls fn(const ScannedLine&) for each line from offset `from` (a line start) whose first byte
// other than blanks and tabs is `c`, with the lines split as ForEachLine splits them; fn returns
// false to stop. Jumps from one `c` to the next instead of walking every line, so looking for
// a section header ("[") costs little more than a search for the byte.
template <typename Fn>
void ForEachLineStartingWith(std::string_view text, size_t from, char c, Fn fn) {
    size_t pos = from;
    while (pos < text.size()) {
        const void* hit = std::memchr(text.data() + pos, c, text.size() - pos);
        if (!hit) return;
        const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
        size_t start = at;
        while (start > from && IsBlankOrTab(text[start - 1])) --start;
        if (start != from && text[start - 1] != '\n' && text[start - 1] != '\r') {
            pos = at + 1;  // inside a line (also the second byte of a double-byte character)
            continue;
        }
        size_t end = at;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        const size_t next = LineAfter(text, end);
        if (!fn(ScannedLine{text.substr(start, end - start), start, end, next})) return;
        pos = next;
    }
}

// Skips leading bytes 0..32 (blanks, tabs, line breaks, control bytes), as the profile
// functions do with the names they are given.
inline std::string_view SkipLeadingControl(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= 32) ++i;
    return s.substr(i);
}

// The text without ASCII blanks and tabs at either end.
inline std::string_view TrimBlanksAndTabs(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlankOrTab(s[b])) ++b;
    while (e > b && IsBlankOrTab(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// A section or key name as files are matched by it: blanks and tabs around it cut, ASCII
// letters upper-cased.
inline Text MatchName(std::string_view s) { return UpperAscii(TrimBlanksAndTabs(s)); }

}  // namespace qm
