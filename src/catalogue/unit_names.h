// How a display item ("ID-名称") names its ID. The built-in tables come first; an ID they do not
// name is named by what the game and the mod say about it: the game's string table value of its
// "UIName", the Chinese comment after its registry entry ("171=PVA ;志愿军"), its own "Name=",
// in that order, else "未知". Every list of the program takes its names from DisplayItem.
// In English (CurrentLanguage()) the built-in Chinese tables and comments name nothing: an ID is
// named by the string table's value of its "UIName", else its own "Name=", else it stands alone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ini/gbk_text.h"
#include "rules/program_language.h"

namespace qm {

// A game string table: the UTF-8 value of a label (letter case not significant), or nothing.
// An empty function stands for no string table.
using StringLookup = std::function<std::optional<std::string>(std::string_view label)>;

// What a rules file says to name one ID, worked out once per content of the file.
struct OwnNames {
    Text uiName;    // "UIName" of the ID's section, comment cut: a string table label (file bytes)
    Text fileName;  // the name the file gives, ready to show; empty when it gives none
    Text givenName;  // its own "Name=", ready to show; empty when missing or only the ID again
};

// The OwnNames of an ID from its section's "UIName" and "Name" values (comments cut) and the
// first comment after one of its registry entries that holds Chinese, all GBK but the label.
// The file's name is the comment, else the "Name" value unless that only repeats the ID.
OwnNames OwnNamesOf(const Text& id, const Text& uiName, const Text& comment, const Text& name);

// The display item of an ID. builtIn is the item a built-in table gives the ID, or null; it is
// kept unless its name is "未知" and something else names the ID. Without a built-in item the
// name is the first of: the string table's value of own->uiName, own->fileName, "未知". In
// English builtIn is passed over and the item is the ID with the first of the string table's
// value of own->uiName and own->givenName, else the bare ID. A name is shown on one line and
// an ASCII "-" inside it becomes a full-width "－", so every reader that takes the name part up
// to a further "-" sees the whole name.
Text DisplayItem(const Text& id, const Text* builtIn, const OwnNames* own,
                 const StringLookup& strings);
// The same in the language given, for a build on another thread.
Text DisplayItem(const Text& id, const Text* builtIn, const OwnNames* own,
                 const StringLookup& strings, Language language);

// True when the GBK text holds a Chinese character (a GBK ideograph).
bool HoldsChinese(std::string_view gbk);

// UTF-8 to GBK for names: a character GBK lacks becomes one "?", a byte that is not UTF-8
// also. unrepresentable is set when the text had characters and none of them survived.
Text NameFromUtf8(std::string_view utf8, bool* unrepresentable = nullptr);

}  // namespace qm
