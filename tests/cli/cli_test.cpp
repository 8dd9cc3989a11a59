// quillmere-ini, run as a separate program.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace {

using qmtest::CliRun;
using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;

// Standard output goes to `out_file` when one is given.
CliRun Cli(const std::vector<std::string>& args, const std::string& out_file = "") {
    // Runs with no standard input. When out_file is given, the program's output goes there, which
    // the /dev/full cases below rely on.
    return qmtest::RunCli(args, "", out_file);
}

TEST(Cli, GetSetDeleteKeysIdsAndTemplates) {
    TempDir dir;
    const std::string f = dir.file("rules.ini");
    // A section with a commented-out entry and a value held as raw non-ASCII bytes. Get and ids
    // must print those bytes unchanged.
    Spit(f, "[VehicleTypes]\r\n1=MTNK\r\n; 2=old\r\n3=\xD6\xD0\r\n");

    // The section is found regardless of letter case: "vehicletypes" finds [VehicleTypes].
    EXPECT_EQ(Cli({"get", f, "vehicletypes", "3"}).out, "\xD6\xD0\n");
    // The commented line "; 2=old" is not a key, so only 1 and 3 are listed.
    EXPECT_EQ(Cli({"keys", f, "VehicleTypes"}).out, "1\n3\n");
    EXPECT_EQ(Cli({"ids", f, "VehicleTypes"}).out, "MTNK\n\xD6\xD0\n");
    EXPECT_EQ(Cli({"set", f, "VehicleTypes", "4", "HTNK"}).status, 0);
    EXPECT_EQ(Cli({"delete", f, "VehicleTypes", "1"}).status, 0);
    // Set appended key 4 at the end of the section, and delete removed only key 1's line. The
    // comment and the CRLF endings stay as they were.
    EXPECT_EQ(Slurp(f), "[VehicleTypes]\r\n; 2=old\r\n3=\xD6\xD0\r\n4=HTNK\r\n");

    // Template writes the stock yr file, which the following get, keys and list calls read.
    EXPECT_EQ(Cli({"template", "yr", dir.file("Rulesmd.ini")}).status, 0);
    EXPECT_EQ(Cli({"get", dir.file("Rulesmd.ini"), "General", "Name"}).out.find("Red Alert 2"), 0u);
    EXPECT_EQ(Cli({"keys", dir.file("Rulesmd.ini"), "Countries"}).out.substr(0, 2), "0\n");

    // Display items come out as UTF-8.
    const std::string yuri = Cli({"list", dir.file("Rulesmd.ini"), "yr", "infantry"}).out;
    // The same file gives YURI a different display name for yr than for ra2, so the names come
    // from the game argument.
    EXPECT_NE(yuri.find("\nYURI-克隆尤里\n"), std::string::npos);
    const std::string as_ra2 = Cli({"list", dir.file("Rulesmd.ini"), "ra2", "infantry"}).out;
    EXPECT_NE(as_ra2.find("\nYURI-尤里\n"), std::string::npos);
    EXPECT_EQ(Cli({"list", dir.file("Rulesmd.ini"), "yr", "weapons"}).out.substr(0, 13), "105mm-炮弹\n");

    // Every entry line is an entry: "+=" lines and lines sharing a key, comments and tabs cut.
    Spit(f, "[VehicleTypes]\r\n+=MYTANK\r\n+=MTNK\t; stock\r\n1=A\r\n1=B\r\n");
    EXPECT_EQ(Cli({"ids", f, "VehicleTypes"}).out, "MYTANK\nMTNK\nA\nB\n");
    // List gives MTNK its built-in name and the other IDs a placeholder name. MTNK comes first
    // here, while ids keeps file order.
    EXPECT_EQ(Cli({"list", f, "yr", "vehicles"}).out, "MTNK-灰熊坦克\nMYTANK-未知\nA-未知\nB-未知\n");
}

TEST(Cli, ExitStatusTellsUsageErrorsFromFailures) {
    TempDir dir;
    Spit(dir.file("a.ini"), "[s]\r\n");
    struct Case {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{}, 2},
        {{"frobnicate"}, 2},
        {{"get", "f"}, 2},
        {{"set", "f", "s", "k"}, 2},
        {{"template", "ra3", "f"}, 2},
        {{"list", dir.file("a.ini"), "yr", "tanks"}, 2},
        {{"list", dir.file("a.ini"), "ts", "infantry"}, 2},
        {{"list", dir.file("missing.ini"), "yr", "infantry"}, 1},
        {{"set", dir.file("no/such/dir.ini"), "s", "k", "v"}, 1},
        {{"set", dir.file("a.ini"), "s", "k", "line\nbreak"}, 2},
        {{"keys", dir.file("missing.ini"), "s"}, 1},
        {{"template", "ra2", dir.file("no/such/Rules.ini")}, 1},
        {{"get", dir.file("missing.ini"), "s", "k"}, 1},
        {{"get", dir.path(), "s", "k"}, 1},
        {{"get", dir.file("*.ini"), "s", "k"}, 1},
        {{"ids", dir.path(), "s"}, 1},
        {{"list", dir.path(), "yr", "infantry"}, 1},
        {{"get", dir.file("a.ini"), "s", "missing"}, 0},
    };
    // Status 2 marks usage errors: wrong argument counts, unknown commands, games or categories,
    // and a value with a line break. Status 1 marks files that cannot be read or written: missing,
    // a folder, a wildcard path or a missing directory.
    for (const auto& c : cases) {
        const auto r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << testing::PrintToString(c.args);
        // Errors are told in one line; without arguments the usage is printed.
        if (c.args.empty()) {
            EXPECT_NE(r.err.find("quillmere-ini get FILE SECTION KEY"), std::string::npos);
        } else if (c.status != 0) {
            // Exactly one newline on standard error, so each error is a single line.
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1)
                << testing::PrintToString(c.args) << r.err;
        }
    }

    // Output that cannot be written is a failure.
    EXPECT_EQ(Cli({"get", dir.file("a.ini"), "s", "k"}, "/dev/full").status, 1);
}

TEST(Cli, HelpAndVersionGoToStandardOutput) {
    const auto version = Cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("quillmere-ini ") + QM_VERSION + "\n");

    const auto help = Cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // rfind at position 0 tests that the help starts with the usage line.
    EXPECT_EQ(help.out.rfind("usage: quillmere-ini get FILE SECTION KEY\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("quillmere-ini template ra2|yr FILE\n"), std::string::npos);
    EXPECT_NE(help.out.find("quillmere-ini --help | --version\n"), std::string::npos);

    // Only alone are they options.
    EXPECT_EQ(Cli({"--version", "x"}).status, 2);
    EXPECT_EQ(Cli({"--help"}, "/dev/full").status, 1);
}

}  // namespace
