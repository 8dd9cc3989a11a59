// The language the program speaks: Chinese (the source language of every text) or English.
// Decided by the settings file when the user chose one, else by the locale of the environment.
#pragma once

#include <string_view>

namespace qm {

enum class Language { Chinese, English };

// The language a locale name asks for ("zh_CN.UTF-8", "en_US", "C", ...): Chinese for zh*,
// and for C, POSIX or no name at all, so the program's own texts stay the default; English for
// every other locale, since English is the one other translation.
Language LanguageOfLocale(std::string_view localeName);

// The locale that governs messages: the first of LC_ALL, LC_MESSAGES and LANG that is set.
Language LocaleLanguage();

// "Language" of "Game" in the settings file ("zh" or "en"); when missing or anything else, the
// locale's language.
Language ChosenLanguage();
// Keeps the choice in the settings file. True when written.
bool RememberLanguage(Language language);

// The language the program runs in (set once at start-up, and by tests).
Language CurrentLanguage();
void SetCurrentLanguage(Language language);

}  // namespace qm
