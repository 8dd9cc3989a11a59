// Finding a text in a rules file: the sections and keys whose name or value holds it, in any
// ASCII letter case. Values are matched as the game reads them: the comment after a value is
// not part of it, so a text found only in a comment is no match; comment lines are none either.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ini/ini_text.h"

namespace qm {

// A key whose section name, key name or value holds the text, or (key and value empty) a
// section whose name holds it and none of whose keys does. Names as the file spells them, the
// value as the game reads it.
struct RulesHit {
    std::string section;
    std::string key;
    std::string value;
};

// The hits of `needle` in parsed text, in file order: every key line that matches (a key set
// twice matches twice), and a section written twice is two sections, each told where it
// stands. The needle is in the text's own encoding: UTF-8 when `utf8`, else GBK (matched at
// character boundaries only). An empty needle matches every key.
std::vector<RulesHit> FindInRules(const IniText& text, std::string_view needle, bool utf8);

// FindInRules on a file for a UTF-8 needle, with the hits in UTF-8: a UTF-8 file is searched
// as it is, a GBK file for the needle turned into GBK (a needle GBK cannot hold finds nothing
// there). `readable` tells an unreadable file from one without hits.
std::vector<RulesHit> FindInRulesFile(const std::string& path, std::string_view utf8Needle,
                                      bool* readable = nullptr);

// SECTION<TAB>KEY<TAB>VALUE.
std::string HitLine(const RulesHit& hit);

}  // namespace qm
