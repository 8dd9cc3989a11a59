// Unit records: LoadUnit, SaveUnit and GetImageName, driven by one table of keys.
#include "rules/game_value.h"
#include "rules/registry.h"
#include "rules/rules_document.h"
#include "rules/rules_io.h"

namespace qm {

namespace {

// A flag is set the way the game reads it: the value (comment cut, trimmed) starts with y, Y,
// t, T or 1. "Yes", "true" and "yes ;comment" all count.
bool FlagIsSet(const Text& value) {
    const Text v = GameValue(value);
    if (v.empty()) return false;
    switch (v[0]) {
        case 'y': case 'Y': case 't': case 'T': case '1': return true;
        default: return false;
    }
}

// A flag that the value clearly turns off: it starts with n, N, f, F or 0.
bool FlagIsCleared(const Text& value) {
    const Text v = GameValue(value);
    if (v.empty()) return false;
    switch (v[0]) {
        case 'n': case 'N': case 'f': case 'F': case '0': return true;
        default: return false;
    }
}

const char* FlagText(bool set) { return set ? "yes" : "no"; }

// Categories a key belongs to. A category text that names none of the four registries reads
// and writes the keys that are not limited to particular categories.
enum : unsigned {
    kInfantry = 1,
    kVehicle = 2,
    kAircraft = 4,
    kBuilding = 8,
    kOther = 16,
    kAll = kInfantry | kVehicle | kAircraft | kBuilding | kOther,
    kAllButBuildings = kAll & ~kBuilding,
    kAllButAircraft = kAll & ~kAircraft,
};

unsigned CategoryBit(const Text& category) {
    if (category == kInfantryTypes) return kInfantry;
    if (category == kVehicleTypes) return kVehicle;
    if (category == kAircraftTypes) return kAircraft;
    if (category == kBuildingTypes) return kBuilding;
    return kOther;
}

// How a key's value maps onto the record.
enum class Kind {
    Text,          // a text member, the value as the game reads it
    Flag,          // a check box: "yes" when checked
    NotFlag,       // a check box that shows the key turned off ("Crushable")
    Trainable,     // buildings: "yes" with an elite weapon; follows that weapon
    DeploysInto,   // vehicles: the target when the box is checked, else "no"
    UndeploysInto  // buildings: the target when the box is checked, else empty
};

struct UnitKey {
    const char* key;
    unsigned categories;
    Kind kind;
    Text UnitRecord::*text = nullptr;
    bool UnitRecord::*flag = nullptr;
};

// Every key of a unit record in the order a save writes it.
const UnitKey kUnitKeys[] = {
    {"Owner", kAll, Kind::Text, &UnitRecord::owner},
    {"Prerequisite", kAll, Kind::Text, &UnitRecord::prerequisite},
    {"Cost", kAll, Kind::Text, &UnitRecord::cost},
    {"Strength", kAll, Kind::Text, &UnitRecord::strength},
    {"BuildLimit", kAll, Kind::Text, &UnitRecord::buildLimit},
    {"PhysicalSize", kAllButBuildings, Kind::Text, &UnitRecord::physicalSize},
    {"Speed", kAllButBuildings, Kind::Text, &UnitRecord::speed},
    {"OpportunityFire", kAllButBuildings, Kind::Flag, nullptr, &UnitRecord::opportunityFire},
    {"Adjacent", kBuilding, Kind::Text, &UnitRecord::physicalSize},
    {"Power", kBuilding, Kind::Text, &UnitRecord::speed},
    {"Trainable", kBuilding, Kind::Trainable},
    {"AIBuildThis", kBuilding, Kind::Flag, nullptr, &UnitRecord::crusher},
    {"UndeploysInto", kBuilding, Kind::UndeploysInto},
    {"Sight", kAll, Kind::Text, &UnitRecord::sight},
    {"CrateGoodie", kVehicle, Kind::Flag, nullptr, &UnitRecord::crateGoodie},
    {"Crusher", kVehicle, Kind::Flag, nullptr, &UnitRecord::crusher},
    {"DeploysInto", kVehicle, Kind::DeploysInto},
    {"Passengers", kAll, Kind::Text, &UnitRecord::passengers},
    {"Primary", kAll, Kind::Text, &UnitRecord::primary},
    {"Secondary", kAll, Kind::Text, &UnitRecord::secondary},
    {"ElitePrimary", kAll, Kind::Text, &UnitRecord::elitePrimary},
    {"EliteSecondary", kAll, Kind::Text, &UnitRecord::eliteSecondary},
    {"DeathWeapon", kAll, Kind::Text, &UnitRecord::deathWeapon},
    {"Armor", kAll, Kind::Text, &UnitRecord::armor},
    {"TechLevel", kAll, Kind::Text, &UnitRecord::techLevel},
    {"RequiredHouses", kAll, Kind::Text, &UnitRecord::requiredHouses},
    {"AllowedToStartInMultiplayer", kAll, Kind::Flag, nullptr, &UnitRecord::allowedToStart},
    {"SelfHealing", kAll, Kind::Flag, nullptr, &UnitRecord::selfHealing},
    {"Deployer", kAll, Kind::Flag, nullptr, &UnitRecord::deployer},
    {"DeployFire", kAll, Kind::Flag, nullptr, &UnitRecord::deployFire},
    {"C4", kAllButAircraft, Kind::Flag, nullptr, &UnitRecord::c4},
    {"Occupier", kAllButAircraft, Kind::Flag, nullptr, &UnitRecord::occupier},
    {"CanDisguise", kAllButAircraft, Kind::Flag, nullptr, &UnitRecord::canDisguise},
    {"PermaDisguise", kAllButAircraft, Kind::Flag, nullptr, &UnitRecord::permaDisguise},
    {"ImmuneToPsionics", kAll, Kind::Flag, nullptr, &UnitRecord::immuneToPsionics},
    {"Crushable", kAll, Kind::NotFlag, nullptr, &UnitRecord::notCrushable},
    {"Explodes", kAll, Kind::Flag, nullptr, &UnitRecord::explodes},
};

bool Applies(const UnitKey& k, const Text& category) {
    return (k.categories & CategoryBit(category)) != 0;
}

// Puts the stored value of the key into the record.
void Load(const UnitKey& k, const Text& stored, UnitRecord& u) {
    switch (k.kind) {
        case Kind::Text: u.*k.text = GameValue(stored); break;
        case Kind::Flag: u.*k.flag = FlagIsSet(stored); break;
        case Kind::NotFlag: u.*k.flag = FlagIsCleared(stored); break;
        case Kind::Trainable: break;  // written only
        case Kind::DeploysInto:
            // "no" is the game's way of saying "does not deploy"; it is still handed back.
            u.transformTarget = GameValue(stored);
            u.transform = !u.transformTarget.empty() && u.transformTarget != "no";
            break;
        case Kind::UndeploysInto:
            u.transformTarget = GameValue(stored);
            u.transform = !u.transformTarget.empty();
            break;
    }
}

// The value the record gives the key.
Text Value(const UnitKey& k, const UnitRecord& u) {
    switch (k.kind) {
        case Kind::Text: return u.*k.text;
        case Kind::Flag: return FlagText(u.*k.flag);
        case Kind::NotFlag: return FlagText(!(u.*k.flag));
        case Kind::Trainable: return FlagText(!u.elitePrimary.empty());
        case Kind::DeploysInto: return u.transform ? u.transformTarget : Text("no");
        case Kind::UndeploysInto: return u.transform ? u.transformTarget : Text();
    }
    return {};
}

// True when the fields that feed the key differ between the two records.
bool Changed(const UnitKey& k, const UnitRecord& was, const UnitRecord& now) {
    switch (k.kind) {
        case Kind::Text: return was.*k.text != now.*k.text;
        case Kind::Flag:
        case Kind::NotFlag: return was.*k.flag != now.*k.flag;
        case Kind::Trainable: return was.elitePrimary != now.elitePrimary;
        default: return Value(k, was) != Value(k, now);
    }
}

}  // namespace

Text RulesDocument::GetImageName(const Text& id) const {
    Text name = GameValue(RulesValue(id, "Image"));
    if (name.empty()) name = GameValue(RulesValue(id, "Name"));
    return name;
}

Text RulesDocument::AppearanceImage(const Text& id) const {
    if (id.empty()) return {};
    Text image = GameValue(RulesValue(id, "Image"));
    return image.empty() ? id : image;
}

bool RulesDocument::LoadUnit(const Text& category, const Text& id, UnitRecord& u) const {
    if (id.empty() || category.empty()) return false;
    for (const UnitKey& k : kUnitKeys)
        if (Applies(k, category)) Load(k, RulesValue(id, k.key), u);
    u.imageName = GetImageName(id);
    return true;
}

TextList RulesDocument::ChangedUnitKeys(const Text& category, const UnitRecord& loaded,
                                        const UnitRecord& u) {
    TextList keys;
    if (category.empty()) return keys;
    for (const UnitKey& k : kUnitKeys)
        if (Applies(k, category) && Changed(k, loaded, u)) keys.push_back(k.key);
    return keys;
}

std::vector<std::pair<Text, Text>> RulesDocument::UnitKeyValues(const Text& category,
                                                                 const UnitRecord& u) {
    std::vector<std::pair<Text, Text>> values;
    if (category.empty()) return values;
    for (const UnitKey& k : kUnitKeys)
        if (Applies(k, category)) values.emplace_back(k.key, Value(k, u));
    return values;
}

bool RulesDocument::PutUnitKey(const Text& category, const Text& key, const Text& stored,
                               UnitRecord& u) {
    if (category.empty()) return false;
    for (const UnitKey& k : kUnitKeys) {
        if (!Applies(k, category) || !EqualsNoCase(k.key, TrimBlanks(key))) continue;
        if (k.kind == Kind::Trainable) return false;  // written only, never read
        Load(k, stored, u);
        return true;
    }
    return false;
}

bool RulesDocument::SaveUnit(const Text& category, const Text& id, const UnitRecord& loaded,
                             const UnitRecord& u) {
    if (id.empty() || category.empty()) return false;
    RulesWriter w;
    for (const UnitKey& k : kUnitKeys)
        if (Applies(k, category) && Changed(k, loaded, u))
            w.PutKeepingComment(id, k.key, Value(k, u));
    return w.Finish();
}

}  // namespace qm
