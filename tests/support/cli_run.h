// Runs quillmere-ini as a separate program, the way a script does. QM_CLI_PATH names it.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace qmtest {

struct CliRun {
    int status;  // the exit status; 124 when it ran longer than 10 seconds
    std::string out;
    std::string err;
};

inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// `input` goes to its standard input; its standard output goes to `outFile` when one is given
// (and `out` stays empty).
inline CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "",
                     const std::string& outFile = "") {
    TempDir tmp;
    Spit(tmp.file("in"), input);
    std::string cmd = std::string("timeout 10 ") + QM_CLI_PATH;
    for (const auto& a : args) cmd += " " + ShellQuote(a);
    const std::string out = outFile.empty() ? tmp.file("out") : outFile;
    cmd += " <" + ShellQuote(tmp.file("in")) + " >" + ShellQuote(out) + " 2>" +
           ShellQuote(tmp.file("err"));
    const int st = std::system(cmd.c_str());
    return CliRun{WIFEXITED(st) ? WEXITSTATUS(st) : -1, outFile.empty() ? Slurp(out) : "",
                  Slurp(tmp.file("err"))};
}

}  // namespace qmtest
