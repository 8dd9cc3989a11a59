// Values of a profile file for a process that asks a few times: the file is read once and only
// scanned as far as the sections asked for, instead of being indexed whole. The values are the
// ones ReadProfileValue gives for the same bytes.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "ini/gbk_text.h"

namespace qm {

class ProfileScan {
public:
    explicit ProfileScan(std::string bytes);
    ProfileScan(const ProfileScan&) = delete;
    ProfileScan& operator=(const ProfileScan&) = delete;

    Text Value(const Text& section, const Text& key);

private:
    // Where the body of the first section of that (upper-case) name begins; npos when none.
    size_t BodyOf(const Text& upperName);

    std::string bytes_;
    size_t scanned_;  // the headers before this offset are in bodies_
    std::unordered_map<Text, size_t> bodies_;
};

// Where a write of one key goes in a file's bytes, found as the parsed index of a whole file
// finds it (the first section of that name, the first key line of that name in it), in one
// scan and without an index: for a write to a file that is read only for that write.
struct KeySpot {
    bool section = false;  // the section exists
    bool key = false;      // the key has a line in it
    size_t line_start = 0, line_end = 0, next = 0;  // the key's line: start, end of text, next
    size_t insert_at = 0;   // where a new key line goes: after the section's last key line
    size_t before_end = 0;  // end of the text of the line before insert_at
    std::string eol = "\r\n";  // the line end of the file's first line, for new lines
};
KeySpot LocateKey(std::string_view bytes, const Text& upperSection, const Text& upperKey);

// One value of a file. False when the file cannot be read (missing, a folder, no permission);
// otherwise true, with the value (empty for a missing section or key).
bool ScanProfileValue(const std::string& file, const Text& section, const Text& key, Text& value);

// The value of a key line as a profile read gives it: the text after the first "=", trimmed of
// blanks and tabs, one pair of outer quotes removed, cut to the longest value a read returns
// and ended at a NUL byte.
Text ProfileValueOfLine(std::string_view line);

}  // namespace qm
