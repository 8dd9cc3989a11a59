// The files of a game folder as the game finds them: a name (any letter case) is looked up
//   1. loose in the game folder;
//   2. in the archives the game mounts, in the order it searches them: the expansion archives
//      from the highest number down (expandmd99.mix .. expandmd00.mix of Yuri's Revenge, whose
//      loader counts down from 99 to 00, then Red Alert 2's expand99.mix .. expand00.mix taken
//      the same way), then langmd.mix, language.mix, ra2md.mix, ra2.mix (public descriptions
//      of the game's start-up; which of the language and main archives the engine searches
//      first is not certain, and matters only for a name both hold);
//   3. in the archives those contain (cachemd.mix, localmd.mix, ...: NestedArchiveNames() in
//      known_names.h), each found by name through steps 1 and 2 (so a loose copy wins, as in
//      the game) and searched after every archive mounted before it.
// Each archive is mounted once, so archives that contain each other cannot loop. An archive
// that cannot be read is skipped, with one line in Problems(). Opening reads the archives'
// indexes only; Read() reads one entry's bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/mix_archive.h"

namespace qm {

class GameFiles {
public:
    struct Mounted {
        std::string name;  // "ra2md.mix", nested "ra2md.mix/localmd.mix"
        std::shared_ptr<const MixArchive> archive;
    };

    // The game folder `game_dir` (missing or empty: nothing found, one problem line).
    static std::shared_ptr<const GameFiles> Open(const std::string& game_dir,
                                                 const MixKey& key = GameMixKey());
    // One archive file on its own (and the archives it contains), without loose files.
    static std::shared_ptr<const GameFiles> OpenArchive(const std::string& mix_path,
                                                        const MixKey& key = GameMixKey());

    // The bytes of the first file of this name in look-up order.
    std::optional<std::string> Read(std::string_view name) const;
    bool Has(std::string_view name) const;
    // The size of that file, without reading it.
    std::optional<std::uint64_t> SizeOf(std::string_view name) const;
    // Where the name is found: the loose file's path, "ARCHIVE" for an archive entry
    // (Mounted::name), or "" when it is nowhere.
    std::string Where(std::string_view name) const;
    // The loose file's path, or "" when the name is not loose in the folder.
    std::string LoosePath(std::string_view name) const;

    // The archives in look-up order.
    const std::vector<Mounted>& archives() const { return archives_; }
    // Archives skipped and why, one line each ("expandmd01.mix: entry 1234ABCD lies past ...").
    const std::vector<std::string>& Problems() const { return problems_; }
    const std::string& folder() const { return folder_; }

    // True while the folder, its mounted archive files and its loose string tables carry the
    // stamps (device, inode, size, times) they had when this was opened.
    bool StillCurrent() const;

    struct Stamp;  // defined in game_files.cpp

private:
    GameFiles() = default;
    void MountNested(const MixKey& key);
    void Mount(const std::string& name, const MixKey& key);

    std::string folder_;
    std::vector<std::pair<std::string, std::string>> loose_;  // upper-cased name, path; sorted
    std::vector<Mounted> archives_;
    std::vector<std::string> problems_;
    std::vector<std::shared_ptr<const Stamp>> stamps_;
};

// The opened game folder, kept while StillCurrent() holds (one folder at a time).
std::shared_ptr<const GameFiles> CachedGameFiles(const std::string& game_dir);

}  // namespace qm
