/*
 * Lists how a rules file differs from the stock rules of the game version. Both texts are parsed,
 * the blocks of each section name are merged, and the file's entries are matched to stock entries
 * of the same section and key by occurrence number. Each difference becomes a RulesChange, in the
 * file's order with removed stock sections last, and ChangeLine writes one as a tab-separated row.
 */
#include "rules/rules_diff.h"

#include <unordered_map>
#include <unordered_set>

#include "ini/file_encoding.h"
#include "rules/game_value.h"
#include "ini/ini_text.h"
#include "rules/settings.h"

namespace qm {

namespace {

// The entries of every section of one name, in file order, grouped by key.
struct MergedSection {
    std::string_view name;  // the first header's spelling
    std::vector<const IniEntry*> entries;
    std::unordered_map<Text, std::vector<const IniEntry*>> byKey;  // upper key -> occurrences
};

// Blocks sharing an upper name fill one MergedSection, so a section split over several headers is
// compared as a whole.
std::unordered_map<Text, MergedSection> Merge(const IniText& text) {
    std::unordered_map<Text, MergedSection> merged;
    for (const IniSection& s : text.sections()) {
        MergedSection& m = merged[s.upper];
        // Set only while the merge is still empty, so the first header's spelling stays.
        if (m.name.empty() && m.entries.empty()) m.name = s.name;
        for (const IniEntry* e = text.begin(s); e != text.end(s); ++e) {
            m.entries.push_back(e);
            m.byKey[UpperAscii(e->key)].push_back(e);
        }
    }
    return merged;
}

}  // namespace

std::vector<RulesChange> DiffRules(const std::string& rulesPath, int version, bool* readable) {
    std::vector<RulesChange> changes;
    Text bytes;
    const bool read = ReadFileAsGbk(rulesPath, bytes);
    if (readable) *readable = read;
    if (!read) return changes;
    const IniText mod(std::move(bytes));
    const IniText stockText(TemplateBytes(version));
    const std::unordered_map<Text, MergedSection> stock = Merge(stockText);

    // Where each section of the file ends: its last block.
    std::unordered_map<Text, size_t> lastBlock;
    // Later blocks overwrite earlier ones, so each name maps to the index of its last block;
    // removed stock keys are told only there, once all of the file's occurrences have been
    // counted.
    for (size_t i = 0; i < mod.sections().size(); ++i) lastBlock[mod.sections()[i].upper] = i;

    std::unordered_map<Text, std::unordered_map<Text, size_t>> seen;  // section -> key -> count
    for (size_t i = 0; i < mod.sections().size(); ++i) {
        const IniSection& s = mod.sections()[i];
        auto st = stock.find(s.upper);
        if (st == stock.end()) {
            // A section unknown to stock is told once, at its first block, and its entries are not
            // listed.
            if (!seen.count(s.upper))
                changes.push_back({RulesChange::Kind::AddedSection, Text(s.name), {}, {}, {}});
            seen[s.upper];
            continue;
        }
        auto& counts = seen[s.upper];
        for (const IniEntry* e = mod.begin(s); e != mod.end(s); ++e) {
            const Text upperKey = UpperAscii(e->key);
            // n counts this key's earlier occurrences across the section's blocks and picks the
            // stock occurrence to compare with: a third "Cost" line meets the stock's third, or is
            // Added when stock has only two.
            const size_t n = counts[upperKey]++;
            const Text value = GameValue(e->value);
            auto occurrences = st->second.byKey.find(upperKey);
            if (occurrences == st->second.byKey.end() || n >= occurrences->second.size()) {
                changes.push_back({RulesChange::Kind::Added, Text(s.name), Text(e->key), {}, value});
                continue;
            }
            Text stockValue = GameValue(occurrences->second[n]->value);
            // Values compare as the game reads them, so a different comment or different blanks
            // alone is no change.
            if (stockValue != value)
                changes.push_back({RulesChange::Kind::Changed, Text(s.name), Text(e->key),
                                   std::move(stockValue), value});
        }
        if (lastBlock[s.upper] != i) continue;
        // The stock keys (or further occurrences of them) the file's section does not have.
        std::unordered_map<Text, size_t> stockCounts;
        for (const IniEntry* e : st->second.entries) {
            const Text upperKey = UpperAscii(e->key);
            // With two stock "Cost" entries and one in the file, counts is 1: the first stock
            // entry passes (0 < 1) and the second (1 >= 1) is told as Removed with its value.
            if (stockCounts[upperKey]++ >= counts[upperKey])
                changes.push_back({RulesChange::Kind::Removed, Text(s.name), Text(e->key),
                                   GameValue(e->value), {}});
        }
    }
    for (const IniSection& s : stockText.sections()) {
        // Each stock section the file never names is told once, after the file's own changes.
        if (seen.count(s.upper)) continue;
        seen[s.upper];
        changes.push_back({RulesChange::Kind::RemovedSection, Text(s.name), {}, {}, {}});
    }
    return changes;
}

// Columns are section, key, stock value and file value; each kind fills only those it has a value
// for.
Text ChangeLine(const RulesChange& c) {
    switch (c.kind) {
    case RulesChange::Kind::Changed: return c.section + "\t" + c.key + "\t" + c.stock + "\t" + c.mod;
    case RulesChange::Kind::Added: return c.section + "\t" + c.key + "\t\t" + c.mod;
    case RulesChange::Kind::AddedSection: return c.section + "\t\t\t";
    case RulesChange::Kind::Removed: return c.section + "\t" + c.key + "\t" + c.stock;
    case RulesChange::Kind::RemovedSection: return c.section;
    }
    return {};
}

}  // namespace qm
