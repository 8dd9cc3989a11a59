#include "rules/rules_document.h"

namespace qm {

RulesDocument Rules;

}  // namespace qm
