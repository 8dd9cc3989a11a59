// The game's string table as the game assembles it from a game folder's CSF files, each found
// through GameFiles' look-up order (loose first, then the archives):
//   1. ra2md.csf (Yuri's Revenge), then ra2.csf (Red Alert 2) for labels ra2md.csf lacks;
//   2. stringtable00.csf .. stringtable99.csf in that order, each file's labels replacing
//      those of the same name read before: the engine extension that loads these files
//      (Ares) overwrites an existing label's value with the later file's.
// Labels are compared without regard to ASCII letter case; within one file a label read twice
// keeps its first value. A file that is not a valid string table is skipped whole, with one
// line in Problems().
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gamedata/game_files.h"

namespace qm {

class StringTable {
public:
    static StringTable Load(const GameFiles& files);

    // The UTF-8 value of the label (any letter case), or null.
    const std::string* Find(std::string_view label) const;
    // Every label (as first spelt) and its value, in the order first read.
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    // The string-table files read, as GameFiles::Where names them, in order.
    const std::vector<std::string>& sources() const { return sources_; }
    // Files skipped and why.
    const std::vector<std::string>& Problems() const { return problems_; }

    // The loose CSF files a new label can be added to, in the order above (none: empty).
    static std::vector<std::string> LooseTables(const GameFiles& files);

private:
    // Adds a parsed file's labels; `replace` lets them overwrite labels read before.
    void Add(std::string_view bytes, const std::string& source, bool replace);

    std::vector<std::pair<std::string, std::string>> entries_;
    std::unordered_map<std::string, std::size_t> index_;  // upper-cased label -> entries_
    std::vector<std::string> sources_;
    std::vector<std::string> problems_;
};

// The string table of the game folder, kept while CachedGameFiles keeps the folder open.
std::shared_ptr<const StringTable> CachedStringTable(const std::string& game_dir);

// The game folder's string table as a look-up of one label (any letter case) to its UTF-8
// value; an empty function when the folder holds no string table. problems, when given, gets
// the game files skipped while opening the folder and its tables, one line each.
std::function<std::optional<std::string>(std::string_view)> StringTableLookup(
    const std::string& game_dir, std::vector<std::string>* problems = nullptr);

// The names of the string-table files in look-up order: ra2md.csf, ra2.csf, stringtable00.csf
// .. stringtable99.csf.
const std::vector<std::string>& StringTableFileNames();

}  // namespace qm
