#include "slab_report.h"

#include <cstdio>

#include "helpers.h"
#include "member_core.h"
#include "project_record.h"
#include "reports.h"
#include "slab_records.h"
#include "textfile.h"

namespace pages {

std::string SlabReportPath() { return ReportPath(SlabSettings.OutputFile); }

SlabSaveResult SaveSlabReport() {
  if (!IsReportFileName(SlabSettings.OutputFile)) return SlabSaveResult::OpenFailed;
  char date[20], time[20];
  date_time(date, time);
  const std::string when = platform::Format("%s - %s", date, time);
  bool opened = false;
  const bool written = AppendReport(
      SlabReportPath(), [](std::FILE* f) { OutputHeader(f, ReportProductField, SlabReportTitle); },
      [&](std::FILE* f) {
        opened = true;
        return slab_st_results(f, theProject.ProjectName.c_str(), theProject.ProjectDesignerName.c_str(),
                               when.c_str(), SlabId) >= 0;
      });
  if (written) return SlabSaveResult::Saved;
  return opened ? SlabSaveResult::WriteFailed : SlabSaveResult::OpenFailed;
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

void OpenSlabReport() { OpenMemberReport(SlabSettings.OutputFile); }

}  // namespace pages
