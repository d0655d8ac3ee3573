#include "textfile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform {

namespace {

// The empty lines still to be given of a run of lone carriage returns (each
// CR of the run ends a line; the first one ends the line read with it).
int PendingEmptyLines() {
  static const int index = std::ios_base::xalloc();
  return index;
}

// One line; a line over kMaxLineLength either fails the stream at once or
// (pass) is read past to its end, leaving the stream good. A line ends at LF,
// at CR LF, at a run of CRs before LF (a CRLF file whose line ends were
// converted once more) and at a lone CR (an old Macintosh file).
LineRead ReadOneLine(std::istream& in, std::string& line, bool pass) {
  line.clear();
  long& pending = in.iword(PendingEmptyLines());
  if (pending > 0 && in.good()) {
    --pending;
    return LineRead::Line;
  }
  std::istream::sentry ready(in, true);
  if (!ready) return LineRead::End;
  using Traits = std::char_traits<char>;
  std::streambuf* buf = in.rdbuf();
  bool tooLong = false;
  for (;;) {
    const Traits::int_type c = buf->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) {
      if (line.empty() && !tooLong) {
        in.setstate(std::ios::eofbit | std::ios::failbit);
        return LineRead::End;
      }
      in.setstate(std::ios::eofbit);
      break;
    }
    if (c == '\n') break;
    if (c == '\r') {
      long run = 1;
      while (Traits::eq_int_type(buf->sgetc(), '\r')) {
        buf->sbumpc();
        ++run;
      }
      if (Traits::eq_int_type(buf->sgetc(), '\n'))
        buf->sbumpc();
      else
        pending = run - 1;
      break;
    }
    if (tooLong) continue;
    if (line.size() >= kMaxLineLength) {
      line.clear();
      line.shrink_to_fit();
      if (!pass) {
        in.setstate(std::ios::failbit);
        return LineRead::TooLong;
      }
      tooLong = true;
      continue;
    }
    line.push_back(Traits::to_char_type(c));
  }
  return tooLong ? LineRead::TooLong : LineRead::Line;
}

}  // namespace

bool ReadLine(std::istream& in, std::string& line) { return ReadOneLine(in, line, false) == LineRead::Line; }

LineRead ReadLineOrPass(std::istream& in, std::string& line) { return ReadOneLine(in, line, true); }

bool NoMoreLines(std::istream& in) {
  if (in.iword(PendingEmptyLines()) > 0 && in.good()) return false;
  return in.peek() == std::char_traits<char>::eof();
}

bool WriteLine(std::ostream& out, std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.write("\r\n", 2);
  return static_cast<bool>(out);
}

std::string FormatV(const char* fmt, va_list args, bool* ok) {
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (ok) *ok = n >= 0;
  std::string out;
  if (n > 0) {
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    out.assign(buf.data(), static_cast<size_t>(n));
  }
  return out;
}

std::string Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string out = FormatV(fmt, args);
  va_end(args);
  return out;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t n = maxBytes;
  // Back up over continuation bytes to the start of the character that the
  // limit would cut.
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return text.substr(0, n);
}

// ---- input files ----------------------------------------------------------

InputFile::InputFile() : std::istream(nullptr) { setstate(std::ios::failbit); }

InputFile::InputFile(const std::string& path) : InputFile() { Open(path); }

InputFile::~InputFile() {
  if (buffer_.fd >= 0) close(buffer_.fd);
}

int OpenRegularFile(const std::string& path, int flags, unsigned mode) {
  // Not blocking while opening: a FIFO would otherwise wait for its other end.
  const int fd = open(path.c_str(), flags | O_NONBLOCK, static_cast<mode_t>(mode));
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    errno = EINVAL;
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool InputFile::Open(const std::string& path) {
  if (buffer_.fd >= 0) {
    close(buffer_.fd);
    buffer_.fd = -1;
  }
  rdbuf(nullptr);
  setstate(std::ios::failbit);
  const int fd = OpenRegularFile(path, O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  buffer_.fd = fd;
  rdbuf(&buffer_);
  clear();
  return true;
}

bool InputFile::is_open() const { return buffer_.fd >= 0; }

InputFile::Buffer::int_type InputFile::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (fd < 0) return traits_type::eof();
  ssize_t n;
  do {
    n = ::read(fd, data_, sizeof data_);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return traits_type::eof();
  setg(data_, data_, data_ + n);
  return traits_type::to_int_type(*gptr());
}

// ---- atomic replacement ----------------------------------------------------

namespace {

// The file that path names once links are followed; a link to a missing file
// gives the missing file's path. Empty for a loop of links.
std::string FollowLinks(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t n = readlink(path.c_str(), target.data(), target.size() - 1);
    if (n <= 0) return {};
    std::string next(target.data(), static_cast<std::size_t>(n));
    if (next.front() != '/') {
      const std::size_t slash = path.rfind('/');
      if (slash != std::string::npos) next = path.substr(0, slash + 1) + next;
    }
    path = std::move(next);
  }
  return {};
}

}  // namespace

std::string LinkedPath(const std::string& path) { return FollowLinks(path); }

bool IsWithinFolder(const std::string& path, const std::string& folder) {
  if (folder.empty()) return true;
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(fs::path(folder), ec);
  if (ec) return false;
  const fs::path where = fs::weakly_canonical(fs::path(path).parent_path(), ec);
  if (ec) return false;
  // Component by component: "/p/a" does not hold "/p/ab".
  auto b = base.begin(), w = where.begin();
  for (; b != base.end(); ++b, ++w) {
    if (b->empty()) continue;  // the trailing "" of a path ending in "/"
    if (w == where.end() || *w != *b) return false;
  }
  return true;
}

bool WriteFileAtomically(const std::string& requested, std::string_view content, bool durable,
                         const std::string& withinFolder) {
  const std::string path = FollowLinks(requested);
  if (path.empty()) {
    errno = ELOOP;
    return false;
  }
  if (!withinFolder.empty() && !IsWithinFolder(path, withinFolder)) {
    errno = EPERM;
    return false;
  }
  mode_t mode = 0;
  struct stat old {};
  if (stat(path.c_str(), &old) == 0) {
    // Only a regular file is replaced, and a read-only one is left as it is
    // (its write bits are looked at too: the superuser may write anything).
    if (!S_ISREG(old.st_mode)) {
      errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
      return false;
    }
    if ((old.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0) {
      errno = EACCES;
      return false;
    }
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  std::string tmpl = path + ".XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  // mkstemp creates the file exclusively (O_EXCL): a link or file planted under
  // the name is never opened.
  int fd = mkstemp(name.data());
  if (fd < 0) return false;
  const char* p = content.data();
  size_t left = content.size();
  bool ok = true;
  int error = 0;  // the first failure's reason, kept for the caller in errno
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      error = errno;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // mkstemp makes the file private: it takes the old file's permissions, or
  // the usual ones for a new file.
  if (ok && fchmod(fd, mode) != 0) ok = false, error = errno;
  if (ok && durable && fsync(fd) != 0) ok = false, error = errno;
  if (close(fd) != 0 && ok) ok = false, error = errno;
  if (ok && std::rename(name.data(), path.c_str()) != 0) ok = false, error = errno;
  if (!ok) {
    unlink(name.data());
    errno = error;
  }
  return ok;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace platform
