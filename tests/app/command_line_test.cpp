// The program as a command: --help and --version answer on the terminal without a display,
// and anything else on the command line is a usage error.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace qmtest {
namespace {

struct ProgramRun {
    int status;
    std::string out, err;
};

// Runs the program with no display at all: no X or Wayland display, and the X platform asked
// for, so making any window would abort it.
ProgramRun RunProgram(const std::string& args) {
    TempDir tmp;
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 " +
                            std::string(QM_PROGRAM_PATH) + " " + args + " >" + tmp.file("out") +
                            " 2>" + tmp.file("err") + " </dev/null";
    const int st = std::system(cmd.c_str());
    return ProgramRun{WIFEXITED(st) ? WEXITSTATUS(st) : -1, Slurp(tmp.file("out")), Slurp(tmp.file("err"))};
}

TEST(CommandLine, VersionAndHelpNeedNoDisplay) {
    for (const char* option : {"--version", "-v"}) {
        const ProgramRun r = RunProgram(option);
        EXPECT_EQ(r.status, 0) << option << r.err;
        EXPECT_EQ(r.out, std::string("quillmere ") + QM_VERSION + "\n");
        EXPECT_EQ(r.err, "");
    }
    for (const char* option : {"--help", "-h"}) {
        const ProgramRun r = RunProgram(option);
        EXPECT_EQ(r.status, 0) << option << r.err;
        EXPECT_NE(r.out.find("Usage: quillmere [options]"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("--version"), std::string::npos);
        EXPECT_NE(r.out.find("--help"), std::string::npos);
        EXPECT_EQ(r.err, "");
    }
}

TEST(CommandLine, UnknownOptionsAndArgumentsPrintTheUsage) {
    for (const char* args : {"--frobnicate", "-x", "Rulesmd.ini", "--version=2"}) {
        const ProgramRun r = RunProgram(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("quillmere: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("Usage: quillmere [options]"), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace qmtest
