// The game's palettes (PAL): 256 entries of red, green and blue, one byte each, 768 bytes in
// all, each value of 6 bits (0-63).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/picture.h"

namespace qm {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

using Palette = std::array<Rgb, 256>;

inline constexpr size_t kPaletteSize = 768;

// A 6-bit value as an 8-bit one: v << 2 | v >> 4, so 0 gives 0, 63 gives 255 and the steps
// between stay even. A value above 63 is taken as 63.
inline uint8_t ScalePaletteValue(uint8_t v) {
    if (v > 63) v = 63;
    return static_cast<uint8_t>(v << 2 | v >> 4);
}

// False with a reason in `error` when the bytes are not 768 long.
bool ReadPalette(std::string_view bytes, Palette& palette, std::string& error);

// The picture in the palette's colours; index 0 is transparent (all four bytes zero), every
// other index opaque.
RgbaImage ApplyPalette(const IndexedImage& image, const Palette& palette);

}  // namespace qm
