/*
 * Tests of the profile layer, which reads and edits INI-style files in place. Each test writes
 * bytes into a TempDir with Spit, reads or edits the file through the profile calls, and compares
 * the file's bytes with Slurp. Lookups are checked against fixed expectations and, after mixed
 * edits, against a fresh ProfileScan of the bytes on disk. Failures are forced through folder and
 * file permissions, a file size limit and a child process that cannot read the file, and each time
 * the file must keep its earlier bytes.
 */
#include "ini/profile_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include "files/file_services.h"
#include "ini/profile_scan.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using qmtest::Slurp;
using qmtest::Spit;
using qmtest::TempDir;
using namespace std::string_literals;

// A file with everything a hand-edited rules file may hold.
const std::string kMixed =
    "; header comment\r\n"
    "\r\n"
    "[General]\r\n"
    "Name=Red Alert 2\r\n"
    "\tMoney = 10000 \t\r\n"
    "Quoted=\"a b\"\r\n"
    "Single='x'\r\n"
    "Lone=\"\r\n"
    "Empty=\r\n"
    "Spaced   =   v  w   \r\n"
    "Comment=yes ;not a comment\r\n"
    "Gbk=\xD6\xD0\x81\x5B\x81\x5D\r\n"
    "junk line without equals\r\n"
    "; tail comment of General\r\n"
    "\r\n"
    "[\xD6\xD0\x81\x5D]\t// a GBK name\r\n"
    "k=gbk section\r\n"
    "[Broken\r\n"
    "AfterBroken=still General's? no: the GBK section's\r\n"
    "[VIRUS]\n"
    "Strength=100\n"
    "Strength=200\n"
    "[Virus]\r\n"
    "Strength=300\r\n"
    "Extra=only in the second\r\n"
    "[Nul]\r\n"
    "a=1\0b\r\n"
    "[Last]\r\n"
    "final=no line end"s;

// Section and key names match in any letter case and after leading blanks are trimmed. A value is
// trimmed and loses one pair of matching quotes but not a lone quote, and it keeps a ";" after its
// start. "[Broken" has no closing bracket, so it is no header and AfterBroken stays in the section
// before it. Only the first of several same-named sections is searched, and within it the first
// matching key wins.
TEST(ProfileRead, FindsValuesTheWayWindowsDoes) {
    TempDir dir;
    const std::string f = dir.file("rules.ini");
    Spit(f, kMixed);
    // One lookup per row, with "" expected for a missing key, section or file and for blank names.
    struct Case {
        std::string section, key, expected;
    } cases[] = {
        {"General", "Name", "Red Alert 2"},
        {"general", "NAME", "Red Alert 2"},
        {"  General", "\t Name", "Red Alert 2"},
        {"General", "Money", "10000"},
        {"General", "Quoted", "a b"},
        {"General", "Single", "x"},
        {"General", "Lone", "\""},
        {"General", "Empty", ""},
        {"General", "Missing", ""},
        {"General", "Spaced", "v  w"},
        {"General", "Comment", "yes ;not a comment"},
        {"General", "Gbk", "\xD6\xD0\x81\x5B\x81\x5D"},
        {"Nothing", "Name", ""},
        {"\xD6\xD0\x81\x5D", "k", "gbk section"},
        {"\xD6\xD0\x81\x5D", "AfterBroken", "still General's? no: the GBK section's"},
        {"VIRUS", "Strength", "100"},   // first key of the first matching section
        {"Virus", "Strength", "100"},
        {"Virus", "Extra", ""},         // the second [Virus] is never seen
        {"Nul", "a", "1"},  // a value ends at a NUL byte, as Windows reads it
        {"Last", "final", "no line end"},
        {"", "Name", ""},
        {"General", "  ", ""},
    };
    // The streamed section and key tell which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(ReadProfileValue(f, c.section, c.key), c.expected) << c.section << "/" << c.key;
    // Section names also match in any case and after leading blanks are trimmed, while the
    // unclosed "[Broken" line names no section.
    EXPECT_TRUE(ProfileSectionExists(f, "virus"));
    EXPECT_TRUE(ProfileSectionExists(f, " Last"));
    EXPECT_FALSE(ProfileSectionExists(f, "Broken"));
    // A missing file has no sections and gives no values.
    EXPECT_FALSE(ProfileSectionExists(dir.file("missing.ini"), "General"));
    // An empty or blank file name gives an empty value rather than an error.
    EXPECT_EQ(ReadProfileValue("", "General", "Name"), "");
    EXPECT_EQ(ReadProfileValue("   ", "General", "Name"), "");
    EXPECT_EQ(ReadProfileValue(dir.file("missing.ini"), "General", "Name"), "");
}

