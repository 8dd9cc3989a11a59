// Type registries: the entries of one section, read by parsing the file's lines.
//
// Every line with "=" in the section is an entry, whatever its key: lines that share a key
// each count, and so does every "+=" line. An entry's ID is its value as the game reads it,
// with the comment cut and every blank and tab removed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ini/gbk_text.h"

namespace qm {

struct ProfileFile;

// Registry section names.
inline const char* const kInfantryTypes = "InfantryTypes";
inline const char* const kVehicleTypes = "VehicleTypes";
inline const char* const kAircraftTypes = "AircraftTypes";
inline const char* const kBuildingTypes = "BuildingTypes";
inline const char* const kCountries = "Countries";

struct RegistryEntry {
    Text key;  // the text before "=", leading blanks kept
    Text id;   // the value up to its first ";", without blanks or tabs; may be empty
    Text comment;  // what follows that ";", blanks and tabs around it trimmed; may be empty
};

// The entries of the section in file order; empty when the file or the section is missing.
// The section header must match exactly (letter case significant), and may follow a UTF-8
// byte-order mark on the first line. Keys and IDs are GBK text, also from a UTF-8 file
// (IsUtf8Text), whose lines are converted.
std::vector<RegistryEntry> ReadRegistry(const std::string& file, const Text& section);

// The same, telling a file that cannot be read from one without the section: false then.
// Names and entries are the file's own bytes, converted from no encoding (for the command
// line, which passes bytes through).
bool TryReadRegistry(const std::string& file, const Text& section,
                     std::vector<RegistryEntry>& entries);

// The same from the bytes of a rules file already read.
std::vector<RegistryEntry> RegistryOfBytes(std::string_view bytes, const Text& section);

// The same from the parse the reads share (SharedProfile).
std::vector<RegistryEntry> RegistryOfProfile(ProfileFile& file, const Text& section);

// The IDs of the entries in entry order, empty ones left out, repeats kept.
TextList RegistryIds(const std::string& file, const Text& section);
TextList IdsOf(std::vector<RegistryEntry> entries);

// True when the file has the section header (matched as ReadRegistry matches it).
bool RegistrySectionExists(const std::string& file, const Text& section);

// The keys of the section's entries, in file order.
TextList ListSectionKeys(const std::string& file, const Text& section);
// The same keys joined with "|".
Text SectionKeysText(const std::string& file, const Text& section);

// The comment of a registry value: the text after its first ";", with the blanks (ASCII or
// full-width) and tabs around it trimmed; empty when there is none.
Text RegistryCommentOfValue(std::string_view value);

// The ID a registry value names: the text before the first ";", every blank (ASCII or
// full-width) and tab removed.
Text RegistryIdOfValue(std::string_view value);

}  // namespace qm
