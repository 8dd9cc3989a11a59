#include "gamedata/known_names.h"

#include <cstdio>
#include <unordered_map>

#include "gamedata/mix_archive.h"
#include "gamedata/string_table.h"

namespace qm {

namespace {

// Each pair: Yuri's Revenge's archive first, then Red Alert 2's.
const char* const kNested[] = {
    "cachemd.mix",   "cache.mix",     "localmd.mix",  "local.mix",    "audiomd.mix",
    "audio.mix",     "conqmd.mix",    "conquer.mix",  "genermd.mix",  "generic.mix",
    "isogenmd.mix",  "isogen.mix",    "cameomd.mix",  "cameo.mix",    "multimd.mix",
    "multi.mix",     "neutral.mix",   "sidec01.mix",  "sidec02.mix",  "isotemmd.mix",
    "isotemp.mix",   "isosnomd.mix",  "isosnow.mix",  "isourbmd.mix", "isourb.mix",
    "isodesmd.mix",  "isolunmd.mix",  "isoubnmd.mix", "temmd.mix",    "tem.mix",
    "snomd.mix",     "sno.mix",       "urbmd.mix",    "urb.mix",      "desmd.mix",
    "lunmd.mix",     "ubnmd.mix",     "maps01.mix",   "maps02.mix",   "mapsmd03.mix",
};

const char* const kFiles[] = {
    "rulesmd.ini",  "rules.ini",    "artmd.ini",    "art.ini",      "soundmd.ini",
    "sound.ini",    "aimd.ini",     "ai.ini",       "evamd.ini",    "eva.ini",
    "thememd.ini",  "theme.ini",    "battlemd.ini", "battle.ini",   "mpmodesmd.ini",
    "mpmodes.ini",  "uimd.ini",     "ui.ini",       "keyboardmd.ini", "keyboard.ini",
    "unittem.pal",  "unitsno.pal",  "uniturb.pal",  "unitdes.pal",  "unitlun.pal",
    "unitubn.pal",  "isotem.pal",   "isosno.pal",   "isourb.pal",   "isodes.pal",
    "isolun.pal",   "isoubn.pal",   "temperat.pal", "snow.pal",     "urban.pal",
    "desert.pal",   "lunar.pal",    "urbann.pal",   "cameo.pal",    "anim.pal",
    "mousepal.pal", "palette.pal",  "sidebar.pal",  "mouse.sha",    "local mix database.dat",
};

std::vector<std::string> MakeMounted() {
    std::vector<std::string> names;
    char buf[32];
    for (int i = 99; i >= 0; --i) {
        std::snprintf(buf, sizeof buf, "expandmd%02d.mix", i);
        names.push_back(buf);
    }
    for (int i = 99; i >= 0; --i) {
        std::snprintf(buf, sizeof buf, "expand%02d.mix", i);
        names.push_back(buf);
    }
    for (const char* n : {"langmd.mix", "language.mix", "ra2md.mix", "ra2.mix"}) names.push_back(n);
    return names;
}

std::unordered_map<std::uint32_t, std::string> MakeKnown() {
    std::unordered_map<std::uint32_t, std::string> known;
    const auto add = [&](const std::string& n) { known.emplace(MixId(n), n); };
    for (const auto& n : MountedArchiveNames()) add(n);
    for (const auto& n : NestedArchiveNames()) add(n);
    for (const auto& n : StringTableFileNames()) add(n);
    for (const char* n : kFiles) add(n);
    return known;
}

}  // namespace

const std::vector<std::string>& MountedArchiveNames() {
    static const std::vector<std::string> names = MakeMounted();
    return names;
}

const std::vector<std::string>& NestedArchiveNames() {
    static const std::vector<std::string> names(std::begin(kNested), std::end(kNested));
    return names;
}

const std::string& KnownNameOf(std::uint32_t id) {
    static const std::unordered_map<std::uint32_t, std::string> known = MakeKnown();
    static const std::string none;
    const auto it = known.find(id);
    return it == known.end() ? none : it->second;
}

}  // namespace qm
