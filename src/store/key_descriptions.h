// One-line Chinese descriptions of the keys a modder meets most in the sections of units,
// weapons, projectiles and warheads, for the full key table.
#pragma once

#include <string_view>

#include "store/gbk_text.h"

namespace qm {

// The description of a key (ASCII letter case not significant), GBK; empty when the program
// does not know the key.
Text KeyDescription(std::string_view key);

}  // namespace qm
