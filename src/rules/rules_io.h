// Reads and writes of single values of the rules file qm::RulesPath, for RulesDocument.
//
// The core works on GBK text. A rules file saved as UTF-8 (FileIsUtf8) is read and written in
// its own encoding: names and values are turned into UTF-8 on the way in and values back into
// GBK on the way out, so the file stays UTF-8 and the bytes a save does not change stay as
// they were.
#pragma once

#include "ini/file_encoding.h"
#include "rules/game_value.h"
#include "ini/gbk_text.h"
#include "ini/profile_file.h"
#include "rules/settings.h"

namespace qm {

inline Text RulesValue(const Text& section, const Text& key) {
    if (!FileIsUtf8(RulesPath)) return ReadProfileValue(RulesPath, section, key);
    return Utf8ToGbk(ReadProfileValue(RulesPath, GbkToUtf8(section), GbkToUtf8(key)));
}

// The writes of one save: made one value at a time, in order, with the same bytes as single
// writes, and put on disk together when the save finishes (reads in between see them). A
// refused write does not stop the later ones.
class RulesWriter {
public:
    RulesWriter() : batch_(RulesPath), utf8_(FileIsUtf8(RulesPath)) {}

    void Put(const Text& section, const Text& key, const Text& value) {
        if (!WriteProfileValue(RulesPath, InFile(section), InFile(key), InFile(value))) ok_ = false;
    }

    // Sets the value and keeps the comment that followed the old one on its line, byte for
    // byte.
    void PutKeepingComment(const Text& section, const Text& key, const Text& value) {
        if (!utf8_) {
            Put(section, key, WithComment(value, RulesValue(section, key)));
            return;
        }
        const std::string s = InFile(section), k = InFile(key);
        const std::string stored = ReadProfileValue(RulesPath, s, k);
        if (!WriteProfileValue(RulesPath, s, k, InFile(value) + Utf8CommentTail(stored))) ok_ = false;
    }

    // Adds a key line even when the section has the key already ("+=" registry entries).
    void Append(const Text& section, const Text& key, const Text& value) {
        if (!AppendProfileValue(RulesPath, InFile(section), InFile(key), InFile(value))) ok_ = false;
    }

    // Removes the key's line that reads find (the first).
    void Delete(const Text& section, const Text& key) {
        if (!DeleteProfileKey(RulesPath, InFile(section), InFile(key))) ok_ = false;
    }

    // Puts the writes on disk; true when every write succeeded.
    bool Finish() {
        const bool committed = batch_.Commit();
        return ok_ && committed;
    }

private:
    // A text as the file holds it.
    std::string InFile(const Text& text) const { return utf8_ ? GbkToUtf8(text) : text; }

    ProfileBatch batch_;
    bool utf8_;
    bool ok_ = true;
};

}  // namespace qm
