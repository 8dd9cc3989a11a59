#include "gamedata/shp.h"

#include <gtest/gtest.h>

#include <functional>

#include "gamedata/picture_writers.h"

namespace {

using qmtest::ShpFrame;
using qmtest::WriteShp;

// A 5 x 3 frame with transparent pixels at its edges, inside it and a run longer than a line.
const std::vector<uint8_t> kFramePixels = {
    0, 7, 7, 0, 9,   //
    0, 0, 0, 0, 0,   //
    200, 1, 0, 255, 3,
};

// The whole 8 x 6 picture with that frame placed at 2, 1.
std::vector<uint8_t> PlacedAt(int x, int y, int width, int height) {
    std::vector<uint8_t> out(static_cast<size_t>(width) * height, 0);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            out[static_cast<size_t>(y + row) * width + x + col] = kFramePixels[row * 5 + col];
    return out;
}

class ShpFormTest : public ::testing::TestWithParam<int> {};

TEST_P(ShpFormTest, DecodesFramePlacedInTheFullPicture) {
    const std::string shp = WriteShp(8, 6, {ShpFrame{2, 1, 5, 3, GetParam(), kFramePixels}});
    qm::IndexedImage image;
    std::string error;
    ASSERT_TRUE(qm::DecodeShpFrame(shp, 0, image, error)) << error;
    EXPECT_EQ(image.width, 8);
    EXPECT_EQ(image.height, 6);
    EXPECT_EQ(image.pixels, PlacedAt(2, 1, 8, 6));
}

INSTANTIATE_TEST_SUITE_P(EachForm, ShpFormTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Form" + std::to_string(info.param); });

TEST(ShpTest, TransparentRunsOfTheThirdFormAreCountedBytes) {
    // One line of 6: 0 with count 3, then 5 and 6, then one transparent pixel by padding.
    std::string shp = WriteShp(6, 1, {ShpFrame{0, 0, 6, 1, 3, {1, 1, 1, 1, 1, 1}}});
    const size_t data = shp.size() - 8;  // 2 length bytes and the six indexes
    shp.resize(data);
    qmtest::PutU16(shp, 6);
    shp += std::string("\0\3\5\6", 4);
    qm::IndexedImage image;
    std::string error;
    ASSERT_TRUE(qm::DecodeShpFrame(shp, 0, image, error)) << error;
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{0, 0, 0, 5, 6, 0}));
}

TEST(ShpTest, FrameWithoutDataOrPixelsIsTransparentAndLaterFramesDecode) {
    const std::string shp = WriteShp(4, 2, {ShpFrame{0, 0, 4, 2, 1, {}},
                                             ShpFrame{1, 1, 2, 1, 2, {4, 0}}});
    qm::IndexedImage image;
    std::string error;
    ASSERT_TRUE(qm::DecodeShpFrame(shp, 0, image, error)) << error;
    EXPECT_EQ(image.pixels, std::vector<uint8_t>(8, 0));
    ASSERT_TRUE(qm::DecodeShpFrame(shp, 1, image, error)) << error;
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{0, 0, 0, 0, 0, 4, 0, 0}));
    EXPECT_FALSE(qm::DecodeShpFrame(shp, 2, image, error));
    EXPECT_NE(error.find("no frame 2"), std::string::npos) << error;
    EXPECT_TRUE(image.pixels.empty());
}

TEST(ShpTest, HeaderGivesSizeAndFrameCount) {
    qm::ShpHeader header;
    std::string error;
    ASSERT_TRUE(qm::ReadShpHeader(WriteShp(60, 48, {ShpFrame{}, ShpFrame{}}), header, error));
    EXPECT_EQ(header.width, 60);
    EXPECT_EQ(header.height, 48);
    EXPECT_EQ(header.frames, 2);
}

struct CorruptShp {
    const char* name;
    std::function<void(std::string&)> spoil;  // applied to a good 8 x 6 file of one frame
    int form;
    const char* error;
};

class CorruptShpTest : public ::testing::TestWithParam<CorruptShp> {};

