#include "cf_result.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <sstream>

#include "bar_selection.h"
#include "beam_shear.h"
#include "cftg_model.h"
#include "helpers.h"
#include "numeric.h"
#include "services.h"
#include "tables.h"
#include "textfile.h"

namespace cfoot {

const char* const kResultTitles[RQ_COUNT] = {"PRESSURE (kN/M)",
                                             "SETTLEMENT (mm)",
                                             "BENDING MOMENT (kN.M)",
                                             "SHEAR FORCE (kN)",
                                             "LONGITUDINAL TENSILE DESIGN STEEL (mm2)",
                                             "LONGITUDINAL COMPRESSIVE DESIGN STEEL (mm2)",
                                             "TRANSVERSE TENSILE DESIGN STEEL (mm2/m)",
                                             "SHEAR STIRRUP Vus (kN)"};

namespace {

const char kOpenFailed[] =
    "Combined Footing result file open failed.\n\nAnalysis and Design may be incomplete.\nPlease verify/correct all "
    "input data and try again.";
const char kIncomplete[] =
    "Combined Footing result is incomplete.\n\nAnalysis and Design may be incomplete.\nPlease verify/correct all "
    "input data and try again.";
const char kNoEffectiveDepth[] =
    "Effective depth of the connecting beam is not greater than zero.\n\nRevise beam depth or bottom cover and "
    "redesign.";

double LittleEndianDouble(const unsigned char* p) {
  std::uint64_t u = 0;
  for (int i = 7; i >= 0; --i) u = (u << 8) | p[i];
  return std::bit_cast<double>(u);
}

// A spacing as the drawing gives it: rounded down to a multiple of the step,
// unless that leaves nothing.
int RoundedSpacing(int spacing, int step) {
  if (step <= 0) return spacing;
  const int rounded = spacing / step * step;
  return rounded > 0 ? rounded : spacing;
}

// A station's steel is signed by the moment its section is designed for.
bool Hogging(double moment, double ast) { return ast < 0 || (ast == 0 && moment < 0); }

// What a strip of the footing slab is given to choose its bars from.
struct StripBarRequest {
  int count;          // usable bars, ascending
  const int* usable;
  int start;          // index of the bar the settings name
  int area;           // mm2 per metre; 0 for distribution steel
  int depth, cover, fy, step;
  int minClear;       // least clear gap between bars, mm
};

// Bar and spacing of one strip. The strip helper's own choice comes first
// (the named bar, or one two, four places smaller where the named bar is
// thicker than an eighth of the slab); where its bars crowd closer than the
// clear gap IS 456 clause 26.3.2 asks for (the larger of the bar diameter and
// the minimum clear distance), each larger usable bar is tried in turn. The
// helper is asked without round-off so that it never meets a spacing rounded
// to nothing (and tells the user so mid-search); the round-off step is
// applied here, as the helper would apply it last. False when no usable bar
// fits: diameter and spacing are then 0.
bool ChooseStripBars(const StripBarRequest& r, int* diameter, int* spacing) {
  *diameter = *spacing = 0;
  if (r.count < 1 || !r.usable || r.depth <= 0) return false;
  int first = std::clamp(r.start, 0, r.count - 1);
  while (first >= 0 && r.usable[first] > r.depth / 8) first -= 2;
  if (first < 0) return false;
  // The most steel the helper may be asked for per metre: the area given or
  // its minimum, whichever is larger (0.15 per cent covers both grades).
  const double need = std::max(static_cast<double>(r.area), 0.0015 * 1000.0 * r.depth);
  for (int i = first; i < r.count; ++i) {
    const int phi = r.usable[i];
    if (phi > r.depth / 8 || r.depth - phi / 2 - r.cover <= 0) break;
    // A bar whose spacing would fall to a millimetre or less never fits.
    if (need >= 990.0 * 3.1415927 / 4 * phi * phi) continue;
    int s = 0, dia = 0;
    const int found = r.area > 0 ? GetSlabBarDiaAndSpacingForSteelArea(1, &r.usable[i], 0, r.area, r.depth, r.cover,
                                                                      r.fy, 0, &s, &dia)
                                 : GetSlabDistributionBarSpacing(1, &r.usable[i], 0, r.depth, r.cover, r.fy, 0, &s,
                                                                 &dia);
    if (!found) continue;
    if (r.step > 0) s = s / r.step * r.step;
    // The helper counts a bar as its rounded area: where that leaves the
    // bars short of the area asked for, they move closer by a step.
    const int step = r.step > 0 ? r.step : 1;
    while (s > 0 && 3.14159265358979 / 4 * phi * phi * 1000.0 / s < r.area) s -= step;
    if (s > 0 && s - phi >= std::max(phi, r.minClear)) {
      *diameter = phi;
      *spacing = s;
      return true;
    }
  }
  return false;
}

}  // namespace

bool DecodeResultRecords(const std::string& bytes, std::vector<SolverResultRecord>* records) {
  if (bytes.size() % sizeof(SolverResultRecord) != 0) return false;
  records->clear();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t at = 0; at < bytes.size(); at += sizeof(SolverResultRecord)) {
    double v[8];
    for (int k = 0; k < 8; ++k) v[k] = LittleEndianDouble(p + at + 8 * k);
    records->push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
  }
  return true;
}

CCombinedFootingResult::CCombinedFootingResult() { ClearResults(); }

void CCombinedFootingResult::ClearValues() {
  std::memset(values_, 0, sizeof values_);
  elementCount_ = 0;
  forcesKnown_ = false;
}

void CCombinedFootingResult::ClearResults() {
  ClearValues();
  std::fill(std::begin(designed_), std::end(designed_), false);
}

void CCombinedFootingResult::SetLoaded(bool flag) {
  loaded_ = flag;
  refusalTold_ = false;
  if (!flag) {
    ClearResults();
    // A refusal belongs to the results it was made for.
    design_ = FootingDesign{};
  }
}

void CCombinedFootingResult::SetDesigned(bool flag) { designed_[CFootCurrentIndex()] = flag; }
bool CCombinedFootingResult::IsDesigned() const { return designed_[CFootCurrentIndex()]; }
bool CCombinedFootingResult::GetDesigned(int footing) const { return designed_[CCombinedFootings::Index(footing)]; }
void CCombinedFootingResult::SetDesignedOf(int footing, bool flag) { designed_[CCombinedFootings::Index(footing)] = flag; }

double CCombinedFootingResult::GetResultValue(int element, int station, int quantity) const {
  if (element < 0 || element >= GetElementCount() || station < 0 || station >= CF_STATIONS ||
      quantity < 0 || quantity >= RQ_COUNT)
    return 0;
  return values_[element][station][quantity];
}

double CCombinedFootingResult::StationX(int element, int station) const {
  const auto e = static_cast<std::size_t>(element);
  if (element < 0 || element >= GetElementCount() || station < 0 || station >= CF_STATIONS ||
      e >= model_.elementLength.size() || e >= model_.nodeX.size())
    return 0;
  return model_.nodeX[e] + model_.elementLength[e] * station / 10.0;
}

void CCombinedFootingResult::GetExtremes(int quantity, double* max, double* min) const {
  const bool ok = quantity >= 0 && quantity < RQ_COUNT;
  if (max) *max = ok ? extremes_[quantity][0] : 0;
  if (min) *min = ok ? extremes_[quantity][1] : 0;
}

