#include "slab_run.h"

#include <cstdio>

#include <algorithm>
#include <cmath>
#include <cstring>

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

// The text of the last span / depth refusal, with its two ratios.
std::string g_deflectionMessage;

void TellSpanDepth(const SlabDataRecord& s) {
  const engine::SlabSpanDepth check = engine::SlabSpanDepthOf(s);
  g_deflectionMessage =
      check.depthPositive
          ? platform::Format("Span / depth ratio %.1f is greater than the allowable ratio %.1f (IS 456 23.2.1).",
                             static_cast<double>(check.ratio), static_cast<double>(check.allowed))
          : std::string("Span / depth ratio cannot be found: the effective depth (thickness less cover and half "
                        "the bar) is zero or less.");
  g_deflectionMessage += "\n\nIncrease the slab thickness and try again.";
}

}  // namespace

RunMessage SlabRunMessage(int id) {
  switch (id) {
    case kSlabZeroSpan:
      return {"Slab spans or one of the spans is zero.\nPlease enter valid values and continue.", MB_OK};
    case kSlabZeroThickness:
      return {"Slab thickness is zero.\nPlease enter valid value and continue.", MB_OK};
    case kSlabZeroCover:
      return {"Slab clear cover is zero.\nPlease enter valid value and continue.", MB_OK};
    case kSlabInvalidInput:
      return {"A slab input value is negative or too large.\nPlease enter valid values and continue.", MB_OK};
    case kSlabThin:
      return {"Insufficient slab thickness.\n\nIncrease the slab thickness and try again.", MB_OK};
    case kSlabMaxSteel:
      return {"Area of design steel exceeds maximum allowed percnet.\n\nIncrease the slab thickness and try again.",
              MB_OK};
    case kSlabDeflection:
      return {g_deflectionMessage.c_str(), MB_OK};
    case kSlabBarDia:
      return {"Main bar dia used in greater than 1/8 overall slab depth\nDecrease the bar dia and try again.", MB_OK};
    case kSlabDistributionDia:
      return {"Long span bar dia (the distribution bars of a one-way slab) is greater than 1/8 overall slab "
              "depth.\nDecrease the long span bar dia and try again.",
              MB_OK};
    case kSlabTopDistributionDia:
      return {"Distribution bar dia of the slab settings is greater than 1/8 overall slab depth.\n"
              "Decrease the distribution bar dia in the slab settings and try again.",
              MB_OK};
    case kSlabSpacing:
      return {"Slab bar spacing is smaller than the spacing round-off step.\n\n"
              "Increase the bar dia or reduce the spacing round-off and try again.",
              MB_OK};
    case kSlabPanelType:
      return {"Slab panel type is not one of the nine panel types.\n\nPick the slab panel type and try again.", MB_OK};
    case kSlabShear:
      return {"Shear stress at the slab supports exceeds the shear strength of the slab (IS 456 40.2.1.1).\n\n"
              "Increase the slab thickness and try again.",
              MB_OK};
    case kSlabUnknownError:
      return {"Slab design failed.\n\nCheck the design input values and try again.", MB_OK};
  }
  return {};
}

