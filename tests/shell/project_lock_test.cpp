// One writer per project: the lock in the project's folder keeps a second
// program out while the first has the project open (whoever and wherever it
// runs), says who holds it, goes with the program that took it, and a lock
// file left behind by a program that died keeps no one out.
#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app.h"
#include "modal.h"
#include "project_record.h"
#include "sheet.h"
#include "test_support.h"

using testing_support::TempDir;
using testing_support::TestServices;

namespace {

// A program that opens the project "Bridge" in `dir`; `sheets` counts the
// sheets it showed. Each has its own single-instance lock, as two users'
// programs (or two machines') have.
struct Program {
  Program(const TempDir& dir, int& sheets)
      : app("varek-lock-" + std::to_string(getpid()) + "-" + std::to_string(++count)), sheets(sheets) {
    app.startDialog = [&dir] {
      theProject.ProjectDirectory = dir.str();
      theProject.ProjectName = "Bridge";
      return 1;
    };
  }
  ~Program() { unlink(app.Guard().Path().c_str()); }
  shell::CVarekApp app;
  int& sheets;
  static inline int count = 0;
};

std::string Me() {
  const passwd* pw = getpwuid(geteuid());
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  return std::string(pw ? pw->pw_name : "") + " on " + host;
}

const std::string kLockFile = "Bridge.lock";

// Every sheet shown is counted and closed at once.
void CountSheets(int& sheets) {
  platform::SetModalRunner([&sheets](QDialog&) {
    ++sheets;
    return int(QDialog::Rejected);
  });
}

}  // namespace

TEST(ProjectLock, ASecondProgramIsToldWhoHasTheProjectAndKeptOut) {
  TempDir dir;
  testing_support::WriteFile(dir / "Bridge.vkd", "");
  int sheets = 0;
  Program first(dir, sheets), second(dir, sheets);
  std::vector<std::string> namesWhileOpen;
  platform::SetModalRunner([&](QDialog& d) {
    EXPECT_NE(dynamic_cast<shell::CVarekSheet*>(&d), nullptr);
    if (++sheets == 1) {
      namesWhileOpen = testing_support::NamesUnder(dir.path());
      second.app.InitInstance();  // the same project, while the first has it open
    }
    return int(QDialog::Rejected);
  });
  first.app.InitInstance();
  EXPECT_EQ(sheets, 1) << "the second program showed no sheet";
  EXPECT_EQ(namesWhileOpen, (std::vector<std::string>{"Bridge.lock", "Bridge.vkd"}));
  ASSERT_EQ(TestServices().messages.shown.size(), 1u);
  EXPECT_EQ(TestServices().messages.shown[0].text,
            "The project \"Bridge\" is open in Varek by " + Me() +
                " since 05 March 2014 09:07.\nIt can be opened when that session has ended.");

  // Closed, the project is free again and its lock file gone.
  EXPECT_FALSE(std::filesystem::exists(dir / kLockFile));
  TestServices().messages.shown.clear();
  sheets = 0;
  CountSheets(sheets);
  second.app.InitInstance();
  platform::SetModalRunner(nullptr);
  EXPECT_EQ(sheets, 1);
  EXPECT_TRUE(TestServices().messages.shown.empty());
}

