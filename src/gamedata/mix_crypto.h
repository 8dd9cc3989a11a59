// The cryptography of the game's archives with an encrypted index: an RSA key block that yields
// the Blowfish key, and Blowfish as the game applies it (each 8-byte block read as two
// little-endian 32-bit words). Big numbers and Blowfish come from OpenSSL's libcrypto.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct bf_key_st;

namespace qm {

// An RSA public key: the modulus as big-endian bytes and the public exponent.
struct MixKey {
    std::string modulus;
    std::uint32_t exponent = 65537;
};

// The game's public key, a public fact of the format (a 319-bit modulus, exponent 65537).
const MixKey& GameMixKey();

constexpr std::size_t kMixBlowfishKeySize = 56;
using MixBlowfishKey = std::array<std::uint8_t, kMixBlowfishKeySize>;

// Bytes of the key block that the key decrypts: whole RSA blocks of one byte more than the
// bytes each yields, enough for the 56 bytes of the Blowfish key (80 for the game's key).
// 0 for a key too small to be used.
std::size_t MixKeyBlockSize(const MixKey& key);
// Bytes of Blowfish key each RSA block yields (39 for the game's key).
std::size_t MixKeyBytesPerBlock(const MixKey& key);

// Decrypts the key block (MixKeyBlockSize bytes: little-endian numbers, each raised to the
// exponent modulo the modulus) into the Blowfish key. False, with the reason in *why, when
// the block is too short or a number does not decrypt to a block-sized value (garbage).
bool DecryptMixKeyBlock(const MixKey& key, std::string_view block, MixBlowfishKey& out,
                        std::string* why);

// Blowfish in ECB over whole 8-byte blocks, words little-endian as the game has them.
class MixBlowfish {
public:
    explicit MixBlowfish(const MixBlowfishKey& key);
    ~MixBlowfish();
    MixBlowfish(const MixBlowfish&) = delete;
    MixBlowfish& operator=(const MixBlowfish&) = delete;

    // In place; a trailing part shorter than 8 bytes is left as it is.
    void Decrypt(std::uint8_t* data, std::size_t size) const;
    void Encrypt(std::uint8_t* data, std::size_t size) const;

private:
    std::unique_ptr<bf_key_st> key_;
};

}  // namespace qm
