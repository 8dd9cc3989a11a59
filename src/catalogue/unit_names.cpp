#include "catalogue/unit_names.h"

#include <iconv.h>

#include "rules/program_language.h"

namespace qm {

namespace {

const Text& Unknown() {
    static const Text name = Gbk("未知");
    return name;
}

// Converts one UTF-8 character at a time to GBK; one converter per thread, opened once.
class CharConverter {
public:
    CharConverter() : cd_(iconv_open("CP936", "UTF-8")) {}
    ~CharConverter() {
        if (cd_ != Invalid()) iconv_close(cd_);
    }
    CharConverter(const CharConverter&) = delete;
    CharConverter& operator=(const CharConverter&) = delete;

    // Appends the GBK bytes of the character; false when GBK has no such character.
    bool Append(std::string_view ch, Text& out) {
        if (cd_ == Invalid()) return false;
        char buffer[8];
        char* in = const_cast<char*>(ch.data());
        size_t inLeft = ch.size();
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t r = iconv(cd_, &in, &inLeft, &dst, &dstLeft);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (r == static_cast<size_t>(-1) || inLeft != 0) return false;
        out.append(buffer, static_cast<size_t>(dst - buffer));
        return true;
    }

private:
    static iconv_t Invalid() { return reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
};

// Length of the well-formed UTF-8 character at i, or 0.
size_t Utf8CharLength(std::string_view s, size_t i) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    size_t n;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) n = 3;
    else if (c >= 0xF0 && c <= 0xF4) n = 4;
    else return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((at(i + k) & 0xC0) != 0x80) return 0;
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
    if (c == 0xE0 && at(i + 1) < 0xA0) return 0;
    if (c == 0xED && at(i + 1) >= 0xA0) return 0;
    if (c == 0xF0 && at(i + 1) < 0x90) return 0;
    if (c == 0xF4 && at(i + 1) >= 0x90) return 0;
    return n;
}

// A name for one line of a list: control bytes become blanks, an ASCII "-" becomes the
// full-width "－", blanks at either end go.
Text CleanName(std::string_view gbk) {
    static const Text wideDash = Gbk("－");
    Text out;
    out.reserve(gbk.size());
    for (size_t i = 0; i < gbk.size();) {
        const size_t n = CharLength(gbk, i);
        const unsigned char c = static_cast<unsigned char>(gbk[i]);
        if (n == 1 && (c < 0x20 || c == 0x7F)) out += ' ';
        else if (n == 1 && c == '-') out += wideDash;
        else out.append(gbk, i, n);
        i += n;
    }
    return TrimBlanks(out);
}

// The string table's name of a label, or the empty text.
Text TableName(const Text& label, const StringLookup& strings) {
    if (!strings || label.empty()) return {};
    const std::optional<std::string> value = strings(label);
    if (!value) return {};
    bool lost = false;
    Text name = CleanName(NameFromUtf8(*value, &lost));
    return lost ? Text() : name;
}

}  // namespace

OwnNames OwnNamesOf(const Text& id, const Text& uiName, const Text& comment, const Text& name) {
    OwnNames own{uiName, {}, CleanName(name)};
    // "Name=YuriCountry" in the section YuriCountry says nothing the ID does not.
    if (EqualsNoCase(own.givenName, id)) own.givenName.clear();
    // "PVA ;PVA-志愿军" names the unit by the text after its own ID.
    std::string_view c = comment;
    if (StartsWith(c, id + "-")) c.remove_prefix(id.size() + 1);
    own.fileName = CleanName(c);
    if (own.fileName.empty()) own.fileName = own.givenName;
    return own;
}

Text DisplayItem(const Text& id, const Text* builtIn, const OwnNames* own,
                 const StringLookup& strings) {
    return DisplayItem(id, builtIn, own, strings, CurrentLanguage());
}

Text DisplayItem(const Text& id, const Text* builtIn, const OwnNames* own,
                 const StringLookup& strings, Language language) {
    if (language == Language::English) {
        if (own) {
            const Text fromTable = TableName(own->uiName, strings);
            if (!fromTable.empty()) return id + "-" + fromTable;
            if (!own->givenName.empty()) return id + "-" + own->givenName;
        }
        return id;
    }
    if (builtIn) {
        // A table row that calls its unit "未知" names nothing.
        const size_t dash = FindBytes(*builtIn, "-");
        if (dash == Text::npos || std::string_view(*builtIn).substr(dash + 1) != Unknown())
            return *builtIn;
    }
    if (own) {
        const Text fromTable = TableName(own->uiName, strings);
        if (!fromTable.empty()) return id + "-" + fromTable;
        if (!own->fileName.empty()) return id + "-" + own->fileName;
    }
    return builtIn ? *builtIn : id + "-" + Unknown();
}

bool HoldsChinese(std::string_view gbk) {
    for (size_t i = 0; i < gbk.size();) {
        const size_t n = CharLength(gbk, i);
        if (n == 2) {
            const unsigned char lead = static_cast<unsigned char>(gbk[i]);
            const unsigned char trail = static_cast<unsigned char>(gbk[i + 1]);
            // The ideograph areas of GBK: GB2312's, then GBK's third and fourth areas.
            if ((lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE) ||
                (lead >= 0x81 && lead <= 0xA0 && trail >= 0x40 && trail != 0x7F && trail <= 0xFE) ||
                (lead >= 0xAA && lead <= 0xFE && trail >= 0x40 && trail != 0x7F && trail <= 0xA0))
                return true;
        }
        i += n;
    }
    return false;
}

Text NameFromUtf8(std::string_view utf8, bool* unrepresentable) {
    thread_local CharConverter converter;
    Text out;
    out.reserve(utf8.size());
    size_t kept = 0, lost = 0;
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = Utf8CharLength(utf8, i);
        const bool blank = n == 1 && (utf8[i] == ' ' || utf8[i] == '\t');
        if (n == 1) {
            out += utf8[i];
        } else if (n == 0 || !converter.Append(utf8.substr(i, n), out)) {
            out += '?';
            ++lost;
        }
        if (n != 0 && !blank && (n == 1 || out.back() != '?')) ++kept;
        i += n ? n : 1;
    }
    if (unrepresentable) *unrepresentable = kept == 0 && lost > 0;
    return out;
}

}  // namespace qm
