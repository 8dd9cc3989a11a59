#include "catalogue/file_facts.h"

#include <string_view>
#include <unordered_set>

#include "catalogue/name_tables.h"
#include "ini/ini_text.h"
#include "ini/line_scan.h"
#include "ini/profile_index.h"
#include "ini/profile_scan.h"
#include "rules/game_value.h"
#include "rules/registry.h"

namespace qm {

const Text& UnknownName() {
    static const Text name = Gbk("-未知");
    return name;
}

namespace {

// A registered ID's section: whether it is a unit's (its weapons count), and its "UIName"
// and "Name" as a profile read gives them: the first section of that name, the first line of
// each key.
struct RegisteredSection {
    bool unit = false;
    Text uiName, name;
    bool hasUiName = false, hasName = false;
};

// True for a key whose value the facts take: a unit's names and weapons.
bool IsFactKey(std::string_view upper) {
    for (const char* k : {"UINAME", "NAME", "PRIMARY", "SECONDARY", "ELITEPRIMARY", "ELITESECONDARY",
                          "DEATHWEAPON"})
        if (upper == k) return true;
    return false;
}

// True for the sections whose entries the facts list.
bool IsFactRegistry(std::string_view upper) {
    for (const char* r : {kBuildingTypes, kInfantryTypes, kVehicleTypes, kAircraftTypes, kCountries})
        if (SameName(r, upper)) return true;
    return false;
}

// The lines of a body whose key the scan takes start with one of these letters.
bool MayBeFactKey(char c) {
    switch (c | 0x20) {
    case 'u': case 'n': case 'p': case 's': case 'e': case 'd': return true;
    default: return false;
    }
}

// One walk over the bodies of the registered IDs' sections, found through the shared parse: the
// weapons the units name that the table lacks and that have a section of their own (once each,
// in any letter case, in file order), and the names of the sections of every registered ID
// as a profile read gives them.
void ScanSections(const ProfileFile& pf, const std::vector<int32_t>& slotOfSection,
                  std::vector<RegisteredSection>& registered, TextList& weaponItems) {
    static const char* const kWeaponKeys[] = {"PRIMARY", "SECONDARY", "ELITEPRIMARY",
                                              "ELITESECONDARY", "DEATHWEAPON"};
    std::unordered_set<Text> seen;
    for (const Text& item : SplitText(WeaponTable(), WeaponSeparator()))
        seen.insert(UpperAscii(ItemId(item)));

    TextList candidates;
    // Weapon values as they stand in the file, each worked out once: most units share them.
    std::unordered_set<std::string_view> values;
    const std::string_view bytes = pf.bytes;
    for (size_t i = 0; i < pf.sections.size(); ++i) {
        const SectionBlock& sec = pf.sections[i];
        const int32_t slot = slotOfSection[sec.first];
        if (slot < 0) continue;
        RegisteredSection& reg = registered[static_cast<size_t>(slot)];
        bool inUnit = reg.unit;
        RegisteredSection* names = sec.first == i ? &reg : nullptr;  // as a profile read finds it
        if (!inUnit && !names) continue;
        ForEachLine(bytes.substr(0, pf.BodyEnd(i)), sec.header_next, [&](const ScannedLine& line) {
            const std::string_view t = TrimBlanksAndTabs(line.text);
            if (t.empty() || !MayBeFactKey(t[0])) {
                if (!t.empty() && t[0] == '[') inUnit = false;  // the game starts a section here
                return true;
            }
            const size_t eq = t.find('=');
            if (eq == std::string_view::npos) return true;
            const std::string_view key = TrimBlanksAndTabs(t.substr(0, eq));
            if (names && !names->hasUiName && SameName(key, "UINAME")) {
                names->hasUiName = true;
                names->uiName = GameValue(ProfileValueOfLine(t));
            } else if (names && !names->hasName && SameName(key, "NAME")) {
                names->hasName = true;
                names->name = GameValue(ProfileValueOfLine(t));
            }
            if (!inUnit) return true;
            for (const char* weaponKey : kWeaponKeys) {
                if (!SameName(key, weaponKey)) continue;
                if (!values.insert(t.substr(eq + 1)).second) break;
                Text weapon = GameValue(t.substr(eq + 1));
                if (!weapon.empty() && seen.insert(UpperAscii(weapon)).second)
                    candidates.push_back(std::move(weapon));
            }
            return true;
        });
    }
    for (const Text& w : candidates)
        if (pf.first_section.count(UpperAscii(w))) weaponItems.push_back(w + UnknownName());
}

}  // namespace

FileFacts FactsOf(ProfileFile& pf) {
    FileFacts f;
    // Names in a UTF-8 file are converted, as every read of the file converts them; any other
    // file is GBK. The registry entries come converted already.
    const bool utf8 = pf.IsUtf8();

    // The registered IDs that have a section, by the index of the first section of the name.
    std::vector<int32_t> slotOfSection(pf.sections.size(), -1);
    std::vector<RegisteredSection> registered;
    RegisteredSection none;  // of the IDs without a section
    struct Spelling {
        const Text* id;   // the key of its slot
        Text comment;     // the first Chinese comment of the ID
        RegisteredSection* section;
    };
    std::vector<Spelling> spellings;
    // About one registered ID for each section in a mod's file.
    f.slotOf.reserve(pf.sections.size());
    registered.reserve(pf.sections.size());  // the pointers into it stay valid
    spellings.reserve(pf.sections.size());
    const auto registry = [&](const char* section, RegistryList& list, bool units) {
        for (RegistryEntry& e : RegistryOfProfile(pf, section)) {
            if (e.id.empty()) continue;
            auto [at, fresh] = f.slotOf.try_emplace(e.id, static_cast<uint32_t>(spellings.size()));
            if (fresh) {
                RegisteredSection* reg = &none;
                auto first = pf.first_section.find(UpperAscii(e.id));
                if (first != pf.first_section.end()) {
                    int32_t& slot = slotOfSection[first->second];
                    if (slot < 0) {
                        slot = static_cast<int32_t>(registered.size());
                        registered.emplace_back();
                    }
                    reg = &registered[static_cast<size_t>(slot)];
                }
                spellings.push_back(Spelling{&at->first, {}, reg});
            }
            Spelling& spelling = spellings[at->second];
            if (spelling.comment.empty() && !e.comment.empty() && HoldsChinese(e.comment))
                spelling.comment = std::move(e.comment);
            if (units && spelling.section != &none) spelling.section->unit = true;
            list.ids.push_back(std::move(e.id));
            list.slots.push_back(at->second);
        }
    };
    registry(kBuildingTypes, f.buildings, true);
    registry(kInfantryTypes, f.infantry, true);
    registry(kVehicleTypes, f.vehicles, true);
    registry(kAircraftTypes, f.aircraft, true);
    registry(kCountries, f.countries, false);

    ScanSections(pf, slotOfSection, registered, f.weapons);
    f.own.reserve(spellings.size());
    for (const Spelling& spelling : spellings) {
        const RegisteredSection& s = *spelling.section;
        f.own.push_back(OwnNamesOf(*spelling.id, s.uiName, spelling.comment,
                                   utf8 ? NameFromUtf8(s.name) : s.name));
    }
    return f;
}

bool FactsHoldAfter(const ProfileEdit& e) {
    return !e.added_section && !IsFactKey(e.key) && !IsFactRegistry(e.section);
}

}  // namespace qm
