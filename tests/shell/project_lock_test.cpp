// One writer per project: the lock in the project's folder keeps a second
// program out while the first has the project open (whoever and wherever it
// runs), says who holds it, goes with the program that took it, and a lock
// file left behind by a program that died keeps no one out.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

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
