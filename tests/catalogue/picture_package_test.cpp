/*
 * Checks the built-in picture package, in which each entry is a unit name, a JPEG and the same
 * name again, and checks the functions that look pictures up in it or on disk. SplitBuiltinPackage
 * walks the package using the known names in kNames, and its result is the reference that every
 * lookup is compared with. ReadHeader then checks each picture's frame header. TinyJpeg and Entry
 * build small packages for edge cases. The PictureFiles fixture points the program directory at a
 * fresh temporary folder for each test and clears it afterwards, and PictureCli runs the
 * command-line tool and captures its exit status and output.
 */
#include "catalogue/picture_package.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include <set>
#include <string>
#include <vector>

#include "files/file_services.h"
#include "ini/gbk_text.h"
#include "support/temp_dir.h"

namespace {

using qm::Gbk;
using qm::Text;

// The entry names of the built-in package, in file order.
const char* const kNames[] = {
    "控制中心", "Aegis Cruiser", "Aircraft Carrier", "Airforce Command Headquarters",
    "Allied Airforce Command Headquarters", "Allied Attack Dog", "Allied Barracks",
    "Allied Battle Lab", "Allied Chrono Sphere", "Allied Construction Yard",
    "Allied Gap Generator", "Allied Grand Cannon", "Allied Ore Processor", "Allied Ore Refinery",
    "Allied Patriot Missile", "Allied Pill Box", "Allied Power Plant",
    "Allied Robot Control Center", "Allied Service Depot", "Allied Shipyard", "Allied Wall",
    "Allied War Factory", "Attack Dog", "Battle Fortress", "Black Eagle", "BlackHawk Transport",
    "Chaos Drone", "Chrono Commando", "Chrono Ivan", "Chrono Legionnaire", "Chrono Miner",
    "Chrono Sphere", "Cloning Vats", "CONS", "Crazy Ivan", "Desolater", "Destroyer", "Dolphin",
    "Dreadnought", "Engineer", "FALC", "Flak Cannon", "Flak Track", "Flak Trooper",
    "Floating Disk", "GAAIRC", "Gap Generator", "GAPRIS", "GASPST", "Gattling Tank", "GAWETH",
    "GI", "Giant Squid", "Grand Cannon", "GTNK", "Guardian GI", "Hover Transport Yuri", "IFV",
    "Kirov Airship", "Landing Craft", "LTNK", "LUNR", "MCV", "MTNK", "NAINDP", "NAIRON",
    "NATSLA", "Nuclear Missile Silo", "Nuclear Reactor", "Patriot Missile", "Pill Box",
    "Power Plant", "Prism Tank", "Psi-Corp Trooper", "Radar Tower", "Rhino Heavy Tank", "ROBO",
    "ROCK", "RTNK", "Sea Scorpion", "SEAL", "Sentry Gun", "Shock Trooper", "Slave Miner",
    "Sniper", "Soviet Barracks", "Soviet Battle Bunker", "Soviet Battle Lab",
    "Soviet Construction Vehicle", "Soviet Flak Cannon", "Soviet Iron Curtain Device",
    "Soviet MIG", "Soviet Nuclear Missile Silo", "Soviet Nuclear Reactor", "Soviet Ore Refinery",
    "Soviet Radar Tower", "Soviet Sentry Gun", "Soviet Service Depot", "Soviet Shipyard",
    "Soviet Spy Plane", "Soviet Tesla Reactor", "Soviet Wall", "Soviet War Factory", "Spy",
    "Tank Destroyer", "Tanya", "Terror Drone", "Tesla Reactor", "Tesla Tank", "TRS", "TRST",
    "TRUCKA", "Typhoon Attack Sub", "V3 Launcher", "War Miner", "YABRCK", "YAYARD",
    "Yuri Battle Lab", "Yuri Bio Reactor", "Yuri Boomer", "Yuri Brute", "Yuri Citadel Wall",
    "Yuri Clone", "Yuri Cloning Vats", "Yuri Construction Vehicle", "Yuri Gattling Cannon",
    "Yuri Genetic Mutator Device", "Yuri Grinder", "Yuri Initiate", "Yuri Ore Refinery",
    "Yuri Prime", "Yuri Psychic Sensor", "Yuri Psychic Tower", "Yuri Puppet Master",
    "Yuri Tank Bunker", "Yuri Virus", "Yuri War Factory", "Yuri", "YURIX", "磁电坦克",
};
// The tests index entries by position (5, 22, 109, 110, 139), so this list must keep the package's
// file order as well as its length.
static_assert(std::size(kNames) == 140);

// One entry cut from a package: its GBK name, and the picture bytes from start-of-image through
// end-of-image, without the names around them.
struct PackageEntry {
    Text name;
    std::string jpeg;
};

// Casting through unsigned char keeps a byte such as 0xFF at 255 instead of turning it negative
// where char is signed. There is no bounds check, so callers must check the size first.
unsigned Byte(const std::string& s, size_t i) { return static_cast<unsigned char>(s[i]); }

// Splits the built-in package by its known names: each entry must be the name, a JPEG
// (start-of-image ... end-of-image) and the name again, and nothing may be left over.
std::vector<PackageEntry> SplitBuiltinPackage(const std::string& package) {
    // On the first failure to close an entry, the walk stops and returns what it has so far, so
    // the size checks in the tests fail instead of reading past the package.
    std::vector<PackageEntry> entries;
    size_t pos = 0;
    for (const char* utf8 : kNames) {
        const Text name = Gbk(utf8);
        // A mismatch is recorded but the walk goes on, so one bad name does not hide the rest.
        EXPECT_EQ(package.compare(pos, name.size(), name), 0) << utf8 << " opens its entry";
        const size_t begin = pos + name.size();
        // The closing name must directly follow the end-of-image marker FF D9. A copy of the name
        // inside the picture's data, or at the start of a longer later name, does not count.
        const size_t close = package.find("\xFF\xD9" + name, begin);
        EXPECT_NE(close, std::string::npos) << utf8 << " closes its entry";
        if (close == std::string::npos) return entries;
        // Adding 2 keeps the FF D9 marker inside the picture. For example, the name "GI" at 100
        // gives begin 102; a close at 600 gives end 602, the picture is bytes 102 to 601, and the
        // next entry starts at 604.
        const size_t end = close + 2;
        entries.push_back({name, package.substr(begin, end - begin)});
        pos = end + name.size();
    }
    // Once all 140 names are consumed, any trailing bytes mean the package holds something kNames
    // does not describe.
    EXPECT_EQ(pos, package.size()) << "nothing follows the last entry";
    return entries;
}

// Frame header facts of a JPEG, read from its marker segments up to the scan.
struct JpegHeader {
    bool jfif = false;      // APP0 "JFIF" right after the start-of-image marker
    bool baseline = false;  // SOF0 frame
    // Set for any other start-of-frame marker from C1 to CF. C4, C8 and CC are left out because
    // they are not frame markers in JPEG.
    bool otherFrame = false;
    // Both come from the SOF0 segment and stay 0 when the picture has none.
    int width = 0;
    int height = 0;
};

JpegHeader ReadHeader(const std::string& jpeg) {
    JpegHeader h;
    // If the data is shorter than 4 bytes or lacks the start-of-image marker, every field keeps
    // its default, so the picture fails the jfif and baseline checks.
    if (jpeg.size() < 4 || Byte(jpeg, 0) != 0xFF || Byte(jpeg, 1) != 0xD8) return h;
    size_t i = 2;
    bool firstSegment = true;
    // Each step needs a 0xFF marker byte plus the 2-byte marker and 2-byte length to fit. Anything
    // else, such as a truncated file, ends the walk.
    while (i + 4 <= jpeg.size() && Byte(jpeg, i) == 0xFF) {
        const unsigned marker = Byte(jpeg, i + 1);
        // The big-endian segment length counts its own two bytes but not the marker, which is why
        // the step below adds 2. A segment at 2 with length 16 puts the next marker at 20.
        const size_t length = Byte(jpeg, i + 2) << 8 | Byte(jpeg, i + 3);
        // Only the first segment after start-of-image can make the picture JFIF. The 5-byte
        // compare includes the terminating NUL.
        if (firstSegment) h.jfif = marker == 0xE0 && jpeg.compare(i + 4, 5, std::string("JFIF\0", 5)) == 0;
        firstSegment = false;
        if (marker == 0xC0) {
            h.baseline = true;
            // In SOF0, the 2-byte length is followed by one precision byte, then the height and
            // then the width, each big-endian.
            h.height = static_cast<int>(Byte(jpeg, i + 5) << 8 | Byte(jpeg, i + 6));
            h.width = static_cast<int>(Byte(jpeg, i + 7) << 8 | Byte(jpeg, i + 8));
        } else if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                   marker != 0xCC) {
            h.otherFrame = true;
        }
        // Compressed data follows the scan header and is not made of segments, so the walk ends
        // here.
        if (marker == 0xDA) break;
        i += 2 + length;
    }
    return h;
}

