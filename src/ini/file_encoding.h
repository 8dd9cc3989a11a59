// The text encoding of files on disk. The core works on GBK text; a rules file saved as UTF-8
// is read through these helpers so its names and values reach the core as GBK, and what is
// written back is turned into UTF-8 again, so the file stays UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "ini/gbk_text.h"

namespace qm {

// True when the file's bytes are UTF-8 text (IsUtf8Text). Worked out once for each version of
// the file and kept with its parse (ProfileIsUtf8); false for a file that is missing, cannot be
// read or holds no text.
bool FileIsUtf8(const std::string& path);

// The whole file as GBK text (GbkOfFileBytes); false when it cannot be read.
bool ReadFileAsGbk(const std::string& path, Text& text);

// The comment of a value stored as UTF-8, with the blanks (ASCII, full-width) and tabs that
// lead up to it, byte for byte as it stands in the file; empty when the value has no ";".
std::string Utf8CommentTail(std::string_view stored);

}  // namespace qm
