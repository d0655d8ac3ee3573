// Text files of the program: written with CRLF line ends, the format its
// project, session and report files keep; read with LF, CRLF or lone CR line
// ends and lines of up to kMaxLineLength bytes.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace platform {

// The longest line a reader takes. No file of the program comes near it; a
// longer line is damage (or a device that never ends a line) and is not read.
inline constexpr std::size_t kMaxLineLength = std::size_t{1} << 20;

// Reads one line without its end. A line ends at LF, at CR LF (also at CRs
// before LF: CR CR LF is one line end, as a CRLF file converted once more has
// it) and at a lone CR (each CR of a run not followed by LF ends a line).
// False at the end of the stream when nothing was read, and false with the
// stream failed when the line is longer than kMaxLineLength.
bool ReadLine(std::istream& in, std::string& line);

// As ReadLine, for readers that go on after a damaged line: a line longer than
// kMaxLineLength is passed over to its end (its text is not kept, line is left
// empty) and TooLong is returned with the stream still good, so that the next
// call reads the line after it.
enum class LineRead { Line, End, TooLong };
LineRead ReadLineOrPass(std::istream& in, std::string& line);

// True when the next read gives no line (the empty lines that a run of lone
// CRs still owes count as lines).
bool NoMoreLines(std::istream& in);

// Writes text followed by CRLF. Returns the stream's state afterwards.
bool WriteLine(std::ostream& out, std::string_view text);

// printf-style formatting into a std::string of any length.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The same from an argument list; *ok (when given) becomes false when the
// format could not be applied.
std::string FormatV(const char* fmt, va_list args, bool* ok = nullptr);

// The longest start of a UTF-8 text that has at most maxBytes bytes and ends on
// a character boundary (a character is never cut in two).
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// Opens `path` with the open(2) `flags` (and `mode` when it creates) only when
// what stands there is a regular file: a FIFO or a device is refused at once
// instead of blocking the program, and anything but a regular file is closed
// again. The descriptor blocks as usual once returned; -1 on refusal.
int OpenRegularFile(const std::string& path, int flags, unsigned mode = 0666);

// An input file that is opened only when it is a regular file (a link is
// followed to its target). A folder, a FIFO or a device is refused at once,
// without waiting for a writer and without reading from it.
class InputFile : public std::istream {
 public:
  InputFile();
  explicit InputFile(const std::string& path);
  ~InputFile() override;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  bool Open(const std::string& path);
  bool is_open() const;

 private:
  class Buffer : public std::streambuf {
   public:
    int fd = -1;

   protected:
    int_type underflow() override;

   private:
    char data_[16384];
  };
  Buffer buffer_;
};

// Writes a whole file under a temporary name in the same folder (created
// exclusively, never through a link) and renames it over the file only when
// every write and the close succeeded; an old file stays untouched on any
// failure. A path that is a link is written at the link's target, so the link
// stays; an existing file keeps its permissions, and a read-only one is refused.
// With durable false the data are not forced to the disk before the rename (for
// scratch files that are written again at every use, where the wait for the
// disk would cost more than a lost file). With a folder given, the file is
// written only when it lies in that folder or beneath it once links are
// followed (a link leading elsewhere fails with EPERM). On failure errno
// tells why.
bool WriteFileAtomically(const std::string& path, std::string_view content, bool durable = true,
                         const std::string& withinFolder = {});

// The file that `path` names once links are followed: path itself when it is
// no link, a dangling link's missing target, empty for a loop of links.
std::string LinkedPath(const std::string& path);

// True when `path` lies in `folder` or in a folder beneath it, the links in
// the folders' own paths resolved (an empty folder holds everything).
bool IsWithinFolder(const std::string& path, const std::string& folder);

// A write beyond the process's file-size limit (ulimit -f) raises SIGXFSZ,
// which ends the process by default. The program ignores it from its start so
// that such a write fails with EFBIG like one on a full disk: the caller's
// failure path runs (message, rollback, temporary file removed).
void IgnoreFileSizeSignal();

}  // namespace platform
