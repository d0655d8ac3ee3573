// Save and Output of the slab page, without widgets: the slab report file in
// the project folder.
#pragma once

#include <string>

namespace pages {

// The report's path: the project folder and the report name of the slab
// settings.
std::string SlabReportPath();

enum class SlabSaveResult {
  Saved,
  OpenFailed,   // the file could not be opened (or the name is not a plain file name)
  WriteFailed,  // opened, but a write or the close failed
};
// Appends the last design (the process-wide slab record and identifier) to
// the report, with the banner first on a new file. Shows nothing.
SlabSaveResult SaveSlabReport();
// The message that tells the user about a failed save ("" for Saved).
const char* SlabSaveMessage(SlabSaveResult result);

// Opens the slab report in the text editor, or says that it is missing.
void OpenSlabReport();

}  // namespace pages
