// Pictures of the game's data as plain pixel buffers: palette indexes as the game's files hold
// them, and the colours they stand for, ready for any window layer to show.
#pragma once

#include <cstdint>
#include <vector>

namespace qm {

// One palette index a pixel, row by row from the top left; index 0 is transparent.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height
};

// Four bytes a pixel, red, green, blue and alpha in that order, row by row from the top left,
// without padding between rows.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace qm
