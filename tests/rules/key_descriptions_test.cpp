// The key descriptions: a table written here, looked up in any letter case.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "rules/game_value.h"
#include "ini/ini_text.h"
#include "rules/key_descriptions.h"
#include "rules/settings.h"

namespace {

using qm::Text;

TEST(KeyDescriptions, EveryKeyOnceWithOneLineOfText) {
    const auto keys = qm::DescribedKeys();
    // The floor of 120 matches the 120 most used stock keys that the last test in this file needs
    // described.
    EXPECT_GE(keys.size(), 120u);
    std::set<Text> seen;
    for (std::string_view key : keys) {
        // insert returns false in .second when the upper-cased key is already in the set, so "Rof"
        // after "ROF" counts as one key described twice.
        EXPECT_TRUE(seen.insert(qm::UpperAscii(key)).second) << "described twice: " << key;
        const Text text = qm::KeyDescription(key);
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_EQ(text.find_first_of("\r\n"), Text::npos) << key;
        EXPECT_EQ(text.find('?'), Text::npos) << key << ": a character GBK cannot hold";
    }
}

// Each case needs its fragment, turned to GBK with Gbk, inside the description, so descriptions
// are compared as GBK text; Speed appears twice to check two pieces of one description, and the
// three spellings of Strength check that the lookup ignores letter case.
TEST(KeyDescriptions, FoundInAnyLetterCaseAndOnlyForKnownKeys) {
    const struct {
        const char* key;
        const char* part;  // UTF-8, a piece of its description
    } kCases[] = {
        {"Strength", "生命值"}, {"strength", "生命值"}, {"STRENGTH", "生命值"},
        {"rof", "射击间隔"},    {"Verses", "护甲"},     {"cellspread", "半径"},
        {"Speed", "移动速度"},  {"Speed", "武器"},      {"PercentAtMax", "边缘"},
    };
    for (const auto& c : kCases)
        EXPECT_NE(qm::KeyDescription(c.key).find(qm::Gbk(c.part)), Text::npos) << c.key;
    // The lookup matches whole keys only: a trailing blank, a missing last letter or an unknown
    // name each give the empty string, not a near match.
    for (const char* unknown : {"", "Strength ", "NoSuchKey", "Strengt", "1"})
        EXPECT_EQ(qm::KeyDescription(unknown), "") << unknown;
}

// Calls fn(upper key, value as the game reads it) for each entry of every section of the name.
template <typename Fn>
void ForEachEntry(const qm::IniText& rules, const Text& upperSection, Fn fn) {
    // SectionsNamed yields the index of every section with the upper-cased name, so all entries of
    // a name given several sections are visited; key and value both come back upper-cased, the
    // value after GameValue, so the set lookups below ignore letter case.
    for (size_t i : rules.SectionsNamed(upperSection)) {
        const qm::IniSection& s = rules.sections()[i];
        for (const qm::IniEntry* e = rules.begin(s); e != rules.end(s); ++e)
            fn(qm::UpperAscii(e->key), qm::UpperAscii(qm::GameValue(e->value)));
    }
}

// Every key among the 120 most used in the stock rules' units, their weapons, and those
// weapons' projectiles and warheads (each key counted once a section) has a description.
TEST(KeyDescriptions, TheMostUsedKeysOfTheStockRulesAreDescribed) {
    const std::set<Text> kWeaponKeys = {"PRIMARY",      "SECONDARY",    "ELITEPRIMARY",
                                        "ELITESECONDARY", "DEATHWEAPON", "OCCUPYWEAPON",
                                        "ELITEOCCUPYWEAPON"};
    for (int version : {1, 2}) {
        const qm::IniText rules(qm::TemplateBytes(version));
        std::set<Text> units, weapons, parts;
        for (const char* registry : {"INFANTRYTYPES", "VEHICLETYPES", "AIRCRAFTTYPES", "BUILDINGTYPES"})
            ForEachEntry(rules, registry, [&](const Text&, const Text& id) { units.insert(id); });
        for (const Text& unit : units)
            ForEachEntry(rules, unit, [&](const Text& key, const Text& value) {
                if (kWeaponKeys.count(key)) weapons.insert(value);
            });
        for (const Text& weapon : weapons)
            ForEachEntry(rules, weapon, [&](const Text& key, const Text& value) {
                if (key == "PROJECTILE" || key == "WARHEAD") parts.insert(value);
            });

        std::map<Text, int> uses;  // upper key -> sections using it
        for (const std::set<Text>* group : {&units, &weapons, &parts}) {
            for (const Text& name : *group) {
                // The per-section set counts a key once per section even when the section writes
                // it several times.
                std::set<Text> keys;
                ForEachEntry(rules, name, [&](const Text& key, const Text&) { keys.insert(key); });
                for (const Text& k : keys) ++uses[k];
            }
        }
        std::vector<std::pair<int, Text>> ranked;
        // Counts are negated so the ascending sort puts the most used first and breaks ties by key
        // name: {ROF:80, COST:300, NAME:300} sorts as (-300,COST), (-300,NAME), (-80,ROF).
        for (const auto& [key, n] : uses) ranked.emplace_back(-n, key);
        std::sort(ranked.begin(), ranked.end());
        // Asserted so the loop below never indexes past the end of ranked.
        ASSERT_GE(ranked.size(), 120u);
        for (size_t i = 0; i < 120; ++i)
            EXPECT_FALSE(qm::KeyDescription(ranked[i].second).empty())
                << "game " << version << ": " << ranked[i].second << " used in "
                << -ranked[i].first << " sections";
    }
}

}  // namespace
