/*
 * Holds the program-wide values and the helpers around the settings file and the rules templates.
 * It checks a game folder and a rules file, derives a game version from a rules file's name,
 * records the rules files' paths and the cameo source in Install.ini, and builds and writes a
 * version's template. GameDirectory is joined to file names with plain concatenation, so it has to
 * end with "/" (see NormaliseGameDirectory) before IsGameDirectory, RecordDocumentPaths or
 * WriteTemplate use it. TemplateBytes puts a fixed GBK header in front of a stock body held
 * between two linked symbols.
 */
#include "rules/settings.h"

#include "files/file_services.h"
#include "ini/profile_file.h"
#include "files/program_paths.h"
#include "rules/registry.h"

extern "C" {
// Each stock body is the byte range from its begin symbol up to, not including, its end symbol;
// TemplateBytes copies exactly that range, so no terminating zero is needed.
extern const char qm_ra2_body_begin[];
extern const char qm_ra2_body_end[];
extern const char qm_yr_body_begin[];
extern const char qm_yr_body_end[];
}

namespace qm {

std::string GameDirectory;
std::string RulesPath;
int GameVersion = 0;
int DirDialogMode = 0;

void ResetProgramValues() {
    GameDirectory.clear();
    RulesPath.clear();
    GameVersion = 0;
    DirDialogMode = 0;
}

std::string SettingsFilePath() { return UserFilePath("Install.ini"); }

std::string NormaliseGameDirectory(const std::string& typed) {
    // The trimmed text is only tested: " C:/Game/ " comes back unchanged with its blanks, while
    // "C:/Game" becomes "C:/Game/".
    if (EndsWith(TrimBlanks(typed), "/")) return typed;
    return typed + "/";
}

bool IsGameDirectory(const std::string& dir) {
    // The name is appended directly, so dir must already end with "/"; either executable is
    // enough.
    return FileExists(dir + "Ra2.exe") || FileExists(dir + "YURI.exe");
}

bool IsRulesFile(const std::string& path) {
    if (ContainsText(ReadProfileValue(path, "General", "Name"), "Red Alert 2")) return true;
    // Most mods give the game a name of their own; the file is still a rules file when it
    // has the General section and the unit registries.
    if (!ProfileSectionExists(path, "General")) return false;
    int registries = 0;
    for (const char* r : {kInfantryTypes, kVehicleTypes, kAircraftTypes, kBuildingTypes})
        if (RegistrySectionExists(path, r)) ++registries;
    // For example, a file whose General Name is a mod's own title passes with InfantryTypes and
    // VehicleTypes present, but fails with BuildingTypes alone.
    return registries >= 2;
}

int VersionOfRulesPath(const std::string& path) {
    // Any other name, including Rulesmd.ini or a renamed copy, counts as version 2.
    return EqualsNoCase(FileNameOf(path), "rules.ini") ? 1 : 2;
}

// Any value other than 1, including the starting 0 of GameVersion, picks Rulesmd.ini.
const char* RulesFileName(int version) { return version == 1 ? "Rules.ini" : "Rulesmd.ini"; }

void RecordDocumentPaths() {
    const std::string settings = SettingsFilePath();
    const struct {
        const char* file;
        const char* key;
    } docs[] = {{"Rules.ini", "Ra2Path"}, {"Rulesmd.ini", "YuriPath"}};
    // Both files are checked on every call, so a file removed since the last call loses its key.
    for (const auto& d : docs) {
        const std::string path = GameDirectory + d.file;
        if (FileExists(path))
            WriteProfileValue(settings, "Document", d.key, path);
        else
            DeleteProfileKey(settings, "Document", d.key);
    }
}

CameoSource ReadCameoSource() {
    const Text value = TrimBlanks(ReadProfileValue(SettingsFilePath(), "Game", "CameoSource"));
    // The comparison is exact after trimming blanks, against the GBK bytes; any other spelling
    // reads as Unset.
    if (value == Gbk("游戏文件")) return CameoSource::GameFiles;
    if (value == Gbk("内置图片")) return CameoSource::BuiltIn;
    return CameoSource::Unset;
}

bool WriteCameoSource(CameoSource source) {
    // Unset is stored by removing the key, which ReadCameoSource reads back as Unset.
    if (source == CameoSource::Unset)
        return DeleteProfileKey(SettingsFilePath(), "Game", "CameoSource");
    return WriteProfileValue(SettingsFilePath(), "Game", "CameoSource",
                             Gbk(source == CameoSource::GameFiles ? "游戏文件" : "内置图片"));
}

std::string TemplateBytes(int version) {
    // Built once, on the first call; both versions share the same header.
    static const std::string header =
        Gbk(";红色警戒2配置文件\r\n"
            ";本文件由《Quillmere》生成\r\n"
            ";请勿修改本文件任何数据\r\n"
            ";以下为游戏原版规则数据，修改请使用本程序\r\n");
    if (version == 1) return header + std::string(qm_ra2_body_begin, qm_ra2_body_end);
    return header + std::string(qm_yr_body_begin, qm_yr_body_end);
}

bool WriteTemplate(int version) {
    // Writes the whole template over any existing rules file of that name in GameDirectory.
    return WriteWholeFile(GameDirectory + RulesFileName(version), TemplateBytes(version));
}

}  // namespace qm
