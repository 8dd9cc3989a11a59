// The commands of quillmere-ini. Each takes the arguments after its own name and returns the
// exit status: 0 success, 1 a file that cannot be read or written, 2 a usage error, 3 (check,
// diff and find) findings, differences or matches were printed.
#pragma once

#include "cli/cli_support.h"

namespace qmcli {

constexpr int kFound = 3;

int RunGet(const Args& a);
int RunSet(const Args& a);
int RunDelete(const Args& a);
int RunKeys(const Args& a);
int RunIds(const Args& a);
int RunTemplate(const Args& a);
int RunList(const Args& a);
int RunPicture(const Args& a);
int RunBackups(const Args& a);
int RunRestore(const Args& a);
int RunCheck(const Args& a);
int RunDiff(const Args& a);
int RunBatch(const Args& a);
int RunStrings(const Args& a);
int RunArchive(const Args& a);
int RunCameo(const Args& a);
int RunFind(const Args& a);

}  // namespace qmcli
