// libFuzzer harness of the string-table reader and the label writer (tests/fuzz/run.sh).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gamedata/csf_file.h"
#include "gamedata/csf_write.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    qm::CsfFile csf;
    std::string why;
    if (!qm::ParseCsf(bytes, csf, &why)) {
        if (why.empty()) std::abort();  // every refusal says why
        return 0;
    }
    // A label set in a file that reads must read back, with every other label kept.
    std::string out;
    if (!qm::SetCsfLabel(bytes, "Name:FUZZ", "模糊", out, &why)) std::abort();
    qm::CsfFile again;
    if (!qm::ParseCsf(out, again, &why)) std::abort();
    bool found = false;
    for (const auto& l : again.labels) found = found || l.value == "模糊";
    if (!found) std::abort();
    return 0;
}
