#include "gamedata/pcx.h"
#include "gamedata/little_endian.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qm {

namespace {

constexpr size_t kHeaderSize = 128;
constexpr size_t kPaletteBlock = 769;  // the 0x0C marker and 768 colour bytes

bool Fail(std::string& error, std::string why) {
    error = "PCX: " + std::move(why);
    return false;
}

std::string Num(long long n) { return std::to_string(n); }

}  // namespace

bool DecodePcx(std::string_view bytes, RgbaImage& image, std::string& error) {
    image = {};
    if (bytes.size() < kHeaderSize)
        return Fail(error, "only " + Num(bytes.size()) + " bytes, too short for its header");
    const auto byteAt = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (byteAt(0) != 10) return Fail(error, "its first byte is not 10; not a PCX file");
    if (byteAt(2) != 1) return Fail(error, "unknown encoding " + Num(byteAt(2)));
    const unsigned bits = byteAt(3), planes = byteAt(65);
    if (bits != 8 || (planes != 1 && planes != 3))
        return Fail(error, Num(bits) + " bits in " + Num(planes) +
                               " planes; only 8 bits in 1 or 3 planes are read");
    const long long xmin = ReadU16(bytes, 4), ymin = ReadU16(bytes, 6), xmax = ReadU16(bytes, 8),
                    ymax = ReadU16(bytes, 10);
    if (xmax < xmin || ymax < ymin) return Fail(error, "its corners give an empty picture");
    const long long width = xmax - xmin + 1, height = ymax - ymin + 1;
    if (width * height > kMaxPcxPixels)
        return Fail(error, "declares a picture of " + Num(width) + " x " + Num(height) +
                               " pixels, more than " + Num(kMaxPcxPixels));
    const size_t lineBytes = ReadU16(bytes, 66);
    // A line is padded to an even length at most; far more would only make a huge buffer.
    if (lineBytes < static_cast<size_t>(width) || lineBytes > static_cast<size_t>(width) + 16)
        return Fail(error, Num(lineBytes) + " bytes a line do not fit its width " + Num(width));

    std::string_view coded = bytes.substr(kHeaderSize);
    const uint8_t* colours = nullptr;
    if (planes == 1) {
        if (bytes.size() < kHeaderSize + kPaletteBlock || byteAt(bytes.size() - kPaletteBlock) != 0x0C)
            return Fail(error, "the 256-colour palette at its end is missing");
        colours = reinterpret_cast<const uint8_t*>(bytes.data()) + bytes.size() - kPaletteBlock + 1;
        coded = coded.substr(0, coded.size() - kPaletteBlock);
    }

    // The whole run of lines is unpacked at once: some writers let a run cross a line's end.
    const size_t scanLine = lineBytes * planes;
    const size_t total = scanLine * static_cast<size_t>(height);
    std::vector<uint8_t> plain;
    // A run of two bytes gives at most 63: no more can come out of the bytes there are.
    plain.reserve(std::min(total, coded.size() * 32));
    for (size_t i = 0; i < coded.size() && plain.size() < total; ++i) {
        const auto b = static_cast<uint8_t>(coded[i]);
        if (b < 0xC0) {
            plain.push_back(b);
            continue;
        }
        if (++i == coded.size()) return Fail(error, "the picture's data ends inside a run");
        const size_t count = std::min<size_t>(b & 0x3F, total - plain.size());
        plain.insert(plain.end(), count, static_cast<uint8_t>(coded[i]));
    }
    if (plain.size() < total)
        return Fail(error, "the picture's data ends after " + Num(plain.size()) + " of " +
                               Num(total) + " bytes");

    RgbaImage out;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels.resize(static_cast<size_t>(width * height) * 4);
    uint8_t* p = out.pixels.data();
    for (long long y = 0; y < height; ++y) {
        const uint8_t* line = plain.data() + static_cast<size_t>(y) * scanLine;
        for (long long x = 0; x < width; ++x, p += 4) {
            if (planes == 1) {
                const uint8_t* c = colours + static_cast<size_t>(line[x]) * 3;
                p[0] = c[0], p[1] = c[1], p[2] = c[2];
            } else {
                p[0] = line[x], p[1] = line[lineBytes + x], p[2] = line[2 * lineBytes + x];
            }
            p[3] = 255;
        }
    }
    image = std::move(out);
    return true;
}

}  // namespace qm
