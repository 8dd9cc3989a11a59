#include "store/profile_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <list>
#include <memory>
#include <optional>

#include "store/file_services.h"
#include "store/file_write.h"
#include "store/line_scan.h"
#include "store/profile_index.h"
#include "store/profile_scan.h"
#include "store/writer_lock.h"

namespace qm {

namespace {

// A few parsed files, most recently used first. Every call checks the file's identity, size,
// modification time and change time, so a change made by another program is seen at once: the
// change time cannot be set back, not even by a copy that keeps the size and the modification
// time. A change within the same clock tick as the one before can leave all of them equal, so
// an entry taken in that tick is checked by its content once more on its next use.
class ProfileCache {
public:
    // The parsed file, or nullptr when it does not exist or cannot be read.
    ProfileFile* Get(const std::string& path) {
        if (ProfileFile* f = Pending(path)) return f;  // batched changes not yet on disk
        struct stat st;
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            Drop(path);
            return nullptr;
        }
        std::unique_ptr<ProfileFile> old;
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->path != path) continue;
            if (SameIdentity(*it->file, st) && !it->file->racy) {
                entries_.splice(entries_.begin(), entries_, it);
                return it->file.get();
            }
            old = std::move(it->file);
            entries_.erase(it);
            break;
        }
        auto file = std::make_unique<ProfileFile>();
        // A file that exists but cannot be read is not taken for an empty one: a write would
        // then replace its content.
        if (!TryReadWholeFile(path, file->bytes)) return nullptr;
        // Take the identity after reading; a file changing meanwhile is caught at the next call.
        if (static_cast<off_t>(file->bytes.size()) != st.st_size) {
            struct stat again;
            if (stat(path.c_str(), &again) == 0) st = again;
        }
        if (old && old->bytes == file->bytes)
            file = std::move(old);  // same content under a new identity: keep the parse
        else
            file->Parse();
        Remember(*file, st);
        entries_.push_front(Entry{path, std::move(file)});
        if (entries_.size() > kMaxEntries) {
            // Evict the least recently used entry that holds no batched changes.
            for (auto it = std::prev(entries_.end()); it != entries_.begin(); --it) {
                if (!it->file->pending) {
                    entries_.erase(it);
                    break;
                }
            }
        }
        return entries_.front().file.get();
    }

    // The entry holding batched changes of the file, if any.
    ProfileFile* Pending(const std::string& path) {
        for (auto& e : entries_)
            if (e.path == path && e.file->pending) return e.file.get();
        return nullptr;
    }

    static void Remember(ProfileFile& f, const struct stat& st) {
        f.stamp = FileStamp::Of(st);
        // File times come from the coarse clock (or finer); a change time not before its
        // current tick may be shared by a change still to come.
        struct timespec now;
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
        f.racy = st.st_ctim.tv_sec > now.tv_sec ||
                 (st.st_ctim.tv_sec == now.tv_sec && st.st_ctim.tv_nsec >= now.tv_nsec);
    }

    static bool SameIdentity(const ProfileFile& f, const struct stat& st) {
        return f.stamp.Matches(st);
    }

    // Whether the file on disk is still the one `f` was read from (the writer lock is held, so
    // only another program can have changed it).
    static bool Unchanged(const std::string& path, const ProfileFile& f) {
        struct stat st;
        return stat(path.c_str(), &st) == 0 && SameIdentity(f, st);
    }

    void Drop(const std::string& path) {
        entries_.remove_if([&](const Entry& e) { return e.path == path; });
    }

private:
    struct Entry {
        std::string path;
        std::unique_ptr<ProfileFile> file;
    };
    static constexpr size_t kMaxEntries = 4;
    std::list<Entry> entries_;
};

ProfileCache& Cache() {
    static ProfileCache cache;
    return cache;
}

// Skips leading bytes 0..32 (blanks, tabs, line breaks, control bytes).
std::string_view SkipLeadingControl(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= 32) ++i;
    return s.substr(i);
}

bool HasLineBreak(std::string_view s) {
    return s.find('\r') != std::string_view::npos || s.find('\n') != std::string_view::npos;
}

