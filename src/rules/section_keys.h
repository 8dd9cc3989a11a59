// Every key of one section, as the full key table shows it: the key lines in file order with
// their values, comments and line numbers, the lines the program does not read marked; and the
// unsaved changes of a section's keys (set, add, delete), written through one save's writer.
#pragma once

#include <string_view>
#include <unordered_set>
#include <vector>

#include "ini/gbk_text.h"

namespace qm {

class RulesWriter;

struct SectionKeyRow {
    Text key;      // as the file spells it, without blanks and tabs around it
    Text value;    // as the game reads it: the comment cut, blanks trimmed
    Text comment;  // the comment after the value, from its ";" on; empty when none
    int line = 0;  // 1-based line number in the file
    // A line the program does not read: a key set again further down in its section, or any
    // key of a later section of the same name. readLine is the line read instead (0: none).
    bool duplicate = false;
    int readLine = 0;
};

struct SectionKeys {
    bool found = false;
    int headerLine = 0;             // the header of the section reads use (the first)
    std::vector<int> otherHeaders;  // the headers of later sections of the same name
    // The key lines of the first section, then those of the later ones, each in file order.
    std::vector<SectionKeyRow> rows;

    // The row the program reads for the key (ASCII letter case not significant), or nullptr.
    const SectionKeyRow* Live(std::string_view key) const;
    // The first row of the key, read or not, or nullptr.
    const SectionKeyRow* Any(std::string_view key) const;
};

// The section's keys in a file's text (GBK), matched as profile reads match: names trimmed,
// ASCII letter case not significant, lines ending at CR LF, LF or CR.
SectionKeys ReadSectionKeys(std::string_view text, const Text& section);
// The same for the rules file RulesPath (a UTF-8 file is read as GBK); false when the file
// cannot be read.
bool ReadRulesSectionKeys(const Text& section, SectionKeys& keys);

// The names of every section of a file's text (GBK), trimmed and in upper case.
std::unordered_set<Text> SectionNamesOf(std::string_view text);

// Why a key name (and a value, when given) cannot be written into the section.
enum class KeyProblem {
    None,
    EmptyName,      // no key name
    BadName,        // "=" or "[" in the name, or a name starting with ";"
    LineBreak,      // a line break in the name or the value
    Other,          // anything else the profile layer refuses (a NUL byte, a control byte)
};
KeyProblem CheckKeyChange(const Text& section, const Text& key, const Text* value);

enum class KeyChangeKind { Set, Add, Delete };

struct KeyChange {
    KeyChangeKind kind = KeyChangeKind::Set;
    Text key;
    Text value;  // Set and Add
    Text was;    // Set and Delete: the value the file had when the change was first made
};

// The unsaved changes of one section, at most one for each key (matched regardless of ASCII
// letter case), in the order they were first made.
class SectionEdits {
public:
    // A new value for a key the file has; a value equal to the file's drops the change.
    void Set(const Text& key, const Text& value, const SectionKeys& file);
    // A key the file does not have (or whose deletion is pending: that becomes a Set).
    void Add(const Text& key, const Text& value, const SectionKeys& file);
    // Removes the key the program reads; an added key is simply forgotten.
    void Delete(const Text& key, const SectionKeys& file);
    // Forgets the change of a key.
    void Forget(const Text& key);

    const KeyChange* Find(std::string_view key) const;
    const std::vector<KeyChange>& changes() const { return changes_; }
    bool empty() const { return changes_.empty(); }
    void clear() { changes_.clear(); }

private:
    std::vector<KeyChange>::iterator At(std::string_view key);
    std::vector<KeyChange> changes_;
};

// The keys of the changes that the file changed since they were made (now: the section as
// the file holds it now): a Set or Delete whose key has another value or is gone, an Add whose
// key the file has now.
TextList ChangedSince(const std::vector<KeyChange>& changes, const SectionKeys& now);

// Puts a section's changes into a save's writer, in order: a Set keeps the comment after the
// old value, an Add writes a new key line, a Delete removes the line the program reads.
void PutKeyChanges(RulesWriter& writer, const Text& section, const std::vector<KeyChange>& changes);

}  // namespace qm
