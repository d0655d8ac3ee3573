/*
 * Isolates tests from one another and from the machine: state is reset before each test, while
 * temporary folders, limits and privileges are held by objects that undo them on destruction.
 * InstallCleanState must run before the tests do; from then on a listener resets the one shared
 * Services object and installs its members again. Golden comparisons and report files both go
 * through ReadFile, so they compare raw bytes.
 */
#include "test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "state.h"

namespace testing_support {

WithoutFileOverride::WithoutFileOverride() {
  if (geteuid() != 0) {
    active_ = true;
    return;
  }
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  // Version 3 of the capability call splits 64-bit sets over two structs of three 32-bit words,
  // hence the six words of saved_.
  __user_cap_data_struct saved[2]{};
  if (syscall(SYS_capget, &header, saved) != 0) return;
  static_assert(sizeof saved == sizeof saved_);
  std::memcpy(saved_, saved, sizeof saved);
  __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
  // Only the effective set shrinks. The permitted set keeps the three capabilities, which lets the
  // destructor raise them again. Their numbers are 1, 2 and 3, so the mask is 2 + 4 + 8 = 14, all
  // in the first struct.
  reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
  dropped_ = active_ = syscall(SYS_capset, &header, reduced) == 0;
}

WithoutFileOverride::~WithoutFileOverride() {
  if (!dropped_) return;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved[2]{};
  std::memcpy(saved, saved_, sizeof saved);
  syscall(SYS_capset, &header, saved);
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "varek-test-XXXXXX").string();
  char* made = mkdtemp(tmpl.data());
  path_ = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

TempDir::~TempDir() {
  std::error_code ec;
  // A test may have taken away its own rights to the folder, and without them its entries could
  // not be removed. The error_code overloads keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

std::vector<std::string> NamesUnder(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    names.push_back(e.path().filename().string());
  // Directory iteration has no set order; sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  // Stepping by one counts overlapping matches: "aa" stands twice in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::string SourceDir() {
  const char* d = std::getenv("VAREK_SOURCE_DIR");
  return d ? d : ".";
}

std::string Golden(const std::string& path) { return ReadFile(SourceDir() + "/tests/" + path); }

void ExpectGolden(const std::string& path, const std::string& text) {
  // Being set is enough, even to an empty value; nothing is compared then.
  if (std::getenv("VAREK_UPDATE_GOLDEN")) {
    WriteFile(SourceDir() + "/tests/" + path, text);
    return;
  }
  EXPECT_EQ(text, Golden(path)) << path;
}

ReportFile::ReportFile() : path_(dir_ / "Output.txt"), file_(std::fopen(path_.c_str(), "w")) {}

ReportFile::~ReportFile() {
  if (file_) std::fclose(file_);
}

std::string ReportFile::Text() {
  if (file_) std::fclose(file_);
  // Clearing the pointer lets Text() be called again and stops the destructor from closing the
  // file twice.
  file_ = nullptr;
  return ReadFile(path_);
}

Services& TestServices() {
  static Services services;
  return services;
}

namespace {
// Every test starts from the records' start values and fresh recording services.
class CleanState : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    VarekResetState();
    Services& s = TestServices();
    s.messages.shown.clear();
    s.messages.answers.clear();
    s.files.requests.clear();
    s.files.answers.clear();
    s.help.topics.clear();
    s.editor.opened.clear();
    s.editor.result = true;
    // Put back each time because a test may have moved the clock.
    s.clock.now = 1394010465;
    s.clock.waits.clear();
    platform::SetMessageService(&s.messages);
    platform::SetFileDialogService(&s.files);
    platform::SetHelpService(&s.help);
    platform::SetEditorService(&s.editor);
    platform::SetClock(&s.clock);
    platform::SetProcessRunner(nullptr);
    platform::SetAppFolderOverride("");
  }
};
}  // namespace

void InstallCleanState() {
  // Report dates in the tests do not depend on the machine's time zone.
  setenv("TZ", "UTC", 1);
  tzset();
  ::testing::UnitTest::GetInstance()->listeners().Append(new CleanState);
}

FileSizeLimit::FileSizeLimit(unsigned long long bytes) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return;
  oldSoft_ = limit.rlim_cur;
  // Only the soft limit changes, so an unprivileged process can raise it again afterwards. A value
  // above the hard limit is refused and leaves active_ false.
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit() {
  if (active_) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(oldSoft_);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
}

}  // namespace testing_support
