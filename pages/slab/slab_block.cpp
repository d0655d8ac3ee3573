#include "slab_block.h"

#include <cmath>
#include <cstdio>

#include "tables.h"

namespace pages {

const shell::BlockFrame kSlabFrame{"BeginSlabData", 13, "EndSlabData", 11, "Error reading slab data."};

namespace {

constexpr double kMax = 3.4e38;
constexpr std::size_t kIdMax = sizeof SlabId - 1;
constexpr std::size_t kFileMax = sizeof SlabSettings.OutputFile - 1;

bool Whole(double v, int lo, int hi, int& out) {
  if (!(v >= lo && v <= hi) || std::floor(v) != v) return false;
  out = static_cast<int>(v);
  return true;
}

bool IsBarDiameter(double d) {
  for (int b : BarDiameters)
    if (b == d) return true;
  return false;
}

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
  out.BeginBlock(kSlabFrame);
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
  out.EndBlock(kSlabFrame);
}

bool ReadSlabBlock(shell::SessionReader& in, int settingsOnly, SlabInputs& inputs, SlabSettingsSet& set,
                   bool* memberRead) {
  using shell::IntRange;
  using shell::RealRange;
  SlabSettingsRecord& st = set.record;
  shell::BlockReading r(in, kSlabFrame, settingsOnly);
  bool member = false;
  // Typed values are kept as written, also one that the page's edits refuse
  // (it keeps Design disabled); only what a page value cannot hold is refused.
  static const RealRange kTyped[6] = {{-kMax, kMax}, {-kMax, kMax}, {-kMax, kMax},
                                      {-kMax, kMax}, {-kMax, kMax}, {-kMax, kMax}};
  while (r.NextKey()) {
    if (r.Is("SlabId", 6)) {
      std::string id;
      if (r.Member() && r.Token(id, kIdMax)) {
        inputs.id = id;
        member = true;
      }
    } else if (r.Is("SlabParam", 9)) {
      static const IntRange ranges[4] = {{0, 2}, {0, 5}, {0, 2}, {0, 1}};
      int v[4];
      if (r.Ints(v, 4, ranges)) {
        set.units = v[0];
        st.ConcreteIndex = v[1];
        st.SteelIndex = v[2];
        st.Colour = v[3];
      }
    } else if (r.Is("SlabDim", 7)) {
      double v[4];
      if (r.Member() && r.Reals(v, 4, kTyped)) {
        inputs.longSpan = static_cast<float>(v[0]);
        inputs.shortSpan = static_cast<float>(v[1]);
        inputs.cover = static_cast<float>(v[2]);
        inputs.thickness = static_cast<float>(v[3]);
        member = true;
      }
    } else if (r.Is("SlabLoad", 8)) {
      double v[6];
      if (r.Member() && r.Reals(v, 6, kTyped)) {
        inputs.extra = static_cast<float>(v[0]);
        inputs.floorFinish = static_cast<float>(v[1]);
        inputs.live = static_cast<float>(v[2]);
        inputs.partition = static_cast<float>(v[3]);
        inputs.selfWeight = static_cast<float>(v[4]);
        inputs.waterproof = static_cast<float>(v[5]);
        member = true;
      }
    } else if (r.Is("SlabDes", 7)) {
      double v[5];
      if (!r.Member() || !r.Reals(v, 5, kTyped)) continue;
      int panel, check, shortBar, longBar;
      if (!Whole(v[0], 0, kSlabPanelCount - 1, panel) || !Whole(v[2], 0, 1, check) ||
          !Whole(v[3], 0, BAR_COUNT - 1, shortBar) || !Whole(v[4], 0, BAR_COUNT - 1, longBar)) {
        r.Fail();
        continue;
      }
      inputs.panelIndex = panel;
      inputs.psf = static_cast<float>(v[1]);
      inputs.checkDeflection = check;
      st.ShortBarIndex = shortBar;
      st.LongBarIndex = longBar;
      member = true;
    } else if (r.Is("SlabSet", 7)) {
      double v[6];
      if (!r.Reals(v, 6, kTyped)) continue;
      int curtailIndex, stepIndex, step, barIndex;
      const int curtail = CurtailEntry(v[1]);
      if (!Whole(v[0], 0, 2, curtailIndex) || curtail < 0 || !Whole(v[2], 0, 5, stepIndex) ||
          !Whole(v[3], 0, 75, step) || StepEntry(step) < 0 || !Whole(v[4], 0, BAR_COUNT - 1, barIndex) ||
          !IsBarDiameter(v[5])) {
        r.Fail();
        continue;
      }
      st.CurtailIndex = curtailIndex;
      set.curtailRatio = kSlabCurtailRatios[curtail];
      // The list entry and the step in use as saved.
      st.SpacingRoundIndex = stepIndex;
      set.spacingRound = step;
      st.DistributionBarIndex = barIndex;
      set.distributionBarDia = static_cast<float>(v[5]);
    } else if (r.Is("SlabFile", 8)) {
      std::string name;
      if (r.FileName(name, kFileMax)) std::snprintf(st.OutputFile, sizeof st.OutputFile, "%s", name.c_str());
    } else if (r.Is("SlabBar", 7)) {
      int flags[BAR_COUNT];
      for (int i = 0; i < BAR_COUNT; ++i) flags[i] = st.BarInUse[i];
      int flag = 0, read = 0;
      while (read < BAR_COUNT && r.OptionalInt(flag, IntRange{0, 1})) flags[read++] = flag;
      if (r.Failed()) continue;
      // At least one diameter stays in use.
      int inUse = 0;
      for (int f : flags) inUse += f;
      if (inUse == 0) {
        r.Fail();
        continue;
      }
      for (int i = 0; i < BAR_COUNT; ++i) st.BarInUse[i] = flags[i];
    }
  }
  if (memberRead) *memberRead = member;
  return r.Finish();
}

}  // namespace pages
