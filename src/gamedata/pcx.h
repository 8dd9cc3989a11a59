// PCX pictures as some cameos come (the engine extensions' "CameoPCX="): a 128-byte header
// (maker 10, encoding 1, bits a pixel, the corners xmin, ymin, xmax, ymax, the plane count and
// the bytes a line), then the lines run-length coded (a byte of 0xC0 and above repeats the
// next byte its low six bits times), then for 8-bit pictures a 0x0C byte and 256 colours of
// 8-bit red, green and blue. Read: 8 bits in one plane (with that palette) and 8 bits in three
// planes (red, green and blue lines). Every pixel is opaque.
#pragma once

#include <string>
#include <string_view>

#include "gamedata/picture.h"

namespace qm {

// The largest picture a PCX file may declare, in pixels.
inline constexpr long long kMaxPcxPixels = 4096LL * 4096LL;

// False with a reason in `error` (and `image` emptied) for any other form, or when sizes or
// the coded lines do not fit the bytes.
bool DecodePcx(std::string_view bytes, RgbaImage& image, std::string& error);

}  // namespace qm
