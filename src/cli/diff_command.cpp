// diff: what a rules file changes against the stock rules of its game, one change a line.
#include "cli/commands.h"
#include "ini/gbk_text.h"
#include "rules/rules_diff.h"

namespace qmcli {

int RunDiff(const Args& a) {
    if (a.size() != 2 || !GameOfWord(a[1])) return UsageError("diff takes FILE ra2|yr");
    if (const int s = NotARulesFile(a[0])) return s;
    bool readable = false;
    const auto changes = qm::DiffRules(a[0], GameOfWord(a[1]), &readable);
    if (!readable) return Fail("cannot read " + a[0]);
    for (const qm::RulesChange& c : changes) PrintLine(qm::GbkToUtf8(qm::ChangeLine(c)));
    return changes.empty() ? 0 : kFound;
}

}  // namespace qmcli
