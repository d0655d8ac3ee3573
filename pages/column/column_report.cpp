#include "column_report.h"

#include <cstdio>
#include <filesystem>

#include "column_records.h"
#include "helpers.h"
#include "project_record.h"
#include "reports.h"
#include "services.h"
#include "session_block.h"
#include "textfile.h"

namespace pages {

namespace {
bool PlainName(const char* name) { return shell::IsPlainFileName(name, sizeof ColumnSettings.OutputFile - 1); }
}  // namespace

std::string ColumnReportPath() { return theProject.ProjectDirectory + "/" + ColumnSettings.OutputFile; }

ColumnReportResult WriteColumnReport() {
  if (!PlainName(ColumnSettings.OutputFile)) return ColumnReportResult::NotOpened;
  const std::string path = ColumnReportPath();
  std::error_code ec;
  const bool exists = std::filesystem::exists(path, ec);
  std::FILE* file = std::fopen(path.c_str(), exists ? "a" : "w");
  if (!file) return ColumnReportResult::NotOpened;
  bool ok = true;
  if (!exists) ok = OutputHeader(file, ReportProductField, ColumnReportTitle) >= 0;
  char date[20], time[20];
  date_time(date, time);
  const std::string when = platform::Format("%s - %s", date, time);
  char id[sizeof ColumnData.ColumnId];
  std::snprintf(id, sizeof id, "%s", ColumnData.ColumnId);
  const char* project = theProject.ProjectName.c_str();
  const char* designer = theProject.ProjectDesignerName.c_str();
  if (ok) {
    const int written = ColumnSettings.OutputKind == 1
                            ? column_proof_check(file, project, designer, when.c_str(), id)
                            : column_st_results(file, project, designer, when.c_str(), id);
    ok = written >= 0;
  }
  if (std::ferror(file)) ok = false;
  if (std::fclose(file) != 0) ok = false;
  return ok ? ColumnReportResult::Written : ColumnReportResult::Failed;
}

const char* ColumnReportMessage(ColumnReportResult result) {
  switch (result) {
    case ColumnReportResult::NotOpened:
      return "File open failed!";
    case ColumnReportResult::Failed:
      return "Column design results could not be written completely to the report file.\nCheck the disk "
             "and save again.";
    default:
      return nullptr;
  }
}

void OpenColumnReport() {
  const std::string path = ColumnReportPath();
  std::error_code ec;
  if (PlainName(ColumnSettings.OutputFile) && std::filesystem::is_regular_file(path, ec)) {
    platform::OpenInEditor(path);
    return;
  }
  platform::ShowMessage(path + "\nDesign result file not available!\nVerify the design result file name.");
}

}  // namespace pages
