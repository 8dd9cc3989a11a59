/*
 * Groups findings by message plus upper-cased value, keeping groups in order of first appearance,
 * and formats a group as one tab-separated line.
 */
#include "rules/finding_groups.h"

#include <unordered_map>

namespace qm {

std::vector<FindingGroup> GroupFindings(const std::vector<RulesFinding>& findings) {
    std::vector<FindingGroup> groups;
    std::unordered_map<Text, size_t> byKey;  // message, NUL, upper value -> group
    for (size_t i = 0; i < findings.size(); ++i) {
        const RulesFinding& f = findings[i];
        Text key = f.message;
        // The NUL separator keeps "ab"+"c" and "a"+"bc" apart as keys.
        key += '\0';
        key += UpperAscii(f.value);
        // A new key maps to the index its group is about to take; a repeated key keeps its first
        // group's index.
        auto [it, added] = byKey.try_emplace(std::move(key), groups.size());
        if (added) groups.push_back({f.message, f.value, {}});
        groups[it->second].places.push_back(i);
    }
    return groups;
}

Text GroupLine(const FindingGroup& group) {
    return group.message + "\t" + group.value + "\t" + NumberText(static_cast<long long>(group.places.size()));
}

}  // namespace qm
