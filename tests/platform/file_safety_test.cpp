// What a hostile or unlucky file system can do to the platform's file helpers
// and the single-instance lock: special files, endless lines, links, read-only
// files, text cut between characters, a shared temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "services.h"
#include "test_support.h"
#include "textfile.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

mode_t ModeOf(const std::string& path) {
  struct stat st{};
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Sets (or, with no value, removes) an environment variable for the life of
// the object.
class EnvSetting {
 public:
  EnvSetting(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~EnvSetting() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(TextFiles, Utf8TextIsCutOnlyBetweenCharacters) {
  struct Case {
    std::string text;
    size_t limit;
    std::string kept;
  };
  const std::string ae = "\xC3\xA4";              // ä, two bytes
  const std::string euro = "\xE2\x82\xAC";        // €, three bytes
  const std::string clef = "\xF0\x9D\x84\x9E";    // 𝄞, four bytes
  const Case cases[] = {
      {"Tr" + ae + "ger1", 49, "Tr" + ae + "ger1"},  // short enough: whole
      {"Tr" + ae + "ger1", 3, "Tr"},                 // the limit falls inside ä
      {"Tr" + ae + "ger1", 4, "Tr" + ae},
      {euro + euro, 5, euro},
      {clef + "x", 3, ""},
      {clef + "x", 4, clef},
      {"abc", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::Utf8Prefix(c.text, c.limit), c.kept) << c.text << " " << c.limit;
}

TEST(TextFiles, ALineBeyondTheLimitFailsTheStream) {
  const std::string longest(platform::kMaxLineLength, 'x');
  {
    std::istringstream in(longest + "\r\nnext\n");
    std::string line;
    ASSERT_TRUE(platform::ReadLine(in, line));
    EXPECT_EQ(line.size(), longest.size());
    ASSERT_TRUE(platform::ReadLine(in, line));
    EXPECT_EQ(line, "next");
  }
  std::istringstream in("first\n" + longest + "xx\nnext\n");
  std::string line;
  ASSERT_TRUE(platform::ReadLine(in, line));
  EXPECT_FALSE(platform::ReadLine(in, line));
  EXPECT_TRUE(in.fail());
  EXPECT_FALSE(in.eof());
  EXPECT_FALSE(platform::ReadLine(in, line));  // nothing more is read
}

// Opening a FIFO for reading waits for a writer and /dev/zero never ends: both
// are refused at once, as is a folder. A regular file (also through a link)
// reads as usual.
TEST(TextFiles, OnlyRegularFilesAreOpenedForReading) {
  TempDir dir;
  const std::string fifo = dir / "session.vkd";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = dir / "zero.vkd";
  fs::create_symlink("/dev/zero", zero);
  const std::string plain = dir / "plain.vkd";
  WriteFile(plain, "one\r\ntwo");
  const std::string linked = dir / "linked.vkd";
  fs::create_symlink(plain, linked);

  for (const std::string& path : {fifo, zero, dir.str(), dir / "missing"}) {
    platform::InputFile in;
    EXPECT_FALSE(in.Open(path)) << path;
    EXPECT_FALSE(in.is_open());
    std::string line;
    EXPECT_FALSE(platform::ReadLine(in, line));
  }
  for (const std::string& path : {plain, linked}) {
    platform::InputFile in(path);
    ASSERT_TRUE(in.is_open()) << path;
    std::string line;
    ASSERT_TRUE(platform::ReadLine(in, line));
    EXPECT_EQ(line, "one");
    ASSERT_TRUE(platform::ReadLine(in, line));
    EXPECT_EQ(line, "two");
    EXPECT_FALSE(platform::ReadLine(in, line));
  }
}

TEST(TextFiles, AtomicWriteKeepsLinksPermissionsAndReadOnlyFiles) {
  TempDir dir;
  // A linked file is written at its target; the link stays a link.
  fs::create_directory(dir / "store");
  const std::string target = dir / "store/Tower.vkd";
  WriteFile(target, "old");
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  const std::string link = dir / "Tower.vkd";
  fs::create_symlink("store/Tower.vkd", link);
  ASSERT_TRUE(platform::WriteFileAtomically(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(target), "new");
  // The replaced file keeps the old file's permissions.
  EXPECT_EQ(ModeOf(target), 0640u);

  // A read-only file is refused and left as it is (root included).
  const std::string locked = dir / "Locked.vkd";
  WriteFile(locked, "kept");
  ASSERT_EQ(chmod(locked.c_str(), 0444), 0);
  EXPECT_FALSE(platform::WriteFileAtomically(locked, "lost"));
  EXPECT_EQ(ReadFile(locked), "kept");
  EXPECT_EQ(ModeOf(locked), 0444u);

  // Nothing but the files themselves is left in the folders.
  EXPECT_EQ(testing_support::NamesUnder(dir.path()),
            (std::vector<std::string>{"Locked.vkd", "Tower.vkd", "Tower.vkd", "store"}));
}

// Without a runtime folder the lock lives in a folder of the user's own,
// made with mode 0700; a folder under that name that others may write, or a
// link standing there, is not used.
TEST(InstanceGuard, WithoutARuntimeFolderTheLockIsInAPrivateFolder) {
  TempDir dir;
  EnvSetting runtime("XDG_RUNTIME_DIR", std::nullopt);
  EnvSetting temp("TMPDIR", dir.str());
  const std::string own = dir / ("varek-" + std::to_string(getuid()));
  {
    platform::InstanceGuard guard;
    ASSERT_TRUE(guard.Acquire());
    EXPECT_TRUE(guard.Held());
    EXPECT_EQ(guard.Path().rfind(own + "/", 0), 0u) << guard.Path();
    EXPECT_TRUE(fs::is_directory(own));
    EXPECT_EQ(ModeOf(own), 0700u);
  }
  fs::remove_all(own);

  // Planted by someone else: open to everyone.
  fs::create_directory(own);
  ASSERT_EQ(chmod(own.c_str(), 0777), 0);
  {
    platform::InstanceGuard guard;
    EXPECT_TRUE(guard.Acquire());  // the user is not kept out
    EXPECT_FALSE(guard.Held());
    EXPECT_FALSE(fs::exists(guard.Path()));
  }
  fs::remove_all(own);

  // A link to a folder of the user's own is no folder of the lock's.
  fs::create_directory(dir / "elsewhere");
  ASSERT_EQ(chmod((dir / "elsewhere").c_str(), 0700), 0);
  fs::create_directory_symlink(dir / "elsewhere", own);
  {
    platform::InstanceGuard guard;
    EXPECT_TRUE(guard.Acquire());
    EXPECT_FALSE(guard.Held());
  }
  EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
  fs::remove(own);

  // Owned by another user (only root can set that up).
  if (getuid() == 0) {
    fs::create_directory(own);
    ASSERT_EQ(chmod(own.c_str(), 0700), 0);
    ASSERT_EQ(chown(own.c_str(), 65534, 65534), 0);
    platform::InstanceGuard guard;
    EXPECT_TRUE(guard.Acquire());
    EXPECT_FALSE(guard.Held());
  }
}

}  // namespace
