#include "gamedata/pcx.h"

#include <gtest/gtest.h>

#include <functional>

#include "gamedata/picture_writers.h"

namespace {

// 5 x 3: runs, single bytes of 0xC0 and above (coded as runs of one), a line padded to even.
const std::vector<uint8_t> kIndexes = {
    1, 1, 1, 1, 200,  //
    0, 255, 3, 3, 7,  //
    9, 9, 9, 9, 9,
};

TEST(PcxTest, DecodesEightBitsWithItsPalette) {
    qm::RgbaImage image;
    std::string error;
    ASSERT_TRUE(qm::DecodePcx(qmtest::WritePcx(5, 3, kIndexes), image, error)) << error;
    ASSERT_EQ(image.width, 5);
    ASSERT_EQ(image.height, 3);
    for (size_t i = 0; i < kIndexes.size(); ++i) {
        const int c = kIndexes[i];
        const std::vector<uint8_t> want = {static_cast<uint8_t>(c), static_cast<uint8_t>(255 - c),
                                           static_cast<uint8_t>(c / 2), 255};
        EXPECT_EQ(std::vector<uint8_t>(image.pixels.begin() + i * 4, image.pixels.begin() + i * 4 + 4),
                  want)
            << i;
    }
}

TEST(PcxTest, DecodesThreePlanesOfRedGreenBlue) {
    std::vector<uint8_t> rgb;
    for (int i = 0; i < 6; ++i) rgb.insert(rgb.end(), {uint8_t(i * 40), uint8_t(250 - i), uint8_t(0xC5)});
    qm::RgbaImage image;
    std::string error;
    ASSERT_TRUE(qm::DecodePcx(qmtest::WritePcx(3, 2, {}, rgb), image, error)) << error;
    ASSERT_EQ(image.pixels.size(), 24u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(image.pixels[i * 4], rgb[i * 3]) << i;
        EXPECT_EQ(image.pixels[i * 4 + 1], rgb[i * 3 + 1]) << i;
        EXPECT_EQ(image.pixels[i * 4 + 2], rgb[i * 3 + 2]) << i;
        EXPECT_EQ(image.pixels[i * 4 + 3], 255) << i;
    }
}

TEST(PcxTest, RunCrossingALineEndIsRead) {
    // Two lines of 2, all one colour, coded as one run of four.
    std::string pcx = qmtest::WritePcx(2, 2, {6, 6, 6, 6});
    const std::string palette = pcx.substr(pcx.size() - 769);
    pcx.resize(128);
    pcx += "\xC4\x06" + palette;
    qm::RgbaImage image;
    std::string error;
    ASSERT_TRUE(qm::DecodePcx(pcx, image, error)) << error;
    EXPECT_EQ(image.pixels[12], 6);
}

struct CorruptPcx {
    const char* name;
    std::function<void(std::string&)> spoil;  // applied to a good 8-bit 5 x 3 file
    const char* error;
};

class CorruptPcxTest : public ::testing::TestWithParam<CorruptPcx> {};

TEST_P(CorruptPcxTest, FailsWithReason) {
    std::string pcx = qmtest::WritePcx(5, 3, kIndexes);
    GetParam().spoil(pcx);
    qm::RgbaImage image;
    image.width = 1;
    std::string error;
    EXPECT_FALSE(qm::DecodePcx(pcx, image, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    EXPECT_TRUE(image.empty());
    EXPECT_TRUE(image.pixels.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, CorruptPcxTest,
    ::testing::Values(
        CorruptPcx{"Empty", [](std::string& s) { s.clear(); }, "too short"},
        CorruptPcx{"HeaderCut", [](std::string& s) { s.resize(127); }, "too short"},
        CorruptPcx{"NotPcx", [](std::string& s) { s[0] = 'B'; }, "not a PCX"},
        CorruptPcx{"UnknownEncoding", [](std::string& s) { s[2] = 0; }, "encoding"},
        CorruptPcx{"FourBits", [](std::string& s) { s[3] = 4; }, "only 8 bits"},
        CorruptPcx{"TwoPlanes", [](std::string& s) { s[65] = 2; }, "only 8 bits"},
        CorruptPcx{"CornersReversed", [](std::string& s) { qmtest::SetU16(s, 4, 9); }, "empty picture"},
        CorruptPcx{"HugeSize",
                   [](std::string& s) { qmtest::SetU16(s, 8, 65535), qmtest::SetU16(s, 10, 65535); },
                   "more than"},
        CorruptPcx{"LineShorterThanWidth", [](std::string& s) { qmtest::SetU16(s, 66, 4); },
                   "do not fit its width"},
        CorruptPcx{"HugeLine", [](std::string& s) { qmtest::SetU16(s, 66, 65535); }, "do not fit its width"},
        CorruptPcx{"NoPalette", [](std::string& s) { s.resize(s.size() - 769); }, "palette"},
        CorruptPcx{"PaletteMarkerWrong", [](std::string& s) { s[s.size() - 769] = 0; }, "palette"},
        CorruptPcx{"DataCut", [](std::string& s) { s.erase(130, 6); }, "data ends after"},
        CorruptPcx{"DataEndsInRun",
                   [](std::string& s) { s = s.substr(0, 128) + "\xC3" + s.substr(s.size() - 769); },
                   "inside a run"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
