// What a catalogue build takes from a rules file: the IDs of the five registries, the weapons of
// its units and what the file says to name each ID. Worked out from one parse of the file and
// nothing else, so any thread may work it out from a parse of its own.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "catalogue/unit_names.h"
#include "ini/gbk_text.h"

namespace qm {

struct ProfileEdit;
struct ProfileFile;

// "-未知", the name part of an item nothing names.
const Text& UnknownName();

// A registry's IDs in entry order, and for each the slot of its spelling in FileFacts.
struct RegistryList {
    TextList ids;
    std::vector<uint32_t> slots;
};

// It depends on the file's bytes alone, so it is worked out once per content.
struct FileFacts {
    RegistryList buildings, infantry, vehicles, aircraft, countries;
    TextList weapons;  // "ID-未知" items
    // One slot for each ID as the registries spell it: what names it.
    std::unordered_map<Text, uint32_t> slotOf;
    std::vector<OwnNames> own;

    const OwnNames* OwnOf(const Text& id) const {
        auto it = slotOf.find(id);
        return it != slotOf.end() ? &own[it->second] : nullptr;
    }
};

// The facts of a parsed rules file. Reads the parse (working out whether it is UTF-8 if not
// known yet) and shares nothing with other calls.
FileFacts FactsOf(ProfileFile& pf);

// True when facts worked out before this program's own write still hold after it.
bool FactsHoldAfter(const ProfileEdit& edit);

}  // namespace qm
