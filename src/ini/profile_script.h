// Scripts of profile reads and writes on one file, one command a line, fields separated by tabs:
//   get<TAB>SECTION<TAB>KEY
//   set<TAB>SECTION<TAB>KEY<TAB>VALUE     (the value is the rest of the line, tabs included)
//   delete<TAB>SECTION<TAB>KEY
// Lines end in LF or CR LF; empty lines are skipped. Texts are taken as bytes, unconverted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ini/gbk_text.h"

namespace qm {

struct ScriptCommand {
    enum class Kind { Get, Set, Delete };
    Kind kind;
    Text section, key, value;
};

struct ScriptError {
    size_t line = 0;  // 1-based
    std::string why;
};

// The commands of a whole script; false with the first malformed line when there is one. A
// line is malformed when its command is unknown, it has too few or too many fields, a name is
// empty, or a write could not be made as asked (a name or value the file cannot hold).
bool ParseScript(std::string_view script, std::vector<ScriptCommand>& commands, ScriptError& error);

enum class ScriptOutcome { Done, CannotRead, CannotWrite };

// Runs the commands in order on an existing file; each read sees the writes before it. The
// writes reach the file in one atomic replacement at the end. `values` gets the value of each
// get, in order; nothing when the run did not succeed. A file that cannot be read is left
// alone; when the replacement fails the file stays as it was.
ScriptOutcome RunScript(const std::string& file, const std::vector<ScriptCommand>& commands,
                        TextList& values);

}  // namespace qm
