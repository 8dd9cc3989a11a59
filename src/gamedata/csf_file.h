// The game's string tables (CSF files). Layout, little-endian:
//   header  " FSC", u32 version, u32 label count, u32 value count, u32 unused, u32 language
//   label   " LBL", u32 value count, u32 name length, the name (ASCII)
//   value   " RTS" or "WRTS", u32 length in UTF-16 units, the UTF-16LE text with every byte
//           inverted; "WRTS" then has u32 length and that many bytes of an extra ASCII value
// A label with several values shows the first. Text comes out as UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct CsfLabel {
    std::string name;   // as the file spells it
    std::string value;  // the first value, UTF-8 ("" for a label without values)
    std::uint32_t value_count = 0;
    // Where the label's record lies in the file: [begin, end).
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct CsfFile {
    std::uint32_t version = 3;
    std::uint32_t language = 0;
    std::vector<CsfLabel> labels;  // in file order, duplicates kept
};

// Reads a whole CSF file's bytes. False, with a one-line reason in *why, for a file that is
// not a string table, is cut short or lies about its sizes; nothing is read out of bounds.
bool ParseCsf(std::string_view bytes, CsfFile& out, std::string* why);

// UTF-16LE to UTF-8 (unpaired surrogates become U+FFFD) and back (false for invalid UTF-8).
std::string Utf16LeToUtf8(std::string_view utf16le);
bool Utf8ToUtf16Le(std::string_view utf8, std::string& out);

}  // namespace qm
