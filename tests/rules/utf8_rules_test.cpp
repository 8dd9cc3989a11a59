// RulesDocument and the registries on a rules file saved as UTF-8: names and values reach the
// core as GBK, what a save writes goes out as UTF-8, and the bytes it does not change stay.
#include "files/file_services.h"
#include "ini/gbk_text.h"
#include "rules/registry.h"
#include "rules/rules_file_test.h"

namespace {

using qm::Gbk;
using qm::UnitRecord;

const std::string kMark = "\xEF\xBB\xBF";

// A vehicle whose name and comments are Chinese; a comment with characters GBK lacks; a name
// whose third byte in UTF-8 would take the ";" with it if the line were walked as GBK.
const std::string kRules =
    "; 测试模组 ✓\n"
    "[VehicleTypes]\n1=MTNK ; 灰熊\n+=ТАНК\n"
    "[MTNK]\nName=灰熊坦克 ; 名字\nCost=700 ; 成本 ✓ ñ\nPrimary=105mm\nStrength=300\n"
    "[HTNK]\nName=中;注\n"
    "[MultiplayerDialogSettings]\nMaxMoney=30000 ;最多 ✓\n";

class Utf8RulesTest : public qmtest::RulesFileTest,
                      public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        RulesFileTest::SetUp();
        WriteRules(GetParam() + kRules);
    }
    // The file as it was, with `from` replaced by `to` once.
    static std::string With(const std::string& from, const std::string& to) {
        std::string bytes = GetParam() + kRules;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    }
};

TEST_P(Utf8RulesTest, NamesAndValuesReadAsGbk) {
    UnitRecord u;
    ASSERT_TRUE(rules.LoadUnit("VehicleTypes", "MTNK", u));
    EXPECT_EQ(u.imageName, Gbk("灰熊坦克"));
    EXPECT_EQ(u.cost, "700");
    EXPECT_EQ(rules.GetImageName("HTNK"), Gbk("中"));
    EXPECT_EQ(qm::RegistryIds(qm::RulesPath, "VehicleTypes"), (qm::TextList{"MTNK", Gbk("ТАНК")}));
    EXPECT_EQ(rules.LoadGeneralSettings().maxMoney, "30000");
}

TEST_P(Utf8RulesTest, AnUntouchedSaveChangesNoByte) {
    UnitRecord u;
    ASSERT_TRUE(rules.LoadUnit("VehicleTypes", "MTNK", u));
    ASSERT_TRUE(rules.SaveUnit("VehicleTypes", "MTNK", u, u));
    const qm::GeneralSettings s = rules.LoadGeneralSettings();
    ASSERT_TRUE(rules.SaveGeneralSettings(s, s));
    EXPECT_EQ(RulesBytes(), GetParam() + kRules);
}

TEST_P(Utf8RulesTest, AnEditWritesUtf8AndKeepsTheCommentByteForByte) {
    UnitRecord loaded;
    ASSERT_TRUE(rules.LoadUnit("VehicleTypes", "MTNK", loaded));
    UnitRecord now = loaded;
    now.cost = "800";
    now.prerequisite = Gbk("造船厂");
    ASSERT_TRUE(rules.SaveUnit("VehicleTypes", "MTNK", loaded, now));
    const std::string expected = With("Cost=700 ; 成本 ✓ ñ\nPrimary=105mm\nStrength=300\n",
                                      "Cost=800 ; 成本 ✓ ñ\nPrimary=105mm\nStrength=300\nPrerequisite=造船厂\n");
    EXPECT_EQ(RulesBytes(), expected);

    qm::GeneralSettings s = rules.LoadGeneralSettings(), changed = s;
    changed.maxMoney = "50000";
    ASSERT_TRUE(rules.SaveGeneralSettings(s, changed));
    std::string bytes = expected;
    bytes.replace(bytes.find("MaxMoney=30000"), 14, "MaxMoney=50000");
    EXPECT_EQ(RulesBytes(), bytes);
    EXPECT_TRUE(qm::IsUtf8Text(RulesBytes()));
}

TEST_P(Utf8RulesTest, ANewUnitKeepsTheFileUtf8) {
    ASSERT_TRUE(rules.CreateUnit("VehicleTypes", Gbk("车辆"), "MYTANK", Gbk("履带"), "MTNK"));
    const std::string bytes = RulesBytes();
    EXPECT_TRUE(qm::IsUtf8Text(bytes));
    EXPECT_EQ(bytes.substr(0, GetParam().size()), GetParam());
    // Every line of the file is still there as it was.
    for (size_t at = 0, end; at < kRules.size(); at = end + 1) {
        end = kRules.find('\n', at);
        EXPECT_NE(bytes.find(kRules.substr(at, end - at + 1)), std::string::npos) << kRules.substr(at, end - at);
    }
    EXPECT_EQ(qm::RegistryIds(qm::RulesPath, "VehicleTypes"),
              (qm::TextList{"MTNK", Gbk("ТАНК"), "MYTANK"}));
}

// The encoding is worked out again when the file changes, here straight after a read, and the
// file is found in another letter case as every read finds it.
TEST_P(Utf8RulesTest, AnotherProgramChangingTheEncodingIsSeen) {
    EXPECT_EQ(rules.GetImageName("MTNK"), Gbk("灰熊坦克"));
    WriteRules(Gbk("[MTNK]\r\nName=天启坦克\r\n"));
    EXPECT_EQ(rules.GetImageName("MTNK"), Gbk("天启坦克"));
    WriteRules(GetParam() + "[MTNK]\r\nName=光棱坦克\r\n");
    EXPECT_EQ(rules.GetImageName("MTNK"), Gbk("光棱坦克"));
    qm::RulesPath = dir.file("RULES.INI");
    EXPECT_EQ(rules.GetImageName("MTNK"), Gbk("光棱坦克"));
}

INSTANTIATE_TEST_SUITE_P(Marks, Utf8RulesTest, ::testing::Values(kMark, std::string()),
                         [](const auto& info) { return info.param.empty() ? "NoMark" : "ByteOrderMark"; });

}  // namespace
