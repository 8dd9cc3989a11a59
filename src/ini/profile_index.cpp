#include "ini/profile_index.h"

#include <cstring>

#include "ini/line_scan.h"

namespace qm {

namespace {

constexpr size_t kIndexThreshold = 24;

}  // namespace

const KeyLine* SectionBlock::Find(const Text& upper_key) {
    if (keys.size() < kIndexThreshold) {
        for (const KeyLine& k : keys)
            if (k.upper == upper_key) return &k;
        return nullptr;
    }
    if (!first_key_built) {
        first_key.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) first_key.emplace(keys[i].upper, i);
        first_key_built = true;
    }
    auto it = first_key.find(upper_key);
    return it == first_key.end() ? nullptr : &keys[it->second];
}

namespace {

// A key line of a section's body: not blank, not a comment, not a header, with a "=".
template <typename Fn>
void ForEachKeyLine(std::string_view s, size_t from, Fn fn) {
    ForEachLine(s, from, [&](const ScannedLine& line) {
        const std::string_view t = TrimBlanksAndTabs(line.text);
        if (t.empty() || t[0] == '[' || t[0] == ';') return true;
        const void* eq = std::memchr(t.data(), '=', t.size());
        if (!eq) return true;
        const size_t b = static_cast<size_t>(t.data() - s.data());
        const size_t key_end = static_cast<size_t>(static_cast<const char*>(eq) - s.data());
        fn(s.substr(b, key_end - b), line);
        return true;
    });
}

}  // namespace

void ProfileFile::Parse() {
    sections.clear();
    first_section.clear();
    const std::string& s = bytes;
    // Room for a section every few hundred bytes, as in large mods, so the list is not moved
    // again and again while it grows.
    sections.reserve(s.size() / 384 + 8);
    first_section.reserve(sections.capacity());
    line_end = "\r\n";
    // The line end of the first line is the one inserted lines get.
    ForEachLine(s, ByteOrderMarkLength(s), [&](const ScannedLine& line) {
        if (line.end < s.size() && s[line.end] == '\n') line_end = "\n";
        return false;
    });
    // Headers only: a section's key lines are indexed when it is first looked up.
    ForEachLineStartingWith(s, ByteOrderMarkLength(s), '[', [&](const ScannedLine& line) {
        const std::string_view t = TrimBlanksAndTabs(line.text);
        const size_t close = FindLastBytes(t, "]");
        if (close == std::string_view::npos) return true;
        if (!sections.empty()) sections.back().body_end = line.start;
        sections.push_back(SectionBlock{});
        SectionBlock& sec = sections.back();
        sec.upper = UpperAscii(TrimBlanksAndTabs(t.substr(1, close - 1)));
        sec.header_start = line.start;
        sec.header_end = line.end;
        sec.header_next = line.next;
        sec.body_end = s.size();
        sec.first = first_section.emplace(sec.upper, sections.size() - 1).first->second;
        return true;
    });
}

void ProfileFile::IndexKeys(SectionBlock& sec) {
    if (sec.keys_indexed) return;
    sec.keys_indexed = true;
    const std::string_view body = std::string_view(bytes).substr(0, sec.body_end);
    ForEachKeyLine(body, sec.header_next, [&](std::string_view key, const ScannedLine& line) {
        sec.keys.push_back(KeyLine{UpperAscii(TrimBlanksAndTabs(key)), line.start, line.end, line.next});
    });
}

bool ProfileFile::IsUtf8() {
    if (utf8 < 0) utf8 = IsUtf8Text(bytes) ? 1 : 0;
    return utf8 > 0;
}

SectionBlock* ProfileFile::FindSection(const Text& upper_name) {
    auto it = first_section.find(upper_name);
    if (it == first_section.end()) return nullptr;
    SectionBlock& sec = sections[it->second];
    IndexKeys(sec);
    return &sec;
}

void ProfileFile::Shift(size_t from, long long delta) {
    auto move = [&](size_t& p) {
        if (p >= from) p = static_cast<size_t>(static_cast<long long>(p) + delta);
    };
    // Lines are inserted at `from - 1` (a line's start), which the line that stood there
    // leaves: a header line starting there moves too. No other change starts a line there.
    auto moveStart = [&](size_t& p) {
        if (p + 1 >= from) p = static_cast<size_t>(static_cast<long long>(p) + delta);
    };
    for (SectionBlock& sec : sections) {
        if (!sec.keys_indexed) {
            if (sec.body_end < from) continue;
            moveStart(sec.header_start);
            move(sec.header_end);
            move(sec.header_next);
            move(sec.body_end);
            continue;
        }
        if (sec.header_next < from && (sec.keys.empty() || sec.keys.back().next < from)) continue;
        moveStart(sec.header_start);
        move(sec.header_end);
        move(sec.header_next);
        for (KeyLine& k : sec.keys) {
            move(k.line_start);
            move(k.line_end);
            move(k.next);
        }
    }
}

}  // namespace qm
