// The game's MIX archives: an index of (ID, offset, size) entries and a body. Opening reads the
// index only; an entry's bytes are read (pread) when asked, so a large archive costs the size
// of its index. Three forms are read:
//   - plain, without flags: u16 count, u32 body size, count entries of 12 bytes, the body;
//   - with a u32 flags word first (its low 16 bits zero): 0x00010000 a 20-byte SHA-1 checksum
//     follows the body (left unchecked: checking it would read every byte); 0x00020000 the
//     index is encrypted: a key block (80 bytes with the game's key) decrypted with the RSA
//     public key gives the 56-byte Blowfish key, and the header and entries follow in
//     Blowfish, padded to whole 8-byte blocks.
// Entry IDs are the game's: see MixId. All numbers are little-endian.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/mix_crypto.h"

namespace qm {

// The ID the game gives a file name in an archive (Red Alert 2 and Yuri's Revenge): the CRC-32
// of the name upper-cased (ASCII); a name whose length is not a multiple of 4 is first padded
// with one byte holding (length % 4) and then with copies of the byte at (length & ~3) up to
// the next multiple of 4.
std::uint32_t MixId(std::string_view name);

// An open file shared by the archives inside it; reads by offset (pread), never past its end.
class ArchiveFile {
public:
    // Null, with the reason in *why, when the path is not a readable regular file.
    static std::shared_ptr<const ArchiveFile> Open(const std::string& path, std::string* why);
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    const std::string& path() const { return path_; }
    std::uint64_t size() const { return size_; }
    // `length` bytes at `offset`; false when they do not all lie within the file or a read fails.
    bool ReadAt(std::uint64_t offset, std::uint64_t length, std::string& out) const;

private:
    ArchiveFile(std::string path, int fd, std::uint64_t size);
    std::string path_;
    int fd_;
    std::uint64_t size_;
};

struct MixEntry {
    std::uint32_t id = 0;
    std::uint32_t offset = 0;  // from the start of the body
    std::uint32_t size = 0;
};

class MixArchive {
public:
    // The archive held by bytes [start, start + length) of `file` (a whole file, or an entry of
    // another archive). Null, with the reason in *why, for an index that is cut short, lies,
    // or does not decrypt; every entry of a returned archive lies within its bytes.
    static std::shared_ptr<const MixArchive> Open(std::shared_ptr<const ArchiveFile> file,
                                                  std::uint64_t start, std::uint64_t length,
                                                  const MixKey& key, std::string* why);
    // A whole file.
    static std::shared_ptr<const MixArchive> OpenFile(const std::string& path, const MixKey& key,
                                                      std::string* why);

    // The entries in index order.
    const std::vector<MixEntry>& entries() const { return entries_; }
    // The first entry with this ID, or null.
    const MixEntry* Find(std::uint32_t id) const;
    const MixEntry* Find(std::string_view name) const { return Find(MixId(name)); }
    // The entry's bytes; empty optional when the read fails.
    std::optional<std::string> Read(const MixEntry& entry) const;
    // The entry as an archive of its own (a nested archive).
    std::shared_ptr<const MixArchive> OpenNested(const MixEntry& entry, const MixKey& key,
                                                 std::string* why) const;

    bool encrypted() const { return encrypted_; }
    bool checksummed() const { return checksummed_; }
    const std::shared_ptr<const ArchiveFile>& file() const { return file_; }
    // Where the archive's bytes start in its file.
    std::uint64_t start() const { return start_; }

private:
    MixArchive() = default;
    std::shared_ptr<const ArchiveFile> file_;
    std::uint64_t start_ = 0;
    std::uint64_t body_ = 0;  // offset of the body in the file
    std::vector<MixEntry> entries_;
    std::vector<MixEntry> by_id_;  // sorted by ID, first of equal IDs first
    bool encrypted_ = false;
    bool checksummed_ = false;
};

// Parses an index from the archive's first bytes as MixArchive::Open does, for callers that
// hold the bytes in memory (the fuzz harness): the entries and the body offset, or false.
bool ParseMixIndex(std::string_view bytes, const MixKey& key, std::vector<MixEntry>& entries,
                   std::uint64_t& body, std::string* why);

}  // namespace qm
