// The reference check of a rules file: the names a unit gives for its weapons, prerequisites,
// owners and deploy target, and the entries of the unit registries, each checked against what
// the file defines. A name that names nothing makes the game crash or the unit vanish.
//
// Values are taken as the game takes them (comment cut, blanks trimmed) and names are compared
// regardless of letter case. Sections of one name make one section; when a key of a unit
// occurs more than once, the last one counts. For Yuri's Revenge the files listed under
// "[#include]" and "[$Include]" (relative to the rules file's folder, also when an included
// file lists more) count too: their sections are defined, their registry entries listed, and
// their keys override those of the rules file. Findings are told for the rules file's own
// lines, in file order. A list of names that is "none" or "<none>" (any case) names nothing
// on purpose. A key used again in a unit registry ("+=" lines aside) is a finding: the game
// keeps one value for a key, so one of the units may never be registered. A file saved as
// UTF-8 is read as UTF-8 (IsUtf8Text); findings are GBK text as always.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ini/gbk_text.h"
#include "ini/translatable.h"

namespace qm {

struct RulesFinding {
    Text section;  // as the file spells it
    Text key;
    Text value;    // as the game reads it; for a list, the one piece that names nothing
    Text message;  // "没有这个武器", "没有这个建筑", "重复的编号", ...
    // The unit the finding is about and the registry that lists it; empty for an include.
    Text registry;
    Text unit;
};

// The context of the findings' messages (and of the status bar's template) for translation.
inline constexpr const char* kRulesCheckContext = "RulesCheck";

class RulesCheck;

// The check of a rules file read as the given game version (2 Yuri's Revenge, anything else
// Red Alert 2); nullptr when the file cannot be read. Kept and given again while the file and
// the files it includes stay unchanged.
std::shared_ptr<const RulesCheck> CheckOf(const std::string& rulesPath, int version);

// Every finding of the file, in file order. Empty when there is none or the file cannot be
// read (`readable` tells the two apart).
std::vector<RulesFinding> CheckRules(const std::string& rulesPath, int version,
                                     bool* readable = nullptr);

// What the editor's status bar tells about the unit of a category it has just loaded: each
// weapon, prerequisite and deploy target that names nothing, as "键=值：消息" joined by "；".
// Empty when all of them name something or the file cannot be read. translate (when given)
// turns the template, the separator and the messages into the language shown. After the
// program's own writes to units the check of the file is kept and the unit's keys are read as
// they are now.
Text UnitFindingsText(const std::string& rulesPath, int version, const Text& registry,
                      const Text& id, const TextTranslator& translate = {});

class RulesCheck {
public:
    // Reads the file and, for Yuri's Revenge, the files it includes. False when the rules file
    // cannot be read.
    bool Load(const std::string& rulesPath, int version);
    // The same, reading every file itself and never the parse the reads share, so it may run on
    // a worker thread.
    bool LoadOnOwn(const std::string& rulesPath, int version);
    // On the window's thread, after LoadOnOwn: from now on the check follows the shared parse
    // of the rules file, as after Load, when that parse holds the very bytes it read (one
    // settled identity of the file, or else the same bytes). False, and nothing changed, when
    // it does not.
    bool FollowSharedParse();

    std::vector<RulesFinding> Findings() const;

    // The findings of one unit's weapons, prerequisites and deploy target, wherever its keys
    // stand; registry says which deploy key the category reads.
    std::vector<RulesFinding> UnitFindings(const Text& registry, const Text& id) const;

    // True while none of the files read (nor a missing included file) has changed.
    bool StillHolds() const;

    // How far the check holds: wholly; for the units' own keys only (the program's own writes
    // changed the rules file's unit sections since, which UnitFindings reads as they are now);
    // or not at all.
    enum class Holds { No, Units, Whole };
    Holds Holding() const;

    RulesCheck();
    ~RulesCheck();
    RulesCheck(const RulesCheck&) = delete;
    RulesCheck& operator=(const RulesCheck&) = delete;

private:
    bool Load(const std::string& rulesPath, int version, bool shared);

    struct Model;
    std::unique_ptr<Model> m_;
};

// Starts loading the check of a rules file on a worker thread, so the first unit the editor
// shows need not wait for it; the next use of the check for the same file and version takes
// it (waiting for the worker if need be) when it still matches the file.
void StartCheckAhead(const std::string& rulesPath, int version);
// Waits for the check started ahead, if any (tests, and before the program ends).
void WaitForCheckAhead();

}  // namespace qm
