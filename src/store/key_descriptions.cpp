#include "store/key_descriptions.h"

namespace qm {

Text KeyDescription(std::string_view) { return {}; }

}  // namespace qm