float CCombinedFootingResult::GetMaxTransverseSteel() const { return static_cast<float>(extremes_[RQ_AST_TRANS][0]); }
float CCombinedFootingResult::GetMaxVus() const { return static_cast<float>(extremes_[RQ_VUS][0]); }

float CCombinedFootingResult::GetBottomSteelArea() const {
  double most = 0;
  for (int e = 0; e < GetElementCount(); ++e)
    for (int s = 0; s < CF_STATIONS; ++s) {
      const double* v = values_[e][s];
      const double face = Hogging(v[RQ_MOMENT], v[RQ_AST_LONG]) ? v[RQ_ASC_LONG] : v[RQ_AST_LONG];
      most = std::max(most, face);
    }
  return static_cast<float>(most);
}

float CCombinedFootingResult::GetTopSteelArea() const {
  double most = 0;
  for (int e = 0; e < GetElementCount(); ++e)
    for (int s = 0; s < CF_STATIONS; ++s) {
      const double* v = values_[e][s];
      const double face = Hogging(v[RQ_MOMENT], v[RQ_AST_LONG]) ? std::fabs(v[RQ_AST_LONG]) : v[RQ_ASC_LONG];
      most = std::max(most, face);
    }
  return static_cast<float>(most);
}

int CCombinedFootingResult::RoundStirrupSpacing(int step) const { return RoundedSpacing(bars_.stirrupSpacing, step); }

void CCombinedFootingResult::ResetExtremes() { std::memset(extremes_, 0, sizeof extremes_); }

int CCombinedFootingResult::ReadSolverResults(const std::string& path, const SolverModel& model, bool tell) {
  // The footings' Designed flags are not the reader's to clear.
  loaded_ = false;
  refusalTold_ = false;
  design_ = FootingDesign{};
  ClearValues();
  std::string bytes;
  bool readError = false;
  if (tell) {
    FILE* file = nullptr;
    if (!Open_File(&file, path.c_str(), "rb")) {
      platform::ShowMessage(kOpenFailed, MB_OK);
      return 0;
    }
    char chunk[4096];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
    readError = std::ferror(file) != 0;
    std::fclose(file);
  } else {
    platform::InputFile in(path);
    if (!in.is_open()) return 0;
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
    readError = in.bad();
  }

  std::istringstream in(bytes);
  const int elements = model.columnCount + 1;
  if (!readError && static_cast<int>(model.elementLength.size()) == elements &&
      ReadResultRecords(in, elements, model.elementLength.data())) {
    model_ = model;
    // The section's lambda and rigidity and each element's length as the
    // solver read them, formed once for every curve between stations.
    curveLambda_ = model_.Lambda();
    curveRigidity_ = model_.FlexuralRigidity();
    curveStep_.assign(static_cast<std::size_t>(elements), 0.0);
    for (int e = 0; e < elements; ++e) curveStep_[static_cast<std::size_t>(e)] = model_.WrittenLength(e) / 10.0;
    SetLoaded(true);
    return 1;
  }
  loaded_ = false;
  ClearValues();
  if (tell) platform::ShowMessage(kIncomplete, MB_OK);
  return 0;
}

bool CCombinedFootingResult::ReadResultRecords(std::istream& in, int elementCount, const double* lengths) {
  ClearValues();
  ResetExtremes();
  if (elementCount < 1 || elementCount > CF_MAX_ELEMENTS || !lengths) return false;
  for (int e = 0; e < elementCount; ++e)
    if (!(lengths[e] > 0) || !std::isfinite(lengths[e])) return false;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<SolverResultRecord> records;
  if (!DecodeResultRecords(bytes, &records) ||
      records.size() != static_cast<std::size_t>(elementCount) * CF_STATIONS)
    return false;

  double stored[CF_MAX_ELEMENTS][CF_STATIONS][RQ_COUNT] = {};
  double ext[RQ_COUNT][2] = {};
  for (std::size_t k = 0; k < records.size(); ++k) {
    const SolverResultRecord& r = records[k];
    const int e = static_cast<int>(k / CF_STATIONS), s = static_cast<int>(k % CF_STATIONS);
    const double h = lengths[e] / 10.0;  // station interval, m
    double* v = stored[e][s];
    v[RQ_PRESSURE] = -r.Pressure;
    v[RQ_SETTLEMENT] = -r.Deflection * 1000.0;
    v[RQ_MOMENT] = r.MomentL;
    v[RQ_SHEAR] = r.Shear;
    v[RQ_AST_LONG] = r.AstL;
    v[RQ_ASC_LONG] = r.AscL;
    v[RQ_AST_TRANS] = r.AstT / h;
    v[RQ_VUS] = r.Vus;
    for (int q = 0; q < RQ_COUNT; ++q) {
      if (!std::isfinite(v[q])) return false;
      if (v[q] == 0) v[q] = 0;  // no negative zero from the negation
      if (k == 0 || v[q] > ext[q][0]) ext[q][0] = v[q];
      if (k == 0 || v[q] < ext[q][1]) ext[q][1] = v[q];
    }
  }
  for (int q = 0; q < RQ_COUNT; ++q) {
    if (ext[q][0] < 0) ext[q][0] = 0;
    if (ext[q][1] > 0) ext[q][1] = 0;
  }
  std::memcpy(values_, stored, sizeof values_);
  std::memcpy(extremes_, ext, sizeof extremes_);
  elementCount_ = elementCount;
  return true;
}

namespace {

constexpr double kPi = 3.14159265358979;

// Steel a set of bars provides per metre, mm2 (a set left out gives none).
double PerMetre(int dia, int spacing) { return spacing > 0 ? kPi / 4 * dia * dia * 1000.0 / spacing : 0.0; }

// IS 456 26.5.2.1: the least steel of a slab b wide and D deep, 0.12 % of its
// whole section (0.15 % of mild steel).
double SlabMinimum(double b, double D, double fy) { return (fy < 415 ? 0.0015 : 0.0012) * b * D; }

// An area as a whole number of mm2, never below what it stands for.
int WholeArea(double area) { return platform::SaturatingInt(std::ceil(area - 1e-3)); }

// A size of the model in millimetres, to a hundredth: as typed, without the
// noise of its single-precision metres.
double Mm(float metres) { return std::round(static_cast<double>(metres) * 1e5) / 100.0; }

// How often the bars are chosen again for the depth they give: each round a
// set can only grow to a larger bar, so the rounds end within the list.
constexpr int kDesignRounds = BAR_COUNT + 1;
// How often a slab depth advised is analysed again, each time deeper.
constexpr int kTrialRounds = 6;

// The most steel per metre a bar of diameter phi gives in a slab strip: at
// the closest spacing its clear gap allows (the larger of the bar and the
// least clear distance, IS 456 26.3.2), a whole number of spacing steps.
// The spacing is written to *spacing.
double MostPerMetre(int phi, int minClear, int step, int* spacing) {
  int s = phi + std::max(phi, minClear);
  if (step > 0) s = (s + step - 1) / step * step;
  *spacing = s;
  return PerMetre(phi, s);
}

// IS 456 26.2.1.1: design bond stress of deformed bars in tension, the plain
// bars' value of the grade raised by 60 per cent (M15 takes 1.0).
double BondStress(double fck) {
  static constexpr double kGrade[] = {15, 20, 25, 30, 35, 40};
  static constexpr double kTauBd[] = {1.0, 1.2, 1.4, 1.5, 1.7, 1.9};
  double t = kTauBd[0];
  for (std::size_t i = 0; i < std::size(kGrade); ++i)
    if (fck >= kGrade[i]) t = kTauBd[i];
  return 1.6 * t;
}

// IS 456 26.2.1: the development length phi sigma_s / (4 tau_bd) of a bar in
// tension, mm, sigma_s the stress it carries at the section under the
// design loads: 0.87 fy over the share of the bars provided that the moment
// needs.
double DevelopmentLength(int phi, double fy, double fck, double needed, double provided) {
  const double share = provided > 0 ? std::clamp(needed / provided, 0.0, 1.0) : 1.0;
  return phi * 0.87 * fy * share / (4.0 * BondStress(fck));
}

// A standard 90-degree bend of a deformed bar: internal radius 4 phi, a
// straight end 4 phi beyond it, and an anchorage value of 8 phi (IS 456
// 26.2.2.1 (b): 4 phi for each 45 degrees) counted from where the bend
// starts, which stands (4 + 1) phi inside the bar's end.
constexpr double kBendRadius = 4, kBendTail = 4, kBendValue = 8;
enum class Anchored { kNo, kStraight, kBent };
// How a bar whose straight length from the critical section to its end is
// `room` develops Ld: straight, or with the bend turned up at its end where
// the bend and its straight end rise no higher than `rise` (mm).
Anchored AnchorBar(double Ld, int phi, double room, double rise) {
  if (Ld <= room) return Anchored::kStraight;
  const double toBend = room - (kBendRadius + 1) * phi;
  if (toBend >= 0 && (kBendRadius + 1 + kBendTail) * phi <= rise && Ld <= toBend + kBendValue * phi)
    return Anchored::kBent;
  return Anchored::kNo;
}

// A length in millimetres up to the next 5 mm (0 when it is not finite).
int UpToFive(double mm) {
  const double v = std::ceil(mm / 5.0 - 1e-9) * 5.0;
  return std::isfinite(v) ? platform::SaturatingInt(std::min(v, 1e9)) : 0;
}

}  // namespace

