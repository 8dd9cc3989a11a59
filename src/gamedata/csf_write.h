// Writing the game's string tables: one label added or set, every other byte kept.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// The bytes of one label record with one " RTS" value, as the game stores it.
std::string CsfLabelRecord(std::string_view name, std::string_view utf8_value);

// The bytes of `bytes` (a valid CSF) with `label` set to `utf8_value`: the first record of a
// label of that name in any letter case is replaced in place (keeping its spelling), or a
// record is added after the last label; the header's counts follow. Every other byte stays.
bool SetCsfLabel(std::string_view bytes, std::string_view label, std::string_view utf8_value,
                 std::string& out, std::string* why);

// Adds (or sets) one label of the CSF file at `csf_path` through the program's one write path
// (writer lock held from the read to the rename, backup, atomic replacement). False, with the
// reason in *why, when the file cannot be read, is no valid CSF, the label or value cannot be
// stored, or the write fails.
bool AddStringLabel(const std::string& csf_path, std::string_view label,
                    std::string_view utf8_value, std::string* why);

}  // namespace qm
