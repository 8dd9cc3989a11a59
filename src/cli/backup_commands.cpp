// backups and restore: the automatic backups of a file, and putting one back.
#include <string>

#include "cli/commands.h"
#include "files/backups.h"
#include "files/file_services.h"

namespace qmcli {

int RunBackups(const Args& a) {
    if (a.size() != 1) return UsageError("backups takes FILE");
    for (const qm::BackupFile& b : qm::ListBackups(a[0]))
        PrintLine(b.path + "\t" + std::to_string(b.size) + "\t" + b.taken);
    return 0;
}

int RunRestore(const Args& a) {
    if (a.size() != 2) return UsageError("restore takes FILE BACKUP");
    for (const std::string& file : a)
        if (const int s = NotARulesFile(file)) return s;
    if (!Readable(a[1])) return Fail("cannot read " + a[1] + "; " + a[0] + " is unchanged");
    return qm::RestoreBackup(a[0], a[1]) ? 0 : WriteFailed(a[0]);
}

}  // namespace qmcli
