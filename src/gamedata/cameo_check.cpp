#include "gamedata/cameo_check.h"

#include <unordered_set>

#include "gamedata/cameo.h"
#include "gamedata/game_files.h"
#include "ini/profile_file.h"
#include "rules/registry.h"
#include "ini/translatable.h"

namespace qm {

std::vector<RulesFinding> CameoFindings(const std::string& rulesPath, CameoLibrary& cameos) {
    std::vector<RulesFinding> findings;
    std::unordered_set<Text> seen;  // upper-cased IDs
    for (const char* registry : {kInfantryTypes, kVehicleTypes, kAircraftTypes, kBuildingTypes}) {
        for (const RegistryEntry& entry : ReadRegistry(rulesPath, registry)) {
            if (entry.id.empty() || !seen.insert(UpperAscii(entry.id)).second) continue;
            const Text section =
                CameoImageSection(entry.id, ReadProfileValue(rulesPath, entry.id, "Image"));
            const auto cameo = cameos.Find(section);
            // Without an art file nothing can be told about any unit.
            if (cameo->status == CameoStatus::NoArtFile) return {};
            if (cameo->status != CameoStatus::MissingFile) continue;
            static const Text kNoCameo = Gbk(QT_TRANSLATE_NOOP("RulesCheck", "没有这个图标"));
            findings.push_back({entry.id, "Cameo", cameo->file, kNoCameo, registry, entry.id});
        }
    }
    return findings;
}

std::vector<RulesFinding> CameoFindingsInFolder(const std::string& rulesPath,
                                                const std::string& gameDir, int version) {
    const auto files = GameFiles::Open(gameDir);
    CameoLibrary cameos([files](std::string_view name) { return files->Read(name); }, version);
    return CameoFindings(rulesPath, cameos);
}

}  // namespace qm
