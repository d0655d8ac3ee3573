#include "slab_run.h"

#include <cstdio>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include <climits>

#include "helpers.h"
#include "input_table.h"
#include "member_core.h"
#include "numeric.h"
#include "services.h"
#include "slab_design.h"
#include "tables.h"
#include "textfile.h"

namespace pages {

const char* const kSlabPanelNames[kSlabPanelCount] = {
    "Interior Panel",
    "One Short Edge Discontinuous",
    "One Long Edge Discontinuous",
    "Two Adjacent Edges Discontinuous",
    "Two Short Edges Discontinuous",
    "Two Long Edges Discontinuous",
    "Three Edges Discontinuous (One Long Edge Continuous)",
    "Three Edges Discontinuous (One Short Edge Continuous)",
    "Four Edges Discontinuous",
};

SlabSettingsSet CurrentSlabSettings() {
  SlabSettingsSet s;
  s.units = UnitsIndex[MEMBER_SLAB];
  s.record = SlabSettings;
  s.curtailRatio = SlabData.CurtailRatio;
  s.spacingRound = SlabData.SpacingRound;
  s.distributionBarDia = SlabData.DistributionBarDia;
  return s;
}

void StoreSlabSettings(const SlabSettingsSet& s) {
  UnitsIndex[MEMBER_SLAB] = s.units;
  SlabSettings = s.record;
  SlabData.CurtailRatio = s.curtailRatio;
  SlabData.SpacingRound = s.spacingRound;
  SlabData.DistributionBarDia = s.distributionBarDia;
}

void StoreSlabRead(const SlabInputs& in, const SlabSettingsSet& settings, bool memberRead) {
  StoreSlabSettings(settings);
  if (memberRead) std::snprintf(SlabId, sizeof SlabId, "%s", in.id.c_str());
}

void StoreSlabSelections(const SlabInputs& in, SlabSettingsRecord& st, SlabDataRecord& sd) {
  StoreGrade(in.concrete, ConcreteFck, st.ConcreteIndex, sd.Fck);
  StoreGrade(in.steel, SteelFy, st.SteelIndex, sd.Fy);
  const int n = BuildUsableDiameters(st.BarInUse, st.UsableDiameters);
  if (n == 0) st.ShortBarIndex = st.LongBarIndex = 0;  // nothing to select
  if (in.shortBar >= 0 && in.shortBar < n) {
    st.ShortBarIndex = in.shortBar;
    sd.ShortBarDia = static_cast<float>(st.UsableDiameters[in.shortBar]);
  }
  if (in.longBar >= 0 && in.longBar < n) {
    st.LongBarIndex = in.longBar;
    sd.LongBarDia = static_cast<float>(st.UsableDiameters[in.longBar]);
  }
}

void StoreSlabSelections(const SlabInputs& in) { StoreSlabSelections(in, SlabSettings, SlabData); }

void SlabSelectionsFromSettings(const SlabSettingsRecord& st, const SlabDataRecord& sd, SlabInputs& in) {
  in.concrete = st.ConcreteIndex;
  in.steel = st.SteelIndex;
  in.shortBar = st.ShortBarIndex;
  in.longBar = st.LongBarIndex;
  in.shortBarDia = sd.ShortBarDia;
  in.longBarDia = sd.LongBarDia;
}

namespace {

constexpr const char* kThinText = "Insufficient slab thickness.\n\nIncrease the slab thickness and try again.";

// A check the design stops on, with the clause and the values it compares
// where it compares two numbers.
DesignCheck SlabStop(int id, const char* text, const char* clause = "", double value = 0, double limit = 0) {
  return DesignCheck{id, clause, value, limit, CheckVerdict::kFails, text, MB_OK};
}

// The checks of the slab routines' error codes that compare no two numbers
// the record keeps, or whose numbers the run adds (the bars against D/8).
struct EngineStop {
  int code;
  int id;
  const char* clause;
  const char* text;
};
constexpr EngineStop kEngineStops[] = {
    {SLAB_ERR_DEPTH, kSlabThin, "IS 456 Annex G-1.1", kThinText},
    {SLAB_ERR_NO_ROOT, kSlabThin, "IS 456 Annex G-1.1", kThinText},
    {SLAB_ERR_MAX_STEEL, kSlabMaxSteel, "IS 456 26.5.1.1",
     "Area of design steel exceeds maximum allowed percnet.\n\nIncrease the slab thickness and try again."},
    {SLAB_ERR_BAR_DIA, kSlabBarDia, "IS 456 26.5.2.2",
     "Main bar dia used in greater than 1/8 overall slab depth\nDecrease the bar dia and try again."},
    {SLAB_ERR_DISTRIBUTION_DIA, kSlabDistributionDia, "IS 456 26.5.2.2",
     "Long span bar dia (the distribution bars of a one-way slab) is greater than 1/8 overall slab "
     "depth.\nDecrease the long span bar dia and try again."},
    {SLAB_ERR_TOP_DISTRIBUTION_DIA, kSlabTopDistributionDia, "IS 456 26.5.2.2",
     "Distribution bar dia of the slab settings is greater than 1/8 overall slab depth.\n"
     "Decrease the distribution bar dia in the slab settings and try again."},
    {SLAB_ERR_SPACING, kSlabSpacing, "",
     "Slab bar spacing is smaller than the spacing round-off step.\n\n"
     "Increase the bar dia or reduce the spacing round-off and try again."},
    {SLAB_ERR_PANEL_TYPE, kSlabPanelType, "",
     "Slab panel type is not one of the nine panel types.\n\nPick the slab panel type and try again."},
    {SLAB_ERR_SHEAR, kSlabShear, "IS 456 40.2.1.1",
     "Shear stress at the slab supports exceeds the shear strength of the slab (IS 456 40.2.1.1).\n\n"
     "Increase the slab thickness and try again."},
};

const EngineStop& EngineStopOf(int code) {
  for (const EngineStop& e : kEngineStops)
    if (e.code == code) return e;
  static constexpr EngineStop kUnknown = {0, kSlabUnknownError, "",
                                          "Slab design failed.\n\nCheck the design input values and try again."};
  return kUnknown;
}

// The bar a D/8 check of IS 456 26.5.2.2 compares: a two-way panel's
// thicker main bar, a one-way panel's main bars, its long-span
// (distribution) bars, or the settings' distribution bars under the top bars.
float BarAgainstDepth(int code, const SlabDataRecord& s) {
  switch (code) {
    case SLAB_ERR_BAR_DIA:
      return engine::SlabSpansOneWay(s) ? s.ShortBarDia : std::max(s.ShortBarDia, s.LongBarDia);
    case SLAB_ERR_DISTRIBUTION_DIA:
      return s.LongBarDia;
    case SLAB_ERR_TOP_DISTRIBUTION_DIA:
      return s.DistributionBarDia;
  }
  return 0;
}

}  // namespace

namespace {

// The words of a span / depth ratio beyond the ratio allowed.
std::string SpanDepthWords(const engine::SlabSpanDepth& check) {
  std::string text =
      check.depthPositive
          ? platform::Format("Span / depth ratio %.1f is greater than the allowable ratio %.1f (IS 456 23.2.1).",
                             static_cast<double>(check.ratio), static_cast<double>(check.allowed))
          : std::string("Span / depth ratio cannot be found: the effective depth (thickness less cover and half "
                        "the bar) is zero or less.");
  return text + "\n\nIncrease the slab thickness and try again.";
}

}  // namespace

DesignCheck SlabSpanDepthCheck(const SlabDataRecord& s) {
  const engine::SlabSpanDepth check = engine::SlabSpanDepthOf(s);
  const bool passes = check.depthPositive && !(check.ratio > check.allowed);
  return DesignCheck{kSlabDeflection,
                     "IS 456 23.2.1",
                     check.ratio,
                     check.allowed,
                     passes ? CheckVerdict::kPasses : CheckVerdict::kFails,
                     passes ? std::string() : SpanDepthWords(check),
                     MB_OK};
}

DesignCheck SlabStopCheckOfCode(int code, const SlabDataRecord& s) {
  if (code == SLAB_ERR_DEFLECTION) {
    DesignCheck c = SlabSpanDepthCheck(s);
    c.verdict = CheckVerdict::kFails;
    c.text = SpanDepthWords(engine::SlabSpanDepthOf(s));
    return c;
  }
  const EngineStop& e = EngineStopOf(code);
  if (code == SLAB_ERR_SHEAR) {
    // The stress the routine found at d from the supports against k.tau_c,
    // with the bars it laid.
    const engine::SlabShear shear = engine::SlabShearAsLaid(s);
    return SlabStop(e.id, e.text, e.clause, shear.tauV, shear.kTauC);
  }
  const float bar = BarAgainstDepth(code, s);
  return SlabStop(e.id, e.text, e.clause, bar, bar > 0 ? s.Thickness / 8 : 0);
}

namespace {
// Relative error of single-precision unit conversions that a shown spacing
// passes over.
constexpr double kSpacingTolerance = 1e-5;
}  // namespace

float SlabSelfWeight(float thickness, int units) {
  const int u = GuardedUnits(units);
  const float L = LengthFactor[0][u];
  return ForceFactor[0][u] * 25 / (L * L * L) * thickness;
}

int ShownSpacing(float spacing, int step) {
  // Cut toward zero; a spacing beyond the integer range saturates. A spacing
  // that lies a rounding error of its unit conversion below a whole step
  // (3d of a thickness typed in metres: 377.99997 mm) is that step.
  const double s = static_cast<double>(spacing) * (1 + kSpacingTolerance);
  if (step < 1) return platform::SaturatingInt(s);
  const long long shown = static_cast<long long>(platform::SaturatingInt(s / step)) * step;
  if (shown > INT_MAX) return INT_MAX - INT_MAX % step;
  if (shown < INT_MIN) return INT_MIN + (-(INT_MIN % step));
  return static_cast<int>(shown);
}

namespace {

// The typed inputs and the settings as the routines see them, in newtons and
// millimetres, with no results.
SlabDataRecord SlabRecordOf(const SlabInputs& in, const SlabSettingsSet& settings, float selfWeight) {
  const int u = GuardedUnits(settings.units);
  const float F = ForceFactor[u][1];
  const float L = LengthFactor[u][1];
  const float L2 = L * L;
  SlabDataRecord s = SlabData;
  const float shortSpan = in.shortSpan * L, longSpan = in.longSpan * L;
  s.Lx = in.shortSpan < in.longSpan ? shortSpan : longSpan;
  s.Ly = in.shortSpan < in.longSpan ? longSpan : shortSpan;
  s.Thickness = in.thickness * L;
  s.PanelType = in.panelIndex + 1;
  s.LiveLoad = in.live * F / L2;
  s.FloorFinish = in.floorFinish * F / L2;
  s.PartitionLoad = in.partition * F / L2;
  s.WaterproofLoad = in.waterproof * F / L2;
  s.ExtraLoad = in.extra * F / L2;
  s.SelfWeight = selfWeight * F / L2;
  s.Cover = in.cover * L;
  s.Psf = in.psf;
  s.ShortBarDia = in.shortBarDia;
  s.LongBarDia = in.longBarDia;
  const int steel = std::clamp(settings.record.SteelIndex, 0, 2);
  const int concrete = std::clamp(settings.record.ConcreteIndex, 0, 5);
  s.Fy = SteelFy[steel];
  s.Fck = ConcreteFck[concrete];
  s.CurtailRatio = settings.curtailRatio;
  s.SpacingRound = settings.spacingRound;
  s.DistributionBarDia = settings.distributionBarDia;
  for (int i = 0; i < 4; ++i) s.AstRequired[i] = s.AstProvided[i] = s.BarSpacing[i] = 0;
  s.DistributionSpacing = 0;
  return s;
}

DesignCheck InvalidInputStop() {
  return SlabStop(kSlabInvalidInput,
                  "A slab input value is negative or too large.\nPlease enter valid values and continue.");
}

// The check a record stops on before the routines see it: a zero span,
// thickness or cover, or a value no design can take (negative, undefined or
// beyond the range of numbers).
std::optional<DesignCheck> UndesignableValue(const SlabDataRecord& s) {
  if (AppEqual(s.Lx, 0) || AppEqual(s.Ly, 0))
    return SlabStop(kSlabZeroSpan, "Slab spans or one of the spans is zero.\nPlease enter valid values and continue.");
  if (AppEqual(s.Thickness, 0))
    return SlabStop(kSlabZeroThickness, "Slab thickness is zero.\nPlease enter valid value and continue.");
  if (AppEqual(s.Cover, 0))
    return SlabStop(kSlabZeroCover, "Slab clear cover is zero.\nPlease enter valid value and continue.");
  const float values[] = {s.Lx,         s.Ly,         s.Thickness,      s.Cover,     s.LiveLoad,
                          s.FloorFinish, s.PartitionLoad, s.WaterproofLoad, s.ExtraLoad, s.SelfWeight,
                          s.Psf,        s.ShortBarDia, s.LongBarDia};
  bool valid = std::isfinite(s.Ly / s.Lx);
  for (float v : values) valid = valid && v >= 0 && std::isfinite(v);
  if (valid) return std::nullopt;
  return InvalidInputStop();
}

void ClearSlabResults(SlabDataRecord& s) {
  for (int i = 0; i < 4; ++i) s.AstRequired[i] = s.AstProvided[i] = s.BarSpacing[i] = 0;
  s.DistributionSpacing = 0;
}

// Steel and spacings that are finite numbers: anything else is no design.
bool SlabResultsFinite(const SlabDataRecord& s) {
  bool finite = std::isfinite(s.DistributionSpacing);
  for (int i = 0; i < 4; ++i)
    finite = finite && std::isfinite(s.AstRequired[i]) && std::isfinite(s.AstProvided[i]) &&
             std::isfinite(s.BarSpacing[i]);
  return finite;
}

// The one-way or two-way routine on the process-wide record (the routines
// read its strengths), then the span / depth check when asked for: 0, or
// the error code the design stops on. The span / depth check that passes is
// kept in the status.
int DesignSlabRecord(bool oneWay, bool checkDeflection, RunStatus& status) {
  int err = 0;
  if (oneWay)
    OneWaySlab(&SlabData, &err);
  else
    TwoWaySlab(&SlabData, &err);
  if (err == 0 && checkDeflection) {
    SlabDeflection(SlabData, &err);
    if (err == 0) status.Pass(SlabSpanDepthCheck(SlabData));
  }
  return err;
}

// The shear at d from the supports (IS 456 40.2.1.1) of the panel designed,
// in the words the page shows.
DesignCheck SlabShearCheck(const SlabDataRecord& s) {
  const engine::SlabShear v = engine::SlabShearOf(s);
  std::string text = platform::Format("\u03c4v = %.3f %s k\u00b7\u03c4c = %.3f N/mm\u00b2", v.tauV,
                                      v.passes ? "\u2264" : ">", v.kTauC);
  return DesignCheck{kSlabShear, "IS 456 40.2.1.1", v.tauV, v.kTauC, CheckVerdict::kPasses, std::move(text), MB_OK};
}

// The results of the design in SlabData as the page shows them; its shear
// check kept in the status and, with the record, for the report.
void TakeSlabResults(SlabOutcome& out) {
  out.designed = true;
  out.slab = SlabData;
  for (int i = 0; i < 4; ++i) {
    out.astRequired[i] = SlabData.AstRequired[i];
    out.astProvided[i] = SlabData.AstProvided[i];
    out.shownSpacing[i] = ShownSpacing(SlabData.BarSpacing[i], SlabData.SpacingRound);
  }
  out.corners = engine::SlabCornerSteelOf(SlabData);
  out.shownCornerSpacing[0] = ShownSpacing(out.corners.fullSpacing, SlabData.SpacingRound);
  out.shownCornerSpacing[1] = ShownSpacing(out.corners.halfSpacing, SlabData.SpacingRound);
  const DesignCheck shear = SlabShearCheck(SlabData);
  out.status.Pass(shear);
  SlabChecks = SlabRunChecks{true, SlabData, shear};
}

}  // namespace

SlabOutcome RunSlabDesign(const SlabInputs& in, const SlabSettingsSet& settings) {
  SlabOutcome out;
  out.id = in.id;
  out.slab = SlabData;
  if (in.panelIndex < 0 || in.panelIndex >= kSlabPanelCount) {
    out.status.Stop(SlabStop(kSlabPanelType, EngineStopOf(SLAB_ERR_PANEL_TYPE).text));
    return out;
  }
  if (std::optional<RefusedInput> refused = FirstRefusedInput(kSlabInputs, in)) {
    out.status.Refuse(std::move(*refused));
    return out;
  }
  out.selfWeight = SlabSelfWeight(in.thickness, settings.units);

  // The record as the routines will see it; the process-wide one is written
  // only when the inputs pass their checks.
  const SlabDataRecord s = SlabRecordOf(in, settings, out.selfWeight);
  if (std::optional<DesignCheck> stop = UndesignableValue(s)) {
    out.status.Stop(std::move(*stop));
    out.slab = s;
    return out;
  }
  SlabData = s;
  std::snprintf(SlabId, sizeof SlabId, "%s", in.id.c_str());
  out.id = SlabId;

  out.oneWay = engine::SlabSpansOneWay(SlabData);
  const int err = DesignSlabRecord(out.oneWay, in.checkDeflection != 0, out.status);
  if (err != 0 || !SlabResultsFinite(SlabData)) {
    out.status.Stop(err != 0 ? SlabStopCheckOfCode(err, SlabData) : InvalidInputStop());
    ClearSlabResults(SlabData);
    out.errorCode = err;
    out.slab = SlabData;
    return out;
  }
  TakeSlabResults(out);
  return out;
}

const DesignCheck* SlabCheckMade(const SlabOutcome& o, int id) {
  for (const DesignCheck& c : o.status.checks)
    if (c.id == id) return &c;
  return nullptr;
}

std::string SlabCornerText(const SlabOutcome& o, bool bothDiscontinuous) {
  if (!o.designed) return "";
  const engine::SlabCornerSteel& c = o.corners;
  const int count = bothDiscontinuous ? c.fullCorners : c.halfCorners;
  if (count <= 0) return "none";
  const float area = bothDiscontinuous ? c.fullArea : c.halfArea;
  const int spacing = o.shownCornerSpacing[bothDiscontinuous ? 0 : 1];
  // Whole millimetres, to the nearest: Lx/5 of a span typed in metres reads
  // as typed.
  const int extent = platform::SaturatingInt(std::round(static_cast<double>(c.extent)));
  return platform::Format("%d corner%s: %.0f mm\u00b2/m, %d# @ %d c/c, %d each way", count, count > 1 ? "s" : "",
                          area, platform::SaturatingInt(o.slab.ShortBarDia), spacing, extent);
}

std::string SlabShearText(const SlabOutcome& o) {
  const DesignCheck* shear = o.designed ? SlabCheckMade(o, kSlabShear) : nullptr;
  return shear ? shear->text : "";
}

void ConvertSlabInputs(SlabInputs& in, int units) {
  ConvertRows(kSlabInputs, in, in.units, units);
  in.units = units;
}

}  // namespace pages
