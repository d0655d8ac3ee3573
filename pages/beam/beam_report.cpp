/*
 * Turns a finished beam Design into one block of text appended to the report file that the beam
 * settings name, and opens that file on request. Typed actions come from the inputs and results
 * from the outcome, while sizes, grades and options are read from the global beam records. Those
 * records must therefore still hold the values of the same Design when the report is written.
 */
#include "beam_report.h"

#include <cstdio>

#include "helpers.h"
#include "member_core.h"
#include "numeric.h"
#include "project_record.h"
#include "reports.h"
#include "tables.h"
#include "textfile.h"

namespace pages {

void OpenBeamReport() { OpenMemberReport(BeamSettings.OutputFile); }

ReportSave WriteBeamReport(const BeamInputs& in, const BeamOutcome& out) {
  const BeamDataRecord& bd = BeamData;
  const BeamSettingsRecord& st = BeamSettings;
  // Typed actions in kilonewtons and metres, unfactored.
  const double force = ForceToKn(in.units);
  const double moment = MomentToKnm(in.units);
  // Arrays count from 1: left 1, mid 2, right 3; sagging moments 4 to 6.
  double top[4] = {0}, bottom[4] = {0}, moments[7] = {0}, torsion[4] = {0}, shear[4] = {0}, spacing[4] = {0};
  // The engine's arrays leave index 0 unused: mid span (s = 1) puts its hogging moment in
  // moments[2] and its sagging one in moments[5].
  for (int s = 0; s < 3; ++s) {
    top[s + 1] = out.top[s];
    bottom[s + 1] = out.bottom[s];
    moments[s + 1] = in.actions[s][ACTION_HOGGING] * moment;
    moments[s + 4] = in.actions[s][ACTION_SAGGING] * moment;
    torsion[s + 1] = in.actions[s][ACTION_TORSION] * moment;
    shear[s + 1] = in.actions[s][ACTION_SHEAR] * force;
    // The pitch the run laid the stirrups at, as drawn.
    spacing[s + 1] = out.pitch[s];
  }
  char date[20], time[20];
  date_time(date, time);
  std::string when = platform::Format("%s - %s", date, time);
  char id[sizeof bd.BeamId];
  std::snprintf(id, sizeof id, "%.*s", static_cast<int>(sizeof id - 1), bd.BeamId);
  // The bars as detailed, each face with the effective depth it was designed
  // with in tension.
  engine::BeamReportBars bars;
  // The text pointers borrow the outcome's strings, so out must stay unchanged until the block is
  // written.
  for (int s = 0; s < 3; ++s) {
    bars.top[s] = out.bars[s][0].c_str();
    bars.bottom[s] = out.bars[s][1].c_str();
    bars.dTop[s] = bd.Depth - out.barDepth[s][0];
    bars.dBottom[s] = bd.Depth - out.barDepth[s][1];
  }
  bars.side = out.sideBars.c_str();
  bars.legs = st.Legs;
  bars.stirrupDia = platform::SaturatingInt(bd.ShearDia);
  bars.span = bd.Span;
  bars.zone = out.zone;
  // The design shear is factored, in newtons, and includes any IS 13920 increase, unlike the typed
  // shear above.
  for (int s = 0; s < 3; ++s) {
    bars.spacing[s] = out.pitch[s];
    bars.designShear[s] = out.designShear[s];
  }
  for (const StirrupZone& zn : out.stirrupZones) bars.zones.push_back({zn.from, zn.to, zn.pitch, zn.lap});
  bars.ductile = st.Ductile != 0;
  // Peaks are factored newton-millimetres, set by the run only where a moment between the sections
  // passes theirs.
  for (int f = 0; f < 2; ++f) {
    bars.spanPeak[f] = out.spanPeak[f];
    bars.spanPeakAt[f] = out.spanPeakAt[f];
  }
  if (out.layout.laid) bars.layout = &out.layout;

  // A negative result from either writer counts as a failed write.
  return AppendMemberReport(
      BeamSettings.OutputFile, [](std::FILE* f) { return OutputHeader(f, ReportProductField, BeamReportTitle) >= 0; },
      [&](std::FILE* f) {
        return engine::BeamResults(f, bd.Breadth, bd.Depth, st.FlangeThickness, bd.FlangeWidth, st.TeeSpan,
                                   st.BeamSpacing, top, bottom, moments, torsion, shear, spacing,
                                   theProject.ProjectName.c_str(), theProject.ProjectDesignerName.c_str(),
                                   when.c_str(), id, &bars) >= 0;
      });
}

}  // namespace pages
