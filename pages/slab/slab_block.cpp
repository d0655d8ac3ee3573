#include "slab_block.h"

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

}  // namespace

void WriteSlabBlock(shell::SessionWriter& out, const SlabInputs& in, const SlabSettingsSet& set) {
  const SlabSettingsRecord& st = set.record;
  out.BeginBlock(kSlabBlockFrame);
  out.Line("SlabId");
  out.Linef("%s", BlockId(in.id).c_str());
  out.Line("SlabParam");
  out.Linef("%5d %5d %5d %5d", set.units, st.ConcreteIndex, st.SteelIndex, st.Colour);
  out.Line("SlabDim");
  out.Linef("%f %f %f %f", in.longSpan, in.shortSpan, in.cover, in.thickness);
  out.Line("SlabLoad");
  out.Linef("%f %f %f %f %f %f", in.extra, in.floorFinish, in.live, in.partition, in.selfWeight, in.waterproof);
  out.Line("SlabDes");
  out.Linef("%5d %f %5d %5d %5d", in.panelIndex, in.psf, in.checkDeflection, st.ShortBarIndex, st.LongBarIndex);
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
    } else if (r.Is("SlabDim")) {
      static const char* const names[4] = {"long span", "short span", "cover", "thickness"};
      float* to[4] = {&inputs.longSpan, &inputs.shortSpan, &inputs.cover, &inputs.thickness};
      if (r.Member()) {
        r.Typed(to, 4, names);
        member |= r.Stored() > 0;
      }
    } else if (r.Is("SlabLoad")) {
      static const char* const names[6] = {"extra load", "floor finish", "live load", "partition load",
                                           "self weight", "weather proof course"};
      float* to[6] = {&inputs.extra,     &inputs.floorFinish, &inputs.live,
                      &inputs.partition, &inputs.selfWeight,  &inputs.waterproof};
      if (r.Member()) {
        r.Typed(to, 6, names);
        member |= r.Stored() > 0;
      }
    } else if (r.Is("SlabDes")) {
      // The panel, the load factor, the deflection check and the two bar
      // lists' selections, each taken on its own.
      static const char* const names[5] = {"panel type", "partial safety factor", "deflection check",
                                           "short span bar", "long span bar"};
      std::vector<std::string> t;
      if (!r.Member() || !r.Tokens(t, 5, names)) continue;
      double v = 0;
      int n = 0;
      auto whole = [&](const std::string& token, shell::IntRange range, const char* name, auto store) {
        if (shell::ParseReal(token, v) && Whole(v, range, n)) {
          store(n);
          member = true;
        } else {
          r.Fail(name);
        }
      };
      whole(t[0], {0, kSlabPanelCount - 1}, names[0], [&](int i) { inputs.panelIndex = i; });
      if (r.TypedToken(t[1], inputs.psf, names[1])) member = true;
      whole(t[2], {0, 1}, names[2], [&](int i) { inputs.checkDeflection = i; });
      whole(t[3], {0, BAR_COUNT - 1}, names[3], [&](int i) { st.ShortBarIndex = i; });
      whole(t[4], {0, BAR_COUNT - 1}, names[4], [&](int i) { st.LongBarIndex = i; });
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
