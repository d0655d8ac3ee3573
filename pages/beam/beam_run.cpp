#include "beam_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "beam_curtailment.h"
#include "beam_flexure.h"
#include "beam_shear.h"
#include "ductile.h"
#include "helpers.h"
#include "input_table.h"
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
// Designs at the depths of the bars detailed: each pass that finds the bars
// at other depths than designed with designs again at theirs; once depths
// come back to ones designed with before, they only grow, so the passes
// end, and a beam that needs more of them is refused.
constexpr int kMaxDepthPasses = 20;
// Layouts whose bars pass a section beyond its own bars are laid again with
// those bars in the section; each round adds bars, so few are needed. Each
// face whose sections' bars cannot be lapped is laid once more running
// through.
constexpr int kMaxLayoutRounds = 6;
constexpr int kMaxRunThroughRounds = 2;
// IS 13920 6.2.6: hoops over a lap at most 150 mm and d/4 apart.
constexpr double kLapHoopPitch = 150;

int Whole(double v) { return platform::SaturatingInt(v); }

constexpr unsigned kInfo = MB_OK | MB_ICONINFORMATION;
constexpr unsigned kWarning = MB_OK | MB_ICONEXCLAMATION;

// A check of the Design: its name, the clause that governs it (empty for a
// rule of the program's own), the value and the limit it compares (0 and 0
// where it compares no two numbers) and the words the page shows. The
// status gives it its verdict.
DesignCheck BeamCheck(BeamCheckId id, const char* clause, double value, double limit, std::string text = {},
                      unsigned flags = MB_OK) {
  return {.id = id, .clause = clause, .value = value, .limit = limit, .text = std::move(text), .flags = flags};
}

// Checks made at more than one step of the Design.
DesignCheck OutOfRange() {
  return BeamCheck(kBeamOutOfRange, "", 0, 0,
                   "Beam section or actions are beyond the range the design can hold: a value in newtons and\n"
                   "millimetres, or a result, is not a finite number that can be laid out.\n\nRevise Section and "
                   "try again.");
}
DesignCheck BarsUnsettled() {
  return BeamCheck(kBeamBarsUnsettled, "", 0, 0,
                   "The bars detailed and the effective depth they give do not settle.\n\nRevise Section and try "
                   "again.");
}
// The effective depth d (mm) is zero or less.
DesignCheck NoEffectiveDepth(double d) {
  return BeamCheck(kBeamNoEffectiveDepth, "", d, 0,
                   "Effective depth of the beam is zero or less.\nIncrease the depth, or reduce the cover, the bar "
                   "size or the number of layers.\n\nRevise Section and try again.");
}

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

// Faces as the outcome indexes them (second index of provided and barDepth),
// and as the detailing engine does.
constexpr int kTop = 0, kBottom = 1;
int EngineFace(int f) { return f == kTop ? FACE_TOP : FACE_BOTTOM; }

// Where the sections' bars are taken to lie: the distance from each face to
// the centroid of its bars, per section and face (kTop, kBottom).
using BarDepths = double[3][2];

// Flexure at the depths of the bars: a face in tension works at D less its
// bars' depth, the opposite face's bars in compression at theirs. Each area
// is the largest of its candidates. The supports take the hogging moment
// first, mid span the sagging one (flanged when the beam is, on the web with
// the equivalent moment of its torsion, IS 456 clause 41.4.2).
void DesignFlexure(BeamDataRecord& bd, const BeamSettingsRecord& st, const BarDepths& a, BeamOutcome& out) {
  const double b = bd.Breadth, D = bd.Depth;
  for (int s : {BEAM_LEFT, BEAM_MID, BEAM_RIGHT}) {
    out.top[s] = out.bottom[s] = 0;
    double pt = 0, ast = 0, asc = 0;
    const double tu = std::fabs(bd.Actions[s][ACTION_TORSION]);
    double hogging = std::fabs(bd.Actions[s][ACTION_HOGGING]);
    double sagging = std::fabs(bd.Actions[s][ACTION_SAGGING]);
    if (s == BEAM_MID) {
      // The largest moment between the sections, where it passes theirs,
      // less the equivalent moment of the mid span's own torsion.
      const double mt = tu * (1 + D / b) / 1.7;
      if (out.spanPeak[kTop] > 0) hogging = std::max(hogging, out.spanPeak[kTop] - mt);
      if (out.spanPeak[kBottom] > 0) sagging = std::max(sagging, out.spanPeak[kBottom] - mt);
    }
    const double dTop = D - a[s][kTop], dBottom = D - a[s][kBottom];
    auto hog = [&] {
      engine::RectangularFlexure(hogging, tu, b, D, dTop, a[s][kBottom], &pt, &ast, &asc);
      Candidates(out, s, true, ast, asc);
    };
    if (s != BEAM_MID) {
      hog();
      engine::RectangularFlexure(sagging, tu, b, D, dBottom, a[s][kTop], &pt, &ast, &asc);
      Candidates(out, s, false, ast, asc);
    } else {
      if (st.BeamType == BEAM_RECTANGULAR) {
        engine::RectangularFlexure(sagging, tu, b, D, dBottom, a[s][kTop], &pt, &ast, &asc);
      } else {
        bd.FlangeWidth = engine::FlangeWidth(st.BeamType == BEAM_TEE ? 1 : 2, b, st.TeeSpan, st.BeamSpacing,
                                             st.FlangeThickness);
        const double mt = tu * (1 + D / b) / 1.7;
        engine::FlangedFlexure(sagging + mt, b, dBottom, a[s][kTop], bd.FlangeWidth, st.FlangeThickness, &pt,
                               &ast, &asc);
      }
      Candidates(out, s, false, ast, asc);
      hog();
    }
  }
}

// The distance from a face to the centroid of its bars as laid, or where
// the face has none, as designed; and the effective depth of those bars.
double LaidBarDepth(const CBeamSteelDetail& detail, const BarDepths& a, int s, int f) {
  const double laid = detail.BarDepth(EngineFace(f), s);
  return laid > 0 ? laid : a[s][f];
}
double LaidDepth(const BeamDataRecord& bd, const CBeamSteelDetail& detail, const BarDepths& a, int s, int f) {
  return bd.Depth - LaidBarDepth(detail, a, s, f);
}