// A small hand-made JPEG: start-of-image, a comment segment, a scan header, scan data, and
// end-of-image. The comment and the scan data are free bytes, so a test can hide a name there.
std::string TinyJpeg(const std::string& comment = "c", const std::string& scanData = "\x12\x34") {
    std::string j = "\xFF\xD8";
    // The comment segment's length counts its own two length bytes, so the comment "c" gives 3,
    // written as 00 03.
    const size_t comLength = comment.size() + 2;
    j += "\xFF\xFE";
    j += static_cast<char>(comLength >> 8);
    j += static_cast<char>(comLength & 0xFF);
    j += comment;
    // A fixed scan header; the free scan bytes follow it. There is no frame segment, so these
    // pictures are not meant to pass the header checks.
    j += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
    j += scanData;
    // Ending with FF D9 lets a name placed right after the picture close an entry.
    j += "\xFF\xD9";
    return j;
}

// The same name, picture, name layout that SplitBuiltinPackage expects.
std::string Entry(const Text& name, const std::string& jpeg) { return name + jpeg + name; }

TEST(BuiltinPicturePackage, HoldsTheNamedEntriesInOrderEachA60x48BaselineJfif) {
    const std::string package = qm::BuiltinPicturePackage();
    const auto entries = SplitBuiltinPackage(package);
    // If the split fails, the test stops here instead of checking a partial list.
    ASSERT_EQ(entries.size(), 140u);
    std::set<std::string> distinct;
    for (const auto& e : entries) {
        const JpegHeader h = ReadHeader(e.jpeg);
        EXPECT_TRUE(h.jfif) << qm::GbkToUtf8(e.name);
        EXPECT_TRUE(h.baseline) << qm::GbkToUtf8(e.name);
        EXPECT_FALSE(h.otherFrame) << qm::GbkToUtf8(e.name);
        EXPECT_EQ(h.width, 60) << qm::GbkToUtf8(e.name);
        EXPECT_EQ(h.height, 48) << qm::GbkToUtf8(e.name);
        EXPECT_GE(e.jpeg.size(), 480u) << qm::GbkToUtf8(e.name);
        EXPECT_LE(e.jpeg.size(), 1825u) << qm::GbkToUtf8(e.name);
        // Identical pictures collapse to one element in the set, so the count check below fails if
        // any two entries share the same bytes.
        distinct.insert(e.jpeg);
    }
    EXPECT_EQ(distinct.size(), entries.size()) << "every entry has a picture of its own";
}

