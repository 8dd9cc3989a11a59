#include "gamedata/gamedata_fixtures.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/bn.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

#include "gamedata/csf_file.h"
#include "gamedata/mix_archive.h"

namespace qmtest {

namespace {

struct BnFree {
    void operator()(BIGNUM* b) const { BN_free(b); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;

std::string Inverted(std::string s) {
    for (char& c : s) c = char(~static_cast<unsigned char>(c));
    return s;
}

std::string BigEndian(const BIGNUM* b) {
    std::string s(BN_num_bytes(b), '\0');
    BN_bn2bin(b, reinterpret_cast<unsigned char*>(s.data()));
    return s;
}

TestKeyPair MakeKeys() {
    std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> ctx(BN_CTX_new(), BN_CTX_free);
    Bn p(BN_new()), q(BN_new()), n(BN_new()), e(BN_new()), d(BN_new()), phi(BN_new()),
        p1(BN_new()), q1(BN_new());
    BN_set_word(e.get(), 65537);
    for (;;) {
        BN_generate_prime_ex(p.get(), 160, 0, nullptr, nullptr, nullptr);
        BN_generate_prime_ex(q.get(), 160, 0, nullptr, nullptr, nullptr);
        BN_mul(n.get(), p.get(), q.get(), ctx.get());
        BN_sub(p1.get(), p.get(), BN_value_one());
        BN_sub(q1.get(), q.get(), BN_value_one());
        BN_mul(phi.get(), p1.get(), q1.get(), ctx.get());
        if (BN_num_bits(n.get()) == 320 && BN_mod_inverse(d.get(), e.get(), phi.get(), ctx.get()))
            break;
    }
    return TestKeyPair{qm::MixKey{BigEndian(n.get()), 65537}, BigEndian(d.get())};
}

}  // namespace

std::string U16(std::uint16_t v) { return {char(v & 0xFF), char(v >> 8)}; }
std::string U32(std::uint32_t v) {
    return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

std::string MakeCsf(const std::vector<CsfSpec>& labels, std::uint32_t language) {
    std::uint32_t values = 0;
    for (const auto& l : labels) values += static_cast<std::uint32_t>(l.values.size());
    std::string f = " FSC" + U32(3) + U32(static_cast<std::uint32_t>(labels.size())) +
                    U32(values) + U32(0) + U32(language);
    for (const auto& l : labels) {
        f += " LBL" + U32(static_cast<std::uint32_t>(l.values.size())) +
             U32(static_cast<std::uint32_t>(l.label.size())) + l.label;
        for (std::size_t i = 0; i < l.values.size(); ++i) {
            std::string utf16;
            if (!qm::Utf8ToUtf16Le(l.values[i], utf16)) throw std::runtime_error("bad UTF-8");
            const bool wide = i == 0 && !l.extra.empty();
            f += (wide ? "WRTS" : " RTS") + U32(static_cast<std::uint32_t>(utf16.size() / 2)) +
                 Inverted(utf16);
            if (wide) f += U32(static_cast<std::uint32_t>(l.extra.size())) + l.extra;
        }
    }
    return f;
}

const TestKeyPair& TestKeys() {
    static const TestKeyPair keys = MakeKeys();
    return keys;
}

const TestKeyPair& GameKeys() {
    static const unsigned char d[] = {
        0x0a, 0x56, 0x37, 0xbc, 0x99, 0x13, 0x9c, 0x47, 0xc4, 0x22, 0xc6, 0x7c, 0x54, 0x10,
        0x5e, 0x5b, 0xdb, 0xd0, 0xae, 0xae, 0x4a, 0xb4, 0xd4, 0x33, 0x43, 0x58, 0x27, 0x4e,
        0x1b, 0xdf, 0x57, 0x06, 0xa1, 0xfb, 0xf4, 0xe6, 0x82, 0x89, 0x30, 0x81};
    static const TestKeyPair keys{qm::GameMixKey(),
                                  std::string(reinterpret_cast<const char*>(d), sizeof d)};
    return keys;
}

std::string MakeKeyBlock(const qm::MixBlowfishKey& bf_key, const TestKeyPair& keys) {
    const std::size_t per = qm::MixKeyBytesPerBlock(keys.pub);
    std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> ctx(BN_CTX_new(), BN_CTX_free);
    Bn n(BN_bin2bn(reinterpret_cast<const unsigned char*>(keys.pub.modulus.data()),
                   int(keys.pub.modulus.size()), nullptr));
    Bn d(BN_bin2bn(reinterpret_cast<const unsigned char*>(keys.private_exponent.data()),
                   int(keys.private_exponent.size()), nullptr));
    Bn m(BN_new()), c(BN_new());
    std::string plain(reinterpret_cast<const char*>(bf_key.data()), bf_key.size());
    plain.resize((plain.size() + per - 1) / per * per, '\0');
    std::string block;
    for (std::size_t at = 0; at < plain.size(); at += per) {
        BN_lebin2bn(reinterpret_cast<const unsigned char*>(plain.data() + at), int(per), m.get());
        BN_mod_exp(c.get(), m.get(), d.get(), n.get(), ctx.get());
        std::string part(per + 1, '\0');
        BN_bn2lebinpad(c.get(), reinterpret_cast<unsigned char*>(part.data()), int(per + 1));
        block += part;
    }
    return block;
}

std::string MakeMix(const std::vector<MixItem>& items, MixForm form, bool checksum,
                    const TestKeyPair* keys) {
    std::string index, body;
    for (const auto& item : items) {
        index += U32(qm::MixId(item.name)) + U32(static_cast<std::uint32_t>(body.size())) +
                 U32(static_cast<std::uint32_t>(item.bytes.size()));
        body += item.bytes;
    }
    const std::string header = U16(static_cast<std::uint16_t>(items.size())) +
                               U32(static_cast<std::uint32_t>(body.size()));
    std::string f;
    const std::uint32_t flags = (checksum ? 0x00010000u : 0) |
                                (form == MixForm::Encrypted ? 0x00020000u : 0);
    if (form == MixForm::Plain) {
        f = header + index;
    } else if (form == MixForm::Flagged) {
        f = U32(flags) + header + index;
    } else {
        qm::MixBlowfishKey bf_key;
        for (std::size_t i = 0; i < bf_key.size(); ++i) bf_key[i] = std::uint8_t(i * 37 + 11);
        std::string sealed = header + index;
        sealed.resize((sealed.size() + 7) / 8 * 8, '\0');
        qm::MixBlowfish(bf_key).Encrypt(reinterpret_cast<std::uint8_t*>(sealed.data()),
                                        sealed.size());
        f = U32(flags) + MakeKeyBlock(bf_key, keys ? *keys : TestKeys()) + sealed;
    }
    f += body;
    if (checksum) {
        unsigned char sha[SHA_DIGEST_LENGTH];
        SHA1(reinterpret_cast<const unsigned char*>(body.data()), body.size(), sha);
        f += std::string(reinterpret_cast<const char*>(sha), sizeof sha);
    }
    return f;
}

}  // namespace qmtest
