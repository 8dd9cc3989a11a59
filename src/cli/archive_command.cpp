// archive DIR|FILE.mix [NAME]: the entries of a game folder's archives (or of one archive) in
// look-up order, or the bytes of one file as the look-up finds it.
#include <sys/stat.h>

#include <cstdio>

#include "cli/commands.h"
#include "gamedata/game_files.h"
#include "gamedata/known_names.h"

namespace qmcli {

int RunArchive(const Args& a) {
    if (a.size() != 1 && a.size() != 2) return UsageError("usage: archive DIR|FILE.mix [NAME]");
    struct stat st;
    if (stat(a[0].c_str(), &st) != 0) return Fail("cannot read " + a[0]);
    const auto files = S_ISDIR(st.st_mode) ? qm::GameFiles::Open(a[0])
                                           : qm::GameFiles::OpenArchive(a[0]);
    for (const std::string& p : files->Problems()) Fail(p);
    if (a.size() == 2) {
        const auto bytes = files->Read(a[1]);
        if (!bytes) return Fail("no file " + a[1] + " in " + a[0]);
        std::fwrite(bytes->data(), 1, bytes->size(), stdout);
        return 0;
    }
    if (files->archives().empty()) return Fail("no archive in " + a[0]);
    std::string out;
    char row[64];
    for (const auto& m : files->archives()) {
        for (const qm::MixEntry& e : m.archive->entries()) {
            std::snprintf(row, sizeof row, "\t%08X\t%u\t", e.id, e.size);
            out += m.name;
            out += row;
            out += qm::KnownNameOf(e.id);
            out += '\n';
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

}  // namespace qmcli
