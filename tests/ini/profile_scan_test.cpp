// A one-shot read finds what the profile layer finds.
#include "ini/profile_scan.h"

#include <gtest/gtest.h>

#include <string>

#include "ini/profile_file.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::Spit;
using qmtest::TempDir;
using namespace std::string_literals;

// ScanProfileValue reads the file once and must give, query by query, exactly what
// ReadProfileValue gives. The file has a byte order mark, a key before any header, a padded header
// with a comment, an unclosed header, "]" inside headers, same-named sections, a non-ASCII header,
// LF, CR and commented lines, a NUL and a last line without a line end.
TEST(ProfileScan, GivesWhatAProfileReadGives) {
    const std::string tricky =
        "\xEF\xBB\xBF" "Orphan=before any section\r\n"
        "[General]\r\nName = \"Red Alert 2\" \r\nQuoted='x\r\nEmpty=\r\n"
        "  [ Spaced ]  ; comment\r\n\tKey\t=\tvalue with = sign\t\r\n"
        "[NoClose\r\nAfterNoClose=still Spaced\r\n"
        "[A]B]\r\nX=last bracket names the section\r\n"
        "[Dup]\r\nK=first\r\nk=second\r\n[DUP]\r\nK=other section\r\nOnly=in second\r\n"
        "[Gbk\x81]]\r\nK=gbk header\r\n"
        "[Lines]\nLf=1\rCr=2\r\n;Commented=3\r\n  ;K=4\r\n[Zero]\r\nZ=a\0b\r\n"
        "[Last]\r\nEnd=no line end"s;
    struct Query {
        const char* section;
        const char* key;
    } queries[] = {
        {"General", "Name"},  {"general", "NAME"}, {"General", "Quoted"}, {"General", "Empty"},
        {"General", "Orphan"}, {"Spaced", "Key"},  {" \tSpaced", "key "},  {"Spaced", "AfterNoClose"},
        {"NoClose", "AfterNoClose"}, {"A]B", "X"}, {"A", "X"},            {"Dup", "K"},
        {"Dup", "Only"},      {"Gbk\x81]", "K"},   {"Gbk\x81", "K"},       {"Lines", "Lf"},
        {"Lines", "Cr"},      {"Lines", "Commented"}, {"Lines", ";K"},     {"Zero", "Z"},
        {"Last", "End"},      {"Missing", "K"},    {"General", "Missing"}, {"", "Name"},
        {"General", ""},      {"\x01General", "\nName"},
    };
    TempDir dir;
    Spit(dir.file("r.ini"), tricky);
    Spit(dir.file("long.ini"), "[S]\r\nK=" + std::string(12000, 'v') + "\r\n");
    for (const auto& q : queries) {
        Text scanned;
        // It returns true for a readable file even when the section or key is missing, so the
        // value is compared in every case.
        ASSERT_TRUE(ScanProfileValue(dir.file("r.ini"), q.section, q.key, scanned));
        EXPECT_EQ(scanned, ReadProfileValue(dir.file("r.ini"), q.section, q.key))
            << q.section << "/" << q.key;
    }
    Text value;
    // The file name matches in any letter case.
    EXPECT_TRUE(ScanProfileValue(dir.file("R.INI"), "General", "Name", value));
    EXPECT_EQ(value, "Red Alert 2");
    EXPECT_TRUE(ScanProfileValue(dir.file("long.ini"), "S", "K", value));
    // A value longer than kMaxProfileValue comes back cut to that length.
    EXPECT_EQ(value.size(), kMaxProfileValue);
    // A missing file and a folder both give false.
    EXPECT_FALSE(ScanProfileValue(dir.file("missing.ini"), "S", "K", value));
    EXPECT_FALSE(ScanProfileValue(dir.path(), "S", "K", value));
}

}  // namespace
}  // namespace qm