// The IS 13920 limits on the provided steel of one layout pass, each face's
// percentage of b times the effective depth of its own bars as laid (clause
// 6.2.1 takes d of the bars provided). Raised faces take their new area as
// the required one. Returns true when the layout is final (nothing raised,
// or nothing changed).
bool DuctileLimitsHold(const BeamDataRecord& bd, const CBeamSteelDetail& detail, const BarDepths& a,
                       BeamOutcome& out, int pass, bool unchanged) {
  float* area[6] = {&out.provided[BEAM_LEFT][kTop], &out.provided[BEAM_RIGHT][kTop], &out.provided[BEAM_LEFT][kBottom],
                    &out.provided[BEAM_MID][kBottom], &out.provided[BEAM_MID][kTop], &out.provided[BEAM_RIGHT][kBottom]};
  double* req[6] = {&out.top[BEAM_LEFT],    &out.top[BEAM_RIGHT], &out.bottom[BEAM_LEFT],
                    &out.bottom[BEAM_MID], &out.top[BEAM_MID],   &out.bottom[BEAM_RIGHT]};
  const int at[6][2] = {{BEAM_LEFT, kTop},   {BEAM_RIGHT, kTop}, {BEAM_LEFT, kBottom},
                        {BEAM_MID, kBottom}, {BEAM_MID, kTop},   {BEAM_RIGHT, kBottom}};
  double d[6];
  for (int i = 0; i < 6; ++i) d[i] = LaidDepth(bd, detail, a, at[i][0], at[i][1]);
  int flag[6] = {1, 1, 1, 1, 1, 1};
  int* raised[6] = {&flag[0], &flag[1], &flag[2], &flag[3], &flag[4], &flag[5]};
  engine::DuctileMainSteel(bd.Breadth, d, bd.Fck, bd.Fy, area, raised);
  bool anyRaised = false;
  for (int i = 0; i < 6; ++i) {
    if (!flag[i]) continue;
    anyRaised = true;
    // Rounded up, so that the whole-number area handed to the layout is
    // not a fraction short of the minimum again.
    *area[i] = std::ceil(*area[i]);
    *req[i] = *area[i];
  }
  // Each face requires at least the IS 13920 minimum that the other faces'
  // steel sets it, also where its bars already provide it.
  for (int i = 0; i < 6; ++i) {
    float copy[6];
    float* copies[6];
    int ignored[6];
    int* flags[6];
    for (int k = 0; k < 6; ++k) {
      copy[k] = k == i ? 0.0f : *area[k];
      copies[k] = &copy[k];
      flags[k] = &ignored[k];
    }
    engine::DuctileMainSteel(bd.Breadth, d, bd.Fck, bd.Fy, copies, flags);
    *req[i] = std::max(*req[i], std::ceil(static_cast<double>(copy[i])));
  }
  return !anyRaised || (pass > 0 && unchanged);
}

// IS 456 Table 15 (clause 26.3.3(a)), no redistribution: the most clear
// distance between tension bars for the main steel's grade.
int MaxTensionClearSpacing(double fy) {
  if (fy <= 250) return 300;
  if (fy <= 415) return 180;
  return 150;
}

// The bar layout of both faces, repeated while IS 13920 raises areas. False
// when a face has no usable layout (the engine has said why). roundOff is
// the round-off percent of the last bar.
// IS 456 26.2.3.3 (a): a third of the positive steel, the span's bottom
// steel (a quarter over a continuous support), continues into each support.
// A support whose bottom bars fall short takes that share as its required
// area; true when one did.
bool RaisePositiveSteelAtSupports(const BeamDataRecord& bd, BeamOutcome& out) {
  const float most = out.provided[BEAM_MID][kBottom];
  bool raised = false;
  for (int s : {BEAM_LEFT, BEAM_RIGHT}) {
    const double share = most * (bd.Actions[s][ACTION_HOGGING] != 0 ? 0.25 : 1.0 / 3);
    if (out.provided[s][kBottom] + 1e-3 < share) {
      out.bottom[s] = std::max(out.bottom[s], std::ceil(share));
      raised = true;
    }
  }
  return raised;
}

// Per face (kTop, kBottom): its bars run through the span, every section
// taking them from the section that needs the most; else each section is
// detailed on its own and the sections' bars are lapped where they meet.
using RunThrough = bool[2];

