// Writers of the game's string tables and archives for tests: small generated fixtures in the
// forms the game ships (plain index, flagged index, encrypted index with a key pair of the
// tests' own, checksum).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/mix_crypto.h"

namespace qmtest {

struct CsfSpec {
    std::string label;
    std::vector<std::string> values;  // UTF-8; none for a label without values
    std::string extra;                // non-empty: the first value is a "WRTS" with this extra
};
// A whole CSF file.
std::string MakeCsf(const std::vector<CsfSpec>& labels, std::uint32_t language = 0);

struct MixItem {
    std::string name;  // its ID is MixId(name)
    std::string bytes;
};
enum class MixForm { Plain, Flagged, Encrypted };

// A key pair: the public key and the private exponent (big-endian).
struct TestKeyPair {
    qm::MixKey pub;
    std::string private_exponent;
};
// One made once per process (a 320-bit modulus, like the game's in size).
const TestKeyPair& TestKeys();

// The game's own key pair: its private exponent is published as well, so an archive sealed
// with it opens with the program's one constant key, as the game's archives do.
const TestKeyPair& GameKeys();

// A whole archive. An encrypted index uses `keys`, TestKeys() when none are given.
std::string MakeMix(const std::vector<MixItem>& items, MixForm form, bool checksum = false,
                    const TestKeyPair* keys = nullptr);

// The key block that gives `bf_key` under `keys`.
std::string MakeKeyBlock(const qm::MixBlowfishKey& bf_key, const TestKeyPair& keys);

// Little-endian numbers.
std::string U16(std::uint16_t v);
std::string U32(std::uint32_t v);

}  // namespace qmtest
