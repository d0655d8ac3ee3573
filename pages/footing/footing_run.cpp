/*
 * Turns typed footing values into a designed record, and the record back into values to show.
 * FootingDesignModel::Design hands the typed inputs and the result edits to RunFootingDesign,
 * which either fills the record anew for Ftg_dsn_new or puts the edited plan, depth and bars into
 * the standing record for Ftg_dsn_update. Both paths judge the inputs before those routines run
 * and return an outcome with results or a stop. Settle has to follow Design, because it carries
 * the outcome into the result edits and readies the model for the next one. The record stays in
 * newtons and millimetres whatever units are typed.
 */
#include "footing_run.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdio>
#include <utility>

#include "footing_design.h"
#include "helpers.h"
#include "input_table.h"
#include "member_core.h"
#include "services.h"
#include "tables.h"
#include "textfile.h"

namespace pages {

namespace {

constexpr float kPi = 3.1415927f;

float BarArea(float dia) { return kPi / 4 * dia * dia; }

// Typed values that stay finite in newtons and millimetres.
bool FiniteInRecord(const FootDataRecord& f) {
  // These are the fields FillNewDesign scales. Psf and MinSteelPercent are copied without a
  // factor, so they are left out; a field newly scaled there belongs here too.
  const float values[] = {f.P, f.Mz, f.My, f.FoundingDepth, f.EdgeThickness, f.SoilUnitWeight,
                          f.ColumnY, f.OffsetY, f.ColumnZ, f.OffsetZ, f.Sbc};
  for (float v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// The product is formed in double and narrowed once, so a result too large for a float shows up
// only in the stored field, where FiniteInRecord looks for it.
float Scaled(float typed, double factor) { return static_cast<float>(typed * factor); }

// The typed inputs converted into newtons and millimetres.
void FillNewDesign(const FootingInputs& in, FootDataRecord& f) {
  const int u = in.units;
  // Compound units are built from these two factors. In kN-m both are 1000, so a moment of 50 kN-m
  // becomes 5e7 N-mm, a bearing capacity of 200 kN/m2 becomes 200 * 1000 / 1e6 = 0.2 N/mm2, and a
  // unit weight of 18 kN/m3 becomes 1.8e-5 N/mm3.
  const double F = ForceToN(u), L = LengthToMm(u);
  f.P = Scaled(in.p, F);
  f.Mz = Scaled(in.mz, F * L);
  f.My = Scaled(in.my, F * L);
  f.FoundingDepth = Scaled(in.foundingDepth, L);
  f.EdgeThickness = Scaled(in.edgeThickness, L);
  f.SoilUnitWeight = Scaled(in.unitWeight, F / (L * L * L));
  f.Psf = in.psf;
  f.ColumnY = Scaled(in.columnY, L);
  f.OffsetY = Scaled(in.offsetY, L);
  f.ColumnZ = Scaled(in.columnZ, L);
  f.OffsetZ = Scaled(in.offsetZ, L);
  f.MinSteelPercent = in.minSteel;
  f.Sbc = Scaled(in.sbc, F / (L * L));
}

// Leaves saveable false and the results at zero, so the outcome carries no figures of a failed
// run. code is 0 when the inputs or the typed bar counts stop the design, not an engine error or
// the pressure check.
FootingOutcome Stopped(FootingPath path, int code, DesignCheck check) {
  FootingOutcome o;
  o.path = path;
  o.code = code;
  o.status.Stop(std::move(check));
  return o;
}

// A stop by its name, its clause and words from the table of stops.
FootingOutcome Stopped(FootingPath path, int code, int id) { return Stopped(path, code, FootingStopCheck(id)); }

// IS 456 34.1.2: the edge typed against the least edge of a footing on soil,
// 150 mm, said in the units typed.
DesignCheck EdgeCheck(float edge, int units) {
  // The text is picked by index, so its order has to match the numbering of the unit systems.
  static constexpr const char* kLeast[] = {"0.15 m", "150 mm", "15 cm"};  // kN-m, N-mm, kg-cm
  const char* least = kLeast[GuardedUnits(units)];
  DesignCheck c = FootingStopCheck(kFootEdgeTooThin);
  // Both numbers of the check are in millimetres while the words use the typed unit: 0.12 m typed
  // gives a value of 120 against the limit of 150.
  c.value = edge * LengthToMm(units);
  c.limit = 150;
  c.text = platform::Format(
      "Edge thickness less than %s: a footing on soil is at least %s thick\n"
      "at its edge (IS 456 34.1.2).\n\nRevise the edge thickness and try again.",
      least, least);
  return c;
}

// An update's soil pressures against the net bearing capacity: the largest
// corner pressure and the capacity, in N/mm2.
DesignCheck PressureCheck(const FootDataRecord& f) {
  DesignCheck c = FootingStopCheck(kFootPressureAboveCapacity);
  // One corner above the capacity is enough to fail, and a corner equal to it passes. Corners of
  // 0.15, 0.18, 0.21 and 0.17 against a capacity of 0.20 give a value of 0.21 and the verdict
  // kFails.
  bool exceeds = false;
  c.value = f.CornerPressure[0];
  for (float q : f.CornerPressure) {
    c.value = std::max(c.value, static_cast<double>(q));
    exceeds = exceeds || q > f.NetSbc;
  }
  c.limit = f.NetSbc;
  c.verdict = exceeds ? CheckVerdict::kFails : CheckVerdict::kPasses;
  return c;
}

// Bars typed for an update against the bars the design needs in that
// direction.
DesignCheck BarsCheck(int id, int typed, int needed) {
  // The check arrives with the verdict kFails already set, so this is to be called only once the
  // typed count is known to be short.
  DesignCheck c = FootingStopCheck(id);
  c.value = typed;
  c.limit = needed;
  return c;
}

FootingOutcome Refused(FootingPath path, RefusedInput input) {
  FootingOutcome o;
  o.path = path;
  o.status.Refuse(std::move(input));
  return o;
}

// The inputs and, for an update, the result edits it takes, judged as the
// page's edits and lists judge them.
std::optional<RefusedInput> FirstRefused(const FootingInputs& in, const FootingShown& shown, int set) {
  // A new design passes set 0 with empty result edits, an update set 1 with the edits it is about
  // to apply.
  return FirstRefusedInput(kFootingInputs, FootingPageValues{in, shown}, set);
}

// Marks the outcome saveable; Update takes that back when nothing was changed.
FootingOutcome Designed(FootingPath path, const FootDataRecord& f, int units) {
  FootingOutcome o;
  o.path = path;
  o.saveable = true;
  o.results = FootingResultsOf(f, units);
  return o;
}

// IS 456 34.4: a column load beyond the bearing under it is told, with the
// dowel area the excess needs; a column within bearing passes, told nowhere.
void CheckBearing(const FootDataRecord& f, int units, RunStatus& status) {
  FootBearing b;
  Ftg_bearing(&f, &b);
  DesignCheck check{kFootBearingExceeded, "IS 456 34.4", b.load, b.strength};
  // The dowel area decides here, not a second comparison of load and strength, so the message and
  // the area it asks for cannot disagree.
  if (!(b.dowelArea > 0)) {
    status.Pass(std::move(check));
    return;
  }
  const std::string force = UnitText(kForceUnit, units);
  auto typed = [&](float n) { return FormatReal(ConvertTyped(n, kForceUnit, UNITS_N_MM, units)); };
  // The dowel area is rounded up so that the printed minimum covers the need: 412.3 becomes 413.
  check.text = platform::Format(
      "Bearing under the column exceeded (IS 456 34.4): the factored column load of %s %s\n"
      "is more than the %s %s that the footing's M%g concrete bears under the column\n"
      "(0.45 fck \u221a(A1/A2) over the column's area, \u221a(A1/A2) = %.2f).\n\n"
      "Carry the column bars into the footing or provide dowels of at least %.0f mm\u00b2\n"
      "(IS 456 34.4.1, 34.4.3).",
      typed(b.load).c_str(), force.c_str(), typed(b.strength).c_str(), force.c_str(), static_cast<double>(f.Fck),
      static_cast<double>(b.factor), std::ceil(static_cast<double>(b.dowelArea)));
  check.flags = MB_ICONINFORMATION;
  // A note and not a stop: the results and the saveable flag set by Designed stay, and the footing
  // stands with the advice attached.
  status.Note(std::move(check));
}

// The refusal and the edge check come first and leave f untouched. The later checks run after f
// has been filled, so a stop there leaves the new inputs in the record. That is why a stopped new
// design leaves nothing for an update to build on.
FootingOutcome NewDesign(const FootingInputs& in, const FootSettingsRecord& st, FootDataRecord& f) {
  constexpr FootingPath path = FootingPath::NewDesign;
  if (std::optional<RefusedInput> refused = FirstRefused(in, {}, 0)) return Refused(path, std::move(*refused));
  // The least edge is narrowed to float because the typed value is one; 0.15 m typed then compares
  // equal to the limit and is accepted.
  if (in.edgeThickness < static_cast<float>(FootingMinEdgeThickness(in.units)))
    return Stopped(path, 0, EdgeCheck(in.edgeThickness, in.units));
  f.NewDesign = in.newDesignBox;
  FillNewDesign(in, f);
  // The list indices go into a copy because the caller's settings are read-only here; what counts
  // for the design are the strengths and diameters stored in f.
  FootSettingsRecord lists = st;
  StoreFootingSelections(in, lists, f);
  int usable[BAR_COUNT];
  const int usableCount = BuildUsableDiameters(st.BarInUse, usable);
  // Only all three loads at zero stop here; a moment without an axial load goes on to the design
  // routine. In the same way the column check needs both sides at zero.
  if (AppEqual(f.P, 0) && AppEqual(f.Mz, 0) && AppEqual(f.My, 0)) return Stopped(path, 0, kFootNoLoads);
  if (AppEqual(f.ColumnZ, 0) && AppEqual(f.ColumnY, 0)) return Stopped(path, 0, kFootNoColumn);
  if (AppEqual(f.Sbc, 0)) return Stopped(path, 0, kFootNoBearingCapacity);
  if (usableCount <= 0) return Stopped(path, 0, kFootNoBars);
  // Has to follow the conversion and precede the design routine. A load of 1e36 kN is a valid
  // float as typed, but 1e39 N is beyond the float range of about 3.4e38.
  if (!FiniteInRecord(f)) return Stopped(path, 0, kFootOutOfRange);
  int err = 0;
  Ftg_dsn_new(&f, &err);
  // The engine's error number is also the id of the check, so it serves both as the code and as
  // the key to the words in kFootingStops.
  if (err > 0) return Stopped(path, err, err);
  FootingOutcome o = Designed(path, f, in.units);
  CheckBearing(f, in.units, o.status);
  return o;
}

// Works on the loads, soil data and grades of the standing record. Once the inputs have been
// judged, only the checkbox and the unit system are taken from in, so a changed load takes effect
// through a new design, not here.
FootingOutcome Update(const FootingInputs& in, const FootingShown& shown, FootDataRecord& f) {
  constexpr FootingPath path = FootingPath::Update;
  if (std::optional<RefusedInput> refused = FirstRefused(in, shown, 1)) return Refused(path, std::move(*refused));
  // A refused update leaves the last design whole: plan, depths, steel,
  // pressures and bars belong together.
  const FootDataRecord before = f;
  // Set after the copy was taken, so a stop below undoes this too.
  f.NewDesign = in.newDesignBox;
  // Lengths are compared with a tolerance and bar counts exactly. With no difference the design
  // routine is not run, the results are rebuilt from the record, and saveable is cleared because
  // there is nothing new to save.
  if (AppEqual(shown.lz, f.Lz) && AppEqual(shown.ly, f.Ly) && AppEqual(shown.depthProvided, f.DepthProvided) &&
      shown.barsZ == f.BarsZ && shown.barsY == f.BarsY) {
    FootingOutcome o = Designed(path, f, in.units);
    o.saveable = false;
    o.status.Note(DesignCheck{kFootNotModified, "", 0, 0, CheckVerdict::kNote,
                              "Design result parameters have not been modified and hence \ndesign does not require "
                              "update.\n\nIf any settings have been modified, please redesign as new footing.",
                              MB_ICONINFORMATION});
    return o;
  }
  // The result edits hold millimetres in every unit system, so they enter the record without a
  // factor.
  f.Lz = shown.lz;
  f.Ly = shown.ly;
  // The counts go into both fields, but after the routine BarsY and BarsZ are read as what the
  // design needs. The checks below therefore take the typed counts from shown.
  f.BarsY = f.UserBarsY = shown.barsY;
  f.BarsZ = f.UserBarsZ = shown.barsZ;
  f.DepthProvided = shown.depthProvided;
  int err = 0;
  Ftg_dsn_update(&f, &err);
  if (err > 0) {
    f = before;
    return Stopped(path, err, err);
  }
  // The corner pressures are those of the updated plan, so this can be judged only after the
  // routine has run. It can stop an update that the routine itself accepted.
  const DesignCheck pressure = PressureCheck(f);
  if (pressure.verdict == CheckVerdict::kFails) {
    f = before;
    return Stopped(path, FTG_ERR_PRESSURE, pressure);
  }
  // Bars the user typed are designed with, or the update says why not: a
  // count below the design's leaves less steel than the forces need. A count
  // left as the last design had it follows the new design.
  std::optional<DesignCheck> bars;
  // With 12 bars in the last design, typing 9 where the new plan needs 11 stops the update, since
  // 9 differs from 12 and is below 11. Leaving 12 where the plan now needs 14 goes through with
  // 14. The Y bars are looked at only when the Z bars do not stop it.
  if (shown.barsZ != before.BarsZ && shown.barsZ < f.BarsZ)
    bars = BarsCheck(kFootBarsZBelowDesign, shown.barsZ, f.BarsZ);
  else if (shown.barsY != before.BarsY && shown.barsY < f.BarsY)
    bars = BarsCheck(kFootBarsYBelowDesign, shown.barsY, f.BarsY);
  if (bars) {
    f = before;
    return Stopped(path, 0, std::move(*bars));
  }
  FootingOutcome o = Designed(path, f, in.units);
  o.status.Pass(pressure);
  CheckBearing(f, in.units, o.status);
  return o;
}

}  // namespace

namespace {

// The words of each stop, by its name.
struct FootingStopWords {
  int id;
  const char* clause;
  const char* text;
};
// Searched by id, so the order of rows is free. kFootNotModified and kFootBearingExceeded have no
// row because they are notes, worded where they are raised.
constexpr FootingStopWords kFootingStops[] = {
    {kFootSteelAboveMaximum, "", "Design steel exceeds maximum allowable percent."},
    {kFootLzBelowMinimum, "",
     "Footing Z-dimention (Lz) less than minimum required.\n\nRevise Z-dimension and try again."},
    {kFootLyBelowMinimum, "",
     "Footing Y-dimention (Ly) less than minimum required.\n\nRevise Y-dimension and try again."},
    {kFootPressureAboveCapacity, "",
     "Soil bearing pressure exceeds design pressure.\nRevise footting dimensions and try again."},
    {kFootEqualProjectionNotFound, "",
     "Footing with equal projections not found within 25 m of projection.\n"
     "Check all input data for correctness and try again."},
    {kFootNetCapacityNotPositive, "",
     "Net safe bearing capacity is zero or less: the overburden at the founding level\n"
     "takes the whole bearing capacity.\n\nRevise bearing capacity, founding depth or unit weight "
     "and try again."},
    {kFootAxialLoadInvalid, "",
     "Axial force must not be negative, and a moment needs an axial force.\n\n"
     "Revise the loads and try again."},
    {kFootNotConverging, "", "Footing sizing is not converging.\nCheck all input data for correctness and try again."},
    {kFootCornerLosesContact, "", "A footing corner loses contact with the soil.\nRevise footing dimensions and try again."},
    {kFootBarLayout, "",
     "Footing bars cannot be laid out: the bars of one direction do not fit across the footing\n"
     "with one bar diameter clear between them.\n\nCheck all input data for correctness and try again."},
    {kFootBarsZBelowDesign, "",
     "Bars in Z-direction give less steel than the design steel.\n\n"
     "Revise the number of bars and try again."},
    {kFootBarsYBelowDesign, "",
     "Bars in Y-direction give less steel than the design steel.\n\n"
     "Revise the number of bars and try again."},
    {kFootOutOfRange, "",
     "Input values are too large for the unit system: a value in newtons and millimetres\n"
     "is beyond the range of numbers the design can hold.\n\nCheck all input data for correctness "
     "and try again."},
    {kFootNoLoads, "", "Apply Loads before clicking Result button."},
    {kFootNoColumn, "", "Enter Column/Pedestal dimensions before clicking Result button."},
    {kFootNoBearingCapacity, "", "Enter Safe Bearing Capacity of soil before clicking Result button."},
    {kFootNoBars, "",
     "No bar diameter is available for the footing.\n\nPick bar diameters in the settings and try again."},
    {kFootEdgeTooThin, "IS 456 34.1.2", ""},  // its words follow the units typed (EdgeCheck)
};

}  // namespace

// An id without a row still gives a failing check, with empty clause and text. PressureCheck
// starts from this check and sets the verdict itself.
DesignCheck FootingStopCheck(int id) {
  DesignCheck c{id};
  c.verdict = CheckVerdict::kFails;
  for (const FootingStopWords& w : kFootingStops)
    if (w.id == id) {
      c.clause = w.clause;
      c.text = w.text;
    }
  return c;
}

FootingPath ChooseFootingPath(const FootingInputs& in, bool newDesignPending) {
  return in.newDesignBox != 0 || newDesignPending ? FootingPath::NewDesign : FootingPath::Update;
}

void StoreFootingSelections(const FootingInputs& in, FootSettingsRecord& st, FootDataRecord& f) {
  StoreGrade(in.concrete, ConcreteFck, st.ConcreteIndex, f.Fck);
  StoreGrade(in.steel, SteelFy, st.SteelIndex, f.Fy);
  // The bar selections count within the usable diameters, not within all bars. With 10, 12 and 16
  // mm usable, a selection of 2 stores index 2 and a diameter of 16.
  const int n = BuildUsableDiameters(st.BarInUse, st.UsableDiameters);
  const int* usable = st.UsableDiameters;
  // With n at 0 both range tests below fail, so the diameters in f keep their former values.
  if (n == 0) st.BottomBarIndex = st.TopBarIndex = 0;  // nothing to select
  if (in.bottomBar >= 0 && in.bottomBar < n) {
    st.BottomBarIndex = in.bottomBar;
    f.BottomBarDia = static_cast<float>(usable[in.bottomBar]);
  }
  if (in.topBar >= 0 && in.topBar < n) {
    st.TopBarIndex = in.topBar;
    f.TopBarDia = static_cast<float>(usable[in.topBar]);
  }
}

void StoreFootingSelections(const FootingInputs& in) { StoreFootingSelections(in, FootSettings, FootData); }

void FootingSelectionsFromSettings(const FootSettingsRecord& st, FootingInputs& in) {
  in.concrete = st.ConcreteIndex;
  in.steel = st.SteelIndex;
  // These indices mean the same bars only as long as BarInUse is unchanged, since the usable list
  // is built from it.
  in.bottomBar = st.BottomBarIndex;
  in.topBar = st.TopBarIndex;
}

FootingOutcome RunFootingDesign(const FootingInputs& in, const FootingShown& shown, bool newDesignPending,
                                const FootSettingsRecord& settings, FootDataRecord& data) {
  // Written before any check, so a refused or stopped design changes the identifier as well. An
  // identifier longer than FootId is cut to fit.
  std::snprintf(FootId, sizeof FootId, "%s", in.id.c_str());
  if (ChooseFootingPath(in, newDesignPending) == FootingPath::NewDesign) return NewDesign(in, settings, data);
  return Update(in, shown, data);
}

namespace {

// The order has to follow the fields of FootingShown; the two bar counts are both integers, so
// swapping them would still compile.
FootingShown ShownOf(const FootingResults& r) { return {r.lz, r.ly, r.depthProvided, r.barsZ, r.barsY}; }

}  // namespace

namespace {

// The plan, depth and bars of a design as the update compares them.
bool SameShown(const FootingShown& a, const FootingShown& b) {
  return AppEqual(a.lz, b.lz) && AppEqual(a.ly, b.ly) && AppEqual(a.depthProvided, b.depthProvided) &&
         a.barsZ == b.barsZ && a.barsY == b.barsY;
}

}  // namespace

const FootingOutcome& FootingDesignModel::Design() {
  committed = typed.in;
  // The kept update is spent by this one Design, whether it goes through or stops; a later Design
  // takes the ordinary way.
  const bool kept = std::exchange(keptUpdate_, false);
  // The edits may have changed since the session was read, so the box and the plan are tested
  // again. A ticked box or empty result edits lead to a plain design.
  if (kept && newDesign_ && committed.newDesignBox == 0 && !typed.shown.Empty()) {
    // The session's inputs designed again, then updated with what it kept.
    outcome_ = RunFootingDesign(committed, typed.shown, true, FootSettings, FootData);
    if (outcome_.status.stopped) return outcome_;
    // Cleared here because the outcome of the second run has the path Update, for which Settle
    // does not clear it. Should that update be stopped, the design just made is then the one that
    // stands.
    newDesign_ = false;
    // Returning here keeps the outcome of the new design, saveable as it is; an update with equal
    // values would only report that nothing was modified.
    if (SameShown(ShownOf(outcome_.results), typed.shown)) return outcome_;
    // The update tells what it notes (the bearing under the column) itself.
    outcome_ = RunFootingDesign(committed, typed.shown, false, FootSettings, FootData);
    return outcome_;
  }
  outcome_ = RunFootingDesign(committed, typed.shown, newDesign_, FootSettings, FootData);
  return outcome_;
}

// Judges by the committed inputs, so the session's values have to be in them before this is
// called.
void FootingDesignModel::SessionLoaded() {
  newDesign_ = true;
  keptUpdate_ = committed.newDesignBox == 0 && !committed.update.Empty();
}

// Reads the outcome of the last Design and the record in force, so it belongs directly after
// Design, before anything else alters FootData.
bool FootingDesignModel::Settle(int units) {
  if (!outcome_.status.stopped) {
    if (outcome_.path == FootingPath::NewDesign) newDesign_ = false;
    // The edits now equal the record, so a further Design without an edit finds nothing modified.
    typed.shown = ShownOf(outcome_.results);
    designed_ = FootData;
    return true;
  }
  if (outcome_.path == FootingPath::NewDesign) {
    // Emptying the result edits along with this keeps an old plan from being taken for an edit of
    // a design that no longer stands.
    newDesign_ = true;
    typed.shown = FootingShown{};
    return false;
  }
  // The run has put the last design back into the record.
  outcome_.results = FootingResultsOf(FootData, units);
  // The rejected plan and counts are replaced by those of the standing design, so the user edits
  // from values that belong together.
  typed.shown = ShownOf(outcome_.results);
  designed_ = FootData;
  return true;
}

bool FootingDesignModel::FollowUnits(int units) {
  bool converted = false;
  // Each set carries its own unit system and is converted only if it differs, so a repeated call
  // does not scale twice. typed.shown needs no conversion, being in millimetres.
  for (FootingInputs* in : {&committed, &typed.in}) {
    if (in->units == units) continue;
    ConvertFootingInputs(*in, units);
    converted = true;
  }
  return converted;
}

FootingResults FootingResultsOf(const FootDataRecord& f, int units) {
  FootingResults r;
  r.lz = f.Lz;
  r.ly = f.Ly;
  // The y bars lie in the layer Ftg_barnos gave them; the z bars in the other.
  const float diaY = f.BarsYLayer == 1 ? f.TopBarDia : f.BottomBarDia;
  const float diaZ = f.BarsYLayer == 1 ? f.BottomBarDia : f.TopBarDia;
  // With BarsYLayer 1, top bars of 12 mm and bottom bars of 16 mm, the y bars are the 12 mm ones:
  // 10 of them give 10 * 113.1 = 1131 mm2, and the z bars count at 201.1 mm2 each.
  r.steelY = BarArea(diaY) * static_cast<float>(f.BarsY);
  r.steelZ = BarArea(diaZ) * static_cast<float>(f.BarsZ);
  r.astY = f.AstY;
  r.astZ = f.AstZ;
  r.barsY = f.BarsY;
  r.barsZ = f.BarsZ;
  r.effDepthRequired = f.EffDepthRequired;
  r.effDepthProvided = f.EffDepthProvided;
  r.depthRequired = f.DepthRequired;
  r.depthProvided = f.DepthProvided;
  r.ey = Scaled(f.Ey, LengthToTyped(units));
  r.ez = Scaled(f.Ez, LengthToTyped(units));
  auto pressure = [units](float nmm2) { return ConvertTyped(nmm2, kPressureUnit, UNITS_N_MM, units); };
  for (int i = 0; i < 4; ++i) r.corner[i] = pressure(f.CornerPressure[i]);
  // Taking the safety factor out makes this comparable with the service pressures at the corners:
  // 0.27 N/mm2 at a factor of 1.5 gives 0.18, shown as 180 kN/m2. A factor of zero gives 0 instead
  // of a division by zero.
  r.qav = pressure(f.Psf > 0 ? f.DesignPressure[2] / f.Psf : 0);
  r.momentDepth = f.MomentDepth;
  r.punchingDepth = f.PunchingDepth;
  r.shearDepth = f.OneWayShearDepth;
  return r;
}

std::string FootingPressureText(float pressure, int units) {
  return platform::Format("%g ", static_cast<double>(pressure)) + UnitText(kPressureUnit, units);
}

// Gives 0.15 in metres, 150 in millimetres and 15 in centimetres.
double FootingMinEdgeThickness(int units) { return 150.0 / LengthToMm(units); }

void ConvertFootingInputs(FootingInputs& in, int units) {
  // The table's rows work on the inputs and result edits together, so the inputs are wrapped with
  // empty result edits for the conversion.
  FootingPageValues values{in, {}};
  ConvertRows(kFootingInputs, values, in.units, units);
  in = std::move(values.in);
  // Set last, because the conversion needs the old unit system and the move would bring the old
  // value back.
  in.units = units;
}

std::string FootingInputNote(const FootingInputs& probe, const FootingShown& shown, int units) {
  // The edge is handled apart from the table because its lower limit changes with the unit system;
  // NaN marks the edit being asked about.
  if (std::isnan(probe.edgeThickness)) {
    // The edit's least value follows the unit system, and says why.
    const float least = static_cast<float>(FootingMinEdgeThickness(units));
    const std::string unit = UnitText(kLengthUnit, units);
    return RealInputNote(RowOf(kFootingInputs, IDC_FOOT_EDGE).name, least, kLargestTyped, kLengthUnit, units) +
           platform::Format(" (IS 456 34.1.2: a footing on soil is at least %g %s thick at its edge)",
                            static_cast<double>(least), unit.c_str());
  }
  return MarkedRowNote(kFootingInputs, FootingPageValues{probe, shown}, units);
}

}  // namespace pages
