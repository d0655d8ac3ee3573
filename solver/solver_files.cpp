#include "solver_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "solver_run.h"

namespace padsolve {

namespace fs = std::filesystem;

std::optional<FileNames> MakeFileNames(const std::string& argument) {
  std::string arg = argument;
  while (!arg.empty() && arg.back() == ' ') arg.pop_back();
  const std::string ph = kPlaceholder;
  if (arg.size() <= ph.size() || arg.compare(arg.size() - ph.size(), ph.size(), ph) != 0) return std::nullopt;
  const std::string base = arg.substr(0, arg.size() - ph.size());
  return FileNames{base + ".cfi", base + ".cfo", base + ".cff"};
}

std::string NameField(const std::string& name) {
  std::string field = name;
  if (field.size() < 150) field.resize(150, ' ');
  return field;
}

std::string RunStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char buf[32];
  std::strftime(buf, sizeof buf, "%d-%m-%Y %H:%M:%S", &local);
  return buf;
}

namespace {

// The longest input line taken: no footing needs more, and a longer one is
// damage (or a device that never ends a line).
constexpr size_t kMaxInputLine = size_t{1} << 20;

// Reads a regular file whole (a link is followed). A FIFO, a device or a
// folder is refused without blocking on it, and so is a file with a line
// longer than kMaxInputLine.
bool ReadWhole(const std::string& path, std::string& text) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // The text is read straight into its place, as long as the file said it
  // was (up to the longest line taken); what it holds beyond that comes
  // through a buffer.
  const size_t told = ok && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
  std::string bytes(std::min(told, kMaxInputLine), '\0');
  size_t got = 0, lineStart = 0;
  char buf[4096];
  while (ok) {
    const bool inPlace = got < bytes.size();
    const ssize_t n = inPlace ? read(fd, bytes.data() + got, bytes.size() - got) : read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    const size_t from = got;
    if (!inPlace) bytes.append(buf, static_cast<size_t>(n));
    got += static_cast<size_t>(n);
    for (size_t at = bytes.find('\n', from); ok && at < got; at = bytes.find('\n', at + 1)) {
      if (at - lineStart > kMaxInputLine) ok = false;
      lineStart = at + 1;
    }
    if (got - lineStart > kMaxInputLine) ok = false;
  }
  close(fd);
  bytes.resize(got);  // a file that shrank since it told its size
  if (ok) text = std::move(bytes);
  return ok;
}

// A file written through its descriptor; every failed write is remembered.
class OutputFile {
 public:
  explicit OutputFile(int fd) : fd_(fd) {}
  ~OutputFile() {
    if (fd_ >= 0) close(fd_);
  }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  bool IsOpen() const { return fd_ >= 0; }
  void Write(std::string_view bytes) {
    while (ok_ && !bytes.empty()) {
      const ssize_t n = write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok_ = false;
        break;
      }
      bytes.remove_prefix(static_cast<size_t>(n));
      written_ += static_cast<off_t>(n);
    }
  }
  // Cuts the file at what this run wrote: an earlier, longer text written
  // over in place leaves nothing of its own behind.
  void EndHere() {
    if (fd_ >= 0 && ftruncate(fd_, written_) != 0) ok_ = false;
  }
  // Closes the file; true when every write and the close succeeded.
  bool Close() {
    if (fd_ < 0) return false;
    if (close(fd_) != 0) ok_ = false;
    fd_ = -1;
    return ok_;
  }
  int Descriptor() const { return fd_; }

 private:
  int fd_;
  bool ok_ = true;
  off_t written_ = 0;
};

