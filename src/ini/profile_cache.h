// The few parsed files the profile functions share (used by profile_file.cpp only).
#pragma once

#include <sys/stat.h>

#include <ctime>
#include <list>
#include <memory>
#include <string>

#include "files/file_services.h"
#include "files/write_behind.h"
#include "ini/profile_index.h"

namespace qm {

// A number for each read of a file whose content was new.
uint64_t NewOrigin();

// A few parsed files, most recently used first. Every call checks the file's identity, size,
// modification time and change time, so a change made by another program is seen at once: the
// change time cannot be set back, not even by a copy that keeps the size and the modification
// time. A change within the same clock tick as the one before can leave all of them equal, so
// an entry taken in that tick is checked by its content once more on its next use.
class ProfileCache {
public:
    // The parsed file, or nullptr when it does not exist, cannot be read or holds no text.
    ProfileFile* Get(const std::string& path) {
        if (ProfileFile* f = Pending(path)) return f;  // batched changes not yet on disk
        if (ProfileFile* f = Writing(path)) return f;  // written bytes still on their way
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
        if (!LooksLikeText(file->bytes)) return nullptr;  // a program or a picture
        // Take the identity after reading; a file changing meanwhile is caught at the next call.
        if (static_cast<off_t>(file->bytes.size()) != st.st_size) {
            struct stat again;
            if (stat(path.c_str(), &again) == 0) st = again;
        }
        if (old && old->bytes == file->bytes) {
            file = std::move(old);  // same content under a new identity: keep the parse
        } else {
            file->Parse();
            file->origin = NewOrigin();
        }
        Remember(*file, st);
        entries_.push_front(Entry{path, std::move(file)});
        if (entries_.size() > kMaxEntries) {
            FinishWrites();  // no entry goes while a write reads its bytes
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

    bool Has(const std::string& path) const {
        for (const auto& e : entries_)
            if (e.path == path) return true;
        return false;
    }

    // The entry holding batched changes of the file, if any.
    ProfileFile* Pending(const std::string& path) {
        for (auto& e : entries_)
            if (e.path == path && e.file->pending) return e.file.get();
        return nullptr;
    }

    static void Remember(ProfileFile& f, const struct stat& st) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
        Remember(f, st, now);
    }
    // `now`: the coarse clock right after the write or the read of `st`.
    static void Remember(ProfileFile& f, const struct stat& st, const struct timespec& now) {
        f.stamp = FileStamp::Of(st);
        // File times come from the coarse clock (or finer); a change time not before its
        // current tick may be shared by a change still to come.
        f.racy = st.st_ctim.tv_sec > now.tv_sec ||
                 (st.st_ctim.tv_sec == now.tv_sec && st.st_ctim.tv_nsec >= now.tv_nsec);
    }

    // The entry whose bytes a write in flight is putting on disk, if any.
    ProfileFile* Writing(const std::string& path) {
        const uint64_t number = WriteInFlight(path);
        if (!number) return nullptr;
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->path == path && it->file->stamp.write == number) {
                entries_.splice(entries_.begin(), entries_, it);
                return it->file.get();
            }
        return nullptr;
    }

    // Takes the identity of the file a finished write left (read back by the writer, it is
    // trusted like a settled read); after a failed write the entry matches no file, so the
    // next use reads the file as it is.
    static void Settle(ProfileFile& f) {
        const std::optional<WriteOutcome> o = OutcomeOfWrite(f.stamp.write);
        if (o && o->ok) {
            Remember(f, o->written, o->finished);
            if (!o->readBack) f.racy = true;  // not seen on disk yet: check the content once
        } else {
            f.stamp = FileStamp{};
            f.racy = false;
        }
    }

    static bool SameIdentity(ProfileFile& f, const struct stat& st) {
        if (f.stamp.write) Settle(f);
        return f.stamp.Matches(st);
    }

    // Whether the file on disk is still the one `f` was read from (the writer lock is held, so
    // only another program can have changed it).
    static bool Unchanged(const std::string& path, ProfileFile& f) {
        struct stat st;
        return stat(path.c_str(), &st) == 0 && SameIdentity(f, st);
    }

    ~ProfileCache() { FinishWrites(); }

    void Drop(const std::string& path) {
        FinishWrites();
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

// The one cache of the process.
ProfileCache& ProfileFileCache();

}  // namespace qm