StirrupChoice BeamStirrups(const CFootSettingsRecord& st, double Vus, double bw, double d, int fy, int leastDia) {
  StirrupChoice best;
  if (!(bw > 0) || !(d > 0) || st.UsableCount < 1) return best;
  const double cover = std::isfinite(st.TopCover) ? st.TopCover : 0.0;
  const int minClear = std::isfinite(st.MinSpacing) ? platform::SaturatingInt(st.MinSpacing) : 0;
  const int main = std::max(st.BeamMainDia, 0);
  const int count = std::min(st.UsableCount, static_cast<int>(BAR_COUNT));
  // The legs stand at bars inside the stirrup: across the web no farther
  // apart than the effective depth nor 600 mm (IS 456 leaves the legs'
  // spacing across open), at most as many as the bars of the main diameter
  // its first layer holds and as the stirrup table defines.
  const auto legsFor = [&](int dia, int* least, int* most) {
    const double across = bw - 2.0 * cover - dia, apart = std::min(d, 600.0);
    *least = std::max({2, st.Legs, across > apart ? static_cast<int>(std::ceil(across / apart - 1e-9)) + 1 : 2});
    const double pitch = std::max(minClear, main) + main, inside = bw - 2.0 * (cover + dia) - main;
    *most = std::min(kMostStirrupLegs, pitch > 0 && inside >= 0 ? static_cast<int>(inside / pitch) + 1 : 0);
  };
  for (int legs = 2; legs <= kMostStirrupLegs; ++legs)
    for (int k = 0; k < count; ++k) {
      const int dia = st.UsableDiameters[k];
      int least = 0, most = 0;
      legsFor(dia, &least, &most);
      if (dia < leastDia || dia > std::max(kThickestStirrup, leastDia) || legs < least || legs > most) continue;
      const int s = GetShearSpacingFromVsu(static_cast<float>(Vus), dia, legs, fy, platform::SaturatingInt(d),
                                           platform::SaturatingInt(bw));
      if (RoundedSpacing(s, st.ShearRound) >= kLeastStirrupSpacing) return StirrupChoice{legs, dia, s, true};
      if (best.legs == 0 || s > best.spacing) best = StirrupChoice{legs, dia, s, false};
    }
  return best;
}

struct CCombinedFootingResult::SlabTrial {
  FootingBars bars;
  double dTransverse = 0, transverseMuLim = 0, dBottom = 0, dTop = 0;
  double transverseLd = 0, transverseRoom = 0, transverseRise = 0;
  bool slabShearChecked = false;
  double slabTauV = 0, slabTauC = 0, slabPt = 0;
  std::vector<SlabShearSection> slabSections;
  FootingDesign::Refusal refusal = FootingDesign::kNone;
  // A set no usable bar gives its steel: its name, the steel it needs per
  // metre and the most the thickest bar that the slab takes gives (0 when
  // none is thin enough for it), mm2/m.
  const char* set = nullptr;
  int setArea = 0, setMostDia = 0, setMostSpacing = 0;
  double setMost = 0;
};

// What each step of a slab trial works from: the settings, the model and
// its design forces, the slab's depth and covers, and its transverse
// cantilever and moment.
struct CCombinedFootingResult::SlabFrame {
  const CFootSettingsRecord& st;
  const SolverModel& m;
  DesignForces F;
  int fy = 0;
  double fck = 0, psf = 0, B = 0, cb = 0, ct = 0, D = 0;
  int slabDepth = 0, cover = 0, minClear = 0, smallest = 0;
  // Transverse slab: a cantilever from the face of the connecting beam (IS
  // 456 34.2.3.1); a flat slab's columns carry no size, so from the column
  // line.
  double cantilever = 0;  // mm
  double q = 0;           // kN/m2 under the slab
  double MuT = 0;         // N mm per metre (kN/m2 x mm2 = N mm / m)
};

CCombinedFootingResult::SlabTrial CCombinedFootingResult::TrySlab(const CFootSettingsRecord& st, double D) const {
  const SolverModel& m = model_;
  SlabFrame c{st, m, ExtremeForces()};
  c.fy = platform::SaturatingInt(m.fy);
  c.fck = m.fck;
  c.psf = m.psf;
  c.B = Mm(m.b);
  c.cb = m.bottomCover;
  c.ct = m.topCover;
  c.D = D;
  c.slabDepth = platform::SaturatingInt(D + 0.5);
  c.cover = platform::SaturatingInt(m.bottomCover);
  c.minClear = std::isfinite(st.MinSpacing) ? platform::SaturatingInt(st.MinSpacing) : 0;
  c.smallest = st.UsableCount > 0 ? st.UsableDiameters[0] : 0;
  const double beamB = m.type == 1 ? Mm(m.beamB) : 0.0;
  c.cantilever = std::max(0.0, (c.B - beamB) / 2.0);
  c.q = c.B > 0 ? c.F.pressure / (c.B / 1000.0) : 0;
  c.MuT = c.psf * c.q * c.cantilever * c.cantilever / 2.0;

  SlabTrial t;
  FootingBars& b = t.bars;
  t.refusal = DesignTransverseBars(c, t);
  if (t.refusal == FootingDesign::kNone && m.type == 1) t.refusal = AnchorTransverseBars(c, t);
  if (t.refusal == FootingDesign::kNone && m.type == 1 && c.cantilever > t.dTransverse)
    t.refusal = CheckBeamSlabShear(c, t);
  if (t.refusal != FootingDesign::kNone) return t;

  // Distribution bars: the top face across (outermost there), and a beam and
  // slab footing's slab along.
  if (!StripBars(c, t, st.DistributionBarIndex, 0, &b.distributionDia, &b.distributionSpacing, "distribution bars")) {
    t.refusal = FootingDesign::kNoSlabBars;
    return t;
  }
  if (m.type == 1) {
    b.longTopDia = b.longBottomDia = b.distributionDia;
    b.longTopSpacing = b.longBottomSpacing = b.distributionSpacing;
    return t;
  }
  t.refusal = DesignFlatSlabAlong(c, t);
  return t;
}

