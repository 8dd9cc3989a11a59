// check: the references of a rules file that name nothing, one finding a line, or with
// --summary one line for each message and value with the number of places.
#include <algorithm>

#include "cli/cli_language.h"
#include "cli/commands.h"
#include "gamedata/cameo_check.h"
#include "files/file_services.h"
#include "rules/finding_groups.h"
#include "ini/gbk_text.h"
#include "rules/rules_check.h"

namespace qmcli {

int RunCheck(const Args& args) {
    Args a = args;
    const auto summaryAt = std::find(a.begin(), a.end(), "--summary");
    const bool summary = summaryAt != a.end();
    if (summary) a.erase(summaryAt);
    if (a.size() != 2 || !GameOfWord(a[1])) return UsageError("check takes FILE ra2|yr [--summary]");
    if (const int s = NotARulesFile(a[0])) return s;
    bool readable = false;
    auto findings = qm::CheckRules(a[0], GameOfWord(a[1]), &readable);
    if (!readable) return Fail("cannot read " + a[0]);
    // The game folder is the rules file's: its cameos are checked too.
    for (qm::RulesFinding& f : qm::CameoFindingsInFolder(a[0], qm::FolderOf(a[0]), GameOfWord(a[1])))
        findings.push_back(std::move(f));
    if (summary) {
        for (qm::FindingGroup& g : qm::GroupFindings(findings)) {
            g.message = CoreText(qm::kRulesCheckContext, g.message);
            PrintLine(qm::GbkToUtf8(qm::GroupLine(g)));
        }
    } else {
        for (const qm::RulesFinding& f : findings)
            PrintLine(qm::GbkToUtf8(f.section + "\t" + f.key + "\t" + f.value + "\t" +
                                    CoreText(qm::kRulesCheckContext, f.message)));
    }
    return findings.empty() ? 0 : kFound;
}

}  // namespace qmcli
