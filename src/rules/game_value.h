// Values as the game reads them. The game ends a value at its first ";" (what follows is a
// comment) and ignores the blanks around it; the files keep the comment, so a changed value is
// written with the comment that followed the old one.
#pragma once

#include <string_view>

#include "ini/gbk_text.h"

namespace qm {

// The value before its first ";", without blanks (ASCII or full-width) and tabs at either end.
Text GameValue(std::string_view stored);

// The comment of a stored value with the blanks that lead up to it ("   ;only Allies"); empty
// when the value has no ";".
Text CommentTail(std::string_view stored);

// The new value followed by the comment of the stored one.
inline Text WithComment(const Text& value, std::string_view stored) {
    return value + CommentTail(stored);
}

// True when the text is a blank (ASCII or full-width) or a tab at byte offset i; `width` gets
// its length in bytes.
bool IsBlankAt(std::string_view s, size_t i, size_t& width);

}  // namespace qm
