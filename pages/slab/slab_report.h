// Save and Output of the slab page, without widgets: the slab report file in
// the project folder.
#pragma once

#include <string>

#include "member_core.h"

namespace pages {


// Appends the last design (the process-wide slab record and identifier) to
// the report, with the banner first on a new file (see AppendMemberReport).
ReportSave WriteSlabReport();

// Opens the slab report in the text editor, or says that it is missing.
void OpenSlabReport();

}  // namespace pages
