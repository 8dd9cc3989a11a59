// Profile ("INI") files, read and written one value at a time with Windows private-profile
// semantics: section and key names match regardless of ASCII letter case, the first match
// wins, a write changes only the one line it must and leaves every other byte as it was.
#pragma once

#include <memory>
#include <string>

#include "ini/gbk_text.h"
#include "ini/profile_edit.h"  // ProfileWriteProblem

namespace qm {

class WriterLock;
struct ProfileFile;

// Longest value a read returns; longer values are cut.
constexpr size_t kMaxProfileValue = 10239;

// The value, trimmed, with one pair of outer quotes removed, ending at a NUL byte; empty when
// the file, section or key is missing. Leading control bytes and blanks of section and key are
// skipped; the file name is taken as given, and an empty or all-blank one reads nothing.
Text ReadProfileValue(const std::string& file, const Text& section, const Text& key);

// Sets a key (adding the key, the section or the file as needed). False when the write fails
// or the names or the value could break the file's structure or would not read back (a line
// break, a NUL byte, a name led by a control byte); the file is then unchanged.
bool WriteProfileValue(const std::string& file, const Text& section, const Text& key,
                       const Text& value);

// Adds a key line after the section's last key line even when the key is there already, as a
// registry's "+=" entries need (adding the section or the file as needed). False as for
// WriteProfileValue.
bool AppendProfileValue(const std::string& file, const Text& section, const Text& key,
                        const Text& value);

// Removes a key's line. Deleting a missing key changes nothing and is not a failure.
bool DeleteProfileKey(const std::string& file, const Text& section, const Text& key);

// True when the file's bytes, as reads see them, are UTF-8 text (IsUtf8Text); false for a file
// that is missing, cannot be read or holds no text. Worked out from the parsed file the reads
// share, so it costs no read of its own; after a write of this program it is worked out from
// the bytes written.
bool ProfileIsUtf8(const std::string& file);

// The parsed file the reads share (ini/profile_index.h), read again only when the file on
// disk changed, and kept in step with this program's own writes; nullptr when the file is
// missing, cannot be read or holds no text. Valid until the next call of this module; for
// readers that work out more from the whole file than single values.
ProfileFile* SharedProfile(const std::string& file);

// True when a write of this section, key and value (a delete: no value) would be made, that
// is when the names and the value cannot break the file's lines.
bool ProfileWriteAccepted(const Text& section, const Text& key, const Text* value);

// True when the file has a section of that name, matched as reads and writes match it
// (trimmed, regardless of ASCII letter case).
bool ProfileSectionExists(const std::string& file, const Text& section);

// Gathers the writes to one file made while it lives and puts them on disk in one atomic
// replacement, with the same bytes as the single writes would give. Reads in the meantime
// see the changes. The writer lock of the file is held from construction to the commit, so
// no other writer's update falls between the batch's reads and its write. Commit (or the
// destructor) writes; false when that write failed, and then none of the gathered changes
// reach the file.
class ProfileBatch {
public:
    explicit ProfileBatch(const std::string& file);
    ~ProfileBatch();
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;

    bool Commit();

private:
    bool CommitPending();

    std::string path_;
    std::unique_ptr<WriterLock> lock_;
    bool done_ = false;
    bool ok_ = false;
};

// While one lives (on the thread that writes), a batch's commit starts its write behind
// (files/write_behind.h): the checks, the lock and the backup now, the disk part on a worker.
// The cache holds the written bytes meanwhile, so reads see them at once. Number() is the
// last write so started (0: none); OutcomeOfWrite tells how it ended.
class WriteBehind {
public:
    WriteBehind();
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    uint64_t Number() const { return number_; }

private:
    friend class ProfileBatch;
    WriteBehind* outer_;
    uint64_t number_ = 0;
};

}  // namespace qm
