#include "column_run.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "column_design.h"
#include "textfile.h"
#include "helpers.h"
#include "input_table.h"
#include "member_core.h"
#include "services.h"
#include "tables.h"

namespace pages {

namespace {

// A size or area the bar layout counts in whole millimetres.
bool Countable(double v) { return std::isfinite(v) && std::fabs(v) < 2147483647.0; }

// The text of the last inadequate section, with its percentages.
std::string g_inadequateMessage;

// The steel percentage the section needs when the maximum typed is lifted to
// the whole section; 0 when even that does not carry it. The record is left
// as it was.
double PercentNeeded(ColumnDataRecord& cd) {
  const ColumnDataRecord kept = cd;
  cd.MaxSteelPercent = 100;
  DesignColumn(cd.Pu, cd.Muz, cd.Muy);
  const double needed = cd.Ast > 0 ? cd.SteelPercent : 0;
  cd = kept;
  return needed;
}

void TellInadequate(const std::string& why) {
  g_inadequateMessage = "Column section is inadequate.\n" + why + "\n\nRevise section and try again.";
}

}  // namespace

bool EffectiveLengthAccepted(float leff, float L) { return leff > 0 && !(leff < 0.5f * L); }

std::string EffectiveLengthRefusal(const ColumnInputs& in, bool depth, int units) {
  const float leff = depth ? in.leffD : in.leffB;
  if (EffectiveLengthAccepted(leff, in.L)) return {};
  const std::string unit = UnitText(kLengthUnit, units);
  auto value = [&](double v) { return platform::Format("%g", v) + (unit.empty() ? "" : " " + unit); };
  const char* name = RowOf(kColumnInputs, depth ? IDC_COLUMN_LEFF_D : IDC_COLUMN_LEFF_B).name;
  std::string first = std::string(name) + ": ";
  first += leff > 0 ? value(leff) + " is less than half the unsupported length"
                    : value(leff) + " is not an effective length: type the column's effective length";
  const std::string second = "An effective length is at least half the unsupported length (IS 456 Annex E): " +
                             value(0.5 * static_cast<double>(in.L)) + " or more";
  return first + "\n" + second;
}

RunMessage ColumnRunMessage(int id) {
  switch (id) {
    case kColumnSectionTooSmall:
      return {"Column section cannot hold the main bars inside its covers.\nBreadth and depth must each be "
              "larger than twice their effective cover.\n\nRevise section and try again.",
              MB_OK};
    case kColumnInadequate:
      return {g_inadequateMessage.c_str(), MB_OK};
    case kColumnNoBars:
      return {CColumnSteelDetail::LayoutMessage(DETAIL_NO_BARS), MB_OK};
    case kColumnCannotDetail:
      return {CColumnSteelDetail::LayoutMessage(DETAIL_BREADTH_TOO_SMALL), MB_OK};
    case kColumnTooManyLayers:
      return {CColumnSteelDetail::LayoutMessage(DETAIL_TOO_MANY_LAYERS), MB_OK};
    case kColumnOutOfRange:
      return {"Column section or steel is beyond what the bar layout can hold: the bars cannot provide\n"
              "the design steel.\n\nRevise section and try again.",
              MB_OK};
    case kColumnSteelWithoutCurve:
      return {"Column steel grade has no design stress-strain curve: only Fe 415 and Fe 500 are designed\n"
              "(IS 456 Fig. 23).\n\nPick F415 or F500 and try again.",
              MB_OK};
    case kColumnOverMaximum:
      return {CColumnSteelDetail::LayoutMessage(COLUMN_DETAIL_OVER_MAXIMUM), MB_OK};
    case kColumnNoLayoutCarries:
      return {"Column section is inadequate.\nNo layout of the usable bars that the section holds carries the load,\n"
              "whatever the percentage of steel: bars on two or four faces at most 300 mm apart,\n"
              "clear of each other and at their covers (IS 456 26.3.2, 26.5.3.1).\n\nRevise section and try again.",
              MB_OK};
    default:
      break;
  }
  return {};
}

namespace {

// A side of the section, rounded to whole mm as the layout takes it, holds a
// bar only when something is left between the bar centres at its two covers.
bool HoldsBars(double size, double cover) {
  if (!std::isfinite(size) || !std::isfinite(cover)) return false;
  const long long s = roundoffF(static_cast<float>(size));
  const long long c = roundoffF(static_cast<float>(cover));
  return s >= 1 && s - 2 * c >= 1;
}

}  // namespace

void StoreColumnSelections(const ColumnInputs& in, ColumnSettingsRecord& st, ColumnDataRecord& cd) {
  StoreGrade(in.concrete, ConcreteFck, st.ConcreteIndex, cd.Fck);
  StoreGrade(in.steel, MainSteelFy, st.SteelIndex, cd.Fy);
  BuildUsableDiameters(st.BarInUse, st.UsableDiameters);
}

void StoreColumnSelections(const ColumnInputs& in) { StoreColumnSelections(in, ColumnSettings, ColumnData); }

void ColumnSelectionsFromSettings(const ColumnSettingsRecord& st, ColumnInputs& in) {
  in.concrete = st.ConcreteIndex;
  in.steel = st.SteelIndex;
}

ColumnOutcome RunColumnDesign(const ColumnInputs& in, ColumnSettingsRecord& st, CColumnSteelDetail& detail) {
  ColumnOutcome out;
  if (std::optional<RefusedInput> refused = FirstRefusedInput(kColumnInputs, in)) {
    detail.SetValid(0);
    out.status.Refuse(std::move(*refused));
    return out;
  }
  // Effective lengths of 0 (as a new column starts) or below half the
  // unsupported length would design a slender column as short.
  for (bool depth : {true, false}) {
    const std::string why = EffectiveLengthRefusal(in, depth, GuardedUnits(in.units));
    if (why.empty()) continue;
    std::string text = why + ".\n\nRevise the value and try again.";
    text.insert(text.find('\n'), ".");
    detail.SetValid(0);
    const InputRow<ColumnInputs>& row = RowOf(kColumnInputs, depth ? IDC_COLUMN_LEFF_D : IDC_COLUMN_LEFF_B);
    out.status.Refuse({row.id, row.name, kInputRefusedByPage, std::move(text)});
    return out;
  }
  const int u = GuardedUnits(in.units);
  const double F = ForceToN(u);
  const double Lf = LengthToMm(u);
  const double psf = in.psf;
  const double B = in.b * Lf, D = in.D * Lf;
  const double coverB = Lf * in.coverB, coverD = Lf * in.coverD;

  // Nothing of the record changes for a section that cannot be designed, so a
  // report or drawing never pairs these sizes with the steel of an earlier one.
  if (!Countable(B) || !Countable(D) || !Countable(coverB) || !Countable(coverD)) {
    detail.SetValid(0);
    out.status.Stop(kColumnOutOfRange);
    return out;
  }
  if (!HoldsBars(B, coverB) || !HoldsBars(D, coverD)) {
    detail.SetValid(0);
    out.status.Stop(kColumnSectionTooSmall);
    return out;
  }

  ColumnDataRecord& cd = ColumnData;
  std::snprintf(cd.ColumnId, sizeof cd.ColumnId, "%s", in.id.c_str());
  cd.B = B;
  cd.D = D;
  cd.Pu = F * in.P * psf;
  cd.Muz = F * in.Mz * Lf * psf;
  cd.Muy = F * in.My * Lf * psf;
  cd.CoverB = coverB;
  cd.CoverD = coverD;
  cd.LeffB = Lf * in.leffB;
  cd.LeffD = Lf * in.leffD;
  cd.Psf = psf;
  cd.L = Lf * in.L;
  cd.MaxSteelPercent = in.maxPercent;
  st.SteelIndex = std::clamp(in.steel, 0, 1);
  st.ConcreteIndex = std::clamp(in.concrete, 0, 5);
  cd.Fy = MainSteelFy[st.SteelIndex];
  cd.Fck = ConcreteFck[st.ConcreteIndex];
  if (cd.Fy != 415 && cd.Fy != 500) {
    detail.SetValid(0);
    out.status.Stop(kColumnSteelWithoutCurve);
    return out;
  }

  const int designed = DesignColumn(cd.Pu, cd.Muz, cd.Muy);
  // The section model found no steel within the maximum: the layouts the
  // rules allow are tried with their bars where they stand before refusing.
  const bool modelCarries = cd.Ast > 0;
  if (modelCarries && designed == 0) {
    detail.SetValid(0);
    out.status.Stop(0);
    return out;
  }

  const double back = static_cast<double>(ForceFactor[1][u]) * LengthFactor[1][u];
  const double moments[] = {cd.MaddZ * back, cd.MaddY * back, cd.MeZ * back, cd.MeY * back};
  bool finite = Countable(cd.Ast) && std::isfinite(cd.SteelPercent);
  for (double v : moments) finite = finite && std::isfinite(v) && std::fabs(v) <= kLargestTyped;
  if (!finite) {
    detail.SetValid(0);
    out.status.Stop(kColumnOutOfRange);
    return out;
  }

  // The usable diameters follow the bar flags as they are now, so a project
  // designs before its settings dialog has ever been confirmed.
  const int count = BuildUsableDiameters(st.BarInUse, st.UsableDiameters);
  detail.SetValid(1);
  detail.ClearBarDetails();
  detail.SetSection(roundoffF(static_cast<float>(cd.B)), roundoffF(static_cast<float>(cd.D)),
                    roundoffF(static_cast<float>(cd.CoverB)), roundoffF(static_cast<float>(cd.CoverD)));
  detail.SetAvailableBars(count, st.UsableDiameters, st.MainDiaIndex, st.LinkDiaIndex);
  detail.SetDetailingRules(st.MinSpacing, st.RoundOffPercent);
  // The bars never provide more than the maximum percentage of the section
  // as laid out (never more than the section).
  const double largest = std::min(cd.MaxSteelPercent, 100.0);
  const long long maximum = static_cast<long long>(
      std::floor(static_cast<double>(detail.Breadth()) * detail.Depth() * largest / 100 + 1e-9));
  const double minimumArea = engine::ColumnMinimumSteelArea();
  auto placed = [&] {
    std::vector<engine::PlacedBar> bars;
    for (const ColumnBarPlace& b : detail.Bars())
      bars.push_back({b.x, b.y, static_cast<double>(CColumnSteelDetail::BarArea(b.diameter))});
    return bars;
  };
  int faces = cd.Faces, designCase = cd.DesignCase;
  auto layout = [&](int required) {
    detail.SetRequiredArea(required, faces, designCase);
    detail.SetMaximumArea(maximum);
    return detail.LayoutMainBars();
  };
  auto carried = [&] { return engine::ColumnCarriedByBars(placed(), faces); };
  auto provided = [&] {
    int area = 0;
    detail.GetProvided(&area, nullptr);
    return area;
  };

  bool built = false;
  int required = 0;
  if (modelCarries) {
    required = roundoffF(static_cast<float>(cd.Ast));
    out.detailCode = layout(required);
    // The section as laid out carries the load and moments with its bars
    // where they stand (a second layer inside the first, the bars along the
    // faces of the other axis, the bars added for the 300 mm rule); where it
    // does not, more steel is laid out, within the maximum.
    for (int more = 0; out.detailCode == 0 && more <= 400; ++more) {
      if (carried()) {
        built = true;
        break;
      }
      required = provided() + 1;
      if (layout(required) != 0) break;
    }
    // The model's steel is that of bars spread along the faces; bars laid at
    // the corners carry more: the least steel the rules' layout needs, found
    // with the bars where they stand.
    if (built && !engine::ColumnDesignedAxially()) {
      int best = required;
      const double share = engine::LeastShareCarried(placed(), faces);
      int lo = std::max(roundoffF(static_cast<float>(share * provided())), roundoffF(static_cast<float>(minimumArea)));
      int hi = required;
      while (hi - lo > std::max(1, hi / 200)) {
        const int mid = lo + (hi - lo) / 2;
        if (layout(mid) == 0 && carried()) {
          hi = best = mid;
        } else {
          lo = mid;
        }
      }
      // The least of them laid out again (one that was carried).
      if (layout(best) != 0 || !carried()) built = false;
    }
  }
  if (!built && out.detailCode != DETAIL_NO_BARS) {
    // Every layout the rules allow, on four faces and, where the design
    // takes them, on two, from the least steel up to the maximum.
    struct Try {
      int faces, designCase;
    };
    std::vector<Try> tries = {{4, 3}};
    if (engine::ColumnTwoFacesAllowed()) tries.insert(tries.end(), {{2, 2}, {2, 1}});
    int bestArea = INT_MAX;
    Try best{0, 0};
    for (const Try& t : tries) {
      faces = t.faces;
      designCase = t.designCase;
      detail.SetRequiredArea(0, faces, designCase);
      detail.SetMaximumArea(std::min<long long>(maximum, bestArea - 1LL));
      if (detail.LayoutLeastAccepted(static_cast<long long>(std::ceil(minimumArea)), carried) == 0 &&
          provided() < bestArea) {
        bestArea = provided();
        best = t;
      }
    }
    if (best.faces != 0) {
      faces = best.faces;
      designCase = best.designCase;
      detail.SetRequiredArea(0, faces, designCase);
      detail.SetMaximumArea(bestArea);
      built = detail.LayoutLeastAccepted(static_cast<long long>(std::ceil(minimumArea)), carried) == 0;
      out.detailCode = 0;
    } else if (!modelCarries || out.detailCode == 0) {
      // Which rule stops the design: the maximum percentage, when bars the
      // section holds would carry the load above it; otherwise the section.
      bool aboveMaximum = false;
      for (const Try& t : tries) {
        faces = t.faces;
        designCase = t.designCase;
        detail.SetRequiredArea(0, faces, designCase);
        aboveMaximum = aboveMaximum || detail.StrongestAccepted(carried);
      }
      if (aboveMaximum) {
        const double needed = PercentNeeded(cd);
        TellInadequate(needed > cd.MaxSteelPercent
                           ? platform::Format("Percentage of steel required, %.2f %%, exceeds the maximum of %g %% "
                                              "allowed.",
                                              needed, cd.MaxSteelPercent)
                           : platform::Format("The bars the section holds carry the column only above the maximum "
                                              "of %g %% of steel allowed.",
                                              cd.MaxSteelPercent));
      }
      detail.SetValid(0);
      detail.SetDetailed(0);
      out.status.Stop(aboveMaximum ? kColumnInadequate : kColumnNoLayoutCarries);
      return out;
    }
  }
  switch (out.detailCode) {
    case DETAIL_NO_BARS:
      out.status.noteIds.push_back(kColumnNoBars);
      break;
    case DETAIL_BREADTH_TOO_SMALL:
      out.status.noteIds.push_back(kColumnCannotDetail);
      break;
    case DETAIL_TOO_MANY_LAYERS:
      out.status.noteIds.push_back(kColumnTooManyLayers);
      break;
    case COLUMN_DETAIL_OVER_MAXIMUM:
      detail.SetValid(0);
      out.status.Stop(kColumnOverMaximum);
      return out;
    default:
      break;
  }

  if (built) {
    // The design as built: the faces laid, the steel their arrangement needs
    // (never below the minimum), the figures of the bars where they stand.
    cd.Faces = faces;
    cd.DesignCase = designCase;
    cd.BarRows = faces == 2 ? 2 : 6;
    // (The axial formula's steel does not depend on where the bars stand:
    // its 0.005 % steps stand where the model found them.)
    if (!modelCarries || !engine::ColumnDesignedAxially()) {
      const std::vector<engine::PlacedBar> bars = placed();
      const double need = std::max(engine::LeastShareCarried(bars, faces) * provided(), minimumArea);
      cd.Ast = std::min(need, static_cast<double>(provided()));
      cd.SteelPercent = cd.Ast * 100 / (cd.B * cd.D);
      engine::BuiltFigures f;
      engine::ColumnCarriedByBars(bars, faces, &f);
      double* pr = cd.ProofResults;
      pr[0] = f.puz / 1000;
      pr[1] = f.muy1;
      pr[2] = f.mux1;
      pr[3] = f.axial;
      pr[4] = faces == 2 ? 0 : f.alpha;
      pr[5] = f.muy1 > 0 ? f.mdy / f.muy1 : 0;
      pr[6] = f.mux1 > 0 ? f.mdz / f.mux1 : 0;
      pr[7] = f.puz > 0 ? cd.Pu / f.puz : 0;
      cd.MaddZ = f.redZ / psf;
      cd.MaddY = f.redY / psf;
    }
  }
  out.designArea = static_cast<float>(cd.Ast);
  out.designPercent = static_cast<float>(cd.SteelPercent);
  out.slenderMz = static_cast<float>(cd.MaddZ * back);
  out.slenderMy = static_cast<float>(cd.MaddY * back);
  out.eccentricMz = static_cast<float>(cd.MeZ * back);
  out.eccentricMy = static_cast<float>(cd.MeY * back);

  int area = 0;
  float percent = 0;
  detail.GetProvided(&area, &percent);
  out.providedArea = static_cast<float>(area);
  out.providedPercent = percent;
  // A layout that placed every bar and still falls short has met a count it
  // cannot hold: no design.
  if (out.detailCode == 0 && out.providedArea < std::floor(out.designArea)) {
    detail.SetValid(0);
    out.status.Stop(kColumnOutOfRange);
    return out;
  }
  out.section = {cd.ColumnId, cd.B, cd.D, cd.CoverB, cd.CoverD, cd.DesignCase};
  if (cd.Faces == 2)
    out.designedFor = cd.DesignCase == 1 ? "My: bars on 2 faces" : "Mz: bars on 2 faces";
  else
    out.designedFor = engine::ColumnDesignedAxially() ? "Axial load: bars on 4 faces" : "Mz and My: bars on 4 faces";
  return out;
}

void ConvertColumnInputs(ColumnInputs& in, int units) {
  ConvertRows(kColumnInputs, in, in.units, units);
  in.units = units;
}

}  // namespace pages