TEST(ProfileRead, LineEndsBomAndLongValues) {
    TempDir dir;
    const std::string f = dir.file("a.ini");
    // The file starts with a UTF-8 byte order mark, then ends its lines with LF, a lone CR and CR
    // LF; each of the three ends a line.
    Spit(f, "\xEF\xBB\xBF[A]\nx=1\r[B]\ry=2\r\nz=" + std::string(12000, 'v') + "\r\n");
    EXPECT_EQ(ReadProfileValue(f, "A", "x"), "1");
    EXPECT_EQ(ReadProfileValue(f, "B", "y"), "2");
    // The 12000-byte value comes back cut to its first 10239 bytes.
    EXPECT_EQ(ReadProfileValue(f, "B", "z"), std::string(10239, 'v'));
}

// A read after another program rewrote the file must give the new value, not the one read before.
TEST(ProfileRead, SeesChangesMadeByAnotherProgram) {
    TempDir dir;
    const std::string f = dir.file("a.ini");
    Spit(f, "[A]\r\nx=1\r\n");
    EXPECT_EQ(ReadProfileValue(f, "A", "x"), "1");
    // "x=2" replaces "x=1" with the same length, so the file size alone does not show the change.
    Spit(f, "[A]\r\nx=2\r\n");  // same size, rewritten in place
    struct stat st;
    ASSERT_EQ(stat(f.c_str(), &st), 0);
    struct timespec times[2] = {st.st_atim, st.st_mtim};
    // One nanosecond is added to the modification time, wrapping within 0 to 999999999, so a
    // rewrite within the same clock tick still leaves a different time.
    times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;  // make sure the time differs
    utimensat(AT_FDCWD, f.c_str(), times, 0);
    EXPECT_EQ(ReadProfileValue(f, "A", "x"), "2");
    std::filesystem::remove(f);
    // Once the file is gone, the earlier value is not returned.
    EXPECT_EQ(ReadProfileValue(f, "A", "x"), "");
}

// Each write changes exactly the expected bytes of the mixed file.
TEST(ProfileWrite, ChangesOnlyTheLineItMust) {
    // Each row names one write and the single substring replacement it must cause in kMixed.
    struct Case {
        const char* name;
        std::string section, key, value;
        std::string from, to;  // the one replacement expected in the file
    } cases[] = {
        {"existing key keeps the file's spelling and line end", "general", "money", "5",
         "\tMoney = 10000 \t\r\n", "Money=5\r\n"},
        {"empty value keeps the key", "General", "Name", "", "Name=Red Alert 2\r\n", "Name=\r\n"},
        {"missing key goes after the section's last key line", "General", "New", "1",
         "junk line without equals\r\n", "New=1\r\njunk line without equals\r\n"},
        {"LF section", "VIRUS", "Cost", "9", "Strength=200\n", "Strength=200\nCost=9\r\n"},
        {"first of two matching sections", "virus", "strength", "1", "Strength=100\n",
         "Strength=1\n"},
        {"NUL bytes of other lines stay", "Nul", "b", "2", std::string("a=1\0b\r\n", 7),
         std::string("a=1\0b\r\nb=2\r\n", 12)},
        {"a last line without line end gets one", "Last", "more", "x", "final=no line end",
         "final=no line end\r\nmore=x\r\n"},
        {"missing section is appended", "Brand", "k", "v", "final=no line end",
         "final=no line end\r\n[Brand]\r\nk=v\r\n"},
        {"GBK value", "General", "Gbk", "\xB2\xE2", "Gbk=\xD6\xD0\x81\x5B\x81\x5D\r\n",
         "Gbk=\xB2\xE2\r\n"},
    };
    // Each row starts from a fresh copy of kMixed. An existing line is rewritten as key=value,
    // with the key spelled as in the file and the line's own end kept. A new key goes after the
    // section's last key line, ahead of the junk line and tail comment, and new lines end in CR LF
    // even in the LF-only VIRUS section.
    for (const auto& c : cases) {
        TempDir dir;
        const std::string f = dir.file("rules.ini");
        Spit(f, kMixed);
        ASSERT_TRUE(WriteProfileValue(f, c.section, c.key, c.value)) << c.name;
        std::string expected = kMixed;
        // For every row the first occurrence of `from` is the only one, so it is the line the
        // write must touch.
        size_t at = expected.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.name;
        expected.replace(at, c.from.size(), c.to);
        EXPECT_EQ(Slurp(f), expected) << c.name;
        // Reading back gives the written value with its blanks trimmed.
        EXPECT_EQ(ReadProfileValue(f, c.section, c.key), TrimBlanks(c.value)) << c.name;
    }
}

