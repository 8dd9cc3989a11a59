#include "rules/rules_find.h"

#include "files/file_services.h"
#include "rules/game_value.h"

namespace qm {

namespace {

char UpperByte(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Looks for one needle in any ASCII letter case. In UTF-8 every byte offset may start a match
// (no character's bytes occur inside another's); in GBK only character boundaries do, and the
// second byte of a double-byte character is compared as it is.
class NoCaseNeedle {
public:
    NoCaseNeedle(std::string_view needle, bool utf8)
        : upper_(utf8 ? Upper(needle) : UpperAscii(needle)), utf8_(utf8) {}

    bool In(std::string_view hay) const {
        const size_t n = upper_.size();
        if (n == 0) return true;
        for (size_t i = 0; i + n <= hay.size(); i += utf8_ ? 1 : CharLength(hay, i))
            if (At(hay, i)) return true;
        return false;
    }

private:
    static std::string Upper(std::string_view s) {
        std::string out(s);
        for (char& c : out) c = UpperByte(c);
        return out;
    }

    bool At(std::string_view hay, size_t i) const {
        for (size_t j = 0; j < upper_.size(); ++j) {
            if (!utf8_ && IsLeadByte(static_cast<unsigned char>(upper_[j])) && j + 1 < upper_.size()) {
                if (hay[i + j] != upper_[j] || hay[i + j + 1] != upper_[j + 1]) return false;
                ++j;
                continue;
            }
            if (UpperByte(hay[i + j]) != upper_[j]) return false;
        }
        return true;
    }

    std::string upper_;
    bool utf8_;
};

// A UTF-8 value as the game reads it: before the first ";", without blanks, tabs and the
// full-width blank (U+3000) at either end.
std::string_view Utf8GameValue(std::string_view stored) {
    static constexpr std::string_view kWideBlank = "\xE3\x80\x80";
    std::string_view v = stored.substr(0, stored.find(';'));
    for (bool cut = true; cut && !v.empty();) {
        cut = false;
        if (v.front() == ' ' || v.front() == '\t') v.remove_prefix(1), cut = true;
        else if (v.starts_with(kWideBlank)) v.remove_prefix(kWideBlank.size()), cut = true;
    }
    for (bool cut = true; cut && !v.empty();) {
        cut = false;
        if (v.back() == ' ' || v.back() == '\t') v.remove_suffix(1), cut = true;
        else if (v.ends_with(kWideBlank)) v.remove_suffix(kWideBlank.size()), cut = true;
    }
    return v;
}

}  // namespace

std::vector<RulesHit> FindInRules(const IniText& text, std::string_view needle, bool utf8) {
    const NoCaseNeedle wanted(needle, utf8);
    std::vector<RulesHit> hits;
    for (const IniSection& s : text.sections()) {
        const bool nameHolds = wanted.In(s.name);
        bool keyHolds = false;
        for (const IniEntry* e = text.begin(s); e != text.end(s); ++e) {
            const bool keyMatches = wanted.In(e->key);
            // The value as stored holds the one the game reads, so most lines are passed over
            // without cutting their value.
            if (!keyMatches && !wanted.In(e->value)) continue;
            std::string value = utf8 ? std::string(Utf8GameValue(e->value)) : GameValue(e->value);
            if (!keyMatches && !wanted.In(value)) continue;  // found in the comment only
            hits.push_back({std::string(s.name), std::string(e->key), std::move(value)});
            keyHolds = true;
        }
        if (nameHolds && !keyHolds) hits.push_back({std::string(s.name), {}, {}});
    }
    return hits;
}

std::vector<RulesHit> FindInRulesFile(const std::string& path, std::string_view utf8Needle,
                                      bool* readable) {
    std::string bytes;
    const bool read = TryReadTextFile(path, bytes);
    if (readable) *readable = read;
    if (!read) return {};
    const bool utf8 = IsUtf8Text(bytes);
    const IniText text(std::move(bytes));
    if (utf8) return FindInRules(text, utf8Needle, true);
    const Text gbkNeedle = Utf8ToGbk(utf8Needle);
    if (GbkToUtf8(gbkNeedle) != utf8Needle) return {};
    std::vector<RulesHit> hits = FindInRules(text, gbkNeedle, false);
    for (RulesHit& h : hits) {
        h.section = GbkToUtf8(h.section);
        h.key = GbkToUtf8(h.key);
        h.value = GbkToUtf8(h.value);
    }
    return hits;
}

std::string HitLine(const RulesHit& hit) { return hit.section + '\t' + hit.key + '\t' + hit.value; }

}  // namespace qm
