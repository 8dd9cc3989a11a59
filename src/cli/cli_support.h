// Helpers every quillmere-ini command uses: printing, failing and usage errors.
#pragma once

#include <string>
#include <vector>

namespace qmcli {

using Args = std::vector<std::string>;

// Writes the bytes and a line break to standard output.
void PrintLine(const std::string& s);

// Tells what failed in one line on standard error; returns status 1.
int Fail(const std::string& what);

// A failed write of `path` told in one line, with the reason the store gives; returns 1.
int WriteFailed(const std::string& path);

// Status 1 with "FILE: not a rules file" told when the file holds no text (a program, a
// picture); 0 otherwise. Every command that reads or writes a rules file asks first.
int NotARulesFile(const std::string& path);

// A write refused for its names or value, with what is wrong; returns status 2.
int CannotHold(const char* problem);

// A usage error told in one line on standard error; returns status 2.
int UsageError(const std::string& why);

// A file that can be read: it exists, is not a folder, and opens for reading.
bool Readable(const std::string& path);

// "ra2" gives 1, "yr" 2, anything else 0.
int GameOfWord(const std::string& word);

}  // namespace qmcli
