#include "catalogue/catalogues.h"

#include <sys/stat.h>

#include <atomic>
#include <memory>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "catalogue/file_facts.h"
#include "catalogue/name_tables.h"
#include "catalogue/picture_package.h"
#include "catalogue/unit_category.h"
#include "files/file_services.h"
#include "files/file_stamp.h"
#include "ini/profile_file.h"
#include "ini/profile_index.h"
#include "rules/program_language.h"
#include "rules/settings.h"

namespace qm {

namespace {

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
// The facts of the rules file last built from, kept with the shared parse they came from:
// reopening the editor, rebuilding after a generated unit, or after a save of keys the facts do
// not take, works nothing out again. A change made by another program is a new read.
struct KeptFacts {
    std::string path;
    uint64_t origin = 0;
    size_t edits = 0;
    FileFacts facts;
    FileStamp stamp;  // of the shared parse they were last found to hold for
};
KeptFacts& Kept() {
    static KeptFacts kept;
    return kept;
}

// The identity of the file a shared parse holds; settled unless taken in the clock tick of
// the file's last change.
FileStamp StampOf(const ProfileFile& pf) {
    FileStamp stamp = pf.stamp;
    stamp.settled = !pf.racy;
    return stamp;
}

// True when the kept facts are those of the file's shared parse as it stands now.
bool KeptFactsHold(const std::string& resolved, const ProfileFile& pf) {
    KeptFacts& k = Kept();
    if (resolved != k.path || pf.origin != k.origin || pf.edits.size() < k.edits) return false;
    for (size_t i = k.edits; i < pf.edits.size(); ++i)
        if (!FactsHoldAfter(pf.edits[i])) return false;
    k.edits = pf.edits.size();
    k.stamp = StampOf(pf);
    return true;
}

const FileFacts& FactsOfFile(const std::string& rulesPath) {
    KeptFacts& k = Kept();
    const std::string resolved = ResolvePath(rulesPath);
    ProfileFile* pf = SharedProfile(resolved);
    if (!pf) {  // a missing or unreadable file lists no units
        k = KeptFacts{};
        return k.facts;
    }
    if (!KeptFactsHold(resolved, *pf))
        k = KeptFacts{resolved, pf->origin, pf->edits.size(), FactsOf(*pf), StampOf(*pf)};
    return k.facts;
}

// The units a registry lists, each once: the table's items it lists, then its other IDs.
TextList UnitList(const RegistryList& registry, const Text& table, const UnitNames& names,
                  const FileFacts& f, const StringLookup& strings, Language language) {
    // Whether this registry lists each spelling, and whether it is in the list yet.
    enum : char { kListed = 1, kShown = 2 };
    std::vector<char> state(f.own.size(), 0);
    for (uint32_t slot : registry.slots) state[slot] |= kListed;
    TextList list;
    list.reserve(registry.ids.size());
    for (const Text& item : TableItems(table)) {
        Text id = ItemId(item);
        auto it = f.slotOf.find(id);
        if (it == f.slotOf.end() || state[it->second] != kListed) continue;
        state[it->second] |= kShown;
        list.push_back(DisplayItem(id, &item, &f.own[it->second], strings, language));
    }
    for (size_t i = 0; i < registry.ids.size(); ++i) {
        const uint32_t slot = registry.slots[i];
        if (state[slot] & kShown) continue;
        state[slot] |= kShown;
        const Text& id = registry.ids[i];
        list.push_back(DisplayItem(id, names.Find(id), &f.own[slot], strings, language));
    }
    return list;
}

// Countries the game defines without a name of ours count as named.
TextList UnknownCountries(const FileFacts& f, const Text& table, const StringLookup& strings,
                          Language language) {
    std::unordered_set<Text> known;
    for (const Text& item : TableItems(table)) known.insert(ItemId(item));
    for (const char* id : {"Arabs", "GDI", "Nod", "Neutral", "Special"}) known.insert(id);
    TextList unknown;
    for (const Text& id : f.countries.ids)
        if (known.insert(id).second)
            unknown.push_back(DisplayItem(id, nullptr, f.OwnOf(id), strings, language));
    return unknown;
}

// The catalogues of a file's facts, named in the language given. Shares nothing with other
// calls, so a worker thread may call it.
Catalogues CataloguesOf(const FileFacts& f, int version, Language language,
                        const StringLookup& strings) {
    Catalogues c;
    const UnitNames names(version);
    c.BuildingList = UnitList(f.buildings, BuildingTable(version), names, f, strings, language);
    c.PrerequisiteItems = c.BuildingList;
    c.InfantryList = UnitList(f.infantry, InfantryTable(version), names, f, strings, language);
    c.VehicleList = UnitList(f.vehicles, VehicleTable(version), names, f, strings, language);
    c.AircraftList = UnitList(f.aircraft, AircraftTable(version), names, f, strings, language);

    c.CountryItems = TableItems(CountryTable(version));
    c.OtherCountries = UnknownCountries(f, CountryTable(version), strings, language);
    c.WeaponItems = SplitText(WeaponTable(), WeaponSeparator());
    if (language == Language::English) {
        // The built-in tables only give the IDs; the names are the game's and the file's.
        for (Text& item : c.CountryItems) {
            const Text id = ItemId(item);
            item = DisplayItem(id, nullptr, f.OwnOf(id), strings, language);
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

Catalogues& StoredCatalogues() {
    static Catalogues catalogues;
    return catalogues;
}

// A build of the program-wide catalogues on a worker thread. The worker reads the members
// given when the build starts and writes only those below "the worker's"; the window's thread
// reads those after joining it.
struct CatalogueBuild {
    ~CatalogueBuild() {
        if (worker.joinable()) worker.join();
    }

    uint64_t number = 0;
    std::string path;  // resolved
    int version = 0;
    Language language = Language::Chinese;
    StringLookup strings;
    std::function<void(uint64_t)> finished;
    std::function<void()> adopted;
    std::function<void(CatalogueBuildStep)> step;
    // The shared parse when the build started: the file the caller's thread saw.
    FileStamp stamp;
    bool racy = false;
    uint64_t origin = 0;
    size_t edits = 0;

    // The worker's.
    ProfileFile read;       // its own read and parse of the file
    bool sameFile = false;  // the file carried `stamp` before and after the read
    FileFacts facts;
    Catalogues lists;
    std::atomic<bool> done{false};
    std::thread worker;

    void Work() {
        if (step) step(CatalogueBuildStep::BeforeRead);
        struct stat before, after;
        sameFile = stat(path.c_str(), &before) == 0 && stamp.Matches(before) &&
                   TryReadWholeFile(path, read.bytes) && LooksLikeText(read.bytes) &&
                   stat(path.c_str(), &after) == 0 && stamp.Matches(after);
        if (step) step(CatalogueBuildStep::AfterRead);
        if (sameFile) {
            read.Parse();
            facts = FactsOf(read);
            lists = CataloguesOf(facts, version, language, strings);
        }
        done = true;
        if (finished) finished(number);
    }
};

std::unique_ptr<CatalogueBuild>& PendingBuild() {
    static std::unique_ptr<CatalogueBuild> pending;
    return pending;
}

std::function<void(CatalogueBuildStep)>& BuildStepForTests() {
    static std::function<void(CatalogueBuildStep)> step;
    return step;
}

void Adopt(uint64_t number, bool runAdopted) {
    std::unique_ptr<CatalogueBuild>& pending = PendingBuild();
    if (!pending || (number != 0 && pending->number != number)) return;
    // No longer pending before anything runs: what adopted reads is this build's.
    const std::unique_ptr<CatalogueBuild> b = std::move(pending);
    if (b->step) b->step(CatalogueBuildStep::Joining);
    b->worker.join();
    // The worker's read is the content of the shared parse at the start when the stamps
    // matched; a stamp taken in the clock tick of a change proves nothing, so the bytes decide.
    bool holds = b->sameFile;
    if (holds && b->racy) {
        const ProfileFile* pf = SharedProfile(b->path);
        holds = pf && pf->origin == b->origin && pf->edits.size() == b->edits && pf->bytes == b->read.bytes;
    }
    if (holds) {
        Kept() = KeptFacts{b->path, b->origin, b->edits, std::move(b->facts), b->stamp};
        // Writes of this program since the start that changed what the lists take, or a
        // change of another program, are built from the file as it is now.
        const ProfileFile* pf = SharedProfile(b->path);
        holds = pf && KeptFactsHold(b->path, *pf);
    }
    StoredCatalogues() = holds ? std::move(b->lists) : MakeCatalogues(b->path, b->version, b->strings);
    if (runAdopted && b->adopted) b->adopted();
}

}  // namespace

Catalogues MakeCatalogues(const std::string& rulesPath, int version, const StringLookup& strings) {
    return CataloguesOf(FactsOfFile(rulesPath), version, CurrentLanguage(), strings);
}

Catalogues& ProgramCatalogues() {
    Adopt(0, true);
    return StoredCatalogues();
}

uint64_t StartProgramCatalogues(const std::string& rulesPath, int version, StringLookup strings,
                                std::function<void(uint64_t build)> finished,
                                std::function<void()> adopted) {
    static uint64_t builds = 0;
    Adopt(0, true);  // one build at a time
    const uint64_t number = ++builds;
    const std::string path = ResolvePath(rulesPath);
    const ProfileFile* pf = SharedProfile(path);
    if (!pf || pf->pending) {
        // No units to list, or changes the file does not hold yet: nothing for a worker.
        StoredCatalogues() = MakeCatalogues(path, version, strings);
        if (adopted) adopted();
        return number;
    }
    auto b = std::make_unique<CatalogueBuild>();
    b->number = number;
    b->path = path;
    b->version = version;
    b->language = CurrentLanguage();
    b->strings = std::move(strings);
    b->finished = std::move(finished);
    b->adopted = std::move(adopted);
    b->step = BuildStepForTests();
    b->stamp = pf->stamp;
    b->racy = pf->racy;
    b->origin = pf->origin;
    b->edits = pf->edits.size();
    CatalogueBuild& build = *b;
    PendingBuild() = std::move(b);
    build.worker = std::thread([&build] { build.Work(); });
    return number;
}

bool BuiltFromStamp(const std::string& rulesPath, FileStamp& stamp) {
    const KeptFacts& k = Kept();
    if (k.path.empty() || k.path != ResolvePath(rulesPath)) return false;
    stamp = k.stamp;
    return true;
}

bool ProgramCataloguesPending() { return PendingBuild() != nullptr; }

bool ProgramCataloguesReady() { return !PendingBuild() || PendingBuild()->done; }

void AdoptProgramCatalogues(uint64_t build) { Adopt(build, true); }

void DetachProgramCatalogues(uint64_t build) { Adopt(build, false); }

void SetCatalogueBuildStepForTests(std::function<void(CatalogueBuildStep)> step) {
    BuildStepForTests() = std::move(step);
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
