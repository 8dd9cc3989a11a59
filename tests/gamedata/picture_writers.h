// Writers of small picture files for the tests: shape files in each of their forms, palettes
// and PCX files, built from plain pixel lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qmtest {

inline void PutU16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8 & 0xFF);
}

inline void PutU32(std::string& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

inline void SetU16(std::string& out, size_t at, unsigned v) {
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}

inline void SetU32(std::string& out, size_t at, uint32_t v) {
    SetU16(out, at, v & 0xFFFF);
    SetU16(out, at + 2, v >> 16);
}

struct ShpFrame {
    int x = 0, y = 0, width = 0, height = 0;
    int form = 1;                 // 1 raw, 2 lines, 3 lines with transparent runs
    std::vector<uint8_t> pixels;  // width * height indexes
};

// Offsets in a written shape file: the frame headers and what they hold.
inline size_t ShpFrameHeaderAt(int frame) { return 8 + 24 * static_cast<size_t>(frame); }
inline size_t ShpFrameOffsetAt(int frame) { return ShpFrameHeaderAt(frame) + 20; }

inline std::string EncodeShpFrame(const ShpFrame& f) {
    std::string data;
    for (int row = 0; row < f.height; ++row) {
        const uint8_t* line = f.pixels.data() + static_cast<size_t>(row) * f.width;
        if (f.form == 1) {
            data.append(reinterpret_cast<const char*>(line), f.width);
            continue;
        }
        std::string body;
        for (int x = 0; x < f.width;) {
            if (f.form == 3 && line[x] == 0) {
                int run = 0;
                while (x < f.width && line[x] == 0 && run < 255) ++run, ++x;
                body += '\0';
                body += static_cast<char>(run);
            } else {
                body += static_cast<char>(line[x++]);
            }
        }
        PutU16(data, static_cast<unsigned>(body.size() + 2));
        data += body;
    }
    return data;
}

// A shape file with the frames' data after the headers, in frame order; a frame without
// pixels gets offset 0.
inline std::string WriteShp(int width, int height, const std::vector<ShpFrame>& frames) {
    std::string out;
    PutU16(out, 0);
    PutU16(out, width);
    PutU16(out, height);
    PutU16(out, static_cast<unsigned>(frames.size()));
    std::vector<std::string> data;
    size_t offset = 8 + 24 * frames.size();
    for (const ShpFrame& f : frames) {
        data.push_back(f.pixels.empty() ? std::string() : EncodeShpFrame(f));
        PutU16(out, f.x);
        PutU16(out, f.y);
        PutU16(out, f.width);
        PutU16(out, f.height);
        PutU32(out, static_cast<uint32_t>(f.form));  // flags and three bytes of padding
        PutU32(out, 0);                              // colour
        PutU32(out, 0);                              // reserved
        PutU32(out, data.back().empty() ? 0 : static_cast<uint32_t>(offset));
        offset += data.back().size();
    }
    for (const std::string& d : data) out += d;
    return out;
}

// A palette of 6-bit values: entry i is (i % 64, (i * 3) % 64, 63 - i % 64).
inline std::string WriteTestPalette() {
    std::string out;
    for (int i = 0; i < 256; ++i) {
        out += static_cast<char>(i % 64);
        out += static_cast<char>((i * 3) % 64);
        out += static_cast<char>(63 - i % 64);
    }
    return out;
}

// An 8-bit PCX with one plane and its 256-colour palette (entry i is (i, 255 - i, i / 2)),
// or with three planes of red, green and blue when `rgb` holds width * height * 3 bytes.
// Runs are coded for any byte repeated or any byte of 0xC0 and above; lines padded to even.
inline std::string WritePcx(int width, int height, const std::vector<uint8_t>& indexes,
                            const std::vector<uint8_t>& rgb = {}) {
    const bool planar = !rgb.empty();
    const int lineBytes = width + (width & 1);
    std::string out(128, '\0');
    out[0] = 10;
    out[1] = 5;
    out[2] = 1;
    out[3] = 8;
    SetU16(out, 4, 0);
    SetU16(out, 6, 0);
    SetU16(out, 8, width - 1);
    SetU16(out, 10, height - 1);
    out[65] = planar ? 3 : 1;
    SetU16(out, 66, lineBytes);
    for (int y = 0; y < height; ++y) {
        for (int plane = 0; plane < (planar ? 3 : 1); ++plane) {
            std::vector<uint8_t> line(lineBytes, 0);
            for (int x = 0; x < width; ++x)
                line[x] = planar ? rgb[(static_cast<size_t>(y) * width + x) * 3 + plane]
                                 : indexes[static_cast<size_t>(y) * width + x];
            for (size_t x = 0; x < line.size();) {
                size_t run = 1;
                while (x + run < line.size() && line[x + run] == line[x] && run < 63) ++run;
                if (run > 1 || line[x] >= 0xC0) out += static_cast<char>(0xC0 | run);
                out += static_cast<char>(line[x]);
                x += run;
            }
        }
    }
    if (!planar) {
        out += static_cast<char>(0x0C);
        for (int i = 0; i < 256; ++i) {
            out += static_cast<char>(i);
            out += static_cast<char>(255 - i);
            out += static_cast<char>(i / 2);
        }
    }
    return out;
}

}  // namespace qmtest
