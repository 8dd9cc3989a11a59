// find FILE TEXT: the sections and keys whose name or value holds a text, one a line.
#include <cstdio>

#include "cli/commands.h"
#include "rules/rules_find.h"

namespace qmcli {

int RunFind(const Args& a) {
    if (a.size() != 2 || a[1].empty()) return UsageError("find takes FILE TEXT (TEXT not empty)");
    if (const int s = NotARulesFile(a[0])) return s;
    bool readable = false;
    const auto hits = qm::FindInRulesFile(a[0], a[1], &readable);
    if (!readable) return Fail("cannot read " + a[0]);
    std::string out;
    for (const qm::RulesHit& h : hits) {
        out += qm::HitLine(h);
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return hits.empty() ? 0 : kFound;
}

}  // namespace qmcli
