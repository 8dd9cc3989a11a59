#include "gamedata/string_table.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "gamedata/csf_file.h"

namespace qm {

namespace {

// The game's own tables are under 1 MB; anything far larger is not a string table.
constexpr std::uint64_t kMaxTableSize = 64u << 20;

std::string Upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return u;
}

std::vector<std::string> MakeNames() {
    std::vector<std::string> names = {"ra2md.csf", "ra2.csf"};
    char buf[32];
    for (int i = 0; i < 100; ++i) {
        std::snprintf(buf, sizeof buf, "stringtable%02d.csf", i);
        names.push_back(buf);
    }
    return names;
}

}  // namespace

const std::vector<std::string>& StringTableFileNames() {
    static const std::vector<std::string> names = MakeNames();
    return names;
}

StringTable StringTable::Load(const GameFiles& files) {
    StringTable table;
    const auto& names = StringTableFileNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const std::string where = files.Where(name);
        if (where.empty()) continue;
        const std::string source = where == files.LoosePath(name) ? where : where + "/" + name;
        const auto size = files.SizeOf(name);
        if (size && *size > kMaxTableSize) {
            table.problems_.push_back(source + ": too large for a string table");
            continue;
        }
        const auto bytes = files.Read(name);
        if (!bytes) {
            table.problems_.push_back(source + ": cannot be read");
            continue;
        }
        const std::size_t problems = table.problems_.size();
        table.Add(*bytes, source, i >= 2);
        if (table.problems_.size() == problems) table.sources_.push_back(source);
    }
    return table;
}

void StringTable::Add(std::string_view bytes, const std::string& source, bool replace) {
    CsfFile csf;
    std::string why;
    if (!ParseCsf(bytes, csf, &why)) {
        problems_.push_back(source + ": " + why);
        return;
    }
    entries_.reserve(entries_.size() + csf.labels.size());
    index_.reserve(index_.size() + csf.labels.size());
    std::unordered_map<std::string, bool> seen_here;  // labels of this file set already
    for (CsfLabel& l : csf.labels) {
        if (l.value_count == 0) continue;
        std::string key = Upper(l.name);
        const auto [it, added] = index_.emplace(key, entries_.size());
        if (added) {
            entries_.emplace_back(std::move(l.name), std::move(l.value));
            if (replace) seen_here.emplace(std::move(key), true);
        } else if (replace && seen_here.emplace(std::move(key), true).second) {
            entries_[it->second].second = std::move(l.value);
        }
    }
}

const std::string* StringTable::Find(std::string_view label) const {
    const auto it = index_.find(Upper(label));
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

std::vector<std::string> StringTable::LooseTables(const GameFiles& files) {
    std::vector<std::string> paths;
    for (const std::string& name : StringTableFileNames())
        if (std::string p = files.LoosePath(name); !p.empty()) paths.push_back(p);
    return paths;
}

std::shared_ptr<const StringTable> CachedStringTable(const std::string& game_dir) {
    static std::mutex mutex;
    static std::shared_ptr<const GameFiles> files_of_table;
    static std::shared_ptr<const StringTable> kept;
    const auto files = CachedGameFiles(game_dir);
    std::lock_guard<std::mutex> hold(mutex);
    if (!kept || files_of_table != files) {
        kept = std::make_shared<const StringTable>(StringTable::Load(*files));
        files_of_table = files;
    }
    return kept;
}

std::function<std::optional<std::string>(std::string_view)> StringTableLookup(
    const std::string& game_dir, std::vector<std::string>* problems) {
    const auto files = CachedGameFiles(game_dir);
    const auto table = CachedStringTable(game_dir);
    if (problems) {
        *problems = files->Problems();
        for (const std::string& p : table->Problems())
            if (std::find(problems->begin(), problems->end(), p) == problems->end())
                problems->push_back(p);
    }
    if (table->size() == 0) return {};
    return [table](std::string_view label) -> std::optional<std::string> {
        const std::string* value = table->Find(label);
        if (!value) return std::nullopt;
        return *value;
    };
}

}  // namespace qm
