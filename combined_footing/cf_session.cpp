#include "cf_session.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "cf_solver_input.h"

namespace cfoot {

const shell::BlockFrame kCombinedFootingBlockFrame{"BeginCFootData", 13, "EndCFootData", 11,
                                              "Error reading combined footing data."};

namespace {

using shell::IsBarDiameter;
using shell::kAnyFloat;
using shell::Whole;

constexpr double kFloatMax = kAnyFloat.hi;

bool InList(int v, const int* list, int n) { return std::find(list, list + n, v) != list + n; }


// One footing record, read whole before anything of it is stored.
struct FootingRecord {
  CFootData data;
  int units = 0, concrete = 0, steel = 0, type = 0, designed = 0;
};

bool ReadFootingRecord(shell::BlockReading& r, FootingRecord& rec) {
  using shell::IntRange;
  using shell::RealRange;
  CFootData& f = rec.data;
  if (!r.FileName(f.Name, kFootingNameLength)) return false;
  static const IntRange kinds[4] = {{0, 2}, {0, 5}, {0, 1}, {0, 1}};
  int k[4];
  if (!r.Ints(k, 4, kinds)) return false;
  rec.units = k[0];
  rec.concrete = k[1];
  rec.steel = k[2];
  rec.type = k[3];
  // Width, depth, right projection (typed values, see shell::BlockReading)
  // and the reserved length, which no edit shows.
  static const RealRange sizes[4] = {kAnyFloat, kAnyFloat, kAnyFloat, {0, kFloatMax}};
  // Soil value, load factor, beam breadth and depth: typed values.
  static const RealRange design[4] = {kAnyFloat, kAnyFloat, kAnyFloat, kAnyFloat};
  double a[4], b[4];
  if (!r.Reals(a, 4, sizes) || !r.Reals(b, 4, design)) return false;
  f.Width = static_cast<float>(a[0]);
  f.Depth = static_cast<float>(a[1]);
  f.RightProjection = static_cast<float>(a[2]);
  f.ReservedLength = static_cast<float>(a[3]);
  f.SubgradeModulus = static_cast<float>(b[0]);
  f.Psf = static_cast<float>(b[1]);
  f.BeamBreadth = static_cast<float>(b[2]);
  f.BeamDepth = static_cast<float>(b[3]);
  if (!r.Int(f.ColumnCount, IntRange{0, CFOOT_MAX_COLUMNS})) return false;
  static const RealRange column[3] = {kAnyFloat, kAnyFloat, kAnyFloat};
  for (int j = 0; j < f.ColumnCount; ++j) {
    CFootColumn& c = f.Columns[static_cast<std::size_t>(j)];
    double v[3];
    if (!r.Token(c.Id, kColumnIdLength) || !r.Reals(v, 3, column)) return false;
    c.Distance = v[0];
    c.P = static_cast<float>(v[1]);
    c.Mz = static_cast<float>(v[2]);
  }
  return r.Int(rec.designed, IntRange{0, 1});
}

bool ReadSettingsLines(shell::BlockReading& r, bool settingsOnly) {
  using shell::RealRange;
  static const RealRange first[12] = {{0, 4},         {0, 1e9},   {0, kFloatMax}, {0, kFloatMax},
                                      {0, kFloatMax}, {8, 45},    {8, 45},        {8, 45},
                                      {0, 75},        {8, 45},    {20, 90},       {0, 75}};
  static const RealRange second[3] = {{8, 45}, {8, 45}, {2, 8}};
  double a[12], b[3];
  if (!r.Reals(a, 12, first) || !r.Reals(b, 3, second)) return false;
  int current, count, longDia, transDia, distDia, spacing, minDia, roundOff, shearRound, mainDia, shearDia, legs;
  const bool ok = Whole(a[0], {0, CFOOT_COUNT - 1}, current) && Whole(a[1], {0, 1000000000}, count) && a[2] > 0 &&
                  a[3] > 0 && a[4] > 0 && Whole(a[5], {8, 45}, longDia) && IsBarDiameter(longDia) &&
                  Whole(a[6], {8, 45}, transDia) && IsBarDiameter(transDia) && Whole(a[7], {8, 45}, distDia) &&
                  IsBarDiameter(distDia) && Whole(a[8], {0, 75}, spacing) && InList(spacing, kCFootSpacingSteps, 6) &&
                  Whole(a[9], {8, 45}, minDia) && IsBarDiameter(minDia) && Whole(a[10], {20, 90}, roundOff) &&
                  InList(roundOff, kCFootRoundOffPercents, 8) && Whole(a[11], {0, 75}, shearRound) &&
                  InList(shearRound, kCFootSpacingSteps, 6) && Whole(b[0], {8, 45}, mainDia) &&
                  IsBarDiameter(mainDia) && Whole(b[1], {8, 45}, shearDia) && IsBarDiameter(shearDia) &&
                  Whole(b[2], {2, 8}, legs);
  if (!ok) {
    r.Fail();
    return false;
  }
  CFootSettingsRecord& s = CFootSettings;
  // The footing shown and the count belong to the project, not to its
  // settings: a template or another project's settings leave them alone.
  if (!settingsOnly) CurrentCFoot = current;
  s.TopCover = static_cast<float>(a[2]);
  s.BottomCover = static_cast<float>(a[3]);
  s.MinSpacing = static_cast<float>(a[4]);
  s.LongBarDia = longDia;
  s.TransverseBarDia = transDia;
  s.DistributionBarDia = distDia;
  s.SpacingRound = spacing;
  s.MinDia = minDia;
  s.RoundOffPercent = static_cast<float>(roundOff);
  s.ShearRound = shearRound;
  s.BeamMainDia = mainDia;
  s.BeamShearDia = shearDia;
  s.Legs = legs;
  return true;
}

std::string WrittenColumnId(const std::string& id, int j) { return IsColumnId(id) ? id : "C" + std::to_string(j); }

}  // namespace

void WriteCombinedFootingBlock(shell::SessionWriter& out, const CCombinedFootings& footings,
                              const CCombinedFootingResult& store) {
  const CFootSettingsRecord& s = CFootSettings;
  out.BeginBlock(kCombinedFootingBlockFrame);
  out.Line("CFootParam");
  out.Linef("%5d %5d %5d %5d %5d %5d %5d %5d %5d %5d %5d", s.Colour, s.LongBarIndex, s.TransverseBarIndex,
            s.DistributionBarIndex, s.SpacingRoundIndex, s.MinDiaIndex, s.RoundOffIndex, s.ShearRoundIndex,
            s.BeamMainIndex, s.BeamShearIndex, s.LegsIndex);
  out.Line("CFootSet");
  out.Linef("%5d %5d %.2f %.2f %.2f %5d %5d %5d %5d %5d %.2f %5d", CFootCurrentIndex(), CFOOT_COUNT,
            static_cast<double>(s.TopCover), static_cast<double>(s.BottomCover), static_cast<double>(s.MinSpacing),
            s.LongBarDia, s.TransverseBarDia, s.DistributionBarDia, s.SpacingRound, s.MinDia,
            static_cast<double>(s.RoundOffPercent), s.ShearRound);
  out.Linef("%5d %5d %5d", s.BeamMainDia, s.BeamShearDia, s.Legs);
  out.Line("CFootData");
  for (int i = 0; i < CFOOT_COUNT; ++i) {
    const CFootData& f = footings[i];
    out.Line(IsFootingName(f.Name) ? f.Name : StartFootingName(i));
    out.Linef("%5d %5d %5d %5d", FootingUnits(i), CFootConcreteIndex[i], CFootSteelIndex[i], CFootType[i]);
    out.Linef("%f %f %f %f", static_cast<double>(f.Width), static_cast<double>(f.Depth),
              static_cast<double>(f.RightProjection), static_cast<double>(f.ReservedLength));
    out.Linef("%f %f %f %f", static_cast<double>(f.SubgradeModulus), static_cast<double>(f.Psf),
              static_cast<double>(f.BeamBreadth), static_cast<double>(f.BeamDepth));
    const int n = std::clamp(f.ColumnCount, 0, static_cast<int>(CFOOT_MAX_COLUMNS));
    out.Linef("%d", n);
    for (int j = 0; j < n; ++j) {
      const CFootColumn& c = f.Columns[static_cast<std::size_t>(j)];
      out.Line(WrittenColumnId(c.Id, j));
      out.Linef("%lf %f %f", c.Distance, static_cast<double>(c.P), static_cast<double>(c.Mz));
    }
    out.Linef("%d", store.GetDesigned(i) ? 1 : 0);
  }
  out.Line("CFootBar");
  out.Linef("%5d", s.UsableCount);
  for (int flag : s.BarInUse) out.Linef("%5d", flag);
  out.EndBlock(kCombinedFootingBlockFrame);
}

bool ReadCombinedFootingBlock(shell::SessionReader& in, bool settingsOnly, CCombinedFootings& footings,
                              CCombinedFootingResult& store) {
  using shell::IntRange;
  CFootSettingsRecord& s = CFootSettings;
  shell::BlockReading r(in, kCombinedFootingBlockFrame, settingsOnly);
  while (r.NextKey()) {
    if (r.Is("CFootParam")) {
      const IntRange bar{0, BAR_COUNT - 1};
      const IntRange ranges[11] = {{0, 1}, bar, bar, bar, {0, 5}, bar, {0, 7}, {0, 5}, bar, bar, {0, 6}};
      int v[11];
      if (r.Ints(v, 11, ranges)) {
        s.Colour = v[0];
        s.LongBarIndex = v[1];
        s.TransverseBarIndex = v[2];
        s.DistributionBarIndex = v[3];
        s.SpacingRoundIndex = v[4];
        s.MinDiaIndex = v[5];
        s.RoundOffIndex = v[6];
        s.ShearRoundIndex = v[7];
        s.BeamMainIndex = v[8];
        s.BeamShearIndex = v[9];
        s.LegsIndex = v[10];
      }
    } else if (r.Is("CFootSet")) {
      ReadSettingsLines(r, r.SettingsOnly());
    } else if (r.Is("CFootData")) {
      // Variable length: parsed by its structure in both modes, so that no
      // value line is ever taken for a key; stored only when every key is read.
      for (int i = 0; i < CFOOT_COUNT; ++i) {
        FootingRecord rec;
        rec.data = footings[i];  // columns beyond the count keep what they held
        if (!ReadFootingRecord(r, rec)) break;
        if (r.SettingsOnly()) continue;
        footings[i] = rec.data;
        UnitsIndex[MEMBER_CFOOT_FIRST + i] = rec.units;
        CFootConcreteIndex[i] = rec.concrete;
        CFootSteelIndex[i] = rec.steel;
        CFootType[i] = rec.type;
        store.SetDesignedOf(i, rec.designed != 0);
      }
    } else if (r.Is("CFootBar")) {
      // The usable count (rebuilt below from the flags), then the flags.
      int count = 0;
      if (r.Int(count, IntRange{0, BAR_COUNT})) r.BarFlags(s.BarInUse, BAR_COUNT);
    }
  }
  const bool ok = r.Finish();
  CFootCount = CFOOT_COUNT;
  CFootCurrentIndex();
  CFootRebuildBarList();
  return ok;
}

std::string CombinedFootingReportPath(const CCombinedFootings& footings) {
  const std::optional<SolverJob> job = MakeSolverJob(footings.Current());
  return job ? job->Report().string() : std::string();
}

}  // namespace cfoot
