#include "column_run.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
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

// A check of the column as the run makes it: the clause that governs it
// (empty for a rule of the program's own), the value compared and its limit
// (both 0 where it compares no two numbers) and its words; the status gives
// the verdict.
DesignCheck Check(engine::ColumnCheckId id, const char* clause, std::string text, double value = 0, double limit = 0) {
  DesignCheck check;
  check.id = id;
  check.clause = clause;
  check.value = value;
  check.limit = limit;
  check.text = std::move(text);
  return check;
}

// Sizes, steel or results beyond what the layout counts; where the layout
// placed every bar and falls short, the area provided against the design's.
DesignCheck OutOfRange(double provided = 0, double designed = 0) {
  return Check(kColumnOutOfRange, "",
               "Column section or steel is beyond what the bar layout can hold: the bars cannot provide\n"
               "the design steel.\n\nRevise section and try again.",
               provided, designed);
}

// A side of the section, rounded to whole mm as the layout takes it, holds a
// bar only when something is left between the bar centres at its two
// covers: the breadth, then the depth, against twice its cover.
std::optional<DesignCheck> SectionTooSmall(double B, double coverB, double D, double coverD) {
  for (const auto& [size, cover] : {std::pair{B, coverB}, std::pair{D, coverD}}) {
    if (!std::isfinite(size) || !std::isfinite(cover)) return OutOfRange();
    const long long s = roundoffF(static_cast<float>(size));
    const long long c = roundoffF(static_cast<float>(cover));
    if (s >= 1 && s - 2 * c >= 1) continue;
    return Check(kColumnSectionTooSmall, "",
                 "Column section cannot hold the main bars inside its covers.\nBreadth and depth must each be "
                 "larger than twice their effective cover.\n\nRevise section and try again.",
                 static_cast<double>(s), 2.0 * static_cast<double>(c));
  }
  return std::nullopt;
}

// The input the run refuses before designing: the first that its edit or
// list refuses, then an effective length of 0 (as a new column starts) or
// below half the unsupported length, which would design a slender column as
// short.
std::optional<RefusedInput> RefusedColumnInput(const ColumnInputs& in) {
  if (std::optional<RefusedInput> refused = FirstRefusedInput(kColumnInputs, in)) return refused;
  for (bool depth : {true, false}) {
    const std::string why = EffectiveLengthRefusal(in, depth, GuardedUnits(in.units));
    if (why.empty()) continue;
    std::string text = why + ".\n\nRevise the value and try again.";
    text.insert(text.find('\n'), ".");
    const InputRow<ColumnInputs>& row = RowOf(kColumnInputs, depth ? IDC_COLUMN_LEFF_D : IDC_COLUMN_LEFF_B);
    return RefusedInput{row.id, row.name, kInputRefusedByPage, std::move(text)};
  }
  return std::nullopt;
}

// The column's record from the inputs converted to N and mm, the grades from
// their selections.
void FillColumnRecord(const ColumnInputs& in, ColumnSettingsRecord& st, ColumnDataRecord& cd) {
  const int u = GuardedUnits(in.units);
  const double F = ForceToN(u);
  const double Lf = LengthToMm(u);
  const double psf = in.psf;
  std::snprintf(cd.ColumnId, sizeof cd.ColumnId, "%s", in.id.c_str());
  cd.B = in.b * Lf;
  cd.D = in.D * Lf;
  cd.Pu = F * in.P * psf;
  cd.Muz = F * in.Mz * Lf * psf;
  cd.Muy = F * in.My * Lf * psf;
  cd.CoverB = Lf * in.coverB;
  cd.CoverD = Lf * in.coverD;
  cd.LeffB = Lf * in.leffB;
  cd.LeffD = Lf * in.leffD;
  cd.Psf = psf;
  cd.L = Lf * in.L;
  cd.MaxSteelPercent = in.maxPercent;
  st.SteelIndex = std::clamp(in.steel, 0, 1);
  st.ConcreteIndex = std::clamp(in.concrete, 0, 5);
  cd.Fy = MainSteelFy[st.SteelIndex];
  cd.Fck = ConcreteFck[st.ConcreteIndex];
}

// The main bars of a design case laid out in the section, and the section
// as laid out judged with its bars where they stand.
struct BarLayout {
  CColumnSteelDetail& detail;
  long long maximum = 0;   // the most area the bars may provide, mm2
  double minimumArea = 0;  // the least steel of IS 456 26.5.3.1 (a), mm2
  int faces = 0, designCase = 0;

