/*
 * Reads one section's key lines out of a file's text and keeps the unsaved key changes made
 * against them. ReadSectionKeys walks every line, gathers the key lines of each header whose name
 * matches, and marks the lines a read skips, each with the line read instead. SectionEdits checks
 * each Set, Add or Delete against such a SectionKeys, so a change that brings back the file's
 * value disappears. Before a save, ChangedSince compares the changes with a fresh read to spot
 * edits made to the file meanwhile. PutKeyChanges then hands the changes to one RulesWriter, in
 * the order they were first made.
 */
#include "rules/section_keys.h"

#include <algorithm>
#include <cstring>

#include "ini/file_encoding.h"
#include "rules/game_value.h"
#include "ini/line_scan.h"
#include "ini/profile_file.h"
#include "ini/profile_scan.h"
#include "rules/rules_io.h"
#include "rules/settings.h"

namespace qm {

namespace {

// The comment of a stored value without the blanks that lead up to it.
Text CommentOf(std::string_view stored) {
    const Text tail = CommentTail(stored);
    return Text(TrimBlanksAndTabs(tail));
}

}  // namespace

// Only the first line of a key in the first block is not a duplicate, so this returns the line
// profile reads use.
const SectionKeyRow* SectionKeys::Live(std::string_view key) const {
    const Text upper = MatchName(key);
    for (const SectionKeyRow& row : rows)
        if (!row.duplicate && UpperAscii(row.key) == upper) return &row;
    return nullptr;
}

// First-block rows come first in rows, so this prefers them; unlike Live, it also finds a key set
// only in a later section of the same name.
const SectionKeyRow* SectionKeys::Any(std::string_view key) const {
    const Text upper = MatchName(key);
    for (const SectionKeyRow& row : rows)
        if (UpperAscii(row.key) == upper) return &row;
    return nullptr;
}

SectionKeys ReadSectionKeys(std::string_view text, const Text& section) {
    SectionKeys out;
    const Text wanted = MatchName(section);
    // An empty or blank section name finds nothing: found stays false and rows stays empty.
    if (wanted.empty()) return out;
    // The section's lines are walked as the file index walks them: a trimmed line starting
    // with "[" and holding a "]" is a header, one holding "=" and not starting with ";" a key.
    std::vector<SectionKeyRow> later;
    int blockNumber = 0;  // 0 outside the section, 1 in its first block, 2 in a later one
    // Counts every line, blank and comment lines included, so row.line and headerLine are the
    // file's own line numbers, starting at 1.
    int lineNumber = 0;
    // The first line of each key in the first block, for marking the ones set again.
    std::vector<std::pair<Text, int>> firstLines;
    // Line numbers start at 1, so 0 can stand for a key the first block does not have.
    auto firstLineOf = [&firstLines](const Text& upper) {
        for (const auto& [key, line] : firstLines)
            if (key == upper) return line;
        return 0;
    };
    ForEachLine(text, ByteOrderMarkLength(text), [&](const ScannedLine& line) {
        ++lineNumber;
        const std::string_view t = TrimBlanksAndTabs(line.text);
        if (t.empty()) return true;
        if (t[0] == '[') {
            // Takes the last "]", so "[Foo] ; note" names Foo and "[a]b]" names a]b; a "[" line
            // without "]" is neither a header nor a key.
            const size_t close = FindLastBytes(t, "]");
            if (close == std::string_view::npos) return true;
            const bool same = MatchName(t.substr(1, close - 1)) == wanted;
            if (!same) {
                // Another section's header ends the block, so its keys are skipped until the
                // wanted name comes back.
                blockNumber = 0;
            } else if (!out.found) {
                out.found = true;
                out.headerLine = lineNumber;
                blockNumber = 1;
            } else {
                out.otherHeaders.push_back(lineNumber);
                blockNumber = 2;
            }
            return true;
        }
        if (blockNumber == 0 || t[0] == ';') return true;
        const void* eq = std::memchr(t.data(), '=', t.size());
        if (!eq) return true;
        const size_t keyLength = static_cast<size_t>(static_cast<const char*>(eq) - t.data());
        SectionKeyRow row;
        row.key = Text(TrimBlanksAndTabs(t.substr(0, keyLength)));
        // The text after the first "=" gives the comment; the value goes through the same cutting
        // as profile reads. For "Cost = 500 ; cheap" the key is Cost, the value 500 and the
        // comment starts at its ";".
        const std::string_view stored = TrimBlanksAndTabs(t.substr(keyLength + 1));
        row.value = GameValue(ProfileValueOfLine(line.text));
        row.comment = CommentOf(stored);
        row.line = lineNumber;
        const Text upper = UpperAscii(row.key);
        if (blockNumber == 1) {
            if (const int first = firstLineOf(upper)) {
                row.duplicate = true;
                row.readLine = first;
            } else {
                firstLines.emplace_back(upper, lineNumber);
            }
            out.rows.push_back(std::move(row));
        } else {
            // Rows of later blocks are held back so they follow every first-block row, as
            // SectionKeys::rows promises.
            row.duplicate = true;
            later.push_back(std::move(row));
        }
        return true;
    });
    // A key of a later section is read from the first section, when that has it.
    for (SectionKeyRow& row : later) {
        row.readLine = firstLineOf(UpperAscii(row.key));
        out.rows.push_back(std::move(row));
    }
    return out;
}

bool ReadRulesSectionKeys(const Text& section, SectionKeys& keys) {
    Text text;
    // When the file cannot be read, keys keeps whatever the caller passed in.
    if (!ReadFileAsGbk(RulesPath, text)) return false;
    keys = ReadSectionKeys(text, section);
    return true;
}

std::unordered_set<Text> SectionNamesOf(std::string_view text) {
    std::unordered_set<Text> names;
    ForEachLineStartingWith(text, ByteOrderMarkLength(text), '[', [&names](const ScannedLine& line) {
        const std::string_view t = TrimBlanksAndTabs(line.text);
        const size_t close = FindLastBytes(t, "]");
        // Names go through MatchName, so a lookup must pass its name through MatchName as well.
        if (close != std::string_view::npos) names.insert(MatchName(t.substr(1, close - 1)));
        return true;
    });
    return names;
}

KeyProblem CheckKeyChange(const Text& section, const Text& key, const Text* value) {
    const std::string_view name = TrimBlanksAndTabs(key);
    if (name.empty()) return KeyProblem::EmptyName;
    // Line breaks are looked for in the untrimmed key. The checks run in this order, so a name
    // that has both "=" and a line break reports LineBreak.
    if (key.find_first_of("\r\n") != Text::npos ||
        (value && value->find_first_of("\r\n") != Text::npos))
        return KeyProblem::LineBreak;
    if (FindBytes(name, "=") != std::string_view::npos || FindBytes(name, "[") != std::string_view::npos ||
        name[0] == ';')
        return KeyProblem::BadName;
    if (!ProfileWriteAccepted(section, key, value)) return KeyProblem::Other;
    return KeyProblem::None;
}

// ---------------------------------------------------------------------------------------------

std::vector<KeyChange>::iterator SectionEdits::At(std::string_view key) {
    // Stored change keys are trimmed and the given key goes through MatchName, so " cost" finds a
    // change for Cost.
    const Text upper = MatchName(key);
    return std::find_if(changes_.begin(), changes_.end(),
                        [&upper](const KeyChange& c) { return UpperAscii(c.key) == upper; });
}

const KeyChange* SectionEdits::Find(std::string_view key) const {
    // The const_cast only reuses the lookup; nothing is modified.
    auto it = const_cast<SectionEdits*>(this)->At(key);
    return it == changes_.end() ? nullptr : &*it;
}

void SectionEdits::Set(const Text& key, const Text& value, const SectionKeys& file) {
    auto it = At(key);
    // The file still lacks an added key, so the change stays an Add and only its value is
    // replaced.
    if (it != changes_.end() && it->kind == KeyChangeKind::Add) {
        it->value = value;
        return;
    }
    const SectionKeyRow* row = file.Live(key);
    // Going back to the file's value drops the change: with Cost=500 in the file, Set(600) records
    // was 500, and a later Set(500) erases it.
    if (row && row->value == value) {
        if (it != changes_.end()) changes_.erase(it);
        return;
    }
    if (it == changes_.end()) {
        // A new change takes the file's spelling of the key and records the file's value as was;
        // turning a pending Delete into a Set keeps its original was.
        changes_.push_back({KeyChangeKind::Set, row ? row->key : key, value, row ? row->value : Text()});
    } else {
        it->kind = KeyChangeKind::Set;
        it->value = value;
    }
}

void SectionEdits::Add(const Text& key, const Text& value, const SectionKeys& file) {
    auto it = At(key);
    // When the file has the key, adding it again is the same as setting it.
    if (file.Live(key)) {  // its deletion is taken back
        Set(key, value, file);
        return;
    }
    if (it == changes_.end()) {
        changes_.push_back({KeyChangeKind::Add, Text(TrimBlanksAndTabs(key)), value, {}});
    } else {
        it->value = value;
    }
}

void SectionEdits::Delete(const Text& key, const SectionKeys& file) {
    auto it = At(key);
    if (it == changes_.end()) {
        const SectionKeyRow* row = file.Live(key);
        changes_.push_back({KeyChangeKind::Delete, key, {}, row ? row->value : Text()});
    } else if (it->kind == KeyChangeKind::Add) {
        // The file never had an added key, so deleting it just drops the pending Add.
        changes_.erase(it);
    } else {
        it->kind = KeyChangeKind::Delete;
        it->value.clear();
    }
}

void SectionEdits::Forget(const Text& key) {
    auto it = At(key);
    if (it != changes_.end()) changes_.erase(it);
}

TextList ChangedSince(const std::vector<KeyChange>& changes, const SectionKeys& now) {
    TextList keys;
    for (const KeyChange& c : changes) {
        const SectionKeyRow* row = now.Live(c.key);
        // An Add counts as changed once the key turns up in the file; a Set or Delete counts as
        // changed when the key is gone or its value no longer equals was.
        const bool changed = c.kind == KeyChangeKind::Add ? row != nullptr : !row || row->value != c.was;
        if (changed) keys.push_back(c.key);
    }
    return keys;
}

void PutKeyChanges(RulesWriter& writer, const Text& section, const std::vector<KeyChange>& changes) {
    for (const KeyChange& c : changes) {
        switch (c.kind) {
            // A Set goes through PutKeepingComment so the old line's comment stays; an Add has no
            // old line, so it uses a plain Put.
            case KeyChangeKind::Set: writer.PutKeepingComment(section, c.key, c.value); break;
            case KeyChangeKind::Add: writer.Put(section, c.key, c.value); break;
            case KeyChangeKind::Delete: writer.Delete(section, c.key); break;
        }
    }
}

}  // namespace qm