TEST(ProjectLock, ALockLeftByAProgramThatDiedKeepsNoOneOut) {
  TempDir dir;
  testing_support::WriteFile(dir / "Bridge.vkd", "");
  // A program takes the lock and dies without releasing it.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::ProjectLock lock;
    _exit(lock.Acquire(dir / kLockFile) && lock.Held() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(std::filesystem::exists(dir / kLockFile)) << "the lock file is left behind";

  int sheets = 0;
  Program program(dir, sheets);
  CountSheets(sheets);
  program.app.InitInstance();
  platform::SetModalRunner(nullptr);
  EXPECT_EQ(sheets, 1);
  EXPECT_TRUE(TestServices().messages.shown.empty());
}

namespace {

// A user other than the one running the tests, for a second user's program.
constexpr uid_t kOtherUser = 65534;

std::string NameOf(uid_t uid) {
  const passwd* pw = getpwuid(uid);
  return pw ? pw->pw_name : "uid " + std::to_string(uid);
}

std::string Host() {
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  return host;
}

// Another user's program that takes the project's lock in a child process.
// With stayOpen it holds it until the object goes; without, the program ends
// at once without releasing it and leaves its lock file behind.
class OtherUsersProgram {
 public:
  OtherUsersProgram(const std::string& lockPath, bool stayOpen) {
    int ready[2], done[2];
    if (pipe(ready) != 0 || pipe(done) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(done[1]);
      if (setgroups(0, nullptr) != 0 || setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0) _exit(2);
      platform::ProjectLock lock;
      const char taken = lock.Acquire(lockPath) && lock.Held() ? '1' : '0';
      (void)!write(ready[1], &taken, 1);
      char c;
      if (stayOpen) (void)!read(done[0], &c, 1);
      _exit(0);  // without Release: the lock goes with the process, the file stays
    }
    close(ready[1]);
    close(done[0]);
    char c = 0;
    taken_ = read(ready[0], &c, 1) == 1 && c == '1';
    close(ready[0]);
    done_ = done[1];
    if (!stayOpen) End();
  }
  ~OtherUsersProgram() { End(); }
  bool Taken() const { return taken_; }
  void End() {
    if (done_ >= 0) close(done_);
    done_ = -1;
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int done_ = -1;
  bool taken_ = false;
};

// A project folder that a second user may write into, as a shared group folder is.
void Shared(const TempDir& dir) {
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  testing_support::WriteFile(dir / "Bridge.vkd", "");
}

std::string HeldBy(const std::string& who) {
  return "The project \"Bridge\" is open in Varek by " + who + " on " + Host() +
         " since 05 March 2014 09:07.\nIt can be opened when that session has ended.";
}

}  // namespace

// The first user's lock file is 0644, so the second user cannot open it for
// writing: the lock is still taken through a descriptor opened for reading,
// and the second user is kept out and told who has the project.
TEST(ProjectLock, AnotherUsersLockFileKeepsTheSecondUserOut) {
  if (geteuid() != 0) GTEST_SKIP() << "needs to run a program as another user";
  TempDir dir;
  Shared(dir);
  OtherUsersProgram other(dir / kLockFile, true);
  ASSERT_TRUE(other.Taken());
  struct stat st {};
  ASSERT_EQ(stat((dir / kLockFile).c_str(), &st), 0);
  ASSERT_EQ(st.st_uid, kOtherUser);
  ASSERT_EQ(st.st_mode & 0777, 0644u);

  int sheets = 0;
  {
    testing_support::WithoutFileOverride asAUser;
    ASSERT_TRUE(asAUser.active());
    Program program(dir, sheets);
    CountSheets(sheets);
    program.app.InitInstance();
    platform::SetModalRunner(nullptr);
  }
  EXPECT_EQ(sheets, 0);
  EXPECT_EQ(TestServices().messages.Texts(), std::vector<std::string>{HeldBy(NameOf(kOtherUser))});
}

// Another user's program ended without releasing its lock: the next user is
// told so (not silently let in beside nobody), takes the project over, and a
// third program is kept out, also when the stale file cannot be replaced.
TEST(ProjectLock, AStaleLockOfAnotherUserIsToldAndTakenOver) {
  if (geteuid() != 0) GTEST_SKIP() << "needs to run a program as another user";
  const std::string stale = "The project \"Bridge\" was left open by " + NameOf(kOtherUser) + " on " + Host() +
                            " since 05 March 2014 09:07, whose program has ended without closing it.\n"
                            "It is open here now.";
  struct Case {
    const char* what;
    bool replaceable;  // the folder lets this user remove the other's file
  } cases[] = {{"in a shared folder", true}, {"in a sticky folder of the other user", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestServices().messages.shown.clear();
    TempDir dir;
    Shared(dir);
    if (!c.replaceable) {
      ASSERT_EQ(chown(dir.str().c_str(), kOtherUser, kOtherUser), 0);
      ASSERT_EQ(chmod(dir.str().c_str(), 01777), 0);
    }
    ASSERT_TRUE(OtherUsersProgram(dir / kLockFile, false).Taken());
    ASSERT_TRUE(std::filesystem::exists(dir / kLockFile)) << "the lock file is left behind";

    int sheets = 0;
    uid_t ownerWhileOpen = 0;
    {
      testing_support::WithoutFileOverride asAUser;
      ASSERT_TRUE(asAUser.active());
      Program first(dir, sheets), third(dir, sheets);
      platform::SetModalRunner([&](QDialog&) {
        if (++sheets == 1) {
          struct stat st {};
          stat((dir / kLockFile).c_str(), &st);
          ownerWhileOpen = st.st_uid;
          third.app.InitInstance();  // the same project, while the first has it open
        }
        return int(QDialog::Rejected);
      });
      first.app.InitInstance();
      platform::SetModalRunner(nullptr);
    }
    EXPECT_EQ(sheets, 1) << "the third program showed no sheet";
    const std::vector<std::string> shown = TestServices().messages.Texts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], stale);
    // A replaced lock file names its new holder; one that could not be
    // replaced still names the program that left it, and keeps everyone out.
    EXPECT_EQ(shown[1], HeldBy(c.replaceable ? NameOf(geteuid()) : NameOf(kOtherUser)));
    EXPECT_EQ(ownerWhileOpen, c.replaceable ? geteuid() : kOtherUser);
    if (!c.replaceable) {
      ASSERT_EQ(chown(dir.str().c_str(), 0, 0), 0);
    }
  }
}

// What stands at the lock path and is no lock file keeps the project closed,
// says why, and is neither followed nor written: a link (to a file, or to
// one that does not exist), a hard link, a folder, a FIFO.
TEST(ProjectLock, WhatIsNoLockFileKeepsTheProjectClosed) {
  TempDir dir, elsewhere;
  testing_support::WriteFile(dir / "Bridge.vkd", "");
  const std::string victim = elsewhere / "victim", missing = elsewhere / "missing";
  testing_support::WriteFile(victim, "theirs");
  const std::string lock = dir / kLockFile;
  struct Case {
    const char* what;
    std::function<void()> plant;
    std::string why;
  } cases[] = {
      {"a link to a file", [&] { std::filesystem::create_symlink(victim, lock); },
       "is a link to " + victim + ", not a lock file; remove the link and open the project again"},
      {"a link to no file", [&] { std::filesystem::create_symlink(missing, lock); },
       "is a link to " + missing + ", not a lock file; remove the link and open the project again"},
      {"a hard link", [&] { std::filesystem::create_hard_link(victim, lock); },
       "has more than one name (a hard link); remove it and open the project again"},
      {"a folder", [&] { std::filesystem::create_directory(lock); },
       "is a folder; remove the folder and open the project again"},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); },
       "is not a regular file; remove it and open the project again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(lock);
    c.plant();
    TestServices().messages.shown.clear();
    int sheets = 0;
    Program program(dir, sheets);
    CountSheets(sheets);
    program.app.InitInstance();
    platform::SetModalRunner(nullptr);
    EXPECT_EQ(sheets, 0);
    EXPECT_EQ(TestServices().messages.Texts(),
              std::vector<std::string>{"The project \"Bridge\" cannot be opened: its lock file " + lock + " " + c.why +
                                       "."});
    EXPECT_EQ(testing_support::ReadFile(victim), "theirs");
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(lock)));
  }
}

