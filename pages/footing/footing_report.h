// Save and Output of the isolated footing: the footing report in the project
// folder ("FootOutput.txt" unless the settings name another).
#pragma once

#include <string>

#include "member_core.h"

namespace pages {


// Appends the current footing's row (FootData, FootId) to the report; a file
// just created first receives the banner (see AppendMemberReport).
ReportSave WriteFootingReport();

// Opens the report in the text editor, or tells the user that it is missing.
void OpenFootingReport();

}  // namespace pages
