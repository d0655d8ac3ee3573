#include "beam_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "beam_flexure.h"
#include "beam_shear.h"
#include "ductile.h"
#include "helpers.h"
#include "input_rules.h"
#include "member_core.h"
#include "numeric.h"
#include "services.h"
#include "textfile.h"

namespace pages {

namespace {

constexpr double kPi = 3.1415926535;
constexpr double kLoadFactor = 1.5;
// IS 13920 passes of the layout: a pass that raises no area or changes no
// provided area ends it earlier.
constexpr int kMaxDetailingPasses = 10;

int Whole(double v) { return platform::SaturatingInt(v); }

// What the page's edits and lists accept.
using In = BeamInputs;
template <int S, int A>
float Action(const In& in) {
  return in.actions[S][A];
}
const RealRule<In> kBeamReals[] = {
    {"Depth", 0, kLargestTyped, [](const In& in) { return in.depth; }, kLengthUnit},
    {"Breadth", 0, kLargestTyped, [](const In& in) { return in.breadth; }, kLengthUnit},
    {"Span", 0, kLargestTyped, [](const In& in) { return in.span; }, kLengthUnit},
    {"Left span hogging moment", 0, kLargestTyped, Action<BEAM_LEFT, ACTION_HOGGING>, kMomentUnit},
    {"Left span sagging moment", -kLargestTyped, 0, Action<BEAM_LEFT, ACTION_SAGGING>, kMomentUnit},
    {"Left span torsion moment", -kLargestTyped, kLargestTyped, Action<BEAM_LEFT, ACTION_TORSION>, kMomentUnit},
    {"Left span shear force", -kLargestTyped, kLargestTyped, Action<BEAM_LEFT, ACTION_SHEAR>, kForceUnit},
    {"Mid span hogging moment", 0, kLargestTyped, Action<BEAM_MID, ACTION_HOGGING>, kMomentUnit},
    {"Mid span sagging moment", -kLargestTyped, 0, Action<BEAM_MID, ACTION_SAGGING>, kMomentUnit},
    {"Mid span torsion moment", -kLargestTyped, kLargestTyped, Action<BEAM_MID, ACTION_TORSION>, kMomentUnit},
    {"Mid span shear force", -kLargestTyped, kLargestTyped, Action<BEAM_MID, ACTION_SHEAR>, kForceUnit},
    {"Right span hogging moment", 0, kLargestTyped, Action<BEAM_RIGHT, ACTION_HOGGING>, kMomentUnit},
    {"Right span sagging moment", -kLargestTyped, 0, Action<BEAM_RIGHT, ACTION_SAGGING>, kMomentUnit},
    {"Right span torsion moment", -kLargestTyped, kLargestTyped, Action<BEAM_RIGHT, ACTION_TORSION>, kMomentUnit},
    {"Right span shear force", -kLargestTyped, kLargestTyped, Action<BEAM_RIGHT, ACTION_SHEAR>, kForceUnit},
};
const WholeRule<In> kBeamWholes[] = {
    {"Unit system", 0, 2, [](const In& in) { return in.units; }, true},
    {"Concrete grade", 0, 5, [](const In& in) { return in.concrete; }, true},
    {"Main steel grade", 0, 1, [](const In& in) { return in.mainSteel; }, true},
    {"Shear steel grade", 0, 2, [](const In& in) { return in.shearSteel; }, true},
    {"Main bar", 0, BAR_COUNT - 1, [](const In& in) { return in.mainBar; }, true},
    {"Shear bar", 0, BAR_COUNT - 1, [](const In& in) { return in.shearBar; }, true},
    {"Layers", 1, 5, [](const In& in) { return in.layers; }, true},
    {"Legs", 2, 8, [](const In& in) { return in.legs; }, true},
};

// The sizes and factored actions in newtons and millimetres stay finite, and
// the sizes stay within the whole millimetres the bar layout counts.
bool ConvertedInRange(const BeamDataRecord& bd) {
  for (double v : {static_cast<double>(bd.Span), static_cast<double>(bd.Breadth), static_cast<double>(bd.Depth)})
    if (!(std::fabs(v) < 2147483647.0)) return false;
  for (const auto& section : bd.Actions)
    for (double v : section)
      if (!std::isfinite(v)) return false;
  return std::isfinite(bd.GravityLoadW);
}

// Every result the page shows is a finite number.
bool ResultsFinite(const BeamOutcome& out) {
  for (int s = 0; s < 3; ++s) {
    for (double v : {out.top[s], out.bottom[s], out.percent[s], out.spacing[s]})
      if (!std::isfinite(v)) return false;
    for (float v : out.provided[s])
      if (!std::isfinite(v)) return false;
  }
  return std::isfinite(out.zone) && std::isfinite(out.effectiveDepth);
}

void Raise(double& area, double value) {
  if (value > area) area = value;
}

// Inputs into newtons and millimetres, factored, and the gravity load per
// millimetre of span for the ductile design shear.
void ConvertInputs(const BeamInputs& in, const BeamSettingsRecord& st, BeamDataRecord& bd) {
  const double Lf = LengthToMm(in.units);
  const double Ff = ForceToN(in.units);
  // Whole UTF-8 characters only, within the record's length.
  const std::string_view id = platform::Utf8Prefix(in.id, sizeof bd.BeamId - 1);
  std::snprintf(bd.BeamId, sizeof bd.BeamId, "%.*s", static_cast<int>(id.size()), id.data());
  // Typed value times the unit factor in single precision, as the page keeps
  // its values: 0.23 m and 23 cm both become exactly 230 mm.
  const float lf = static_cast<float>(Lf);
  bd.Span = in.span * lf;
  bd.Breadth = in.breadth * lf;
  bd.Depth = in.depth * lf;
  for (int s = 0; s < 3; ++s) {
    bd.Actions[s][ACTION_HOGGING] = in.actions[s][ACTION_HOGGING] * kLoadFactor * Ff * Lf;
    bd.Actions[s][ACTION_SAGGING] = in.actions[s][ACTION_SAGGING] * kLoadFactor * Ff * Lf;
    bd.Actions[s][ACTION_TORSION] = in.actions[s][ACTION_TORSION] * kLoadFactor * Ff * Lf;
    bd.Actions[s][ACTION_SHEAR] = in.actions[s][ACTION_SHEAR] * kLoadFactor * Ff;
  }
  // A total load is spread over the span, a load per unit span is converted.
  if (st.LoadMode == 0)
    bd.GravityLoadW = bd.Span > 0 ? st.GravityLoad * Ff / bd.Span : 0;
  else
    bd.GravityLoadW = st.GravityLoad * Ff / Lf;
}

// The areas of one bending call as candidates of section s: a hogging
// moment needs its tension steel at the top, a sagging one at the bottom.
void Candidates(BeamOutcome& out, int s, bool hogging, double ast, double asc) {
  Raise(out.top[s], hogging ? ast : asc);
  Raise(out.bottom[s], hogging ? asc : ast);
}

// Flexure: each area is the largest of its candidates. The supports take the
// hogging moment first, mid span the sagging one (flanged when the beam is).
void DesignFlexure(BeamDataRecord& bd, const BeamSettingsRecord& st, double d, BeamOutcome& out) {
  const double b = bd.Breadth, D = bd.Depth;
  for (int s : {BEAM_LEFT, BEAM_MID, BEAM_RIGHT}) {
    double pt = 0, ast = 0, asc = 0;
    const double tu = std::fabs(bd.Actions[s][ACTION_TORSION]);
    const double hogging = std::fabs(bd.Actions[s][ACTION_HOGGING]);
    const double sagging = std::fabs(bd.Actions[s][ACTION_SAGGING]);
    if (s != BEAM_MID) {
      beam(hogging, tu, b, D, d, &pt, &ast, &asc);
      Candidates(out, s, true, ast, asc);
      beam(sagging, tu, b, D, d, &pt, &ast, &asc);
      Candidates(out, s, false, ast, asc);
    } else {
      if (st.BeamType == BEAM_RECTANGULAR)
        beam(sagging, tu, b, D, d, &pt, &ast, &asc);
      else
        t_beam(sagging, b, D, d, st.TeeSpan, st.BeamSpacing, st.FlangeThickness, &pt, &ast, &asc, &bd.FlangeWidth,
               st.BeamType == BEAM_TEE ? 1 : 2);
      Candidates(out, s, false, ast, asc);
      beam(hogging, tu, b, D, d, &pt, &ast, &asc);
      Candidates(out, s, true, ast, asc);
    }
    out.percent[s] = pt;
  }
}

// The IS 13920 limits on the provided steel of one layout pass. Raised faces
// take their new area as the required one. Returns true when the layout is
// final (nothing raised, nothing changed, or the 2.5 % limit exceeded).
bool DuctileLimitsHold(const BeamDataRecord& bd, double d, BeamOutcome& out, int pass, bool unchanged) {
  float* area[6] = {&out.provided[BEAM_LEFT][0], &out.provided[BEAM_RIGHT][0], &out.provided[BEAM_LEFT][1],
                    &out.provided[BEAM_MID][1],  &out.provided[BEAM_MID][0],   &out.provided[BEAM_RIGHT][1]};
  double* req[6] = {&out.top[BEAM_LEFT],    &out.top[BEAM_RIGHT], &out.bottom[BEAM_LEFT],
                    &out.bottom[BEAM_MID], &out.top[BEAM_MID],   &out.bottom[BEAM_RIGHT]};
  int flag[6] = {1, 1, 1, 1, 1, 1};
  int over = check_ductile_main_steel_requirement(bd.Breadth, d, bd.Fck, bd.Fy, area[0], &flag[0], area[1], &flag[1],
                                                  area[2], &flag[2], area[3], &flag[3], area[4], &flag[4], area[5],
                                                  &flag[5]);
  bool anyRaised = false;
  for (int i = 0; i < 6; ++i) {
    if (!flag[i]) continue;
    anyRaised = true;
    // Rounded up, so that the whole-number area handed to the layout is
    // not a fraction short of the minimum again.
    *area[i] = std::ceil(*area[i]);
    *req[i] = *area[i];
  }
  if (over > 0) {
    out.status.noteIds.push_back(kBeamDuctileSteelLimit);
    return true;
  }
  return !anyRaised || (pass > 0 && unchanged);
}

// The bar layout of both faces, repeated while IS 13920 raises areas. False
// when a face has no usable layout (the engine has said why).
bool DetailSections(const BeamInputs& in, const BeamSettingsRecord& st, double d, CBeamSteelDetail& detail,
                    BeamOutcome& out) {
  const BeamDataRecord& bd = BeamData;
  float previous[2][3] = {{-1, -1, -1}, {-1, -1, -1}};
  for (int pass = 0; pass < kMaxDetailingPasses; ++pass) {
    detail.ClearBarDetails();
    detail.ClearLayerTexts();
    detail.SetSection(Whole(bd.Breadth), Whole(bd.Depth), Whole(st.ClearCover));
    detail.SetAvailableBars(st.UsableCount, st.UsableDiameters, st.UsableCount ? in.mainBar : -1, in.layers,
                            st.MatchBars, in.legs);
    detail.SetDetailingRules(st.MinSpacing, st.MinDia, st.RoundOffPercent, st.ShearRound);
    detail.SetSideFaceBars(st.SideFaceBars, Whole(bd.Depth), bd.Actions[0][ACTION_TORSION],
                           bd.Actions[1][ACTION_TORSION], bd.Actions[2][ACTION_TORSION]);

    // Top face (index 0 of the provided values), then bottom face.
    const double* required[2] = {out.top, out.bottom};
    const int faces[2] = {FACE_TOP, FACE_BOTTOM};
    for (int f = 0; f < 2; ++f) {
      detail.SetRequiredAreas(Whole(required[f][BEAM_LEFT]), Whole(required[f][BEAM_MID]),
                              Whole(required[f][BEAM_RIGHT]));
      int result = detail.DetailBars(faces[f]);
      if (result != 1) {
        detail.ShowDetailingError(result);
        // The failed face has no usable layout: nothing is shown as provided.
        for (int s = 0; s < 3; ++s) out.provided[s][f] = 0;
        detail.SetDetailed(0);
        return false;
      }
      int a[3];
      detail.GetProvidedAreas(&a[BEAM_LEFT], &a[BEAM_MID], &a[BEAM_RIGHT]);
      for (int s = 0; s < 3; ++s) out.provided[s][f] = static_cast<float>(a[s]);
    }
    detail.BuildLayerTexts();
    if (!st.Ductile) return true;

    bool unchanged = true;
    for (int f = 0; f < 2; ++f)
      for (int s = 0; s < 3; ++s) {
        if (previous[f][s] != out.provided[s][f]) unchanged = false;
        previous[f][s] = out.provided[s][f];
      }
    if (DuctileLimitsHold(bd, d, out, pass, unchanged)) return true;
  }
  return true;
}

// IS 13920 design shear at the supports from the provided steel.
void RaiseDuctileShears(const BeamDataRecord& bd, double d, double o, BeamOutcome& out) {
  double vLeft = 0, vRight = 0;
  int ok = get_ductile_shear_forces(bd.Breadth, d, bd.Span, out.provided[BEAM_LEFT][0], out.provided[BEAM_LEFT][1],
                                    out.provided[BEAM_RIGHT][0], out.provided[BEAM_RIGHT][1], bd.Fck, bd.Fy, o,
                                    bd.GravityLoadW, &vLeft, &vRight);
  if (!ok) {
    out.status.noteIds.push_back(kBeamDuctileShearFailed);
    return;
  }
  BeamDataRecord& w = BeamData;
  if (vLeft > w.Actions[BEAM_LEFT][ACTION_SHEAR]) w.Actions[BEAM_LEFT][ACTION_SHEAR] = vLeft;
  if (vRight > w.Actions[BEAM_RIGHT][ACTION_SHEAR]) w.Actions[BEAM_RIGHT][ACTION_SHEAR] = vRight;
}

// Warnings for a beam that the method does not cover: a deep beam (IS 456
// Cl. 29.1: effective span over overall depth below 2.0 simply supported,
// 2.5 continuous, continuous meaning a hogging moment at a support) and a
// span beyond the lateral stability limit (Cl. 23.3: 60 b or 250 b^2/d).
// The span is the typed span; 0 means not given.
void WarnOutsideTheMethod(const BeamDataRecord& bd, double d, RunStatus& status) {
  if (!(bd.Span > 0)) return;
  const bool continuous = bd.Actions[BEAM_LEFT][ACTION_HOGGING] != 0 || bd.Actions[BEAM_RIGHT][ACTION_HOGGING] != 0;
  if (bd.Span / bd.Depth < (continuous ? 2.5 : 2.0)) status.noteIds.push_back(kBeamDeepBeam);
  const double lateral = std::min(60 * bd.Breadth, 250 * bd.Breadth * bd.Breadth / d);
  if (bd.Span > lateral) status.noteIds.push_back(kBeamLateralStability);
}

// Stirrups of the three sections; false (with the stop set) when a section
// is inadequate for its shear.
bool DesignStirrups(const BeamDataRecord& bd, const BeamSettingsRecord& st, double d, BeamOutcome& out) {
  const struct {
    int section;
    int message;
  } calls[] = {{BEAM_LEFT, kBeamLeftShear}, {BEAM_RIGHT, kBeamRightShear}, {BEAM_MID, kBeamMidShear}};
  for (const auto& c : calls) {
    if (c.section == BEAM_MID && st.BeamType != BEAM_RECTANGULAR) {
      out.spacing[BEAM_MID] = bd.NominalSpacing;
      continue;
    }
    if (!beam_shr_dsn(bd.Breadth, d, out.percent[c.section], &out.spacing[c.section],
                      bd.Actions[c.section][ACTION_TORSION], bd.Actions[c.section][ACTION_SHEAR], bd.Depth)) {
      out.status.Stop(c.message);
      return false;
    }
  }
  return true;
}

}  // namespace

RunMessage BeamRunMessage(int id) {
  const unsigned info = MB_OK | MB_ICONINFORMATION;
  switch (id) {
    case kBeamNoEffectiveDepth:
      return {"Effective depth of the beam is zero or less.\nIncrease the depth, or reduce the cover, the bar size "
              "or the number of layers.\n\nRevise Section and try again.",
              MB_OK};
    case kBeamNoRoomForABar:
      return {"Beam breadth cannot hold one main bar within its clear covers.\n\nRevise Section and try again.", MB_OK};
    case kBeamDuctileWithoutSpan:
      return {"Span of the beam is zero.\nDuctile detailing needs the span for the design shear.\n\nEnter the span "
              "and try again.",
              MB_OK};
    case kBeamFourPercent:
      return {"Beam section inadequate for Moment.\n Percent of steel exceeds maximum of 4.0% allowed.\n\nRevise "
              "Section and try again.",
              MB_OK};
    case kBeamDuctileShearFailed:
      return {"Evaluation of ductile shear as per IS:13920 failed.\nCheck for ductile shear detailing incomplete.",
              info};
    case kBeamDuctileSteelLimit:
      return {"Longitudinal steel at one of the beam section exceeds 2.5%.\nThis violates IS:13920 - Cl. 6.2.2.", info};
    case kBeamLeftShear:
      return {"Beam section inadequate for left span Shear.\n\nRevise Section and try again.", MB_OK};
    case kBeamRightShear:
      return {"Beam section inadequate for right span Shear.\n\nRevise Section and try again.", MB_OK};
    case kBeamMidShear:
      return {"Beam section inadequate for mid span Shear.\n\nRevise Section and try again.", MB_OK};
    case kBeamZeroSize:
      return {"Beam breadth and depth must both be greater than zero.\n\nRevise Section and try again.", MB_OK};
    case kBeamDeepBeam:
      return {"Effective span to overall depth is below 2.0 (simply supported) or 2.5 (continuous): this is a "
              "deep beam (IS 456 Cl. 29.1).\nThe flexure and shear design used here does not apply to deep "
              "beams; design it as a deep beam.",
              MB_OK | MB_ICONEXCLAMATION};
    case kBeamLateralStability:
      return {"Span exceeds the lateral stability limit of IS 456 Cl. 23.3 (60 b or 250 b^2/d, whichever is "
              "less).\nProvide lateral restraints within that distance or revise the section.",
              MB_OK | MB_ICONEXCLAMATION};
    case kBeamSpacingRoundsToZero:
      return {"Stirrup spacing works out below the shear round-off step and cannot be provided.\n\nRevise "
              "Section and try again.",
              MB_OK};
    case kBeamOutOfRange:
      return {"Beam section or actions are beyond the range the design can hold: a value in newtons and\n"
              "millimetres, or a result, is not a finite number that can be laid out.\n\nRevise Section and "
              "try again.",
              MB_OK};
  }
  return RefusedInputMessage(id, kBeamReals, kBeamWholes);
}

void StoreBeamSelections(const BeamInputs& in, BeamSettingsRecord& st, BeamDataRecord& bd) {
  st.UsableCount = BuildUsableDiameters(st.BarInUse, st.UsableDiameters);
  if (st.UsableCount == 0) st.MainDiaIndex = st.ShearDiaIndex = 0;  // nothing to select
  StoreGrade(in.concrete, ConcreteFck, st.ConcreteIndex, bd.Fck);
  if (StoreGrade(in.mainSteel, MainSteelFy, st.MainSteelIndex, bd.Fy))
    bd.XuMaxRatio = XuMaxRatio[in.mainSteel + 1];
  StoreGrade(in.shearSteel, SteelFy, st.ShearSteelIndex, bd.Fys);
  if (in.mainBar >= 0 && in.mainBar < st.UsableCount) {
    st.MainDiaIndex = in.mainBar;
    bd.MainDia = st.UsableDiameters[in.mainBar];
  }
  if (in.shearBar >= 0 && in.shearBar < st.UsableCount) {
    st.ShearDiaIndex = in.shearBar;
    bd.ShearDia = st.UsableDiameters[in.shearBar];
  }
  if (in.layers >= 1 && in.layers <= 5) st.Layers = in.layers;
  if (in.legs >= 2 && in.legs <= 8) st.Legs = in.legs;
}

int RoundedSpacing(double spacing, int step) {
  const int whole = Whole(spacing);
  return step > 0 ? step * (whole / step) : whole;
}

BeamOutcome RunBeamDesign(const BeamInputs& in, const BeamSettingsRecord& st, CBeamSteelDetail& detail) {
  BeamOutcome out;
  if (int refused = FirstRefusedInput(in, kBeamReals, kBeamWholes)) {
    out.status.Stop(refused);
    return out;
  }
  BeamDataRecord& bd = BeamData;
  ConvertInputs(in, st, bd);
  if (!ConvertedInRange(bd)) {
    out.status.Stop(kBeamOutOfRange);
    return out;
  }

  // Section checks, effective depth, nominal stirrup spacing.
  if (AppEqual(static_cast<float>(bd.Breadth), 0.0f) || AppEqual(static_cast<float>(bd.Depth), 0.0f)) {
    out.status.Stop(kBeamZeroSize);
    return out;
  }
  const double o = st.ClearCover + in.layers * bd.MainDia / 2 + (in.layers - 1) * bd.MainDia / 2;
  const double d = bd.Depth - o;
  if (!(d > 0)) out.status.Stop(kBeamNoEffectiveDepth);
  else if (bd.Breadth - 2 * st.ClearCover < bd.MainDia) out.status.Stop(kBeamNoRoomForABar);
  else if (st.Ductile && !(bd.Span > 0)) out.status.Stop(kBeamDuctileWithoutSpan);
  if (out.status.stopped) return out;
  bd.EffectiveCover = o;
  // IS 456 cl. 26.5.1.6: fy of minimum shear steel is taken as at most 415.
  const double asv = in.legs * kPi / 4 * bd.ShearDia * bd.ShearDia;
  bd.NominalSpacing = 0.87 * std::min(bd.Fys, 415.0) * asv / (0.4 * bd.Breadth);
  if (!(300 > bd.NominalSpacing)) bd.NominalSpacing = 300;
  if (!(0.75 * d > bd.NominalSpacing)) bd.NominalSpacing = 0.75 * d;

  DesignFlexure(bd, st, d, out);
  // At most 4 % of b x D in any face.
  const double fourPercent = 0.04 * bd.Breadth * bd.Depth;
  for (int s = 0; s < 3; ++s)
    if (!(out.top[s] <= fourPercent) || !(out.bottom[s] <= fourPercent)) {
      out.status.Stop(kBeamFourPercent);
      return out;
    }

  // Bars that cannot be laid out (the detailing has said why) stop the
  // Design: a schedule without bars is no design.
  if (!DetailSections(in, st, d, detail, out)) {
    out.status.Stop(0);
    return out;
  }
  if (st.Ductile) RaiseDuctileShears(bd, d, o, out);
  if (!DesignStirrups(bd, st, d, out)) return out;

  // Closely spaced zone at each support: the next multiple of 50 above it.
  out.zone = bd.Span / 4;
  if (st.Ductile)
    check_ductile_min_stirup_requirement(d, detail.GetMinBarDia(BEAM_LEFT, 2, 0), &out.spacing[BEAM_LEFT],
                                         &out.spacing[BEAM_MID], &out.spacing[BEAM_RIGHT], &out.zone);
  // A spacing that rounds down to nothing cannot be built (a section far
  // outside what the method covers gives fractions of a millimetre).
  for (int s = 0; s < 3; ++s)
    if (RoundedSpacing(out.spacing[s], st.ShearRound) < 1) {
      out.status.Stop(kBeamSpacingRoundsToZero);
      return out;
    }
  detail.SetValid(1);
  out.drawn.minSpacing = st.MinSpacing;
  if (detail.IsDetailed()) {
    int dia = 0, n = 0;
    out.drawn.sideFlag = detail.GetSideFaceBars(st.MinDiaIndex, &dia, &n) != 0;
    out.drawn.sideDia = dia;
    out.drawn.sideCount = std::max(n, 0);
  }
  out.zone = 50 * (std::floor(out.zone / 50) + 1);
  out.effectiveDepth = d;
  if (!ResultsFinite(out)) {
    detail.SetValid(0);
    out.status.Stop(kBeamOutOfRange);
    return out;
  }
  WarnOutsideTheMethod(bd, d, out.status);
  return out;
}

void ConvertBeamInputs(BeamInputs& in, int units) {
  const int from = in.units;
  for (float* v : {&in.span, &in.breadth, &in.depth}) *v = ConvertTyped(*v, kLengthUnit, from, units);
  for (auto& at : in.actions) {
    for (int a : {ACTION_HOGGING, ACTION_SAGGING, ACTION_TORSION}) at[a] = ConvertTyped(at[a], kMomentUnit, from, units);
    at[ACTION_SHEAR] = ConvertTyped(at[ACTION_SHEAR], kForceUnit, from, units);
  }
  in.units = units;
}

std::string BeamInputNote(const BeamInputs& probe, int units) { return MarkedInputNote(kBeamReals, probe, units); }

}  // namespace pages