// The report is written in place, but never through a link planted under its
// name and never into anything that is not a regular file. An earlier report
// is written over from its start and cut at the end of this run's text
// (OutputFile::EndHere) rather than truncated first: the file system then
// reuses its cached pages instead of freeing them and forcing the new text
// out to disk at close, which costs more than the whole analysis.
int OpenReport(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Removes an earlier run's result: a regular file, or a link (the link itself,
// never what it points to). Anything else standing under the name (a folder,
// a FIFO) is left and the run refused, so that no stale result can remain.
bool RemoveEarlierResult(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}

// The result file, written through a temporary file beside it as the run
// hands the records over, and renamed into place only once the run has
// completed and every write succeeded, so that `path` is either whole or
// absent. The temporary file has a unique name and is created exclusively: a
// file or link planted in the folder is never opened. A run that does not
// complete removes it.
class ResultFile {
 public:
  explicit ResultFile(std::string path) : path_(std::move(path)), temp_(path_ + ".XXXXXX"), out_(mkstemp(temp_.data())) {
    removed_ = !out_.IsOpen();  // nothing of ours to remove
    if (!out_.IsOpen()) return;
    // mkstemp makes the file private; the result gets the usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    ok_ = fchmod(out_.Descriptor(), 0666 & ~mask) == 0;
  }
  ~ResultFile() { Discard(); }
  ResultFile(const ResultFile&) = delete;
  ResultFile& operator=(const ResultFile&) = delete;

  bool IsOpen() const { return out_.IsOpen(); }
  void Write(std::string_view bytes) { out_.Write(bytes); }
  // Puts the complete file in place; false (and nothing in place) on any failure.
  bool Commit() {
    if (!out_.IsOpen()) return false;
    bool ok = out_.Close() && ok_;
    if (ok) ok = std::rename(temp_.c_str(), path_.c_str()) == 0;
    if (ok) placed_ = true;
    Discard();
    return ok;
  }
  void Discard() {
    out_.Close();
    if (!placed_ && !removed_) unlink(temp_.c_str());
    removed_ = true;
  }

 private:
  std::string path_, temp_;
  OutputFile out_;
  bool ok_ = false, placed_ = false, removed_ = false;
};

void Say(std::string& console, const std::string& text) {
  console += text;
  console += '\n';
}

}  // namespace

int SOLVMAIN(int argc, const char* const* argv, std::string& console) {
  if (argc < 2) {
    // An aborted run is a failed run, whoever started it.
    Say(console, " No Input arguments. Job Aborted Error 1");
    return 1;
  }
  const std::optional<FileNames> names = MakeFileNames(argv[1]);
  if (!names) {
    Say(console, std::string(" * * * ERROR The argument must be the path of the footing's files ending in ") +
                     kPlaceholder);
    return 1;
  }
  Say(console, " Input File:");
  Say(console, " " + NameField(names->input));
  Say(console, " Output File:");
  Say(console, " " + NameField(names->report));
  Say(console, " Result File:");
  Say(console, " " + NameField(names->result));

  std::error_code ec;
  if (!fs::exists(names->input, ec)) {
    Say(console, " * * * ERROR INPUT file does not exists");
    return 1;
  }
  std::string input;
  if (fs::is_directory(names->input, ec) || !ReadWhole(names->input, input)) {
    Say(console, " * * * ERROR INPUT file cannot be read");
    return 1;
  }
  // Results of an earlier run must never be taken for this run's.
  if (!RemoveEarlierResult(names->result)) {
    Say(console, " * * * ERROR The earlier RESULT file cannot be removed");
    return 1;
  }
  OutputFile report(OpenReport(names->report));
  if (!report.IsOpen()) {
    Say(console, " * * * ERROR OUTPUT file cannot be written");
    return 1;
  }

  ResultFile result(names->result);
  RunOutput run = Analyse(
      input, RunStamp(), [&report](std::string_view piece) { report.Write(piece); },
      [&result](std::string_view piece) { result.Write(piece); });
  console += run.console;
  report.Write(run.report);
  report.EndHere();
  if (!report.Close()) {
    Say(console, " * * * ERROR OUTPUT file cannot be written");
    return 1;
  }
  if (!run.complete) return 1;
  if (!result.Commit()) {
    Say(console, " * * * ERROR RESULT file cannot be written");
    return 1;
  }
  Say(console, " Finished Analysis and Design.");
  return 0;
}

}  // namespace padsolve