// Trace: y=22 goes after x=1 and before ";c"; x becomes 111; z=3 goes after B's y=2; deleting x
// removes "x=111\r\n"; w=4 goes after y=22, now A's last key line; B's y is emptied but kept as
// "y=".
TEST(ProfileWrite, SequencesOfWritesAndDeletesStayConsistent) {
    TempDir dir;
    const std::string f = dir.file("a.ini");
    Spit(f, "[A]\r\nx=1\r\n;c\r\n\r\n[B]\r\ny=2\r\n");
    ASSERT_TRUE(WriteProfileValue(f, "A", "y", "22"));
    ASSERT_TRUE(WriteProfileValue(f, "A", "x", "111"));
    ASSERT_TRUE(WriteProfileValue(f, "B", "z", "3"));
    ASSERT_TRUE(DeleteProfileKey(f, "A", "x"));
    ASSERT_TRUE(WriteProfileValue(f, "A", "w", "4"));
    ASSERT_TRUE(WriteProfileValue(f, "B", "y", ""));
    EXPECT_EQ(Slurp(f), "[A]\r\ny=22\r\nw=4\r\n;c\r\n\r\n[B]\r\ny=\r\nz=3\r\n");
    EXPECT_EQ(ReadProfileValue(f, "A", "w"), "4");
    EXPECT_EQ(ReadProfileValue(f, "B", "z"), "3");
    EXPECT_EQ(ReadProfileValue(f, "A", "x"), "");
}

// A section's key lines are indexed when it is first read or written; writes in front of
// sections not yet indexed move them, and every value read afterwards is the one a fresh scan
// of the file's bytes gives.
TEST(ProfileWrite, SectionsIndexedOnFirstUseStayInStep) {
    TempDir dir;
    const std::string f = dir.file("a.ini");
    // Adds 40 sections S0 to S39 after kMixed, each with a comment, k=i, a blank line and "  v =
    // xi ;n", so early steps shift the bytes of many sections not yet read.
    std::string text = kMixed + "\r\n";
    for (int i = 0; i < 40; ++i)
        text += "[S" + std::to_string(i) + "]\r\n;c\r\nk=" + std::to_string(i) + "\r\n\r\n  v = x" +
                std::to_string(i) + " ;n\r\n";
    Spit(f, text);
    struct Step {
        const char* section;
        const char* key;
        const char* value;  // nullptr: delete
        bool append;
    };
    // The steps mix rewrites, inserts, deletes, an append and a new section, in front of and
    // behind sections touched earlier.
    const Step steps[] = {
        {"S20", "k", "first", false},       // indexes S20 only
        {"General", "Money", "5", false},   // shorter line in front of every section
        {"S3", "new", "inserted", false},   // a line inserted before unindexed ones
        {"S39", "k", nullptr, false},       // the last section
        {"Virus", "Strength", "7", false},  // the first of two sections of that name
        {"S3", "k", "again", true},         // "+=" style: a second line
        {"S21", "v", "y", false},
        {"General", "Name", nullptr, false},
        {"Fresh", "a", "b", false},         // a new section: parsed again
        {"S0", "k", "after", false},
    };
    // Each round makes the first `round` steps on the file as it was, then reads every value,
    // so sections are indexed only after the writes in front of them.
    for (size_t round = 1; round <= std::size(steps); ++round) {
        SCOPED_TRACE(round);
        // Every round restarts from the original bytes, so the reads see only this round's steps.
        Spit(f, text);
        for (size_t i = 0; i < round; ++i) {
            const Step& step = steps[i];
            // A null value selects a delete and `append` selects AppendProfileValue; every call
            // must report success.
            if (!step.value) ASSERT_TRUE(DeleteProfileKey(f, step.section, step.key));
            else if (step.append) ASSERT_TRUE(AppendProfileValue(f, step.section, step.key, step.value));
            else ASSERT_TRUE(WriteProfileValue(f, step.section, step.key, step.value));
        }
        // ProfileScan parses the bytes now on disk and is the reference for every lookup below.
        ProfileScan scan(Slurp(f));
        std::vector<std::pair<std::string, std::string>> asked = {
            {"General", "Name"}, {"General", "Money"}, {"Virus", "Strength"}, {"Virus", "Extra"},
            {"Last", "final"}, {"Fresh", "a"}, {"Nul", "a"}, {"\xD6\xD0\x81\x5D", "k"}};
        for (int i = 0; i < 40; ++i)
            for (const char* k : {"k", "v", "new"}) asked.emplace_back("S" + std::to_string(i), k);
        for (const auto& [section, key] : asked)
            ASSERT_EQ(ReadProfileValue(f, section, key), scan.Value(section, key)) << section << "." << key;
    }
    // After the last round S3 holds k=3 and then the appended k=again; the read gives "3" because
    // the first matching key wins. S20 keeps "first", and S39's k is deleted.
    EXPECT_EQ(ReadProfileValue(f, "S3", "k"), "3");
    EXPECT_EQ(ReadProfileValue(f, "S20", "k"), "first");
    EXPECT_EQ(ReadProfileValue(f, "S39", "k"), "");
}

