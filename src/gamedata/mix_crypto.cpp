#include "gamedata/mix_crypto.h"

// The low-level Blowfish functions are deprecated in OpenSSL 3 in favour of EVP, where
// Blowfish needs the legacy provider loaded; these calls are plain, local and provider-free.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>
#include <openssl/bn.h>

#include <algorithm>

namespace qm {

namespace {

// The game's modulus, big-endian (Westwood's published public key; exponent 65537).
constexpr std::uint8_t kGameModulus[] = {
    0x51, 0xbc, 0xda, 0x08, 0x6d, 0x39, 0xfc, 0xe4, 0x56, 0x51, 0x60, 0xd6, 0x51, 0x71,
    0x3f, 0xa2, 0xe8, 0xaa, 0x54, 0xfa, 0x66, 0x82, 0xb0, 0x4a, 0xab, 0xdd, 0x0e, 0x6a,
    0xf8, 0xb0, 0xc1, 0xe6, 0xd1, 0xfb, 0x4f, 0x3d, 0xaa, 0x43, 0x7f, 0x15};

struct BnFree {
    void operator()(BIGNUM* b) const { BN_free(b); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;
struct CtxFree {
    void operator()(BN_CTX* c) const { BN_CTX_free(c); }
};

std::size_t ModulusBits(const MixKey& key) {
    Bn n(BN_bin2bn(reinterpret_cast<const unsigned char*>(key.modulus.data()),
                   static_cast<int>(key.modulus.size()), nullptr));
    return n ? static_cast<std::size_t>(BN_num_bits(n.get())) : 0;
}

std::uint32_t LoadLe(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

void StoreLe(std::uint32_t v, std::uint8_t* p) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16);
    p[3] = std::uint8_t(v >> 24);
}

void Fail(std::string* why, const char* what) {
    if (why) *why = what;
}

}  // namespace

const MixKey& GameMixKey() {
    static const MixKey key{std::string(reinterpret_cast<const char*>(kGameModulus),
                                        sizeof kGameModulus),
                            65537};
    return key;
}

std::size_t MixKeyBytesPerBlock(const MixKey& key) {
    const std::size_t bits = ModulusBits(key);
    return bits < 17 ? 0 : (bits - 1) / 8;
}

std::size_t MixKeyBlockSize(const MixKey& key) {
    const std::size_t per = MixKeyBytesPerBlock(key);
    if (per == 0) return 0;
    const std::size_t blocks = (kMixBlowfishKeySize + per - 1) / per;
    return blocks * (per + 1);
}

bool DecryptMixKeyBlock(const MixKey& key, std::string_view block, MixBlowfishKey& out,
                        std::string* why) {
    const std::size_t per = MixKeyBytesPerBlock(key);
    const std::size_t total = MixKeyBlockSize(key);
    if (total == 0) return Fail(why, "the archive key is unusable"), false;
    if (block.size() < total) return Fail(why, "the key block is cut short"), false;
    std::unique_ptr<BN_CTX, CtxFree> ctx(BN_CTX_new());
    Bn n(BN_bin2bn(reinterpret_cast<const unsigned char*>(key.modulus.data()),
                   static_cast<int>(key.modulus.size()), nullptr));
    Bn e(BN_new()), c(BN_new()), m(BN_new());
    if (!ctx || !n || !e || !c || !m || !BN_set_word(e.get(), key.exponent))
        return Fail(why, "out of memory"), false;

    std::string plain;
    for (std::size_t at = 0; at + per + 1 <= total; at += per + 1) {
        const auto* in = reinterpret_cast<const unsigned char*>(block.data() + at);
        if (!BN_lebin2bn(in, static_cast<int>(per + 1), c.get()) ||
            BN_cmp(c.get(), n.get()) >= 0 ||
            !BN_mod_exp(m.get(), c.get(), e.get(), n.get(), ctx.get()) ||
            static_cast<std::size_t>(BN_num_bytes(m.get())) > per)
            return Fail(why, "the key block does not decrypt with the game's key"), false;
        std::string part(per, '\0');
        BN_bn2lebinpad(m.get(), reinterpret_cast<unsigned char*>(part.data()),
                       static_cast<int>(per));
        plain += part;
    }
    std::copy_n(plain.begin(), kMixBlowfishKeySize, out.begin());
    return true;
}

MixBlowfish::MixBlowfish(const MixBlowfishKey& key) : key_(std::make_unique<BF_KEY>()) {
    BF_set_key(key_.get(), static_cast<int>(key.size()), key.data());
}

MixBlowfish::~MixBlowfish() = default;

void MixBlowfish::Decrypt(std::uint8_t* data, std::size_t size) const {
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        BF_LONG words[2] = {LoadLe(data + at), LoadLe(data + at + 4)};
        BF_decrypt(words, key_.get());
        StoreLe(words[0], data + at);
        StoreLe(words[1], data + at + 4);
    }
}

void MixBlowfish::Encrypt(std::uint8_t* data, std::size_t size) const {
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        BF_LONG words[2] = {LoadLe(data + at), LoadLe(data + at + 4)};
        BF_encrypt(words, key_.get());
        StoreLe(words[0], data + at);
        StoreLe(words[1], data + at + 4);
    }
}

}  // namespace qm
