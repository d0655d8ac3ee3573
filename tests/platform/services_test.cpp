/*
 * Runs real programs, locks, files and Qt windows to pin down what the platform layer promises its
 * callers. The process, lock and file tests lean on the POSIX system under them: /bin/sh, file
 * modes and the user id. The help test shows real widgets, so a QApplication has to exist before
 * it starts. Order matters inside some tests: the instance guards and the help service are asked
 * again after each change of state, and the answer has to follow.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <QApplication>
#include <QDialog>

#include "desktop_services.h"
#include "numeric.h"
#include "services.h"
#include "test_support.h"
#include "textfile.h"
#include "widgets.h"

using testing_support::TempDir;

TEST(ChildProcess, MergesOutputInOrderAndReportsTheExitCode) {
  // The second word goes to standard error, so this order is sure only when both streams share one
  // channel; two separate pipes would lose it.
  auto r = platform::RunProcess("/bin/sh", {"-c", "echo one; echo two >&2; echo three; exit 3"}, 10000);
  EXPECT_TRUE(r.started);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.output, "one\ntwo\nthree\n");
}

TEST(ChildProcess, ArgumentsReachTheProgramUntouchedByAnyShell) {
  // echo joins its arguments with single spaces, so the output cannot tell whether "a b" arrived
  // as one; the unexpanded $HOME and the plain semicolon show that no shell parsed the line.
  auto r = platform::RunProcess("/bin/echo", {"a b", "$HOME", "; rm -rf x"}, 10000);
  EXPECT_EQ(r.output, "a b $HOME ; rm -rf x\n");
}

TEST(ChildProcess, StandardInputIsEmptyAndAHangingChildIsKilled) {
  // Without arguments cat copies its input until the end, so it finishes here only because that
  // input ends at once.
  auto r = platform::RunProcess("/bin/cat", {}, 10000);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.output, "");
  auto slow = platform::RunProcess("/bin/sleep", {"30"}, 200);
  EXPECT_TRUE(slow.timedOut);
  auto missing = platform::RunProcess("/nonexistent/program", {}, 1000);
  EXPECT_FALSE(missing.started);
}

TEST(InstanceGuard, ASecondHolderIsRefusedUntilTheFirstReleases) {
  std::string name = "varek-test-" + std::to_string(getpid());
  // Both guards live in one process, so the lock has to tell holders apart there too; a classic
  // fcntl record lock would let the second in.
  platform::InstanceGuard first(name), second(name);
  EXPECT_TRUE(first.Acquire());
  EXPECT_FALSE(second.Acquire());
  first.Release();
  EXPECT_TRUE(second.Acquire());
  second.Release();
  unlink(first.Path().c_str());
}

TEST(TextFiles, LinesEndInCrlfAndAreReadWithEitherEnd) {
  std::ostringstream out;
  platform::WriteLine(out, "BeginBeamData");
  EXPECT_EQ(out.str(), "BeginBeamData\r\n");
  std::string longLine(400, 'x');
  std::istringstream in("a\r\nb\n" + longLine + "\r\nlast");
  std::string line;
  std::vector<std::string> lines;
  while (platform::ReadLine(in, line)) lines.push_back(line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "a");
  EXPECT_EQ(lines[1], "b");
  EXPECT_EQ(lines[2], longLine);
  EXPECT_EQ(lines[3], "last");

  // A lone CR ends a line, each of a run an empty one; CRs before LF end one.
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\rb\rc", {"a", "b", "c"}},
      {"a\r\rb\r", {"a", "", "b"}},
      {"a\r\r\nb\r\r\r\n", {"a", "b"}},
      {"a\r\r", {"a", ""}},
      {"\r\n\r", {"", ""}},
  };
  for (const Case& c : cases) {
    std::istringstream text(c.text);
    std::vector<std::string> read;
    while (!platform::NoMoreLines(text) && platform::ReadLine(text, line)) read.push_back(line);
    EXPECT_EQ(read, c.lines) << testing::PrintToString(c.text);
    EXPECT_FALSE(platform::ReadLine(text, line));
  }
}

TEST(TextFiles, AtomicWriteReplacesOnlyOnSuccess) {
  TempDir dir;
  std::string path = dir / "session.vkd";
  testing_support::WriteFile(path, "old");
  EXPECT_TRUE(platform::WriteFileAtomically(path, "new\r\n"));
  EXPECT_EQ(testing_support::ReadFile(path), "new\r\n");
  if (getuid() != 0) {  // root writes into read-only folders anyway
    // The file itself stays writable, so writing it in place would succeed; the refusal shows that
    // the write needs to change the folder.
    chmod(dir.str().c_str(), 0500);
    EXPECT_FALSE(platform::WriteFileAtomically(path, "lost"));
    chmod(dir.str().c_str(), 0700);
    EXPECT_EQ(testing_support::ReadFile(path), "new\r\n");
  }
  EXPECT_FALSE(platform::WriteFileAtomically(dir / "missing/folder/x", "y"));
}

TEST(Numeric, SaturatingConversion) {
  EXPECT_EQ(platform::SaturatingInt(1e300), 2147483647);
  EXPECT_EQ(platform::SaturatingInt(-1e300), -2147483647 - 1);
  EXPECT_EQ(platform::SaturatingInt(std::nan("")), 0);
  // The fraction is cut towards zero; rounding down would give -3.
  EXPECT_EQ(platform::SaturatingInt(-2.9), -2);
  EXPECT_EQ(platform::Format("%5d|%s", 42, "x"), "   42|x");
}

TEST(DesktopServices, FileFiltersAndDialogUnits) {
  EXPECT_EQ(platform::QtFileFilters("Project Files (*.kpj)|*.kpj|All Files (*.*)|*.*||").toStdString(),
            "Project Files (*.kpj);;All Files (*)");
  // A dialog unit is a quarter of the base width or an eighth of the base height: 10 * 6 / 4 = 15
  // and 8 * 13 / 8 = 13.
  EXPECT_EQ(platform::DluX(10), 15);
  EXPECT_EQ(platform::DluY(8), 13);
}

// Help asked for from a modal dialog (the start dialog, the wizard) opens
// above it, belonging to it; without one it is a window of its own.
TEST(DesktopServices, HelpOpensAboveTheModalDialogThatAskedForIt) {
  platform::QtHelpService help;
  help.ShowTopic(1002);
  ASSERT_NE(help.Window(), nullptr);
  EXPECT_EQ(help.Window()->parentWidget(), nullptr);
  EXPECT_TRUE(help.Window()->isVisible());
  {
    QDialog start;
    start.setWindowModality(Qt::ApplicationModal);
    start.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &start);
    help.ShowTopic(1008);
    ASSERT_NE(help.Window(), nullptr);
    EXPECT_EQ(help.Window()->parentWidget(), &start);
    // A child widget is drawn inside its parent unless it carries a window flag, so having the
    // dialog as parent is not enough.
    EXPECT_TRUE(help.Window()->isWindow());
    EXPECT_TRUE(help.Window()->isVisible());
  }
  // The dialog closed and took its help window: the next is made anew.
  EXPECT_EQ(help.Window(), nullptr);
  help.ShowTopic(1002);
  ASSERT_NE(help.Window(), nullptr);
  EXPECT_EQ(help.Window()->parentWidget(), nullptr);
  // This window has no parent that would delete it.
  delete help.Window();
}

TEST(DesktopServices, HelpTopicsLieInTheProgramsHelpFolder) {
  platform::SetAppFolderOverride("/opt/varek");
  EXPECT_EQ(platform::HelpTopicPath(1002).toStdString(), "/opt/varek/Help/1002.html");
}