TEST(ProfileWrite, NewFilesEmptySectionsAndLfFiles) {
    TempDir dir;
    const std::string fresh = dir.file("new.ini");
    // Writing to a missing file creates it with the header and key line, both ending in CR LF.
    ASSERT_TRUE(WriteProfileValue(fresh, "s", "k", "v"));
    EXPECT_EQ(Slurp(fresh), "[s]\r\nk=v\r\n");

    const std::string lf = dir.file("lf.ini");
    Spit(lf, "[A]\n;only a comment\n[B]\nq=1");
    // Section A holds only a comment, so the key goes right after its header. In this file, where
    // every line ends in LF, new lines end in LF too, the unterminated "q=1" gets an LF, and C is
    // appended at the end.
    ASSERT_TRUE(WriteProfileValue(lf, "A", "k", "v"));
    ASSERT_TRUE(WriteProfileValue(lf, "C", "k", "v"));
    EXPECT_EQ(Slurp(lf), "[A]\nk=v\n;only a comment\n[B]\nq=1\n[C]\nk=v\n");

    const std::string bom = dir.file("bom.ini");
    Spit(bom, "\xEF\xBB\xBF[A]\r\nx=1\r\n");
    ASSERT_TRUE(WriteProfileValue(bom, "A", "x", "2"));
    // The byte order mark stays in front of the rewritten file.
    EXPECT_EQ(Slurp(bom), "\xEF\xBB\xBF[A]\r\nx=2\r\n");
}

TEST(ProfileWrite, DeleteRemovesTheLineAndNothingElse) {
    TempDir dir;
    const std::string f = dir.file("rules.ini");
    Spit(f, kMixed);
    // The key matches in any case, and its whole line, line end included, is removed.
    ASSERT_TRUE(DeleteProfileKey(f, "General", "spaced"));
    std::string expected = kMixed;
    expected.erase(expected.find("Spaced   ="), std::string("Spaced   =   v  w   \r\n").size());
    EXPECT_EQ(Slurp(f), expected);
    // Deleting a missing key, or a key of a missing section, reports success and changes nothing.
    ASSERT_TRUE(DeleteProfileKey(f, "General", "NotThere"));
    ASSERT_TRUE(DeleteProfileKey(f, "NoSection", "x"));
    EXPECT_EQ(Slurp(f), expected);

    const std::string none = dir.file("none.ini");
    // Deleting from a missing file succeeds without creating it.
    EXPECT_TRUE(DeleteProfileKey(none, "a", "b"));
    EXPECT_FALSE(FileExists(none));
}

