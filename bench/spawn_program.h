// Runs a program as a whole process for the command-line benchmarks.
#pragma once

#include <sys/resource.h>

#include <string>
#include <vector>

namespace qmbench {

struct ProgramRun {
    int status = -1;      // the exit status, -1 when it did not exit normally or could not start
    struct rusage usage {};  // the processor time and peak memory of the run
};

// args[0] is the program's path; standard input comes from `input`, standard output goes to
// /dev/null.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& input = "/dev/null");

}  // namespace qmbench