// One set of the slab's bars from the usable ones; false (the set named in
// t) when none gives it.
bool CCombinedFootingResult::StripBars(const SlabFrame& c, SlabTrial& t, int start, int area, int* diameter,
                                       int* spacing, const char* name) const {
  const CFootSettingsRecord& st = c.st;
  const StripBarRequest r{st.UsableCount, st.UsableDiameters, start,         area,      c.slabDepth,
                          c.cover,        c.fy,               st.SpacingRound, c.minClear};
  if (ChooseStripBars(r, diameter, spacing)) return true;
  t.set = name;
  t.setArea = std::max(area, WholeArea(SlabMinimum(1000.0, c.slabDepth, c.m.fy)));
  for (int i = 0; i < st.UsableCount; ++i)
    if (st.UsableDiameters[i] <= c.slabDepth / 8) t.setMostDia = st.UsableDiameters[i];
  t.setMost = t.setMostDia > 0 ? MostPerMetre(t.setMostDia, c.minClear, st.SpacingRound, &t.setMostSpacing) : 0;
  return false;
}

// The steel across per metre at effective depth d: the transverse moment's,
// at least the slab's minimum.
int CCombinedFootingResult::TransverseSteel(const SlabFrame& c, double d) const {
  return WholeArea(std::max(DesignFlexure(c.MuT, 1000.0, d, 0, c.fck, c.m.fy).Ast, SlabMinimum(1000.0, c.D, c.m.fy)));
}

// The bars across: outermost in the bottom face, designed at the depth of
// the bar they come to.
FootingDesign::Refusal CCombinedFootingResult::DesignTransverseBars(const SlabFrame& c, SlabTrial& t) const {
  FootingBars& b = t.bars;
  for (int round = 0, phi = c.smallest; round < kDesignRounds; ++round) {
    const double d = c.D - c.cb - phi / 2.0;
    t.dTransverse = d;
    t.transverseMuLim = LimitingMoment(1000.0, d, c.fck, c.m.fy) / 1e6;
    if (!(c.MuT <= LimitingMoment(1000.0, d, c.fck, c.m.fy))) return FootingDesign::kTransverseMoment;
    b.transverseArea = TransverseSteel(c, d);
    if (!StripBars(c, t, c.st.TransverseBarIndex, b.transverseArea, &b.transverseDia, &b.transverseSpacing,
                   "bars across"))
      return FootingDesign::kNoSlabBars;
    if (b.transverseDia <= phi) break;
    phi = b.transverseDia;
  }
  t.dTransverse = c.D - c.cb - b.transverseDia / 2.0;
  return FootingDesign::kNone;
}

// Beam and slab: the bars across develop their length from the face of the
// beam (IS 456 26.2.1) to their end at the slab's edge, the bottom cover
// inside it: straight, with a bend turned up there, or as smaller bars (the
// largest that does), each at the depth it has.
FootingDesign::Refusal CCombinedFootingResult::AnchorTransverseBars(const SlabFrame& c, SlabTrial& t) const {
  const CFootSettingsRecord& st = c.st;
  FootingBars& b = t.bars;
  t.transverseRoom = c.cantilever - c.cb;
  t.transverseRise = c.D - c.cb - c.ct;
  const auto Ld = [&](int phi, int spacing) {
    const double needed = DesignFlexure(c.MuT, 1000.0, c.D - c.cb - phi / 2.0, 0, c.fck, c.m.fy).Ast;
    return DevelopmentLength(phi, c.m.fy, c.fck, needed, PerMetre(phi, spacing));
  };
  const auto anchored = [&](int phi, int spacing) {
    return AnchorBar(Ld(phi, spacing), phi, t.transverseRoom, t.transverseRise);
  };
  t.transverseLd = Ld(b.transverseDia, b.transverseSpacing);
  Anchored how = anchored(b.transverseDia, b.transverseSpacing);
  if (how == Anchored::kNo) {
    int at = st.UsableCount;
    while (at > 0 && st.UsableDiameters[at - 1] >= b.transverseDia) --at;
    for (int i = at - 1; i >= 0 && how == Anchored::kNo; --i) {
      const int phi = st.UsableDiameters[i];
      const int area = TransverseSteel(c, c.D - c.cb - phi / 2.0);
      int dia = 0, spacing = 0;
      const StripBarRequest r{1, &st.UsableDiameters[i], 0, area, c.slabDepth, c.cover, c.fy, st.SpacingRound,
                              c.minClear};
      if (!ChooseStripBars(r, &dia, &spacing)) continue;
      how = anchored(dia, spacing);
      if (how == Anchored::kNo) continue;
      b.transverseDia = dia;
      b.transverseSpacing = spacing;
      b.transverseArea = area;
      t.dTransverse = c.D - c.cb - dia / 2.0;
      t.transverseLd = Ld(dia, spacing);
    }
    if (how == Anchored::kNo) return FootingDesign::kAnchorage;
  }
  b.transverseBent = how == Anchored::kBent;
  return FootingDesign::kNone;
}

// Beam and slab: the slab's one-way shear at d from the face of the beam
// (IS 456 34.2.4.1 (a)), against tau_c of the transverse steel provided.
FootingDesign::Refusal CCombinedFootingResult::CheckBeamSlabShear(const SlabFrame& c, SlabTrial& t) const {
  const double d = t.dTransverse;
  t.slabShearChecked = true;
  t.slabPt = 100.0 * PerMetre(t.bars.transverseDia, t.bars.transverseSpacing) / (1000.0 * d);
  // kN/m2 x mm over mm: a thousandth of N/mm2.
  t.slabTauV = c.psf * c.q * (c.cantilever - d) / (1000.0 * d);
  t.slabTauC = TableTauC(c.fck, t.slabPt);
  return t.slabTauV > t.slabTauC ? FootingDesign::kSlabShear : FootingDesign::kNone;
}

