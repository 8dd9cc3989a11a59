#include "gamedata/csf_file.h"
#include "gamedata/little_endian.h"

#include <algorithm>

namespace qm {

namespace {

constexpr std::size_t kHeaderSize = 24;

bool Fail(std::string* why, const std::string& what) {
    if (why) *why = what;
    return false;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Cursor over the bytes with bounds checked on every step.
struct Cursor {
    std::string_view bytes;
    std::size_t at = 0;
    bool Has(std::size_t n) const { return n <= bytes.size() - at; }
    bool Tag(std::string_view& tag) {
        if (!Has(4)) return false;
        tag = bytes.substr(at, 4);
        at += 4;
        return true;
    }
    bool Word(std::uint32_t& v) {
        if (!Has(4)) return false;
        v = ReadU32(bytes, at);
        at += 4;
        return true;
    }
    bool Take(std::uint64_t n, std::string_view& part) {
        if (n > bytes.size() - at) return false;
        part = bytes.substr(at, n);
        at += n;
        return true;
    }
};

std::string Inverted(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(~static_cast<unsigned char>(c));
    return out;
}

}  // namespace

std::string Utf16LeToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    const auto unit = [&](std::size_t i) {
        return std::uint32_t(static_cast<unsigned char>(s[2 * i])) |
               std::uint32_t(static_cast<unsigned char>(s[2 * i + 1])) << 8;
    };
    const std::size_t n = s.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < n && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) < 0xE000) {
            u = 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            u = 0xFFFD;
        }
        AppendUtf8(out, u);
    }
    return out;
}

bool Utf8ToUtf16Le(std::string_view s, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::uint32_t cp;
        std::size_t len;
        if (b < 0x80) cp = b, len = 1;
        else if ((b & 0xE0) == 0xC0) cp = b & 0x1F, len = 2;
        else if ((b & 0xF0) == 0xE0) cp = b & 0x0F, len = 3;
        else if ((b & 0xF8) == 0xF0) cp = b & 0x07, len = 4;
        else return false;
        if (len > s.size() - i) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = cp << 6 | (c & 0x3F);
        }
        const bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) ||
                              (len == 4 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return false;
        const auto unit = [&](std::uint32_t u) {
            out += char(u & 0xFF);
            out += char(u >> 8);
        };
        if (cp >= 0x10000) {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
        i += len;
    }
    return true;
}

bool ParseCsf(std::string_view bytes, CsfFile& out, std::string* why) {
    out = CsfFile{};
    if (bytes.size() < kHeaderSize || bytes.substr(0, 4) != " FSC")
        return Fail(why, "not a string table (no \" FSC\" header)");
    out.version = ReadU32(bytes, 4);
    const std::uint32_t label_count = ReadU32(bytes, 8);
    out.language = ReadU32(bytes, 20);
    Cursor c{bytes, kHeaderSize};
    // Each label takes at least 12 bytes: a count beyond that is a lie, not a reason to reserve.
    out.labels.reserve(std::min<std::size_t>(label_count, bytes.size() / 12));
    for (std::uint32_t i = 0; i < label_count; ++i) {
        const auto where = [i] { return "label " + std::to_string(i + 1); };
        CsfLabel label;
        label.begin = c.at;
        std::string_view tag, name;
        std::uint32_t pairs = 0, name_len = 0;
        if (!c.Tag(tag)) return Fail(why, "cut short before " + where() + " of " +
                                              std::to_string(label_count));
        if (tag != " LBL") return Fail(why, where() + " is not a label (no \" LBL\")");
        if (!c.Word(pairs) || !c.Word(name_len) || !c.Take(name_len, name))
            return Fail(why, "cut short in " + where());
        label.name = std::string(name);
        label.value_count = pairs;
        for (std::uint32_t k = 0; k < pairs; ++k) {
            std::string_view vtag, text, extra;
            std::uint32_t units = 0, extra_len = 0;
            if (!c.Tag(vtag) || !c.Word(units))
                return Fail(why, "cut short in the values of " + label.name);
            if (vtag != " RTS" && vtag != "WRTS")
                return Fail(why, "a value of " + label.name + " is not a string (no \" RTS\")");
            if (!c.Take(std::uint64_t(units) * 2, text))
                return Fail(why, "cut short in the values of " + label.name);
            if (vtag == "WRTS" && (!c.Word(extra_len) || !c.Take(extra_len, extra)))
                return Fail(why, "cut short in the extra value of " + label.name);
            if (k == 0) label.value = Utf16LeToUtf8(Inverted(text));
        }
        label.end = c.at;
        out.labels.push_back(std::move(label));
    }
    return true;
}

}  // namespace qm