// The bar layout of both faces, repeated while IS 13920 or the positive
// steel at the supports raises areas. False when a face has no usable
// layout (the engine has said why). roundOff is the round-off percent of the
// last bar; the bottom face starts its search at bottomStart of the Main
// Bars list.
bool DetailSections(const BeamInputs& in, const BeamSettingsRecord& st, const BarDepths& depths, float roundOff,
                    int bottomStart, const RunThrough& through, CBeamSteelDetail& detail, BeamOutcome& out) {
  const BeamDataRecord& bd = BeamData;
  float previous[2][3] = {{-1, -1, -1}, {-1, -1, -1}};
  for (int pass = 0; pass < kMaxDetailingPasses; ++pass) {
    detail.ClearBarDetails();
    detail.ClearLayerTexts();
    detail.SetSection(Whole(bd.Breadth), Whole(bd.Depth), Whole(st.ClearCover));
    detail.SetStirrup(Whole(bd.ShearDia));
    // IS 13920 clause 6.2.2: at most 2.5 % of b d on any face of a ductile
    // beam; the detailing looks for bars within it.
    detail.SetMostSteel(st.Ductile ? 0.025 : 0);
    detail.SetDetailingRules(st.MinSpacing, st.MinDia, roundOff, st.ShearRound);
    detail.SetSideFaceBars(st.SideFaceBars, Whole(bd.Depth), bd.Actions[0][ACTION_TORSION],
                           bd.Actions[1][ACTION_TORSION], bd.Actions[2][ACTION_TORSION]);
    // A face in tension at a section keeps its bars within Table 15: under a
    // moment that stretches it, under torsion, and (the sway reversing the
    // moments) every face of a ductile beam.
    const int smax = MaxTensionClearSpacing(bd.Fy);
    for (int s = 0; s < 3; ++s) {
      const bool torsion = bd.Actions[s][ACTION_TORSION] != 0, both = torsion || st.Ductile;
      detail.SetMaxClearSpacing(FACE_TOP, s, both || bd.Actions[s][ACTION_HOGGING] != 0 ? smax : 0);
      detail.SetMaxClearSpacing(FACE_BOTTOM, s, both || bd.Actions[s][ACTION_SAGGING] != 0 ? smax : 0);
    }

    const double* required[2] = {out.top, out.bottom};
    for (int f : {kTop, kBottom}) {
      const int start = f == kBottom ? bottomStart : in.mainBar;
      detail.SetAvailableBars(st.UsableCount, st.UsableDiameters, st.UsableCount ? start : -1, in.layers,
                              st.MatchBars, in.legs);
      detail.SetRunThrough(through[f] ? 1 : 0);
      detail.SetRequiredAreas(Whole(required[f][BEAM_LEFT]), Whole(required[f][BEAM_MID]),
                              Whole(required[f][BEAM_RIGHT]));
      int result = detail.DetailBars(EngineFace(f));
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

    bool unchanged = true;
    for (int f = 0; f < 2; ++f)
      for (int s = 0; s < 3; ++s) {
        if (previous[f][s] != out.provided[s][f]) unchanged = false;
        previous[f][s] = out.provided[s][f];
      }
    const bool ductileHolds = !st.Ductile || DuctileLimitsHold(bd, detail, depths, out, pass, unchanged);
    const bool supportsHold = !RaisePositiveSteelAtSupports(bd, out) || (pass > 0 && unchanged);
    if (ductileHolds && supportsHold) return true;
  }
  return true;
}

// IS 456 clause 26.5.1.1(a): the least tension steel 0.85 b d / fy at the
// effective depth d of the bars (mm2, rounded up to the whole mm2 the
// layout is handed).
double LeastTensionSteel(const BeamDataRecord& bd, double d) { return std::ceil(0.85 * bd.Breadth * d / bd.Fy); }

// How the sections' depths settle on those of the bars detailed. At first
// each design is done again at the depths of the bars it laid, deeper or
// shallower, so that no face carries steel for a depth its bars do not
// have. Depths that come back to ones designed with before would cycle:
// from then on a depth only grows (the design at least as deep as its
// bars), and each face holds at least the least tension steel at the depth
// of its own bars.
struct DepthSettling {
  bool growing = false;
  std::vector<std::vector<double>> designed;  // the depths designed with, while not growing
  double least[3][2] = {};                    // per section and face, mm2
};

std::vector<double> Flat(const BarDepths& a) {
  std::vector<double> v;
  for (const auto& section : a) v.insert(v.end(), std::begin(section), std::end(section));
  return v;
}

// After a layout: true when the sections are to be designed again, with
// the depths and least steel it leaves in a and settling.
bool DesignAgainAtTheBars(const BeamDataRecord& bd, const CBeamSteelDetail& detail, const BeamOutcome& out,
                          BarDepths& a, DepthSettling& settling) {
  BarDepths laid;
  bool same = true;
  for (int s = 0; s < 3; ++s)
    for (int f : {kTop, kBottom}) {
      laid[s][f] = LaidBarDepth(detail, a, s, f);
      if (std::fabs(laid[s][f] - a[s][f]) > 1e-3) same = false;
    }
  bool again = false;
  if (!settling.growing) {
    // The least steel of the next design at the depths these bars have.
    for (int s = 0; s < 3; ++s)
      for (int f : {kTop, kBottom}) settling.least[s][f] = LeastTensionSteel(bd, bd.Depth - laid[s][f]);
    if (same) return false;
    settling.designed.push_back(Flat(a));
    const std::vector<double> next = Flat(laid);
    if (std::find(settling.designed.begin(), settling.designed.end(), next) == settling.designed.end()) {
      std::copy(&laid[0][0], &laid[0][0] + 6, &a[0][0]);
      return true;
    }
    settling.growing = true;
    again = true;
  }
  for (int s = 0; s < 3; ++s)
    for (int f : {kTop, kBottom}) {
      if (laid[s][f] > a[s][f] + 1e-3) {
        a[s][f] = laid[s][f];
        again = true;
      }
      const double least = LeastTensionSteel(bd, bd.Depth - laid[s][f]);
      if (out.provided[s][f] < least) again = true;
      settling.least[s][f] = std::max(settling.least[s][f], least);
    }
  return again;
}

// The first face whose provided steel exceeds 2.5 % of b d, d that of the
// face's bars as laid (IS 13920 clause 6.2.2): its area against the limit
// (mm2); none when no face does.
std::optional<DesignCheck> FaceAboveTwoAndAHalf(const BeamDataRecord& bd, const CBeamSteelDetail& detail,
                                                const BarDepths& a, const BeamOutcome& out) {
  static const char* const kFaces[3][2] = {{"left support top", "left support bottom"},
                                           {"mid span top", "mid span bottom"},
                                           {"right support top", "right support bottom"}};
  for (int s = 0; s < 3; ++s)
    for (int f : {kTop, kBottom}) {
      const double most = 0.025 * bd.Breadth * LaidDepth(bd, detail, a, s, f);
      if (out.provided[s][f] > most)
        return BeamCheck(kBeamFaceAboveLimit, "IS 13920 6.2.2", out.provided[s][f], most,
                         platform::Format("Longitudinal steel at the %s exceeds 2.5%%.\nIS:13920 - Cl. 6.2.2 allows "
                                          "at most 2.5%% of b.d on any face, and no bars within it could be "
                                          "chosen.\n\nRevise Section and try again.",
                                          kFaces[s][f]));
    }
  return std::nullopt;
}

// The larger shear governs, with its sign (IS 13920 clause 6.3.3).
void Govern(double& shear, double candidate) {
  if (std::fabs(candidate) > std::fabs(shear)) shear = candidate;
}

// IS 13920 design shear from the hinge moments of the steel provided, each
// at the depths of the bars detailed: at each support the hinge shear when it
// is the larger, and along the whole span at least the sway shear.
void RaiseDuctileShears(const CBeamSteelDetail& detail, BeamOutcome& out) {
  const BeamDataRecord& r = BeamData;
  const double D = r.Depth;
  auto depth = [&](int s, int f) { return detail.BarDepth(EngineFace(f), s); };
  auto area = [&](int s, int f) { return static_cast<double>(out.provided[s][f]); };
  const engine::HingeSection hinges[4] = {
      {area(BEAM_LEFT, kBottom), D - depth(BEAM_LEFT, kBottom), area(BEAM_LEFT, kTop), depth(BEAM_LEFT, kTop)},
      {area(BEAM_RIGHT, kTop), D - depth(BEAM_RIGHT, kTop), area(BEAM_RIGHT, kBottom), depth(BEAM_RIGHT, kBottom)},
      {area(BEAM_LEFT, kTop), D - depth(BEAM_LEFT, kTop), area(BEAM_LEFT, kBottom), depth(BEAM_LEFT, kBottom)},
      {area(BEAM_RIGHT, kBottom), D - depth(BEAM_RIGHT, kBottom), area(BEAM_RIGHT, kTop), depth(BEAM_RIGHT, kTop)}};
  const engine::DuctileShears v = engine::HingeShears(r.Breadth, hinges, r.Span, r.Fck, r.Fy, r.GravityLoadW);
  if (!std::isfinite(v.left) || !std::isfinite(v.right) || !std::isfinite(v.sway)) {
    out.status.Note(BeamCheck(kBeamDuctileShearFailed, "IS 13920 6.3.3", 0, 0,
                              "Evaluation of ductile shear as per IS:13920 failed.\nCheck for ductile shear "
                              "detailing incomplete.",
                              kInfo));
    return;
  }
  BeamDataRecord& w = BeamData;
  Govern(w.Actions[BEAM_LEFT][ACTION_SHEAR], v.left);
  Govern(w.Actions[BEAM_RIGHT][ACTION_SHEAR], v.right);
  double& mid = w.Actions[BEAM_MID][ACTION_SHEAR];
  Govern(mid, mid < 0 ? -v.sway : v.sway);
}

// Warnings for a beam that the method does not cover: a deep beam (IS 456
// Cl. 29.1: effective span over overall depth below 2.0 simply supported,
// 2.5 continuous, continuous meaning a hogging moment at a support) and a
// span beyond the lateral stability limit (Cl. 23.3: 60 b or 250 b^2/d).
// The span is the typed span; 0 means not given.
void WarnOutsideTheMethod(const BeamDataRecord& bd, double d, RunStatus& status) {
  if (!(bd.Span > 0)) return;
  const bool continuous = bd.Actions[BEAM_LEFT][ACTION_HOGGING] != 0 || bd.Actions[BEAM_RIGHT][ACTION_HOGGING] != 0;
  const double least = continuous ? 2.5 : 2.0;
  if (bd.Span / bd.Depth < least)
    status.Note(BeamCheck(kBeamDeepBeam, "IS 456 29.1", bd.Span / bd.Depth, least,
                          "Effective span to overall depth is below 2.0 (simply supported) or 2.5 (continuous): "
                          "this is a deep beam (IS 456 Cl. 29.1).\nThe flexure and shear design used here does not "
                          "apply to deep beams; design it as a deep beam.",
                          kWarning));
  const double lateral = std::min(60 * bd.Breadth, 250 * bd.Breadth * bd.Breadth / d);
  if (bd.Span > lateral)
    status.Note(BeamCheck(kBeamLateralStability, "IS 456 23.3", bd.Span, lateral,
                          "Span exceeds the lateral stability limit of IS 456 Cl. 23.3 (60 b or 250 b^2/d, "
                          "whichever is less).\nProvide lateral restraints within that distance or revise the "
                          "section.",
                          kWarning));
}

// The proportions IS 13920 prefers for a ductile beam (clauses 6.1.1 and
// 6.1.3), told with the results when not met.
void NoteDuctileProportions(const BeamDataRecord& bd, RunStatus& status) {
  if (bd.Breadth / bd.Depth < 0.3)
    status.Note(BeamCheck(kBeamDuctileWidthRatio, "IS 13920 6.1.1", bd.Breadth / bd.Depth, 0.3,
                          "Breadth to depth ratio of the beam is below 0.3.\nIS:13920 - Cl. 6.1.1 prefers at least "
                          "0.3.",
                          kInfo));
  if (bd.Depth > bd.Span / 4)
    status.Note(BeamCheck(kBeamDuctileDepthSpan, "IS 13920 6.1.3", bd.Depth, bd.Span / 4,
                          "Depth of the beam is more than a quarter of its span.\nIS:13920 - Cl. 6.1.3 prefers a "
                          "depth of at most a quarter of the clear span.",
                          kInfo));
}

// The tension steel percentage of section s that its shear is designed with
// (IS 456 40.2.1, Table 19): that of the face a moment stretches, 100 As /
// (b d) at the depth the face was designed with. A hogging moment stretches
// the top, a sagging one the bottom, and a torsion whose equivalent moment
// passes the moment the other face too (41.4.2.1); where both faces are
// stretched, or neither, the face with the less steel governs (the smaller
// tau_c, the closer stirrups).
double ShearSteelPercent(const BeamDataRecord& bd, const BarDepths& a, const BeamOutcome& out, int s) {
  const double b = bd.Breadth, D = bd.Depth;
  double hogging = std::fabs(bd.Actions[s][ACTION_HOGGING]);
  double sagging = std::fabs(bd.Actions[s][ACTION_SAGGING]);
  if (s == BEAM_MID) {
    hogging = std::max(hogging, out.spanPeak[kTop]);
    sagging = std::max(sagging, out.spanPeak[kBottom]);
  }
  const double mt = std::fabs(bd.Actions[s][ACTION_TORSION]) * (1 + D / b) / 1.7;
  bool stretched[2] = {hogging > 0 || mt > sagging, sagging > 0 || mt > hogging};
  if (!stretched[kTop] && !stretched[kBottom]) stretched[kTop] = stretched[kBottom] = true;
  const double area[2] = {out.top[s], out.bottom[s]};
  double pt = HUGE_VAL;
  for (int f : {kTop, kBottom})
    if (stretched[f]) pt = std::min(pt, 100 * area[f] / (b * (D - a[s][f])));
  return pt;
}

// The shear of section s at the effective depth d: the nominal shear stress
// (under torsion the equivalent one, tau_ve = (Vu + 1.6 Tu / b) / (b d),
// IS 456 41.3.1) within tau_c,max of Table 20 (40.2.3; 41.3.2 under
// torsion), in N/mm2.
DesignCheck ShearCheck(const BeamDataRecord& bd, int s, double d, BeamCheckId id) {
  const double T = std::fabs(bd.Actions[s][ACTION_TORSION]), V = std::fabs(bd.Actions[s][ACTION_SHEAR]);
  const double tauVe = (V + 1.6 * T / bd.Breadth) / (bd.Breadth * d);
  return BeamCheck(id, T > 0 ? "IS 456 41.3.2" : "IS 456 40.2.3", tauVe, engine::TauCMax(bd.Fck));
}

// Stirrups of the three sections, each at its smaller effective depth and on
// the core of its corner bars as detailed, tau_c from the steel of the face
// its moment stretches; each section's shear check passes, or stops the
// Design (false) when the section is inadequate for its shear. A flanged
// mid span is designed on its web like the supports.
bool DesignStirrups(const BeamDataRecord& bd, const BeamSettingsRecord& st, const BarDepths& a,
                    const CBeamSteelDetail& detail, BeamOutcome& out) {
  const struct {
    int section;
    BeamCheckId check;
    const char* text;
  } calls[] = {
      {BEAM_LEFT, kBeamLeftShear, "Beam section inadequate for left span Shear.\n\nRevise Section and try again."},
      {BEAM_RIGHT, kBeamRightShear, "Beam section inadequate for right span Shear.\n\nRevise Section and try again."},
      {BEAM_MID, kBeamMidShear, "Beam section inadequate for mid span Shear.\n\nRevise Section and try again."}};
  for (const auto& c : calls) {
    const int s = c.section;
    const double d = bd.Depth - std::max(a[s][kTop], a[s][kBottom]);
    out.percent[s] = ShearSteelPercent(bd, a, out, s);
    const engine::TorsionCore core =
        engine::CoreOf(bd.Breadth, bd.Depth, st.ClearCover, bd.ShearDia, detail.LayerDiameter(FACE_TOP, s, 1),
                       detail.LayerDiameter(FACE_BOTTOM, s, 1));
    DesignCheck shear = ShearCheck(bd, s, d, c.check);
    const bool adequate = engine::BeamShear(bd.Breadth, d, out.percent[s], &out.spacing[s],
                                            bd.Actions[s][ACTION_TORSION], bd.Actions[s][ACTION_SHEAR], core) != 0;
    if (!adequate || !(shear.value <= shear.limit)) {
      shear.text = c.text;
      out.status.Stop(std::move(shear));
      return false;
    }
    out.status.Pass(std::move(shear));
  }
  return true;
}

// What the bar layout needs of the beam as designed: its bars lie inside
// stirrups within the cover, as the detailing placed them.
engine::BeamSpan SpanOf(const BeamDataRecord& bd, const BeamSettingsRecord& st, int legs) {
  engine::BeamSpan span;
  span.span = bd.Span;
  span.b = bd.Breadth;
  span.D = bd.Depth;
  span.cover = Whole(st.ClearCover);
  span.stirrup = Whole(bd.ShearDia);
  span.fck = bd.Fck;
  span.fy = bd.Fy;
  if (st.BeamType != BEAM_RECTANGULAR) {
    span.flangeWidth = bd.FlangeWidth;
    span.flangeDepth = st.FlangeThickness;
  }
  for (int s = 0; s < 3; ++s) {
    span.hogging[s] = std::fabs(bd.Actions[s][ACTION_HOGGING]);
    span.sagging[s] = std::fabs(bd.Actions[s][ACTION_SAGGING]);
    span.torsion[s] = std::fabs(bd.Actions[s][ACTION_TORSION]);
    span.shear[s] = std::fabs(bd.Actions[s][ACTION_SHEAR]);
  }
  span.ductile = st.Ductile != 0;
  span.legs = legs;
  span.diameters = st.UsableDiameters;
  span.diameterCount = st.UsableCount;
  return span;
}

// The largest moment of each face between the sections (the span uniformly
// loaded through the typed moments, with the torsion's equivalent moment):
// where it passes what the three sections take, the mid span is designed
// for it.
void NoteSpanPeaks(const BeamDataRecord& bd, const BeamSettingsRecord& st, BeamOutcome& out) {
  const engine::BeamSpan span = SpanOf(bd, st, st.Legs);
  for (int f : {kTop, kBottom}) {
    const int face = EngineFace(f);
    double at = 0;
    const double most = engine::MostOnFace(span, face, &at);
    double own = 0;
    for (double x : {0.0, bd.Span / 2, bd.Span}) own = std::max(own, engine::DemandOnFace(span, face, x));
    if (most > own * (1 + 1e-6) + 1) {
      out.spanPeak[f] = most;
      out.spanPeakAt[f] = at;
    }
  }
}

// The most pitch of the hoops over a lap, d the effective depth: IS 13920
// 6.2.6 for a ductile beam, and the close stirrups IS 456 26.2.5 asks where
// more than half the bars are spliced at one place.
double LapHoopPitch(double d) { return std::min(kLapHoopPitch, d / 4); }

// The stirrups along the span as laid: the closely spaced zone at each
// support and the span between at their sections' spacings (as shown, rounded
// down to the round-off step), and over the hooped laps stirrups at most
// 150 mm and d/4 apart (IS 13920 6.2.6), each lap's zone at the closest
// pitch it meets.
std::vector<StirrupZone> StirrupZones(const BeamDataRecord& bd, const BeamSettingsRecord& st, const BeamOutcome& out) {
  const double L = bd.Span, z = std::min(out.zone, L / 2);
  std::vector<StirrupZone> zones;
  zones.push_back({0, z, out.pitch[BEAM_LEFT], false});
  if (L - z > z) zones.push_back({z, L - z, out.pitch[BEAM_MID], false});
  zones.push_back({L - z, L, out.pitch[BEAM_RIGHT], false});
  // The hooped laps of both faces, those that overlap as one.
  std::vector<std::pair<double, double>> laps;
  for (const engine::BarLap& l : out.layout.laps)
    if (l.hooped) laps.push_back({l.from, l.to});
  std::sort(laps.begin(), laps.end());
  std::vector<std::pair<double, double>> merged;
  for (const auto& l : laps)
    if (!merged.empty() && l.first <= merged.back().second)
      merged.back().second = std::max(merged.back().second, l.second);
    else
      merged.push_back(l);
  const int hoops = RoundedSpacing(LapHoopPitch(out.effectiveDepth), st.ShearRound);
  for (const auto& [from, to] : merged) {
    std::vector<StirrupZone> next;
    int closest = hoops;
    for (const StirrupZone& zn : zones)
      if (zn.from < to && zn.to > from) closest = std::min(closest, zn.pitch);
    for (const StirrupZone& zn : zones) {
      if (zn.to <= from || zn.from >= to) {
        next.push_back(zn);
        continue;
      }
      if (zn.from < from) next.push_back({zn.from, from, zn.pitch, zn.lap});
      if (next.empty() || !next.back().lap || next.back().to < from) next.push_back({from, to, closest, true});
      if (zn.to > to) next.push_back({to, zn.to, zn.pitch, zn.lap});
    }
    zones = next;
  }
  // A stretch between or beside the laps too short to hold a stirrup of
  // its own pitch takes the laps' closer one.
  std::vector<StirrupZone> joined;
  for (size_t i = 0; i < zones.size(); ++i) {
    StirrupZone zn = zones[i];
    const bool lapBefore = !joined.empty() && joined.back().lap;
    const bool lapAfter = i + 1 < zones.size() && zones[i + 1].lap;
    if (!zn.lap && zn.to - zn.from < zn.pitch && (lapBefore || lapAfter)) {
      if (lapBefore) {
        joined.back().to = zn.to;
      } else {
        zones[i + 1].from = zn.from;
      }
      continue;
    }
    if (zn.lap && lapBefore) {
      joined.back().to = zn.to;
      joined.back().pitch = std::min(joined.back().pitch, zn.pitch);
      continue;
    }
    joined.push_back(zn);
  }
  return joined;
}

const char* const kSectionWords[3] = {"left support", "mid span", "right support"};

// Stirrups at least 75 mm apart centre to centre, so that concrete passes
// between them. A section that needs them closer stops the Design, saying
// which stirrup it needs: the spacing a stirrup gives grows with its area,
// and the legs are as many as the outer bars the breadth holds.
bool StirrupsCanBeBuilt(const BeamDataRecord& bd, const BeamSettingsRecord& st, int legs,
                        const CBeamSteelDetail& detail, BeamOutcome& out) {
  constexpr int kLeast = 75;
  int worst = -1;
  for (int s = 0; s < 3; ++s)
    if (out.pitch[s] < kLeast && (worst < 0 || out.spacing[s] < out.spacing[worst]))
      worst = s;
  if (worst < 0) return true;
  const int step = st.ShearRound > 0 ? st.ShearRound : 1;
  const int least = step * ((kLeast + step - 1) / step);  // shown and drawn as at least 75
  const double area = legs * kPi / 4 * bd.ShearDia * bd.ShearDia;
  const double needed = out.spacing[worst] > 0 ? area * least / out.spacing[worst] : HUGE_VAL;
  int main = 0;
  for (int s = 0; s < 3; ++s)
    main = std::max({main, detail.LayerDiameter(FACE_TOP, s, 1), detail.LayerDiameter(FACE_BOTTOM, s, 1)});
  int bestLegs = 0, bestDia = 0;
  double bestArea = 0;
  for (int i = 0; i < st.UsableCount; ++i) {
    const int dia = st.UsableDiameters[i];
    if (dia < bd.ShearDia) continue;
    const double clear = std::max(static_cast<double>(st.MinSpacing), static_cast<double>(main));
    const double room = bd.Breadth - 2 * (st.ClearCover + dia) - main;
    const int most = room >= 0 ? static_cast<int>(room / (clear + main)) + 1 : 0;
    for (int n = legs; n <= 8 && n <= most; ++n) {
      const double a = n * kPi / 4 * dia * dia;
      if (a + 1e-9 < needed) continue;
      if (bestLegs == 0 || a < bestArea - 1e-9) {
        bestLegs = n;
        bestDia = dia;
        bestArea = a;
      }
    }
  }
  std::string text = platform::Format(
      "Stirrups of %d legs of %d mm would stand %.0f mm apart at the %s: closer than the 75 mm centre to "
      "centre\nthat concrete needs to pass between them.\n\n",
      legs, Whole(bd.ShearDia), std::floor(out.spacing[worst]), kSectionWords[worst]);
  if (bestLegs > 0)
    text += platform::Format(
        "The section needs stirrups of %d legs of %d mm: pick them in the Shear Bars and Shear Legs lists and "
        "design again.",
        bestLegs, bestDia);
  else
    text += "No stirrup of the Shear Bars list with the legs the breadth holds will do.\n\nRevise Section and "
            "try again.";
  out.status.Stop(BeamCheck(kBeamStirrupsTooClose, "", out.pitch[worst], kLeast, std::move(text)));
  return false;
}

// Bottom bars that cannot be anchored, Ld against what the support or the
// point of inflection holds, and what to change.
DesignCheck NotAnchored(const engine::AnchorageShort& a) {
  const char* end = a.end == 0 ? "left" : "right";
  std::string where = a.inflection
                          ? platform::Format("at the point of inflection %.0f mm from the left support", a.x)
                          : platform::Format("at the %s support", end);
  std::string text = platform::Format(
      "Bottom bars %s cannot be anchored (IS 456 26.2.3.3 (c)):\nLd of the %d mm bars, %.0f mm, exceeds %s = "
      "%.0f mm,\nL0 taken at most the larger of d and 12 bar diameters%s.\n\n",
      where.c_str(), a.dia, std::ceil(a.ld), a.inflection ? "M1/V + L0" : "1.3 M1/V + L0", std::floor(a.available),
      a.inflection ? "" : " beyond the support line, with a 90-degree bend");
  if (a.largestDia > 0)
    text += platform::Format(
        "Bars of at most %d mm would anchor there: allow more Steel Layers so that the bottom steel can be laid "
        "in them,\nor revise the section.",
        a.largestDia);
  else
    text += "No bar of the Main Bars list anchors there with the moment of resistance of these bars: revise the "
            "section or its loads.";
  return BeamCheck(kBeamNotAnchored, "IS 456 26.2.3.3 (c)", a.ld, a.available, std::move(text));
}

// The bars of a face, outer layer first.
std::string FaceBars(const CBeamSteelDetail& detail, int f, int s) {
  std::string text;
  const int face = EngineFace(f);
  for (int l = 1; l <= detail.GetLayerCount(face, s); ++l) {
    const char* layer = detail.GetLayerText(face, s, l);
    if (!layer) continue;
    if (!text.empty()) text += " / ";
    text += layer;
  }
  return text;
}

}  // namespace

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

