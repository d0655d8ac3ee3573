// Save and Output of the Column page: the column's report file in the project
// folder ("ColumnOutput.txt" unless the settings name another).
#pragma once

#include <string>

#include "member_core.h"

namespace pages {

// Appends the current column's row (ColumnData) of the report kind in the
// settings; a new file gets the banner first (see AppendMemberReport).
ReportSave WriteColumnReport();
// Opens the report in the text editor, or tells the user that it is missing.
void OpenColumnReport();

}  // namespace pages
