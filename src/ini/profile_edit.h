// The byte edits of a profile write: a key line set, added or removed, or a section added, every
// other byte kept as it was; and the names and values no write may make.
#pragma once

#include <string>

#include "ini/gbk_text.h"

namespace qm {

// What keeps a write of this section, key and value (a delete: no value) from being made, in
// words ("a line break in the key", ...): names and values that would change the file's
// structure or would not read back as written. nullptr when the write may be made.
const char* ProfileWriteProblem(const Text& section, const Text& key, const Text* value);

// The line "key=value" with its line end, led by `eol` when `needs_break` (the line before has
// no line end).
std::string InsertedKeyLine(bool needs_break, const std::string& eol, const Text& key,
                            const Text& value);

// The new text of the key line starting at `start` (its line end not included) when set to
// `value`, the key spelled as the file spells it.
std::string KeyLineText(const std::string& bytes, size_t start, const Text& value);

// `out` becomes `bytes` with the line "key=value" at `at`, led by `eol` when the line before
// (whose text ends at `before_end`) has no line end.
void InsertKeyLineBytes(const std::string& bytes, size_t at, size_t before_end,
                        const std::string& eol, const Text& key, const Text& value,
                        std::string& out);

// `out` becomes `bytes` with the key line from `start` to `end` (its line end kept) set to
// `value`, the key spelled as the file spells it.
void SetKeyLineBytes(const std::string& bytes, size_t start, size_t end, const Text& value,
                     std::string& out);

// `out` becomes `bytes` with "[section]" and "key=value" added at the end.
void AppendSectionBytes(const std::string& bytes, const std::string& eol, const Text& section,
                        const Text& key, const Text& value, std::string& out);

}  // namespace qm
