// get, set, delete, keys, ids, template, list and picture: single values and lists of a file.
#include <cstdio>

#include "catalogue/catalogues.h"
#include "catalogue/picture_package.h"
#include "catalogue/unit_category.h"
#include "cli/commands.h"
#include "gamedata/string_table.h"
#include "files/file_services.h"
#include "ini/profile_file.h"
#include "ini/profile_scan.h"
#include "rules/registry.h"
#include "rules/settings.h"

namespace qmcli {

// get, keys and ids read the file once and look only at the one section.
int RunGet(const Args& a) {
    if (a.size() != 3) return UsageError("get takes FILE SECTION KEY");
    if (const int s = NotARulesFile(a[0])) return s;
    qm::Text value;
    if (!qm::ScanProfileValue(a[0], a[1], a[2], value)) return Fail("cannot read " + a[0]);
    PrintLine(value);
    return 0;
}

int RunSet(const Args& a) {
    if (a.size() != 4) return UsageError("set takes FILE SECTION KEY VALUE");
    if (const char* problem = qm::ProfileWriteProblem(a[1], a[2], &a[3])) return CannotHold(problem);
    if (const int s = NotARulesFile(a[0])) return s;
    return qm::WriteProfileValue(a[0], a[1], a[2], a[3]) ? 0 : WriteFailed(a[0]);
}

int RunDelete(const Args& a) {
    if (a.size() != 3) return UsageError("delete takes FILE SECTION KEY");
    if (const char* problem = qm::ProfileWriteProblem(a[1], a[2], nullptr)) return CannotHold(problem);
    if (const int s = NotARulesFile(a[0])) return s;
    return qm::DeleteProfileKey(a[0], a[1], a[2]) ? 0 : WriteFailed(a[0]);
}

namespace {

int PrintKeysOrIds(const Args& a, bool ids) {
    if (a.size() != 2) return UsageError("keys and ids take FILE SECTION");
    if (const int s = NotARulesFile(a[0])) return s;
    std::vector<qm::RegistryEntry> entries;
    if (!qm::TryReadRegistry(a[0], a[1], entries)) return Fail("cannot read " + a[0]);
    // Every entry line counts, also lines that share a key or use "+=".
    for (const auto& e : entries)
        if (!ids) PrintLine(e.key);
        else if (!e.id.empty()) PrintLine(e.id);
    return 0;
}

}  // namespace

int RunKeys(const Args& a) { return PrintKeysOrIds(a, false); }
int RunIds(const Args& a) { return PrintKeysOrIds(a, true); }

int RunTemplate(const Args& a) {
    if (a.size() != 2 || !GameOfWord(a[0])) return UsageError("template takes ra2|yr FILE");
    if (const int s = NotARulesFile(a[1])) return s;
    return qm::WriteWholeFile(a[1], qm::TemplateBytes(GameOfWord(a[0]))) ? 0 : WriteFailed(a[1]);
}

int RunList(const Args& a) {
    const bool known_kind = a.size() == 3 && (qm::CategoryOfKind(a[2]) || a[2] == "countries" ||
                                              a[2] == "weapons");
    if (!known_kind || !GameOfWord(a[1]))
        return UsageError(
            "list takes FILE ra2|yr infantry|vehicles|aircraft|buildings|countries|weapons");
    if (const int s = NotARulesFile(a[0])) return s;
    if (!Readable(a[0])) return Fail("cannot read " + a[0]);
    // Units the built-in tables do not name take their names from the string table of the game
    // folder the file lies in.
    std::vector<std::string> problems;
    const auto strings = qm::StringTableLookup(qm::FolderOf(a[0]), &problems);
    for (const std::string& p : problems) std::fprintf(stderr, "quillmere-ini: %s\n", p.c_str());
    for (const auto& item : qm::DisplayItems(a[0], GameOfWord(a[1]), a[2], strings))
        PrintLine(qm::GbkToUtf8(item));
    return 0;
}

int RunPicture(const Args& a) {
    if (a.size() != 1) return UsageError("picture takes NAME");
    // The name is taken as given (GBK); a name typed in a UTF-8 terminal is tried as GBK too.
    const std::string package = qm::BuiltinPicturePackage();
    std::string bytes = qm::FindPictureInPackage(package, a[0]);
    if (bytes.empty()) bytes = qm::FindPictureInPackage(package, qm::Utf8ToGbk(a[0]));
    if (bytes.empty()) return Fail("no picture under " + a[0]);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return 0;
}

}  // namespace qmcli
