/*
 * Builds a backup policy that covers a file only when it is the same file as RulesPath or as
 * either version's rules file in GameDirectory.
 */
#include "rules/editor_backup_policy.h"

#include "files/file_services.h"
#include "rules/settings.h"

namespace qm {

BackupPolicy EditorBackupPolicy() {
    BackupPolicy p;
    p.covers = [](const std::string& content) {
        if (!RulesPath.empty() && SameFile(content, ResolvePath(RulesPath))) return true;
        // With no game directory, only RulesPath can match.
        if (GameDirectory.empty()) return false;
        for (int version : {1, 2})
            if (SameFile(content, ResolvePath(GameDirectory + RulesFileName(version)))) return true;
        return false;
    };
    return p;
}

}  // namespace qm
