// The game's pictures, decoded by the core as plain pixels, as Qt images.
#pragma once

#include <QImage>

#include "gamedata/picture.h"

namespace qm {

// The pixels as an ARGB32 image of the same size, transparency kept; a null image for an
// empty picture or one whose pixel buffer does not match its size.
QImage CameoToQImage(const RgbaImage& picture);

}  // namespace qm
