// Rules files the size of large mods, for the benchmarks: the stock Yuri's Revenge rules plus
// generated vehicles and comment lines. The big file is about 2.5 MB, 115,000 lines and 1,300
// registry entries; mods grow, so the huge one is 10 MB with 3,520 registry entries.
#pragma once

#include <cstddef>
#include <string>

namespace qmbench {

struct RulesShape {
    int extraUnits;    // generated vehicles, on top of the 560 stock unit entries
    size_t bytes;      // comment lines pad the file up to this size
};
inline constexpr RulesShape kBigRules{740, 2500 * 1024};
inline constexpr RulesShape kHugeRules{2960, 10 * 1024 * 1024};

// Writes the file and returns its bytes. The generated vehicles are named BENCH0000 and up.
std::string MakeBigRulesFile(const std::string& path, const RulesShape& shape = kBigRules);

// A mod grown by its units, not by comments: the stock Yuri's Revenge rules with copies of the
// stock infantry, vehicles, aircraft and buildings under new IDs (each registered and with the
// full record of the unit it copies), round after round, until the file has `bytes` bytes.
// The 10 MB one holds some 2,700 buildings. Writes the file and returns its bytes.
inline constexpr size_t kModRulesBytes = 10 * 1024 * 1024;
std::string MakeModRulesFile(const std::string& path, size_t bytes = kModRulesBytes);

// ID of the i-th generated vehicle.
std::string BenchUnitId(int i);

// Changes the file as another program would: a ";" appended at its end.
void ChangeFileBehindOurBack(const std::string& path);

// A fresh temporary folder (not removed: the benchmarks are short-lived programs).
std::string BenchTempDir();

}  // namespace qmbench
