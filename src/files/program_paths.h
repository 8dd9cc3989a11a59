// Where the program reads its run-time data (None.pic) and keeps the files it writes for the
// user (Install.ini, Picture.pic). Every such path is decided here.
//
// - Portable folder (the build output, or a copied folder): everything lives beside the
//   executable, as long as that folder can be written.
// - Installed: an executable in <prefix>/bin with <prefix>/share/quillmere/None.pic reads its
//   data from <prefix>/share/quillmere.
// - Installed, or a portable folder that cannot be written: the user's files live in
//   $XDG_CONFIG_HOME/quillmere (~/.config/quillmere when that is unset, empty or relative),
//   created when a path in it is first asked for.
#pragma once

#include <string>

namespace qm {

// What the decision looks at, gathered from the running program and its environment.
struct PathFacts {
    std::string programDirectory;     // ProgramDirectory()
    bool installedDataPresent = false;  // <prefix>/share/quillmere/None.pic beside <prefix>/bin
    bool programDirectoryWritable = false;
    std::string xdgConfigHome;        // $XDG_CONFIG_HOME as set, "" when unset
    std::string home;                 // $HOME, or the account's home folder when unset
};

struct ProgramPaths {
    std::string dataDirectory;  // holds None.pic
    std::string userDirectory;  // holds Install.ini and Picture.pic
    bool perUser = false;       // userDirectory is the per-user folder, not the program's own
};

// The rule itself, free of the file system, so each case can be tried.
ProgramPaths DecideProgramPaths(const PathFacts& facts);

// The facts of the running program: ProgramDirectory(), the folders beside it, the process's
// environment.
PathFacts CurrentPathFacts();

// A file of the run-time data: DataDirectory()/name.
std::string DataFilePath(const std::string& name);

// A file the program keeps for the user. A per-user folder that does not exist yet is created
// (mode 0700, parents included); when that fails the path is still returned and the write
// that follows fails the way any unwritable settings file does.
std::string UserFilePath(const std::string& name);

}  // namespace qm
