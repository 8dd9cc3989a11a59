#include "ini/profile_edit.h"

#include "ini/line_scan.h"

namespace qm {

namespace {

bool HasLineBreak(std::string_view s) {
    return s.find('\r') != std::string_view::npos || s.find('\n') != std::string_view::npos;
}

// Reads skip every byte up to 32 before a name, the file's lines lose only blanks and tabs:
// a name led by another such byte would be written but never found again.
bool LedByControlByte(std::string_view s) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) > 32) return false;
        if (c != ' ' && c != '\t') return true;
    }
    return false;
}

bool HasNul(std::string_view s) { return s.find('\0') != std::string_view::npos; }

}  // namespace

// Names and values that would change the file's structure, or would not read back as
// written, are refused; what is wrong with them, or nullptr when nothing is.
const char* ProfileWriteProblem(const Text& section, const Text& key, const Text* value) {
    if (MatchName(section).empty()) return "empty section name";
    if (MatchName(key).empty()) return "empty key";
    if (HasLineBreak(section)) return "a line break in the section name";
    if (HasLineBreak(key)) return "a line break in the key";
    if (value && HasLineBreak(*value)) return "a line break in the value";
    if (LedByControlByte(section)) return "a control character before the section name";
    if (LedByControlByte(key)) return "a control character before the key";
    // A read ends a value at a NUL byte, as Windows does.
    if (HasNul(section) || HasNul(key) || (value && HasNul(*value))) return "a NUL byte";
    // The header must read back as this section: no "]" in the name, and no unpaired lead
    // byte at its end that would take the closing "]" as its second byte.
    if (FindBytes(section + "]", "]") != section.size()) return "\"]\" in the section name";
    if (key.find('=') != std::string::npos) return "\"=\" in the key";
    const std::string_view k = TrimBlanksAndTabs(key);
    if (!k.empty() && k[0] == '[') return "a key starting with \"[\"";
    if (!k.empty() && k[0] == ';') return "a key starting with \";\"";
    return nullptr;
}

std::string InsertedKeyLine(bool needs_break, const std::string& eol, const Text& key,
                            const Text& value) {
    std::string line;
    line.reserve(key.size() + value.size() + 1 + 2 * eol.size());
    if (needs_break) line += eol;
    line.append(key).append("=").append(value).append(eol);
    return line;
}

std::string KeyLineText(const std::string& bytes, size_t start, const Text& value) {
    const size_t eq = bytes.find('=', start);
    const std::string_view key =
        TrimBlanksAndTabs(std::string_view(bytes).substr(start, eq - start));
    std::string line;
    line.reserve(key.size() + 1 + value.size());
    line.append(key).append("=").append(value);
    return line;
}

// The bytes with a new key line at `at`, led by a line end when the line before has none.
void InsertKeyLineBytes(const std::string& bytes, size_t at, size_t before_end, const std::string& eol,
                const Text& key, const Text& value, std::string& out) {
    const std::string line = InsertedKeyLine(at == before_end, eol, key, value);
    out.reserve(bytes.size() + line.size());
    out.append(bytes, 0, at).append(line).append(bytes, at, std::string::npos);
}

// The bytes with the key line from `start` to `end` (its line end kept) set to `value`, the
// key spelled as the file spells it.
void SetKeyLineBytes(const std::string& bytes, size_t start, size_t end, const Text& value,
                 std::string& out) {
    const std::string line = KeyLineText(bytes, start, value);
    out.reserve(bytes.size() + line.size());
    out.append(bytes, 0, start).append(line).append(bytes, end, std::string::npos);
}

// The bytes with the section and its one key added at the end.
void AppendSectionBytes(const std::string& bytes, const std::string& eol, const Text& section,
                        const Text& key, const Text& value, std::string& out) {
    out.reserve(bytes.size() + section.size() + key.size() + value.size() + 3 + 3 * eol.size());
    out = bytes;
    const char last = out.empty() ? '\n' : out.back();
    const bool bom_only = out == "\xEF\xBB\xBF";
    if (last != '\n' && last != '\r' && !bom_only) out += eol;
    out += "[" + section + "]" + eol + key + "=" + value + eol;
}

}  // namespace qm
