#include "cf_result.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <sstream>

#include "bar_selection.h"
#include "beam_shear.h"
#include "cftg_model.h"
#include "helpers.h"
#include "numeric.h"
#include "services.h"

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

bool Hogging(double moment, double ast) { return moment < 0 || ast < 0; }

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
}

void CCombinedFootingResult::ClearResults() {
  ClearValues();
  std::fill(std::begin(designed_), std::end(designed_), false);
}

void CCombinedFootingResult::SetLoaded(bool flag) {
  loaded_ = flag;
  if (!flag) ClearResults();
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

int CCombinedFootingResult::RoundStirrupSpacing(int step) const {
  const int s = bars_.stirrupSpacing;
  if (step <= 0) return s;
  const int rounded = s / step * step;
  return rounded > 0 ? rounded : s;
}

void CCombinedFootingResult::ResetExtremes() { std::memset(extremes_, 0, sizeof extremes_); }

int CCombinedFootingResult::ReadSolverResults(const std::string& path, const SolverModel& model) {
  // The footings' Designed flags are not the reader's to clear.
  loaded_ = false;
  ClearValues();
  FILE* file = nullptr;
  if (!Open_File(&file, path.c_str(), "rb")) {
    platform::ShowMessage(kOpenFailed, MB_OK);
    return 0;
  }
  std::string bytes;
  char chunk[4096];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  const bool readError = std::ferror(file) != 0;
  std::fclose(file);

  std::istringstream in(bytes);
  const int elements = model.columnCount + 1;
  if (!readError && static_cast<int>(model.elementLength.size()) == elements &&
      ReadResultRecords(in, elements, model.elementLength.data())) {
    model_ = model;
    SetLoaded(true);
    return 1;
  }
  loaded_ = false;
  ClearValues();
  platform::ShowMessage(kIncomplete, MB_OK);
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

int CCombinedFootingResult::SelectFootingBars(const CFootSettingsRecord& st) {
  if (!loaded_) return 0;
  const SolverModel& m = model_;
  const int fy = platform::SaturatingInt(m.fy);
  const int slabDepth = platform::SaturatingInt(static_cast<double>(m.D) * 1000.0 + 0.5);
  const int cover = platform::SaturatingInt(m.bottomCover);
  const int minClear = std::isfinite(st.MinSpacing) ? platform::SaturatingInt(st.MinSpacing) : 0;
  FootingBars b;
  bool allFit = true;
  const auto strip = [&](int start, int area, int* diameter, int* spacing) {
    const StripBarRequest r{st.UsableCount, st.UsableDiameters, start, area, slabDepth, cover, fy, st.SpacingRound,
                            minClear};
    if (!ChooseStripBars(r, diameter, spacing)) allFit = false;
  };

  b.transverseArea = roundoffF(GetMaxTransverseSteel());
  if (b.transverseArea > 0) strip(st.TransverseBarIndex, b.transverseArea, &b.transverseDia, &b.transverseSpacing);
  strip(st.DistributionBarIndex, 0, &b.distributionDia, &b.distributionSpacing);

  if (m.type == 0) {
    // The solver's areas are totals over the footing's width; the strip
    // helper wants them per metre of width.
    const double width = m.b > 0 ? static_cast<double>(m.b) : 1.0;
    b.slabBottomArea = roundoffD(GetBottomSteelArea() / width);
    if (b.slabBottomArea > 0) strip(st.LongBarIndex, b.slabBottomArea, &b.longBottomDia, &b.longBottomSpacing);
    b.slabTopArea = roundoffD(GetTopSteelArea() / width);
    if (b.slabTopArea > 0) {
      strip(st.LongBarIndex, b.slabTopArea, &b.longTopDia, &b.longTopSpacing);
    } else {
      b.longTopDia = b.distributionDia;
      b.longTopSpacing = b.distributionSpacing;
    }
    model_.mainBarMm = b.longBottomDia > 0 ? b.longBottomDia : std::max(st.LongBarDia, 0);
  } else {
    b.longTopDia = b.longBottomDia = b.distributionDia;
    b.longTopSpacing = b.longBottomSpacing = b.distributionSpacing;
    b.beamBottomArea = roundoffF(GetBottomSteelArea());
    b.beamTopArea = roundoffF(GetTopSteelArea());
    b.beamShear = GetMaxVus() * 1000.0f;
    model_.mainBarMm = std::max(st.BeamMainDia, 0);
    const double d = m.EffectiveDepthMm();
    if (!(d > 0)) {
      bars_ = b;
      platform::ShowMessage(kNoEffectiveDepth, MB_OK);
      return 0;
    }
    b.stirrupSpacing = GetShearSpacingFromVsu(b.beamShear, st.BeamShearDia, st.Legs, fy, platform::SaturatingInt(d));
  }
  // A set no usable bar fits is left out of the drawing (diameter and
  // spacing 0); the user is told once.
  if (!allFit) platform::ShowMessage(kNoSlabBars, MB_OK);
  bars_ = b;
  detailed_ = true;
  return 1;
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

double CCombinedFootingResult::ValueAt(int element, double t, int quantity) const {
  const double u = std::clamp(t, 0.0, 1.0) * (CF_STATIONS - 1);
  const int s = std::min(static_cast<int>(u), CF_STATIONS - 2);
  const double w = u - s;
  return GetResultValue(element, s, quantity) * (1 - w) + GetResultValue(element, s + 1, quantity) * w;
}

std::vector<SlabShearSection> CCombinedFootingResult::SlabShearSections() const {
  std::vector<SlabShearSection> out;
  const SolverModel& m = model_;
  const FootingBars& b = bars_;
  const double depth = static_cast<double>(m.D) * 1000.0, width = static_cast<double>(m.b) * 1000.0;
  // Steel a set of bars provides per metre, mm2 (a set left out gives none).
  const auto perMetre = [](int dia, int spacing) {
    return spacing > 0 ? 3.14159265358979 / 4 * dia * dia * 1000.0 / spacing : 0.0;
  };
  const double bottomBar = b.longBottomDia > 0 ? b.longBottomDia : m.mainBarMm;
  const double topBar = b.longTopDia > 0 ? b.longTopDia : m.mainBarMm;
  const double dBottom = depth - m.bottomCover - bottomBar / 2, dTop = depth - m.topCover - topBar / 2;
  if (!(dBottom > 0) || !(dTop > 0) || !(width > 0)) return out;
  // The sections lie at the bottom bars' effective depth from the column line
  // (the smaller of the two: nearer the column, where the shear is larger).
  const double reach = dBottom / 1000.0;
  const int elements = GetElementCount();
  if (static_cast<int>(m.elementLength.size()) < elements || static_cast<int>(m.nodeX.size()) < elements) return out;
  for (int j = 1; j < elements; ++j)
    for (int side : {-1, 1}) {
      const int e = side < 0 ? j - 1 : j;
      const double L = m.elementLength[static_cast<std::size_t>(e)];
      if (!(reach < L)) continue;
      const double t = side < 0 ? (L - reach) / L : reach / L;
      const bool bottom = ValueAt(e, t, RQ_MOMENT) >= 0;  // sagging: the bottom face is in tension
      SlabShearSection s;
      s.column = j;
      s.side = side;
      s.x = m.nodeX[static_cast<std::size_t>(j)] + side * reach;
      s.d = bottom ? dBottom : dTop;
      const double provided =
          bottom ? perMetre(b.longBottomDia, b.longBottomSpacing) : perMetre(b.longTopDia, b.longTopSpacing);
      s.pt = 100.0 * provided / (1000.0 * s.d);
      s.tauV = std::fabs(ValueAt(e, t, RQ_SHEAR)) * m.psf * 1000.0 / (width * s.d);
      s.tauC = TableTauC(m.fck, s.pt);
      out.push_back(s);
    }
  return out;
}

ShearFindings CCombinedFootingResult::Shear() const {
  ShearFindings f;
  if (!loaded_) return f;
  const SolverModel& m = model_;
  double worst = 0;
  for (int e = 0; e < GetElementCount(); ++e)
    for (int s = 0; s < CF_STATIONS; ++s) worst = std::max(worst, std::fabs(values_[e][s][RQ_SHEAR]));
  const double bd = m.SectionBreadthMm() * m.EffectiveDepthMm();
  f.tauV = bd > 0 ? worst * m.psf * 1000.0 / bd : 0;
  if (m.type == 0 && detailed_) {
    // A flat slab with its bars is judged at its critical sections only.
    f.slabSections = SlabShearSections();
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
    for (int s = e == 0 ? 0 : 1; s < CF_STATIONS; ++s) {  // a node's station once
      const double p = values_[e][s][RQ_PRESSURE], x = StationX(e, s);
      if (!(p < 0)) {
        open = false;
        continue;
      }
      if (!open) zones.push_back({x, x, p, x});
      open = true;
      LiftOffZone& z = zones.back();
      z.to = x;
      if (p < z.least) {
        z.least = p;
        z.at = x;
      }
    }
  return zones;
}

}  // namespace cfoot