// Reads skip every byte up to 32 before a name, the file's lines lose only blanks and tabs:
// a name led by another such byte would be written but never found again.
bool LedByControlByte(std::string_view s) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) > 32) return false;
        if (c != ' ' && c != '\t') return true;
    }
    return false;
}

bool HasNul(std::string_view s) { return s.find('\0') != std::string_view::npos; }

// Names and values that would change the file's structure, or would not read back as
// written, are refused.
bool SafeToWrite(const Text& section, const Text& key, const Text* value) {
    if (MatchName(section).empty() || MatchName(key).empty()) return false;
    if (HasLineBreak(section) || HasLineBreak(key)) return false;
    if (value && HasLineBreak(*value)) return false;
    if (LedByControlByte(section) || LedByControlByte(key)) return false;
    // A read ends a value at a NUL byte, as Windows does.
    if (HasNul(section) || HasNul(key) || (value && HasNul(*value))) return false;
    // The header must read back as this section: no "]" in the name, and no unpaired lead
    // byte at its end that would take the closing "]" as its second byte.
    if (FindBytes(section + "]", "]") != section.size()) return false;
    if (key.find('=') != std::string::npos) return false;
    const std::string_view k = TrimBlanksAndTabs(key);
    return k.empty() || (k[0] != '[' && k[0] != ';');
}

// The key as the file spells it on an existing line (trimmed).
std::string_view SpelledKey(const std::string& bytes, const KeyLine& k) {
    const size_t eq = bytes.find('=', k.line_start);
    return TrimBlanksAndTabs(std::string_view(bytes).substr(k.line_start, eq - k.line_start));
}

// Paths whose writes are gathered by a ProfileBatch, and whether that batch holds the
// writer lock.
std::vector<std::pair<std::string, bool>>& BatchedPaths() {
    static std::vector<std::pair<std::string, bool>> paths;
    return paths;
}

bool IsBatched(const std::string& path) {
    for (const auto& p : BatchedPaths())
        if (p.first == path) return true;
    return false;
}

// Takes the writer lock a single write needs before it reads the file. Inside a batch on the
// file the batch holds it already, or failed to get it, and then the write fails at once.
bool LockForWrite(const std::string& path, std::optional<WriterLock>& lock) {
    for (const auto& p : BatchedPaths())
        if (p.first == path) {
            if (!p.second) SetLastWriteFailure(WriteFailure::Lock);
            return p.second;
        }
    lock.emplace(path);
    if (lock->held()) return true;
    SetLastWriteFailure(lock->busy() ? WriteFailure::Lock : WriteFailure::Replace);
    return false;
}

// Writes the edited bytes of `f` to disk (or keeps them for the batch) and keeps the cache
// in step. The write is made only when the file is still the one `f` was read from.
bool Commit(const std::string& path, ProfileFile& f, std::string bytes) {
    if (IsBatched(path)) {
        f.bytes = std::move(bytes);
        f.pending = true;
        return true;
    }
    std::optional<WriterLock> lock;  // the caller's lock, shared, when it took one
    if (!LockForWrite(path, lock)) return false;
    if (!ProfileCache::Unchanged(path, f)) {
        SetLastWriteFailure(WriteFailure::Changed);
        Cache().Drop(path);
        return false;
    }
    struct stat st;
    if (!SafeReplaceFile(path, bytes, &st)) return false;
    f.bytes = std::move(bytes);
    ProfileCache::Remember(f, st);
    return true;
}

}  // namespace

Text ReadProfileValue(const std::string& file, const Text& section, const Text& key) {
    std::string_view s = SkipLeadingControl(section);
    std::string_view k = SkipLeadingControl(key);
    // The file name is taken as given (" x.ini" is not "x.ini"); only an all-blank one is
    // not opened.
    if (SkipLeadingControl(file).empty() || s.empty() || k.empty()) return {};

    ProfileFile* pf = Cache().Get(ResolvePath(file));
    if (!pf) return {};
    SectionBlock* sec = pf->FindSection(MatchName(s));
    if (!sec) return {};
    const KeyLine* line = sec->Find(MatchName(k));
    if (!line) return {};

    return ProfileValueOfLine(
        std::string_view(pf->bytes).substr(line->line_start, line->line_end - line->line_start));
}

