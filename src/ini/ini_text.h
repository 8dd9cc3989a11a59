// A whole profile file parsed in one pass, the way the game reads it: a line whose first byte
// other than blanks and tabs is "[" opens a section named by the text up to the first "]";
// in a section, a line holding "=" that is not a comment is an entry. Sections of the same
// name, in any letter case, make one section to the game. Lines before the first header count
// for nothing. Names and values are views into the bytes the object holds.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ini/gbk_text.h"

namespace qm {

struct IniEntry {
    std::string_view key;    // before the first "=", without blanks and tabs around it
    std::string_view value;  // after the first "=", as stored: blanks and comment included
    size_t offset;           // first byte of the line
};

struct IniSection {
    std::string_view name;  // as the header spells it, without blanks and tabs around it
    Text upper;             // the name in upper case, for matching
    size_t offset;          // first byte of the header line
    size_t first;           // its entries are entries()[first, end)
    size_t end;
};

class IniText {
public:
    IniText() : bytes_(std::make_unique<std::string>()) {}
    explicit IniText(std::string bytes) : IniText() { Parse(std::move(bytes)); }
    IniText(const IniText&) = delete;
    IniText& operator=(const IniText&) = delete;
    IniText(IniText&&) = default;
    IniText& operator=(IniText&&) = default;

    // Reads and parses the file; false (and nothing kept) when it cannot be read.
    bool Read(const std::string& path);
    void Parse(std::string bytes);

    const std::string& bytes() const { return *bytes_; }
    const std::vector<IniSection>& sections() const { return sections_; }
    const std::vector<IniEntry>& entries() const { return entries_; }

    const IniEntry* begin(const IniSection& s) const { return entries_.data() + s.first; }
    const IniEntry* end(const IniSection& s) const { return entries_.data() + s.end; }

    // The sections of this upper-case name, in file order; none when there is no such section.
    const std::vector<size_t>& SectionsNamed(const Text& upper) const;
    bool HasSection(const Text& upper) const { return !SectionsNamed(upper).empty(); }

private:
    std::unique_ptr<std::string> bytes_;  // stays in place when the object moves
    std::vector<IniSection> sections_;
    std::vector<IniEntry> entries_;
    std::unordered_map<Text, std::vector<size_t>> byName_;
};

// True when the name equals an upper-case text regardless of ASCII letter case.
bool SameName(std::string_view name, std::string_view upper);

}  // namespace qm
