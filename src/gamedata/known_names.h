// File names the game's archives are known to hold: the archives the look-up mounts, the
// string tables, the rules and art files, palettes. Archives keep only IDs; these give the
// listing of `quillmere-ini archive` its names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

// The top-level archives in the order the game searches them (see game_files.h).
const std::vector<std::string>& MountedArchiveNames();
// The archives found inside those, in the order they are mounted.
const std::vector<std::string>& NestedArchiveNames();

// The known name with this archive ID, or "" when none is known.
const std::string& KnownNameOf(std::uint32_t id);

}  // namespace qm
