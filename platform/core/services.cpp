#include "services.h"

#include <fcntl.h>
#include <pwd.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace platform {

// ---- message boxes -------------------------------------------------------
int DefaultAnswer(unsigned style) {
  switch (style & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE:
      return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO:
    case MB_SAVEDONTSAVECANCEL:
      return IDYES;
    case MB_RETRYCANCEL:
      return IDRETRY;
    default:
      return IDOK;
  }
}

int RecordingMessageService::Show(const std::string& text, const std::string& title, unsigned style) {
  shown.push_back(Entry{text, title, style});
  if (answers.empty()) return DefaultAnswer(style);
  int a = answers.front();
  answers.pop_front();
  return a;
}

std::vector<std::string> RecordingMessageService::Texts() const {
  std::vector<std::string> out;
  for (const auto& e : shown) out.push_back(e.text);
  return out;
}

namespace {

// Without a desktop the message goes to standard error and takes the first button.
class ConsoleMessageService : public MessageService {
 public:
  int Show(const std::string& text, const std::string& title, unsigned style) override {
    std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
    return DefaultAnswer(style);
  }
};

ConsoleMessageService g_consoleMessages;
MessageService* g_messages = nullptr;
FileDialogService* g_fileDialogs = nullptr;
HelpService* g_help = nullptr;
EditorService* g_editor = nullptr;

class SystemClock : public Clock {
 public:
  std::time_t Now() override { return std::time(nullptr); }
  void Wait(int ms) override {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
};
SystemClock g_systemClock;
Clock* g_clock = nullptr;

class LocalProcessRunner : public ProcessRunner {
 public:
  ProcessResult Run(const std::string& program, const std::vector<std::string>& args,
                    int timeoutMs) override {
    return RunProcess(program, args, timeoutMs);
  }
};
LocalProcessRunner g_localRunner;
ProcessRunner* g_runner = nullptr;

std::string g_appFolderOverride;

std::vector<char*> Argv(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

void SetMessageService(MessageService* service) { g_messages = service; }
MessageService& Messages() { return g_messages ? *g_messages : g_consoleMessages; }
int ShowMessage(const std::string& text, unsigned style, const std::string& title) {
  return Messages().Show(text, title, style);
}

// ---- file dialogs --------------------------------------------------------
void SetFileDialogService(FileDialogService* service) { g_fileDialogs = service; }
FileDialogService* FileDialogs() { return g_fileDialogs; }

std::optional<std::string> ScriptedFileDialogService::OpenFile(const std::string& title,
                                                               const std::string& filters,
                                                               const std::string& defaultExt,
                                                               const std::string& defaultName) {
  requests.push_back(Request{title, filters, defaultExt, defaultName});
  if (answers.empty()) return std::nullopt;
  auto a = answers.front();
  answers.pop_front();
  return a;
}

// ---- help and editor -----------------------------------------------------
void SetHelpService(HelpService* service) { g_help = service; }
void ShowHelp(int contextId) {
  if (g_help) g_help->ShowTopic(contextId);
}

void SetEditorService(EditorService* service) { g_editor = service; }
bool OpenInEditor(const std::string& path) { return g_editor ? g_editor->Open(path) : false; }

// ---- clock ---------------------------------------------------------------
void SetClock(Clock* clock) { g_clock = clock; }
Clock& GetClock() { return g_clock ? *g_clock : g_systemClock; }

// ---- child processes -----------------------------------------------------
void SetProcessRunner(ProcessRunner* runner) { g_runner = runner; }
ProcessRunner& Processes() { return g_runner ? *g_runner : g_localRunner; }

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         int timeoutMs) {
  ProcessResult result;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return result;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);

  // Without a separator the program is looked up on PATH, as the system does.
  std::vector<char*> argv = Argv(program, args);
  pid_t pid = -1;
  int rc = program.find('/') == std::string::npos
               ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
               : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return result;
  }

  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  char buffer[4096];
  for (;;) {
    int waitMs = -1;
    if (timeoutMs > 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                      deadline - std::chrono::steady_clock::now())
                      .count();
      if (left <= 0) {
        result.timedOut = true;
        kill(pid, SIGKILL);
        break;
      }
      waitMs = static_cast<int>(std::min<long long>(left, INT_MAX));
    }
    pollfd p{fds[0], POLLIN, 0};
    int n = poll(&p, 1, waitMs);
    if (n < 0) {
      if (errno == EINTR) continue;
      kill(pid, SIGKILL);
      break;
    }
    if (n == 0) continue;  // the deadline is checked at the top
    ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (got == 0) break;  // every writer closed: the child is done with its output
    result.output.append(buffer, static_cast<size_t>(got));
  }
  close(fds[0]);

  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.started = true;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