TEST_P(CorruptShpTest, FailsWithReason) {
    const CorruptShp& c = GetParam();
    std::string shp = WriteShp(8, 6, {ShpFrame{2, 1, 5, 3, c.form, kFramePixels}});
    c.spoil(shp);
    qm::IndexedImage image;
    image.width = 1;
    std::string error;
    EXPECT_FALSE(qm::DecodeShpFrame(shp, 0, image, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.pixels.empty());
}

const size_t kHead = qmtest::ShpFrameHeaderAt(0);
const size_t kData = kHead + 24;

INSTANTIATE_TEST_SUITE_P(
    Table, CorruptShpTest,
    ::testing::Values(
        CorruptShp{"Empty", [](std::string& s) { s.clear(); }, 1, "too short"},
        CorruptShp{"SevenBytes", [](std::string& s) { s.resize(7); }, 1, "too short"},
        CorruptShp{"FirstWordNotZero", [](std::string& s) { s[0] = 1; }, 1, "not zero"},
        CorruptShp{"ZeroWidth", [](std::string& s) { qmtest::SetU16(s, 2, 0); }, 1, "empty picture"},
        CorruptShp{"ZeroHeight", [](std::string& s) { qmtest::SetU16(s, 4, 0); }, 1, "empty picture"},
        CorruptShp{"HugeSize",
                   [](std::string& s) { qmtest::SetU16(s, 2, 65535), qmtest::SetU16(s, 4, 65535); }, 1,
                   "more than"},
        CorruptShp{"NoFrames", [](std::string& s) { qmtest::SetU16(s, 6, 0); }, 1, "no frame"},
        CorruptShp{"FrameCountPastEnd", [](std::string& s) { qmtest::SetU16(s, 6, 65535); }, 1,
                   "run past"},
        CorruptShp{"FrameHeaderCut", [](std::string& s) { s.resize(kHead + 20); }, 1, "run past"},
        CorruptShp{"FrameWiderThanPicture", [](std::string& s) { qmtest::SetU16(s, kHead, 4); }, 1,
                   "outside"},
        CorruptShp{"FrameBelowPicture", [](std::string& s) { qmtest::SetU16(s, kHead + 6, 65535); },
                   1, "outside"},
        CorruptShp{"OffsetPastEnd", [](std::string& s) { qmtest::SetU32(s, kHead + 20, 0xFFFFFFFF); },
                   1, "past the end"},
        CorruptShp{"OffsetAtEnd",
                   [](std::string& s) { qmtest::SetU32(s, kHead + 20, static_cast<uint32_t>(s.size())); },
                   1, "past the end"},
        CorruptShp{"RawDataCut", [](std::string& s) { s.pop_back(); }, 1, "are left"},
        CorruptShp{"LineCut", [](std::string& s) { s.pop_back(); }, 2, "runs past the end"},
        CorruptShp{"LinesMissing", [](std::string& s) { s.resize(kData + 7); }, 2, "starts past the end"},
        CorruptShp{"LineLengthBelowTwo", [](std::string& s) { qmtest::SetU16(s, kData, 1); }, 2,
                   "less than its own two bytes"},
        CorruptShp{"LineLongerThanFrame",
                   [](std::string& s) {
                       // The first line claims the second's length bytes as two more pixels.
                       qmtest::SetU16(s, kData, 9);
                   },
                   2, "wider than the frame"},
        CorruptShp{"RunPastFrameWidth", [](std::string& s) { s[kData + 3] = 6; }, 3,
                   "wider than the frame"},
        CorruptShp{"LineEndsInsideRun",
                   [](std::string& s) {
                       // The second line (after the first's 9 bytes) is all one run: cut its
                       // count off.
                       qmtest::SetU16(s, kData + 9, 3);
                   },
                   3, "ends inside a transparent run"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every cut of a good file in each form fails cleanly or decodes a picture of the full size.
TEST(ShpTest, EveryTruncationFailsOrDecodesWhole) {
    for (int form = 1; form <= 3; ++form) {
        const std::string shp = WriteShp(8, 6, {ShpFrame{2, 1, 5, 3, form, kFramePixels}});
        for (size_t size = 0; size < shp.size(); ++size) {
            qm::IndexedImage image;
            std::string error;
            if (qm::DecodeShpFrame(std::string_view(shp).substr(0, size), 0, image, error))
                EXPECT_EQ(image.pixels.size(), 48u) << "form " << form << " cut at " << size;
            else
                EXPECT_FALSE(error.empty()) << "form " << form << " cut at " << size;
        }
    }
}

}  // namespace