  std::vector<engine::PlacedBar> Placed() const {
    std::vector<engine::PlacedBar> bars;
    for (const ColumnBarPlace& b : detail.Bars())
      bars.push_back({b.x, b.y, static_cast<double>(CColumnSteelDetail::BarArea(b.diameter))});
    return bars;
  }
  int Provided() const {
    int area = 0;
    detail.GetProvided(&area, nullptr);
    return area;
  }
  bool Carried() const { return engine::ColumnCarriedByBars(Placed(), faces); }
  // The bars for a required area; the layout's DETAIL_* code.
  int Lay(int required) {
    detail.SetRequiredArea(required, faces, designCase);
    detail.SetMaximumArea(maximum);
    return detail.LayoutMainBars();
  }
  // The least layout from the minimum steel up to most that carries the
  // column; 0 when one does.
  int LayLeastCarrying(long long most) {
    detail.SetRequiredArea(0, faces, designCase);
    detail.SetMaximumArea(most);
    return detail.LayoutLeastAccepted(static_cast<long long>(std::ceil(minimumArea)), [this] { return Carried(); });
  }
};

// A layout the design rules allow: its faces and design case.
struct Try {
  int faces, designCase;
};

// The model's steel laid out: the section as laid out carries the load and
// moments with its bars where they stand (a second layer inside the first,
// the bars along the faces of the other axis, the bars added for the 300 mm
// rule); where it does not, more steel is laid out, within the maximum.
// Whether a layout was built; detailCode is the first layout's code.
bool LayOutModelSteel(BarLayout& lay, const ColumnDataRecord& cd, int& detailCode) {
  int required = roundoffF(static_cast<float>(cd.Ast));
  detailCode = lay.Lay(required);
  bool built = false;
  for (int more = 0; detailCode == 0 && more <= 400; ++more) {
    if (lay.Carried()) {
      built = true;
      break;
    }
    required = lay.Provided() + 1;
    if (lay.Lay(required) != 0) break;
  }
  if (!built || engine::ColumnDesignedAxially()) return built;
  // The model's steel is that of bars spread along the faces; bars laid at
  // the corners carry more: the least steel the rules' layout needs, found
  // with the bars where they stand.
  int best = required;
  const double share = engine::LeastShareCarried(lay.Placed(), lay.faces);
  int lo = std::max(roundoffF(static_cast<float>(share * lay.Provided())),
                    roundoffF(static_cast<float>(lay.minimumArea)));
  int hi = required;
  while (hi - lo > std::max(1, hi / 200)) {
    const int mid = lo + (hi - lo) / 2;
    if (lay.Lay(mid) == 0 && lay.Carried()) {
      hi = best = mid;
    } else {
      lo = mid;
    }
  }
  // The least of them laid out again (one that was carried).
  return lay.Lay(best) == 0 && lay.Carried();
}

// Why no layout carries the column: the maximum percentage, when bars the
// section holds would carry the load above it; otherwise the section.
DesignCheck NoLayoutCheck(BarLayout& lay, ColumnDataRecord& cd, const std::vector<Try>& tries) {
  bool aboveMaximum = false;
  for (const Try& t : tries) {
    lay.faces = t.faces;
    lay.designCase = t.designCase;
    lay.detail.SetRequiredArea(0, lay.faces, lay.designCase);
    aboveMaximum = aboveMaximum || lay.detail.StrongestAccepted([&lay] { return lay.Carried(); });
  }
  if (!aboveMaximum)
    return Check(kColumnNoLayoutCarries, "IS 456 26.3.2, 26.5.3.1",
                 "Column section is inadequate.\nNo layout of the usable bars that the section holds carries the "
                 "load,\nwhatever the percentage of steel: bars on two or four faces at most 300 mm apart,\n"
                 "clear of each other and at their covers (IS 456 26.3.2, 26.5.3.1).\n\nRevise section and try "
                 "again.");
  auto inadequate = [](const std::string& why) {
    return "Column section is inadequate.\n" + why + "\n\nRevise section and try again.";
  };
  // IS 456 26.5.3.1 (b): the percentage needed against the maximum typed.
  const double needed = PercentNeeded(cd);
  if (needed > cd.MaxSteelPercent)
    return Check(kColumnInadequate, "IS 456 26.5.3.1",
                 inadequate(platform::Format("Percentage of steel required, %.2f %%, exceeds the maximum of %g %% "
                                             "allowed.",
                                             needed, cd.MaxSteelPercent)),
                 needed, cd.MaxSteelPercent);
  return Check(kColumnInadequate, "IS 456 26.5.3.1",
               inadequate(platform::Format("The bars the section holds carry the column only above the maximum "
                                           "of %g %% of steel allowed.",
                                           cd.MaxSteelPercent)));
}

