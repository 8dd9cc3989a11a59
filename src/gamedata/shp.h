// The game's shape files (SHP of the later engine): a header of a zero word, the width, the
// height and the frame count (16 bits each, little-endian), a 24-byte header a frame (x, y,
// width and height of 16 bits, a flags byte and three bytes of padding, a colour, a reserved
// word and the file offset of the frame's data, 32 bits each), then the frames' data.
//
// The low two bits of the flags give the frame's form: 2 stores each line as a 16-bit length
// (counting its own two bytes) followed by the line's indexes; 3 does the same, but in a line
// a 0 byte is followed by a count of transparent pixels; anything else stores width * height
// indexes as they are. A frame with offset 0 or no pixels is empty (all transparent).
#pragma once

#include <string>
#include <string_view>

#include "gamedata/picture.h"

namespace qm {

// The largest picture a shape file may declare, in pixels; anything larger is refused rather
// than allocated.
inline constexpr long long kMaxShpPixels = 4096LL * 4096LL;

struct ShpHeader {
    int width = 0;
    int height = 0;
    int frames = 0;
};

// Reads the header and checks that the frame headers lie inside the bytes. False with a
// reason in `error` when the bytes are no shape file of this form.
bool ReadShpHeader(std::string_view bytes, ShpHeader& header, std::string& error);

// The frame `frame` of the shape file as a picture of the file's full width and height, the
// frame's pixels placed at its x, y and everything else transparent. False with a reason in
// `error` (and `image` emptied) for any size, offset or count that does not fit the bytes.
bool DecodeShpFrame(std::string_view bytes, int frame, IndexedImage& image, std::string& error);

}  // namespace qm
