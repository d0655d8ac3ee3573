// Save and Output of the isolated footing: the footing report in the project
// folder ("FootOutput.txt" unless the settings name another).
#pragma once

#include <string>

namespace pages {

// "<ProjectDirectory>/<FootSettings.OutputFile>".
std::string FootingReportPath();

enum class FootingSave {
  Saved,
  OpenFailed,   // the file could not be opened (or the name is not a plain file name)
  WriteFailed,  // opened, but a write failed: the row may be incomplete
};

// Appends the current footing's row (FootData, FootId) to the report; a file
// just created first receives the banner. Shows nothing.
FootingSave WriteFootingReport();

// The message of a failed save; nullptr for Saved.
const char* FootingSaveMessage(FootingSave result);

// Opens the report in the text editor, or tells the user that it is missing.
void OpenFootingReport();

}  // namespace pages
