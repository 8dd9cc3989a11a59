// Every key of a section: listing in file order with comments, line numbers and the lines the
// program does not read; the unsaved changes of a section and their write through one save.
#include "rules/section_keys.h"

#include <gtest/gtest.h>

#include "rules/rules_io.h"
#include "rules/registry.h"
#include "rules/rules_document.h"
#include "rules/settings.h"
#include "rules/rules_file_test.h"

namespace qmtest {
namespace {

using qm::KeyChangeKind;
using qm::ReadSectionKeys;
using qm::SectionEdits;
using qm::SectionKeys;

// Line numbers: 1 [General], 2 Name, 3 (blank), 4 [MTNK], 5 comment line, 6 Cost, 7 Strength,
// 8 Primary, 9 Cost again, 10 [Other], 11 Cost, 12 [mtnk], 13 Speed, 14 Strength.
const std::string kFile =
    "[General]\r\nName=Yuri\r\n\r\n"
    "[MTNK]\r\n; a line of its own\r\nCost = 900 ;was 700\r\n\tStrength=300\n"
    "Primary=105mm\r\ncost=1000 ;set again\r\n"
    "[Other]\r\nCost=5\r\n"
    " [mtnk] ;again\r\nSpeed=6\rStrength=999\r\n";

TEST(SectionKeysTest, ListsTheKeysInFileOrderAndMarksTheLinesNotRead) {
    const SectionKeys keys = ReadSectionKeys(kFile, "mtnk ");
    ASSERT_TRUE(keys.found);
    EXPECT_EQ(keys.headerLine, 4);
    EXPECT_EQ(keys.otherHeaders, std::vector<int>{12});
    struct Row { const char* key; const char* value; const char* comment; int line; bool dup; int read; };
    const Row want[] = {
        {"Cost", "900", ";was 700", 6, false, 0},
        {"Strength", "300", "", 7, false, 0},
        {"Primary", "105mm", "", 8, false, 0},
        {"cost", "1000", ";set again", 9, true, 6},
        {"Speed", "6", "", 13, true, 0},        // only in the later section: not read at all
        {"Strength", "999", "", 14, true, 7},
    };
    ASSERT_EQ(keys.rows.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const qm::SectionKeyRow& r = keys.rows[i];
        EXPECT_EQ(r.key, want[i].key);
        EXPECT_EQ(r.value, want[i].value);
        EXPECT_EQ(r.comment, want[i].comment);
        EXPECT_EQ(r.line, want[i].line);
        EXPECT_EQ(r.duplicate, want[i].dup);
        EXPECT_EQ(r.readLine, want[i].read);
    }
    // Live finds only rows that are read, whatever their letter case. Speed exists only in the
    // repeated section, so only Any finds it.
    ASSERT_NE(keys.Live("COST"), nullptr);
    EXPECT_EQ(keys.Live("COST")->line, 6);
    EXPECT_EQ(keys.Live("Speed"), nullptr);
    EXPECT_NE(keys.Any("speed"), nullptr);
    EXPECT_FALSE(ReadSectionKeys(kFile, "Missing").found);
    EXPECT_TRUE(ReadSectionKeys(kFile, "Other").otherHeaders.empty());
    // Names come back upper-cased, one for each distinct section, so the repeated [mtnk] adds
    // nothing.
    EXPECT_EQ(qm::SectionNamesOf(kFile), (std::unordered_set<qm::Text>{"GENERAL", "MTNK", "OTHER"}));
}

// Changes are matched by key regardless of letter case, so a second Set replaces the first.
// Setting a key back to the file's value drops its change.
TEST(SectionKeysTest, UnsavedChangesKeepOneChangePerKey) {
    const SectionKeys file = ReadSectionKeys(kFile, "MTNK");
    SectionEdits edits;
    edits.Set("cost", "1200", file);
    edits.Set("COST", "1300", file);
    ASSERT_EQ(edits.changes().size(), 1u);
    EXPECT_EQ(edits.changes()[0].key, "Cost");  // spelled as the file spells it
    EXPECT_EQ(edits.changes()[0].value, "1300");
    edits.Set("Cost", "900", file);  // back to the file's value: no change
    EXPECT_TRUE(edits.empty());

    // An Add edited later stays an Add. Deleting it leaves nothing, because the key never reached
    // the file.
    edits.Add("Armor", "heavy", file);
    edits.Set("armor", "light", file);
    ASSERT_EQ(edits.changes().size(), 1u);
    EXPECT_EQ(edits.changes()[0].kind, KeyChangeKind::Add);
    EXPECT_EQ(edits.changes()[0].value, "light");
    edits.Delete("ARMOR", file);  // an added key never reached the file
    EXPECT_TRUE(edits.empty());

    edits.Delete("Primary", file);
    ASSERT_NE(edits.Find("primary"), nullptr);
    EXPECT_EQ(edits.Find("primary")->kind, KeyChangeKind::Delete);
    // Delete followed by Add becomes a Set, so the file's Primary line is kept and given the new
    // value.
    edits.Add("Primary", "120mm", file);  // added again: the line stays with a new value
    EXPECT_EQ(edits.Find("primary")->kind, KeyChangeKind::Set);
    EXPECT_EQ(edits.Find("primary")->value, "120mm");
}

TEST(SectionKeysTest, TellsTheChangesTheFileMadeMeanwhile) {
    const SectionKeys file = ReadSectionKeys(kFile, "MTNK");
    SectionEdits edits;
    edits.Set("Cost", "1200", file);
    edits.Set("Strength", "400", file);
    edits.Delete("Primary", file);
    edits.Add("Armor", "heavy", file);
    // Against the snapshot the edits were based on, nothing has changed.
    EXPECT_TRUE(qm::ChangedSince(edits.changes(), file).empty());
    const SectionKeys now = ReadSectionKeys(
        "[MTNK]\r\nCost=950\r\nStrength=300 ;same value\r\nArmor=light\r\n", "MTNK");
    // Cost went from 900 to 950, Primary vanished, and Armor, which was to be added, now exists.
    // Strength keeps its value and only its comment differs, so it is not reported.
    EXPECT_EQ(qm::ChangedSince(edits.changes(), now), (qm::TextList{"Cost", "Primary", "Armor"}));
}

// A name with only blanks is empty. A name with '=' or a leading '[' or ';' is refused. A line
// break in the value or the name is refused, and with a null value only the name is checked.
TEST(SectionKeysTest, RefusesNamesAndValuesThatBreakTheFile) {
    const qm::Text ok = "1", broken = "1\r\n2";
    struct Case { const char* key; const qm::Text* value; qm::KeyProblem want; };
    const Case cases[] = {
        {"Cost", &ok, qm::KeyProblem::None},
        {"  ", &ok, qm::KeyProblem::EmptyName},
        {"A=B", &ok, qm::KeyProblem::BadName},
        {"[X", &ok, qm::KeyProblem::BadName},
        {";X", &ok, qm::KeyProblem::BadName},
        {"Cost", &broken, qm::KeyProblem::LineBreak},
        {"Co\nst", nullptr, qm::KeyProblem::LineBreak},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qm::CheckKeyChange("MTNK", c.key, c.value), c.want) << c.key;
}

class SectionKeysWriteTest : public RulesFileTest {};

TEST_F(SectionKeysWriteTest, WritesExactlyTheChangesKeepingComments) {
    WriteRules(kFile);
    SectionKeys file;
    ASSERT_TRUE(qm::ReadRulesSectionKeys("MTNK", file));
    SectionEdits edits;
    edits.Set("Cost", "1200", file);
    edits.Delete("Primary", file);
    edits.Add("Armor", "heavy", file);
    {
        qm::RulesWriter w;
        qm::PutKeyChanges(w, "MTNK", edits.changes());
        ASSERT_TRUE(w.Finish());
    }
    EXPECT_EQ(RulesBytes(),
              "[General]\r\nName=Yuri\r\n\r\n"
              "[MTNK]\r\n; a line of its own\r\nCost=1200 ;was 700\r\n\tStrength=300\n"
              "cost=1000 ;set again\r\nArmor=heavy\r\n"
              "[Other]\r\nCost=5\r\n"
              " [mtnk] ;again\r\nSpeed=6\rStrength=999\r\n");
}

// Values and comments of a UTF-8 file are read back as GBK, edits are given in GBK, and the file
// is written back in UTF-8.
TEST_F(SectionKeysWriteTest, AUtf8FileStaysUtf8) {
    const std::string utf8 = "[MTNK]\r\nName=灰熊坦克 ;坦克\r\nCost=700\r\n";
    WriteRules(utf8);
    SectionKeys file;
    ASSERT_TRUE(qm::ReadRulesSectionKeys("MTNK", file));
    ASSERT_EQ(file.rows.size(), 2u);
    EXPECT_EQ(file.rows[0].value, qm::Gbk("灰熊坦克"));
    EXPECT_EQ(file.rows[0].comment, qm::Gbk(";坦克"));
    SectionEdits edits;
    edits.Set("Name", qm::Gbk("天启坦克"), file);
    {
        qm::RulesWriter w;
        qm::PutKeyChanges(w, "MTNK", edits.changes());
        ASSERT_TRUE(w.Finish());
    }
    EXPECT_EQ(RulesBytes(), "[MTNK]\r\nName=天启坦克 ;坦克\r\nCost=700\r\n");
}

// UnitKeyValues writes true flags as "yes" and leaves out keys of other kinds. PutUnitKey ignores
// the key's letter case, drops a trailing comment, maps DeploysInto onto transform and its target,
// and returns false for keys it does not take.
TEST(UnitKeysTest, KeysOfTheFormGoBothWays) {
    qm::UnitRecord unit;
    unit.cost = "900";
    unit.crusher = true;
    unit.elitePrimary = "120mmE";
    const auto values = qm::RulesDocument::UnitKeyValues(qm::kVehicleTypes, unit);
    auto valueOf = [&values](const char* key) {
        for (const auto& [k, v] : values)
            if (k == key) return v;
        return qm::Text("(none)");
    };
    EXPECT_EQ(valueOf("Cost"), "900");
    EXPECT_EQ(valueOf("Crusher"), "yes");
    EXPECT_EQ(valueOf("Trainable"), "(none)");  // a building key

    qm::UnitRecord back;
    EXPECT_TRUE(qm::RulesDocument::PutUnitKey(qm::kVehicleTypes, "cost", "1200 ;x", back));
    EXPECT_EQ(back.cost, "1200");
    EXPECT_TRUE(qm::RulesDocument::PutUnitKey(qm::kVehicleTypes, "DeploysInto", "GACNST", back));
    EXPECT_TRUE(back.transform);
    EXPECT_EQ(back.transformTarget, "GACNST");
    EXPECT_FALSE(qm::RulesDocument::PutUnitKey(qm::kVehicleTypes, "Damage", "50", back));
    EXPECT_FALSE(qm::RulesDocument::PutUnitKey(qm::kBuildingTypes, "Trainable", "yes", back));
}

}  // namespace
}  // namespace qmtest