namespace {

// Adds a key line after the section's last key line, or right after its header.
bool InsertKeyLine(const std::string& path, ProfileFile& f, SectionBlock* sec, const Text& key,
                   const Text& value) {
    const std::string& eol = f.line_end;
    size_t at, before_end;
    if (!sec->keys.empty()) {
        at = sec->keys.back().next;
        before_end = sec->keys.back().line_end;
    } else {
        at = sec->header_next;
        before_end = sec->header_end;
    }
    const bool needs_break = at == before_end;  // the line before has no line end
    std::string insert = (needs_break ? eol : std::string()) + key + "=" + value + eol;
    std::string bytes;
    bytes.reserve(f.bytes.size() + insert.size());
    bytes.append(f.bytes, 0, at).append(insert).append(f.bytes, at, std::string::npos);
    if (!Commit(path, f, std::move(bytes))) return false;
    f.Shift(at + 1, static_cast<long long>(insert.size()));
    const size_t line_start = at + (needs_break ? eol.size() : 0);
    if (needs_break) {
        if (!sec->keys.empty()) sec->keys.back().next = line_start;
        else sec->header_next = line_start;
    }
    sec->keys.push_back(KeyLine{MatchName(key), line_start,
                                line_start + key.size() + 1 + value.size(),
                                line_start + key.size() + 1 + value.size() + eol.size()});
    if (sec->first_key_built) sec->first_key.emplace(sec->keys.back().upper, sec->keys.size() - 1);
    return true;
}

// Appends the section, with its one key, at the end of the file.
bool AppendSection(const std::string& path, ProfileFile& f, const Text& section, const Text& key,
                   const Text& value) {
    const std::string& eol = f.line_end;
    std::string bytes = f.bytes;
    const char last = bytes.empty() ? '\n' : bytes.back();
    const bool bom_only = bytes == "\xEF\xBB\xBF";
    if (last != '\n' && last != '\r' && !bom_only) bytes += eol;
    bytes += "[" + section + "]" + eol + key + "=" + value + eol;
    if (!Commit(path, f, std::move(bytes))) return false;
    f.Parse();  // rare: a new section; parse again rather than patch the index
    return true;
}

// The file to change, or nullptr with `ok` telling whether the write succeeded otherwise. The
// caller holds the writer lock. Only a missing file is created, with the one section and key
// (through a link to a missing file too); anything else there that cannot be read, a loop of
// links included, is kept and the write fails.
ProfileFile* FileToChange(const std::string& path, const Text& section, const Text& key,
                          const Text& value, bool& ok) {
    ProfileFile* pf = Cache().Get(path);
    if (pf) return pf;
    struct stat st;
    if (stat(path.c_str(), &st) == 0 || errno != ENOENT) {
        ok = false;
        return nullptr;
    }
    ok = SafeReplaceFile(path, "[" + section + "]\r\n" + key + "=" + value + "\r\n", nullptr);
    return nullptr;
}

// The checks every write makes first: its names and value, then the writer lock, held from
// the read to the rename.
bool StartWrite(const std::string& file, const Text& section, const Text& key, const Text& value,
                const std::string& path, std::optional<WriterLock>& lock) {
    SetLastWriteFailure(WriteFailure::None);
    if (file.empty() || !SafeToWrite(section, key, &value)) return false;
    return LockForWrite(path, lock);
}

}  // namespace

namespace {

// Sets the key, or with `append` adds a line for it even when the section has it, under the
// writer lock.
bool PutKeyLine(const std::string& file, const Text& section, const Text& key, const Text& value,
                bool append) {
    const std::string path = ResolvePath(file);
    std::optional<WriterLock> lock;
    if (!StartWrite(file, section, key, value, path, lock)) return false;
    bool ok = true;
    ProfileFile* pf = FileToChange(path, section, key, value, ok);
    if (!pf) return ok;

    ProfileFile& f = *pf;
    SectionBlock* sec = f.FindSection(MatchName(section));
    if (!sec) return AppendSection(path, f, section, key, value);
    const KeyLine* line = append ? nullptr : sec->Find(MatchName(key));
    if (!line) return InsertKeyLine(path, f, sec, key, value);

    // Replace the line's text, keeping its own line end.
    Text text = Text(SpelledKey(f.bytes, *line)) + "=" + value;
    const size_t start = line->line_start, end = line->line_end;
    std::string bytes;
    bytes.reserve(f.bytes.size() + text.size());
    bytes.append(f.bytes, 0, start).append(text).append(f.bytes, end, std::string::npos);
    const long long delta = static_cast<long long>(text.size()) -
                            static_cast<long long>(end - start);
    if (!Commit(path, f, std::move(bytes))) return false;
    f.Shift(start + 1, delta);
    return true;
}

}  // namespace

