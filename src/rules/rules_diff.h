// What a rules file changes against the stock rules of its game (the built-in template), as
// the game reads both: sections of one name, in any letter case, are one section; values are
// compared with the comment cut and the blanks trimmed. A key that occurs several times in a
// section (registry lines sharing a key, "+=" lines) is matched occurrence by occurrence: the
// second "+=" of the file against the second "+=" of the stock section, and so on.
#pragma once

#include <string>
#include <vector>

#include "ini/gbk_text.h"

namespace qm {

struct RulesChange {
    enum class Kind {
        Changed,         // a value differs
        Added,           // a key the stock section lacks
        AddedSection,    // a section the stock rules lack, told once for all its keys
        Removed,         // a stock key the file's section lacks
        RemovedSection,  // a stock section the file lacks
    };
    Kind kind;
    Text section;  // as the file spells it; as the stock rules spell it for a removed section
    Text key;      // as the file spells it; as the stock rules spell it for a removed key
    Text stock;    // the stock value (Changed, Removed)
    Text mod;      // the file's value (Changed, Added)
};

// The changes in the file's order; the keys a section lost follow that section's other
// changes, and the sections the file lost come last, in stock order. Empty when the file is
// the untouched template or cannot be read (`readable` tells the two apart).
std::vector<RulesChange> DiffRules(const std::string& rulesPath, int version,
                                   bool* readable = nullptr);

// One line of text for a change, fields joined by tabs: a changed value SECTION KEY STOCK MOD,
// an added key SECTION KEY (empty) MOD, an added section SECTION and three empty fields. What
// the file lost has fewer fields, so it cannot be taken for an empty value: a removed key
// SECTION KEY STOCK, a removed section SECTION alone.
Text ChangeLine(const RulesChange& change);

}  // namespace qm