int SlabMessageOfCode(int code) {
  switch (code) {
    case 0:
      return 0;
    case SLAB_ERR_DEPTH:
    case SLAB_ERR_NO_ROOT:
      return kSlabThin;
    case SLAB_ERR_MAX_STEEL:
      return kSlabMaxSteel;
    case SLAB_ERR_DEFLECTION:
      return kSlabDeflection;
    case SLAB_ERR_BAR_DIA:
      return kSlabBarDia;
    case SLAB_ERR_DISTRIBUTION_DIA:
      return kSlabDistributionDia;
    case SLAB_ERR_TOP_DISTRIBUTION_DIA:
      return kSlabTopDistributionDia;
    case SLAB_ERR_SPACING:
      return kSlabSpacing;
    case SLAB_ERR_PANEL_TYPE:
      return kSlabPanelType;
    case SLAB_ERR_SHEAR:
      return kSlabShear;
    default:
      return kSlabUnknownError;
  }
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

SlabOutcome RunSlabDesign(const SlabInputs& in, const SlabSettingsSet& settings) {
  SlabOutcome out;
  const int u = GuardedUnits(settings.units);
  const float F = ForceFactor[u][1];
  const float L = LengthFactor[u][1];
  const float L2 = L * L;
  out.id = in.id;
  if (in.panelIndex < 0 || in.panelIndex >= kSlabPanelCount) {
    out.status.Stop(kSlabPanelType);
    out.errorCode = 0;
    out.slab = SlabData;
    return out;
  }
  if (std::optional<RefusedInput> refused = FirstRefusedInput(kSlabInputs, in)) {
    out.status.Refuse(std::move(*refused));
    out.slab = SlabData;
    return out;
  }
  out.selfWeight = SlabSelfWeight(in.thickness, u);

  // The record as the routines will see it; the process-wide one is written
  // only when the inputs pass their checks.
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
  s.SelfWeight = out.selfWeight * F / L2;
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

  auto stop = [&](int id, int code) {
    out.status.Stop(id);
    out.errorCode = code;
    out.slab = s;
    return out;
  };
  if (AppEqual(s.Lx, 0) || AppEqual(s.Ly, 0)) return stop(kSlabZeroSpan, 0);
  if (AppEqual(s.Thickness, 0)) return stop(kSlabZeroThickness, 0);
  if (AppEqual(s.Cover, 0)) return stop(kSlabZeroCover, 0);
  const float values[] = {s.Lx,         s.Ly,         s.Thickness,      s.Cover,     s.LiveLoad,
                          s.FloorFinish, s.PartitionLoad, s.WaterproofLoad, s.ExtraLoad, s.SelfWeight,
                          s.Psf,        s.ShortBarDia, s.LongBarDia};
  for (float v : values)
    if (!(v >= 0) || !std::isfinite(v)) return stop(kSlabInvalidInput, 0);
  if (!std::isfinite(s.Ly / s.Lx)) return stop(kSlabInvalidInput, 0);

  // The routines read the strengths of the process-wide record.
  SlabData = s;
  std::snprintf(SlabId, sizeof SlabId, "%s", in.id.c_str());
  out.id = SlabId;

  int err = 0;
  out.oneWay = engine::SlabSpansOneWay(SlabData);
  if (out.oneWay)
    OneWaySlab(&SlabData, &err);
  else
    TwoWaySlab(&SlabData, &err);
  if (err == 0 && in.checkDeflection) SlabDeflection(SlabData, &err);
  if (err == SLAB_ERR_DEFLECTION) TellSpanDepth(SlabData);
  if (err != 0) {
    for (int i = 0; i < 4; ++i) SlabData.AstRequired[i] = SlabData.AstProvided[i] = SlabData.BarSpacing[i] = 0;
    SlabData.DistributionSpacing = 0;
    return stop(SlabMessageOfCode(err), err);
  }

  // A slab whose steel or spacings are no finite numbers is no design.
  bool finite = std::isfinite(SlabData.DistributionSpacing);
  for (int i = 0; i < 4; ++i)
    finite = finite && std::isfinite(SlabData.AstRequired[i]) && std::isfinite(SlabData.AstProvided[i]) &&
             std::isfinite(SlabData.BarSpacing[i]);
  if (!finite) {
    for (int i = 0; i < 4; ++i) SlabData.AstRequired[i] = SlabData.AstProvided[i] = SlabData.BarSpacing[i] = 0;
    SlabData.DistributionSpacing = 0;
    return stop(kSlabInvalidInput, 0);
  }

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
  out.shear = engine::SlabShearOf(SlabData);
  return out;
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
  if (!o.designed) return "";
  return platform::Format("\u03c4v = %.3f %s k\u00b7\u03c4c = %.3f N/mm\u00b2", o.shear.tauV,
                          o.shear.passes ? "\u2264" : ">", o.shear.kTauC);
}

void ConvertSlabInputs(SlabInputs& in, int units) {
  ConvertRows(kSlabInputs, in, in.units, units);
  in.units = units;
}

}  // namespace pages
