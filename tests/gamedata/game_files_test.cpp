// A game folder's look-up order, nested archives, the string table assembled from it, and the
// cache that keeps them while nothing changed.
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "gamedata/game_files.h"
#include "gamedata/gamedata_fixtures.h"
#include "gamedata/string_table.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::MakeCsf;
using qmtest::MakeMix;
using qmtest::MixForm;
using qmtest::Spit;
using qmtest::TempDir;

const MixKey& Key() { return qmtest::TestKeys().pub; }

TEST(GameFiles, LooseFirstThenExpansionsHighToLowThenMainThenNested) {
    TempDir dir;
    Spit(dir.file("RulesMD.INI"), "loose");
    Spit(dir.file("expandmd01.mix"),
         MakeMix({{"rulesmd.ini", "e01"}, {"art.ini", "e01"}}, MixForm::Flagged));
    Spit(dir.file("EXPANDMD02.MIX"),
         MakeMix({{"art.ini", "e02"}, {"sound.ini", "e02"}}, MixForm::Encrypted, true));
    Spit(dir.file("expand05.mix"), MakeMix({{"theme.ini", "ra2 expansion"}}, MixForm::Plain));
    const std::string local =
        MakeMix({{"ai.ini", "nested"}, {"sound.ini", "nested"}}, MixForm::Encrypted);
    Spit(dir.file("ra2md.mix"),
         MakeMix({{"sound.ini", "main"}, {"localmd.mix", local}, {"theme.ini", "main"}},
                 MixForm::Flagged, true));
    Spit(dir.file("ra2.mix"), MakeMix({{"ai.ini", "ra2"}, {"eva.ini", "ra2"}}, MixForm::Plain));

    const auto g = GameFiles::Open(dir.path(), Key());
    EXPECT_TRUE(g->Problems().empty()) << g->Problems()[0];
    std::vector<std::string> order;
    for (const auto& m : g->archives()) order.push_back(m.name);
    EXPECT_EQ(order, (std::vector<std::string>{"expandmd02.mix", "expandmd01.mix", "expand05.mix",
                                               "ra2md.mix", "ra2.mix", "ra2md.mix/localmd.mix"}));
    const std::pair<const char*, const char*> expected[] = {
        {"rulesmd.ini", "loose"}, {"ART.INI", "e02"},  {"sound.ini", "e02"},
        {"theme.ini", "ra2 expansion"}, {"eva.ini", "ra2"}, {"ai.ini", "ra2"},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(g->Read(name), value) << name;
    EXPECT_EQ(g->Where("rulesmd.ini"), dir.file("RulesMD.INI"));
    EXPECT_EQ(g->Where("sound.ini"), "expandmd02.mix");
    EXPECT_FALSE(g->Has("missing.ini"));
    EXPECT_EQ(g->Read("missing.ini"), std::nullopt);
    EXPECT_EQ(g->SizeOf("art.ini"), 3u);
}

TEST(GameFiles, NestedArchiveFoundLooseFirst) {
    TempDir dir;
    Spit(dir.file("ra2md.mix"),
         MakeMix({{"localmd.mix", MakeMix({{"ai.ini", "inside"}}, MixForm::Flagged)}},
                 MixForm::Flagged));
    Spit(dir.file("LocalMD.mix"), MakeMix({{"ai.ini", "loose archive"}}, MixForm::Flagged));
    const auto g = GameFiles::Open(dir.path(), Key());
    EXPECT_EQ(g->Read("ai.ini"), "loose archive");
    EXPECT_EQ(g->archives().back().name, "localmd.mix");
}

TEST(StringTable, AssembledInTheGamesOrder) {
    TempDir dir;
    Spit(dir.file("RA2MD.csf"), MakeCsf({{"Name:A", {"loose A"}, ""},
                                         {"Name:D", {"d1"}, ""},
                                         {"name:d", {"d2"}, ""},
                                         {"Name:W", {"wide"}, "w.wav"}}));
    Spit(dir.file("langmd.mix"),
         MakeMix({{"ra2md.csf", MakeCsf({{"Name:A", {"hidden"}, ""}})}}, MixForm::Encrypted));
    Spit(dir.file("language.mix"),
         MakeMix({{"ra2.csf", MakeCsf({{"Name:A", {"ra2 A"}, ""}, {"Name:B", {"ra2 B"}, ""}})}},
                 MixForm::Encrypted, true));
    Spit(dir.file("expandmd01.mix"),
         MakeMix({{"stringtable00.csf",
                   MakeCsf({{"Name:B", {"st00 B"}, ""}, {"Name:C", {"st00 C"}, ""}})}},
                 MixForm::Plain));
    Spit(dir.file("stringtable01.csf"),
         MakeCsf({{"NAME:C", {"st01 C"}, ""}, {"Name:C", {"st01 C again"}, ""}}));

    const auto g = GameFiles::Open(dir.path(), Key());
    const StringTable t = StringTable::Load(*g);
    EXPECT_TRUE(t.Problems().empty());
    const std::pair<const char*, const char*> expected[] = {
        {"Name:A", "loose A"}, {"name:a", "loose A"}, {"Name:B", "st00 B"},
        {"Name:C", "st01 C"},  {"Name:D", "d1"},     {"NAME:W", "wide"},
    };
    for (const auto& [label, value] : expected) {
        ASSERT_TRUE(t.Find(label)) << label;
        EXPECT_EQ(*t.Find(label), value) << label;
    }
    EXPECT_EQ(t.Find("Name:Missing"), nullptr);
    EXPECT_EQ(t.size(), 5u);
    EXPECT_EQ(t.entries().front().first, "Name:A");
    EXPECT_EQ(t.sources(), (std::vector<std::string>{dir.file("RA2MD.csf"), "language.mix/ra2.csf",
                                                     "expandmd01.mix/stringtable00.csf",
                                                     dir.file("stringtable01.csf")}));
    EXPECT_EQ(StringTable::LooseTables(*g),
              (std::vector<std::string>{dir.file("RA2MD.csf"), dir.file("stringtable01.csf")}));
}

TEST(GameFilesCache, KeptWhileNothingChanged) {
    TempDir dir;
    Spit(dir.file("ra2md.mix"), MakeMix({{"ai.ini", "1"}}, MixForm::Flagged));
    Spit(dir.file("ra2md.csf"), MakeCsf({{"Name:A", {"one"}, ""}}));
    const auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(60)); };
    settle();
    const auto first = CachedGameFiles(dir.path());
    EXPECT_EQ(CachedGameFiles(dir.path()), first);
    const auto table = CachedStringTable(dir.path());
    EXPECT_EQ(CachedStringTable(dir.path()), table);
    EXPECT_EQ(*table->Find("Name:A"), "one");

    // A string table rewritten in place (same folder entry) is seen.
    Spit(dir.file("ra2md.csf"), MakeCsf({{"Name:A", {"two"}, ""}}));
    settle();
    EXPECT_EQ(*CachedStringTable(dir.path())->Find("Name:A"), "two");
    // So is a new archive in the folder.
    Spit(dir.file("expandmd01.mix"), MakeMix({{"ai.ini", "2"}}, MixForm::Flagged));
    settle();
    EXPECT_EQ(CachedGameFiles(dir.path())->Read("ai.ini"), "2");
}

}  // namespace
}  // namespace qm
