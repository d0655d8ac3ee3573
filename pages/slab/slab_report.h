// Save and Output of the slab page, without widgets: the slab report file in
// the project folder.
#pragma once

#include <string>

#include "member_core.h"

namespace pages {

// The report's path: the project folder and the report name of the slab
// settings.
std::string SlabReportPath();

// Appends the last design (the process-wide slab record and identifier) to
// the report, with the banner first on a new file (see AppendMemberReport).
ReportSave WriteSlabReport();

// Opens the slab report in the text editor, or says that it is missing.
void OpenSlabReport();

}  // namespace pages
