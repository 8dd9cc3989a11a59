// Display lists: the units each registry of a rules file lists, each as "ID-名称" named by
// DisplayItem (unit_names.h): the built-in name tables first, then the game's string table, the
// registry comment and the unit's "Name=", else "ID-未知"; and the item lists the editor puts
// into its combo boxes. Plain data; the windows only copy these into their controls. In English
// the built-in tables give IDs only: units and countries are named as DisplayItem names them in
// English, weapons are their bare IDs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "catalogue/unit_names.h"
#include "files/file_stamp.h"
#include "ini/gbk_text.h"

namespace qm {

// Everything one build produces. A build replaces all of it.
struct Catalogues {
    // Each ID that the category's registry lists, once: first the items of the category's
    // table whose ID the registry lists, in table order, then the registry's other IDs in
    // entry order, named from any table of the game version or as DisplayItem names them.
    TextList BuildingList;
    TextList InfantryList;
    TextList VehicleList;  // vehicles and ships
    TextList AircraftList;

    // The five weapon combo boxes, each gets all of them: the weapon table, then every other
    // weapon that a unit of the file names and that has a section, as "ID-未知".
    TextList WeaponItems;
    TextList PrerequisiteItems;  // 组合框_前提选择: the building items
    TextList CountryItems;       // 组合框_仅拥有: the country table, then unknown countries
    // 其他国家列表: an item for each country without a built-in name. When it is not empty
    // the editor enables 其他国家_按钮 and 其他国家_编辑框.
    TextList OtherCountries;
};

// The catalogues of a rules file read as the given game version (2 Yuri's Revenge, anything
// else Red Alert 2). strings is the game's string table, if any. Reads only; writes nothing. A
// missing or unreadable file lists no units. The file is parsed once per content: a build on
// an unchanged file only names the IDs again.
Catalogues MakeCatalogues(const std::string& rulesPath, int version,
                          const StringLookup& strings = {});

// The program-wide catalogues, empty until the first build. A build started by
// StartProgramCatalogues and not adopted yet is waited for and adopted first, so a caller
// always sees a finished build.
Catalogues& ProgramCatalogues();

// Starts building the program-wide catalogues from a rules file and game version on a worker
// thread and returns at once, with the build's number. The worker reads and parses the file
// on its own and shares no state with the caller's thread; strings must be safe to call from
// another thread. finished is called on the worker when it is done (to have
// AdoptProgramCatalogues called on the caller's thread); adopted runs on the caller's thread
// once the lists are in place. A missing or unreadable file, or one with changes not yet
// written, is built at once, adopted included. A build pending before is adopted first.
uint64_t StartProgramCatalogues(const std::string& rulesPath, int version, StringLookup strings,
                                std::function<void(uint64_t build)> finished,
                                std::function<void()> adopted);
// True while a started build is not adopted.
bool ProgramCataloguesPending();
// True unless a build is pending whose worker is not done: adopting then does not wait.
bool ProgramCataloguesReady();
// Waits for the pending build and adopts it (a build number other than 0: only that build).
// The lists are the worker's when the file is still the one it read, else they are built
// again here from the file as it is now: never a mix. Then the build's adopted runs.
void AdoptProgramCatalogues(uint64_t build = 0);
// The same without running adopted, for its owner going away.
void DetachProgramCatalogues(uint64_t build = 0);

// The identity of the rules file the last build took its lists from: the file as this
// program last read or wrote it, settled when that proves anything (FileStamp). False when
// the last build was of another file or of none.
bool BuiltFromStamp(const std::string& rulesPath, FileStamp& stamp);

// For tests: called on the worker before it reads the file and after, and on the adopting
// thread before it waits for the worker.
enum class CatalogueBuildStep { BeforeRead, AfterRead, Joining };
void SetCatalogueBuildStepForTests(std::function<void(CatalogueBuildStep)> step);

// Rebuilds the program-wide catalogues from RulesPath and GameVersion, then writes the picture
// package beside the program when it is missing.
void BuildCatalogues(const StringLookup& strings = {});

// The items the editor shows for a rules file and version, by kind: "infantry", "vehicles",
// "aircraft", "buildings", "countries" (the country items, unknown ones included) or
// "weapons" (the weapon items). Any other kind gives the empty list.
TextList DisplayItems(const std::string& rulesPath, int version, const std::string& kind,
                      const StringLookup& strings = {});

// The name part of the item a category's list gives a unit (registry "InfantryTypes" ...,
// the ID in any letter case), everything after its first "-"; empty when the list lacks it.
Text ListedName(const Catalogues& c, const Text& registry, const Text& id);

}  // namespace qm
