/*
 * Finds values and key positions by scanning profile bytes line by line, without building the full
 * index. ProfileScan keeps one file's bytes, how far its headers have been scanned, and where the
 * body of each section name seen so far starts, so later lookups resume instead of rescanning.
 * LocateKey makes one pass to find the section, the key's line and where a new key line would go,
 * for single writes. ScanProfileValue reads a file and returns one value from it.
 */
#include "ini/profile_scan.h"

#include "files/file_services.h"
#include "ini/line_scan.h"
#include "ini/profile_file.h"

namespace qm {

namespace {

// The name of a section header line (trimmed, starting with "["), through its last "]";
// false for a line that has no "]" and so opens no section.
bool HeaderName(std::string_view trimmed, Text& upper) {
    // The last "]" closes the name, so "[a]b]" names the section "a]b".
    const size_t close = FindLastBytes(trimmed, "]");
    if (close == std::string_view::npos) return false;
    upper = MatchName(trimmed.substr(1, close - 1));
    return true;
}

}  // namespace

Text ProfileValueOfLine(std::string_view line) {
    // The value starts after the first "=". Quotes are stripped only when both ends match: "'x'"
    // gives x, but "\"x'" stays as it is.
    std::string_view v = TrimBlanksAndTabs(line.substr(line.find('=') + 1));
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
    if (v.size() > kMaxProfileValue) v = v.substr(0, kMaxProfileValue);
    // The value ends at a NUL byte, as a profile read ends it.
    if (const size_t nul = v.find('\0'); nul != std::string_view::npos) v = v.substr(0, nul);
    return Text(v);
}

ProfileScan::ProfileScan(std::string bytes)
    : bytes_(std::move(bytes)), scanned_(ByteOrderMarkLength(bytes_)) {}

size_t ProfileScan::BodyOf(const Text& upperName) {
    auto known = bodies_.find(upperName);
    if (known != bodies_.end()) return known->second;
    size_t body = std::string_view::npos;
    // Scanning resumes at scanned_, and every header passed is recorded. emplace keeps the first
    // body for a name, so a repeated section resolves to its first occurrence.
    ForEachLineStartingWith(bytes_, scanned_, '[', [&](const ScannedLine& line) {
        scanned_ = line.next;
        Text name;
        if (!HeaderName(TrimBlanksAndTabs(line.text), name)) return true;
        auto added = bodies_.emplace(std::move(name), line.next);
        if (!added.second || added.first->first != upperName) return true;
        body = line.next;
        return false;
    });
    // After a miss the whole file has been scanned, so later misses cost only the map lookup.
    if (body == std::string_view::npos) scanned_ = bytes_.size();
    return body;
}

Text ProfileScan::Value(const Text& section, const Text& key) {
    const std::string_view s = SkipLeadingControl(section), k = SkipLeadingControl(key);
    if (s.empty() || k.empty()) return {};
    const size_t body = BodyOf(MatchName(s));
    if (body == std::string_view::npos) return {};
    const Text wantedKey = MatchName(k);
    Text value;
    // The search stops at the next real header, and the first matching key wins.
    ForEachLine(bytes_, body, [&](const ScannedLine& line) {
        const std::string_view t = TrimBlanksAndTabs(line.text);
        if (t.empty() || t[0] == ';') return true;
        if (t[0] == '[') {
            Text name;
            return !HeaderName(t, name);  // a line without "]" opens nothing
        }
        const size_t eq = t.find('=');
        if (eq == std::string_view::npos || MatchName(t.substr(0, eq)) != wantedKey) return true;
        value = ProfileValueOfLine(line.text);
        return false;
    });
    return value;
}

KeySpot LocateKey(std::string_view bytes, const Text& upperSection, const Text& upperKey) {
    KeySpot spot;
    const size_t from = ByteOrderMarkLength(bytes);
    // The first line's "\n" ending sets the line end for inserted lines; otherwise KeySpot's
    // default stays.
    ForEachLine(bytes, from, [&](const ScannedLine& line) {
        if (line.end < bytes.size() && bytes[line.end] == '\n') spot.eol = "\n";
        return false;  // only the first line
    });
    size_t body = std::string_view::npos;
    ForEachLineStartingWith(bytes, from, '[', [&](const ScannedLine& line) {
        Text name;
        if (!HeaderName(TrimBlanksAndTabs(line.text), name) || name != upperSection) return true;
        body = line.next;
        // With no key lines, a new key goes right after the header, so before_end is the header's
        // text end.
        spot.before_end = line.end;
        return false;
    });
    if (body == std::string_view::npos) return spot;
    spot.section = true;
    spot.insert_at = body;
    // Every key line moves insert_at to its end, so insertion follows the last key line, not blank
    // or comment lines after it. The matched spot stays at the first occurrence.
    ForEachLine(bytes, body, [&](const ScannedLine& line) {
        const std::string_view t = TrimBlanksAndTabs(line.text);
        if (t.empty() || t[0] == ';') return true;
        if (t[0] == '[') {
            Text name;
            return !HeaderName(t, name);  // a line without "]" opens nothing, nor is it a key
        }
        const size_t eq = t.find('=');
        if (eq == std::string_view::npos) return true;
        spot.insert_at = line.next;
        spot.before_end = line.end;
        if (!spot.key && MatchName(t.substr(0, eq)) == upperKey) {
            spot.key = true;
            spot.line_start = line.start;
            spot.line_end = line.end;
            spot.next = line.next;
        }
        return true;
    });
    return spot;
}

// False only when the file cannot be read. A missing section or key returns true with an empty
// value.
bool ScanProfileValue(const std::string& file, const Text& section, const Text& key, Text& value) {
    value.clear();
    std::string bytes;
    if (!TryReadTextFile(file, bytes)) return false;
    value = ProfileScan(std::move(bytes)).Value(section, key);
    return true;
}

}  // namespace qm
