/*
 * Cuts stored values at the first ";" into the value the game reads and the comment tail, treating
 * space, tab and the two-byte pair 0xA1 0xA1 as blanks and stepping over other characters by
 * CharLength so no multibyte character is split.
 */
#include "rules/game_value.h"

namespace qm {

bool IsBlankAt(std::string_view s, size_t i, size_t& width) {
    width = 1;
    if (s[i] == ' ' || s[i] == '\t') return true;
    // The size check keeps a lone 0xA1 at the end from reading past the view.
    if (static_cast<unsigned char>(s[i]) == 0xA1 && i + 1 < s.size() &&
        static_cast<unsigned char>(s[i + 1]) == 0xA1) {
        width = 2;
        return true;
    }
    return false;
}

namespace {

// Offset just past the last character of [0, end) that is not a blank.
size_t EndOfContent(std::string_view s, size_t end) {
    size_t content_end = 0;
    for (size_t i = 0; i < end;) {
        size_t width;
        const bool blank = IsBlankAt(s, i, width);
        // Only non-blank characters advance by CharLength, so a trailing byte is never tested as a
        // blank.
        if (!blank) width = CharLength(s, i);
        i += width;
        if (!blank) content_end = i;
    }
    return content_end;
}

}  // namespace

Text GameValue(std::string_view stored) {
    const size_t semicolon = FindBytes(stored, ";");
    const size_t end = semicolon == std::string_view::npos ? stored.size() : semicolon;
    size_t begin = 0, width;
    while (begin < end && IsBlankAt(stored, begin, width)) begin += width;
    const size_t content_end = EndOfContent(stored, end);
    // A value of blanks only leaves content_end at or below begin and gives empty text; "  5 ;x"
    // gives begin 2, content_end 3, result "5".
    return content_end > begin ? Text(stored.substr(begin, content_end - begin)) : Text();
}

Text CommentTail(std::string_view stored) {
    const size_t semicolon = FindBytes(stored, ";");
    if (semicolon == std::string_view::npos) return {};
    // Starting at EndOfContent keeps the blanks before ";", so "  5 ;x" gives " ;x".
    return Text(stored.substr(EndOfContent(stored, semicolon)));
}

}  // namespace qm
