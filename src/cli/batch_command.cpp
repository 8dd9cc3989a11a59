// batch: a script of gets, sets and deletes on one file from standard input, in one process
// and one parse; the writes reach the file together.
#include <cstdio>

#include "cli/commands.h"
#include "ini/profile_script.h"

namespace qmcli {

int RunBatch(const Args& a) {
    if (a.size() != 1) return UsageError("batch takes FILE, and the commands on standard input");
    if (const int s = NotARulesFile(a[0])) return s;
    std::string script;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, stdin)) > 0) script.append(buf, n);
    if (std::ferror(stdin)) return Fail("cannot read standard input");

    std::vector<qm::ScriptCommand> commands;
    qm::ScriptError error;
    if (!qm::ParseScript(script, commands, error))
        return UsageError("line " + std::to_string(error.line) + ": " + error.why);
    qm::TextList values;
    switch (qm::RunScript(a[0], commands, values)) {
    case qm::ScriptOutcome::CannotRead: return Fail("cannot read " + a[0]);
    case qm::ScriptOutcome::CannotWrite: return WriteFailed(a[0]);
    case qm::ScriptOutcome::Done: break;
    }
    std::string out;
    for (const qm::Text& v : values) out.append(v).push_back('\n');
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

}  // namespace qmcli
