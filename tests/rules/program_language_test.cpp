/*
 * Checks how the program picks its language: LanguageOfLocale maps a locale name to Chinese or
 * English, LocaleLanguage takes the locale from the environment variables, and ChosenLanguage
 * prefers a value stored by RememberLanguage in the settings file over the locale. The last test
 * points the program directory at a temporary folder and resets it at the end.
 */
#include "rules/program_language.h"

#include <gtest/gtest.h>

#include "files/file_services.h"
#include "ini/profile_file.h"
#include "rules/settings.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

// The empty, C and POSIX locales and each zh one give Chinese; the other named languages here give
// English.
TEST(ProgramLanguage, LocaleNames) {
    const struct {
        const char* locale;
        Language expected;
    } cases[] = {
        {"", Language::Chinese},          {"C", Language::Chinese},
        {"POSIX", Language::Chinese},     {"C.UTF-8", Language::Chinese},
        {"zh_CN.UTF-8", Language::Chinese}, {"zh_TW", Language::Chinese},
        {"en_US.UTF-8", Language::English}, {"de_DE", Language::English},
        {"ru_RU.UTF-8", Language::English},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.expected) << c.locale;
}

TEST(ProgramLanguage, MessagesLocaleTakesTheFirstSetVariable) {
    // LC_ALL is constructed without a value, so LC_MESSAGES decides over LANG; once LC_ALL is set,
    // it decides instead.
    qmtest::ScopedEnv all("LC_ALL"), messages("LC_MESSAGES", "en_GB"), lang("LANG", "zh_CN");
    EXPECT_EQ(LocaleLanguage(), Language::English);
    qmtest::ScopedEnv allSet("LC_ALL", "zh_CN.GB2312");
    EXPECT_EQ(LocaleLanguage(), Language::Chinese);
}

TEST(ProgramLanguage, SettingOverridesTheLocaleAndIsRemembered) {
    qmtest::TempDir program;
    SetProgramDirectoryForTests(program.path());
    qmtest::ScopedEnv all("LC_ALL", "en_US.UTF-8");
    EXPECT_EQ(ChosenLanguage(), Language::English);
    ASSERT_TRUE(RememberLanguage(Language::Chinese));
    // The choice is stored as zh under Language in the Game section of the settings file.
    EXPECT_EQ(ReadProfileValue(SettingsFilePath(), "Game", "Language"), "zh");
    EXPECT_EQ(ChosenLanguage(), Language::Chinese);
    ASSERT_TRUE(RememberLanguage(Language::English));
    EXPECT_EQ(ChosenLanguage(), Language::English);
    // Anything else in the file falls back to the locale.
    WriteProfileValue(SettingsFilePath(), "Game", "Language", "klingon");
    EXPECT_EQ(ChosenLanguage(), Language::English);
    // Resets the program directory, whose temporary folder goes away when program is destroyed.
    SetProgramDirectoryForTests("");
}

}  // namespace
}  // namespace qm
