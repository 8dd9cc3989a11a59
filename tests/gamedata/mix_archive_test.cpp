// Archive indexes in every form the game ships, entry IDs and entry reads.
#include <gtest/gtest.h>

#include "gamedata/gamedata_fixtures.h"
#include "gamedata/mix_archive.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::MakeMix;
using qmtest::MixForm;
using qmtest::Spit;
using qmtest::TempDir;

TEST(MixId, GameIdsOfNames) {
    // The published ID of XCC's name database entry, and the padding rule for each length % 4.
    EXPECT_EQ(MixId("local mix database.dat"), 0x366E051Fu);
    EXPECT_EQ(MixId("rulesmd.ini"), 0x8218F9F4u);
    EXPECT_EQ(MixId("RA2MD.CSF"), 0xBD835079u);
    EXPECT_EQ(MixId("ra2md.csf"), MixId("Ra2Md.Csf"));
    EXPECT_EQ(MixId("a"), 0xEB978531u);
    EXPECT_EQ(MixId("abcd"), 0xDB1720A5u);
}

struct FormCase {
    MixForm form;
    bool checksum;
};

class MixForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(MixForms, IndexAndEntriesRead) {
    TempDir dir;
    const std::string big(100000, 'x');
    const std::vector<qmtest::MixItem> items = {
        {"ra2md.csf", "table"}, {"rulesmd.ini", "[General]\r\n"}, {"empty.txt", ""}, {"big.bin", big}};
    const std::string path = dir.file("a.mix");
    Spit(path, MakeMix(items, GetParam().form, GetParam().checksum));

    std::string why;
    const auto a = MixArchive::OpenFile(path, qmtest::TestKeys().pub, &why);
    ASSERT_TRUE(a) << why;
    EXPECT_EQ(a->encrypted(), GetParam().form == MixForm::Encrypted);
    EXPECT_EQ(a->checksummed(), GetParam().checksum);
    ASSERT_EQ(a->entries().size(), items.size());
    for (const auto& item : items) {
        const MixEntry* e = a->Find(item.name);
        ASSERT_TRUE(e) << item.name;
        EXPECT_EQ(a->Read(*e), item.bytes) << item.name;
    }
    EXPECT_EQ(a->Find("RULESMD.INI"), a->Find("rulesmd.ini"));
    EXPECT_EQ(a->Find("missing.ini"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(AllForms, MixForms,
                         ::testing::Values(FormCase{MixForm::Plain, false},
                                           FormCase{MixForm::Flagged, false},
                                           FormCase{MixForm::Flagged, true},
                                           FormCase{MixForm::Encrypted, false},
                                           FormCase{MixForm::Encrypted, true}));

TEST(MixArchive, EncryptedIndexNeedsItsKey) {
    TempDir dir;
    Spit(dir.file("a.mix"), MakeMix({{"a.ini", "x"}}, MixForm::Encrypted));
    std::string why;
    EXPECT_FALSE(MixArchive::OpenFile(dir.file("a.mix"), GameMixKey(), &why));
    EXPECT_NE(why.find("decrypt"), std::string::npos) << why;
}

TEST(MixArchive, GameKeyOpensWhatItsPublishedPrivateExponentSealed) {
    // The game's private exponent is public too; an index sealed with it opens with the
    // program's one constant, which checks the modulus and the 39-byte blocks of the game.
    const qmtest::TestKeyPair& game = qmtest::GameKeys();
    TempDir dir;
    Spit(dir.file("a.mix"), MakeMix({{"ra2md.csf", "table"}}, MixForm::Encrypted, true, &game));
    std::string why;
    const auto a = MixArchive::OpenFile(dir.file("a.mix"), GameMixKey(), &why);
    ASSERT_TRUE(a) << why;
    EXPECT_EQ(a->Read(*a->Find("ra2md.csf")), "table");
}

TEST(MixArchive, GameKeyBlockSize) {
    EXPECT_EQ(MixKeyBlockSize(GameMixKey()), 80u);
    EXPECT_EQ(MixKeyBytesPerBlock(GameMixKey()), 39u);
    EXPECT_EQ(MixKeyBlockSize(qmtest::TestKeys().pub), 80u);
}

TEST(MixArchive, NestedArchiveAndFirstOfEqualIds) {
    TempDir dir;
    const std::string inner = MakeMix({{"artmd.ini", "art"}}, MixForm::Encrypted);
    // Two entries with one ID: the first in the index is the one read.
    Spit(dir.file("a.mix"), MakeMix({{"localmd.mix", inner}, {"x.ini", "1"}, {"x.ini", "2"}},
                                    MixForm::Flagged, true));
    std::string why;
    const auto a = MixArchive::OpenFile(dir.file("a.mix"), qmtest::TestKeys().pub, &why);
    ASSERT_TRUE(a) << why;
    EXPECT_EQ(a->Read(*a->Find("x.ini")), "1");
    const auto nested = a->OpenNested(*a->Find("localmd.mix"), qmtest::TestKeys().pub, &why);
    ASSERT_TRUE(nested) << why;
    EXPECT_EQ(nested->Read(*nested->Find("artmd.ini")), "art");
}

}  // namespace
}  // namespace qm