// The flat slab along the footing, over its whole width: each face's bars
// lie inside the bars across. Its required areas are totals over the width;
// the strip bars are chosen per metre. Then its one-way shear at d from each
// column line, on both sides (IS 456 34.2.4.1 (a)), against tau_c of the
// bars chosen for the face in tension there: the slab carries it without
// shear reinforcement or not at all.
FootingDesign::Refusal CCombinedFootingResult::DesignFlatSlabAlong(const SlabFrame& c, SlabTrial& t) const {
  const CFootSettingsRecord& st = c.st;
  FootingBars& b = t.bars;
  const double D = c.D, B = c.B, cb = c.cb, ct = c.ct;
  const double width = B > 0 ? B / 1000.0 : 1.0;
  const double sag = c.psf * c.F.sagging * 1e6, hog = c.psf * c.F.hogging * 1e6;
  const double minimum = SlabMinimum(B, D, c.m.fy);
  int phiB = c.smallest, phiT = c.smallest;
  for (int round = 0; round < kDesignRounds; ++round) {
    const double dB = D - cb - b.transverseDia - phiB / 2.0, dT = D - ct - b.distributionDia - phiT / 2.0;
    const double dcB = cb + b.transverseDia + phiB / 2.0, dcT = ct + b.distributionDia + phiT / 2.0;
    const FlexureSteel s = DesignFlexure(sag, B, dB, dcT, c.fck, c.m.fy),
                       h = DesignFlexure(hog, B, dT, dcB, c.fck, c.m.fy);
    if (!s.designed || !h.designed) return FootingDesign::kSectionNotDesigned;
    t.dBottom = dB;
    t.dTop = dT;
    const double bottom = std::max({s.Ast, h.Asc, minimum});
    double top = std::max(h.Ast, s.Asc);
    if (top > 0) top = std::max(top, minimum);
    b.slabBottomArea = WholeArea(bottom / width);
    b.slabTopArea = WholeArea(top / width);
    if (!StripBars(c, t, st.LongBarIndex, b.slabBottomArea, &b.longBottomDia, &b.longBottomSpacing,
                   "bottom bars along"))
      return FootingDesign::kNoSlabBars;
    if (b.slabTopArea > 0) {
      if (!StripBars(c, t, st.LongBarIndex, b.slabTopArea, &b.longTopDia, &b.longTopSpacing, "top bars along"))
        return FootingDesign::kNoSlabBars;
    } else {
      b.longTopDia = b.distributionDia;
      b.longTopSpacing = b.distributionSpacing;
    }
    if (b.longBottomDia <= phiB && (b.slabTopArea == 0 || b.longTopDia <= phiT)) break;
    phiB = std::max(phiB, b.longBottomDia);
    phiT = std::max(phiT, b.longTopDia);
  }
  // The depths of the bars as chosen.
  t.dBottom = D - cb - b.transverseDia - b.longBottomDia / 2.0;
  t.dTop = D - ct - b.distributionDia - b.longTopDia / 2.0;
  t.slabSections = SlabShearSections(b, t.dBottom, t.dTop);
  for (const SlabShearSection& s : t.slabSections)
    if (s.Fails()) return FootingDesign::kFlatSlabShear;
  return FootingDesign::kNone;
}

int CCombinedFootingResult::Refuse(FootingDesign::Refusal why, const std::string& text) {
  design_.refusal = why;
  design_.refusalText = text;
  refusalTold_ = true;
  detailed_ = false;
  platform::ShowMessage(text, MB_OK | MB_ICONWARNING);
  return 0;
}

int CCombinedFootingResult::LeastSlabDepth(const CFootSettingsRecord& st, double D) const {
  // A deeper slab needs less steel, and tau_c falls with it: a depth that
  // passes in shear can lie below one that does not. The depth told is the
  // one from which every 5 mm deeper passes too.
  const int first = UpToFive(D + 1.0), last = platform::SaturatingInt(std::max(3.0 * D, D + 3000.0));
  int from = 0;
  for (int depth = first; depth <= last; depth += 5)
    if (TrySlab(st, depth).refusal != FootingDesign::kNone)
      from = 0;
    else if (from == 0)
      from = depth;
  return from;
}

int CCombinedFootingResult::SelectFootingBars(const CFootSettingsRecord& st, const SlabDepthTrial& trial) {
  if (!loaded_) return 0;
  // Refused for these results already: told once.
  if (refusalTold_ && design_.refusal != FootingDesign::kNone) return 0;
  const SolverModel& m = model_;
  design_ = FootingDesign{};
  FootingDesign& dz = design_;
  dz.forces = ExtremeForces();
  const double B = Mm(m.b), D = Mm(m.D);
  const double beamB = m.type == 1 ? Mm(m.beamB) : 0.0;
  dz.cantilever = std::max(0.0, (B - beamB) / 2.0) / 1000.0;
  const double q = B > 0 ? dz.forces.pressure / (B / 1000.0) : 0;
  dz.transverseMu = m.psf * q * dz.cantilever * dz.cantilever / 2.0;

  const SlabTrial t = TrySlab(st, D);
  KeepSlabTrial(t);
  if (t.refusal != FootingDesign::kNone) {
    dz.depthNeeded = SlabDepthNeeded(st, D, trial);
    return Refuse(t.refusal, SlabRefusalText(t, D));
  }
  if (m.type == 0) {
    dz.dShear = dz.dBottom;
    detailed_ = true;
    return 1;
  }
  // The beam's bars in one layer of the settings' main bar, inside stirrups
  // of the settings' legs and diameter, until they are laid out.
  bars_.stirrupLegs = st.Legs;
  bars_.stirrupDia = std::max(st.BeamShearDia, 0);
  const double bar = std::max(st.BeamMainDia, 0) / 2.0;
  if (!(m.SectionDepthMm() - BeamStirrupInset(false) - bar > 0) ||
      !(m.SectionDepthMm() - BeamStirrupInset(true) - bar > 0))
    return Refuse(FootingDesign::kSectionNotDesigned, kNoEffectiveDepth);
  if (DesignConnectingBeam(st, bar, bar, 0, 0) == kRefused) return 0;
  detailed_ = true;
  return 1;
}

void CCombinedFootingResult::KeepSlabTrial(const SlabTrial& t) {
  FootingDesign& dz = design_;
  dz.dTransverse = t.dTransverse;
  dz.transverseMuLim = t.transverseMuLim;
  dz.transverseLd = t.transverseLd;
  dz.transverseRoom = t.transverseRoom;
  dz.slabShearChecked = t.slabShearChecked;
  dz.slabTauV = t.slabTauV;
  dz.slabTauC = t.slabTauC;
  dz.slabPt = t.slabPt;
  dz.dBottom = t.dBottom;
  dz.dTop = t.dTop;
  dz.slabSections = t.slabSections;
  bars_ = t.bars;
}

// The depth at which the slab's design, with the bars it then takes,
// passes: first under the forces loaded; a deeper footing is stiffer and
// spreads its loads otherwise, so it is analysed again that deep (and
// deeper, while its own forces ask for more) until the slab passes. 0 when
// none does.
int CCombinedFootingResult::SlabDepthNeeded(const CFootSettingsRecord& st, double D,
                                            const SlabDepthTrial& trial) const {
  int needed = LeastSlabDepth(st, D);
  for (int round = 0; trial && needed > 0 && round < kTrialRounds; ++round) {
    CCombinedFootingResult deeper;
    if (!trial(needed, deeper)) break;
    const int again = deeper.LeastSlabDepth(st, needed - 1.0);
    if (again == needed) break;
    needed = again;
  }
  return needed;
}

