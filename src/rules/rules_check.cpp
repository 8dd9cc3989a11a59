#include "rules/rules_check.h"

#include <array>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "ini/file_encoding.h"
#include "files/file_services.h"
#include "files/file_stamp.h"
#include "rules/game_value.h"
#include "ini/ini_text.h"
#include "ini/line_scan.h"
#include "ini/profile_file.h"
#include "ini/profile_index.h"
#include "rules/registry.h"
#include "ini/translatable.h"

namespace qm {

namespace {

// The check's messages (GBK), made once; marked for the translation under "RulesCheck".
struct Messages {
    Text noWeapon = Gbk(QT_TRANSLATE_NOOP("RulesCheck", "没有这个武器"));
    Text noBuilding = Gbk(QT_TRANSLATE_NOOP("RulesCheck", "没有这个建筑"));
    Text noCountry = Gbk(QT_TRANSLATE_NOOP("RulesCheck", "没有这个国家"));
    Text noUnit = Gbk(QT_TRANSLATE_NOOP("RulesCheck", "没有这个单位"));
    Text noSectionOfItsOwn = Gbk(QT_TRANSLATE_NOOP("RulesCheck", "没有这个单位的段落"));
    Text listedTwice = Gbk(QT_TRANSLATE_NOOP("RulesCheck", "重复的单位"));
    Text keyUsedTwice = Gbk(QT_TRANSLATE_NOOP("RulesCheck", "重复的编号"));
    Text missingInclude = Gbk(QT_TRANSLATE_NOOP("RulesCheck", "找不到包含的文件"));
};

const Messages& Said() {
    static const Messages messages;
    return messages;
}

// What a checked key names.
enum class Names { Weapon, Buildings, Countries, DeployBuilding, UndeployVehicle };

struct CheckedKey {
    const char* upper;
    Names names;
};
constexpr std::array<CheckedKey, 14> kCheckedKeys{{
    {"PRIMARY", Names::Weapon},
    {"SECONDARY", Names::Weapon},
    {"ELITEPRIMARY", Names::Weapon},
    {"ELITESECONDARY", Names::Weapon},
    {"DEATHWEAPON", Names::Weapon},
    {"OCCUPYWEAPON", Names::Weapon},
    {"ELITEOCCUPYWEAPON", Names::Weapon},
    {"PREREQUISITE", Names::Buildings},
    {"PREREQUISITEOVERRIDE", Names::Buildings},
    {"OWNER", Names::Countries},
    {"REQUIREDHOUSES", Names::Countries},
    {"FORBIDDENHOUSES", Names::Countries},
    {"DEPLOYSINTO", Names::DeployBuilding},
    {"UNDEPLOYSINTO", Names::UndeployVehicle},
}};

int CheckedIndex(std::string_view key) {
    for (size_t i = 0; i < kCheckedKeys.size(); ++i)
        if (SameName(key, kCheckedKeys[i].upper)) return static_cast<int>(i);
    return -1;
}

// The prerequisite groups the game knows without a building of that name.
constexpr const char* kGenericPrerequisites[] = {"POWER", "PROC",    "RADAR",
                                                 "BARRACKS", "FACTORY", "TECH"};

// The unit registries, in the order a unit's category is taken from.
constexpr const char* kUnitRegistries[] = {kInfantryTypes, kVehicleTypes, kAircraftTypes,
                                           kBuildingTypes};

// The values by which the game says "nothing": no weapon, no deploy target.
bool MeansNothing(const Text& value) {
    const Text upper = UpperAscii(value);
    return upper == "NONE" || upper == "<NONE>" || upper == "NO";
}

// The values by which a list of names ("Owner", "Prerequisite", "ForbiddenHouses", ...) says
// it names nothing; a mod clears a stock list with "ForbiddenHouses=<none>".
bool IsEmptyList(const Text& upper) { return upper == "NONE" || upper == "<NONE>"; }

bool IsIncludeSection(const Text& upper) { return upper == "#INCLUDE" || upper == "$INCLUDE"; }

std::string FolderPrefixOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// An included file's path: relative to the rules file's folder, with Windows separators.
std::string IncludedPath(const std::string& folder, const Text& name) {
    std::string path = name;
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path[0] != '/') path = JoinPath(folder, path);
    return ResolvePath(path);
}

// Reads and parses a file as GBK text, also when it is UTF-8.
bool ReadAsGbk(const std::string& path, IniText& text) {
    Text bytes;
    if (!ReadFileAsGbk(path, bytes)) return false;
    text.Parse(std::move(bytes));
    return true;
}

struct Problem {
    Text value;
    const Text* message;
};

}  // namespace

