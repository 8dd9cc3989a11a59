// The pure part of writing string tables: records and the edit of a file's bytes.
#include "gamedata/csf_write.h"

#include "gamedata/csf_file.h"
#include "gamedata/little_endian.h"

namespace qm {

namespace {

constexpr std::size_t kHeaderSize = 24;

void AppendU32(std::string& s, std::uint32_t v) {
    s.append(4, '\0');
    PutU32(s, s.size() - 4, v);
}

bool Fail(std::string* why, const std::string& what) {
    if (why) *why = what;
    return false;
}

}  // namespace

std::string CsfLabelRecord(std::string_view name, std::string_view utf8_value) {
    std::string utf16;
    Utf8ToUtf16Le(utf8_value, utf16);
    std::string r = " LBL";
    AppendU32(r, 1);
    AppendU32(r, static_cast<std::uint32_t>(name.size()));
    r += name;
    r += " RTS";
    AppendU32(r, static_cast<std::uint32_t>(utf16.size() / 2));
    for (char& ch : utf16) ch = char(~static_cast<unsigned char>(ch));
    r += utf16;
    return r;
}

bool SetCsfLabel(std::string_view bytes, std::string_view label, std::string_view utf8_value,
                 std::string& out, std::string* why) {
    if (label.empty()) return Fail(why, "the label is empty");
    for (char ch : label)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
            return Fail(why, "the label holds a control character");
    std::string utf16;
    if (!Utf8ToUtf16Le(utf8_value, utf16)) return Fail(why, "the value is not valid UTF-8");
    CsfFile csf;
    std::string reason;
    if (!ParseCsf(bytes, csf, &reason)) return Fail(why, reason);

    const auto same = [&](const std::string& name) {
        if (name.size() != label.size()) return false;
        for (std::size_t i = 0; i < name.size(); ++i) {
            char a = name[i], b = label[i];
            if (a >= 'a' && a <= 'z') a = char(a - 32);
            if (b >= 'a' && b <= 'z') b = char(b - 32);
            if (a != b) return false;
        }
        return true;
    };
    std::uint32_t labels = ReadU32(bytes, 8), values = ReadU32(bytes, 12);
    for (const CsfLabel& l : csf.labels) {
        if (!same(l.name)) continue;
        out.assign(bytes.substr(0, l.begin));
        out += CsfLabelRecord(l.name, utf8_value);
        out += bytes.substr(l.end);
        PutU32(out, 12, values - l.value_count + 1);
        return true;
    }
    const std::size_t end = csf.labels.empty() ? kHeaderSize : csf.labels.back().end;
    out.assign(bytes.substr(0, end));
    out += CsfLabelRecord(label, utf8_value);
    out += bytes.substr(end);
    PutU32(out, 8, labels + 1);
    PutU32(out, 12, values + 1);
    return true;
}

}  // namespace qm
