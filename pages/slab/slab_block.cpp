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
constexpr std::size_t kFileMax = sizeof SlabSettings.OutputFile - 1;

// The list entry of a value written with "%f", or -1.
int CurtailEntry(double ratio) {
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
  id.erase(id.find_last_not_of(" \t") + 1);
  // An empty line would not read back; an over-long one is cut to the record.
  if (id.empty()) id = "S1";
  if (id.size() > kIdMax) id.resize(kIdMax);
  return id;
}

// The settings' bar selections, which the line of the panel's design values
// carries after them.
std::array<LineSetting, 2> BarSelections(SlabSettingsRecord& st) {
  return {{{"SlabDes", 3, {0, BAR_COUNT - 1}, "short span bar", &st.ShortBarIndex},
           {"SlabDes", 4, {0, BAR_COUNT - 1}, "long span bar", &st.LongBarIndex}}};
}

}  // namespace

void WriteSlabBlock(shell::SessionWriter& out, const SlabInputs& in, const SlabSettingsSet& set) {
  const SlabSettingsRecord& st = set.record;
  out.BeginBlock(kSlabBlockFrame);
  out.Line("SlabId");
  out.Linef("%s", BlockId(in.id).c_str());
  out.Line("SlabParam");
  out.Linef("%5d %5d %5d %5d", set.units, st.ConcreteIndex, st.SteelIndex, st.Colour);
  SlabSettingsRecord bars = st;
  WriteMemberLines(out, shell::SessionBlockKind::Slab, kSlabInputs, in, BarSelections(bars), "%5d");
  out.Line("SlabSet");
  out.Linef("%d %f %d %d %d %f", st.CurtailIndex, set.curtailRatio, st.SpacingRoundIndex, set.spacingRound,
            st.DistributionBarIndex, set.distributionBarDia);
  out.Line("SlabFile");
  out.Linef("%s", st.OutputFile);
  out.Line("SlabBar");
  for (int flag : st.BarInUse) out.Linef("%5d", flag);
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
    if (ReadMemberLine(r, kSlabInputs, inputs, member, BarSelections(st))) continue;
    if (r.Is("SlabId")) {
      std::string id;
      if (r.Member() && r.Token(id, kIdMax)) {
        inputs.id = id;
        member = true;
      }
    } else if (r.Is("SlabParam")) {
      static const IntRange ranges[4] = {{0, 2}, {0, 5}, {0, 2}, {0, 1}};
      int v[4];
      if (r.Ints(v, 4, ranges)) {
        set.units = v[0];
        st.ConcreteIndex = v[1];
        st.SteelIndex = v[2];
        st.Colour = v[3];
      }
    } else if (r.Is("SlabSet")) {
      static const RealRange ranges[6] = {kAnyFloat, kAnyFloat, kAnyFloat, kAnyFloat, kAnyFloat, kAnyFloat};
      double v[6];
      if (!r.Reals(v, 6, ranges)) continue;
      int curtailIndex, stepIndex, step, barIndex;
      const int curtail = CurtailEntry(v[1]);
      if (!Whole(v[0], {0, 2}, curtailIndex) || curtail < 0 || !Whole(v[2], {0, 5}, stepIndex) ||
          !Whole(v[3], {0, 75}, step) || StepEntry(step) < 0 || !Whole(v[4], {0, BAR_COUNT - 1}, barIndex) ||
          !IsBarDiameter(v[5])) {
        r.Fail();
        continue;
      }
      st.CurtailIndex = curtailIndex;
      set.curtailRatio = kSlabCurtailRatios[curtail];
      // The list entry and the step in use as saved (after a pick that the
      // settings dialog cancelled they may name different steps).
      st.SpacingRoundIndex = stepIndex;
      set.spacingRound = step;
      st.DistributionBarIndex = barIndex;
      set.distributionBarDia = static_cast<float>(v[5]);
    } else if (r.Is("SlabFile")) {
      std::string name;
      if (r.FileName(name, kFileMax)) std::snprintf(st.OutputFile, sizeof st.OutputFile, "%s", name.c_str());
    } else if (r.Is("SlabBar")) {
      r.BarFlags(st.BarInUse, BAR_COUNT);
    }
  }
  if (memberRead) *memberRead = member;
  return r.Finish();
}

}  // namespace pages
