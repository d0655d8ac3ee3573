// The beam's report file: one block per saved Design, appended to the
// report named by the beam settings, with the banner on a new file.
#pragma once

#include <string>

#include "beam_run.h"
#include "member_core.h"

namespace pages {


// Appends the Design of in/out (actions as typed, unfactored, in kN and m);
// see AppendMemberReport. The caller tells the user (ReportSaveMessage with
// kBeamReportOpenFailed).
ReportSave WriteBeamReport(const BeamInputs& in, const BeamOutcome& out);

// How the Beam page words a report it cannot open.
inline constexpr const char* kBeamReportOpenFailed = "File could not be opened for save operation!";

// Opens the beam report in the editor, or says that it is missing.
void OpenBeamReport();

}  // namespace pages
