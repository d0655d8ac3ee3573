// The beam's report file: one block per saved Design, appended to the
// report named by the beam settings, with the banner on a new file.
#pragma once

#include <string>

#include "beam_run.h"

namespace pages {

// "<ProjectDirectory>/<BeamSettings.OutputFile>".
std::string BeamReportPath();

// Appends the Design of in/out (actions as typed, unfactored, in kN and m).
// False when the report name is not a plain file name or the file could not
// be written completely; the caller tells the user.
bool WriteBeamReport(const BeamInputs& in, const BeamOutcome& out);

// Opens the beam report in the editor, or says that it is missing.
void OpenBeamReport();

}  // namespace pages
