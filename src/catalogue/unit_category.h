// The four unit categories, spelled one way: the registry that lists the units, the number the
// new unit wizard is opened with, the kind word the command line takes, the wizard's kind word
// and the display list of the catalogues.
#pragma once

#include <array>
#include <string_view>

#include "catalogue/catalogues.h"
#include "rules/registry.h"

namespace qm {

struct UnitCategory {
    const char* registry;  // "InfantryTypes", "VehicleTypes", "AircraftTypes", "BuildingTypes"
    int number;            // 1 infantry, 2 vehicles and ships, 3 aircraft, 4 buildings
    const char* kind;      // the command line's word: "infantry", "vehicles", ...
    TextList Catalogues::*list;  // the display list of the category

    const TextList& ListOf(const Catalogues& c) const { return c.*list; }
};

// In the order of the editor's category buttons and of the numbers.
inline constexpr std::array<UnitCategory, 4> kUnitCategories{{
    {kInfantryTypes, 1, "infantry", &Catalogues::InfantryList},
    {kVehicleTypes, 2, "vehicles", &Catalogues::VehicleList},
    {kAircraftTypes, 3, "aircraft", &Catalogues::AircraftList},
    {kBuildingTypes, 4, "buildings", &Catalogues::BuildingList},
}};

// The category of a registry name (compared exactly), of a number, of a command-line word;
// nullptr for anything else.
inline const UnitCategory* CategoryOfRegistry(std::string_view registry) {
    for (const UnitCategory& c : kUnitCategories)
        if (registry == c.registry) return &c;
    return nullptr;
}
inline const UnitCategory* CategoryOfNumber(int number) {
    for (const UnitCategory& c : kUnitCategories)
        if (number == c.number) return &c;
    return nullptr;
}
inline const UnitCategory* CategoryOfKind(std::string_view kind) {
    for (const UnitCategory& c : kUnitCategories)
        if (kind == c.kind) return &c;
    return nullptr;
}

}  // namespace qm
