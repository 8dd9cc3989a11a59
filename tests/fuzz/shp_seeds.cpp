// Writes the fuzzer's first inputs: small shape files in each form, a palette and PCX files,
// made by the tests' writers. Usage: shp_seeds FOLDER
#include <cstdio>
#include <string>

#include "gamedata/picture_writers.h"

namespace {

void Write(const std::string& path, const std::string& bytes) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string dir = argv[1];
    const std::vector<uint8_t> pixels = {0, 7, 7, 0, 9, 0, 0, 0, 0, 0, 200, 1, 0, 255, 3};
    for (int form = 1; form <= 3; ++form)
        Write(dir + "/shp" + std::to_string(form),
              qmtest::WriteShp(8, 6, {qmtest::ShpFrame{2, 1, 5, 3, form, pixels},
                                      qmtest::ShpFrame{0, 0, 8, 6, 1, {}},
                                      qmtest::ShpFrame{0, 0, 2, 1, form, {1, 0}}}));
    Write(dir + "/pal", qmtest::WriteTestPalette());
    Write(dir + "/pcx8", qmtest::WritePcx(5, 3, pixels));
    std::vector<uint8_t> rgb;
    for (int i = 0; i < 15 * 3; ++i) rgb.push_back(static_cast<uint8_t>(i * 17));
    Write(dir + "/pcx24", qmtest::WritePcx(5, 3, {}, rgb));
    return 0;
}
