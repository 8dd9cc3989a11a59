// libFuzzer harness of the picture readers: every input goes through the shape file reader
// (every frame it declares, up to a few), the palette reader and the PCX reader. Built and run
// by tests/fuzz/run_shp.sh, not by the normal build.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/palette.h"
#include "gamedata/pcx.h"
#include "gamedata/shp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;

    qm::ShpHeader header;
    if (qm::ReadShpHeader(bytes, header, error)) {
        for (int frame = 0; frame < header.frames && frame < 4; ++frame) {
            qm::IndexedImage image;
            if (qm::DecodeShpFrame(bytes, frame, image, error) &&
                image.pixels.size() != static_cast<size_t>(header.width) * header.height)
                __builtin_trap();
        }
    }

    qm::Palette palette;
    if (qm::ReadPalette(bytes, palette, error)) {
        qm::IndexedImage all{256, 1, {}};
        for (int i = 0; i < 256; ++i) all.pixels.push_back(static_cast<uint8_t>(i));
        if (qm::ApplyPalette(all, palette).pixels.size() != 1024) __builtin_trap();
    }

    qm::RgbaImage picture;
    if (qm::DecodePcx(bytes, picture, error) &&
        picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height * 4)
        __builtin_trap();
    return 0;
}