bool StartDetached(const std::string& program, const std::vector<std::string>& args) {
  // A double fork leaves no child for this process to reap.
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    setsid();
    pid_t grandchild = fork();
    if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
    int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      dup2(devnull, 0);
      dup2(devnull, 1);
      dup2(devnull, 2);
    }
    std::vector<char*> argv = Argv(program, args);
    execvp(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// ---- program folder ------------------------------------------------------
std::string AppFolder() {
  if (!g_appFolderOverride.empty()) return g_appFolderOverride;
  std::string path(PATH_MAX, '\0');
  ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
  if (n <= 0) return "./";
  path.resize(static_cast<size_t>(n));
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

void SetAppFolderOverride(const std::string& folder) {
  g_appFolderOverride = folder;
  if (!g_appFolderOverride.empty() && g_appFolderOverride.back() != '/') g_appFolderOverride += '/';
}

// ---- one instance --------------------------------------------------------
namespace {

// A folder of the user's own that no one else can write: created with mode
// 0700 when missing, and taken only when it is a real folder (no link), owned
// by the user and closed to everyone else.
bool PrivateFolder(const std::string& folder) {
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st{};
  return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
         (st.st_mode & 077) == 0;
}

}  // namespace

InstanceGuard::InstanceGuard(std::string name) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string folder;
  struct stat st{};
  if (runtime && *runtime && stat(runtime, &st) == 0 && S_ISDIR(st.st_mode)) {
    folder = runtime;
  } else {
    // Without a runtime folder the lock goes into a folder of the user's own
    // under the temporary folder: a lock file at a fixed name in the shared
    // folder could be taken (or planted) by another user.
    const char* temp = std::getenv("TMPDIR");
    folder = (temp && temp[0] == '/') ? temp : "/tmp";
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    folder += "/" + name + "-" + std::to_string(getuid());
    privateFolder_ = folder;
  }
  path_ = folder + "/" + name + "-" + std::to_string(getuid()) + ".lock";
}

InstanceGuard::~InstanceGuard() { Release(); }

bool InstanceGuard::Acquire() {
  if (fd_ >= 0) return true;
  // No lock to be had (a folder that is not safely the user's own, a lock
  // that cannot be created): the user is not kept out.
  if (!privateFolder_.empty() && !PrivateFolder(privateFolder_)) return true;
  int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void InstanceGuard::Release() {
  if (fd_ < 0) return;
  flock(fd_, LOCK_UN);
  close(fd_);
  fd_ = -1;
}

// ---- one writer per project ----------------------------------------------
namespace {

std::string UserName() {
  if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return pw->pw_name;
  const char* user = std::getenv("USER");
  return user && *user ? user : "uid " + std::to_string(geteuid());
}

std::string MachineName() {
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0 || !host[0]) return "an unknown machine";
  return host;
}

// The holder's text of a lock file: "<user> on <machine> since <time>" from
// its three lines (user, machine, seconds since 1970).
std::string HolderText(int fd) {
  char data[1024] = {};
  const ssize_t n = pread(fd, data, sizeof data - 1, 0);
  std::string text(data, n > 0 ? static_cast<std::size_t>(n) : 0);
  std::string lines[3];
  std::size_t at = 0;
  for (std::string& line : lines) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) break;
    line = text.substr(at, end - at);
    at = end + 1;
  }
  if (lines[0].empty()) {
    // A lock file that names no one (its holder could not write it, as on a
    // full disk): its owner made it.
    struct stat st {};
    if (fstat(fd, &st) != 0) return "a program whose lock file names no one";
    const passwd* pw = getpwuid(st.st_uid);
    return (pw && pw->pw_name ? std::string(pw->pw_name) : "uid " + std::to_string(st.st_uid)) +
           " (the lock file does not say on which machine or since when)";
  }
  std::string holder = lines[0] + " on " + lines[1];
  char* end = nullptr;
  const long long since = std::strtoll(lines[2].c_str(), &end, 10);
  if (end && *end == '\0' && !lines[2].empty()) {
    const std::time_t t = static_cast<std::time_t>(since);
    std::tm local{};
    char when[64];
    if (localtime_r(&t, &local) && std::strftime(when, sizeof when, "%d %B %Y %H:%M", &local) > 0)
      holder += std::string(" since ") + when;
  }
  return holder;
}

