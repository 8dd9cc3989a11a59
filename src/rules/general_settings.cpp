// Game-wide settings and paradrops: the basic settings page and the paradrop page.
#include "rules/game_value.h"
#include "rules/rules_document.h"
#include "rules/rules_io.h"

namespace qm {

namespace {

const char* const kMultiplayer = "MultiplayerDialogSettings";
const char* const kCrateRules = "CrateRules";
const char* const kGeneral = "General";
const char* const kRechargeTime = "RechargeTime";

bool IsYurisRevenge() { return GameVersion == 2; }

// The nuke of Yuri's Revenge is "NukeSpecial"; Red Alert 2 calls it "MultiSpecial".
const char* NukeSection() { return IsYurisRevenge() ? "NukeSpecial" : "MultiSpecial"; }

// A value as the game reads it.
Text Read(const char* section, const char* key) { return GameValue(RulesValue(section, key)); }

// One box shows two keys; the second key is the one shown. When the file lacks it, the box
// shows the first key instead.
Text PairValue(const char* section, const char* first, const char* second) {
    Text shown = Read(section, first);
    Text last = Read(section, second);
    if (!last.empty()) shown = std::move(last);
    return shown;
}

// One box of the basic page: its member, and the one or two keys it feeds.
struct GeneralBox {
    Text GeneralSettings::*text;
    const char* section;  // nullptr: the nuke's section, which differs between the games
    const char* key;
    const char* secondKey;
    bool yurisRevengeOnly;
};

// In the order a save writes them.
constexpr GeneralBox kGeneralBoxes[] = {
    {&GeneralSettings::minMoney, kMultiplayer, "MinMoney", nullptr, false},
    {&GeneralSettings::maxMoney, kMultiplayer, "MaxMoney", nullptr, false},
    {&GeneralSettings::unitCount, kMultiplayer, "UnitCount", "MaxUnitCount", false},
    {&GeneralSettings::buildSpeed, kGeneral, "BuildSpeed", nullptr, false},
    {&GeneralSettings::crateMoney, kCrateRules, "SoloCrateMoney", nullptr, false},
    {&GeneralSettings::crateCount, kCrateRules, "CrateMinimum", "CrateMaximum", false},
    {&GeneralSettings::lightningStorm, "LightningStormSpecial", kRechargeTime, nullptr, false},
    {&GeneralSettings::chronoSphere, "ChronoSphereSpecial", kRechargeTime, nullptr, false},
    {&GeneralSettings::ironCurtain, "IronCurtainSpecial", kRechargeTime, nullptr, false},
    {&GeneralSettings::nuke, nullptr, kRechargeTime, nullptr, false},
    {&GeneralSettings::geneticConverter, "GeneticConverterSpecial", kRechargeTime, nullptr, true},
    {&GeneralSettings::psychicDominator, "PsychicDominatorSpecial", kRechargeTime, nullptr, true},
};

struct ParadropKeys {
    const char* side;  // UTF-8; compared as GBK
    const char* units;
    const char* counts;
    bool yurisRevengeOnly;
};

constexpr ParadropKeys kParadropKeys[] = {
    {"盟军", "AllyParaDropInf", "AllyParaDropNum", false},
    {"美军", "AmerParaDropInf", "AmerParaDropNum", false},
    {"苏军", "SovParaDropInf", "SovParaDropNum", false},
    {"尤里", "YuriParaDropInf", "YuriParaDropNum", true},
};

// The keys of a side, or nullptr when the side has none in this game version.
const ParadropKeys* FindParadropKeys(const Text& side) {
    for (const ParadropKeys& k : kParadropKeys) {
        if (side != Gbk(k.side)) continue;
        if (k.yurisRevengeOnly && !IsYurisRevenge()) return nullptr;
        return &k;
    }
    return nullptr;
}

}  // namespace

GeneralSettings RulesDocument::LoadGeneralSettings() const {
    GeneralSettings s;
    for (const GeneralBox& b : kGeneralBoxes) {
        if (b.yurisRevengeOnly && !IsYurisRevenge()) continue;
        const char* section = b.section ? b.section : NukeSection();
        s.*b.text = b.secondKey ? PairValue(section, b.key, b.secondKey) : Read(section, b.key);
    }
    return s;
}

PairedKeys RulesDocument::LoadPairedKeys(Text GeneralSettings::*box) const {
    for (const GeneralBox& b : kGeneralBoxes) {
        if (b.text != box || !b.secondKey) continue;
        return {b.key, Read(b.section, b.key), b.secondKey, Read(b.section, b.secondKey)};
    }
    return {};
}

bool RulesDocument::SaveGeneralSettings(const GeneralSettings& loaded, const GeneralSettings& s) {
    RulesWriter w;
    for (const GeneralBox& b : kGeneralBoxes) {
        if (b.yurisRevengeOnly && !IsYurisRevenge()) continue;
        if (loaded.*b.text == s.*b.text) continue;
        const char* section = b.section ? b.section : NukeSection();
        w.PutKeepingComment(section, b.key, s.*b.text);
        if (b.secondKey) w.PutKeepingComment(section, b.secondKey, s.*b.text);
    }
    return w.Finish();
}

ParadropList RulesDocument::LoadParadrop(const Text& side) const {
    ParadropList list;
    if (const ParadropKeys* k = FindParadropKeys(side)) {
        list.units = Read(kGeneral, k->units);
        list.counts = Read(kGeneral, k->counts);
    }
    return list;
}

bool RulesDocument::SaveParadrop(const Text& side, const ParadropList& loaded,
                                 const ParadropList& list, const ParadropTimes& loadedTimes,
                                 const ParadropTimes& times) {
    RulesWriter w;
    if (const ParadropKeys* k = FindParadropKeys(side)) {
        if (list.units != loaded.units) w.PutKeepingComment(kGeneral, k->units, list.units);
        if (list.counts != loaded.counts) w.PutKeepingComment(kGeneral, k->counts, list.counts);
    }
    if (times.allied != loadedTimes.allied)
        w.PutKeepingComment("AmericanParaDropSpecial", kRechargeTime, times.allied);
    if (times.soviet != loadedTimes.soviet)
        w.PutKeepingComment("ParaDropSpecial", kRechargeTime, times.soviet);
    return w.Finish();
}

ParadropTimes RulesDocument::LoadParadropTimes() const {
    ParadropTimes t;
    t.allied = Read("AmericanParaDropSpecial", kRechargeTime);
    t.soviet = Read("ParaDropSpecial", kRechargeTime);
    return t;
}

}  // namespace qm
