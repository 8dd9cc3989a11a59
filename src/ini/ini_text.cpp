/*
 * Parses a profile file's bytes into sections and key entries whose names and values are views
 * into a string the object owns, and indexes the sections by upper-case name. Read loads the file
 * and passes its bytes to Parse. Parse replaces the owned bytes first and then rebuilds every
 * list, since old views would point into the replaced text.
 */
#include "ini/ini_text.h"

#include <cstring>

#include "files/file_services.h"
#include "ini/line_scan.h"

namespace qm {

// Only ASCII lowercase letters are raised, so `upper` must already be upper case; texts of
// different byte lengths never match.
bool SameName(std::string_view name, std::string_view upper) {
    if (name.size() != upper.size()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (c != upper[i]) return false;
    }
    return true;
}

bool IniText::Read(const std::string& path) {
    std::string bytes;
    if (!TryReadTextFile(path, bytes)) {
        // An unreadable file leaves the object empty rather than holding the previous parse.
        Parse({});
        return false;
    }
    Parse(std::move(bytes));
    return true;
}

void IniText::Parse(std::string bytes) {
    *bytes_ = std::move(bytes);
    sections_.clear();
    entries_.clear();
    byName_.clear();
    const std::string_view text = *bytes_;
    entries_.reserve(text.size() / 64);  // a guess that saves most regrowing on large files
    // The scan starts past a UTF-8 byte-order mark, if there is one.
    ForEachLine(text, ByteOrderMarkLength(text), [&](const ScannedLine& line) {
        const std::string_view t = TrimBlanksAndTabs(line.text);
        if (t.empty() || t[0] == ';') return true;
        if (t[0] == '[') {
            const size_t close = t.find(']');
            const std::string_view name =
                TrimBlanksAndTabs(t.substr(1, close == t.npos ? t.npos : close - 1));
            // The previous section's entries end where this section's entries begin.
            if (!sections_.empty()) sections_.back().end = entries_.size();
            sections_.push_back(
                IniSection{name, UpperAscii(name), line.start, entries_.size(), entries_.size()});
            byName_[sections_.back().upper].push_back(sections_.size() - 1);
            return true;
        }
        if (sections_.empty()) return true;
        const void* eq = std::memchr(t.data(), '=', t.size());
        if (!eq) return true;
        const size_t at = static_cast<size_t>(static_cast<const char*>(eq) - t.data());
        // The key is trimmed, but the value keeps its blanks.
        entries_.push_back(IniEntry{TrimBlanksAndTabs(t.substr(0, at)), t.substr(at + 1), line.start});
        return true;
    });
    if (!sections_.empty()) sections_.back().end = entries_.size();
}

const std::vector<size_t>& IniText::SectionsNamed(const Text& upper) const {
    // An empty static list lets unknown names still return a reference.
    static const std::vector<size_t> none;
    auto it = byName_.find(upper);
    return it == byName_.end() ? none : it->second;
}

}  // namespace qm
