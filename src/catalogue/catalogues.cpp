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
    Text ItemOf(const Text& id) const {
        auto it = items_.find(id);
        return it != items_.end() ? it->second : id + UnknownName();
    }

private:
    std::unordered_map<Text, Text> items_;
};

// The units a registry lists, each once: the table's items it lists, then its other IDs.
TextList UnitList(const TextList& registryIds, const Text& table, const UnitNames& names) {
    const std::unordered_set<Text> listed(registryIds.begin(), registryIds.end());
    std::unordered_set<Text> shown;
    TextList list;
    for (Text& item : TableItems(table)) {
        Text id = ItemId(item);
        if (listed.count(id) && shown.insert(std::move(id)).second) list.push_back(std::move(item));
    }
    for (const Text& id : registryIds)
        if (shown.insert(id).second) list.push_back(names.ItemOf(id));
    return list;
}

// Countries the game defines without a name of ours count as named.
TextList UnknownCountries(const TextList& registryIds, const Text& table) {
    std::unordered_set<Text> known;
    for (const Text& item : TableItems(table)) known.insert(ItemId(item));
    for (const char* id : {"Arabs", "GDI", "Nod", "Neutral", "Special"}) known.insert(id);
    TextList unknown;
    for (const Text& id : registryIds)
        if (known.insert(id).second) unknown.push_back(id + UnknownName());
    return unknown;
}

// The weapons the units of the file name that the table lacks and that have a section of their
// own, once each (in any letter case), in file order.
TextList WeaponsOfTheFile(std::string_view bytes, const std::unordered_set<Text>& unitIds) {
    static const char* const kWeaponKeys[] = {"PRIMARY", "SECONDARY", "ELITEPRIMARY",
                                              "ELITESECONDARY", "DEATHWEAPON"};
    std::unordered_set<Text> seen;
    for (const Text& item : SplitText(WeaponTable(), WeaponSeparator()))
        seen.insert(UpperAscii(ItemId(item)));

    std::unordered_set<Text> sections;
    TextList candidates;
    bool inUnit = false;
    ForEachLine(bytes, ByteOrderMarkLength(bytes), [&](const ScannedLine& line) {
        const std::string_view t = TrimBlanksAndTabs(line.text);
        if (t.empty() || t[0] == ';') return true;
        if (t[0] == '[') {
            const size_t close = t.find(']');
            const Text name = UpperAscii(TrimBlanksAndTabs(t.substr(1, close == t.npos ? t.npos : close - 1)));
            inUnit = unitIds.count(name) > 0;
            sections.insert(name);
            return true;
        }
        if (!inUnit) return true;
        const size_t eq = t.find('=');
        if (eq == std::string_view::npos) return true;
        const Text key = UpperAscii(TrimBlanksAndTabs(t.substr(0, eq)));
        for (const char* weaponKey : kWeaponKeys) {
            if (key != weaponKey) continue;
            Text weapon = GameValue(t.substr(eq + 1));
            if (!weapon.empty() && seen.insert(UpperAscii(weapon)).second)
                candidates.push_back(std::move(weapon));
        }
        return true;
    });
    TextList weapons;
    for (const Text& w : candidates)
        if (sections.count(UpperAscii(w))) weapons.push_back(w + UnknownName());
    return weapons;
}

// What a build takes from the rules file: the IDs of the five registries and the weapons of
// its units. It depends on the file's bytes alone, so it is worked out once per content.
struct FileFacts {
    TextList buildings, infantry, vehicles, aircraft, countries;
    TextList weapons;  // "ID-未知" items
};

FileFacts FactsOf(const std::string& bytes) {
    FileFacts f;
    f.buildings = IdsOf(RegistryOfBytes(bytes, kBuildingTypes));
    f.infantry = IdsOf(RegistryOfBytes(bytes, kInfantryTypes));
    f.vehicles = IdsOf(RegistryOfBytes(bytes, kVehicleTypes));
    f.aircraft = IdsOf(RegistryOfBytes(bytes, kAircraftTypes));
    f.countries = IdsOf(RegistryOfBytes(bytes, kCountries));
    std::unordered_set<Text> unitIds;
    for (const TextList* ids : {&f.buildings, &f.infantry, &f.vehicles, &f.aircraft})
        for (const Text& id : *ids) unitIds.insert(UpperAscii(id));
    f.weapons = WeaponsOfTheFile(bytes, unitIds);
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

}  // namespace

Catalogues MakeCatalogues(const std::string& rulesPath, int version) {
    Catalogues c;
    const UnitNames names(version);
    const FileFacts& f = FactsOfFile(rulesPath);

    c.BuildingList = UnitList(f.buildings, BuildingTable(version), names);
    c.PrerequisiteItems = c.BuildingList;
    c.InfantryList = UnitList(f.infantry, InfantryTable(version), names);
    c.VehicleList = UnitList(f.vehicles, VehicleTable(version), names);
    c.AircraftList = UnitList(f.aircraft, AircraftTable(version), names);

    c.CountryItems = TableItems(CountryTable(version));
    c.OtherCountries = UnknownCountries(f.countries, CountryTable(version));
    c.CountryItems.insert(c.CountryItems.end(), c.OtherCountries.begin(), c.OtherCountries.end());

    c.WeaponItems = SplitText(WeaponTable(), WeaponSeparator());
    c.WeaponItems.insert(c.WeaponItems.end(), f.weapons.begin(), f.weapons.end());
    return c;
}

Catalogues& ProgramCatalogues() {
    static Catalogues catalogues;
    return catalogues;
}

void BuildCatalogues() {
    ProgramCatalogues() = MakeCatalogues(RulesPath, GameVersion);
    EnsurePicturePackage();
}

TextList DisplayItems(const std::string& rulesPath, int version, const std::string& kind) {
    const Catalogues c = MakeCatalogues(rulesPath, version);
    if (const UnitCategory* category = CategoryOfKind(kind)) return category->ListOf(c);
    if (kind == "countries") return c.CountryItems;
    if (kind == "weapons") return c.WeaponItems;
    return {};
}

}  // namespace qm