TEST(BuiltinPicturePackage, EveryNameFindsExactlyItsOwnPicture) {
    // Covers the names that first occur elsewhere: inside a longer name ("Attack Dog" in
    // "Allied Attack Dog", "Yuri" in "Hover Transport Yuri", "Spy" in "Soviet Spy Plane"),
    // across two entries ("TRS" closing one entry and "TRST" opening the next), and the last
    // entry "磁电坦克".
    const std::string package = qm::BuiltinPicturePackage();
    // The split gives the expected bytes, so each lookup is compared against an independent walk
    // of the package.
    const auto entries = SplitBuiltinPackage(package);
    ASSERT_EQ(entries.size(), 140u);
    for (const auto& e : entries)
        EXPECT_EQ(qm::FindPictureInPackage(package, e.name), e.jpeg) << qm::GbkToUtf8(e.name);

    // The Soviet dog, not the Allied one.
    EXPECT_EQ(qm::FindPictureInPackage(package, "Attack Dog"), entries[22].jpeg);
    // Without this, the lookup above would also pass if both dog entries held the same picture.
    EXPECT_NE(entries[22].jpeg, entries[5].jpeg);
    // Entry 109 is "TRS", so its closing name runs straight into the opening "TRST" of entry 110.
    EXPECT_EQ(qm::FindPictureInPackage(package, "TRST"), entries[110].jpeg);
    // The package stores names in GBK, so the Chinese name is converted before the lookup.
    EXPECT_EQ(qm::FindPictureInPackage(package, Gbk("磁电坦克")), entries[139].jpeg);
}