namespace {

// A small file system of its own mounted over a folder while the object
// lives (only root may mount one).
class SmallFileSystem {
 public:
  SmallFileSystem(const std::string& folder, const std::string& options) : folder_(folder) {
    mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

// Files until no more can be made.
void UseUpInodes(const TempDir& dir) {
  for (int i = 0; i < 1000; ++i) {
    const int fd = open((dir / ("f" + std::to_string(i))).c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0) return;
    close(fd);
  }
}

// Data until no more can be written.
void UseUpSpace(const TempDir& dir) {
  const int fd = open((dir / "fill").c_str(), O_WRONLY | O_CREAT, 0644);
  const std::string block(4096, 'x');
  while (fd >= 0 && write(fd, block.data(), block.size()) > 0) {
  }
  if (fd >= 0) close(fd);
}

}  // namespace

// Where no lock file can be made (a folder out of inodes) or its holder's
// name cannot be written into it (a full disk), the project stays closed and
// the user is told the true reason, not that someone has it open; nothing is
// left behind.
TEST(ProjectLock, ALockThatCannotBeTakenKeepsTheProjectClosedAndSaysWhy) {
  if (geteuid() != 0) GTEST_SKIP() << "needs to mount a small file system";
  struct Case {
    const char* what;
    const char* options;
    std::function<void(const TempDir&)> useUp;
    std::string why;
  } cases[] = {
      {"a folder out of inodes", "nr_inodes=16,size=1m", UseUpInodes,
       "cannot be created (No space left on device), so a second program could open the project beside this one"},
      {"a full disk", "size=64k", UseUpSpace,
       "cannot be written (No space left on device), and nothing can be saved in its folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    SmallFileSystem fs(dir.str(), c.options);
    if (!fs.mounted()) GTEST_SKIP() << "cannot mount a small file system";
    testing_support::WriteFile(dir / "Bridge.vkd", "");
    c.useUp(dir);
    TestServices().messages.shown.clear();
    int sheets = 0;
    Program program(dir, sheets);
    CountSheets(sheets);
    program.app.InitInstance();
    platform::SetModalRunner(nullptr);
    EXPECT_EQ(sheets, 0);
    EXPECT_EQ(TestServices().messages.Texts(),
              std::vector<std::string>{"The project \"Bridge\" cannot be opened: its lock file " + (dir / kLockFile) +
                                       " " + c.why + "."});
    EXPECT_FALSE(std::filesystem::exists(dir / kLockFile));
  }
}

// A lock file held without a name in it (its holder could not write one) is
// told by its owner, not as "another user".
TEST(ProjectLock, ALockFileThatNamesNoOneIsToldByItsOwner) {
  TempDir dir;
  testing_support::WriteFile(dir / "Bridge.vkd", "");
  const int held = open((dir / kLockFile).c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  int sheets = 0;
  Program program(dir, sheets);
  CountSheets(sheets);
  program.app.InitInstance();
  platform::SetModalRunner(nullptr);
  close(held);
  EXPECT_EQ(sheets, 0);
  EXPECT_EQ(TestServices().messages.Texts(),
            std::vector<std::string>{"The project \"Bridge\" is open in Varek by " + NameOf(geteuid()) +
                                     " (the lock file does not say on which machine or since when).\n"
                                     "It can be opened when that session has ended."});
}
