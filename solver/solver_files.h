// The program's argument, its three file names, and the files themselves.
#pragma once

#include <optional>
#include <string>

namespace padsolve {

inline constexpr const char* kPlaceholder = ".#$@";

struct FileNames {
  std::string input, report, result;
};

// The argument with trailing blanks trimmed must end in the placeholder
// extension; the three names replace it by .cfi, .cfo and .cff. No names
// when the placeholder does not end the argument.
std::optional<FileNames> MakeFileNames(const std::string& argument);

// A file name as the console shows it: a field of at least 150 characters.
std::string NameField(const std::string& name);

// The whole run of the program: console lines to `console`; returns the exit
// status (0 after the success line, 1 otherwise: an aborted run fails).
int SOLVMAIN(int argc, const char* const* argv, std::string& console);

// "dd-mm-yyyy hh:mm:ss" of the local time now.
std::string RunStamp();

}  // namespace padsolve
