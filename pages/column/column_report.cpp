#include "column_report.h"

#include <cstdio>

#include "column_records.h"
#include "helpers.h"
#include "project_record.h"
#include "reports.h"
#include "services.h"
#include "member_core.h"
#include "textfile.h"

namespace pages {

std::string ColumnReportPath() { return ReportPath(ColumnSettings.OutputFile); }

ColumnReportResult WriteColumnReport() {
  if (!IsReportFileName(ColumnSettings.OutputFile)) return ColumnReportResult::NotOpened;
  char date[20], time[20];
  date_time(date, time);
  const std::string when = platform::Format("%s - %s", date, time);
  char id[sizeof ColumnData.ColumnId];
  std::snprintf(id, sizeof id, "%s", ColumnData.ColumnId);
  bool banner = true;
  bool opened = false;
  const bool written = AppendReport(
      ColumnReportPath(),
      [&](std::FILE* f) { banner = OutputHeader(f, ReportProductField, ColumnReportTitle) >= 0; },
      [&](std::FILE* f) {
        opened = true;
        const char* project = theProject.ProjectName.c_str();
        const char* designer = theProject.ProjectDesignerName.c_str();
        const int r = ColumnSettings.OutputKind == 1 ? column_proof_check(f, project, designer, when.c_str(), id)
                                                     : column_st_results(f, project, designer, when.c_str(), id);
        return banner && r >= 0;
      });
  if (written) return ColumnReportResult::Written;
  return opened ? ColumnReportResult::Failed : ColumnReportResult::NotOpened;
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

void OpenColumnReport() { OpenMemberReport(ColumnSettings.OutputFile); }

}  // namespace pages
