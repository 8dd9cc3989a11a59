// One value of a profile file for a process that asks once: the file is read once and scanned
// for the one section, without indexing the rest. The value is the one ReadProfileValue gives.
#pragma once

#include <string>

#include "store/gbk_text.h"

namespace qm {

// False when the file cannot be read (missing, a folder, no permission); otherwise true, with
// the value (empty for a missing section or key).
bool ScanProfileValue(const std::string& file, const Text& section, const Text& key, Text& value);

// The value of a key line as a profile read gives it: the text after the first "=", trimmed of
// blanks and tabs, one pair of outer quotes removed, cut to the longest value a read returns.
Text ProfileValueOfLine(std::string_view line);

}  // namespace qm
