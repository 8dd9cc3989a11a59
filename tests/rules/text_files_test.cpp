// One reading rule for every reader (a stray NUL is a byte of its line; a value read ends at
// it), files that are not text refused by every reader and writer, and single writes to a file
// not yet read giving the same bytes as writes through the parsed file.
#include <gtest/gtest.h>

#include "files/backups.h"
#include "files/file_services.h"
#include "files/file_write.h"
#include "ini/ini_text.h"
#include "ini/profile_file.h"
#include "ini/profile_scan.h"
#include "rules/registry.h"
#include "rules/settings.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;

TEST(TextFiles, AStrayNulIsAByteOfItsLineToEveryReader) {
    TempDir dir;
    const std::string f = dir.file("rules.ini");
    Spit(f, std::string("[VehicleTypes]\r\n1=A\r\nName=x\0y\r\n2=B\r\n[B]\r\nk=v\r\n", 44));
    ASSERT_TRUE(LooksLikeText(Slurp(f)));

    std::vector<RegistryEntry> entries;
    ASSERT_TRUE(TryReadRegistry(f, "VehicleTypes", entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].key, "2");
    EXPECT_EQ(ListSectionKeys(f, "VehicleTypes"), (TextList{"1", "Name", "2"}));
    EXPECT_EQ(ReadProfileValue(f, "VehicleTypes", "2"), "B");
    EXPECT_EQ(ReadProfileValue(f, "VehicleTypes", "Name"), "x");  // a value ends at the NUL
    Text value;
    ASSERT_TRUE(ScanProfileValue(f, "B", "k", value));
    EXPECT_EQ(value, "v");
    IniText ini;
    ASSERT_TRUE(ini.Read(f));
    EXPECT_EQ(ini.entries().size(), 4u);
}

std::string WithText(std::string head) {
    return head + "\r\n[General]\r\nName=Red Alert 2\r\n[VehicleTypes]\r\n1=MTNK\r\n"
                  "[InfantryTypes]\r\n1=E1\r\n";
}

// Files a user may pick by mistake: each starts as its kind does, and holds the text of a
// rules file further on, which must not count.
struct NotText {
    const char* name;
    std::string bytes;
};
const NotText kNotText[] = {
    {"a Linux program", WithText(std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20))},
    {"a Windows program", WithText("MZ\x90")},
    {"a PNG picture", WithText(std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16))},
    {"a JPEG picture", WithText("\xFF\xD8\xFF\xE0")},
    {"UTF-16 text", std::string("\xFF\xFE[\0G\0", 6)},
    {"binary data without a header", [] {
         std::string b;
         for (int i = 0; i < 4096; ++i) b += static_cast<char>((i * 2654435761u) >> 24);
         return WithText(b);
     }()},
};

TEST(TextFiles, FilesThatAreNotTextAreRefusedBeforeAnythingIsWritten) {
    BackupPolicy every;
    every.covers = [](const std::string&) { return true; };
    SetBackupPolicy(every);
    for (const NotText& c : kNotText) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string f = dir.file("Rulesmd.ini");
        Spit(f, c.bytes);
        EXPECT_FALSE(LooksLikeText(c.bytes));
        EXPECT_TRUE(IsNotTextFile(f));
        EXPECT_FALSE(IsRulesFile(f));
        EXPECT_EQ(ReadProfileValue(f, "General", "Name"), "");
        EXPECT_FALSE(ProfileSectionExists(f, "General"));
        std::vector<RegistryEntry> entries;
        EXPECT_FALSE(TryReadRegistry(f, "VehicleTypes", entries));
        Text value;
        EXPECT_FALSE(ScanProfileValue(f, "General", "Name", value));
        IniText ini;
        EXPECT_FALSE(ini.Read(f));

        EXPECT_FALSE(WriteProfileValue(f, "General", "Name", "x"));
        EXPECT_EQ(LastWriteReason(), WriteReason::NotText);
        EXPECT_FALSE(DeleteProfileKey(f, "General", "Name"));
        EXPECT_EQ(LastWriteReason(), WriteReason::NotText);
        {
            ProfileBatch batch(f);
            EXPECT_FALSE(WriteProfileValue(f, "General", "Name", "x"));
        }
        EXPECT_EQ(Slurp(f), c.bytes);
        EXPECT_TRUE(ListBackups(f).empty());
    }
    SetBackupPolicy({});
    ForgetBackupsOfThisRun();

    // Text with a stray control byte, GBK and UTF-8 files stay text.
    EXPECT_TRUE(LooksLikeText(std::string("[A]\r\nx=1\0b\r\ny=\"a\0b\"\r\n", 21)));
    EXPECT_TRUE(LooksLikeText("\xEF\xBB\xBF[A]\r\nName=\xD0\x9F\r\n"));
    EXPECT_TRUE(LooksLikeText(Slurp(std::string(QM_TEST_DATA) + "/mod_gbk.ini")));
    EXPECT_TRUE(LooksLikeText(Slurp(std::string(QM_TEST_DATA) + "/mod_utf8_bom.ini")));
    EXPECT_TRUE(LooksLikeText(""));
}

