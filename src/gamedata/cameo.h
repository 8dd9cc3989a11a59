// Cameos, the small pictures the game shows for each unit in its side bar. The unit's art
// section (its "Image", else its ID) names the cameo in the game's art file with "Cameo="
// (for example "HTNKICON"); the picture is frame 0 of that SHP ("htnkicon.shp") drawn with the
// cameo palette, or the art section's own "CameoPal=". Where the art section names a PCX
// ("CameoPCX=", or "AltCameo=" ending in ".pcx") that the game has, that picture is used.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "gamedata/palette.h"
#include "gamedata/picture.h"
#include "ini/gbk_text.h"

namespace qm {

class ProfileScan;

// The game's files by name, in any letter case: the bytes of the file the game would read
// (loose or inside its archives), or nothing when the game has no such file.
using GameFileReader = std::function<std::optional<std::string>(std::string_view name)>;

// The files the cameos of a game come from.
struct CameoGameFiles {
    Text artFile;  // "art.ini" or "artmd.ini"
    Text palette;  // "cameo.pal" or "cameomd.pal"
};

// As qm::GameVersion: 2 is Yuri's Revenge, anything else Red Alert 2.
CameoGameFiles CameoGameFilesOf(int gameVersion);

// The art section of a unit: its "Image" value as the game reads it (comment cut, blanks
// trimmed), or its ID when that is empty.
Text CameoImageSection(const Text& id, std::string_view imageValue);

enum class CameoStatus {
    Shp,             // image is the SHP's frame 0 in the palette
    Pcx,             // pcx holds the PCX file's bytes; image holds them decoded when they could be
    NoArtFile,       // the game has no art file
    NoCameo,         // the art file has no such section, or the section names no cameo
    MissingFile,     // the named cameo is not among the game's files
    BadFile,         // the SHP cannot be read
    MissingPalette,  // the palette is not among the game's files
    BadPalette,      // the palette cannot be read
};

struct Cameo {
    CameoStatus status = CameoStatus::NoCameo;
    Text file;          // the cameo's file name as looked up ("htnkicon.shp"); empty when none
    RgbaImage image;    // empty when there is no picture
    std::string pcx;    // the PCX file's bytes (status Pcx)
    std::string error;  // why there is no picture
};

// Finds and decodes the cameos of one game folder through its file reader, keeping the art
// file, the palettes and the decoded cameos until Clear(). Not for use from several threads
// at once.
class CameoLibrary {
public:
    // At most this many decoded cameos are kept; the oldest go first.
    static constexpr size_t kKeptCameos = 512;

    CameoLibrary(GameFileReader read, int gameVersion);
    ~CameoLibrary();
    CameoLibrary(const CameoLibrary&) = delete;
    CameoLibrary& operator=(const CameoLibrary&) = delete;

    // The cameo of an art section (matched in any letter case), decoded on the first ask.
    std::shared_ptr<const Cameo> Find(const Text& imageSection);

    // Forgets everything read: call when the game's files changed.
    void Clear();

private:
    Cameo Load(const Text& imageSection);
    // The art file, read on first use; null when the game has none.
    ProfileScan* Art();
    Text ArtValue(const Text& section, const char* key);
    const Palette* PaletteNamed(const Text& name, Cameo& cameo);

    GameFileReader read_;
    CameoGameFiles files_;
    std::unique_ptr<ProfileScan> art_;
    bool artRead_ = false;
    std::unordered_map<Text, std::optional<Palette>> palettes_;  // lower-case name -> palette
    std::unordered_map<Text, std::shared_ptr<const Cameo>> cameos_;  // upper-case section
    std::deque<Text> order_;  // keys of cameos_, oldest first
};

}  // namespace qm
