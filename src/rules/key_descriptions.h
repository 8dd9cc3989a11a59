// One-line Chinese descriptions of the keys a modder meets most in the sections of units,
// weapons, projectiles and warheads, for the full key table.
#pragma once

#include <string_view>
#include <vector>

#include "ini/gbk_text.h"

namespace qm {

// The context under which the descriptions are marked for translation; the windows show a
// description translated under it.
inline constexpr const char* kKeyDescriptionContext = "KeyDescriptions";

// The description of a key (ASCII letter case not significant), GBK; empty when the program
// does not know the key.
Text KeyDescription(std::string_view key);

// The keys the program describes, as its table spells them, in the table's order.
std::vector<std::string_view> DescribedKeys();

}  // namespace qm
