#include "big_rules.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "rules/settings.h"

namespace qmbench {

std::string BenchUnitId(int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "BENCH%04d", i);
    return buf;
}

std::string BenchTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qmbench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

std::string MakeBigRulesFile(const std::string& path, const RulesShape& shape) {
    std::string text = qm::TemplateBytes(2);

    // Register the extra vehicles at the end of [VehicleTypes].
    size_t sec = text.find("\r\n[VehicleTypes]\r\n");
    size_t end = text.find("\r\n[", sec + 2);
    std::string entries;
    for (int i = 0; i < shape.extraUnits; ++i)
        entries += "\r\n" + std::to_string(100 + i) + "=" + BenchUnitId(i);
    text.insert(end, entries);

    // Each vehicle gets a full record and, like hand-edited mods, a block of comments.
    std::string units;
    const char* keys[] = {"UIName=Name:MTNK", "Name=Bench Tank", "Image=MTNK", "Prerequisite=GAWEAP",
                          "Primary=105mm", "ElitePrimary=105mmE", "Strength=300", "Category=AFV",
                          "Armor=heavy", "TechLevel=2", "Sight=8", "Speed=6", "CrateGoodie=yes",
                          "Owner=British,French,Germans,Americans,Alliance", "AllowedToStartInMultiplayer=yes",
                          "Cost=700", "Soylent=700", "Points=25", "ROT=5", "IsTilter=yes",
                          "Crusher=yes", "TooBigToFitUnderBridge=true", "Turret=yes",
                          "ThreatPosed=15", "DamageParticleSystems=SparkSys,SmallGreySSys",
                          "VoiceSelect=GrizzlySelect", "VoiceMove=GrizzlyMove",
                          "VoiceAttack=GrizzlyAttackCommand", "DieSound=GenVehicleDie",
                          "MoveSound=GrizzlyMoveStart", "Locomotor={4A582741-9839-11d1-B709-00A024DDAFD1}",
                          "Weight=3.5", "PhysicalSize=3", "MovementZone=Normal", "ZFudgeColumn=8",
                          "ZFudgeTunnel=13", "Size=3", "OpportunityFire=yes", "Explodes=no",
                          "MaxDebris=3", "DebrisTypes=TireVoxelDebris", "DebrisMaximums=4",
                          "Passengers=0", "SelfHealing=no", "ImmuneToPsionics=no"};
    for (int i = 0; i < shape.extraUnits; ++i) {
        units += "\r\n[" + BenchUnitId(i) + "]\r\n";
        for (const char* k : keys) units += std::string(k) + "\r\n";
    }
    text += units;

    // Pad with comment lines up to the target size.
    int n = 0;
    while (text.size() < shape.bytes) {
        text += ";;; note " + std::to_string(n++) + " tuning log\r\n";
    }
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

std::string MakeModRulesFile(const std::string& path, size_t bytes) {
    const std::string stock = qm::TemplateBytes(2);
    // The stock records of each registry's units, and where each registry ends.
    struct Registry {
        const char* name;
        std::vector<std::pair<std::string, std::string>> units;  // ID, record lines
        std::string added;                                       // entries of the copies
    };
    std::vector<Registry> registries{{"InfantryTypes", {}, {}}, {"VehicleTypes", {}, {}},
                                     {"AircraftTypes", {}, {}}, {"BuildingTypes", {}, {}}};
    auto sectionBody = [](const std::string& in, const std::string& name, size_t& end) -> size_t {
        const size_t at = in.find("\r\n[" + name + "]\r\n");
        if (at == std::string::npos) return at;
        const size_t body = at + name.size() + 6;
        end = in.find("\r\n[", body);
        if (end == std::string::npos) end = in.size();
        return body;
    };
    for (Registry& r : registries) {
        size_t end = 0;
        const size_t body = sectionBody(stock, r.name, end);
        size_t line = body;
        while (line < end) {
            size_t next = stock.find("\r\n", line);
            if (next == std::string::npos || next > end) next = end;
            const std::string text = stock.substr(line, next - line);
            const size_t eq = text.find('=');
            if (eq != std::string::npos && text[0] != ';') {
                std::string id = text.substr(eq + 1);
                id = id.substr(0, id.find_first_of(" \t;"));
                size_t unitEnd = 0;
                const size_t unit = id.empty() ? std::string::npos : sectionBody(stock, id, unitEnd);
                if (unit != std::string::npos) r.units.emplace_back(id, stock.substr(unit, unitEnd - unit));
            }
            line = next + 2;
        }
    }
    std::string records;
    size_t grown = stock.size();
    int key = 10000;
    for (int round = 0; grown < bytes; ++round) {
        for (Registry& r : registries) {
            for (const auto& [id, record] : r.units) {
                if (grown >= bytes) break;
                const std::string copy = id + "_" + std::to_string(round);
                const std::string entry = "\r\n" + std::to_string(key++) + "=" + copy;
                const std::string unit = "\r\n[" + copy + "]\r\n" + record;
                r.added += entry;
                records += unit;
                grown += entry.size() + unit.size();
            }
        }
    }
    std::string text = stock;
    for (const Registry& r : registries) {
        size_t end = 0;
        if (sectionBody(text, r.name, end) != std::string::npos) text.insert(end, r.added);
    }
    text += records + "\r\n";
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

void ChangeFileBehindOurBack(const std::string& path) {
    if (FILE* f = std::fopen(path.c_str(), "rb+")) {
        std::fseek(f, 0, SEEK_END);
        std::fputc(';', f);
        std::fclose(f);
    }
}

}  // namespace qmbench
