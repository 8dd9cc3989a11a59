#include "ui/cameo_image.h"

namespace qm {

QImage CameoToQImage(const RgbaImage& picture) {
    if (picture.empty() ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height * 4)
        return {};
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    if (image.isNull()) return {};
    const uint8_t* p = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x, p += 4) line[x] = qRgba(p[0], p[1], p[2], p[3]);
    }
    return image;
}

}  // namespace qm
