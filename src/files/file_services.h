// Whole-file services with Windows-like name lookup. When a path's exact name does not exist,
// an entry of the same folder whose name differs only in ASCII letter case is the one meant
// (Ra2.exe finds RA2.EXE). Every file operation of the program goes through ResolvePath.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// The path as it should be opened: the path itself when it exists (or when nothing matches),
// otherwise the first entry, per folder level, whose name equals it regardless of letter case.
std::string ResolvePath(const std::string& path);

// True for an existing file or folder, or any match of a "*"/"?" pattern in the last part.
// False for the empty path.
bool FileExists(const std::string& path);

// True when both paths name the same file (device and inode), false when either is missing.
bool SameFile(const std::string& a, const std::string& b);

// Every byte of the file; empty when it is missing or unreadable.
std::string ReadWholeFile(const std::string& path);
// The same, telling a file that cannot be read (missing, not a regular file, no permission,
// a loop of links, a read error) from an empty one: false, and `bytes` is then empty. Never
// waits: a FIFO or a device is refused without being read.
bool TryReadWholeFile(const std::string& path, std::string& bytes);

// TryReadWholeFile for a profile file: also false (and `bytes` empty) when it holds no text
// (see LooksLikeText below).
bool TryReadTextFile(const std::string& path, std::string& bytes);

// How much of a file's start tells whether it is text.
inline constexpr size_t kTextSniffBytes = 8192;
// Whether bytes can be a profile file. They cannot when they start as a program, a picture, an
// archive or UTF-16 text does, or when at least 1 in 16 of their first kTextSniffBytes (and 16
// or more) are NUL or control bytes text never holds: programs and compressed data are full of
// them, while a hand-edited rules file has at most a stray one. Such a stray NUL is a byte of
// its line to every reader alike; only a value read ends at it.
bool LooksLikeText(std::string_view bytes);
// True for a file that can be read and does not look like text (see LooksLikeText): "not a
// rules file". False for text, and for a missing or unreadable file.
bool IsNotTextFile(const std::string& path);

// Replaces the file's content atomically through SafeReplaceFile (file_write.h): under the
// writer lock, after a backup when one is due, a temporary file in the same folder is written
// and renamed over the original, keeping its mode; a symbolic link is written through to its
// target. False (and the file untouched) when anything fails or the path is empty.
bool WriteWholeFile(const std::string& path, const std::string& bytes);

bool RemoveFile(const std::string& path);

// Folder of the running executable, without a trailing "/".
std::string ProgramDirectory();
// Tests point the program folder at a temporary folder; an empty text restores the default.
void SetProgramDirectoryForTests(const std::string& dir);

// The folder of a path, without a trailing "/" ("." for a bare name, "/" for the root).
std::string FolderOf(const std::string& path);
// The last part of a path.
std::string FileNameOf(const std::string& path);

// Joins a folder and a name with "/".
std::string JoinPath(const std::string& dir, const std::string& name);

}  // namespace qm