// Why the slab of overall depth D is refused, and what makes it pass.
std::string CCombinedFootingResult::SlabRefusalText(const SlabTrial& t, double D) const {
  const SolverModel& m = model_;
  const FootingDesign& dz = design_;
  std::string advice =
      dz.depthNeeded > 0 ? platform::Format("Make the footing at least %d mm deep", dz.depthNeeded) : std::string();
  if (dz.depthNeeded > 0 && m.type == 1 && dz.depthNeeded >= Mm(m.beamD))
    advice += " (the connecting beam deeper still)";
  const std::string deeper = dz.depthNeeded > 0 ? advice + " and redesign." : "Increase footing depth and redesign.";
  switch (t.refusal) {
    case FootingDesign::kTransverseMoment:
      return platform::Format(
          "The footing slab is too thin for its transverse moment: its cantilever of %.2f m from %s carries %.1f "
          "kN.m per metre (factored), more than the %.1f kN.m its depth carries without compression steel (IS 456 "
          "G-1.1).\n\n%s",
          dz.cantilever, m.type == 1 ? "the face of the connecting beam" : "the column line", dz.transverseMu,
          dz.transverseMuLim, deeper.c_str());
    case FootingDesign::kSlabShear:
      return platform::Format(
          "The footing slab is too thin for one-way shear at its effective depth (%.0f mm) from the face of the "
          "connecting beam (IS 456 34.2.4.1): tau_v %.2f N/mm2 exceeds tau_c %.2f N/mm2 of its transverse steel "
          "(%.2f %%).\n\n%s",
          dz.dTransverse, dz.slabTauV, dz.slabTauC, dz.slabPt, deeper.c_str());
    case FootingDesign::kFlatSlabShear:
      return FlatSlabShearText(t) + "\n\n" + deeper;
    case FootingDesign::kSectionNotDesigned:
      return "The footing slab cannot be designed for its longitudinal moment: its compression steel would lie at "
             "or beyond the neutral axis.\n\n" + deeper;
    case FootingDesign::kNoSlabBars:
      return NoSlabBarsText(t, D) + "\n\n" +
             (dz.depthNeeded > 0 ? advice + ", or wider, " : std::string("Make the footing deeper or wider, ")) +
             "or add larger bars to the available list, and redesign.";
    case FootingDesign::kAnchorage:
      return platform::Format(
          "The footing slab's bars across cannot develop their length from the face of the connecting beam: %d mm "
          "bars need %.0f mm (IS 456 26.2.1) where %.0f mm reach the slab's edge (%.0f mm with a 90-degree bend "
          "there, IS 456 26.2.2.1), and no smaller available bar that gives the slab its steel is developed.\n\n"
          "Add smaller bars to the available list or widen the footing%s, and redesign.",
          t.bars.transverseDia, t.transverseLd, t.transverseRoom,
          t.transverseRoom + (kBendValue - kBendRadius - 1) * t.bars.transverseDia,
          dz.depthNeeded > 0 ? platform::Format(", or make it at least %d mm deep", dz.depthNeeded).c_str() : "");
    default:
      return deeper;
  }
}

// The flat slab's sections that fail in one-way shear, and whether the
// worst exceeds even the grade's tau_c,max.
std::string CCombinedFootingResult::FlatSlabShearText(const SlabTrial& t) const {
  std::string text =
      "The footing slab is too thin for one-way shear at its effective depth from the column line (IS 456 "
      "34.2.4.1 (a)), with tau_c of IS 456 Table 19 at the bars provided:\n";
  double worst = 0;
  for (const SlabShearSection& c : t.slabSections)
    if (c.Fails()) {
      text += platform::Format("\ncolumn %d, %s side (%.2f m from the left end, d = %.0f mm, pt %.2f %%): tau_v "
                               "%.2f N/mm2 exceeds tau_c %.2f N/mm2",
                               c.column, c.side < 0 ? "left" : "right", c.x, c.d, c.pt, c.tauV, c.tauC);
      worst = std::max(worst, c.tauV);
    }
  const double tauCMax = engine::TauCMax(model_.fck);
  if (worst > tauCMax)
    text += platform::Format("\n\ntau_v %.2f N/mm2 exceeds even tau_c,max %.1f N/mm2 of the concrete grade "
                             "(IS 456 Table 20).",
                             worst, tauCMax);
  return text;
}

// The set of the slab's bars no usable bar gives, its steel, and the most
// the available bars give in a slab of overall depth D.
std::string CCombinedFootingResult::NoSlabBarsText(const SlabTrial& t, double D) const {
  std::string text = platform::Format(
      "No usable bar gives the footing slab's %s their steel: they need %d mm2 per metre, ", t.set, t.setArea);
  text += t.setMostDia > 0
              ? platform::Format("and the most the available bars give is %.0f mm2 (%d mm bars at %d mm, the "
                                 "closest their clear gap of IS 456 26.3.2 lets them stand).",
                                 t.setMost, t.setMostDia, t.setMostSpacing)
              : platform::Format("and no available bar is thin enough for a slab %.0f mm deep (at most an "
                                 "eighth of its depth).",
                                 D);
  return text;
}

double CCombinedFootingResult::BeamStirrupInset(bool top) const {
  const double stirrup = std::max(bars_.stirrupDia, 0);
  return top ? model_.topCover + stirrup : model_.bottomCover + std::max(bars_.transverseDia, 0) + stirrup;
}

double CCombinedFootingResult::PeakSoilPressure(double* at) const {
  const DesignForces f = ExtremeForces();
  const double B = static_cast<double>(model_.b);
  if (at) *at = f.pressureX;
  return loaded_ && B > 0 ? f.pressure / B : 0.0;
}

CCombinedFootingResult::BeamVerdict CCombinedFootingResult::DesignConnectingBeam(const CFootSettingsRecord& st,
                                                                                 double bottomCentroid,
                                                                                 double topCentroid,
                                                                                 double bottomProvided,
                                                                                 double topProvided) {
  const DesignForces& F = design_.forces;
  bool needsMore = false;
  // A thicker stirrup moves the bars in: the beam is designed again for it
  // (the stirrup only grows, so the rounds end within the list).
  for (int round = 0; round < kDesignRounds; ++round) {
    double bottom = 0, top = 0;
    if (!DesignBeamFlexure(bottomCentroid, topCentroid, &bottom, &top)) return kRefused;
    needsMore = (bottomProvided > 0 && bottom > bottomProvided) || (topProvided > 0 && top > topProvided);
    // The shear acts on the face in tension where it is largest.
    const bool bottomFace = F.shearMoment >= 0;
    const double d = bottomFace ? design_.dBottom : design_.dTop;
    const double provided = bottomFace ? (bottomProvided > 0 ? bottomProvided : bottom)
                                       : (topProvided > 0 ? topProvided : top);
    const std::optional<StirrupChoice> c = DesignBeamShear(st, d, provided);
    if (!c) return kRefused;
    const bool thicker = c->dia != bars_.stirrupDia;
    bars_.stirrupLegs = c->legs;
    bars_.stirrupDia = c->dia;
    bars_.stirrupSpacing = c->spacing;
    if (!thicker) break;
  }
  return needsMore ? kNeedsMore : kCarries;
}

