// What the asset generators share: their start (a QGuiApplication, whose font database text
// drawing needs, and the one folder argument) and a repeatable random sequence, so every run
// draws the same pictures.
#pragma once

#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <string>

namespace qmtools {

// A linear congruential sequence.
struct Lcg {
    uint32_t state;
    uint32_t Next() { return state = state * 1664525u + 1013904223u; }
    double Unit() { return (Next() >> 8) / 16777216.0; }  // in [0, 1)
};

// Runs make(folder) for the folder the one argument names. Status 2 on a usage error, 1 when
// make reports a failure.
template <typename Make>
int RunAssetTool(int argc, char** argv, const char* name, Make make) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", name);
        return 2;
    }
    return make(std::string(argv[1])) ? 0 : 1;
}

}  // namespace qmtools
