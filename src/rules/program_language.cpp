/*
 * Decides and holds the program's language: a stored Game/Language choice wins, otherwise the
 * first non-empty locale variable decides, and the chosen language is kept in a file-level
 * variable that CurrentLanguage reads.
 */
#include "rules/program_language.h"

#include <cstdlib>
#include <string>

#include "ini/profile_file.h"
#include "rules/settings.h"

namespace qm {

namespace {

// Chinese until SetCurrentLanguage is called.
Language current = Language::Chinese;

}  // namespace

Language LanguageOfLocale(std::string_view name) {
    // A name such as "C.UTF-8" counts as C.
    if (name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.") ||
        name.starts_with("zh"))
        return Language::Chinese;
    return Language::English;
}

Language LocaleLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable is skipped like an unset one, so LC_ALL="" with LANG=en_US gives
        // English.
        if (value && *value) return LanguageOfLocale(value);
    }
    return Language::Chinese;
}

Language ChosenLanguage() {
    // After trimming blanks, only exactly "zh" or "en" counts; "EN" or anything else falls back to
    // the locale.
    const Text value = TrimBlanks(ReadProfileValue(SettingsFilePath(), "Game", "Language"));
    if (value == "zh") return Language::Chinese;
    if (value == "en") return Language::English;
    return LocaleLanguage();
}

bool RememberLanguage(Language language) {
    return WriteProfileValue(SettingsFilePath(), "Game", "Language",
                             language == Language::English ? "en" : "zh");
}

Language CurrentLanguage() { return current; }

void SetCurrentLanguage(Language language) { current = language; }

}  // namespace qm