bool WriteProfileValue(const std::string& file, const Text& section, const Text& key,
                       const Text& value) {
    return PutKeyLine(file, section, key, value, false);
}

bool AppendProfileValue(const std::string& file, const Text& section, const Text& key,
                        const Text& value) {
    return PutKeyLine(file, section, key, value, true);
}

bool DeleteProfileKey(const std::string& file, const Text& section, const Text& key) {
    SetLastWriteFailure(WriteFailure::None);
    if (file.empty() || !SafeToWrite(section, key, nullptr)) return false;
    const std::string path = ResolvePath(file);
    // Deleting from a missing file deletes nothing and creates nothing.
    auto missing = [&] {
        struct stat st;
        return stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
    };
    std::optional<WriterLock> lock;  // held from the read to the rename
    if (!LockForWrite(path, lock)) return missing();
    ProfileFile* pf = Cache().Get(path);
    if (!pf) return missing();  // a file that cannot be read is a failure
    ProfileFile& f = *pf;
    SectionBlock* sec = f.FindSection(MatchName(section));
    if (!sec) return true;
    const KeyLine* line = sec->Find(MatchName(key));
    if (!line) return true;

    const size_t start = line->line_start, next = line->next;
    std::string bytes;
    bytes.reserve(f.bytes.size());
    bytes.append(f.bytes, 0, start).append(f.bytes, next, std::string::npos);
    if (!Commit(path, f, std::move(bytes))) return false;
    sec->keys.erase(sec->keys.begin() + (line - sec->keys.data()));
    sec->Forget();
    f.Shift(next, -static_cast<long long>(next - start));
    return true;
}

bool ProfileWriteAccepted(const Text& section, const Text& key, const Text* value) {
    return SafeToWrite(section, key, value);
}

bool ProfileSectionExists(const std::string& file, const Text& section) {
    if (file.empty() || MatchName(section).empty()) return false;
    ProfileFile* pf = Cache().Get(ResolvePath(file));
    return pf && pf->FindSection(MatchName(section)) != nullptr;
}

ProfileBatch::ProfileBatch(const std::string& file)
    : path_(ResolvePath(file)), lock_(std::make_unique<WriterLock>(path_)) {
    BatchedPaths().emplace_back(path_, lock_->held());
}

ProfileBatch::~ProfileBatch() { Commit(); }

bool ProfileBatch::Commit() {
    if (done_) return ok_;
    done_ = true;
    SetLastWriteFailure(WriteFailure::None);
    auto& paths = BatchedPaths();
    for (auto it = paths.begin(); it != paths.end(); ++it) {
        if (it->first == path_) {
            paths.erase(it);
            break;
        }
    }
    ok_ = CommitPending();
    lock_.reset();
    return ok_;
}

bool ProfileBatch::CommitPending() {
    if (IsBatched(path_)) return true;  // an outer batch on the same file writes it
    ProfileFile* f = Cache().Pending(path_);
    if (!f) return true;
    f->pending = false;
    struct stat st;
    // The lock was held since the batch's first read, so only another program can have
    // changed the file meanwhile; then the batch is dropped rather than overwrite that change.
    if (!lock_->held()) {
        SetLastWriteFailure(lock_->busy() ? WriteFailure::Lock : WriteFailure::Replace);
    } else if (!ProfileCache::Unchanged(path_, *f)) {
        SetLastWriteFailure(WriteFailure::Changed);
    } else if (SafeReplaceFile(path_, f->bytes, &st)) {
        ProfileCache::Remember(*f, st);
        return true;
    }
    Cache().Drop(path_);  // forget the changes: the next read sees the file as it is
    return false;
}

}  // namespace qm
