#include "footing_report.h"

#include <cstdio>

#include "footing_records.h"
#include "helpers.h"
#include "member_core.h"
#include "project_record.h"
#include "reports.h"
#include "textfile.h"

namespace pages {

std::string FootingReportPath() { return ReportPath(FootSettings.OutputFile); }

FootingSave WriteFootingReport() {
  if (!IsReportFileName(FootSettings.OutputFile)) return FootingSave::OpenFailed;
  char date[20], time[20];
  date_time(date, time);
  const std::string when = platform::Format("%s - %s", date, time);
  bool opened = false;
  const bool written = AppendReport(
      FootingReportPath(), [](std::FILE* f) { OutputHeader(f, ReportProductField, FootReportTitle); },
      [&](std::FILE* f) {
        opened = true;
        return foot_st_results(f, theProject.ProjectName.c_str(), theProject.ProjectDesignerName.c_str(),
                               when.c_str(), FootId) >= 0;
      });
  if (written) return FootingSave::Saved;
  return opened ? FootingSave::WriteFailed : FootingSave::OpenFailed;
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

void OpenFootingReport() { OpenMemberReport(FootSettings.OutputFile); }

}  // namespace pages
