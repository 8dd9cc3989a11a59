#include "gamedata/cameo.h"

#include "gamedata/pcx.h"
#include "gamedata/shp.h"
#include "rules/game_value.h"
#include "ini/profile_scan.h"

namespace qm {

namespace {

Text LowerAscii(std::string_view s) {
    Text out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && EqualsNoCase(s.substr(s.size() - suffix.size()), suffix);
}

// A file name from an art value: lower case, with the extension added when it has none.
Text FileName(std::string_view value, std::string_view extension) {
    Text name = LowerAscii(value);
    if (name.find('.') == Text::npos) name += extension;
    return name;
}

}  // namespace

CameoGameFiles CameoGameFilesOf(int gameVersion) {
    if (gameVersion == 2) return {"artmd.ini", "cameomd.pal"};
    return {"art.ini", "cameo.pal"};
}

Text CameoImageSection(const Text& id, std::string_view imageValue) {
    Text image = GameValue(imageValue);
    return image.empty() ? id : image;
}

CameoLibrary::CameoLibrary(GameFileReader read, int gameVersion)
    : read_(std::move(read)), files_(CameoGameFilesOf(gameVersion)) {}

CameoLibrary::~CameoLibrary() = default;

void CameoLibrary::Clear() {
    art_.reset();
    artRead_ = false;
    palettes_.clear();
    cameos_.clear();
    order_.clear();
}

std::shared_ptr<const Cameo> CameoLibrary::Find(const Text& imageSection) {
    const Text key = UpperAscii(imageSection);
    if (auto kept = cameos_.find(key); kept != cameos_.end()) return kept->second;
    auto cameo = std::make_shared<const Cameo>(Load(imageSection));
    if (order_.size() >= kKeptCameos) {
        cameos_.erase(order_.front());
        order_.pop_front();
    }
    cameos_.emplace(key, cameo);
    order_.push_back(key);
    return cameo;
}

ProfileScan* CameoLibrary::Art() {
    if (!artRead_) {
        artRead_ = true;
        // Without a reader there is no game folder: nothing is found.
        if (std::optional<std::string> bytes = read_ ? read_(files_.artFile) : std::nullopt)
            art_ = std::make_unique<ProfileScan>(std::move(*bytes));
    }
    return art_.get();
}

Text CameoLibrary::ArtValue(const Text& section, const char* key) {
    return GameValue(Art()->Value(section, key));
}

const Palette* CameoLibrary::PaletteNamed(const Text& name, Cameo& cameo) {
    auto kept = palettes_.find(name);
    if (kept == palettes_.end()) {
        std::optional<Palette> palette;
        std::optional<std::string> bytes = read_(name);
        if (!bytes) {
            cameo.status = CameoStatus::MissingPalette;
            cameo.error = "palette " + name + " is not among the game's files";
        } else if (Palette p; ReadPalette(*bytes, p, cameo.error)) {
            palette = p;
        } else {
            cameo.status = CameoStatus::BadPalette;
            cameo.error = name + ": " + cameo.error;
        }
        // Only a palette that was read is kept; a missing or bad one is asked for again.
        if (!palette) return nullptr;
        kept = palettes_.emplace(name, palette).first;
    }
    return &*kept->second;
}

Cameo CameoLibrary::Load(const Text& imageSection) {
    Cameo cameo;
    if (!Art()) {
        cameo.status = CameoStatus::NoArtFile;
        cameo.error = "the game has no " + files_.artFile;
        return cameo;
    }

    // A PCX the game has comes first; a missing one leaves the SHP cameo.
    Text pcxName = ArtValue(imageSection, "CameoPCX");
    if (!EndsWithNoCase(pcxName, ".pcx")) pcxName = ArtValue(imageSection, "AltCameo");
    if (EndsWithNoCase(pcxName, ".pcx")) {
        cameo.file = LowerAscii(pcxName);
        if (std::optional<std::string> bytes = read_(cameo.file)) {
            cameo.status = CameoStatus::Pcx;
            cameo.pcx = std::move(*bytes);
            if (!DecodePcx(cameo.pcx, cameo.image, cameo.error))
                cameo.error = cameo.file + ": " + cameo.error;
            return cameo;
        }
    }

    const Text shpName = ArtValue(imageSection, "Cameo");
    if (shpName.empty()) {
        if (!cameo.file.empty()) {
            cameo.status = CameoStatus::MissingFile;
            cameo.error = cameo.file + " is not among the game's files";
        } else {
            cameo.status = CameoStatus::NoCameo;
            cameo.error = "[" + imageSection + "] of " + files_.artFile + " names no cameo";
        }
        return cameo;
    }
    cameo.file = FileName(shpName, ".shp");
    std::optional<std::string> shp = read_(cameo.file);
    if (!shp) {
        cameo.status = CameoStatus::MissingFile;
        cameo.error = cameo.file + " is not among the game's files";
        return cameo;
    }
    IndexedImage indexes;
    if (!DecodeShpFrame(*shp, 0, indexes, cameo.error)) {
        cameo.status = CameoStatus::BadFile;
        cameo.error = cameo.file + ": " + cameo.error;
        return cameo;
    }
    const Text ownPalette = ArtValue(imageSection, "CameoPal");
    const Palette* palette =
        PaletteNamed(ownPalette.empty() ? files_.palette : FileName(ownPalette, ".pal"), cameo);
    if (!palette) return cameo;
    cameo.status = CameoStatus::Shp;
    cameo.image = ApplyPalette(indexes, *palette);
    return cameo;
}

}  // namespace qm
