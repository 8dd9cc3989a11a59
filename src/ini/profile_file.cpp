#include "ini/profile_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <list>
#include <memory>
#include <optional>

#include "files/file_services.h"
#include "files/file_write.h"
#include "files/write_behind.h"
#include "ini/line_scan.h"
#include "ini/profile_cache.h"
#include "ini/profile_edit.h"
#include "ini/profile_index.h"
#include "ini/profile_scan.h"
#include "files/writer_lock.h"

namespace qm {

namespace {

// Notes why an existing file cannot be read for a write.
void NoteUnreadable(const std::string& path) {
    if (IsNotTextFile(path)) NoteWriteReason(WriteReason::NotText);
    else if (access(path.c_str(), R_OK) != 0) NoteWriteError(errno);
    else NoteWriteError(EINVAL);  // not a regular file, or a read error
    if (LastWriteFailure() == WriteFailure::None) SetLastWriteFailure(WriteFailure::Replace);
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
    if (!lock->busy()) MayReplace(ContentPath(path));  // notes why: a missing folder, mostly
    return false;
}

// Writes the edited bytes of `f` to disk (or keeps them for the batch) and keeps the cache
// in step. The write is made only when the file is still the one `f` was read from.
bool Commit(const std::string& path, ProfileFile& f, std::string bytes) {
    if (IsBatched(path)) {
        f.bytes = std::move(bytes);
        f.utf8 = -1;
        f.pending = true;
        return true;
    }
    std::optional<WriterLock> lock;  // the caller's lock, shared, when it took one
    if (!LockForWrite(path, lock)) return false;
    if (!ProfileCache::Unchanged(path, f)) {
        SetLastWriteFailure(WriteFailure::Changed);
        ProfileFileCache().Drop(path);
        return false;
    }
    struct stat st;
    if (!SafeReplaceFile(path, bytes, &st)) return false;
    f.bytes = std::move(bytes);
    f.utf8 = -1;
    ProfileCache::Remember(f, st);
    return true;
}

// Replaces `removed` bytes at `at` with `piece`, through Commit. Inside a batch the gathered
// bytes are edited in place: no copy of the whole file per write, and a failed batch drops
// them anyway.
bool CommitSplice(const std::string& path, ProfileFile& f, size_t at, size_t removed,
                  std::string_view piece) {
    if (IsBatched(path)) {
        f.bytes.replace(at, removed, piece);
        f.utf8 = -1;
        f.pending = true;
        return true;
    }
    std::string bytes;
    bytes.reserve(f.bytes.size() - removed + piece.size());
    bytes.append(f.bytes, 0, at).append(piece).append(f.bytes, at + removed, std::string::npos);
    return Commit(path, f, std::move(bytes));
}

}  // namespace

Text ReadProfileValue(const std::string& file, const Text& section, const Text& key) {
    std::string_view s = SkipLeadingControl(section);
    std::string_view k = SkipLeadingControl(key);
    // The file name is taken as given (" x.ini" is not "x.ini"); only an all-blank one is
    // not opened.
    if (SkipLeadingControl(file).empty() || s.empty() || k.empty()) return {};

    ProfileFile* pf = ProfileFileCache().Get(ResolvePath(file));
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
    const std::string line = InsertedKeyLine(needs_break, eol, key, value);
    const size_t inserted = line.size();
    if (!CommitSplice(path, f, at, 0, line)) return false;
    f.Shift(at + 1, static_cast<long long>(inserted));
    const size_t line_start = at + (needs_break ? eol.size() : 0);
    if (needs_break) {
        if (!sec->keys.empty()) sec->keys.back().next = line_start;
        else sec->header_next = line_start;
    }
    sec->keys.push_back(KeyLine{MatchName(key), line_start,
                                line_start + key.size() + 1 + value.size(),
                                line_start + key.size() + 1 + value.size() + eol.size()});
    if (sec->first_key_built) sec->first_key.emplace(sec->keys.back().upper, sec->keys.size() - 1);
    f.edits.push_back(ProfileEdit{sec->upper, MatchName(key), false});
    return true;
}

// Appends the section, with its one key, at the end of the file.
bool AppendSection(const std::string& path, ProfileFile& f, const Text& section, const Text& key,
                   const Text& value) {
    std::string bytes;
    AppendSectionBytes(f.bytes, f.line_end, section, key, value, bytes);
    if (!Commit(path, f, std::move(bytes))) return false;
    f.Parse();  // rare: a new section; parse again rather than patch the index
    f.edits.push_back(ProfileEdit{MatchName(section), MatchName(key), true});
    return true;
}

// The file to change, or nullptr with `ok` telling whether the write succeeded otherwise. The
// caller holds the writer lock. Only a missing file is created, with the one section and key
// (through a link to a missing file too); anything else there that cannot be read, a loop of
// links included, is kept and the write fails.
ProfileFile* FileToChange(const std::string& path, const Text& section, const Text& key,
                          const Text& value, bool& ok) {
    ProfileFile* pf = ProfileFileCache().Get(path);
    if (pf) return pf;
    struct stat st;
    if (stat(path.c_str(), &st) == 0 || errno != ENOENT) {
        NoteUnreadable(path);
        ok = false;
        return nullptr;
    }
    ok = SafeReplaceFile(path, "[" + section + "]\r\n" + key + "=" + value + "\r\n", nullptr);
    return nullptr;
}

// A write to a file that is not in the cache (a single write, as from the command line): the
// file is read, scanned for the one place the write changes and written back, without the
// index of every line and without keeping it, so the write needs the file's bytes and the new
// bytes and little more. `edit` makes the new bytes from the old ones and the key's place;
// it returns false when nothing is to be written. The caller holds the writer lock.
template <typename Edit>
bool WriteOnce(const std::string& path, const Text& section, const Text& key, bool& missing,
               Edit edit) {
    struct stat st;
    missing = false;
    if (stat(path.c_str(), &st) != 0) {
        missing = errno == ENOENT || errno == ENOTDIR;
        if (!missing) NoteWriteError(errno);
        return false;
    }
    std::string bytes;
    if (!S_ISREG(st.st_mode) || !TryReadWholeFile(path, bytes)) {
        NoteUnreadable(path);
        return false;
    }
    if (!LooksLikeText(bytes)) {
        NoteWriteReason(WriteReason::NotText);
        SetLastWriteFailure(WriteFailure::Replace);
        return false;
    }
    const FileStamp read = FileStamp::Of(st);
    std::string changed;
    {
        const KeySpot spot = LocateKey(bytes, MatchName(section), MatchName(key));
        if (!edit(bytes, spot, changed)) return true;
    }
    std::string().swap(bytes);  // the old bytes are not needed any more
    // Only another program can have changed the file since it was stamped (the lock is held).
    if (stat(path.c_str(), &st) != 0 || !read.Matches(st)) {
        SetLastWriteFailure(WriteFailure::Changed);
        return false;
    }
    return SafeReplaceFile(path, changed, nullptr);
}

// The checks every write makes first: its names and value, then the writer lock, held from
// the read to the rename.
bool StartWrite(const std::string& file, const Text& section, const Text& key, const Text& value,
                const std::string& path, std::optional<WriterLock>& lock) {
    SetLastWriteFailure(WriteFailure::None);
    if (file.empty() || !ProfileWriteAccepted(section, key, &value)) return false;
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
    if (!IsBatched(path) && !ProfileFileCache().Has(path)) {
        bool missing = false;
        const bool ok = WriteOnce(path, section, key, missing,
                                  [&](const std::string& bytes, const KeySpot& spot, std::string& out) {
            if (!spot.section) AppendSectionBytes(bytes, spot.eol, section, key, value, out);
            else if (append || !spot.key)
                InsertKeyLineBytes(bytes, spot.insert_at, spot.before_end, spot.eol, key, value, out);
            else
                SetKeyLineBytes(bytes, spot.line_start, spot.line_end, value, out);
            return true;
        });
        if (!missing) return ok;
        // A missing file is made with the one section and key, as below.
    }
    bool ok = true;
    ProfileFile* pf = FileToChange(path, section, key, value, ok);
    if (!pf) return ok;

    ProfileFile& f = *pf;
    SectionBlock* sec = f.FindSection(MatchName(section));
    if (!sec) return AppendSection(path, f, section, key, value);
    const KeyLine* line = append ? nullptr : sec->Find(MatchName(key));
    if (!line) return InsertKeyLine(path, f, sec, key, value);

    // Replace the line's text, keeping its own line end.
    const size_t start = line->line_start, end = line->line_end;
    const std::string text = KeyLineText(f.bytes, start, value);
    const long long delta = static_cast<long long>(text.size()) -
                            static_cast<long long>(end - start);
    if (!CommitSplice(path, f, start, end - start, text)) return false;
    f.Shift(start + 1, delta);
    f.edits.push_back(ProfileEdit{sec->upper, MatchName(key), false});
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
    if (file.empty() || !ProfileWriteAccepted(section, key, nullptr)) return false;
    const std::string path = ResolvePath(file);
    // Deleting from a missing file deletes nothing and creates nothing.
    auto missing = [&] {
        struct stat st;
        return stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
    };
    std::optional<WriterLock> lock;  // held from the read to the rename
    if (!LockForWrite(path, lock)) return missing();
    if (!IsBatched(path) && !ProfileFileCache().Has(path)) {
        bool gone = false;
        const bool ok = WriteOnce(path, section, key, gone,
                                  [](const std::string& bytes, const KeySpot& spot, std::string& out) {
            if (!spot.key) return false;  // nothing to delete
            out.reserve(bytes.size() - (spot.next - spot.line_start));
            out.append(bytes, 0, spot.line_start).append(bytes, spot.next, std::string::npos);
            return true;
        });
        return ok || gone;
    }
    ProfileFile* pf = ProfileFileCache().Get(path);
    if (!pf) {  // a file that cannot be read is a failure
        if (missing()) return true;
        NoteUnreadable(path);
        return false;
    }
    ProfileFile& f = *pf;
    SectionBlock* sec = f.FindSection(MatchName(section));
    if (!sec) return true;
    const KeyLine* line = sec->Find(MatchName(key));
    if (!line) return true;

    const size_t start = line->line_start, next = line->next;
    if (!CommitSplice(path, f, start, next - start, {})) return false;
    sec->keys.erase(sec->keys.begin() + (line - sec->keys.data()));
    sec->Forget();
    f.Shift(next, -static_cast<long long>(next - start));
    f.edits.push_back(ProfileEdit{sec->upper, MatchName(key), false});
    return true;
}

bool ProfileIsUtf8(const std::string& file) {
    ProfileFile* pf = SharedProfile(file);
    return pf && pf->IsUtf8();
}

ProfileFile* SharedProfile(const std::string& file) {
    if (SkipLeadingControl(file).empty()) return nullptr;
    return ProfileFileCache().Get(ResolvePath(file));
}

bool ProfileWriteAccepted(const Text& section, const Text& key, const Text* value) {
    return ProfileWriteProblem(section, key, value) == nullptr;
}

bool ProfileSectionExists(const std::string& file, const Text& section) {
    if (file.empty() || MatchName(section).empty()) return false;
    ProfileFile* pf = ProfileFileCache().Get(ResolvePath(file));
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
    // The batch's writes failed at once when its lock could not be taken: say why.
    if (!lock_->held() && !lock_->busy()) MayReplace(ContentPath(path_));
    lock_.reset();
    return ok_;
}

namespace {
WriteBehind*& ActiveWriteBehind() {
    static WriteBehind* active = nullptr;
    return active;
}
}  // namespace

WriteBehind::WriteBehind() : outer_(ActiveWriteBehind()) { ActiveWriteBehind() = this; }
WriteBehind::~WriteBehind() { ActiveWriteBehind() = outer_; }

bool ProfileBatch::CommitPending() {
    if (IsBatched(path_)) return true;  // an outer batch on the same file writes it
    ProfileFile* f = ProfileFileCache().Pending(path_);
    if (!f) return true;
    f->pending = false;
    struct stat st;
    // The lock was held since the batch's first read, so only another program can have
    // changed the file meanwhile; then the batch is dropped rather than overwrite that change.
    if (!lock_->held()) {
        SetLastWriteFailure(lock_->busy() ? WriteFailure::Lock : WriteFailure::Replace);
        if (!lock_->busy()) MayReplace(ContentPath(path_));
    } else if (!ProfileCache::Unchanged(path_, *f)) {
        SetLastWriteFailure(WriteFailure::Changed);
    } else if (WriteBehind* behind = ActiveWriteBehind()) {
        // The bytes stay in the cache, untouched until the write ends: every later write
        // waits for it first.
        if (const uint64_t number = StartReplaceFile(path_, f->bytes)) {
            f->stamp = FileStamp{};
            f->stamp.write = number;
            f->racy = false;
            behind->number_ = number;
            return true;
        }
    } else if (SafeReplaceFile(path_, f->bytes, &st)) {
        ProfileCache::Remember(*f, st);
        return true;
    }
    ProfileFileCache().Drop(path_);  // forget the changes: the next read sees the file as it is
    return false;
}

}  // namespace qm