// Each face's tension steel at its bars' centroid, the compression steel of
// the other face at its own (IS 456 G-1.1); the tension face at least
// 0.85 b d / fy (IS 456 26.5.1.1). The steel each face needs in bottom and
// top; false when refused.
bool CCombinedFootingResult::DesignBeamFlexure(double bottomCentroid, double topCentroid, double* bottom,
                                               double* top) {
  const SolverModel& m = model_;
  FootingDesign& dz = design_;
  const DesignForces& F = dz.forces;
  const double bw = Mm(m.beamB), Db = Mm(m.beamD);
  const double fck = m.fck, psf = m.psf;
  const double insetB = BeamStirrupInset(false), insetT = BeamStirrupInset(true);
  const double dB = Db - insetB - bottomCentroid, dT = Db - insetT - topCentroid;
  if (!(dB > 0) || !(dT > 0)) {
    Refuse(FootingDesign::kSectionNotDesigned, kNoEffectiveDepth);
    return false;
  }
  const FlexureSteel s = DesignFlexure(psf * F.sagging * 1e6, bw, dB, insetT + topCentroid, fck, m.fy);
  const FlexureSteel h = DesignFlexure(psf * F.hogging * 1e6, bw, dT, insetB + bottomCentroid, fck, m.fy);
  if (!s.designed || !h.designed) {
    Refuse(FootingDesign::kSectionNotDesigned,
           "The connecting beam cannot be designed for its moment: its compression steel would lie at or beyond "
           "the neutral axis.\n\nIncrease the beam depth and redesign.");
    return false;
  }
  *bottom = std::max(F.sagging > 0 ? std::max(s.Ast, 0.85 * bw * dB / m.fy) : 0.0, h.Asc);
  *top = std::max(F.hogging > 0 ? std::max(h.Ast, 0.85 * bw * dT / m.fy) : 0.0, s.Asc);
  bars_.beamBottomArea = WholeArea(*bottom);
  bars_.beamTopArea = WholeArea(*top);
  dz.dBottom = dB;
  dz.dTop = dT;
  return true;
}

// Stirrups for the largest shear at effective depth d, with tau_c of the
// steel provided on the face in tension (IS 456 40.1, 40.4); a section whose
// tau_v passes tau_c,max (IS 456 40.2.3, Table 20) is too small for it.
// None when refused.
std::optional<StirrupChoice> CCombinedFootingResult::DesignBeamShear(const CFootSettingsRecord& st, double d,
                                                                     double provided) {
  const SolverModel& m = model_;
  FootingDesign& dz = design_;
  const double bw = Mm(m.beamB), Db = Mm(m.beamD);
  const double fck = m.fck;
  const int fy = platform::SaturatingInt(m.fy);
  const double Vu = m.psf * dz.forces.shear * 1000.0;  // N
  dz.dShear = d;
  dz.beamTauV = Vu / (bw * d);
  dz.beamTauC = TableTauC(fck, 100.0 * provided / (bw * d));
  dz.beamVus = std::max(0.0, dz.beamTauV - dz.beamTauC) * bw * d;
  bars_.beamShear = static_cast<float>(dz.beamVus);
  const double tauCMax = engine::TauCMax(fck);
  if (dz.beamTauV > tauCMax) {
    // The sizes told hold with the thickest stirrup the beam may then take.
    const double lower = std::max(0, kThickestStirrup - bars_.stirrupDia);
    Refuse(FootingDesign::kBeamShear,
           platform::Format("The connecting beam is too small for its shear: tau_v %.2f N/mm2 (a factored shear of "
                            "%.0f kN on %.0f x %.0f mm) exceeds tau_c,max %.1f N/mm2 of the concrete grade (IS 456 "
                            "40.2.3).\n\nMake the beam about %d mm wide, or about %d mm deep, and redesign.",
                            dz.beamTauV, Vu / 1000.0, bw, d, tauCMax, UpToFive(Vu / (tauCMax * (d - lower))),
                            UpToFive(Vu / (tauCMax * bw) + (Db - d) + lower)));
    return std::nullopt;
  }
  const StirrupChoice c = BeamStirrups(st, dz.beamVus, bw, d, fy, bars_.stirrupDia);
  if (!c.found) {
    const double fyv = std::min(fy, 415);
    Refuse(FootingDesign::kStirrups,
           platform::Format(
               "The connecting beam's shear needs its stirrups closer than %d mm: Vus %.0f kN on d = %.0f mm needs "
               "Asv / sv = %.2f mm2 per mm (IS 456 40.4), and %s.\n\nMake the beam wider or deeper, or add "
               "thicker bars (up to %d mm) to the available list, and redesign.",
               kLeastStirrupSpacing, dz.beamVus / 1000.0, d, dz.beamVus / (0.87 * fyv * d),
               c.legs > 0 ? platform::Format("the most its breadth holds, %d legs of %d mm, would stand %d mm apart",
                                             c.legs, c.dia, c.spacing)
                                .c_str()
                          : "its breadth holds no stirrup legs at its bars",
               kThickestStirrup));
    return std::nullopt;
  }
  return c;
}

double TableTauC(double fck, double pt) {
  static constexpr double kPt[] = {0.15, 0.25, 0.50, 0.75, 1.00, 1.25, 1.50, 1.75, 2.00, 2.25, 2.50, 2.75, 3.00};
  static constexpr double kGrade[] = {15, 20, 25, 30, 35, 40};
  static constexpr double kTau[][6] = {
      {0.28, 0.28, 0.29, 0.29, 0.29, 0.30}, {0.35, 0.36, 0.36, 0.37, 0.37, 0.38},
      {0.46, 0.48, 0.49, 0.50, 0.50, 0.51}, {0.54, 0.56, 0.57, 0.59, 0.59, 0.60},
      {0.60, 0.62, 0.64, 0.66, 0.67, 0.68}, {0.64, 0.67, 0.70, 0.71, 0.73, 0.74},
      {0.68, 0.72, 0.74, 0.76, 0.78, 0.79}, {0.71, 0.75, 0.78, 0.80, 0.82, 0.84},
      {0.71, 0.79, 0.82, 0.84, 0.86, 0.88}, {0.71, 0.81, 0.85, 0.88, 0.90, 0.92},
      {0.71, 0.82, 0.88, 0.91, 0.93, 0.95}, {0.71, 0.82, 0.90, 0.94, 0.96, 0.98},
      {0.71, 0.82, 0.92, 0.96, 0.99, 1.01}};
  constexpr int rows = static_cast<int>(std::size(kPt)), grades = static_cast<int>(std::size(kGrade));
  // Where a value falls in an ascending list: the lower index and the weight
  // of the next (the ends hold beyond the list; a NaN takes the first entry).
  const auto locate = [](const double* list, int n, double v, int* i, double* w) {
    *i = 0;
    *w = 0;
    if (!(v > list[0])) return;
    if (v >= list[n - 1]) {
      *i = n - 2;
      *w = 1;
      return;
    }
    while (*i < n - 2 && v > list[*i + 1]) ++*i;
    *w = (v - list[*i]) / (list[*i + 1] - list[*i]);
  };
  int r = 0, g = 0;
  double wr = 0, wg = 0;
  locate(kPt, rows, pt, &r, &wr);
  locate(kGrade, grades, fck, &g, &wg);
  const auto at = [&](int row) { return kTau[row][g] + wg * (kTau[row][g + 1] - kTau[row][g]); };
  return at(r) + wr * (at(r + 1) - at(r));
}

StationCurve CCombinedFootingResult::CurveOf(int element, int k) const {
  const auto e = static_cast<std::size_t>(element);
  const double h = element >= 0 && e < curveStep_.size() ? curveStep_[e] : model_.WrittenLength(element) / 10.0;
  // The solver's settlement (m, y up) from the store's (mm, downward).
  const auto y = [&](int s) { return -GetResultValue(element, s, RQ_SETTLEMENT) / 1000.0; };
  const auto M = [&](int s) { return GetResultValue(element, s, RQ_MOMENT); };
  return StationCurve(curveLambda_, curveRigidity_, h, y(k), M(k), y(k + 1), M(k + 1));
}

