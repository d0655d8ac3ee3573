#include "slab_report.h"

#include <cstdio>
#include <filesystem>

#include "helpers.h"
#include "project_record.h"
#include "reports.h"
#include "services.h"
#include "session_block.h"
#include "slab_records.h"
#include "textfile.h"

namespace pages {

namespace {
bool PlainReportName() { return shell::IsPlainFileName(SlabSettings.OutputFile, sizeof SlabSettings.OutputFile - 1); }
}  // namespace

std::string SlabReportPath() { return theProject.ProjectDirectory + "/" + SlabSettings.OutputFile; }

SlabSaveResult SaveSlabReport() {
  if (!PlainReportName()) return SlabSaveResult::OpenFailed;
  const std::string path = SlabReportPath();
  std::error_code ec;
  const bool exists = std::filesystem::exists(path, ec);
  std::FILE* file = std::fopen(path.c_str(), exists ? "a" : "w");
  if (!file) return SlabSaveResult::OpenFailed;
  bool ok = true;
  if (!exists) ok = OutputHeader(file, ReportProductField, SlabReportTitle) >= 0;
  char date[20], time[20];
  date_time(date, time);
  const std::string when = platform::Format("%s - %s", date, time);
  if (ok)
    ok = slab_st_results(file, theProject.ProjectName.c_str(), theProject.ProjectDesignerName.c_str(), when.c_str(),
                         SlabId) >= 0;
  if (std::ferror(file)) ok = false;
  if (std::fclose(file) != 0) ok = false;
  return ok ? SlabSaveResult::Saved : SlabSaveResult::WriteFailed;
}

const char* SlabSaveMessage(SlabSaveResult result) {
  switch (result) {
    case SlabSaveResult::Saved:
      return "";
    case SlabSaveResult::OpenFailed:
      return "File open failed!";
    case SlabSaveResult::WriteFailed:
      return "Slab design result could not be written to the report file.\nCheck the disk and try again.";
  }
  return "";
}

void OpenSlabReport() {
  const std::string path = SlabReportPath();
  std::error_code ec;
  if (PlainReportName() && std::filesystem::is_regular_file(path, ec)) {
    platform::OpenInEditor(path);
    return;
  }
  platform::ShowMessage(path + "\nDesign result file not available!\nVerify the design result file name.");
}

}  // namespace pages
