/*
 * Parses tab-separated scripts into commands and runs them on one file. ParseScript cuts the
 * script into lines and hands each non-empty one to ParseLine, which splits it with Fields and
 * checks its names with Blank. RunScript reads the file once. Gets are answered from a ProfileScan
 * of those bytes until the first set or delete opens a ProfileBatch; after that, gets go through
 * ReadProfileValue. The batch is committed once, after every command has run.
 */
#include "ini/profile_script.h"

#include <optional>

#include "files/file_services.h"
#include "ini/profile_file.h"
#include "ini/profile_scan.h"

namespace qm {

namespace {

// Section and key never hold a tab, so only spaces are checked; an empty name counts as blank too.
bool Blank(std::string_view name) {
    for (char c : name)
        if (c != ' ') return false;
    return true;
}

// The fields of a line: at most `most` of them, the last one taking the rest of the line.
std::vector<std::string_view> Fields(std::string_view line, size_t most) {
    std::vector<std::string_view> fields;
    // Splitting stops one field early so the last field keeps its tabs: with most 4,
    // "set\tA\tB\tx\ty" gives set, A, B and "x\ty".
    while (fields.size() + 1 < most) {
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) break;
        fields.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    fields.push_back(line);
    return fields;
}

bool ParseLine(std::string_view line, ScriptCommand& c, std::string& why) {
    const std::string_view word = line.substr(0, line.find('\t'));
    size_t count;
    if (word == "get") c.kind = ScriptCommand::Kind::Get, count = 3;
    else if (word == "set") c.kind = ScriptCommand::Kind::Set, count = 4;
    else if (word == "delete") c.kind = ScriptCommand::Kind::Delete, count = 3;
    else {
        why = "unknown command " + std::string(word);
        return false;
    }
    // Always split into up to 4 fields, so a get or delete with a stray tab gives 4 fields against
    // its count of 3 and is refused.
    const auto fields = Fields(line, 4);  // a value takes the rest of the line
    if (fields.size() != count) {
        why = std::string(word) + " takes " + (count == 4 ? "SECTION, KEY and VALUE" : "SECTION and KEY") +
              ", separated by tabs";
        return false;
    }
    c.section = Text(fields[1]);
    c.key = Text(fields[2]);
    c.value = count == 4 ? Text(fields[3]) : Text();
    if (Blank(c.section) || Blank(c.key)) {
        why = "empty section or key";
        return false;
    }
    // A delete is checked with no value and a set with its own; gets write nothing and skip the
    // check.
    if (c.kind != ScriptCommand::Kind::Get) {
        if (const char* problem = ProfileWriteProblem(
                c.section, c.key, c.kind == ScriptCommand::Kind::Set ? &c.value : nullptr)) {
            why = std::string("the file cannot hold this section, key or value: ") + problem;
            return false;
        }
    }
    return true;
}

}  // namespace

bool ParseScript(std::string_view script, std::vector<ScriptCommand>& commands, ScriptError& error) {
    commands.clear();
    size_t number = 0;
    while (!script.empty()) {
        const size_t lf = script.find('\n');
        std::string_view line = script.substr(0, lf);
        // A last line without LF is still taken, and the loop ends once the rest is empty.
        script.remove_prefix(lf == std::string_view::npos ? script.size() : lf + 1);
        // Skipped empty lines are counted too, so error.line matches the script's own line number.
        ++number;
        // The CR goes before the empty check, so a line holding only CR is skipped.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        ScriptCommand c;
        if (!ParseLine(line, c, error.why)) {
            error.line = number;
            // On failure the caller gets no partial list of commands.
            commands.clear();
            return false;
        }
        commands.push_back(std::move(c));
    }
    return true;
}

ScriptOutcome RunScript(const std::string& file, const std::vector<ScriptCommand>& commands,
                        TextList& values) {
    values.clear();
    std::string bytes;
    if (!TryReadTextFile(file, bytes)) return ScriptOutcome::CannotRead;
    // Until the first write, reads scan the bytes just read; afterwards they go through the
    // profile layer, which sees the writes.
    ProfileScan scan(std::move(bytes));
    bool ok = true;
    std::optional<ProfileBatch> batch;  // from the first write on
    for (const ScriptCommand& c : commands) {
        // The batch is opened before the first write runs, so that write and every later one go
        // into it.
        if (c.kind != ScriptCommand::Kind::Get && !batch) batch.emplace(file);
        switch (c.kind) {
        case ScriptCommand::Kind::Get:
            values.push_back(batch ? ReadProfileValue(file, c.section, c.key)
                                   : scan.Value(c.section, c.key));
            break;
        case ScriptCommand::Kind::Set:
            // The write comes before "&& ok", so later writes still run after one fails.
            ok = WriteProfileValue(file, c.section, c.key, c.value) && ok;
            break;
        case ScriptCommand::Kind::Delete:
            ok = DeleteProfileKey(file, c.section, c.key) && ok;
            break;
        }
    }
    if (batch) ok = batch->Commit() && ok;
    if (!ok) values.clear();
    return ok ? ScriptOutcome::Done : ScriptOutcome::CannotWrite;
}

}  // namespace qm