TEST(BuiltinPicturePackage, NamesWithoutAnEntry) {
    const std::string package = qm::BuiltinPicturePackage();
    const auto entries = SplitBuiltinPackage(package);
    ASSERT_EQ(entries.size(), 140u);
    // An empty name finds nothing rather than matching at every position.
    EXPECT_EQ(qm::FindPictureInPackage(package, ""), "");
    EXPECT_EQ(qm::FindPictureInPackage(package, "Apocalypse Tank"), "");
    // Names match by exact bytes. "Attack" only ever appears inside longer names: its first
    // occurrence is in the opening name of entry 5, and the expected result runs from there to its
    // next occurrence, in that entry's closing name.
    EXPECT_EQ(qm::FindPictureInPackage(package, "attack dog"), "") << "letter case counts";
    // Found only inside other names: the plain cut from the first occurrence to the next.
    EXPECT_EQ(qm::FindPictureInPackage(package, "Attack"),
              " Dog" + entries[5].jpeg + "Allied ");
}

TEST(FindPictureInPackage, HandMadePackages) {
    const std::string a = TinyJpeg("a");
    const std::string b = TinyJpeg("b");
    const std::string c = TinyJpeg("c");
    struct Case {
        const char* what;
        std::string package;
        Text name;
        std::string expected;
    };
    // When no real entry exists, the expected results show a cut from the end of the name's first
    // occurrence to its next non-overlapping occurrence, or to the package end. In
    // "xABABAyyABAzz", "ABA" first ends at 4, the overlapping copy at 3 is skipped, and the next
    // is at 8, giving "BAyy".
    const Case cases[] = {
        {"single entry", Entry("Tank", a), "Tank", a},
        {"entry after its name inside an earlier one", Entry("Big Dog", a) + Entry("Dog", b),
         "Dog", b},
        {"entry after overlapping occurrences", Entry("TRS", a) + Entry("TRST", b), "TRST", b},
        {"prefix of the next entry's name", Entry("TRS", a) + Entry("TRST", b), "TRS", a},
        {"entry after a name that is also a prefix of a later closing name",
         Entry("Hover Yuri", a) + Entry("Yuri Lab", b) + Entry("Yuri", c), "Yuri", c},
        {"no entry: piece after the first occurrence",
         Entry("Hover Yuri", a) + Entry("Yuri Lab", b), "Yuri", a + "Hover "},
        {"no entry: the cut does not overlap", "xABABAyyABAzz", "ABA", "BAyy"},
        {"no entry: up to the end", "headNAMEtail", "NAME", "tail"},
        {"package ending in the only occurrence", Entry("Tank", a) + "Lone", "Lone", ""},
        {"picture without its closing name is not an entry",
         "Ship" + a + "junk" + "Ship" + "rest", "Ship", a + "junk"},
        {"name inside the comment of its picture", Entry("Dog", TinyJpeg("a Dog here")), "Dog",
         TinyJpeg("a Dog here")},
        {"name inside the scan data of its picture",
         Entry("GI", TinyJpeg("x", std::string("\x01GI\xFF\x00\x02", 6))), "GI",
         TinyJpeg("x", std::string("\x01GI\xFF\x00\x02", 6))},
        {"missing name", Entry("Tank", a), "Ship", ""},
        {"empty name", Entry("Tank", a), "", ""},
        {"empty package", "", "Tank", ""},
    };
    // Each failure message names its case.
    for (const auto& c : cases)
        EXPECT_EQ(qm::FindPictureInPackage(c.package, c.name), c.expected) << c.what;
}

// Sends program-directory lookups to a temporary folder for each test. TearDown clears the setting
// so later tests do not use a removed folder.
class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override { qm::SetProgramDirectoryForTests(dir.path()); }
    void TearDown() override { qm::SetProgramDirectoryForTests(""); }
    // The member is built before SetUp runs, so its path exists when SetUp uses it.
    qmtest::TempDir dir;
};

TEST_F(PictureFiles, PathsAreBesideTheProgram) {
    EXPECT_EQ(qm::PicturePackagePath(), dir.file("Picture.pic"));
    EXPECT_EQ(qm::PlaceholderPicturePath(), dir.file("None.pic"));
}