double CCombinedFootingResult::ValueAt(int element, double t, int derivative) const {
  const double u = std::clamp(t, 0.0, 1.0) * (CF_STATIONS - 1);
  const int k = std::min(static_cast<int>(u), CF_STATIONS - 2);
  const StationCurve c = CurveOf(element, k);
  if (!c.Solved()) {
    // Linear between the stations (only when the model cannot be solved).
    const int q = derivative == 0 ? RQ_MOMENT : derivative == 1 ? RQ_SHEAR : RQ_PRESSURE;
    const double w = u - k;
    return GetResultValue(element, k, q) * (1 - w) + GetResultValue(element, k + 1, q) * w;
  }
  return c.Value((u - k) * c.Length(), derivative);
}

DesignForces CCombinedFootingResult::ExtremeForces() const {
  if (!loaded_) return {};
  if (forcesKnown_) return forces_;
  DesignForces& f = forces_;
  f = DesignForces{};
  forcesKnown_ = true;
  for (int e = 0; e < GetElementCount(); ++e)
    for (int k = 0; k + 1 < CF_STATIONS; ++k) {
      const StationCurve c = CurveOf(e, k);
      const double x0 = StationX(e, k);
      // The least and the largest of a quantity in the interval, with where
      // each lies (from the interval's start).
      struct Extremes {
        std::pair<double, double> least, most;
      };
      const auto take = [&](int derivative) {
        if (c.Solved()) {
          const CurveRange r = CurveRangeOf(c, derivative);
          return Extremes{{r.least.t, r.least.value}, {r.most.t, r.most.value}};
        }
        // The stations alone.
        const int q = derivative == 0 ? RQ_MOMENT : derivative == 1 ? RQ_SHEAR : RQ_PRESSURE;
        const double a = GetResultValue(e, k, q), b = GetResultValue(e, k + 1, q);
        const std::pair<double, double> first(0, a), second(model_.WrittenLength(e) / 10.0, b);
        return Extremes{-a >= -b ? first : second, a >= b ? first : second};
      };
      const Extremes moment = take(0);
      if (const auto [t, v] = moment.most; v > f.sagging) {
        f.sagging = v;
        f.saggingX = x0 + t;
      }
      if (const auto [t, v] = moment.least; -v > f.hogging) {
        f.hogging = -v;
        f.hoggingX = x0 + t;
      }
      const Extremes shear = take(1);
      for (const std::pair<double, double>& s : {shear.most, shear.least})
        if (const auto [t, v] = s; std::fabs(v) > f.shear) {
          f.shear = std::fabs(v);
          f.shearX = x0 + t;
          f.shearMoment = c.Solved() ? c.M(t) : GetResultValue(e, t > 0 ? k + 1 : k, RQ_MOMENT);
        }
      if (const auto [t, v] = take(2).most; v > f.pressure) {
        f.pressure = v;
        f.pressureX = x0 + t;
      }
    }
  return f;
}

std::vector<SlabShearSection> CCombinedFootingResult::SlabShearSections(const FootingBars& b, double dBottom,
                                                                        double dTop) const {
  std::vector<SlabShearSection> out;
  const SolverModel& m = model_;
  const double width = static_cast<double>(m.b) * 1000.0;
  if (!(dBottom > 0) || !(dTop > 0) || !(width > 0)) return out;
  // The sections lie at the bottom bars' effective depth from the column line
  // (the smaller of the two: nearer the column, where the shear is larger).
  const double reach = std::min(dBottom, dTop) / 1000.0;
  const int elements = GetElementCount();
  if (static_cast<int>(m.elementLength.size()) < elements || static_cast<int>(m.nodeX.size()) < elements) return out;
  for (int j = 1; j < elements; ++j)
    for (int side : {-1, 1}) {
      const int e = side < 0 ? j - 1 : j;
      const double L = m.elementLength[static_cast<std::size_t>(e)];
      if (!(reach < L)) continue;
      const double t = side < 0 ? (L - reach) / L : reach / L;
      const bool bottom = ValueAt(e, t, 0) >= 0;  // sagging: the bottom face is in tension
      SlabShearSection s;
      s.column = j;
      s.side = side;
      s.x = m.nodeX[static_cast<std::size_t>(j)] + side * reach;
      s.d = bottom ? dBottom : dTop;
      const double provided =
          bottom ? PerMetre(b.longBottomDia, b.longBottomSpacing) : PerMetre(b.longTopDia, b.longTopSpacing);
      s.pt = 100.0 * provided / (1000.0 * s.d);
      s.tauV = std::fabs(ValueAt(e, t, 1)) * m.psf * 1000.0 / (width * s.d);
      s.tauC = TableTauC(m.fck, s.pt);
      out.push_back(s);
    }
  return out;
}

ShearFindings CCombinedFootingResult::Shear() const {
  ShearFindings f;
  if (!loaded_) return f;
  const SolverModel& m = model_;
  const DesignForces forces = ExtremeForces();
  // Until the bars are chosen, the depth to the bottom cover.
  const double d = detailed_ && design_.dShear > 0 ? design_.dShear : m.SectionDepthMm() - m.bottomCover;
  const double bd = m.SectionBreadthMm() * d;
  f.tauV = bd > 0 ? forces.shear * m.psf * 1000.0 / bd : 0;
  if (m.type == 0 && !design_.slabSections.empty()) {
    // A flat slab with its bars is judged at its critical sections only
    // (those its design judged, refused or not).
    f.slabSections = design_.slabSections;
    f.tauV = 0;
    for (const SlabShearSection& c : f.slabSections) f.tauV = std::max(f.tauV, c.tauV);
  }
  f.tauCMax = engine::TauCMax(m.fck);
  f.exceedsTauCMax = f.tauV > f.tauCMax;
  return f;
}

std::vector<LiftOffZone> CCombinedFootingResult::LiftOff() const {
  std::vector<LiftOffZone> zones;
  bool open = false;
  for (int e = 0; e < GetElementCount(); ++e)
    for (int k = 0; k + 1 < CF_STATIONS; ++k) {
      const StationCurve c = CurveOf(e, k);
      const double x0 = StationX(e, k), h = c.Length();
      // The stretches between the zeros of the pressure, each of one sign.
      double cuts[10];
      int n = c.Solved() ? CurveZeros(c, 2, cuts + 1, 8) : 0;
      cuts[0] = 0;
      cuts[n + 1] = h;
      n += 2;
      const auto pressure = [&](double t) {
        if (c.Solved()) return c.P(t);
        const double w = h > 0 ? t / h : 0;
        return GetResultValue(e, k, RQ_PRESSURE) * (1 - w) + GetResultValue(e, k + 1, RQ_PRESSURE) * w;
      };
      std::optional<CurveExtreme> lowest;  // the curve's least pressure, searched once when needed
      for (int i = 0; i + 1 < n; ++i) {
        const double a = cuts[i], b = cuts[i + 1];
        if (!(b > a) || !(pressure(0.5 * (a + b)) < 0)) {
          if (b > a) open = false;
          continue;
        }
        if (!open) zones.push_back({x0 + a, x0 + b, 0, x0 + a});
        open = true;
        LiftOffZone& z = zones.back();
        z.to = x0 + b;
        CurveExtreme least{a, pressure(a)};
        if (c.Solved()) {
          if (!lowest) lowest = CurveRangeOf(c, 2).least;
          least = *lowest;
        }
        const double t = least.t >= a && least.t <= b ? least.t : pressure(a) < pressure(b) ? a : b;
        const double p = pressure(t);
        if (p < z.least) {
          z.least = p;
          z.at = x0 + t;
        }
      }
    }
  return zones;
}

}  // namespace cfoot