void StoreBeamSelections(const BeamInputs& in) { StoreBeamSelections(in, BeamSettings, BeamData); }

int RoundedSpacing(double spacing, int step) {
  const int whole = Whole(spacing);
  return step > 0 ? step * (whole / step) : whole;
}

namespace {

// The steel a section's faces must hold at least: the bars laid along the
// span that pass it (mm2 per section and face, kTop and kBottom).
using SectionFloors = double[3][2];

// The section's own checks before any bending is designed: the refused
// inputs, the values in newtons and millimetres, a section with a size, a
// ductile beam at least 200 mm wide (IS 13920 6.1.2), an effective depth, a
// bar's room across and a span. Returns the distance from each face to the
// centroid of its first bars: Layers layers of the Main Bars list's diameter
// inside the stirrups, the clear spacing apart (the stop set when a check
// fails).
double StartTheSection(const BeamInputs& in, const BeamSettingsRecord& st, BeamOutcome& out) {
  if (std::optional<RefusedInput> refused = FirstRefusedInput(kBeamInputs, in)) {
    out.status.Refuse(std::move(*refused));
    return 0;
  }
  BeamDataRecord& bd = BeamData;
  ConvertInputs(in, st, bd);
  if (!ConvertedInRange(bd)) {
    out.status.Stop(OutOfRange());
    return 0;
  }
  if (AppEqual(static_cast<float>(bd.Breadth), 0.0f) || AppEqual(static_cast<float>(bd.Depth), 0.0f)) {
    out.status.Stop(BeamCheck(kBeamZeroSize, "", 0, 0,
                              "Beam breadth and depth must both be greater than zero.\n\nRevise Section and try "
                              "again."));
    return 0;
  }
  if (st.Ductile && bd.Breadth < 200) {
    out.status.Stop(BeamCheck(kBeamDuctileNarrow, "IS 13920 6.1.2", bd.Breadth, 200,
                              "Beam breadth is below 200 mm.\nIS:13920 - Cl. 6.1.2 asks a ductile beam at least "
                              "200 mm wide.\n\nRevise Section and try again."));
    return 0;
  }
  const double phi = bd.MainDia;
  const double clear = std::max(static_cast<double>(st.MinSpacing), phi);
  const double a0 = st.ClearCover + bd.ShearDia + phi / 2 + (in.layers - 1) * (phi + clear) / 2;
  const double room = bd.Breadth - 2 * (st.ClearCover + bd.ShearDia);
  if (!(bd.Depth - a0 > 0))
    out.status.Stop(NoEffectiveDepth(bd.Depth - a0));
  else if (room < phi)
    out.status.Stop(BeamCheck(kBeamNoRoomForABar, "", room, phi,
                              "Beam breadth cannot hold one main bar within its clear covers and stirrups.\n\n"
                              "Revise Section and try again."));
  else if (!(bd.Span > 0) && st.Ductile)
    out.status.Stop(BeamCheck(kBeamDuctileWithoutSpan, "IS 13920 6.3.3", bd.Span, 0,
                              "Span of the beam is zero.\nDuctile detailing needs the span for the design shear.\n\n"
                              "Enter the span and try again."));
  else if (!(bd.Span > 0))
    out.status.Stop(BeamCheck(kBeamNoSpan, "", bd.Span, 0,
                              "Span of the beam is zero.\nThe bars' lengths along the span need the span.\n\nEnter "
                              "the span and try again."));
  return a0;
}

// Each section's faces raised to their floors and to the least tension
// steel at the depth of the face's bars (IS 456 26.5.1.1(a)); false, with
// the stop set, when a face needs more than 4 % of b x D (26.5.1.1(b)).
bool RaiseToTheLeastAndHoldFourPercent(const BeamDataRecord& bd, const SectionFloors& floors,
                                       const DepthSettling& settling, BeamOutcome& out) {
  for (int s = 0; s < 3; ++s) {
    Raise(out.top[s], floors[s][kTop]);
    Raise(out.bottom[s], floors[s][kBottom]);
    Raise(out.top[s], settling.least[s][kTop]);
    Raise(out.bottom[s], settling.least[s][kBottom]);
  }
  const double fourPercent = 0.04 * bd.Breadth * bd.Depth;
  for (int s = 0; s < 3; ++s)
    if (!(out.top[s] <= fourPercent) || !(out.bottom[s] <= fourPercent)) {
      out.status.Stop(BeamCheck(kBeamFourPercent, "IS 456 26.5.1.1(b)",
                                !(out.top[s] <= fourPercent) ? out.top[s] : out.bottom[s], fourPercent,
                                "Beam section inadequate for Moment.\n Percent of steel exceeds maximum of 4.0% "
                                "allowed.\n\nRevise Section and try again."));
      return false;
    }
  return true;
}

// The sections designed for bending and their bars laid, again at the
// depths of the bars detailed until the two agree (a leaves them); false
// with the stop set.
bool DesignAtTheBars(const BeamInputs& in, const BeamSettingsRecord& st, CBeamSteelDetail& detail, int bottomStart,
                     const SectionFloors& floors, const RunThrough& through, double a0, BarDepths& a,
                     BeamOutcome& out) {
  BeamDataRecord& bd = BeamData;
  for (auto& section : a) section[kTop] = section[kBottom] = a0;
  bool tight = false;  // the last bars rounded up no more than need be
  DepthSettling settling;
  for (int s = 0; s < 3; ++s)
    for (int f : {kTop, kBottom}) settling.least[s][f] = LeastTensionSteel(bd, bd.Depth - a0);
  for (int pass = 0;; ++pass) {
    if (pass == kMaxDepthPasses) {
      out.status.Stop(BarsUnsettled());
      return false;
    }
    for (const auto& section : a)
      for (double depth : section)
        if (!(bd.Depth - depth > 0)) {
          out.status.Stop(NoEffectiveDepth(bd.Depth - depth));
          return false;
        }
    DesignFlexure(bd, st, a, out);
    if (!RaiseToTheLeastAndHoldFourPercent(bd, floors, settling, out)) return false;
    // Bars that cannot be laid out (the detailing has said why) stop the
    // Design: a schedule without bars is no design.
    if (!DetailSections(in, st, a, tight ? 0.0f : st.RoundOffPercent, bottomStart, through, detail, out)) {
      out.status.Stop(BeamCheck(kBeamNoBarLayout, "", 0, 0));
      return false;
    }
    if (DesignAgainAtTheBars(bd, detail, out, a, settling)) continue;
    // IS 13920 clause 6.2.2: bars that pass 2.5 % on a face are laid out
    // again without rounding up the last bar; beyond that the Design stops.
    if (st.Ductile) {
      if (std::optional<DesignCheck> above = FaceAboveTwoAndAHalf(bd, detail, a, out)) {
        if (!tight) {
          tight = true;
          continue;
        }
        out.status.Stop(std::move(*above));
        return false;
      }
    }
    return true;
  }
}

// The sections as designed: each face's bar depth and bars, the effective
// cover (that of the deepest bars) and the nominal stirrup spacing. Returns
// the effective depth.
double RecordTheSections(const BeamInputs& in, const CBeamSteelDetail& detail, const BarDepths& a,
                         BeamOutcome& out) {
  BeamDataRecord& bd = BeamData;
  double deepest = 0;
  for (int s = 0; s < 3; ++s)
    for (int f : {kTop, kBottom}) {
      out.barDepth[s][f] = a[s][f];
      deepest = std::max(deepest, a[s][f]);
      out.bars[s][f] = FaceBars(detail, f, s);
    }
  const double d = bd.Depth - deepest;
  bd.EffectiveCover = deepest;
  // IS 456 cl. 26.5.1.6: fy of minimum shear steel is taken as at most 415.
  const double asv = in.legs * kPi / 4 * bd.ShearDia * bd.ShearDia;
  bd.NominalSpacing = 0.87 * std::min(bd.Fys, 415.0) * asv / (0.4 * bd.Breadth);
  if (!(300 > bd.NominalSpacing)) bd.NominalSpacing = 300;
  if (!(0.75 * d > bd.NominalSpacing)) bd.NominalSpacing = 0.75 * d;
  return d;
}

// The stirrups: the design shears (IS 13920's where they govern a ductile
// beam), each section's stirrups, the closely spaced zone at each support
// (a quarter of the span; IS 13920 6.3.5 for a ductile beam) and the pitch
// each section's stirrups are laid at; false with the stop set.
bool DesignTheStirrups(const BeamInputs& in, const BeamSettingsRecord& st, const BarDepths& a,
                       CBeamSteelDetail& detail, BeamOutcome& out) {
  const BeamDataRecord& bd = BeamData;
  if (st.Ductile) RaiseDuctileShears(detail, out);
  if (!DesignStirrups(bd, st, a, detail, out)) return false;
  out.zone = bd.Span / 4;
  if (st.Ductile) {
    auto depthAt = [&](int s) { return bd.Depth - std::max(a[s][kTop], a[s][kBottom]); };
    engine::DuctileStirrupLimits(depthAt(BEAM_LEFT), detail.GetMinBarDia(BEAM_LEFT, 2, 0), depthAt(BEAM_MID),
                                 depthAt(BEAM_RIGHT), detail.GetMinBarDia(BEAM_RIGHT, 2, 0), &out.spacing[BEAM_LEFT],
                                 &out.spacing[BEAM_MID], &out.spacing[BEAM_RIGHT], &out.zone);
  }
  for (int s = 0; s < 3; ++s) out.pitch[s] = RoundedSpacing(out.spacing[s], st.ShearRound);
  // No stirrups closer than concrete can pass between.
  if (!StirrupsCanBeBuilt(bd, st, in.legs, detail, out)) return false;
  for (int s = 0; s < 3; ++s) out.designShear[s] = bd.Actions[s][ACTION_SHEAR];
  return true;
}

// The bars along the span as laid, the side-face bars, the closely spaced
// zone as drawn (the next multiple of 50 above it) and the stirrups zone by
// zone; false with the stop set (the detail then no longer valid) where the
// bars cannot be laid or a result is not finite.
bool LayAlongTheSpan(const BeamInputs& in, const BeamSettingsRecord& st, double d, const RunThrough& through,
                     CBeamSteelDetail& detail, BeamOutcome& out) {
  const BeamDataRecord& bd = BeamData;
  detail.SetValid(1);
  out.layout = engine::LayOutBeamBars(SpanOf(bd, st, in.legs), detail);
  if (!out.layout.laid) {
    detail.SetValid(0);
    out.status.Stop(BarsUnsettled());
    return false;
  }
  out.drawn.minSpacing = st.MinSpacing;
  out.drawn.stirrup = Whole(bd.ShearDia);
  if (detail.IsDetailed()) {
    int dia = 0, n = 0;
    out.drawn.sideFlag = detail.GetSideFaceBars(st.MinDiaIndex, &dia, &n) != 0;
    out.drawn.sideDia = dia;
    out.drawn.sideCount = std::max(n, 0);
    if (out.drawn.sideFlag && out.drawn.sideCount > 0)
      out.sideBars = platform::Format("%d-%d#", out.drawn.sideCount, out.drawn.sideDia);
  }
  out.zone = 50 * (std::floor(out.zone / 50) + 1);
  out.effectiveDepth = d;
  out.stirrupZones = StirrupZones(bd, st, out);
  // Laps that cannot be hooped with stirrups 75 mm apart or more: their
  // faces are laid again running through.
  if (RoundedSpacing(LapHoopPitch(d), st.ShearRound) < 75)
    for (const engine::BarLap& l : out.layout.laps)
      if (l.hooped) out.layout.runThrough[l.face] = true;
  for (int f : {kTop, kBottom})
    if (through[f] && out.layout.runThrough[EngineFace(f)]) {
      detail.SetValid(0);
      out.status.Stop(BarsUnsettled());
      return false;
    }
  if (!ResultsFinite(out)) {
    detail.SetValid(0);
    out.status.Stop(OutOfRange());
    return false;
  }
  return true;
}

// What the engineer must know of a Design that stands: tension bars farther
// apart than Table 15 allows, a ductile beam's proportions, and a beam
// outside the method.
void NoteTheDesign(const BeamSettingsRecord& st, double d, const CBeamSteelDetail& detail, RunStatus& status) {
  const BeamDataRecord& bd = BeamData;
  for (int s = 0; s < 3; ++s)
    if (detail.ExceedsMaxSpacing(FACE_TOP, s) || detail.ExceedsMaxSpacing(FACE_BOTTOM, s)) {
      status.Note(BeamCheck(kBeamTensionSpacing, "IS 456 26.3.3", 0, 0,
                            "Tension bars of a section stand farther apart than IS 456 Table 15 (Cl. 26.3.3) "
                            "allows:\nthe breadth takes no more bars at the minimum clear spacing set.\nReduce the "
                            "minimum clear spacing in the settings or revise the section.",
                            kWarning));
      break;
    }
  if (st.Ductile) NoteDuctileProportions(bd, status);
  WarnOutsideTheMethod(bd, d, status);
}

// One Design with the bottom bars searched from bottomStart of the Main Bars
// list, each section's faces holding at least their floors and each face's
// bars running through or not.
BeamOutcome DesignWith(const BeamInputs& in, const BeamSettingsRecord& st, CBeamSteelDetail& detail,
                       int bottomStart, const SectionFloors& floors, const RunThrough& through) {
  BeamOutcome out;
  const double a0 = StartTheSection(in, st, out);
  if (out.status.stopped) return out;
  NoteSpanPeaks(BeamData, st, out);
  BarDepths a;
  if (!DesignAtTheBars(in, st, detail, bottomStart, floors, through, a0, a, out)) return out;
  const double d = RecordTheSections(in, detail, a, out);
  if (!DesignTheStirrups(in, st, a, detail, out)) return out;
  if (!LayAlongTheSpan(in, st, d, through, detail, out)) return out;
  NoteTheDesign(st, d, detail, out.status);
  return out;
}

// A bar laid along the span that passes a section beyond that section's own
// bars (it runs on to be developed, or into a support) is one of the
// section's bars: its floor takes it in. True when a floor rose.
bool RaiseFloorsToTheBarsLaid(const BeamOutcome& out, SectionFloors& floors) {
  bool raised = false;
  const double at[3] = {0, BeamData.Span / 2, BeamData.Span};
  for (int s = 0; s < 3; ++s)
    for (int f : {kTop, kBottom}) {
      double area = 0;
      for (const engine::BarRun& r : out.layout.runs)
        if (r.face == EngineFace(f) && r.from <= at[s] && r.to >= at[s])
          area += static_cast<double>(r.count) * CBeamSteelDetail::WholeArea(r.dia);
      // A whole mm2 below the bars' area, so that the layout takes no bar
      // beyond them.
      if (area > out.provided[s][f] + 0.5 && area - 1 > floors[s][f]) {
        floors[s][f] = area - 1;
        raised = true;
      }
    }
  return raised;
}

}  // namespace