// Every layout the rules allow, on four faces and, where the design takes
// them, on two, from the least steel up to the maximum: the least that
// carries the column is built. With none, the design stops on why (unless
// the model's own layout already told its reason).
bool LayOutLeastCarrying(BarLayout& lay, ColumnDataRecord& cd, bool modelCarries, int& detailCode,
                         RunStatus& status) {
  std::vector<Try> tries = {{4, 3}};
  if (engine::ColumnTwoFacesAllowed()) tries.insert(tries.end(), {{2, 2}, {2, 1}});
  int bestArea = INT_MAX;
  Try best{0, 0};
  for (const Try& t : tries) {
    lay.faces = t.faces;
    lay.designCase = t.designCase;
    if (lay.LayLeastCarrying(std::min<long long>(lay.maximum, bestArea - 1LL)) == 0 && lay.Provided() < bestArea) {
      bestArea = lay.Provided();
      best = t;
    }
  }
  if (best.faces != 0) {
    lay.faces = best.faces;
    lay.designCase = best.designCase;
    detailCode = 0;
    return lay.LayLeastCarrying(bestArea) == 0;
  }
  if (modelCarries && detailCode != 0) return false;
  status.Stop(NoLayoutCheck(lay, cd, tries));
  lay.detail.SetDetailed(0);
  return false;
}

// What the layout said of the bars: a note (the results stand), or the stop
// at the maximum percentage of IS 456 26.5.3.1 (b).
void TellLayout(int detailCode, RunStatus& status) {
  const char* text = CColumnSteelDetail::LayoutMessage(detailCode);
  switch (detailCode) {
    case DETAIL_NO_BARS:
      status.Note(Check(kColumnNoBars, "", text));
      break;
    case DETAIL_BREADTH_TOO_SMALL:
      status.Note(Check(kColumnCannotDetail, "", text));
      break;
    case DETAIL_TOO_MANY_LAYERS:
      status.Note(Check(kColumnTooManyLayers, "", text));
      break;
    case COLUMN_DETAIL_OVER_MAXIMUM:
      status.Stop(Check(kColumnOverMaximum, "IS 456 26.5.3.1", text));
      break;
    default:
      break;
  }
}

// The design as built: the faces laid, the steel their arrangement needs
// (never below the minimum), the figures of the bars where they stand, and
// the check that the section as built carries the column.
void StoreBuiltDesign(const BarLayout& lay, ColumnDataRecord& cd, bool modelCarries, RunStatus& status) {
  const int faces = lay.faces;
  cd.Faces = faces;
  cd.DesignCase = lay.designCase;
  cd.BarRows = faces == 2 ? 2 : 6;
  // (The axial formula's steel does not depend on where the bars stand:
  // its 0.005 % steps stand where the model found them.)
  if (modelCarries && engine::ColumnDesignedAxially()) return;
  const bool axial = engine::ColumnDesignedAxially();
  const std::vector<engine::PlacedBar> bars = lay.Placed();
  const double need = std::max(engine::LeastShareCarried(bars, faces) * lay.Provided(), lay.minimumArea);
  cd.Ast = std::min(need, static_cast<double>(lay.Provided()));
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
  cd.MaddZ = f.redZ / cd.Psf;
  cd.MaddY = f.redY / cd.Psf;
  // The share of the section's strength the column takes: the interaction
  // of IS 456 39.6 on four faces, the larger ratio of design moment to
  // capacity on two (39.5), the load against the axial formula's (39.3).
  const char* clause = axial ? "IS 456 39.3" : faces == 2 ? "IS 456 39.5" : "IS 456 39.6";
  status.Pass(Check(kColumnCarried, clause, "", f.interaction, 1.0));
}

