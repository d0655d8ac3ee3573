// The program's seams to the desktop: message boxes, file dialogs, help, the
// text editor, the clock and child processes. Each is one replaceable object;
// the Qt program installs desktop implementations at start, tests install
// recording ones, and nothing here ever blocks a test on a window.
#pragma once

#include <ctime>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// Message box styles and answers (the values of the Windows API, which the
// program's code keeps using).
enum : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_ABORTRETRYIGNORE = 0x2,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5,
  // "Save", "Don't Save" and "Cancel", answered IDYES, IDNO and IDCANCEL.
  MB_SAVEDONTSAVECANCEL = 0x7,
  MB_TYPEMASK = 0xf,
  MB_ICONHAND = 0x10,
  MB_ICONSTOP = 0x10,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_ICONASTERISK = 0x40,
  MB_ICONMASK = 0xf0
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

namespace platform {

// ---- message boxes -------------------------------------------------------
class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual int Show(const std::string& text, const std::string& title, unsigned style) = 0;
};

// Records every message and answers from a queue (or with the first button of
// the style when the queue is empty).
class RecordingMessageService : public MessageService {
 public:
  struct Entry {
    std::string text;
    std::string title;
    unsigned style;
  };
  std::vector<Entry> shown;
  std::deque<int> answers;
  int Show(const std::string& text, const std::string& title, unsigned style) override;
  std::vector<std::string> Texts() const;
};

// The first button of a style: IDOK, IDABORT, IDYES or IDRETRY.
int DefaultAnswer(unsigned style);

void SetMessageService(MessageService* service);  // nullptr restores the default
MessageService& Messages();
// The title is the program's name unless given.
int ShowMessage(const std::string& text, unsigned style = MB_OK, const std::string& title = "Varek");

// ---- file dialogs --------------------------------------------------------
class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // filters: pairs of name and pattern separated by "|", ending in "||":
  // "Text (*.txt)|*.txt|All files (*)|*||".
  virtual std::optional<std::string> OpenFile(const std::string& title, const std::string& filters,
                                              const std::string& defaultExt,
                                              const std::string& defaultName) = 0;
};
void SetFileDialogService(FileDialogService* service);
FileDialogService* FileDialogs();  // nullptr when none is installed

class ScriptedFileDialogService : public FileDialogService {
 public:
  struct Request {
    std::string title, filters, defaultExt, defaultName;
  };
  std::vector<Request> requests;
  std::deque<std::optional<std::string>> answers;
  std::optional<std::string> OpenFile(const std::string& title, const std::string& filters,
                                      const std::string& defaultExt,
                                      const std::string& defaultName) override;
};

// ---- help ----------------------------------------------------------------
class HelpService {
 public:
  virtual ~HelpService() = default;
  virtual void ShowTopic(int contextId) = 0;
};
class RecordingHelpService : public HelpService {
 public:
  std::vector<int> topics;
  void ShowTopic(int contextId) override { topics.push_back(contextId); }
};
void SetHelpService(HelpService* service);
void ShowHelp(int contextId);  // does nothing when no help service is installed

// ---- the text editor -----------------------------------------------------
class EditorService {
 public:
  virtual ~EditorService() = default;
  // Starts the editor on the file without waiting; false when it could not start.
  virtual bool Open(const std::string& path) = 0;
};
class RecordingEditorService : public EditorService {
 public:
  std::vector<std::string> opened;
  bool result = true;
  bool Open(const std::string& path) override {
    opened.push_back(path);
    return result;
  }
};
void SetEditorService(EditorService* service);
bool OpenInEditor(const std::string& path);

// ---- clock and waiting ---------------------------------------------------
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::time_t Now() = 0;
  virtual void Wait(int milliseconds) = 0;
};
class FixedClock : public Clock {
 public:
  explicit FixedClock(std::time_t t) : now(t) {}
  std::time_t now;
  std::vector<int> waits;
  std::time_t Now() override { return now; }
  void Wait(int ms) override {
    waits.push_back(ms);
    now += ms / 1000;
  }
};
void SetClock(Clock* clock);
Clock& GetClock();

// ---- child processes -----------------------------------------------------
struct ProcessResult {
  bool started = false;   // the program could be run
  bool timedOut = false;  // killed at the time limit
  int exitCode = -1;      // exit status, or -1 when it ended by a signal
  std::string output;     // standard output and error, in the order written
};
class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // Runs program with args (no shell), standard input from /dev/null, output
  // and error merged on one pipe, read to the end; the child is always reaped.
  virtual ProcessResult Run(const std::string& program, const std::vector<std::string>& args,
                            int timeoutMs) = 0;
};
void SetProcessRunner(ProcessRunner* runner);
ProcessRunner& Processes();

// The local (POSIX) implementation, the default.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         int timeoutMs);

// Starts a program detached, without waiting and without a shell.
bool StartDetached(const std::string& program, const std::vector<std::string>& args);

// ---- the program's folder -------------------------------------------------
// The folder of the running executable, ending in "/".
std::string AppFolder();
// Tests may point the program folder elsewhere; an empty text restores it.
void SetAppFolderOverride(const std::string& folder);

// ---- one instance ---------------------------------------------------------
// Holds a lock in the user's runtime folder while alive (without one, in
// "<temporary folder>/<name>-<uid>", a folder only the user can write).
// Acquire() is false when another process holds it.
class InstanceGuard {
 public:
  explicit InstanceGuard(std::string name = "varek");
  ~InstanceGuard();
  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;
  bool Acquire();
  void Release();
  bool Held() const { return fd_ >= 0; }
  std::string Path() const { return path_; }

 private:
  std::string path_;
  std::string privateFolder_;  // the folder made for the lock, when there is no runtime folder
  int fd_ = -1;
};

// ---- one writer per project ----------------------------------------------
// The lock that keeps a project to one program at a time, taken on a file in
// the project's folder while the project is open. The lock is the system's
// (flock), so it goes with the process however that ends and a lock file left
// behind never keeps anyone out; the file holds who took it (user, machine,
// time) for the one who is kept out, and is removed on Release(). A lock file
// that another user made (shared group folder, 0644) is locked through a
// descriptor opened for reading, which flock needs no more than that; what
// stands at the lock path is never followed and never written unless it is a
// regular file of one name.
class ProjectLock {
 public:
  ProjectLock() = default;
  ~ProjectLock();
  ProjectLock(const ProjectLock&) = delete;
  ProjectLock& operator=(const ProjectLock&) = delete;
  // True when this process now holds the lock on `path`, or when there is no
  // folder to lock in or one that cannot be written and holds no lock file
  // (that keeps no one out: nothing can be saved in it either). False when
  // another holds it (Holder() then says who: "<user> on <machine> since
  // <time>", or the lock file's owner when the file names no one), or when the
  // lock cannot be taken: what stands at the path is no lock file (a link, a
  // folder, a FIFO or device, a file of more than one name), a file that
  // cannot be opened at all, no lock file can be created (a folder out of
  // inodes) or written (a full disk) (Problem() then says what, in words that
  // follow "cannot be opened: ").
  bool Acquire(const std::string& path);
  void Release();
  bool Held() const { return fd_ >= 0; }
  const std::string& Holder() const { return holder_; }
  const std::string& Problem() const { return problem_; }
  // After a successful Acquire: who had left the lock, when it was another
  // user's program that ended without releasing it ("" otherwise).
  const std::string& Stale() const { return stale_; }

 private:
  std::string path_;
  std::string holder_;
  std::string problem_;
  std::string stale_;
  int fd_ = -1;
};

}  // namespace platform