struct RulesCheck::Model {
    int version = 0;
    // The rules file came from the parse the reads share: this read of it, with this many of
    // the program's own writes since. `aligned` when that parse and files.front() find the same
    // sections at the same places, so a unit's lines can be taken from either.
    bool shared = false;
    uint64_t origin = 0;
    size_t edits = 0;
    bool aligned = false;
    std::deque<IniText> files;  // the rules file first, then the included files as loaded
    std::vector<std::string> paths;
    std::vector<FileStamp> stamps;
    std::vector<std::string> missing;  // included files that could not be read

    struct MissingInclude {
        Text section, key, value;
    };
    // For each include entry of the rules file, the missing files it leads to (itself or
    // through the files it includes).
    std::unordered_map<const IniEntry*, std::vector<MissingInclude>> missingUnder;

    std::unordered_set<Text> sections;  // upper names of every section of every file
    std::unordered_set<Text> buildings, vehicles, countries, generic;
    struct Unit {
        const char* registry;
        Text id;
    };
    std::unordered_map<Text, Unit> units;  // by upper ID: the first registry listing it

    void LoadIncludes(size_t fileIndex, const IniEntry* root, const std::string& folder,
                      std::unordered_set<std::string>& visited);
    void Gather();
    // The last entry of each checked key of a unit, over all its sections in all files.
    std::array<const IniEntry*, kCheckedKeys.size()> LastEntries(const Text& upperId) const;
    std::vector<Problem> ProblemsOf(Names names, std::string_view stored, bool isVehicle,
                                    bool isBuilding) const;
    // The same entries with the rules file's own taken from its shared parse as it is now.
    std::array<const IniEntry*, kCheckedKeys.size()> LastEntriesNow(
        const ProfileFile& rules, const Text& upperId, std::vector<IniEntry>& own) const;
};

namespace {

// True when the parse finds the sections the whole-file parse found, at the same places.
bool SameSections(const IniText& text, const ProfileFile& pf) {
    if (text.sections().size() != pf.sections.size()) return false;
    for (size_t i = 0; i < pf.sections.size(); ++i) {
        const IniSection& a = text.sections()[i];
        if (a.offset != pf.sections[i].header_start || a.upper != pf.sections[i].upper) return false;
    }
    return true;
}

// The sections whose entries the check gathers for every unit: a write to them changes what
// the names of every unit are checked against.
bool IsGatheredSection(const Text& upper) {
    if (IsIncludeSection(upper) || upper == "COUNTRIES" || upper == "GENERICPREREQUISITES")
        return true;
    for (const char* r : kUnitRegistries)
        if (SameName(r, upper)) return true;
    return false;
}

// Notes in `last` the last entry of each checked key in the sections of `file` named upperId,
// over what earlier files noted.
void TakeLastEntries(const IniText& file, const Text& upperId,
                     std::array<const IniEntry*, kCheckedKeys.size()>& last) {
    for (size_t index : file.SectionsNamed(upperId)) {
        const IniSection& s = file.sections()[index];
        for (const IniEntry* e = file.begin(s); e != file.end(s); ++e) {
            const int k = CheckedIndex(e->key);
            if (k >= 0) last[static_cast<size_t>(k)] = e;
        }
    }
}

}  // namespace

std::array<const IniEntry*, kCheckedKeys.size()> RulesCheck::Model::LastEntriesNow(
    const ProfileFile& rules, const Text& upperId, std::vector<IniEntry>& own) const {
    // The unit's lines in the rules file as it is now, split as IniText splits them; the
    // sections are where the whole-file parse found them, so no other line starts one.
    own.clear();
    const std::string_view bytes = rules.bytes;
    for (size_t i = 0; i < rules.sections.size(); ++i) {
        const SectionBlock& sec = rules.sections[i];
        if (sec.upper != upperId) continue;
        ForEachLine(bytes.substr(0, rules.BodyEnd(i)), sec.header_next, [&](const ScannedLine& line) {
            const std::string_view t = TrimBlanksAndTabs(line.text);
            if (t.empty() || t[0] == ';') return true;
            const size_t at = t.find('=');
            if (at == std::string_view::npos) return true;
            own.push_back(IniEntry{TrimBlanksAndTabs(t.substr(0, at)), t.substr(at + 1), line.start});
            return true;
        });
    }
    std::array<const IniEntry*, kCheckedKeys.size()> last{};
    for (const IniEntry& e : own) {
        const int k = CheckedIndex(e.key);
        if (k >= 0) last[static_cast<size_t>(k)] = &e;
    }
    for (size_t f = 1; f < files.size(); ++f) TakeLastEntries(files[f], upperId, last);
    return last;
}

