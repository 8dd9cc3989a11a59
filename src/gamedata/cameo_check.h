// The cameo part of the check of a rules file: a unit whose art section names a cameo that the
// game's files do not hold shows a blank picture in the game's side bar.
#pragma once

#include <string>
#include <vector>

#include "rules/rules_check.h"

namespace qm {

class CameoLibrary;

// "没有这个图标" for each unit listed in the rules file's four unit registries (each ID once,
// registries in the order infantry, vehicles, aircraft, buildings, entries in file order) whose
// art section ("Image", else the ID) names a "Cameo=" (or a PCX cameo) that the look-up does
// not find. The finding is the unit's: section and unit are its ID, key "Cameo", value the
// cameo's file name. Nothing when the game has no art file.
std::vector<RulesFinding> CameoFindings(const std::string& rulesPath, CameoLibrary& cameos);

// The same for the game folder `gameDir` read as `version`, through its files as the game
// finds them.
std::vector<RulesFinding> CameoFindingsInFolder(const std::string& rulesPath,
                                                const std::string& gameDir, int version);

}  // namespace qm