TEST(ProfileWrite, RefusesTextsThatWouldBreakTheFile) {
    TempDir dir;
    const std::string f = dir.file("a.ini");
    Spit(f, "[A]\r\nx=1\r\n");
    struct Case {
        std::string section, key, value;
    } cases[] = {
        {"A", "x", "1\r\n[B]"}, {"A", "x", "a\nb"}, {"A", "x", "a\rb"}, {"A\r\n", "x", "1"},
        {"A]", "x", "1"},       {"A", "x=y", "1"},  {"A", "[x", "1"},   {"A", " ;x", "1"},
        {"A", "x\n", "1"},      {"", "x", "1"},     {"A", "", "1"},     {"A", "  ", "1"},
        // An unpaired lead byte at the end would take the header's "]" as its second byte.
        {"A\x81", "x", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(WriteProfileValue(f, c.section, c.key, c.value)) << c.section << "/" << c.key;
    }
    // A delete applies the same checks to its key.
    EXPECT_FALSE(DeleteProfileKey(f, "A", "x=1"));
    // None of the refused calls touched the file.
    EXPECT_EQ(Slurp(f), "[A]\r\nx=1\r\n");
    // A "]" that is the second byte of a Chinese character is allowed in a section name.
    EXPECT_TRUE(WriteProfileValue(f, "\xD6\xD0\x81\x5D", "k", "v"));
    EXPECT_EQ(ReadProfileValue(f, "\xD6\xD0\x81\x5D", "k"), "v");
}

TEST(ProfileWrite, FailedWritesLeaveTheFileAsItWas) {
    TempDir dir;
    const std::string sub = dir.file("ro");
    std::filesystem::create_directory(sub);
    const std::string f = sub + "/rules.ini";
    Spit(f, kMixed);
    // With the folder read-only, nothing can be created beside the file, so every write, delete
    // and whole-file write fails and kMixed stays readable.
    chmod(sub.c_str(), 0555);
    EXPECT_FALSE(WriteProfileValue(f, "General", "Name", "x"));
    EXPECT_FALSE(WriteProfileValue(f, "New", "k", "v"));
    EXPECT_FALSE(DeleteProfileKey(f, "General", "Name"));
    EXPECT_FALSE(WriteWholeFile(f, "x"));
    EXPECT_EQ(Slurp(f), kMixed);
    EXPECT_EQ(ReadProfileValue(f, "General", "Name"), "Red Alert 2");
    chmod(sub.c_str(), 0755);

    // A read-only file in a writable folder is not replaced either.
    chmod(f.c_str(), 0444);
    // With the folder writable but the file at mode 0444, a write still fails and the bytes stay.
    EXPECT_FALSE(WriteProfileValue(f, "General", "Name", "x"));
    EXPECT_EQ(Slurp(f), kMixed);
    chmod(f.c_str(), 0644);

    // A write into a folder that does not exist fails and does not create the folder.
    EXPECT_FALSE(WriteProfileValue(dir.file("missing/a.ini"), "s", "k", "v"));
    EXPECT_FALSE(FileExists(dir.file("missing")));

    // A full disk: the file size limit makes the write of the temporary file fail.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit old_limit;
    getrlimit(RLIMIT_FSIZE, &old_limit);
    struct rlimit small = old_limit;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool wrote = WriteProfileValue(f, "General", "Name", "changed");
    // The old limit is restored before any check, so a failing check cannot leave it in force.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    EXPECT_FALSE(wrote);
    EXPECT_EQ(Slurp(f), kMixed);
    EXPECT_EQ(ReadProfileValue(f, "General", "Name"), "Red Alert 2");
    // No temporary file is left behind.
    int entries = 0;
    // Counts the folder's entries; only the rules file should be there.
    for (auto& e : std::filesystem::directory_iterator(sub)) (void)e, ++entries;
    EXPECT_EQ(entries, 1);
}

// A file that exists but cannot be read is not taken for an empty file: writes and deletes
// fail and leave it alone. Run in a child process as an ordinary user, since root reads
// everything.
TEST(ProfileWrite, UnreadableFileIsNotReplaced) {
    TempDir dir;
    const std::string f = dir.file("rules.ini");
    Spit(f, kMixed);
    // The folder is opened to everyone so that only the file's mode stands in the child's way.
    chmod(dir.path().c_str(), 0777);
    // Mode 0222 allows writing the file but not reading it.
    chmod(f.c_str(), 0222);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // When run as root, the child first drops to user and group 65534, and exit status 10
        // marks a failed switch.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        // Each failed check sets its own bit, so the exit status tells which checks failed. _exit
        // ends the child without running the parent's exit handlers.
        int failures = 0;
        if (ReadProfileValue(f, "General", "Name") != "") failures |= 1;
        if (WriteProfileValue(f, "General", "Name", "x")) failures |= 2;
        if (WriteProfileValue(f, "New", "k", "v")) failures |= 4;
        if (DeleteProfileKey(f, "General", "Name")) failures |= 8;
        _exit(failures);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child must exit normally with every bit clear.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    chmod(f.c_str(), 0644);
    EXPECT_EQ(Slurp(f), kMixed);
}

TEST(ProfileWrite, KeepsPermissionsAndWritesThroughSymbolicLinks) {
    TempDir dir;
    const std::string real = dir.file("real.ini");
    const std::string link = dir.file("Rules.ini");
    Spit(real, "[A]\r\nx=1\r\n");
    chmod(real.c_str(), 0640);
    // The link's relative target resolves in the link's own folder.
    std::filesystem::create_symlink("real.ini", link);
    // The write goes through the link: the link stays a link, and the target gets the new bytes
    // and keeps its 0640 mode.
    ASSERT_TRUE(WriteProfileValue(link, "A", "x", "2"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Slurp(real), "[A]\r\nx=2\r\n");
    struct stat st;
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(ProfileWrite, UsesTheFileWhoseNameDiffersOnlyInLetterCase) {
    TempDir dir;
    Spit(dir.file("rules.ini"), "[A]\r\nx=1\r\n");
    // A name that differs only in letter case finds the existing rules.ini, so the write updates
    // it instead of creating Rules.ini, and a read through RULES.INI sees the change.
    ASSERT_TRUE(WriteProfileValue(dir.file("Rules.ini"), "A", "x", "2"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("Rules.ini")));
    EXPECT_EQ(Slurp(dir.file("rules.ini")), "[A]\r\nx=2\r\n");
    EXPECT_EQ(ReadProfileValue(dir.file("RULES.INI"), "A", "x"), "2");
}

TEST(ProfileBatchTest, GathersWritesIntoOneReplacement) {
    TempDir dir;
    const std::string f = dir.file("a.ini");
    const std::string g = dir.file("b.ini");
    Spit(f, "[A]\r\nx=1\r\n");
    Spit(g, "[A]\r\nx=1\r\n");
    {
        // While `batch` lives, writes to f are held back: reads of f see them, the file keeps its
        // bytes until Commit, and writes to other files such as g go straight to disk.
        ProfileBatch batch(f);
        ASSERT_TRUE(WriteProfileValue(f, "A", "x", "2"));
        ASSERT_TRUE(WriteProfileValue(f, "A", "y", "3"));
        ASSERT_TRUE(WriteProfileValue(f, "B", "z", "4"));
        EXPECT_EQ(ReadProfileValue(f, "A", "y"), "3");
        EXPECT_EQ(Slurp(f), "[A]\r\nx=1\r\n");  // nothing on disk yet
        ASSERT_TRUE(WriteProfileValue(g, "A", "x", "9"));  // other files are written at once
        EXPECT_EQ(Slurp(g), "[A]\r\nx=9\r\n");
        EXPECT_TRUE(batch.Commit());
    }
    // Commit put all three writes into the one file: x changed, y added after it, and B appended.
    EXPECT_EQ(Slurp(f), "[A]\r\nx=2\r\ny=3\r\n[B]\r\nz=4\r\n");

    chmod(f.c_str(), 0444);
    {
        // With f read-only, only Commit's result is checked, and it must report failure.
        ProfileBatch batch(f);
        WriteProfileValue(f, "A", "x", "5");
        EXPECT_FALSE(batch.Commit());
    }
    chmod(f.c_str(), 0644);
    // After a failed Commit, reads give the bytes on disk, not the held write.
    EXPECT_EQ(ReadProfileValue(f, "A", "x"), "2");  // the failed batch is forgotten
}

}  // namespace
}  // namespace qm
