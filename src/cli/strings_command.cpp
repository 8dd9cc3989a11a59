// strings DIR [LABEL]: the game folder's string table, as the game assembles it.
#include <cstdio>

#include "cli/commands.h"
#include "gamedata/string_table.h"

namespace qmcli {

namespace {

// A value on one line: line breaks, tabs and backslashes written as \n, \r, \t and \\.
std::string OneLine(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

int RunStrings(const Args& a) {
    if (a.size() != 1 && a.size() != 2) return UsageError("usage: strings DIR [LABEL]");
    const auto files = qm::GameFiles::Open(a[0]);
    const qm::StringTable table = qm::StringTable::Load(*files);
    for (const std::string& p : files->Problems()) Fail(p);
    for (const std::string& p : table.Problems()) Fail(p);
    if (a.size() == 2) {
        const std::string* value = table.Find(a[1]);
        if (!value) return Fail("no label " + a[1] + " in the string tables of " + a[0]);
        PrintLine(*value);
        return 0;
    }
    if (table.sources().empty()) return Fail("no string table in " + a[0]);
    std::string out;
    for (const auto& [label, value] : table.entries()) {
        out += label;
        out += '\t';
        out += OneLine(value);
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

}  // namespace qmcli
