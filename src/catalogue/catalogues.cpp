#include "catalogue/catalogues.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "catalogue/name_tables.h"
#include "catalogue/picture_package.h"
#include "catalogue/unit_category.h"
#include "files/file_services.h"
#include "files/file_stamp.h"
#include "rules/game_value.h"
#include "ini/line_scan.h"
#include "ini/ini_text.h"
#include "ini/profile_file.h"
#include "ini/profile_index.h"
#include "ini/profile_scan.h"
#include "rules/program_language.h"
#include "rules/registry.h"
#include "rules/settings.h"

namespace qm {

namespace {

const Text& UnknownName() {
    static const Text name = Gbk("-未知");
    return name;
}

TextList TableItems(const Text& table) { return SplitText(table, TableSeparator()); }

// Every item of the four unit tables of a version by its ID; the first table that names an
// ID gives its item.
class UnitNames {
public:
    explicit UnitNames(int version) {
        for (const Text* table : {&InfantryTable(version), &VehicleTable(version),
                                  &AircraftTable(version), &BuildingTable(version)})
            for (Text& item : TableItems(*table)) items_.emplace(ItemId(item), std::move(item));
    }
    // The item a table gives the ID, or null.
    const Text* Find(const Text& id) const {
        auto it = items_.find(id);
        return it != items_.end() ? &it->second : nullptr;
    }

private:
    std::unordered_map<Text, Text> items_;
};

// A registry's IDs in entry order, and for each the slot of its spelling in FileFacts.
struct RegistryList {
    TextList ids;
    std::vector<uint32_t> slots;
};

// What a build takes from the rules file: the IDs of the five registries, the weapons of its
// units and what the file says to name each ID. It depends on the file's bytes alone, so it is
// worked out once per content.
struct FileFacts {
    RegistryList buildings, infantry, vehicles, aircraft, countries;
    TextList weapons;  // "ID-未知" items
    // One slot for each ID as the registries spell it: what names it.
    std::unordered_map<Text, uint32_t> slotOf;
    std::vector<OwnNames> own;

