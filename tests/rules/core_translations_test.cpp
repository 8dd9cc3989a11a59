// The English of the core's texts: every key description and check message translated in
// translations/rules_en.ts, and the texts the core composes from translated pieces.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rules/key_descriptions.h"
#include "rules/registry.h"
#include "rules/rules_check.h"
#include "ini/translatable.h"
#include "support/temp_dir.h"

namespace {

using qm::Gbk;
using qm::GbkToUtf8;
using qm::Text;

// (context, source) -> translation of a Qt Linguist source file, all UTF-8.
using Translations = std::map<std::pair<std::string, std::string>, std::string>;

std::string Unescaped(std::string s) {
    const std::pair<const char*, const char*> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, ch] : kEntities)
        for (size_t at = s.find(entity); at != std::string::npos; at = s.find(entity, at + 1))
            s.replace(at, std::string(entity).size(), ch);
    return s;
}

// The text between the first <tag> (or <tag ...>) from `from` on and its </tag>; *end is the
// position after the element, npos when there is none.
std::string Element(const std::string& xml, const std::string& tag, size_t from, size_t* end,
                    std::string* attributes = nullptr) {
    const size_t open = xml.find("<" + tag, from);
    if (open == std::string::npos) {
        *end = std::string::npos;
        return {};
    }
    const size_t body = xml.find('>', open) + 1;
    const size_t close = xml.find("</" + tag + ">", body);
    if (attributes) *attributes = xml.substr(open + tag.size() + 1, body - open - tag.size() - 2);
    *end = close + tag.size() + 3;
    return xml.substr(body, close - body);
}

Translations ReadTs(const std::string& path, int* unfinished) {
    const std::string xml = qmtest::Slurp(path);
    Translations out;
    *unfinished = 0;
    size_t at = 0;
    while (true) {
        size_t contextEnd;
        const std::string context = Element(xml, "context", at, &contextEnd);
        if (contextEnd == std::string::npos) break;
        size_t e;
        const std::string name = Element(context, "name", 0, &e);
        size_t m = 0;
        while (true) {
            const std::string message = Element(context, "message", m, &m);
            if (m == std::string::npos) break;
            std::string attributes;
            const std::string source = Element(message, "source", 0, &e);
            const std::string translation = Element(message, "translation", 0, &e, &attributes);
            if (attributes.find("unfinished") != std::string::npos) ++*unfinished;
            else out[{name, Unescaped(source)}] = Unescaped(translation);
        }
        at = contextEnd;
    }
    return out;
}

bool IsPlainAscii(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

class CoreTranslationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        english = ReadTs(std::string(QM_TEST_DATA) + "/../../translations/rules_en.ts", &unfinished);
    }
    // What a window passes to the core in English: the source file's translations.
    qm::TextTranslator Translator() const {
        return [this](const char* context, const Text& gbk) {
            auto it = english.find({context, GbkToUtf8(gbk)});
            return it == english.end() ? gbk : Gbk(it->second);
        };
    }
    Translations english;
    int unfinished = 0;
};

// English kept to ASCII: the status bar and the command line carry it through GBK whole.
TEST_F(CoreTranslationsTest, EveryKeyDescriptionHasPlainEnglish) {
    EXPECT_EQ(unfinished, 0);
    for (std::string_view key : qm::DescribedKeys()) {
        const std::string chinese = GbkToUtf8(qm::KeyDescription(key));
        const auto it = english.find({qm::kKeyDescriptionContext, chinese});
        ASSERT_NE(it, english.end()) << key << ": " << chinese;
        EXPECT_FALSE(it->second.empty()) << key;
        EXPECT_TRUE(IsPlainAscii(it->second)) << key << ": " << it->second;
        EXPECT_EQ(it->second.find_first_of("\r\n"), std::string::npos) << key;
    }
}

TEST_F(CoreTranslationsTest, TheUnitFindingsOfTheStatusBarInEnglish) {
    qmtest::TempDir dir;
    const std::string path = dir.file("Rulesmd.ini");
    qmtest::Spit(path,
                 "[VehicleTypes]\r\n1=MTNK\r\n[BuildingTypes]\r\n1=GAPILE\r\n"
                 "[MTNK]\r\nPrimary=Laser\r\nPrerequisite=GAPILE,NAPILE\r\nDeploysInto=NOWHERE\r\n");
    EXPECT_EQ(GbkToUtf8(qm::UnitFindingsText(path, 2, qm::kVehicleTypes, "MTNK", Translator())),
              "Primary=Laser: No such weapon; Prerequisite=NAPILE: No such building; "
              "DeploysInto=NOWHERE: No such unit");
    // Without a translator the Chinese, byte for byte.
    EXPECT_EQ(GbkToUtf8(qm::UnitFindingsText(path, 2, qm::kVehicleTypes, "MTNK")),
              "Primary=Laser：没有这个武器；Prerequisite=NAPILE：没有这个建筑；"
              "DeploysInto=NOWHERE：没有这个单位");
}

TEST(FillPlaceholders, FillsEachOnceInOnePass) {
    const struct {
        const char* pattern;
        std::vector<Text> values;
        const char* expected;
    } kCases[] = {
        {"%1=%2：%3", {"Primary", "Laser", Gbk("没有")}, "Primary=Laser：没有"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1%1", {"x"}, "xx"},
        {"%1 and %2", {"%2", "100%"}, "%2 and 100%"},  // filled-in values stay as they are
        {"%3 %0 %", {"a"}, "%3 %0 %"},                 // nothing to fill: left alone
        {"", {"a"}, ""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(GbkToUtf8(qm::FillPlaceholders(Gbk(c.pattern), c.values)), c.expected) << c.pattern;
}

}  // namespace
