#include "gamedata/palette.h"

namespace qm {

bool ReadPalette(std::string_view bytes, Palette& palette, std::string& error) {
    if (bytes.size() != kPaletteSize) {
        error = "palette: " + std::to_string(bytes.size()) + " bytes, a palette has " +
                std::to_string(kPaletteSize);
        return false;
    }
    for (size_t i = 0; i < palette.size(); ++i) {
        const auto* entry = reinterpret_cast<const uint8_t*>(bytes.data()) + i * 3;
        palette[i] = Rgb{ScalePaletteValue(entry[0]), ScalePaletteValue(entry[1]),
                         ScalePaletteValue(entry[2])};
    }
    return true;
}

RgbaImage ApplyPalette(const IndexedImage& image, const Palette& palette) {
    RgbaImage out;
    out.width = image.width;
    out.height = image.height;
    out.pixels.resize(image.pixels.size() * 4);
    uint8_t* p = out.pixels.data();
    for (const uint8_t index : image.pixels) {
        // A transparent pixel is all zero, whatever colour the palette gives index 0.
        const Rgb c = index == 0 ? Rgb{} : palette[index];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = index == 0 ? 0 : 255;
        p += 4;
    }
    return out;
}

}  // namespace qm
