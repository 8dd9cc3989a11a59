/*
 * Decides where the program reads its run-time data and keeps the user's files. CurrentPathFacts
 * gathers what the decision needs from the running process: the program folder, whether None.pic
 * sits in the shared data folder, whether the program folder is writable, and the environment's
 * home folders. DecideProgramPaths turns those facts into folders without touching the disk.
 * DataFilePath and UserFilePath rerun both on every call and join a name to the result;
 * UserFilePath first creates a per-user folder.
 */
#include "files/program_paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "files/file_services.h"

namespace qm {

namespace {

std::string WithoutTrailingSlash(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

// <prefix>/share/quillmere for a program folder <prefix>/bin; empty for any other folder.
std::string InstalledDataDirectory(const std::string& programDirectory) {
    const std::string dir = WithoutTrailingSlash(programDirectory);
    const std::string bin = "/bin";
    if (dir.size() < bin.size() || dir.compare(dir.size() - bin.size(), bin.size(), bin) != 0)
        return {};
    // "/usr/local/bin" gives "/usr/local/share/quillmere"; "/opt/xbin" fails the "/bin" check and
    // gives empty.
    return dir.substr(0, dir.size() - bin.size()) + "/share/quillmere";
}

// $XDG_CONFIG_HOME/quillmere, or ~/.config/quillmere. The variable counts only when it holds
// an absolute path; a relative one is ignored, as the base directory rules say.
std::string PerUserDirectory(const PathFacts& facts) {
    if (!facts.xdgConfigHome.empty() && facts.xdgConfigHome.front() == '/')
        return JoinPath(facts.xdgConfigHome, "quillmere");
    if (facts.home.empty()) return {};
    return JoinPath(JoinPath(facts.home, ".config"), "quillmere");
}

// mkdir -p with the given mode for the folders it creates.
bool MakeDirectories(const std::string& dir, mode_t mode) {
    struct stat st;
    if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    // Tries each prefix that ends before a slash, skipping the leading one. For "/a/b" that is
    // "/a", then "/a/b" on the npos pass. Existing prefixes fail with EEXIST and are passed over.
    for (size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
        const std::string part = dir.substr(0, slash);
        if (mkdir(part.c_str(), mode) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // Checked again because an EEXIST on the last part may come from a file that is not a folder.
    return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

ProgramPaths DecideProgramPaths(const PathFacts& facts) {
    ProgramPaths paths;
    const std::string program = WithoutTrailingSlash(facts.programDirectory);
    const std::string shared = InstalledDataDirectory(program);
    // The bin layout alone is not enough; None.pic must also be present in the shared folder.
    const bool installed = !shared.empty() && facts.installedDataPresent;
    paths.dataDirectory = installed ? shared : program;
    paths.userDirectory = program;
    if (installed || !facts.programDirectoryWritable) {
        // Without any home folder there is nowhere better than the program's own folder.
        const std::string perUser = PerUserDirectory(facts);
        if (!perUser.empty()) {
            paths.userDirectory = perUser;
            paths.perUser = true;
        }
    }
    return paths;
}

PathFacts CurrentPathFacts() {
    PathFacts facts;
    facts.programDirectory = ProgramDirectory();
    const std::string shared = InstalledDataDirectory(facts.programDirectory);
    facts.installedDataPresent = !shared.empty() && FileExists(JoinPath(shared, "None.pic"));
    facts.programDirectoryWritable = access(facts.programDirectory.c_str(), W_OK) == 0;
    facts.xdgConfigHome = Environment("XDG_CONFIG_HOME");
    facts.home = Environment("HOME");
    if (facts.home.empty()) {
        // Used when HOME is unset or empty.
        if (const passwd* account = getpwuid(getuid()); account && account->pw_dir)
            facts.home = account->pw_dir;
    }
    return facts;
}

std::string DataFilePath(const std::string& name) {
    return JoinPath(DecideProgramPaths(CurrentPathFacts()).dataDirectory, name);
}

std::string UserFilePath(const std::string& name) {
    const ProgramPaths paths = DecideProgramPaths(CurrentPathFacts());
    // A failure is ignored here; the write to the returned path reports it.
    if (paths.perUser) MakeDirectories(paths.userDirectory, 0700);
    return JoinPath(paths.userDirectory, name);
}

}  // namespace qm