BeamOutcome RunBeamDesign(const BeamInputs& in, const BeamSettingsRecord& st, CBeamSteelDetail& detail) {
  // Bottom bars that cannot be anchored (IS 456 26.2.3.3 (c)) are chosen
  // smaller, down the Main Bars list; when none will do, the Design stops and
  // says what to change.
  for (int start = in.mainBar;; --start) {
    // Each face's bars run through when the settings match the bars across
    // the sections; else each section is detailed on its own and lapped to
    // the next, and a face whose bars cannot be lapped runs through.
    RunThrough through = {st.MatchBars != 0, st.MatchBars != 0};
    SectionFloors floors = {};
    BeamOutcome out;
    for (int round = 0; round < kMaxLayoutRounds + kMaxRunThroughRounds; ++round) {
      out = DesignWith(in, st, detail, start, floors, through);
      if (out.status.stopped || !out.layout.laid) break;
      bool again = false;
      for (int f : {kTop, kBottom})
        if (out.layout.runThrough[EngineFace(f)] && !through[f]) through[f] = again = true;
      if (again) {
        for (auto& section : floors) section[kTop] = section[kBottom] = 0;
        continue;
      }
      if (!RaiseFloorsToTheBarsLaid(out, floors)) break;
    }
    if (out.status.stopped || out.layout.shorts.empty()) {
      if (start != in.mainBar && !out.status.stopped) {
        out.smallerBottomBars = true;
        // Told before the Design's other notes.
        DesignCheck smaller = BeamCheck(kBeamSmallerBottomBars, "IS 456 26.2.3.3 (c)", 0, 0,
                                        "Bottom bars are chosen smaller than the Main Bars list's so that they can "
                                        "be anchored\nat the supports and the points of inflection (IS 456 "
                                        "26.2.3.3 (c)).",
                                        kInfo);
        smaller.verdict = CheckVerdict::kNote;
        out.status.checks.insert(out.status.checks.begin(), std::move(smaller));
      }
      return out;
    }
    if (start <= 0) {
      detail.SetValid(0);
      // The notes of a Design that does not stand are not told.
      std::erase_if(out.status.checks, [](const DesignCheck& c) { return c.verdict == CheckVerdict::kNote; });
      out.status.Stop(NotAnchored(out.layout.shorts.front()));
      return out;
    }
  }
}


void ConvertBeamInputs(BeamInputs& in, int units) {
  ConvertRows(kBeamInputs, in, in.units, units);
  in.units = units;
}

}  // namespace pages