void RulesCheck::Model::LoadIncludes(size_t fileIndex, const IniEntry* root,
                                     const std::string& folder,
                                     std::unordered_set<std::string>& visited) {
    const IniText& file = files[fileIndex];  // a deque keeps it in place while files grow
    for (const IniSection& s : file.sections()) {
        if (!IsIncludeSection(s.upper)) continue;
        for (const IniEntry* e = file.begin(s); e != file.end(s); ++e) {
            const Text name = GameValue(e->value);
            if (name.empty()) continue;
            const IniEntry* under = fileIndex == 0 ? e : root;
            const std::string path = IncludedPath(folder, name);
            if (visited.count(path)) continue;
            FileStamp stamp;
            StampFile(path, stamp);
            IniText included;
            if (!ReadAsGbk(path, included)) {
                missing.push_back(path);
                missingUnder[under].push_back({Text(s.name), Text(e->key), name});
                continue;
            }
            visited.insert(path);
            files.push_back(std::move(included));
            paths.push_back(path);
            stamps.push_back(stamp);
            LoadIncludes(files.size() - 1, under, folder, visited);
        }
    }
}

void RulesCheck::Model::Gather() {
    for (const char* g : kGenericPrerequisites) generic.insert(g);
    for (const IniText& file : files) {
        for (const IniSection& s : file.sections()) {
            sections.insert(s.upper);
            std::unordered_set<Text>* ids = nullptr;
            const char* registry = nullptr;
            for (const char* r : kUnitRegistries)
                if (SameName(r, s.upper)) registry = r;
            if (s.upper == "BUILDINGTYPES") ids = &buildings;
            else if (s.upper == "VEHICLETYPES") ids = &vehicles;
            else if (s.upper == "COUNTRIES") ids = &countries;
            const bool genericGroups = version == 2 && s.upper == "GENERICPREREQUISITES";
            if (!ids && !registry && !genericGroups) continue;
            for (const IniEntry* e = file.begin(s); e != file.end(s); ++e) {
                if (genericGroups) {
                    generic.insert(UpperAscii(e->key));
                    continue;
                }
                Text id = RegistryIdOfValue(e->value);
                if (id.empty()) continue;
                Text upper = UpperAscii(id);
                if (ids) ids->insert(upper);
                if (registry) units.emplace(std::move(upper), Unit{registry, std::move(id)});
            }
        }
    }
}

std::array<const IniEntry*, kCheckedKeys.size()> RulesCheck::Model::LastEntries(
    const Text& upperId) const {
    std::array<const IniEntry*, kCheckedKeys.size()> last{};
    for (const IniText& file : files) TakeLastEntries(file, upperId, last);
    return last;
}

std::vector<Problem> RulesCheck::Model::ProblemsOf(Names names, std::string_view stored,
                                                   bool isVehicle, bool isBuilding) const {
    std::vector<Problem> problems;
    const Text value = GameValue(stored);
    if (value.empty()) return problems;
    auto eachPiece = [&](const std::unordered_set<Text>& known, const std::unordered_set<Text>* also,
                         const Text& message) {
        for (const Text& piece : SplitText(value, ",")) {
            Text name = GameValue(piece);
            if (name.empty()) continue;
            const Text upper = UpperAscii(name);
            if (IsEmptyList(upper)) continue;
            if (!known.count(upper) && !(also && also->count(upper)))
                problems.push_back({std::move(name), &message});
        }
    };
    switch (names) {
    case Names::Weapon:
        if (!MeansNothing(value) && !sections.count(UpperAscii(value)))
            problems.push_back({value, &Said().noWeapon});
        break;
    case Names::Buildings: eachPiece(buildings, &generic, Said().noBuilding); break;
    case Names::Countries: eachPiece(countries, nullptr, Said().noCountry); break;
    case Names::DeployBuilding:
        if (isVehicle && !MeansNothing(value) && !buildings.count(UpperAscii(value)))
            problems.push_back({value, &Said().noUnit});
        break;
    case Names::UndeployVehicle:
        if (isBuilding && !MeansNothing(value) && !vehicles.count(UpperAscii(value)))
            problems.push_back({value, &Said().noUnit});
        break;
    }
    return problems;
}

