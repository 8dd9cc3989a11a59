// The editor's backup policy: the rules file (RulesPath, and the game directory's Rules.ini
// and Rulesmd.ini that a template replaces), once per run. The settings file Install.ini gets
// none.
#pragma once

#include "files/backups.h"

namespace qm {

BackupPolicy EditorBackupPolicy();

}  // namespace qm
