#include "ui/cameo_image.h"

#include <gtest/gtest.h>

namespace {

TEST(CameoImageTest, PixelsBecomeArgbWithTheirTransparency) {
    const qm::RgbaImage picture{3, 2, {
        0, 0, 0, 0,        10, 20, 30, 255,   255, 128, 0, 255,  //
        1, 2, 3, 255,      0, 0, 0, 0,        200, 100, 50, 128,
    }};
    const QImage image = qm::CameoToQImage(picture);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgba(10, 20, 30, 255));
    EXPECT_EQ(image.pixel(2, 0), qRgba(255, 128, 0, 255));
    EXPECT_EQ(image.pixel(0, 1), qRgba(1, 2, 3, 255));
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
    EXPECT_EQ(image.pixel(2, 1), qRgba(200, 100, 50, 128));
    EXPECT_TRUE(image.hasAlphaChannel());
}

TEST(CameoImageTest, EmptyOrMismatchedPictureGivesNullImage) {
    EXPECT_TRUE(qm::CameoToQImage(qm::RgbaImage{}).isNull());
    EXPECT_TRUE(qm::CameoToQImage(qm::RgbaImage{2, 2, std::vector<uint8_t>(15, 1)}).isNull());
    EXPECT_TRUE(qm::CameoToQImage(qm::RgbaImage{-1, 2, {}}).isNull());
}

}  // namespace