TEST_F(PictureFiles, EnsureWritesTheBuiltinPackageOnlyWhenMissing) {
    // With no package on disk, the built-in bytes are written out unchanged.
    qm::EnsurePicturePackage();
    EXPECT_EQ(qmtest::Slurp(dir.file("Picture.pic")), qm::BuiltinPicturePackage());

    const std::string own = Entry("Tank", TinyJpeg("own"));
    // A package the user replaced must survive the next Ensure call and be the one that lookups
    // read.
    qmtest::Spit(dir.file("Picture.pic"), own);
    qm::EnsurePicturePackage();
    EXPECT_EQ(qmtest::Slurp(dir.file("Picture.pic")), own) << "an existing package is kept";
    EXPECT_EQ(qm::FindUnitPicture(qm::PicturePackagePath(), "Tank"), TinyJpeg("own"));

    // After removal, lookups find nothing until Ensure writes the built-in package again, which
    // has an entry for "GI".
    ASSERT_TRUE(qm::RemoveFile(dir.file("Picture.pic")));
    EXPECT_EQ(qm::FindUnitPicture(qm::PicturePackagePath(), "GI"), "");
    qm::EnsurePicturePackage();
    EXPECT_NE(qm::FindUnitPicture(qm::PicturePackagePath(), "GI"), "");
}

TEST_F(PictureFiles, MissingPackageGivesNothing) {
    // A missing file and a missing directory both give an empty result, as does the appearance
    // lookup.
    EXPECT_EQ(qm::FindUnitPicture(dir.file("Picture.pic"), "GI"), "");
    EXPECT_EQ(qm::FindUnitPicture(dir.file("nowhere/Picture.pic"), "GI"), "");
    EXPECT_EQ(qm::AppearancePictureBytes("GI"), "");
}

TEST_F(PictureFiles, UnitPictureFallsBackToThePlaceholderAppearanceDoesNot) {
    const std::string tank = TinyJpeg("tank");
    const std::string placeholder = TinyJpeg("none");
    qmtest::Spit(dir.file("Picture.pic"), Entry("Tank", tank));

    EXPECT_EQ(qm::UnitPictureBytes("Tank"), tank);
    // With no placeholder file, a missing unit gives empty bytes.
    EXPECT_EQ(qm::UnitPictureBytes("Ship"), "") << "no None.pic yet";

    qmtest::Spit(dir.file("None.pic"), placeholder);
    EXPECT_EQ(qm::UnitPictureBytes("Tank"), tank);
    EXPECT_EQ(qm::UnitPictureBytes("Ship"), placeholder);
    // An empty name also falls back to the placeholder.
    EXPECT_EQ(qm::UnitPictureBytes(""), placeholder);

    // The appearance lookup returns only real entries and never the placeholder.
    EXPECT_EQ(qm::AppearancePictureBytes("Tank"), tank);
    EXPECT_EQ(qm::AppearancePictureBytes("Ship"), "");
    EXPECT_EQ(qm::AppearancePictureBytes(""), "");
}

// quillmere-ini picture NAME: the built-in package's bytes on standard output.
struct CliRun {
    // Stays -1 when popen fails or the process does not exit normally.
    int status = -1;
    std::string out;
};

CliRun PictureCli(const std::string& nameUtf8) {
    // The name is single-quoted for the shell, and stderr is discarded so that out holds only the
    // picture bytes.
    const std::string command = std::string(QM_CLI_PATH) + " picture '" + nameUtf8 + "' 2>/dev/null";
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, so the exit code has to be extracted from it.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(PictureCommand, WritesTheLookedUpBytesOrFails) {
    const auto entries = SplitBuiltinPackage(qm::BuiltinPicturePackage());
    ASSERT_EQ(entries.size(), 140u);
    struct Case {
        const char* name;
        int status;
        std::string out;
    };
    // Found names exit 0 and print exactly the split's bytes; UTF-8 Chinese arguments find entries
    // stored under GBK names. An unknown or empty name exits 1 and prints nothing.
    const Case cases[] = {
        {"TRST", 0, entries[110].jpeg},
        {"Attack Dog", 0, entries[22].jpeg},
        {"磁电坦克", 0, entries[139].jpeg},
        {"控制中心", 0, entries[0].jpeg},
        {"Apocalypse Tank", 1, ""},
        {"", 1, ""},
    };
    for (const auto& c : cases) {
        const CliRun run = PictureCli(c.name);
        EXPECT_EQ(run.status, c.status) << c.name;
        EXPECT_EQ(run.out, c.out) << c.name;
    }
}

}  // namespace
