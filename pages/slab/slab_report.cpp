/*
 * Appends the last slab design to the report file named in the slab settings and opens that file,
 * leaving the file handling to the shared member report routines.
 */
#include "slab_report.h"

#include <cstdio>

#include "helpers.h"
#include "member_core.h"
#include "project_record.h"
#include "reports.h"
#include "slab_records.h"
#include "textfile.h"

namespace pages {

ReportSave WriteSlabReport() {
  char date[20], time[20];
  date_time(date, time);
  const std::string when = platform::Format("%s - %s", date, time);
  return AppendMemberReport(
      SlabSettings.OutputFile,
      [](std::FILE* f) { return OutputHeader(f, ReportProductField, SlabReportTitle) >= 0; },
      [&](std::FILE* f) {
        // A negative result from either writer becomes false for AppendMemberReport.
        return slab_st_results(f, theProject.ProjectName.c_str(), theProject.ProjectDesignerName.c_str(),
                               when.c_str(), SlabId) >= 0;
      });
}

void OpenSlabReport() { OpenMemberReport(SlabSettings.OutputFile); }

}  // namespace pages
