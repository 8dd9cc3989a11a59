// check: the references of a rules file that name nothing, one finding a line.
#include "cli/commands.h"
#include "gamedata/cameo_check.h"
#include "store/file_services.h"
#include "store/gbk_text.h"
#include "store/rules_check.h"

namespace qmcli {

int RunCheck(const Args& a) {
    if (a.size() != 2 || !GameOfWord(a[1])) return UsageError("check takes FILE ra2|yr");
    bool readable = false;
    auto findings = qm::CheckRules(a[0], GameOfWord(a[1]), &readable);
    if (!readable) return Fail("cannot read " + a[0]);
    // The game folder is the rules file's: its cameos are checked too.
    for (qm::RulesFinding& f : qm::CameoFindingsInFolder(a[0], qm::FolderOf(a[0]), GameOfWord(a[1])))
        findings.push_back(std::move(f));
    for (const qm::RulesFinding& f : findings)
        PrintLine(qm::GbkToUtf8(f.section + "\t" + f.key + "\t" + f.value + "\t" + f.message));
    return findings.empty() ? 0 : kFound;
}

}  // namespace qmcli
