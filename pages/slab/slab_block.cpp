/*
 * Turns the slab page's inputs and settings into their session block and back. Writer and reader
 * describe the shared lines with the same BarSelections and ParamLine, so a change there alters
 * both directions together. The "SlabSet" line is the exception: it is formatted and parsed by
 * hand, and the two sides must be kept in step.
 */
#include "slab_block.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tables.h"

namespace pages {

const shell::BlockFrame kSlabBlockFrame{"BeginSlabData", 13, "EndSlabData", 11, "Error reading slab data."};

namespace {

using shell::IsBarDiameter;
using shell::Whole;

constexpr std::size_t kIdMax = sizeof SlabId - 1;

// The list entry of a value written with "%f", or -1.
int CurtailEntry(double ratio) {
  // "%f" keeps six decimals, so 0.33f comes back as 0.330000, about 1e-8 off; the entries lie at
  // least 0.03 apart, so at most one can match.
  for (int i = 0; i < 3; ++i)
    if (std::fabs(ratio - kSlabCurtailRatios[i]) < 1e-4) return i;
  return -1;
}
int StepEntry(int step) {
  for (int i = 0; i < 6; ++i)
    if (kSlabSpacingSteps[i] == step) return i;
  return -1;
}

std::string BlockId(const std::string& typed) {
  std::string id = typed;
  const auto first = id.find_first_not_of(" \t");
  id = first == std::string::npos ? std::string() : id.substr(first);
  // On an empty id the search gives npos, and npos + 1 wraps to 0, so the erase is harmless.
  id.erase(id.find_last_not_of(" \t") + 1);
  // An empty line would not read back; an over-long one is cut to the record.
  if (id.empty()) id = "S1";
  if (id.size() > kIdMax) id.resize(kIdMax);
  return id;
}

// The settings' bar selections, kept on the line of the panel's design values.
std::array<LineSetting, 2> BarSelections(SlabSettingsRecord& st) {
  // These entries refer to fields of st, which must outlive the array.
  return {SettingAt(RowOf(kSlabInputs, IDC_SLAB_SHORT_BARS), st.ShortBarIndex),
          SettingAt(RowOf(kSlabInputs, IDC_SLAB_LONG_BARS), st.LongBarIndex)};
}

std::array<SettingValue, 4> ParamLine(SlabSettingsSet& set) {
  SlabSettingsRecord& st = set.record;
  return UnitsGradesColour(kSlabInputs, IDC_SLAB_CONCRETE, IDC_SLAB_STEEL, set.units, st.ConcreteIndex,
                           st.SteelIndex, st.Colour);
}

}  // namespace

void WriteSlabBlock(shell::SessionWriter& out, const SlabInputs& in, const SlabSettingsSet& set) {
  const SlabSettingsRecord& st = set.record;
  out.BeginBlock(kSlabBlockFrame);
  out.Line("SlabId");
  out.Linef("%s", BlockId(in.id).c_str());
  SlabSettingsSet written = set;  // the lines' descriptions point into it
  WriteSettingsLine(out, "SlabParam", ParamLine(written));
  WriteMemberLines(out, shell::SessionBlockKind::Slab, kSlabInputs, in, BarSelections(written.record), "%5d");
  out.Line("SlabSet");
  // The reader takes these six by position as v[0] to v[5], so their order is part of the format.
  out.Linef("%d %f %d %d %d %f", st.CurtailIndex, set.curtailRatio, st.SpacingRoundIndex, set.spacingRound,
            st.DistributionBarIndex, set.distributionBarDia);
  WriteReportAndBars(out, "SlabFile", st.OutputFile, "SlabBar", st.BarInUse);
  out.EndBlock(kSlabBlockFrame);
}

bool ReadSlabBlock(shell::SessionReader& in, bool settingsOnly, SlabInputs& inputs, SlabSettingsSet& set,
                   bool* memberRead) {
  using shell::IntRange;
  using shell::RealRange;
  SlabSettingsRecord& st = set.record;
  shell::BlockReading r(in, kSlabBlockFrame, settingsOnly);
  bool member = false;
  using shell::kAnyFloat;
  while (r.NextKey()) {
    // The first helper that takes the line ends the chain; only lines none of them takes reach the
    // keys below.
    if (ReadMemberLine(r, kSlabInputs, inputs, member, BarSelections(st)) ||
        ReadReportOrBars(r, "SlabFile", st.OutputFile, sizeof st.OutputFile, "SlabBar", st.BarInUse) ||
        ReadIdLine(r, "SlabId", kIdMax, inputs.id, member))
      continue;
    if (r.Is("SlabParam")) {
      ReadSettingsLine(r, ParamLine(set));
    } else if (r.Is("SlabSet")) {
      // Nothing is bounded here; the real limits are applied value by value below.
      static const RealRange ranges[6] = {kAnyFloat, kAnyFloat, kAnyFloat, kAnyFloat, kAnyFloat, kAnyFloat};
      double v[6];
      if (!r.Reals(v, 6, ranges)) continue;
      int curtailIndex, stepIndex, step, barIndex;
      const int curtail = CurtailEntry(v[1]);
      // All six values go through locals before any is stored, so a bad one leaves the settings as
      // they were. A step of 30 lies within 0 to 75 but is refused, as StepEntry finds no such
      // entry.
      if (!Whole(v[0], {0, 2}, curtailIndex) || curtail < 0 || !Whole(v[2], {0, 5}, stepIndex) ||
          !Whole(v[3], {0, 75}, step) || StepEntry(step) < 0 || !Whole(v[4], {0, BAR_COUNT - 1}, barIndex) ||
          !IsBarDiameter(v[5])) {
        r.Fail();
        continue;
      }
      st.CurtailIndex = curtailIndex;
      // Storing the table's own float drops the rounding of the text form.
      set.curtailRatio = kSlabCurtailRatios[curtail];
      // The list entry and the step in use as saved (after a pick that the
      // settings dialog cancelled they may name different steps).
      st.SpacingRoundIndex = stepIndex;
      set.spacingRound = step;
      st.DistributionBarIndex = barIndex;
      set.distributionBarDia = static_cast<float>(v[5]);
    }
  }
  // Set before Finish, so the caller learns of member values read even when the block turns out
  // damaged.
  if (memberRead) *memberRead = member;
  return r.Finish();
}

}  // namespace pages
