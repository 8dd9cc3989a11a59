// quillmere-ini in the locale's language: the check's messages in English for an English
// locale, as they always were for a Chinese or C locale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace {

// Sets the locale variables the program reads while it lives, as they were afterwards.
class LocaleVariables {
public:
    // Saves each of the three variables in kNames, then clears all of them, so only the given LANG
    // and LC_ALL reach the program. A null argument leaves that variable unset, and LC_MESSAGES is
    // always left unset while the object lives.
    LocaleVariables(const char* lang, const char* lcAll) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_[Index(name)] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(name);
        }
        if (lang) setenv("LANG", lang, 1);
        if (lcAll) setenv("LC_ALL", lcAll, 1);
    }
    // Puts back each saved value, and unsets a variable that had no value before, so later tests
    // see the environment as it was.
    ~LocaleVariables() {
        for (const char* name : kNames) {
            const auto& value = saved_[Index(name)];
            if (value) setenv(name, value->c_str(), 1);
            else unsetenv(name);
        }
    }
    // Copies are deleted because two objects holding the same saved values would each rewrite the
    // environment when destroyed.
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    static constexpr const char* kNames[] = {"LANG", "LC_ALL", "LC_MESSAGES"};
    // Looks the name up in kNames by linear search. It returns 0 for a name not in kNames, but the
    // constructor and destructor only pass names taken from kNames.
    static size_t Index(const char* name) {
        for (size_t i = 0; i < 3; ++i)
            if (std::string(kNames[i]) == name) return i;
        return 0;
    }
    std::optional<std::string> saved_[3];
};

// A Yuri's Revenge rules file with one finding of every message of the check, in file order.
constexpr const char* kRules =
    "[#include]\r\n1=missing.ini\r\n[Countries]\r\n1=Americans\r\n"
    "[InfantryTypes]\r\n1=E1\r\n2=E1\r\n2=E2\r\n3=GHOST\r\n"
    "[VehicleTypes]\r\n1=MTNK\r\n[BuildingTypes]\r\n1=GAPILE\r\n"
    "[E1]\r\nName=GI\r\nPrimary=NoGun\r\nPrerequisite=NOBUILDING\r\nOwner=Nowhere\r\n"
    "[E2]\r\n[MTNK]\r\nDeploysInto=NOBLD\r\n[GAPILE]\r\n";

// Each entry gives where a finding lies and its message in both languages. The order must be the
// order the check prints them, because the expected output below is built by walking this array.
const struct {
    const char* place;  // SECTION<TAB>KEY<TAB>VALUE
    const char* chinese;
    const char* english;
} kFindings[] = {
    {"#include\t1\tmissing.ini", "找不到包含的文件", "Included file not found"},
    {"InfantryTypes\t2\tE1", "重复的单位", "Unit listed twice"},
    {"InfantryTypes\t2\tE2", "重复的编号", "Key used twice"},
    {"InfantryTypes\t3\tGHOST", "没有这个单位的段落", "Unit has no section"},
    {"E1\tPrimary\tNoGun", "没有这个武器", "No such weapon"},
    {"E1\tPrerequisite\tNOBUILDING", "没有这个建筑", "No such building"},
    {"E1\tOwner\tNowhere", "没有这个国家", "No such country"},
    {"MTNK\tDeploysInto\tNOBLD", "没有这个单位", "No such unit"},
};

TEST(CliLanguage, CheckSpeaksTheLocalesLanguage) {
    qmtest::TempDir dir;
    const std::string rules = dir.file("Rulesmd.ini");
    qmtest::Spit(rules, kRules);
    const struct {
        const char* name;
        const char* lang;
        const char* lcAll;
        bool english;
    } kLocales[] = {
        {"C", "C", nullptr, false},
        {"none set", nullptr, nullptr, false},
        {"Chinese", "zh_CN.UTF-8", nullptr, false},
        {"English", "en_US.UTF-8", nullptr, true},
        {"LC_ALL Chinese over LANG English", "en_US.UTF-8", "zh_CN.UTF-8", false},
        {"LC_ALL English over LANG C", "C", "en_GB.UTF-8", true},
    };
    for (const auto& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        // Declared inside the loop, so each locale is in force only for its own two runs and is
        // undone before the next locale is set.
        const LocaleVariables variables(locale.lang, locale.lcAll);
        std::string lines, summary;
        for (const auto& f : kFindings) {
            // Each expected line is SECTION, KEY, VALUE and the message, tab-separated.
            const std::string message = locale.english ? f.english : f.chinese;
            lines += std::string(f.place) + "\t" + message + "\n";
            const std::string place = f.place;
            // The summary value is what follows the last tab of place. For example,
            // "E1\tOwner\tNowhere" gives Nowhere, so the line is the message, Nowhere and a count
            // of 1.
            summary += message + "\t" + place.substr(place.rfind('\t') + 1) + "\t1\n";
        }
        const qmtest::CliRun check = qmtest::RunCli({"check", rules, "yr"});
        // Status 3 is the one for a check that printed findings.
        EXPECT_EQ(check.status, 3);
        EXPECT_EQ(check.out, lines);
        EXPECT_EQ(qmtest::RunCli({"check", rules, "yr", "--summary"}).out, summary);
    }
}

// In English the built-in Chinese names give way to what the file says, else the bare ID.
TEST(CliLanguage, ListNamesUnitsAsTheEnglishWindowsDo) {
    qmtest::TempDir dir;
    const std::string rules = dir.file("Rulesmd.ini");
    qmtest::Spit(rules, kRules);
    {
        const LocaleVariables english("en_US.UTF-8", nullptr);
        // In English, E1 takes the Name its section gives (GI). GHOST, which has no section, and
        // E2, whose section has no Name, print as bare IDs.
        EXPECT_EQ(qmtest::RunCli({"list", rules, "yr", "infantry"}).out, "E1-GI\nGHOST\nE2\n");
    }
    // Under the C locale E1 keeps its built-in name: the line still starts with "E1-", but the
    // file's GI is not used.
    const LocaleVariables c("C", nullptr);
    const std::string chinese = qmtest::RunCli({"list", rules, "yr", "infantry"}).out;
    EXPECT_EQ(chinese.substr(0, 3), "E1-");
    EXPECT_EQ(chinese.find("E1-GI"), std::string::npos);
}

}  // namespace
