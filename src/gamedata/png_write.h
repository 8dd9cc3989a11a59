// A small PNG writer for the game's pictures outside the windows (quillmere-ini has no Qt):
// eight bits a channel, red, green, blue and alpha, no filtering, one zlib stream.
#pragma once

#include <string>

#include "gamedata/picture.h"

namespace qm {

// The whole PNG file of the picture; empty for an empty picture or one whose pixel buffer does
// not match its size.
std::string EncodePng(const RgbaImage& picture);

}  // namespace qm
