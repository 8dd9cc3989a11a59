// cameo DIR ID: the unit's cameo as the game shows it, as a PNG on standard output. The unit's
// "Image" comes from the rules file in DIR (Rulesmd.ini, else Rules.ini, which also tells the
// game), its cameo from DIR's files in the game's look-up order.
#include <cstdio>

#include "cli/commands.h"
#include "gamedata/cameo.h"
#include "gamedata/game_files.h"
#include "gamedata/png_write.h"
#include "files/file_services.h"
#include "ini/profile_file.h"
#include "rules/settings.h"

namespace qmcli {

int RunCameo(const Args& a) {
    if (a.size() != 2) return UsageError("cameo takes DIR ID");
    const std::string dir = a[0];
    const std::string& id = a[1];
    int version = 2;
    std::string rules = dir + "/" + qm::RulesFileName(2);
    if (!Readable(qm::ResolvePath(rules))) {
        version = 1;
        rules = dir + "/" + qm::RulesFileName(1);
    }
    if (!Readable(qm::ResolvePath(rules)))
        return Fail("no Rulesmd.ini or Rules.ini in " + dir);

    const auto files = qm::GameFiles::Open(dir);
    for (const std::string& p : files->Problems()) Fail(p);
    qm::CameoLibrary cameos([&files](std::string_view name) { return files->Read(name); },
                            version);
    const auto cameo =
        cameos.Find(qm::CameoImageSection(id, qm::ReadProfileValue(rules, id, "Image")));
    if (cameo->image.empty()) return Fail("no cameo for " + id + ": " + cameo->error);
    const std::string png = qm::EncodePng(cameo->image);
    if (png.empty()) return Fail("cannot encode the cameo of " + id);
    std::fwrite(png.data(), 1, png.size(), stdout);
    return 0;
}

}  // namespace qmcli
