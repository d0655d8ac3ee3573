/*
 * Appends a column's row to the report file named in the settings, and opens that file. The row
 * rests on the global ColumnData and the checks of the last run, while the bar and tie lines come
 * from the drawing passed in, so both should belong to the same design.
 */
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

std::string ColumnBarsText(const CColumnSteelDetail& detail) {
  if (!detail.IsDetailed() || detail.Groups().empty()) return "Main bars: none laid";
  int area = 0;
  float percent = 0;
  detail.GetProvided(&area, &percent);
  // For 16 bars of 314 mm2 and 4 of 113 mm2 the area is 5024 + 452 = 5476 mm2.
  return detail.GetMainBarText() + platform::Format(", %d mm2 provided (%.2f %%)", area, static_cast<double>(percent));
}

ReportSave WriteColumnReport(const ColumnDrawing* drawn) {
  // The row's basis as the last Design's checks found it; the bars and ties
  // as drawn under it.
  std::string barsText, tiesText;
  engine::ColumnReportBars bars{.checks = &engine::ColumnChecks};
  if (drawn && drawn->detail) {
    barsText = ColumnBarsText(*drawn->detail);
    tiesText = ColumnTiesText(ColumnTiesOf(*drawn));
    // These pointers borrow from strings declared outside the block, which must stay unchanged
    // until the row is written.
    bars.bars = barsText.c_str();
    bars.ties = tiesText.c_str();
  }
  const engine::ColumnReportBars* under = &bars;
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
        // Kind 1 gives the proof check; any other value gives the results row.
        const int r = ColumnSettings.OutputKind == 1
                          ? engine::ColumnProofCheck(f, project, designer, when.c_str(), id, under)
                          : engine::ColumnResults(f, project, designer, when.c_str(), id, under);
        return r >= 0;
      });
}

void OpenColumnReport() { OpenMemberReport(ColumnSettings.OutputFile); }

}  // namespace pages
