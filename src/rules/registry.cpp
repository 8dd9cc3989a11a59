#include "rules/registry.h"

#include <cstring>

#include "files/file_services.h"
#include "rules/game_value.h"
#include "ini/line_scan.h"
#include "ini/profile_file.h"
#include "ini/profile_index.h"

namespace qm {

namespace {

// True for a header line naming exactly this section: "[name]", optionally followed by blanks
// and a comment.
bool IsHeaderOf(std::string_view trimmed, std::string_view section) {
    if (trimmed.size() < section.size() + 2 || trimmed[0] != '[') return false;
    if (trimmed.substr(1, section.size()) != section || trimmed[section.size() + 1] != ']')
        return false;
    std::string_view rest = TrimBlanksAndTabs(trimmed.substr(section.size() + 2));
    return rest.empty() || rest[0] == ';';
}

// Calls fn(line) for every line of the body that starts at `body`, up to the next header.
// Lines of a UTF-8 file are converted one by one.
template <typename Fn>
void ForEachLineOfBody(std::string_view text, size_t body, bool utf8, Fn fn) {
    ForEachLine(text, body, [&](const ScannedLine& line) {
        std::string_view t = TrimBlanksAndTabs(line.text);
        if (!t.empty() && t[0] == '[') return false;  // the next section begins
        if (t.empty() || t[0] == ';') return true;
        if (utf8) fn(std::string_view(Utf8ToGbk(line.text)));
        else fn(line.text);
        return true;
    });
}

// Calls fn(line) for every line of the section's body, or returns false when the section is
// missing. With asGbk, the section is named in GBK and the lines of a UTF-8 file are converted
// one by one; without, names and lines are the file's own bytes.
template <typename Fn>
bool ForEachBodyLine(std::string_view text, const Text& section, Fn fn, bool asGbk = true) {
    const bool utf8 = asGbk && IsUtf8Text(text);
    const Text header = utf8 ? GbkToUtf8(section) : section;
    size_t body = std::string_view::npos;
    ForEachLineStartingWith(text, ByteOrderMarkLength(text), '[', [&](const ScannedLine& line) {
        if (!IsHeaderOf(TrimBlanksAndTabs(line.text), header)) return true;
        body = line.next;
        return false;
    });
    if (body == std::string_view::npos) return false;
    ForEachLineOfBody(text, body, utf8, fn);
    return true;
}

// The same on the parse the reads share: its header lines are known, so the section is found
// without a walk over the bytes. Every line the walk above takes for the header holds a "]",
// so the parse has it among its headers.
template <typename Fn>
bool ForEachBodyLine(ProfileFile& pf, const Text& section, Fn fn) {
    const bool utf8 = pf.IsUtf8();
    const Text header = utf8 ? GbkToUtf8(section) : section;
    for (const SectionBlock& sec : pf.sections) {
        if (!IsHeaderOf(TrimBlanksAndTabs(pf.HeaderLine(sec)), header)) continue;
        ForEachLineOfBody(pf.bytes, sec.header_next, utf8, fn);
        return true;
    }
    return false;
}

template <typename Fn>
bool ForEachBodyLine(const std::string& file, const Text& section, Fn fn) {
    ProfileFile* pf = SharedProfile(file);
    return pf && ForEachBodyLine(*pf, section, fn);
}

void AddEntry(std::vector<RegistryEntry>& entries, std::string_view line) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return;
    const std::string_view value = line.substr(eq + 1);
    entries.push_back(RegistryEntry{Text(line.substr(0, eq)), RegistryIdOfValue(value),
                                    RegistryCommentOfValue(value)});
}

}  // namespace

Text RegistryIdOfValue(std::string_view value) {
    value = value.substr(0, value.find('\0'));  // a value ends at a NUL byte, as a read ends it
    const size_t semicolon = FindBytes(value, ";");
    if (semicolon != std::string_view::npos) value = value.substr(0, semicolon);
    Text id;
    id.reserve(value.size());
    for (size_t i = 0; i < value.size();) {
        size_t width;
        if (IsBlankAt(value, i, width)) {
            i += width;
            continue;
        }
        const size_t n = CharLength(value, i);
        id.append(value, i, n);
        i += n;
    }
    return id;
}

Text RegistryCommentOfValue(std::string_view value) {
    const size_t semicolon = FindBytes(value, ";");
    if (semicolon == std::string_view::npos) return {};
    value.remove_prefix(semicolon + 1);
    // Character by character, so the second byte of a Chinese character is never taken for
    // the start of a blank.
    size_t begin = std::string_view::npos, end = 0;
    for (size_t i = 0, width; i < value.size(); i += width) {
        if (IsBlankAt(value, i, width)) continue;
        width = CharLength(value, i);
        if (begin == std::string_view::npos) begin = i;
        end = i + width;
    }
    return begin == std::string_view::npos ? Text() : Text(value.substr(begin, end - begin));
}

std::vector<RegistryEntry> ReadRegistry(const std::string& file, const Text& section) {
    std::vector<RegistryEntry> entries;
    ForEachBodyLine(file, section, [&](std::string_view line) { AddEntry(entries, line); });
    return entries;
}

bool TryReadRegistry(const std::string& file, const Text& section,
                     std::vector<RegistryEntry>& entries) {
    entries.clear();
    std::string bytes;
    if (!TryReadTextFile(file, bytes)) return false;
    // The command line's keys and ids print the file's own bytes, in any encoding.
    ForEachBodyLine(std::string_view(bytes), section,
                    [&](std::string_view line) { AddEntry(entries, line); }, false);
    return true;
}

std::vector<RegistryEntry> RegistryOfBytes(std::string_view bytes, const Text& section) {
    std::vector<RegistryEntry> entries;
    ForEachBodyLine(bytes, section, [&](std::string_view line) { AddEntry(entries, line); });
    return entries;
}

std::vector<RegistryEntry> RegistryOfProfile(ProfileFile& file, const Text& section) {
    std::vector<RegistryEntry> entries;
    ForEachBodyLine(file, section, [&](std::string_view line) { AddEntry(entries, line); });
    return entries;
}

TextList IdsOf(std::vector<RegistryEntry> entries) {
    TextList ids;
    for (RegistryEntry& e : entries)
        if (!e.id.empty()) ids.push_back(std::move(e.id));
    return ids;
}

TextList RegistryIds(const std::string& file, const Text& section) {
    return IdsOf(ReadRegistry(file, section));
}

bool RegistrySectionExists(const std::string& file, const Text& section) {
    return ForEachBodyLine(file, section, [](std::string_view) {});
}

TextList ListSectionKeys(const std::string& file, const Text& section) {
    TextList keys;
    for (RegistryEntry& e : ReadRegistry(file, section)) keys.push_back(std::move(e.key));
    return keys;
}

Text SectionKeysText(const std::string& file, const Text& section) {
    return JoinText(ListSectionKeys(file, section), "|");
}

}  // namespace qm
