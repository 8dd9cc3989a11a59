// quillmere-ini: profile reads and writes from the command line, over the editor's own store.
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/cli_language.h"
#include "cli/commands.h"
#include "files/backups.h"

namespace {

using qmcli::Args;

struct Command {
    const char* name;
    const char* usage;  // the arguments, as the usage shows them
    int (*run)(const Args&);
};

// In the order the usage lists them.
constexpr Command kCommands[] = {
    {"get", "FILE SECTION KEY", qmcli::RunGet},
    {"set", "FILE SECTION KEY VALUE", qmcli::RunSet},
    {"delete", "FILE SECTION KEY", qmcli::RunDelete},
    {"keys", "FILE SECTION", qmcli::RunKeys},
    {"ids", "FILE SECTION", qmcli::RunIds},
    {"template", "ra2|yr FILE", qmcli::RunTemplate},
    {"list", "FILE ra2|yr infantry|vehicles|aircraft|buildings|countries|weapons", qmcli::RunList},
    {"picture", "NAME > out.jpg", qmcli::RunPicture},
    {"backups", "FILE", qmcli::RunBackups},
    {"restore", "FILE BACKUP", qmcli::RunRestore},
    {"check", "FILE ra2|yr [--summary]   (--summary: MESSAGE<TAB>VALUE<TAB>COUNT a line)", qmcli::RunCheck},
    {"diff", "FILE ra2|yr   (lost: SECTION<TAB>KEY<TAB>STOCK for a key, SECTION alone for a section)",
     qmcli::RunDiff},
    {"batch", "FILE < lines get|set|delete<TAB>SECTION<TAB>KEY[<TAB>VALUE]", qmcli::RunBatch},
    {"strings", "DIR [LABEL]   (LABEL<TAB>VALUE, UTF-8; \\n \\t \\\\ for breaks, tabs, backslashes)",
     qmcli::RunStrings},
    {"archive", "DIR|FILE.mix [NAME]   (ARCHIVE<TAB>ID<TAB>SIZE<TAB>NAME, or NAME's bytes)",
     qmcli::RunArchive},
    {"cameo", "DIR ID > out.png", qmcli::RunCameo},
    {"find", "FILE TEXT   (SECTION<TAB>KEY<TAB>VALUE, UTF-8; SECTION<TAB><TAB> for a section's name)",
     qmcli::RunFind},
};

void PrintUsage(FILE* to) {
    bool first = true;
    for (const Command& c : kCommands) {
        std::fprintf(to, "%s quillmere-ini %s %s\n", first ? "usage:" : "      ", c.name, c.usage);
        first = false;
    }
    std::fprintf(to, "       quillmere-ini --help | --version\n");
}

// --help and --version; -1 for any other arguments.
int RunProgramOption(int argc, char** argv) {
    if (argc != 2) return -1;
    if (std::strcmp(argv[1], "--help") == 0) {
        PrintUsage(stdout);
        std::printf("\nExit status: 0 success, 1 a file that cannot be read or written (or is "
                    "not a rules file), 2 a usage error, 3 check or diff printed findings, "
                    "find printed matches.\n");
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("quillmere-ini %s\n", QUILLMERE_VERSION);
        return 0;
    }
    return -1;
}

// What was printed must have reached its destination (a full disk is a failure).
int Finish(int status) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        if (status == 0) status = qmcli::Fail("cannot write the output");
    }
    return status;
}

int Run(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(stderr);
        return 2;
    }
    if (const int status = RunProgramOption(argc, argv); status >= 0) return status;
    const Args rest(argv + 2, argv + argc);
    for (const Command& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0) return c.run(rest);
    return qmcli::UsageError(std::string("unknown command: ") + argv[1]);
}

}  // namespace

int main(int argc, char** argv) {
    qm::SetBackupPolicy(qm::CommandLineBackupPolicy());
    qmcli::UseLocaleLanguage();
    return Finish(Run(argc, argv));
}
