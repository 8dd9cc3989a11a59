// The parsed layout of one profile file: where its sections and key lines are. Kept with the
// file's bytes and identity so repeated reads of an unchanged file do not parse it again.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "files/file_stamp.h"
#include "ini/gbk_text.h"

namespace qm {

struct KeyLine {
    Text upper;          // the key, trimmed and upper-cased, for matching
    size_t line_start;   // first byte of the line
    size_t line_end;     // end of the line's text (its line end not included)
    size_t next;         // start of the following line
};

struct SectionBlock {
    Text upper;           // the section name, trimmed and upper-cased
    size_t first;         // index of the first section of this name (this one's, mostly)
    size_t header_start;  // first byte of the header line
    size_t header_end;    // end of the header line's text
    size_t header_next;   // start of the line after the header
    // Where the body ends (the next header line, or the end of the bytes); kept up to date
    // only until the key lines are indexed.
    size_t body_end = 0;
    // Every key line, in file order; indexed on first use (ProfileFile::FindSection), so a file
    // of thousands of sections is parsed fast and each section costs only when it is read.
    bool keys_indexed = false;
    std::vector<KeyLine> keys;
    // First key line for each key name; built on first use for large sections.
    std::unordered_map<Text, size_t> first_key;
    bool first_key_built = false;

    const KeyLine* Find(const Text& upper_key);
    void Forget() { first_key.clear(); first_key_built = false; }
};

// A change this program made to the file's bytes since they were read.
struct ProfileEdit {
    Text section;  // upper-case name of the section written
    Text key;      // upper-case name of the key written or deleted
    bool added_section = false;  // the write added the section (the list of sections changed)
};

struct ProfileFile {
    std::string bytes;
    std::vector<SectionBlock> sections;
    std::unordered_map<Text, size_t> first_section;  // upper name -> first section with it
    std::string line_end = "\r\n";                    // used for inserted lines
    bool pending = false;  // changed in memory by a batch, not yet written
    int utf8 = -1;         // whether the bytes are UTF-8 text (IsUtf8Text); -1 not worked out

    // Identity of the file on disk that these bytes came from; no program can set its change
    // time back.
    FileStamp stamp;
    bool racy = false;  // taken in the clock tick of the last change: check the content

    // Which read of a file these bytes started from: a number no other read gets, kept while
    // the content on disk is the same. With `edits`, the program's own writes since that read
    // in order, it tells results worked out from the bytes whether they still hold, and what
    // changed if not, without comparing bytes.
    uint64_t origin = 0;
    std::vector<ProfileEdit> edits;

    // Whether the bytes are UTF-8 text (IsUtf8Text), worked out once per content.
    bool IsUtf8();
    // The text of the header line of a section, as it stands in the bytes.
    std::string_view HeaderLine(const SectionBlock& sec) const {
        return std::string_view(bytes).substr(sec.header_start, sec.header_end - sec.header_start);
    }
    // Where a section's body ends: the start of the next header line, or the end of the bytes.
    size_t BodyEnd(size_t index) const {
        return index + 1 < sections.size() ? sections[index + 1].header_start : bytes.size();
    }

    void Parse();
    // The first section of that name, its key lines indexed.
    SectionBlock* FindSection(const Text& upper_name);
    void IndexKeys(SectionBlock& sec);
    // Moves every recorded position at or after `from` by `delta` bytes.
    void Shift(size_t from, long long delta);
};

}  // namespace qm
