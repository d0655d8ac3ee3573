// Text files of the program: written with CRLF line ends, the format its
// project, session and report files keep; read with LF or CRLF and lines of
// any length.
#pragma once

#include <cstdarg>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace platform {

// Reads one line without its end (LF, CRLF or a lone CR before LF). False at
// the end of the stream when nothing was read.
bool ReadLine(std::istream& in, std::string& line);

// Writes text followed by CRLF. Returns the stream's state afterwards.
bool WriteLine(std::ostream& out, std::string_view text);

// printf-style formatting into a std::string of any length.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The same from an argument list; *ok (when given) becomes false when the
// format could not be applied.
std::string FormatV(const char* fmt, va_list args, bool* ok = nullptr);

// Writes a whole file under a temporary name in the same folder and renames it
// over path only when every write and the close succeeded; an old file stays
// untouched on any failure. With durable false the data are not forced to the
// disk before the rename (for scratch files that are written again at every
// use, where the wait for the disk would cost more than a lost file).
bool WriteFileAtomically(const std::string& path, std::string_view content, bool durable = true);

}  // namespace platform
