#include "store/profile_index.h"

#include <cstring>

#include "store/line_scan.h"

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

void ProfileFile::Parse() {
    sections.clear();
    first_section.clear();
    const std::string& s = bytes;
    line_end = "\r\n";
    bool first_line = true;
    SectionBlock* current = nullptr;
    ForEachLine(s, ByteOrderMarkLength(s), [&](const ScannedLine& line) {
        if (first_line) {
            if (line.end < s.size() && s[line.end] == '\n') line_end = "\n";
            first_line = false;
        }
        const std::string_view t = TrimBlanksAndTabs(line.text);
        if (t.empty()) return true;
        const size_t b = static_cast<size_t>(t.data() - s.data());
        if (t[0] == '[') {
            const size_t close = FindLastBytes(t, "]");
            if (close != std::string_view::npos) {
                sections.push_back(SectionBlock{});
                SectionBlock& sec = sections.back();
                sec.upper = UpperAscii(TrimBlanksAndTabs(t.substr(1, close - 1)));
                sec.header_end = line.end;
                sec.header_next = line.next;
                first_section.emplace(sec.upper, sections.size() - 1);
                current = &sec;
            }
        } else if (t[0] != ';' && current) {
            const void* eq = std::memchr(t.data(), '=', t.size());
            if (eq) {
                const size_t key_end = static_cast<size_t>(static_cast<const char*>(eq) - s.data());
                current->keys.push_back(KeyLine{
                    UpperAscii(TrimBlanksAndTabs(std::string_view(s).substr(b, key_end - b))),
                    line.start, line.end, line.next});
            }
        }
        return true;
    });
}

SectionBlock* ProfileFile::FindSection(const Text& upper_name) {
    auto it = first_section.find(upper_name);
    return it == first_section.end() ? nullptr : &sections[it->second];
}

void ProfileFile::Shift(size_t from, long long delta) {
    auto move = [&](size_t& p) {
        if (p >= from) p = static_cast<size_t>(static_cast<long long>(p) + delta);
    };
    for (SectionBlock& sec : sections) {
        if (sec.header_next < from && (sec.keys.empty() || sec.keys.back().next < from)) continue;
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
