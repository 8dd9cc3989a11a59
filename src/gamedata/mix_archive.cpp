#include "gamedata/mix_archive.h"
#include "gamedata/little_endian.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qm {

namespace {

constexpr std::uint32_t kChecksumFlag = 0x00010000;
constexpr std::uint32_t kEncryptedFlag = 0x00020000;
constexpr std::uint64_t kChecksumSize = 20;
constexpr std::uint64_t kEntrySize = 12;

std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = MakeCrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool Fail(std::string* why, const std::string& what) {
    if (why) *why = what;
    return false;
}

// Reads the index through `read(offset, length, out)` (offsets from the archive's start) of an
// archive `length` bytes long.
template <class Read>
bool ParseIndex(const Read& read, std::uint64_t length, const MixKey& key,
                std::vector<MixEntry>& entries, std::uint64_t& body, bool& encrypted,
                bool& checksummed, std::string* why) {
    std::string head;
    if (length < 6 || !read(0, 6, head)) return Fail(why, "too short for an archive");
    std::uint32_t flags = 0;
    std::uint16_t count = ReadU16(head, 0);
    std::string index;  // the entries' bytes
    if (count != 0) {
        body = 6 + kEntrySize * count;
        if (body > length || !read(6, kEntrySize * count, index))
            return Fail(why, "the index runs past the end");
    } else {
        flags = ReadU32(head, 0);
        checksummed = flags & kChecksumFlag;
        encrypted = flags & kEncryptedFlag;
        if (!encrypted) {
            if (length < 10 || !read(4, 2, head)) return Fail(why, "too short for an archive");
            count = ReadU16(head, 0);
            body = 10 + kEntrySize * count;
            if (body > length || !read(10, kEntrySize * count, index))
                return Fail(why, "the index runs past the end");
        } else {
            const std::uint64_t key_size = MixKeyBlockSize(key);
            std::string block, first;
            if (key_size == 0 || 4 + key_size + 8 > length || !read(4, key_size, block))
                return Fail(why, "too short for an encrypted archive");
            MixBlowfishKey bf_key;
            std::string reason;
            if (!DecryptMixKeyBlock(key, block, bf_key, &reason)) return Fail(why, reason);
            const MixBlowfish cipher(bf_key);
            const std::uint64_t at = 4 + key_size;
            if (!read(at, 8, first)) return Fail(why, "the index runs past the end");
            cipher.Decrypt(reinterpret_cast<std::uint8_t*>(first.data()), 8);
            count = ReadU16(first, 0);
            const std::uint64_t plain = 6 + kEntrySize * count;
            const std::uint64_t sealed = (plain + 7) / 8 * 8;
            body = at + sealed;
            std::string all;
            if (body > length || !read(at, sealed, all))
                return Fail(why, "the index runs past the end (or does not decrypt)");
            cipher.Decrypt(reinterpret_cast<std::uint8_t*>(all.data()), all.size());
            index = all.substr(6, kEntrySize * count);
        }
    }
    std::uint64_t room = length - body;
    if (checksummed && room >= kChecksumSize) room -= kChecksumSize;
    entries.clear();
    entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        MixEntry e{ReadU32(index, i * kEntrySize), ReadU32(index, i * kEntrySize + 4),
                   ReadU32(index, i * kEntrySize + 8)};
        if (std::uint64_t(e.offset) + e.size > room) {
            char id[16];
            std::snprintf(id, sizeof id, "%08X", e.id);
            return Fail(why, std::string("entry ") + id + " lies past the end" +
                                 (encrypted ? " (or the index does not decrypt)" : ""));
        }
        entries.push_back(e);
    }
    return true;
}

}  // namespace

std::uint32_t MixId(std::string_view name) {
    std::string s(name);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    const std::size_t rest = s.size() % 4;
    if (rest != 0) {
        const std::size_t base = s.size() & ~std::size_t(3);
        s += char(rest);
        for (std::size_t i = 0; i < 3 - rest; ++i) s += s[base];
    }
    return Crc32(s);
}

ArchiveFile::ArchiveFile(std::string path, int fd, std::uint64_t size)
    : path_(std::move(path)), fd_(fd), size_(size) {}

ArchiveFile::~ArchiveFile() { ::close(fd_); }

std::shared_ptr<const ArchiveFile> ArchiveFile::Open(const std::string& path, std::string* why) {
    // O_NONBLOCK: a FIFO in place of an archive must not stall the opening.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        Fail(why, std::strerror(errno));
        return nullptr;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Fail(why, "not a regular file");
        return nullptr;
    }
    return std::shared_ptr<const ArchiveFile>(
        new ArchiveFile(path, fd, static_cast<std::uint64_t>(st.st_size)));
}

bool ArchiveFile::ReadAt(std::uint64_t offset, std::uint64_t length, std::string& out) const {
    if (offset > size_ || length > size_ - offset) return false;
    out.resize(length);
    std::uint64_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd_, out.data() + done, length - done,
                                  static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool ParseMixIndex(std::string_view bytes, const MixKey& key, std::vector<MixEntry>& entries,
                   std::uint64_t& body, std::string* why) {
    const auto read = [&](std::uint64_t at, std::uint64_t n, std::string& out) {
        if (at > bytes.size() || n > bytes.size() - at) return false;
        out.assign(bytes.substr(at, n));
        return true;
    };
    bool encrypted = false, checksummed = false;
    return ParseIndex(read, bytes.size(), key, entries, body, encrypted, checksummed, why);
}

std::shared_ptr<const MixArchive> MixArchive::Open(std::shared_ptr<const ArchiveFile> file,
                                                   std::uint64_t start, std::uint64_t length,
                                                   const MixKey& key, std::string* why) {
    if (!file || start > file->size() || length > file->size() - start) {
        Fail(why, "the archive lies past the end of its file");
        return nullptr;
    }
    std::shared_ptr<MixArchive> a(new MixArchive);
    const auto read = [&](std::uint64_t at, std::uint64_t n, std::string& out) {
        return at <= length && n <= length - at && file->ReadAt(start + at, n, out);
    };
    std::uint64_t body = 0;
    if (!ParseIndex(read, length, key, a->entries_, body, a->encrypted_, a->checksummed_, why))
        return nullptr;
    a->file_ = std::move(file);
    a->start_ = start;
    a->body_ = start + body;
    a->by_id_ = a->entries_;
    std::stable_sort(a->by_id_.begin(), a->by_id_.end(),
                     [](const MixEntry& x, const MixEntry& y) { return x.id < y.id; });
    return a;
}

std::shared_ptr<const MixArchive> MixArchive::OpenFile(const std::string& path,
                                                       const MixKey& key, std::string* why) {
    auto file = ArchiveFile::Open(path, why);
    if (!file) return nullptr;
    const std::uint64_t size = file->size();
    return Open(std::move(file), 0, size, key, why);
}

const MixEntry* MixArchive::Find(std::uint32_t id) const {
    const auto it = std::lower_bound(by_id_.begin(), by_id_.end(), id,
                                     [](const MixEntry& e, std::uint32_t v) { return e.id < v; });
    return it != by_id_.end() && it->id == id ? &*it : nullptr;
}

std::optional<std::string> MixArchive::Read(const MixEntry& entry) const {
    std::string out;
    if (!file_->ReadAt(body_ + entry.offset, entry.size, out)) return std::nullopt;
    return out;
}

std::shared_ptr<const MixArchive> MixArchive::OpenNested(const MixEntry& entry, const MixKey& key,
                                                         std::string* why) const {
    return Open(file_, body_ + entry.offset, entry.size, key, why);
}

}  // namespace qm
