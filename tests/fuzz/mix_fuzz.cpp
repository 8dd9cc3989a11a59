// libFuzzer harness of the archive index reader (tests/fuzz/run.sh): the index, every entry
// within the archive, and each entry read again as a nested archive. An input whose first
// byte is odd is sealed first, as an encrypted archive whose index is the rest of the input,
// so the fuzzer also reaches what follows a good key block.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/bn.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/mix_archive.h"

namespace {

// The game's private exponent, as public as its modulus, to seal key blocks the reader opens.
constexpr unsigned char kGamePrivate[] = {
    0x0a, 0x56, 0x37, 0xbc, 0x99, 0x13, 0x9c, 0x47, 0xc4, 0x22, 0xc6, 0x7c, 0x54, 0x10,
    0x5e, 0x5b, 0xdb, 0xd0, 0xae, 0xae, 0x4a, 0xb4, 0xd4, 0x33, 0x43, 0x58, 0x27, 0x4e,
    0x1b, 0xdf, 0x57, 0x06, 0xa1, 0xfb, 0xf4, 0xe6, 0x82, 0x89, 0x30, 0x81};

const qm::MixBlowfishKey kBlowfishKey = [] {
    qm::MixBlowfishKey k{};
    for (std::size_t i = 0; i < k.size(); ++i) k[i] = std::uint8_t(i * 29 + 3);
    return k;
}();

std::string SealedKeyBlock() {
    const qm::MixKey& key = qm::GameMixKey();
    BN_CTX* ctx = BN_CTX_new();
    BIGNUM* n = BN_bin2bn(reinterpret_cast<const unsigned char*>(key.modulus.data()),
                          int(key.modulus.size()), nullptr);
    BIGNUM* d = BN_bin2bn(kGamePrivate, sizeof kGamePrivate, nullptr);
    BIGNUM *m = BN_new(), *c = BN_new();
    std::string plain(reinterpret_cast<const char*>(kBlowfishKey.data()), kBlowfishKey.size());
    plain.resize(78, '\0');
    std::string block;
    for (std::size_t at = 0; at < plain.size(); at += 39) {
        BN_lebin2bn(reinterpret_cast<const unsigned char*>(plain.data() + at), 39, m);
        BN_mod_exp(c, m, d, n, ctx);
        std::string part(40, '\0');
        BN_bn2lebinpad(c, reinterpret_cast<unsigned char*>(part.data()), 40);
        block += part;
    }
    BN_free(n), BN_free(d), BN_free(m), BN_free(c), BN_CTX_free(ctx);
    return block;
}

void Check(std::string_view bytes, int depth) {
    std::vector<qm::MixEntry> entries;
    std::uint64_t body = 0;
    std::string why;
    if (!qm::ParseMixIndex(bytes, qm::GameMixKey(), entries, body, &why)) {
        if (why.empty()) std::abort();
        return;
    }
    if (body > bytes.size()) std::abort();
    for (const qm::MixEntry& e : entries) {
        if (std::uint64_t(e.offset) + e.size > bytes.size() - body) std::abort();
        if (depth < 2) Check(bytes.substr(body + e.offset, e.size), depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (size > 0 && (data[0] & 1)) {
        static const std::string key_block = SealedKeyBlock();
        std::string rest(input.substr(1));
        qm::MixBlowfish(kBlowfishKey).Encrypt(reinterpret_cast<std::uint8_t*>(rest.data()),
                                              rest.size());
        const std::string flags = data[0] & 2 ? std::string("\0\0\3\0", 4)
                                              : std::string("\0\0\2\0", 4);
        Check(flags + key_block + rest, 0);
        return 0;
    }
    Check(input, 0);
    return 0;
}
