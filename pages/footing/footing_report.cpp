#include "footing_report.h"

#include <cstdio>
#include <filesystem>

#include "footing_records.h"
#include "helpers.h"
#include "project_record.h"
#include "reports.h"
#include "services.h"
#include "session_block.h"
#include "textfile.h"

namespace pages {

namespace {
bool IsPlainReportName(const char* name) { return shell::IsPlainFileName(name, sizeof FootSettings.OutputFile - 1); }
}  // namespace

std::string FootingReportPath() { return theProject.ProjectDirectory + "/" + FootSettings.OutputFile; }

FootingSave SaveFootingReport() {
  if (!IsPlainReportName(FootSettings.OutputFile)) return FootingSave::OpenFailed;
  const std::string path = FootingReportPath();
  std::error_code ec;
  const bool exists = std::filesystem::exists(path, ec);
  std::FILE* file = std::fopen(path.c_str(), exists ? "a" : "w");
  if (!file) return FootingSave::OpenFailed;
  bool ok = true;
  if (!exists) ok = OutputHeader(file, ReportProductField, FootReportTitle) >= 0;
  char date[20], time[20];
  date_time(date, time);
  const std::string when = platform::Format("%s - %s", date, time);
  if (ok)
    ok = foot_st_results(file, theProject.ProjectName.c_str(), theProject.ProjectDesignerName.c_str(), when.c_str(),
                         FootId) >= 0;
  if (std::ferror(file)) ok = false;
  if (std::fclose(file) != 0) ok = false;
  return ok ? FootingSave::Saved : FootingSave::WriteFailed;
}

const char* FootingSaveMessage(FootingSave result) {
  switch (result) {
    case FootingSave::OpenFailed:
      return "File open failed!";
    case FootingSave::WriteFailed:
      return "Footing design results could not be written completely to the report file.\n"
             "Check the disk and try again.";
    case FootingSave::Saved:
      break;
  }
  return nullptr;
}

void OpenFootingReport() {
  const std::string path = FootingReportPath();
  std::error_code ec;
  if (IsPlainReportName(FootSettings.OutputFile) && std::filesystem::is_regular_file(path, ec)) {
    platform::OpenInEditor(path);
    return;
  }
  platform::ShowMessage(path + "\nDesign result file not available!\nVerify the design result file name.");
}

}  // namespace pages
