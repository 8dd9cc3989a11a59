// The findings of a check gathered by what they say: one unknown country named in a thousand
// places is one group of a thousand places, not a thousand lines to read.
#pragma once

#include <vector>

#include "ini/gbk_text.h"
#include "rules/rules_check.h"

namespace qm {

struct FindingGroup {
    Text message;
    Text value;                  // as the group's first finding spells it
    std::vector<size_t> places;  // indexes of its findings, in their order
};

// The findings that share message and value (names in any letter case, as the game compares
// them), in the order of each group's first finding.
std::vector<FindingGroup> GroupFindings(const std::vector<RulesFinding>& findings);

// A group as one line of text: MESSAGE, VALUE and the number of places, joined by tabs.
Text GroupLine(const FindingGroup& group);

}  // namespace qm