RulesCheck::RulesCheck() : m_(std::make_unique<Model>()) {}
RulesCheck::~RulesCheck() = default;

bool RulesCheck::Load(const std::string& rulesPath, int version) { return Load(rulesPath, version, true); }

bool RulesCheck::LoadOnOwn(const std::string& rulesPath, int version) {
    return Load(rulesPath, version, false);
}

bool RulesCheck::Load(const std::string& rulesPath, int version, bool shared) {
    m_ = std::make_unique<Model>();
    m_->version = version;
    const std::string path = ResolvePath(rulesPath);
    FileStamp stamp;
    IniText rules;
    ProfileFile* pf = shared ? SharedProfile(path) : nullptr;
    if (pf) {
        // The bytes the reads share, kept in step with the program's own writes.
        const bool utf8 = pf->IsUtf8();
        rules.Parse(utf8 ? GbkOfFileBytes(pf->bytes) : pf->bytes);
        m_->shared = true;
        m_->origin = pf->origin;
        m_->edits = pf->edits.size();
        m_->aligned = !utf8 && SameSections(rules, *pf);
    } else {
        StampFile(path, stamp);
        if (!ReadAsGbk(path, rules)) return false;
    }
    m_->files.push_back(std::move(rules));
    m_->paths.push_back(path);
    m_->stamps.push_back(stamp);
    // Only Yuri's Revenge runs the game extensions that read included files.
    if (version == 2) {
        std::unordered_set<std::string> visited{path};
        m_->LoadIncludes(0, nullptr, FolderPrefixOf(rulesPath), visited);
    }
    m_->Gather();
    return true;
}

bool RulesCheck::FollowSharedParse() {
    if (m_->shared || m_->paths.empty()) return m_->shared;
    ProfileFile* pf = SharedProfile(m_->paths[0]);
    if (!pf) return false;
    const bool utf8 = pf->IsUtf8();
    const FileStamp& read = m_->stamps[0];
    // One settled identity of the file means the same bytes; otherwise the bytes tell.
    const bool sameFile =
        !pf->racy && !pf->stamp.write && read.settled && !read.write && read.SameFileAs(pf->stamp);
    if (!sameFile && m_->files.front().bytes() != (utf8 ? GbkOfFileBytes(pf->bytes) : pf->bytes))
        return false;
    m_->shared = true;
    m_->origin = pf->origin;
    m_->edits = pf->edits.size();
    m_->aligned = !utf8 && SameSections(m_->files.front(), *pf);
    m_->stamps[0] = FileStamp{};
    return true;
}

bool RulesCheck::StillHolds() const { return Holding() == Holds::Whole; }

RulesCheck::Holds RulesCheck::Holding() const {
    if (m_->paths.empty()) return Holds::No;
    Holds holds = Holds::Whole;
    if (m_->shared) {
        // The rules file: the same read, and at most the program's own writes since, none of
        // them to the sections every unit is checked against.
        ProfileFile* pf = SharedProfile(m_->paths.front());
        if (!pf || pf->origin != m_->origin || pf->edits.size() < m_->edits) return Holds::No;
        for (size_t i = m_->edits; i < pf->edits.size(); ++i) {
            const ProfileEdit& e = pf->edits[i];
            if (e.added_section || IsGatheredSection(e.section) || !m_->aligned) return Holds::No;
            holds = Holds::Units;
        }
    } else if (!m_->stamps[0].StillHolds(m_->paths[0])) {
        return Holds::No;
    }
    for (size_t i = 1; i < m_->paths.size(); ++i)
        if (!m_->stamps[i].StillHolds(m_->paths[i])) return Holds::No;
    for (const std::string& path : m_->missing) {
        FileStamp stamp;
        if (StampFile(path, stamp)) return Holds::No;
    }
    return holds;
}

