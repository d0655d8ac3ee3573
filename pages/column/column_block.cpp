#include "column_block.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "tables.h"

namespace pages {

const shell::BlockFrame kColumnFrame{"BeginColumnData", 15, "EndColumnData", 13, "Error reading column data."};

namespace {

constexpr double kMax = 3.4e38;

// The ranges of the page's edits for the values of the member lines.
const shell::RealRange kDimRanges[2] = {{0, kMax}, {0, kMax}};
const shell::RealRange kLoadRanges[5] = {{0, kMax}, {-kMax, kMax}, {-kMax, kMax}, {0, kMax}, {1.5, kMax}};
const shell::RealRange kDesRanges[5] = {{0, kMax}, {0, kMax}, {0, kMax}, {0, kMax}, {0, kMax}};

// A member line of N inputs as typed. A line that is not N finite numbers a
// float holds damages the block. A number outside its edit's range is not
// stored (the input keeps its value) but costs nothing else: a page may save
// a value that its edit refuses, and the settings after it must still read.
template <std::size_t N>
bool ReadInputs(shell::BlockReading& r, float* (&to)[N], const shell::RealRange (&edit)[N]) {
  shell::RealRange any[N];
  for (auto& range : any) range = {-kMax, kMax};
  double v[N];
  if (!r.Member() || !r.Reals(v, N, any)) return false;
  for (std::size_t k = 0; k < N; ++k)
    if (v[k] >= edit[k].lo && v[k] <= edit[k].hi) *to[k] = static_cast<float>(v[k]);
  return true;
}

// An index into a list of count entries (any index while the count is 0,
// before the list was ever built).
bool IndexFits(int index, int count) { return count == 0 || index < count; }

}  // namespace

void WriteColumnBlock(shell::SessionWriter& out, const ColumnInputs& in, const ColumnSettingsRecord& st, int units) {
  std::string id = in.id;
  if (id.empty()) id = ColumnData.ColumnId[0] ? ColumnData.ColumnId : "C1";
  // What the record holds, so that the block reads back whole.
  if (id.size() > sizeof ColumnData.ColumnId - 1) id.resize(sizeof ColumnData.ColumnId - 1);

  out.BeginBlock(kColumnFrame);
  out.Line("ColumnId");
  out.Linef("%s", id.c_str());
  out.Line("ColumnParam");
  out.Linef("%5d %5d %5d %5d %5d", units, in.concrete, in.steel, st.Colour, st.OutputKind);
  out.Line("ColumnDim");
  out.Linef("%f %f", in.b, in.D);
  out.Line("ColumnLoad");
  out.Linef("%f %f %f %f %f", in.P, in.My, in.Mz, in.maxPercent, in.psf);
  out.Line("ColumnDes");
  out.Linef("%f %f %f %f %f", in.coverB, in.coverD, in.leffB, in.leffD, in.L);
  out.Line("ColumnSet");
  out.Linef("%d %d %d %f %d %d %d %d %d", st.MinSpacing, st.MainDiaIndex, st.LinkDiaIndex,
            static_cast<double>(st.RoundOffPercent), st.RoundOffIndex, st.MainDiaCount, st.LinkDiaCount,
            st.LinkRoundIndex, st.Arrangement);
  out.Line("ColumnFile");
  out.Linef("%s", st.OutputFile);
  out.Line("ColumnBar");
  for (int flag : st.BarInUse) out.Linef("%5d", flag);
  out.EndBlock(kColumnFrame);
}

bool ReadColumnBlock(shell::SessionReader& in, int settingsOnly, ColumnInputs& inputs, ColumnSettingsRecord& st,
                     int& units, bool* memberRead) {
  using shell::IntRange;
  using shell::RealRange;
  bool member = false;
  shell::BlockReading r(in, kColumnFrame, settingsOnly);
  while (r.NextKey()) {
    if (r.Is("ColumnId", 8)) {
      std::string id;
      if (r.Member() && r.Token(id, sizeof ColumnData.ColumnId - 1)) {
        inputs.id = id;
        std::snprintf(ColumnData.ColumnId, sizeof ColumnData.ColumnId, "%s", id.c_str());
        member = true;
      }
    } else if (r.Is("ColumnPar", 9)) {
      static const IntRange ranges[5] = {{0, 2}, {0, 5}, {0, 1}, {0, 1}, {0, 1}};
      int v[5];
      if (r.Ints(v, 5, ranges)) {
        units = v[0];
        st.ConcreteIndex = inputs.concrete = v[1];
        st.SteelIndex = inputs.steel = v[2];
        st.Colour = v[3];
        st.OutputKind = v[4];
      }
    } else if (r.Is("ColumnDim", 9)) {
      float* to[2] = {&inputs.b, &inputs.D};
      member |= ReadInputs(r, to, kDimRanges);
    } else if (r.Is("ColumnLoad", 10)) {
      float* to[5] = {&inputs.P, &inputs.My, &inputs.Mz, &inputs.maxPercent, &inputs.psf};
      member |= ReadInputs(r, to, kLoadRanges);
    } else if (r.Is("ColumnDes", 9)) {
      float* to[5] = {&inputs.coverB, &inputs.coverD, &inputs.leffB, &inputs.leffD, &inputs.L};
      member |= ReadInputs(r, to, kDesRanges);
    } else if (r.Is("ColumnSet", 9)) {
      static const RealRange ranges[9] = {{25, 32000}, {0, BAR_COUNT - 1}, {0, BAR_COUNT - 1}, {20, 90}, {0, 7},
                                          {0, BAR_COUNT},  {0, BAR_COUNT},     {0, 4},         {0, 2}};
      double v[9];
      if (!r.Reals(v, 9, ranges)) continue;
      // All but the round-off percentage are whole numbers.
      int n[9] = {};
      bool whole = true;
      for (int k = 0; k < 9; ++k) {
        if (k == 3) continue;
        whole = whole && std::floor(v[k]) == v[k];
        n[k] = static_cast<int>(v[k]);
      }
      const int spacing = n[0], mainIndex = n[1], linkIndex = n[2], roundIndex = n[4], mainCount = n[5],
                linkCount = n[6], stepIndex = n[7], arrangement = n[8];
      if (!whole || !IndexFits(mainIndex, mainCount) || !IndexFits(linkIndex, linkCount)) {
        r.Fail();
        continue;
      }
      st.MinSpacing = spacing;
      st.MainDiaIndex = mainIndex;
      st.LinkDiaIndex = linkIndex;
      st.RoundOffPercent = static_cast<float>(v[3]);
      st.RoundOffIndex = roundIndex;
      st.MainDiaCount = mainCount;
      st.LinkDiaCount = linkCount;
      st.LinkRoundIndex = stepIndex;
      st.LinkRound = kColumnLinkSteps[stepIndex];
      st.Arrangement = arrangement;
    } else if (r.Is("ColumnFile", 10)) {
      std::string name;
      if (r.FileName(name, sizeof st.OutputFile - 1))
        std::snprintf(st.OutputFile, sizeof st.OutputFile, "%s", name.c_str());
    } else if (r.Is("ColumnBar", 9)) {
      // The list is stored only when it leaves a diameter in use.
      int flags[BAR_COUNT];
      for (int i = 0; i < BAR_COUNT; ++i) flags[i] = st.BarInUse[i];
      int flag = 0;
      for (int i = 0; i < BAR_COUNT && r.OptionalInt(flag, IntRange{0, 1}); ++i) flags[i] = flag;
      bool any = false;
      for (int f : flags) any = any || f == 1;
      if (!any) {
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
