#include "gamedata/shp.h"
#include "gamedata/little_endian.h"

#include <algorithm>
#include <cstdint>

namespace qm {

namespace {

constexpr size_t kFileHeaderSize = 8;
constexpr size_t kFrameHeaderSize = 24;

bool Fail(std::string& error, std::string why) {
    error = "shape file: " + std::move(why);
    return false;
}

std::string Num(long long n) { return std::to_string(n); }

// Unpacks the lines of a frame in form 2 or 3 into its rectangle of the picture.
bool DecodeLines(std::string_view data, bool transparentRuns, int frameWidth, int frameHeight,
                 uint8_t* topLeft, int stride, std::string& error) {
    size_t pos = 0;
    for (int row = 0; row < frameHeight; ++row) {
        const std::string where = "line " + Num(row) + " of the frame";
        if (data.size() - pos < 2) return Fail(error, where + " starts past the end of the file");
        const size_t length = ReadU16(data, pos);
        if (length < 2) return Fail(error, where + " has a length of " + Num(length) +
                                               ", less than its own two bytes");
        if (length > data.size() - pos) return Fail(error, where + " runs past the end of the file");
        const std::string_view line = data.substr(pos + 2, length - 2);
        uint8_t* out = topLeft + static_cast<size_t>(row) * stride;
        int column = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            const auto index = static_cast<uint8_t>(line[i]);
            if (transparentRuns && index == 0) {
                if (++i == line.size()) return Fail(error, where + " ends inside a transparent run");
                column += static_cast<uint8_t>(line[i]);
                if (column > frameWidth) return Fail(error, where + " is wider than the frame");
                continue;
            }
            if (column >= frameWidth) return Fail(error, where + " is wider than the frame");
            out[column++] = index;
        }
        pos += length;
    }
    return true;
}

}  // namespace

bool ReadShpHeader(std::string_view bytes, ShpHeader& header, std::string& error) {
    header = {};
    if (bytes.size() < kFileHeaderSize)
        return Fail(error, "only " + Num(bytes.size()) + " bytes, too short for its header");
    if (ReadU16(bytes, 0) != 0)
        return Fail(error, "its first word is not zero; not a shape file of this game");
    const int width = static_cast<int>(ReadU16(bytes, 2)), height = static_cast<int>(ReadU16(bytes, 4));
    const int frames = static_cast<int>(ReadU16(bytes, 6));
    if (width == 0 || height == 0)
        return Fail(error, "declares an empty picture of " + Num(width) + " x " + Num(height));
    if (static_cast<long long>(width) * height > kMaxShpPixels)
        return Fail(error, "declares a picture of " + Num(width) + " x " + Num(height) +
                               " pixels, more than " + Num(kMaxShpPixels));
    if (frames == 0) return Fail(error, "holds no frame");
    if (kFileHeaderSize + kFrameHeaderSize * static_cast<size_t>(frames) > bytes.size())
        return Fail(error, "the headers of its " + Num(frames) + " frames run past its " +
                               Num(bytes.size()) + " bytes");
    header = ShpHeader{width, height, frames};
    return true;
}

bool DecodeShpFrame(std::string_view bytes, int frame, IndexedImage& image, std::string& error) {
    image = {};
    ShpHeader header;
    if (!ReadShpHeader(bytes, header, error)) return false;
    if (frame < 0 || frame >= header.frames)
        return Fail(error, "has no frame " + Num(frame) + " (it holds " + Num(header.frames) + ")");
    const size_t at = kFileHeaderSize + kFrameHeaderSize * static_cast<size_t>(frame);
    const int x = static_cast<int>(ReadU16(bytes, at)), y = static_cast<int>(ReadU16(bytes, at + 2));
    const int w = static_cast<int>(ReadU16(bytes, at + 4)), h = static_cast<int>(ReadU16(bytes, at + 6));
    const unsigned form = static_cast<unsigned char>(bytes[at + 8]) & 0x03u;
    const uint32_t offset = ReadU32(bytes, at + 20);

    const bool empty = w == 0 || h == 0 || offset == 0;
    const std::string name = "frame " + Num(frame);
    // The frame is checked against the bytes before the picture is made, so a corrupt file
    // costs no large buffer.
    if (!empty && (x + w > header.width || y + h > header.height))
        return Fail(error, name + " (" + Num(w) + " x " + Num(h) + " at " + Num(x) + ", " + Num(y) +
                               ") lies outside the " + Num(header.width) + " x " +
                               Num(header.height) + " picture");
    if (!empty && offset >= bytes.size())
        return Fail(error, name + " starts at " + Num(offset) + ", past the end of its " +
                               Num(bytes.size()) + " bytes");
    const std::string_view data = empty ? std::string_view() : bytes.substr(offset);
    if (!empty && form != 2 && form != 3 && static_cast<size_t>(w) * h > data.size())
        return Fail(error, name + " needs " + Num(static_cast<long long>(w) * h) + " bytes, " +
                               Num(data.size()) + " are left");

    IndexedImage out;
    out.width = header.width;
    out.height = header.height;
    out.pixels.assign(static_cast<size_t>(header.width) * header.height, 0);
    if (empty) {
        image = std::move(out);
        return true;
    }
    uint8_t* topLeft = out.pixels.data() + static_cast<size_t>(y) * header.width + x;
    if (form == 2 || form == 3) {
        if (!DecodeLines(data, form == 3, w, h, topLeft, header.width, error)) {
            error += " (" + name + ")";
            return false;
        }
    } else {
        for (int row = 0; row < h; ++row)
            std::copy_n(reinterpret_cast<const uint8_t*>(data.data()) + static_cast<size_t>(row) * w, w,
                        topLeft + static_cast<size_t>(row) * header.width);
    }
    image = std::move(out);
    return true;
}

}  // namespace qm