std::vector<RulesFinding> RulesCheck::Findings() const {
    std::vector<RulesFinding> out;
    if (m_->files.empty()) return out;
    const Model& m = *m_;
    const IniText& file = m.files.front();
    std::unordered_map<Text, std::unordered_set<Text>> listed;  // registry -> IDs so far
    std::unordered_map<Text, std::unordered_map<Text, bool>> keysUsed;  // registry -> keys so far
    for (const IniSection& s : file.sections()) {
        if (m.version == 2 && IsIncludeSection(s.upper)) {
            for (const IniEntry* e = file.begin(s); e != file.end(s); ++e) {
                auto it = m.missingUnder.find(e);
                if (it == m.missingUnder.end()) continue;
                for (const auto& miss : it->second)
                    out.push_back({miss.section, miss.key, miss.value, Said().missingInclude, {}, {}});
            }
            continue;
        }
        const char* registry = nullptr;
        for (const char* r : kUnitRegistries)
            if (SameName(r, s.upper)) registry = r;
        if (registry) {
            // Buildings without a section of their own take the game's defaults.
            const bool needsSection = registry != kBuildingTypes;
            std::unordered_set<Text>& seen = listed[s.upper];
            // Upper key -> whether an entry of that key named a unit. The game keeps one value
            // for a key, so a key used again may cost a unit; "+=" lines each add one.
            std::unordered_map<Text, bool>& keys = keysUsed[s.upper];
            for (const IniEntry* e = file.begin(s); e != file.end(s); ++e) {
                const Text id = RegistryIdOfValue(e->value);
                bool keyUsedTwice = false;
                if (!e->key.empty() && e->key != "+") {
                    auto [key, first] = keys.try_emplace(UpperAscii(e->key), !id.empty());
                    keyUsedTwice = !first && (key->second || !id.empty());
                    key->second = key->second || !id.empty();
                }
                if (!id.empty()) {
                    const Text upper = UpperAscii(id);
                    if (needsSection && !m.sections.count(upper))
                        out.push_back({Text(s.name), Text(e->key), id, Said().noSectionOfItsOwn, registry, id});
                    if (!seen.insert(upper).second)
                        out.push_back({Text(s.name), Text(e->key), id, Said().listedTwice, registry, id});
                }
                if (keyUsedTwice)
                    out.push_back({Text(s.name), Text(e->key), id, Said().keyUsedTwice, registry, id});
            }
            continue;
        }
        auto unit = m.units.find(s.upper);
        if (unit == m.units.end()) continue;
        const auto last = m.LastEntries(s.upper);
        const bool isVehicle = m.vehicles.count(s.upper) > 0;
        const bool isBuilding = m.buildings.count(s.upper) > 0;
        for (const IniEntry* e = file.begin(s); e != file.end(s); ++e) {
            const int k = CheckedIndex(e->key);
            if (k < 0 || last[static_cast<size_t>(k)] != e) continue;
            for (Problem& p : m.ProblemsOf(kCheckedKeys[static_cast<size_t>(k)].names, e->value,
                                           isVehicle, isBuilding))
                out.push_back({Text(s.name), Text(e->key), std::move(p.value), *p.message,
                               unit->second.registry, unit->second.id});
        }
    }
    return out;
}

std::vector<RulesFinding> RulesCheck::UnitFindings(const Text& registry, const Text& id) const {
    std::vector<RulesFinding> out;
    const Text upper = UpperAscii(id);
    std::vector<IniEntry> own;
    ProfileFile* pf = nullptr;
    if (m_->shared && m_->aligned) {
        pf = SharedProfile(m_->paths.front());
        if (pf && (pf->origin != m_->origin || pf->edits.size() == m_->edits)) pf = nullptr;
    }
    // After the program's own writes the unit's lines are taken from the file as it is now.
    const auto last = pf ? m_->LastEntriesNow(*pf, upper, own) : m_->LastEntries(upper);
    for (size_t k = 0; k < kCheckedKeys.size(); ++k) {
        const Names names = kCheckedKeys[k].names;
        if (!last[k] || names == Names::Countries) continue;
        for (Problem& p : m_->ProblemsOf(names, last[k]->value, registry == kVehicleTypes,
                                         registry == kBuildingTypes))
            out.push_back({id, Text(last[k]->key), std::move(p.value), *p.message, registry, id});
    }
    return out;
}

}  // namespace qm
