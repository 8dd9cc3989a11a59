#include "gamedata/palette.h"

#include <gtest/gtest.h>

#include "gamedata/picture_writers.h"

namespace {

TEST(PaletteTest, SixBitValuesSpanTheWholeEightBitRange) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 4}, {15, 60}, {16, 65}, {31, 125},
                                         {32, 130}, {62, 251}, {63, 255}, {64, 255}, {255, 255}};
    for (auto [six, eight] : cases)
        EXPECT_EQ(qm::ScalePaletteValue(static_cast<uint8_t>(six)), eight) << six;
    for (int v = 1; v < 64; ++v)
        EXPECT_GT(qm::ScalePaletteValue(v), qm::ScalePaletteValue(v - 1)) << v;
}

TEST(PaletteTest, ReadsEveryEntryScaled) {
    qm::Palette palette;
    std::string error;
    ASSERT_TRUE(qm::ReadPalette(qmtest::WriteTestPalette(), palette, error)) << error;
    for (int i = 0; i < 256; ++i) {
        const qm::Rgb want{qm::ScalePaletteValue(i % 64), qm::ScalePaletteValue((i * 3) % 64),
                           qm::ScalePaletteValue(63 - i % 64)};
        EXPECT_EQ(palette[i], want) << i;
    }
    EXPECT_EQ(palette[63], (qm::Rgb{255, 247, 0}));  // 63, 61, 0 in six bits
}

TEST(PaletteTest, WrongSizeIsRefused) {
    for (size_t size : {size_t{0}, size_t{767}, size_t{769}, size_t{1536}}) {
        qm::Palette palette;
        std::string error;
        EXPECT_FALSE(qm::ReadPalette(std::string(size, '\1'), palette, error)) << size;
        EXPECT_NE(error.find("a palette has 768"), std::string::npos) << error;
    }
}

TEST(PaletteTest, IndexZeroIsTransparentEveryOtherOpaque) {
    qm::Palette palette;
    std::string error;
    ASSERT_TRUE(qm::ReadPalette(qmtest::WriteTestPalette(), palette, error));
    const qm::IndexedImage image{3, 1, {0, 1, 255}};
    const qm::RgbaImage rgba = qm::ApplyPalette(image, palette);
    EXPECT_EQ(rgba.width, 3);
    EXPECT_EQ(rgba.height, 1);
    const std::vector<uint8_t> want = {0, 0, 0, 0,
                                       palette[1].r, palette[1].g, palette[1].b, 255,
                                       palette[255].r, palette[255].g, palette[255].b, 255};
    EXPECT_EQ(rgba.pixels, want);
}

}  // namespace
