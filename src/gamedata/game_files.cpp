#include "gamedata/game_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <mutex>

#include "gamedata/known_names.h"
#include "gamedata/string_table.h"
#include "files/file_stamp.h"

namespace qm {

namespace {

std::string Upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return u;
}

// Folder times advance in clock ticks; a stamp taken within one tick of a change proves
// nothing (as FileStamp's `settled`).
constexpr long long kTickNanoseconds = 50'000'000;

long long Nanoseconds(const struct timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

}  // namespace

struct GameFiles::Stamp {
    std::string path;
    FileStamp stamp;
    bool folder = false;

    static std::shared_ptr<const Stamp> Take(const std::string& path) {
        struct stat st;
        if (stat(path.c_str(), &st) != 0) return nullptr;
        auto s = std::make_shared<Stamp>();
        s->path = path;
        s->folder = S_ISDIR(st.st_mode);
        s->stamp = FileStamp::Of(st);
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        const long long latest = std::max(Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim));
        s->stamp.settled = Nanoseconds(now) - latest > kTickNanoseconds;
        return s;
    }
    bool Holds() const {
        struct stat st;
        return stamp.settled && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) == folder &&
               stamp.Matches(st);
    }
};

std::shared_ptr<const GameFiles> GameFiles::Open(const std::string& game_dir, const MixKey& key) {
    std::shared_ptr<GameFiles> g(new GameFiles);
    g->folder_ = game_dir;
    if (auto s = Stamp::Take(game_dir)) g->stamps_.push_back(std::move(s));
    DIR* dir = game_dir.empty() ? nullptr : opendir(game_dir.c_str());
    if (!dir) {
        g->problems_.push_back(game_dir + ": cannot open the game folder");
        return g;
    }
    while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == ".." || e->d_type == DT_DIR) continue;
        g->loose_.emplace_back(Upper(name), game_dir + "/" + name);
    }
    closedir(dir);
    std::sort(g->loose_.begin(), g->loose_.end());

    for (const std::string& name : MountedArchiveNames()) g->Mount(name, key);
    g->MountNested(key);
    for (const std::string& name : StringTableFileNames()) {
        const std::string path = g->LoosePath(name);
        if (!path.empty())
            if (auto s = Stamp::Take(path)) g->stamps_.push_back(std::move(s));
    }
    return g;
}

std::shared_ptr<const GameFiles> GameFiles::OpenArchive(const std::string& mix_path,
                                                        const MixKey& key) {
    std::shared_ptr<GameFiles> g(new GameFiles);
    const auto slash = mix_path.find_last_of('/');
    const std::string name = slash == std::string::npos ? mix_path : mix_path.substr(slash + 1);
    std::string why;
    auto archive = MixArchive::OpenFile(mix_path, key, &why);
    if (!archive) {
        g->problems_.push_back(name + ": " + why);
        return g;
    }
    if (auto s = Stamp::Take(mix_path)) g->stamps_.push_back(std::move(s));
    g->archives_.push_back({name, std::move(archive)});
    g->MountNested(key);
    return g;
}

void GameFiles::Mount(const std::string& name, const MixKey& key) {
    std::string why;
    const std::string loose = LoosePath(name);
    if (!loose.empty()) {
        auto archive = MixArchive::OpenFile(loose, key, &why);
        if (!archive) {
            problems_.push_back(name + ": " + why);
            return;
        }
        if (auto s = Stamp::Take(loose)) stamps_.push_back(std::move(s));
        archives_.push_back({name, std::move(archive)});
        return;
    }
    const std::uint32_t id = MixId(name);
    for (std::size_t i = 0; i < archives_.size(); ++i) {
        const MixEntry* e = archives_[i].archive->Find(id);
        if (!e) continue;
        const std::string label = archives_[i].name + "/" + name;
        auto archive = archives_[i].archive->OpenNested(*e, key, &why);
        if (!archive) {
            problems_.push_back(label + ": " + why);
            return;
        }
        archives_.push_back({label, std::move(archive)});
        return;
    }
}

void GameFiles::MountNested(const MixKey& key) {
    // Each name is mounted at most once; passes repeat while a pass mounts something, so an
    // archive inside one mounted later is still found, and a loop of archives ends.
    const std::vector<std::string>& names = NestedArchiveNames();
    std::vector<bool> done(names.size(), false);
    for (bool more = true; more;) {
        more = false;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (done[i] || !Has(names[i])) continue;
            done[i] = true;
            const std::size_t before = archives_.size() + problems_.size();
            Mount(names[i], key);
            more = more || archives_.size() + problems_.size() != before;
        }
    }
}

std::string GameFiles::LoosePath(std::string_view name) const {
    // Any entry but a folder: a FIFO or a broken link is then refused, with its reason, by
    // the open that follows, instead of being passed over in silence.
    const std::string upper = Upper(name);
    const auto it =
        std::lower_bound(loose_.begin(), loose_.end(), std::make_pair(upper, std::string()));
    return it != loose_.end() && it->first == upper ? it->second : std::string();
}

std::string GameFiles::Where(std::string_view name) const {
    if (std::string loose = LoosePath(name); !loose.empty()) return loose;
    const std::uint32_t id = MixId(name);
    for (const Mounted& m : archives_)
        if (m.archive->Find(id)) return m.name;
    return {};
}

bool GameFiles::Has(std::string_view name) const { return !Where(name).empty(); }

std::optional<std::uint64_t> GameFiles::SizeOf(std::string_view name) const {
    if (std::string loose = LoosePath(name); !loose.empty()) {
        struct stat st;
        if (stat(loose.c_str(), &st) != 0) return std::nullopt;
        return static_cast<std::uint64_t>(st.st_size);
    }
    const std::uint32_t id = MixId(name);
    for (const Mounted& m : archives_)
        if (const MixEntry* e = m.archive->Find(id)) return e->size;
    return std::nullopt;
}

std::optional<std::string> GameFiles::Read(std::string_view name) const {
    if (std::string loose = LoosePath(name); !loose.empty()) {
        auto file = ArchiveFile::Open(loose, nullptr);
        std::string bytes;
        if (file && file->ReadAt(0, file->size(), bytes)) return bytes;
        return std::nullopt;
    }
    const std::uint32_t id = MixId(name);
    for (const Mounted& m : archives_)
        if (const MixEntry* e = m.archive->Find(id)) return m.archive->Read(*e);
    return std::nullopt;
}

bool GameFiles::StillCurrent() const {
    if (stamps_.empty()) return false;
    for (const auto& s : stamps_)
        if (!s->Holds()) return false;
    return true;
}

std::shared_ptr<const GameFiles> CachedGameFiles(const std::string& game_dir) {
    static std::mutex mutex;
    static std::shared_ptr<const GameFiles> kept;
    std::lock_guard<std::mutex> hold(mutex);
    if (kept && kept->folder() == game_dir && kept->StillCurrent()) return kept;
    kept = GameFiles::Open(game_dir);
    return kept;
}

}  // namespace qm
