// Save and Output of the Column page: the column's report file in the project
// folder ("ColumnOutput.txt" unless the settings name another).
#pragma once

#include <string>

namespace pages {

enum class ColumnReportResult {
  Written,
  NotOpened,  // the name is not a plain file name or the file cannot be opened
  Failed,     // a write failed: the row may be missing or incomplete
};

std::string ColumnReportPath();
// Appends the current column's row (ColumnData) of the report kind in the
// settings; a new file gets the banner first.
ColumnReportResult WriteColumnReport();
// The message for a result other than Written.
const char* ColumnReportMessage(ColumnReportResult result);
// Opens the report in the text editor, or tells the user that it is missing.
void OpenColumnReport();

}  // namespace pages