bool SameFile(int fd, const std::string& path) {
  struct stat open {}, named {};
  return fstat(fd, &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

}  // namespace

ProjectLock::~ProjectLock() { Release(); }

namespace {

// Why what stands at the lock path cannot be the project's lock file; "" when
// it can (a regular file of one name).
std::string NoLockFile(const std::string& path, const struct stat& st) {
  const std::string file = "its lock file " + path;
  if (S_ISLNK(st.st_mode)) {
    char target[PATH_MAX + 1] = {};
    const ssize_t n = readlink(path.c_str(), target, PATH_MAX);
    return file + " is a link" + (n > 0 ? " to " + std::string(target, static_cast<std::size_t>(n)) : std::string()) +
           ", not a lock file; remove the link and open the project again";
  }
  if (S_ISDIR(st.st_mode)) return file + " is a folder; remove the folder and open the project again";
  if (!S_ISREG(st.st_mode)) return file + " is not a regular file; remove it and open the project again";
  if (st.st_nlink != 1)
    return file + " has more than one name (a hard link); remove it and open the project again";
  return {};
}

}  // namespace

bool ProjectLock::Acquire(const std::string& path) {
  Release();
  holder_.clear();
  problem_.clear();
  stale_.clear();
  // A holder that releases removes the file while it still holds the lock; a
  // lock taken on a file that is no longer under the name is taken again.
  for (int attempt = 0; attempt < 5; ++attempt) {
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0) {
      problem_ = NoLockFile(path, st);
      if (!problem_.empty()) return false;
    }
    // Never through a link (O_NOFOLLOW), never waiting on a FIFO.
    constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    const bool writable = fd >= 0;
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
      // Another user's lock file, or one in a folder this user may not
      // write: flock needs no more than a descriptor opened for reading.
      fd = open(path.c_str(), O_RDONLY | kFlags);
      // No lock file, and none can be made: nothing can be saved here either.
      if (fd < 0 && errno == ENOENT) return true;
      if (fd < 0 && errno != ELOOP) {
        problem_ = "its lock file " + path + " cannot be opened (" + std::strerror(errno) +
                   "), so whether another program has it open cannot be told";
        return false;
      }
    }
    if (fd < 0) {
      // No folder to lock in: nothing can be saved there either.
      if (errno == ENOENT || errno == ENOTDIR) return true;
      // No lock file can be made (a folder out of inodes, too many open
      // files): a second program would not be kept out.
      if (errno != ELOOP) {
        problem_ = "its lock file " + path + " cannot be created (" + std::strerror(errno) +
                   "), so a second program could open the project beside this one";
        return false;
      }
      // A link planted since the look above.
      if (lstat(path.c_str(), &st) == 0) problem_ = NoLockFile(path, st);
      if (problem_.empty()) problem_ = "its lock file " + path + " is a link; remove it and open the project again";
      return false;
    }
    if (fstat(fd, &st) != 0 || !(problem_ = NoLockFile(path, st)).empty()) {
      close(fd);
      if (problem_.empty()) problem_ = "its lock file " + path + " cannot be examined";
      return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      holder_ = HolderText(fd);
      close(fd);
      return false;
    }
    if (!SameFile(fd, path)) {
      close(fd);
      continue;
    }
    // Nobody holds it: a file another user's program left behind when it
    // ended. Said as such, and replaced by a lock file of this user's where
    // the folder allows (so that the next one kept out is told who has it).
    if (st.st_uid != geteuid() && st.st_size > 0 && stale_.empty()) {
      stale_ = HolderText(fd);
      if (!writable && unlink(path.c_str()) == 0) {
        close(fd);
        continue;
      }
    }
    if (writable) {
      const std::string who = UserName() + "\n" + MachineName() + "\n" +
                              std::to_string(static_cast<long long>(GetClock().Now())) + "\n";
      // On a full disk the holder's name cannot be written, nor can anything
      // be saved: the project stays closed, and the user is told why.
      const ssize_t written = ftruncate(fd, 0) == 0 ? pwrite(fd, who.data(), who.size(), 0) : -1;
      if (written != static_cast<ssize_t>(who.size())) {
        const int error = written < 0 ? errno : ENOSPC;
        if (SameFile(fd, path)) unlink(path.c_str());
        close(fd);
        problem_ = "its lock file " + path + " cannot be written (" + std::strerror(error) +
                   "), and nothing can be saved in its folder";
        return false;
      }
    }
    fd_ = fd;
    path_ = path;
    return true;
  }
  // The file was replaced under this program at every attempt.
  problem_ = "its lock file " + path + " keeps being replaced by another program";
  return false;
}

void ProjectLock::Release() {
  if (fd_ < 0) return;
  if (SameFile(fd_, path_)) unlink(path_.c_str());
  flock(fd_, LOCK_UN);
  close(fd_);
  fd_ = -1;
  path_.clear();
}

}  // namespace platform
