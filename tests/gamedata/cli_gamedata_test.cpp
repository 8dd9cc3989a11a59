// quillmere-ini strings and archive, run as a separate program on a generated game folder.
#include <gtest/gtest.h>

#include "gamedata/gamedata_fixtures.h"
#include "gamedata/mix_archive.h"
#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace {

using qmtest::MakeCsf;
using qmtest::MakeMix;
using qmtest::MixForm;
using qmtest::RunCli;
using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;

TEST(CliGameData, StringsPrintsTheTableOrOneValue) {
    TempDir dir;
    Spit(dir.file("ra2md.mix"),
         MakeMix({{"ra2md.csf", MakeCsf({{"Name:HTNK", {"犀牛坦克"}, ""},
                                         {"TXT:Two", {"line 1\nline\t2 \\"}, ""}})}},
                 MixForm::Flagged, true));
    Spit(dir.file("stringtable00.csf"), MakeCsf({{"Name:NEW", {"新单位"}, ""}}));

    const auto all = RunCli({"strings", dir.path()});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out, "Name:HTNK\t犀牛坦克\nTXT:Two\tline 1\\nline\\t2 \\\\\nName:NEW\t新单位\n");
    EXPECT_EQ(RunCli({"strings", dir.path(), "name:htnk"}).out, "犀牛坦克\n");
    EXPECT_EQ(RunCli({"strings", dir.path(), "TXT:Two"}).out, "line 1\nline\t2 \\\n");

    const auto missing = RunCli({"strings", dir.path(), "Name:NONE"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("Name:NONE"), std::string::npos);
    EXPECT_EQ(RunCli({"strings", dir.file("nowhere")}).status, 1);
    EXPECT_EQ(RunCli({"strings"}).status, 2);

    // A broken archive is named on standard error; the rest still prints.
    Spit(dir.file("expandmd01.mix"), "junk");
    const auto broken = RunCli({"strings", dir.path(), "Name:NEW"});
    EXPECT_EQ(broken.status, 0);
    EXPECT_EQ(broken.out, "新单位\n");
    EXPECT_EQ(broken.err, "quillmere-ini: expandmd01.mix: too short for an archive\n");
}

std::string Id(const std::string& name) {
    char b[16];
    std::snprintf(b, sizeof b, "%08X", qm::MixId(name));
    return b;
}

TEST(CliGameData, ArchiveListsEntriesOrWritesOne) {
    TempDir dir;
    const std::string local =
        MakeMix({{"artmd.ini", "[art]"}, {"mystery.bin", "??"}}, MixForm::Plain);
    Spit(dir.file("ra2md.mix"),
         MakeMix({{"localmd.mix", local}, {"rulesmd.ini", "[General]"}}, MixForm::Flagged));

    // ARCHIVE, ID, size, known name: nested archives after the one holding them.
    const auto of_dir = RunCli({"archive", dir.path()});
    EXPECT_EQ(of_dir.status, 0) << of_dir.err;
    EXPECT_EQ(of_dir.out, "ra2md.mix\t" + Id("localmd.mix") + "\t" + std::to_string(local.size()) +
                              "\tlocalmd.mix\n"
                              "ra2md.mix\t8218F9F4\t9\trulesmd.ini\n"
                              "ra2md.mix/localmd.mix\t" + Id("artmd.ini") + "\t5\tartmd.ini\n"
                              "ra2md.mix/localmd.mix\t" + Id("mystery.bin") + "\t2\t\n");
    EXPECT_EQ(RunCli({"archive", dir.file("ra2md.mix")}).out, of_dir.out);

    TempDir out;
    EXPECT_EQ(RunCli({"archive", dir.path(), "ARTMD.INI"}, "", out.file("o")).status, 0);
    EXPECT_EQ(Slurp(out.file("o")), "[art]");
    EXPECT_EQ(RunCli({"archive", dir.file("ra2md.mix"), "rulesmd.ini"}).out, "[General]");
    EXPECT_EQ(RunCli({"archive", dir.path(), "missing.ini"}).status, 1);
    EXPECT_EQ(RunCli({"archive", dir.file("nothing.mix")}).status, 1);
    Spit(dir.file("bad.mix"), "x");
    const auto bad = RunCli({"archive", dir.file("bad.mix")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("bad.mix: too short"), std::string::npos) << bad.err;
}

}  // namespace