// A write to a file not read before scans it once instead of parsing it whole; both ways must
// give the same bytes, whatever the file's shape.
TEST(TextFiles, SingleWritesGiveTheBytesOfWritesThroughTheParsedFile) {
    const std::string files[] = {
        "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n",
        "[A]\nx=1\n\n[B]\nz=3",                        // LF, no final line end
        "\xEF\xBB\xBF",                                 // a byte-order mark alone
        "",
        "; lead comment\r\nx=0\r\n[a]\r\n X = 1 ;c\r\n[A]\r\nx=2\r\ny=3\r\n",  // repeated section
        "[A]\r\n[not a header\r\nq=1\r\n;x=9\r\n\tx\t=\t1\r\n[B]",  // "[" line without "]"
        "[A]\r\n  [B] ; c\r\nx=1\rx=2\r[C]\r\n",         // CR alone
        "[A]\r\nx=1",                                    // last key line without a line end
        "[\xD6\xD0]\r\nx=1\r\n[\xB5]]\r\ny=1\r\n",        // GBK names
    };
    struct Op {
        const char* name;
        bool (*run)(const std::string& f);
    };
    const Op ops[] = {
        {"set existing", [](const std::string& f) { return WriteProfileValue(f, "a", "X", "7"); }},
        {"set new key", [](const std::string& f) { return WriteProfileValue(f, "A", "new", "v"); }},
        {"set new section", [](const std::string& f) { return WriteProfileValue(f, "Z", "k", "v"); }},
        {"set in B", [](const std::string& f) { return WriteProfileValue(f, "B", "z", ""); }},
        {"append", [](const std::string& f) { return AppendProfileValue(f, "A", "x", "8"); }},
        {"delete", [](const std::string& f) { return DeleteProfileKey(f, "A", "X"); }},
        {"delete missing", [](const std::string& f) { return DeleteProfileKey(f, "A", "none"); }},
        {"set GBK", [](const std::string& f) { return WriteProfileValue(f, "\xB5]", "y", "2"); }},
    };
    for (const std::string& bytes : files) {
        for (const Op& op : ops) {
            SCOPED_TRACE(testing::PrintToString(bytes) + " " + op.name);
            TempDir dir;
            const std::string cold = dir.file("cold.ini"), warm = dir.file("warm.ini");
            Spit(cold, bytes);
            Spit(warm, bytes);
            ReadProfileValue(warm, "A", "x");  // parsed and kept
            const bool warmOk = op.run(warm);
            const bool coldOk = op.run(cold);
            EXPECT_EQ(coldOk, warmOk);
            EXPECT_EQ(Slurp(cold), Slurp(warm));
            // And a second write on each, now both known to the profile layer or not.
            op.run(cold);
            op.run(warm);
            EXPECT_EQ(Slurp(cold), Slurp(warm));
        }
    }
}

}  // namespace
}  // namespace qm
