// Helpers shared by the test programs.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "services.h"

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
// The names of everything under a folder (its subfolders' too), sorted.
std::vector<std::string> NamesUnder(const std::filesystem::path& folder);
// How many times `what` stands in text.
int Count(const std::string& text, const std::string& what);
// The repository's folder. Tests read nothing outside it.
std::string SourceDir();

// Golden files, named by their path under tests/ ("beam/golden/worked_nmm.block").
// Golden gives the file's bytes. ExpectGolden compares text with the file byte
// for byte; with VAREK_UPDATE_GOLDEN set in the environment it writes the file
// from text instead (review the difference before committing it).
std::string Golden(const std::string& path);
void ExpectGolden(const std::string& path, const std::string& text);

// A report file in a fresh folder, open for a report writer; Text() closes it
// and gives its bytes.
class ReportFile {
 public:
  ReportFile();
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  FILE* get() { return file_; }
  std::string Text();

 private:
  TempDir dir_;
  std::string path_;
  FILE* file_;
};

// What the tests hand a report writer to print over its rows: the project,
// the designer, and the date and time of the tests' fixed clock as the
// writers print them.
inline constexpr const char* kReportProject = "Tower";
inline constexpr const char* kReportDesigner = "A. Rao";
inline constexpr const char* kReportDateTime = " 5/ 3/2014 -  9: 7:45";

// Files of this process may grow to `bytes` and no further while the object
// lives. The helper leaves SIGXFSZ alone: at its default, as a user's shell
// leaves it, a write beyond the limit ends the process unless the code under
// test ignores the signal as the program does at start
// (platform::IgnoreFileSizeSignal); then the write fails as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(unsigned long long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool active() const { return active_; }

 private:
  unsigned long long oldSoft_ = 0;
  bool active_ = false;
};

// Root may open any file and write into any folder; for the life of this
// object the calling thread gives up the capabilities that allow it, so that
// file permissions hold for it as for any user. active() is false when they
// could not be given up (and always true for another user).
class WithoutFileOverride {
 public:
  WithoutFileOverride();
  ~WithoutFileOverride();
  WithoutFileOverride(const WithoutFileOverride&) = delete;
  WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;
  bool active() const { return active_; }

 private:
  unsigned saved_[6] = {};  // the capability sets as the system gives them
  bool active_ = false, dropped_ = false;
};

// The services that every test starts with: recorded messages, scripted file
// dialogs, recorded help and editor, a fixed clock. Installed before each test.
struct Services {
  platform::RecordingMessageService messages;
  platform::ScriptedFileDialogService files;
  platform::RecordingHelpService help;
  platform::RecordingEditorService editor;
  platform::FixedClock clock{1394010465};  // 5 March 2014 09:07:45 UTC
};
Services& TestServices();

}  // namespace testing_support
