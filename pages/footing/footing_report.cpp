/*
 * Appends the isolated footing's results to its report file and opens that file:
 * AppendMemberReport does the file handling, and the two callbacks given to it write the banner
 * and the results, each succeeding when its writer returns zero or more.
 */
#include "footing_report.h"

#include <cstdio>

#include "footing_records.h"
#include "helpers.h"
#include "member_core.h"
#include "project_record.h"
#include "reports.h"
#include "textfile.h"

namespace pages {

ReportSave WriteFootingReport() {
  char date[20], time[20];
  date_time(date, time);
  const std::string when = platform::Format("%s - %s", date, time);
  return AppendMemberReport(
      FootSettings.OutputFile,
      [](std::FILE* f) { return OutputHeader(f, ReportProductField, FootReportTitle) >= 0; },
      [&](std::FILE* f) {
        return foot_st_results(f, theProject.ProjectName.c_str(), theProject.ProjectDesignerName.c_str(),
                               when.c_str(), FootId) >= 0;
      });
}

void OpenFootingReport() { OpenMemberReport(FootSettings.OutputFile); }

}  // namespace pages
