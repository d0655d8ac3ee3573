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

ReportSave WriteColumnReport() {
  char date[20], time[20];
  date_time(date, time);
  const std::string when = platform::Format("%s - %s", date, time);
  char id[sizeof ColumnData.ColumnId];
  std::snprintf(id, sizeof id, "%s", ColumnData.ColumnId);
  return AppendMemberReport(
      ColumnSettings.OutputFile,
      [](std::FILE* f) { return OutputHeader(f, ReportProductField, ColumnReportTitle) >= 0; },
      [&](std::FILE* f) {
        const char* project = theProject.ProjectName.c_str();
        const char* designer = theProject.ProjectDesignerName.c_str();
        const int r = ColumnSettings.OutputKind == 1 ? column_proof_check(f, project, designer, when.c_str(), id)
                                                     : column_st_results(f, project, designer, when.c_str(), id);
        return r >= 0;
      });
}

void OpenColumnReport() { OpenMemberReport(ColumnSettings.OutputFile); }

}  // namespace pages
