// String tables: reading every value form, and adding or setting a label through the write path.
#include <gtest/gtest.h>

#include "gamedata/csf_file.h"
#include "gamedata/csf_write.h"
#include "gamedata/gamedata_fixtures.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::CsfSpec;
using qmtest::MakeCsf;
using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;

const std::vector<CsfSpec> kLabels = {
    {"Name:HTNK", {"犀牛坦克"}, ""},
    {"Name:MTNK", {"灰熊坦克", "second value"}, ""},
    {"Name:Wide", {"Grizzly"}, "grizzly.wav"},
    {"GUI:Empty", {""}, ""},
    {"GUI:NoValue", {}, ""},
    {"TXT:Lines", {"a\nb\t😀"}, ""},
};

TEST(Csf, ReadsEveryValueForm) {
    CsfFile csf;
    std::string why;
    const std::string bytes = MakeCsf(kLabels, 9);
    ASSERT_TRUE(ParseCsf(bytes, csf, &why)) << why;
    EXPECT_EQ(csf.language, 9u);
    ASSERT_EQ(csf.labels.size(), kLabels.size());
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        EXPECT_EQ(csf.labels[i].name, kLabels[i].label);
        EXPECT_EQ(csf.labels[i].value, kLabels[i].values.empty() ? "" : kLabels[i].values[0]);
        EXPECT_EQ(csf.labels[i].value_count, kLabels[i].values.size());
    }
    EXPECT_EQ(csf.labels.back().end, bytes.size());
}

TEST(Csf, Utf16Conversions) {
    std::string utf16;
    ASSERT_TRUE(Utf8ToUtf16Le("中😀a", utf16));
    EXPECT_EQ(utf16, std::string("\x2D\x4E\x3D\xD8\x00\xDE\x61\x00", 8));
    EXPECT_EQ(Utf16LeToUtf8(utf16), "中😀a");
    EXPECT_EQ(Utf16LeToUtf8(std::string("\x00\xD8\x61\x00", 4)), "\xEF\xBF\xBD" "a");
    for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xE4\xB8", "\xFF"})
        EXPECT_FALSE(Utf8ToUtf16Le(bad, utf16)) << bad;
}

TEST(Csf, AddStringLabelAddsOrSetsKeepingEveryOtherByte) {
    TempDir dir;
    const std::string path = dir.file("ra2md.csf");
    const std::string before = MakeCsf(kLabels) + "trailing";
    Spit(path, before);
    std::string why;

    ASSERT_TRUE(AddStringLabel(path, "Name:NEWUNIT", "NEWUNIT", &why)) << why;
    const std::string added = Slurp(path);
    const std::string record = CsfLabelRecord("Name:NEWUNIT", "NEWUNIT");
    const std::size_t at = before.size() - 8;
    // The header's counts grow by one; every other byte is where it was.
    EXPECT_EQ(added.substr(24, at - 24), before.substr(24, at - 24));
    EXPECT_EQ(added.substr(at), record + "trailing");
    CsfFile csf;
    ASSERT_TRUE(ParseCsf(added, csf, &why)) << why;
    EXPECT_EQ(csf.labels.size(), kLabels.size() + 1);
    EXPECT_EQ(added.substr(8, 8), qmtest::U32(7) + qmtest::U32(7));

    // Setting a label in another letter case replaces its first record, all values of it,
    // keeping the label's spelling; the bytes before and after that record stay.
    CsfFile was;
    ASSERT_TRUE(ParseCsf(added, was, &why)) << why;
    ASSERT_TRUE(AddStringLabel(path, "name:mtnk", "新灰熊", &why)) << why;
    const std::string set = Slurp(path);
    ASSERT_TRUE(ParseCsf(set, csf, &why)) << why;
    EXPECT_EQ(csf.labels[1].name, "Name:MTNK");
    EXPECT_EQ(csf.labels[1].value, "新灰熊");
    EXPECT_EQ(csf.labels[1].value_count, 1u);
    EXPECT_EQ(set.substr(8, 8), qmtest::U32(7) + qmtest::U32(6));
    EXPECT_EQ(set.substr(16, was.labels[1].begin - 16), added.substr(16, was.labels[1].begin - 16));
    EXPECT_EQ(set.substr(csf.labels[2].begin), added.substr(was.labels[2].begin));
    EXPECT_EQ(csf.labels[2].value, "Grizzly");
}

TEST(Csf, AddStringLabelRefusesAndLeavesTheFile) {
    TempDir dir;
    const std::string path = dir.file("ra2md.csf");
    const std::string good = MakeCsf(kLabels);
    struct Case {
        const char* name;
        std::string bytes;
        std::string label;
        std::string value;
    } cases[] = {
        {"not a table", "hello", "A", "b"},
        {"cut short", good.substr(0, good.size() - 3), "A", "b"},
        {"empty label", good, "", "b"},
        {"line break in label", good, "A\nB", "b"},
        {"invalid UTF-8", good, "A", "\xFF"},
    };
    for (const Case& c : cases) {
        Spit(path, c.bytes);
        std::string why;
        EXPECT_FALSE(AddStringLabel(path, c.label, c.value, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
        EXPECT_EQ(Slurp(path), c.bytes) << c.name;
    }
    std::string why;
    EXPECT_FALSE(AddStringLabel(dir.file("missing.csf"), "A", "b", &why));
    EXPECT_NE(why.find("cannot read"), std::string::npos) << why;
}

}  // namespace
}  // namespace qm
