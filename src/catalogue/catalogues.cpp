#include "catalogue/catalogues.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "catalogue/name_tables.h"
#include "catalogue/picture_package.h"
#include "catalogue/unit_category.h"
#include "store/file_services.h"
#include "store/file_stamp.h"
#include "store/game_value.h"
#include "store/line_scan.h"
#include "store/profile_scan.h"
#include "store/program_language.h"
#include "store/registry.h"
#include "store/settings.h"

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

// What a build takes from the rules file: the IDs of the five registries, the weapons of its
// units and what the file says to name each ID. It depends on the file's bytes alone, so it is
// worked out once per content.
struct FileFacts {
    TextList buildings, infantry, vehicles, aircraft, countries;
    TextList weapons;  // "ID-未知" items
    std::unordered_map<Text, OwnNames> own;  // by ID as the registries spell it

    const OwnNames* OwnOf(const Text& id) const {
        auto it = own.find(id);
        return it != own.end() ? &it->second : nullptr;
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

// One walk over the file's lines: the weapons the units name that the table lacks and that have
// a section of their own (once each, in any letter case, in file order), and the names of the
// sections of every registered ID (by upper-case ID).
void ScanSections(std::string_view bytes, std::unordered_map<Text, RegisteredSection>& registered,
                  TextList& weaponItems) {
    static const char* const kWeaponKeys[] = {"PRIMARY", "SECONDARY", "ELITEPRIMARY",
                                              "ELITESECONDARY", "DEATHWEAPON"};
    std::unordered_set<Text> seen;
    for (const Text& item : SplitText(WeaponTable(), WeaponSeparator()))
        seen.insert(UpperAscii(ItemId(item)));

    std::unordered_set<Text> sections;
    TextList candidates;
    bool inUnit = false;
    RegisteredSection* names = nullptr;  // set in the first section of a registered ID
    ForEachLine(bytes, ByteOrderMarkLength(bytes), [&](const ScannedLine& line) {
        const std::string_view t = TrimBlanksAndTabs(line.text);
        if (t.empty() || t[0] == ';') return true;
        if (t[0] == '[') {
            const size_t close = t.find(']');
            Text name = UpperAscii(TrimBlanksAndTabs(t.substr(1, close == t.npos ? t.npos : close - 1)));
            auto it = registered.find(name);
            inUnit = it != registered.end() && it->second.unit;
            const bool first = sections.insert(std::move(name)).second;
            names = first && it != registered.end() ? &it->second : nullptr;
            return true;
        }
        if (!inUnit && !names) return true;
        const size_t eq = t.find('=');
        if (eq == std::string_view::npos) return true;
        const Text key = UpperAscii(TrimBlanksAndTabs(t.substr(0, eq)));
        if (names && key == "UINAME" && !names->hasUiName) {
            names->hasUiName = true;
            names->uiName = GameValue(ProfileValueOfLine(t));
        } else if (names && key == "NAME" && !names->hasName) {
            names->hasName = true;
            names->name = GameValue(ProfileValueOfLine(t));
        }
        if (!inUnit) return true;
        for (const char* weaponKey : kWeaponKeys) {
            if (key != weaponKey) continue;
            Text weapon = GameValue(t.substr(eq + 1));
            if (!weapon.empty() && seen.insert(UpperAscii(weapon)).second)
                candidates.push_back(std::move(weapon));
        }
        return true;
    });
    for (const Text& w : candidates)
        if (sections.count(UpperAscii(w))) weaponItems.push_back(w + UnknownName());
}

FileFacts FactsOf(const std::string& bytes) {
    FileFacts f;
    // Names in a UTF-8 file are converted, as every read of the file converts them; any other
    // file is GBK. The registry entries come converted already.
    const bool utf8 = IsUtf8Text(bytes);
    const auto gbk = [utf8](const Text& text) { return utf8 ? NameFromUtf8(text) : text; };

    std::unordered_map<Text, RegisteredSection> registered;
    std::unordered_map<Text, Text> comments;  // the first Chinese comment of each ID
    const auto registry = [&](const char* section, TextList& ids, bool units) {
        for (RegistryEntry& e : RegistryOfBytes(bytes, section)) {
            if (e.id.empty()) continue;
            Text& comment = comments[e.id];
            if (comment.empty() && !e.comment.empty()) {
                if (HoldsChinese(e.comment)) comment = std::move(e.comment);
            }
            RegisteredSection& s = registered[UpperAscii(e.id)];
            s.unit = s.unit || units;
            ids.push_back(std::move(e.id));
        }
    };
    registry(kBuildingTypes, f.buildings, true);
    registry(kInfantryTypes, f.infantry, true);
    registry(kVehicleTypes, f.vehicles, true);
    registry(kAircraftTypes, f.aircraft, true);
    registry(kCountries, f.countries, false);

    ScanSections(bytes, registered, f.weapons);
    f.own.reserve(comments.size());
    for (const auto& [id, comment] : comments) {
        const RegisteredSection& s = registered[UpperAscii(id)];
        f.own.emplace(id, OwnNamesOf(id, s.uiName, comment, gbk(s.name)));
    }
    return f;
}

// The facts of the rules file last built from, kept with the file's stamp: reopening the
// editor or rebuilding after a generated unit in an unchanged file reads nothing.
const FileFacts& FactsOfFile(const std::string& rulesPath) {
    static std::string path;
    static FileStamp stamp;
    static FileFacts facts;
    const std::string resolved = ResolvePath(rulesPath);
    if (resolved == path && stamp.StillHolds(resolved)) return facts;
    path.clear();
    FileStamp fresh;
    std::string bytes;
    // A missing or unreadable file lists no units.
    const bool stamped = StampFile(resolved, fresh);
    if (!TryReadWholeFile(resolved, bytes)) bytes.clear();
    facts = FactsOf(bytes);
    if (stamped) {
        path = resolved;
        stamp = fresh;
    }
    return facts;
}

// The units a registry lists, each once: the table's items it lists, then its other IDs.
TextList UnitList(const TextList& registryIds, const Text& table, const UnitNames& names,
                  const FileFacts& f, const StringLookup& strings) {
    const std::unordered_set<Text> listed(registryIds.begin(), registryIds.end());
    std::unordered_set<Text> shown;
    TextList list;
    for (const Text& item : TableItems(table)) {
        Text id = ItemId(item);
        if (listed.count(id) && shown.insert(id).second)
            list.push_back(DisplayItem(id, &item, f.OwnOf(id), strings));
    }
    for (const Text& id : registryIds)
        if (shown.insert(id).second) list.push_back(DisplayItem(id, names.Find(id), f.OwnOf(id), strings));
    return list;
}

// Countries the game defines without a name of ours count as named.
TextList UnknownCountries(const FileFacts& f, const Text& table, const StringLookup& strings) {
    std::unordered_set<Text> known;
    for (const Text& item : TableItems(table)) known.insert(ItemId(item));
    for (const char* id : {"Arabs", "GDI", "Nod", "Neutral", "Special"}) known.insert(id);
    TextList unknown;
    for (const Text& id : f.countries)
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