    const OwnNames* OwnOf(const Text& id) const {
        auto it = slotOf.find(id);
        return it != slotOf.end() ? &own[it->second] : nullptr;
    }
};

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

// The facts of the rules file last built from, kept with the shared parse they came from:
// reopening the editor, rebuilding after a generated unit, or after a save of keys the facts do
// not take, works nothing out again. A change made by another program is a new read.
const FileFacts& FactsOfFile(const std::string& rulesPath) {
    static std::string path;
    static uint64_t origin = 0;
    static size_t edits = 0;
    static FileFacts facts;
    const std::string resolved = ResolvePath(rulesPath);
    ProfileFile* pf = SharedProfile(resolved);
    if (!pf) {  // a missing or unreadable file lists no units
        path.clear();
        facts = FileFacts{};
        return facts;
    }
    if (resolved == path && pf->origin == origin && pf->edits.size() >= edits) {
        bool holds = true;
        for (size_t i = edits; i < pf->edits.size() && holds; ++i) {
            const ProfileEdit& e = pf->edits[i];
            holds = !e.added_section && !IsFactKey(e.key) && !IsFactRegistry(e.section);
        }
        if (holds) {
            edits = pf->edits.size();
            return facts;
        }
    }
    facts = FactsOf(*pf);
    path = resolved;
    origin = pf->origin;
    edits = pf->edits.size();
    return facts;
}

// The units a registry lists, each once: the table's items it lists, then its other IDs.
TextList UnitList(const RegistryList& registry, const Text& table, const UnitNames& names,
                  const FileFacts& f, const StringLookup& strings) {
    // Whether this registry lists each spelling, and whether it is in the list yet.
    enum : char { kListed = 1, kShown = 2 };
    std::vector<char> state(f.own.size(), 0);
    for (uint32_t slot : registry.slots) state[slot] |= kListed;
    TextList list;
    list.reserve(registry.ids.size());
    for (const Text& item : TableItems(table)) {
        Text id = ItemId(item);
        auto it = f.slotOf.find(id);
        if (it == f.slotOf.end() || state[it->second] != kListed) continue;
        state[it->second] |= kShown;
        list.push_back(DisplayItem(id, &item, &f.own[it->second], strings));
    }
    for (size_t i = 0; i < registry.ids.size(); ++i) {
        const uint32_t slot = registry.slots[i];
        if (state[slot] & kShown) continue;
        state[slot] |= kShown;
        const Text& id = registry.ids[i];
        list.push_back(DisplayItem(id, names.Find(id), &f.own[slot], strings));
    }
    return list;
}

// Countries the game defines without a name of ours count as named.
TextList UnknownCountries(const FileFacts& f, const Text& table, const StringLookup& strings) {
    std::unordered_set<Text> known;
    for (const Text& item : TableItems(table)) known.insert(ItemId(item));
    for (const char* id : {"Arabs", "GDI", "Nod", "Neutral", "Special"}) known.insert(id);
    TextList unknown;
    for (const Text& id : f.countries.ids)
        if (known.insert(id).second) unknown.push_back(DisplayItem(id, nullptr, f.OwnOf(id), strings));
    return unknown;
}

}  // namespace

Catalogues MakeCatalogues(const std::string& rulesPath, int version, const StringLookup& strings) {
    Catalogues c;
    const UnitNames names(version);
    const FileFacts& f = FactsOfFile(rulesPath);

    c.BuildingList = UnitList(f.buildings, BuildingTable(version), names, f, strings);
    c.PrerequisiteItems = c.BuildingList;
    c.InfantryList = UnitList(f.infantry, InfantryTable(version), names, f, strings);
    c.VehicleList = UnitList(f.vehicles, VehicleTable(version), names, f, strings);
    c.AircraftList = UnitList(f.aircraft, AircraftTable(version), names, f, strings);

    c.CountryItems = TableItems(CountryTable(version));
    c.OtherCountries = UnknownCountries(f, CountryTable(version), strings);
    c.WeaponItems = SplitText(WeaponTable(), WeaponSeparator());
    if (CurrentLanguage() == Language::English) {
        // The built-in tables only give the IDs; the names are the game's and the file's.
        for (Text& item : c.CountryItems) {
            const Text id = ItemId(item);
            item = DisplayItem(id, nullptr, f.OwnOf(id), strings);
        }
        for (Text& item : c.WeaponItems) item = ItemId(item);
        for (const Text& item : f.weapons) {
            const bool unknown = EndsWith(item, UnknownName());
            c.WeaponItems.push_back(unknown ? item.substr(0, item.size() - UnknownName().size()) : item);
        }
    } else {
        c.WeaponItems.insert(c.WeaponItems.end(), f.weapons.begin(), f.weapons.end());
    }
    c.CountryItems.insert(c.CountryItems.end(), c.OtherCountries.begin(), c.OtherCountries.end());
    return c;
}

Catalogues& ProgramCatalogues() {
    static Catalogues catalogues;
    return catalogues;
}

void BuildCatalogues(const StringLookup& strings) {
    ProgramCatalogues() = MakeCatalogues(RulesPath, GameVersion, strings);
    EnsurePicturePackage();
}

TextList DisplayItems(const std::string& rulesPath, int version, const std::string& kind,
                      const StringLookup& strings) {
    const Catalogues c = MakeCatalogues(rulesPath, version, strings);
    if (const UnitCategory* category = CategoryOfKind(kind)) return category->ListOf(c);
    if (kind == "countries") return c.CountryItems;
    if (kind == "weapons") return c.WeaponItems;
    return {};
}

Text ListedName(const Catalogues& c, const Text& registry, const Text& id) {
    const UnitCategory* category = CategoryOfRegistry(registry);
    if (!category || id.empty()) return {};
    // The item whose ID is id exactly, else the first whose ID is id in another letter case.
    const Text* found = nullptr;
    for (const Text& item : category->ListOf(c)) {
        if (item.size() <= id.size() || item[id.size()] != '-') continue;
        const std::string_view itemId(item.data(), id.size());
        if (itemId == id) {
            found = &item;
            break;
        }
        if (!found && EqualsNoCase(itemId, id)) found = &item;
    }
    return found ? found->substr(id.size() + 1) : Text();
}

}  // namespace qm