// The design's steel and moments in the column's units, the steel the bars
// provide, and what the faces are designed for; a layout that placed every
// bar and still falls short has met a count it cannot hold: no design.
void FinishOutcome(const ColumnDataRecord& cd, const CColumnSteelDetail& detail, double back, ColumnOutcome& out) {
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
  if (out.detailCode == 0 && out.providedArea < std::floor(out.designArea)) {
    out.status.Stop(OutOfRange(out.providedArea, std::floor(out.designArea)));
    return;
  }
  out.section = {cd.ColumnId, cd.B, cd.D, cd.CoverB, cd.CoverD, cd.DesignCase};
  // IS 456 39.3: the axially loaded short column, its minimum
  // eccentricities at most 0.05 of their dimensions, with no moment.
  const bool axial = engine::ColumnDesignedAxially();
  if (axial)
    out.status.Pass(Check(kColumnAxialFormula, "IS 456 39.3", "", std::max(cd.Ex / cd.D, cd.Ey / cd.B), 0.05));
  if (cd.Faces == 2)
    out.designedFor = cd.DesignCase == 1 ? "My: bars on 2 faces" : "Mz: bars on 2 faces";
  else
    out.designedFor = axial ? "Axial load: bars on 4 faces" : "Mz and My: bars on 4 faces";
}

// The design of a column whose inputs are accepted, into the record and the
// bar layout; the outcome's status holds the checks as they were made.
void DesignAcceptedColumn(const ColumnInputs& in, ColumnSettingsRecord& st, CColumnSteelDetail& detail,
                          ColumnOutcome& out) {
  RunStatus& status = out.status;
  const int u = GuardedUnits(in.units);
  const double Lf = LengthToMm(u);
  const double B = in.b * Lf, D = in.D * Lf;
  const double coverB = Lf * in.coverB, coverD = Lf * in.coverD;
  // Nothing of the record changes for a section that cannot be designed, so a
  // report or drawing never pairs these sizes with the steel of an earlier one.
  if (!Countable(B) || !Countable(D) || !Countable(coverB) || !Countable(coverD)) return status.Stop(OutOfRange());
  if (std::optional<DesignCheck> small = SectionTooSmall(B, coverB, D, coverD)) return status.Stop(std::move(*small));

  ColumnDataRecord& cd = ColumnData;
  FillColumnRecord(in, st, cd);
  if (cd.Fy != 415 && cd.Fy != 500)
    return status.Stop(Check(kColumnSteelWithoutCurve, "IS 456 Fig. 23",
                             "Column steel grade has no design stress-strain curve: only Fe 415 and Fe 500 are "
                             "designed\n(IS 456 Fig. 23).\n\nPick F415 or F500 and try again."));

  const int designed = DesignColumn(cd.Pu, cd.Muz, cd.Muy);
  // The section model found no steel within the maximum: the layouts the
  // rules allow are tried with their bars where they stand before refusing.
  const bool modelCarries = cd.Ast > 0;
  if (modelCarries && designed == 0) return status.Stop(DesignCheck{});  // the design routine gave up, silently

  const double back = static_cast<double>(ForceFactor[1][u]) * LengthFactor[1][u];
  const double moments[] = {cd.MaddZ * back, cd.MaddY * back, cd.MeZ * back, cd.MeY * back};
  bool finite = Countable(cd.Ast) && std::isfinite(cd.SteelPercent);
  for (double v : moments) finite = finite && std::isfinite(v) && std::fabs(v) <= kLargestTyped;
  if (!finite) return status.Stop(OutOfRange());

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
  BarLayout lay{detail,
                static_cast<long long>(
                    std::floor(static_cast<double>(detail.Breadth()) * detail.Depth() * largest / 100 + 1e-9)),
                engine::ColumnMinimumSteelArea(), cd.Faces, cd.DesignCase};

  bool built = modelCarries && LayOutModelSteel(lay, cd, out.detailCode);
  if (!built && out.detailCode != DETAIL_NO_BARS) {
    built = LayOutLeastCarrying(lay, cd, modelCarries, out.detailCode, status);
    if (status.stopped) return;
  }
  TellLayout(out.detailCode, status);
  if (status.stopped) return;
  if (built) StoreBuiltDesign(lay, cd, modelCarries, status);
  FinishOutcome(cd, detail, back, out);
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
  if (std::optional<RefusedInput> refused = RefusedColumnInput(in))
    out.status.Refuse(std::move(*refused));
  else
    DesignAcceptedColumn(in, st, detail, out);
  // No layout stands for a design that stopped; the report prints from the
  // checks of the last Design.
  if (out.status.stopped) detail.SetValid(0);
  engine::ColumnChecks = out.status.checks;
  return out;
}

void ConvertColumnInputs(ColumnInputs& in, int units) {
  ConvertRows(kColumnInputs, in, in.units, units);
  in.units = units;
}

}  // namespace pages
