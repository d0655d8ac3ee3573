#include "column_capacity.h"

#include <algorithm>
#include <cmath>

#include "column_moments.h"
#include "column_records.h"

namespace {

constexpr int kMaxRows = engine::kMaxModelRows;
constexpr double kFourSevenths = 0.5714285714285714;
constexpr double kThreeSevenths = 3.0 / 7.0;

struct CurvePoint {
  double strain, stress;
};
// Design stress-strain points of SP 16 Table A.
constexpr CurvePoint kFe415[] = {{0.00144, 288.7}, {0.00163, 306.7}, {0.00192, 324.8},
                                 {0.00241, 342.8}, {0.00276, 351.8}, {0.0038, 360.9}};
constexpr CurvePoint kFe500[] = {{0.00174, 347.8}, {0.00195, 369.6}, {0.00226, 391.3},
                                 {0.00277, 413.0}, {0.00312, 423.9}, {0.00417, 434.8}};

// Balanced-load coefficients of SP 16 Table 60 at d'/D = 0.05, 0.10, 0.15, 0.20.
constexpr double kK1[4] = {0.219, 0.207, 0.196, 0.184};
constexpr double kK2Two415[4] = {0.096, 0.082, 0.046, -0.022};
constexpr double kK2Two500[4] = {0.213, 0.173, 0.104, -0.001};
constexpr double kK2Four415[4] = {0.424, 0.328, 0.203, 0.028};
constexpr double kK2Four500[4] = {0.545, 0.425, 0.256, 0.040};

// Strains of IS 456 39.7.1.1 at balanced failure: the concrete's largest and
// the outermost tension steel's.
constexpr double kConcreteStrain = 0.0035, kBalancedSteelStrain = 0.002;

// Coefficient of a Table 60 row at ratio r, which lies within 0.05..0.20.
double TableValue(const double row[4], double r) {
  if (r < 0.10) return Interpolate(row[0], row[1], r, 0.05);
  if (r < 0.15) return Interpolate(row[1], row[2], r, 0.10);
  return Interpolate(row[2], row[3], r, 0.15);
}

// The design curve of the column steel (nullptr: a grade without one).
const CurvePoint* SteelCurve() {
  if (ColumnData.Fy == 415) return kFe415;
  if (ColumnData.Fy == 500) return kFe500;
  return nullptr;
}

const double* K2Row(engine::BarModel model) {
  const bool fe415 = ColumnData.Fy == 415, fe500 = ColumnData.Fy == 500;
  if (model == engine::BarModel::TwoFaces) return fe415 ? kK2Two415 : (fe500 ? kK2Two500 : nullptr);
  if (model == engine::BarModel::FourFaces) return fe415 ? kK2Four415 : (fe500 ? kK2Four500 : nullptr);
  return nullptr;
}

inline double CurveStress(const CurvePoint* curve, double strain) {
  if (!curve) return 0;
  const double e = std::fabs(strain);
  if (e <= curve[0].strain) return 200000 * e;
  for (int i = 1; i < 6; ++i) {
    if (e <= curve[i].strain) {
      const CurvePoint& a = curve[i - 1];
      const CurvePoint& b = curve[i];
      return a.stress + (b.stress - a.stress) * (e - a.strain) / (b.strain - a.strain);
    }
  }
  return curve[5].stress;
}

// Steel stress and displaced-concrete stress of each row (1..rows) for a
// neutral axis at k.D (IS 456 39.1: 0.0035 at the compressed face while the
// axis lies within the section, 0.002 at 3D/7 from it beyond).
inline void RowStresses(double k, const double* positions, double D, int rows, double peak,
                        const CurvePoint* curve, double* fs, double* fc) {
  for (int i = 1; i <= rows; ++i) {
    double strain, concrete;
    if (k < 1) {
      const double x = positions[i] - D / 2 + k * D;  // above the neutral axis
      strain = kConcreteStrain * x / (k * D);
      const double u = kFourSevenths * k * D;
      if (x < 0)
        concrete = 0;
      else if (x <= u)
        concrete = peak * (1 - ((u - x) / u) * ((u - x) / u));
      else
        concrete = peak;
    } else {
      const double t = D / 2 + positions[i];  // from the less compressed face
      strain = 0.002 * (t + (k - 1) * D) / (k * D - kThreeSevenths * D);
      const double s = kFourSevenths * D - t;
      const double w = k - kThreeSevenths;
      concrete = s < 0 ? peak : peak * (1 - s * s / (D * D * w * w));
    }
    const double steel = CurveStress(curve, strain);
    fs[i] = strain < 0 ? -steel : steel;
    fc[i] = concrete;
  }
}

// Moment capacity over fck.b.D2 at step k of a scan whose stresses are known.
double MomentRatio(double k, double c1, int rows, const double* shares, const double* positions, double D,
                   double fck, const double* fs, const double* fc) {
  double c2;
  if (k < 1) {
    c2 = 0.36 * k * (0.5 - 0.416 * k);
  } else {
    const double g = 4 / (7 * k - 3);
    c2 = c1 * (0.5 - (0.5 - 0.16326530612244897 * g * g) / (1 - 0.19047619047619047 * g * g));
  }
  double moment = c2;
  for (int r = 1; r <= rows; ++r) moment += (fs[r] - fc[r]) * shares[r] * positions[r] / (100 * fck * D);
  return moment;
}

// Balanced load of a section of width b and depth D with the given rows:
// 0.0035 at the compressed face, 0.002 in the outermost tension row.
double StrainCompatibilityPb(double b, double D, int rows, const double* shares, const double* positions) {
  const double fck = ColumnData.Fck;
  double outer = positions[1];
  for (int i = 2; i <= rows; ++i) outer = std::min(outer, positions[i]);
  const double d = D / 2 - outer;  // depth of the outermost tension row
  const double k = kConcreteStrain / (kConcreteStrain + kBalancedSteelStrain) * d / D;
  if (!(k > 0) || !(fck > 0) || rows < 1) return 0;
  // A model's rows fit the arrays at hand; a section as built may have more.
  double fsRows[kMaxRows + 1], fcRows[kMaxRows + 1];
  std::vector<double> fsMore, fcMore;
  double* fs = fsRows;
  double* fc = fcRows;
  if (rows > kMaxRows) {
    fsMore.resize(rows + 1);
    fcMore.resize(rows + 1);
    fs = fsMore.data();
    fc = fcMore.data();
  }
  RowStresses(k, positions, D, rows, 0.446 * fck, SteelCurve(), fs, fc);
  double steel = 0;
  for (int r = 1; r <= rows; ++r) steel += (fs[r] - fc[r]) * shares[r];
  const double ratio = (k < 1 ? 0.36 * k : 0.446) + steel / (100 * fck);
  return ratio * fck * b * D;
}

}  // namespace

namespace engine {

void ModelRows(BarModel model, double D, double cover, double p, SectionRows* out) {
  const double e = D / 2 - cover;
  switch (model) {
    case BarModel::TwoFaces:
      out->rows = 2;
      out->shares[1] = out->shares[2] = p / 2;
      out->positions[1] = -e;
      out->positions[2] = e;
      return;
    case BarModel::FourFaces: {
      out->rows = 6;
      const double step = (D - 2 * cover) / 5;
      for (int i = 1; i <= 6; ++i) {
        out->shares[i] = (i == 1 || i == 6) ? 0.3 * p : 0.1 * p;
        out->positions[i] = -e + (i - 1) * step;
      }
      return;
    }
    case BarModel::AlongFaces: {
      out->rows = kMaxModelRows;
      const double step = 2 * e / (kMaxModelRows - 1);
      for (int i = 1; i <= kMaxModelRows; ++i) {
        out->shares[i] = p / kMaxModelRows;
        out->positions[i] = -e + (i - 1) * step;
      }
      return;
    }
  }
}

AxisSection AxisOf(int axis) {
  const ColumnDataRecord& c = ColumnData;
  return axis == kAxisY ? AxisSection{c.D, c.B, c.CoverB} : AxisSection{c.B, c.D, c.CoverD};
}

double ColumnPuz(double p) {
  const double area = ColumnData.B * ColumnData.D;
  return 0.45 * ColumnData.Fck * area * (1 - p / 100) + 0.75 * ColumnData.Fy * area * p / 100;
}

namespace {
double BalancedLoadOf(const AxisSection& s, BarModel model, double p) {
  const double r = s.cover / s.D;
  const double* k2 = K2Row(model);
  if (k2 && r >= 0.05 && r <= 0.20) {
    const double fck = ColumnData.Fck;
    return (TableValue(kK1, r) + TableValue(k2, r) * p / fck) * fck * ColumnData.B * ColumnData.D;
  }
  SectionRows rows;
  ModelRows(model, s.D, s.cover, p, &rows);
  return StrainCompatibilityPb(s.b, s.D, rows.rows, rows.shares, rows.positions);
}
}  // namespace

double BalancedLoad(int axis, BarModel model, double p) { return BalancedLoadOf(AxisOf(axis), model, p); }

double SlenderReduction(double puz, double pu, double pb) {
  if (!(puz > pb)) return 1;
  const double k = (puz - pu) / (puz - pb);
  if (std::isnan(k)) return 1;
  return std::clamp(k, 0.0, 1.0);
}

}  // namespace engine

void fixp(double* shares, double* positions, double D, double p, double cover) {
  engine::SectionRows rows;
  engine::ModelRows(ColumnData.BarRows == 2 ? engine::BarModel::TwoFaces : engine::BarModel::FourFaces, D, cover, p,
                    &rows);
  for (int i = 1; i <= rows.rows; ++i) {
    shares[i] = rows.shares[i];
    positions[i] = rows.positions[i];
  }
}

double get_col_stlstrs(double strain) { return CurveStress(SteelCurve(), strain); }

void stress(double k, double* positions, double D, double* fs, double* fc) {
  RowStresses(k, positions, D, ColumnData.BarRows == 2 ? 2 : 6, 0.446 * ColumnData.Fck, SteelCurve(), fs, fc);
}

namespace engine {

double NeutralAxisScan::AxialAt(int step, double* fs, double* fc, double* c1) const {
  const double k = step * 0.005;
  RowStresses(k, positions, D, rows, 0.446 * fck, SteelCurve(), fs, fc);
  double steel = 0;
  for (int r = 1; r <= rows; ++r) steel += (fs[r] - fc[r]) * shares[r];
  steel /= 100 * fck;
  if (k < 1) return 0.36 * k + steel;
  const double g = 4 / (7 * k - 3);
  *c1 = 0.446 * (1 - 0.19047619047619047 * g * g);
  return *c1 + steel;
}

namespace {

// The first step whose axial capacity exceeds the target, found without
// stepping through every depth. Over a run of steps within one branch of the
// stress block (k < 1 or k >= 1) each part of the capacity moves one way
// only: the concrete term rises with k, each row's steel strain moves
// monotonically (and with it the steel stress, apart from the small drop of
// the Fe 500 curve where its straight part ends), and each row's displaced
// concrete rises. The capacities at a run's two ends therefore bound every
// capacity inside it; a run whose bound stays below the target is passed over
// whole, any other is halved, and short runs are stepped through. The step
// found is the one a step-by-step scan stops at, whatever the shape of the
// capacity curve.
class BoundedSearch {
 public:
  BoundedSearch(const NeutralAxisScan& scan, double target) : scan_(scan), target_(target) {}

  // `guess`: where the step is expected. The steps are taken in runs from the
  // first on: everything below the guess at once, a few steps around it one
  // by one, then runs of doubling length.
  NeutralAxisStep Run(int guess) {
    guess = std::clamp(guess, 1, kNeutralAxisSteps);
    int from = 1;
    const auto upTo = [&](int to) {
      to = std::min(to, kNeutralAxisSteps);
      if (to < from) return 0;
      int step = 0;
      if (from < kFirstDeep && to >= kFirstDeep) {  // runs keep to one branch
        step = First(from, kFirstDeep - 1);
        if (step == 0) step = First(kFirstDeep, to);
      } else {
        step = First(from, to);
      }
      from = to + 1;
      return step;
    };
    int step = upTo(guess - kDirect + 1);
    if (step == 0) step = upTo(guess + 1);
    for (int length = kDirect; step == 0 && from <= kNeutralAxisSteps; length *= 2)
      step = upTo(from + length - 1);
    if (step != 0) return {step, true};
    return {kNeutralAxisSteps, largest_ >= target_};
  }

 private:
  // The first step of the branch k >= 1 (k = 0.005 step, as the scan forms it).
  static constexpr int kFirstDeep = [] {
    int step = 1;
    while (step * 0.005 < 1) ++step;
    return step;
  }();
  static constexpr int kDirect = 4;           // runs this short are stepped through
  static constexpr int kCache = 32;           // points kept (direct-mapped by step)
  static constexpr double kSteelDrop = 0.25;  // N/mm², covers the Fe 500 curve's 0.2
  static constexpr double kRounding = 1e-9;   // against rounding in the bound

  struct Point {
    int step = 0;
    double axial = 0, concrete = 0;
    double fs[kMaxRows + 1], fc[kMaxRows + 1];
  };

  const Point& At(int step) {
    Point& p = cache_[step % kCache];
    if (p.step == step) return p;
    p.step = step;
    double c1 = 0;
    p.axial = scan_.AxialAt(step, p.fs, p.fc, &c1);
    const double k = step * 0.005;
    p.concrete = k < 1 ? 0.36 * k : c1;
    return p;
  }

  // True when no step of a..b (one branch) can exceed the target.
  bool Below(int a, int b) {
    if (!(scan_.fck > 0)) return false;
    const Point& pa = At(a);
    const double concreteA = pa.concrete;
    double fsA[kMaxRows + 1], fcA[kMaxRows + 1];
    std::copy(pa.fs, pa.fs + scan_.rows + 1, fsA);
    std::copy(pa.fc, pa.fc + scan_.rows + 1, fcA);
    const Point& pb = At(b);
    double steel = 0;
    for (int r = 1; r <= scan_.rows; ++r) {
      const double share = scan_.shares[r];
      const double fsHigh = std::max(fsA[r], pb.fs[r]) + kSteelDrop;
      const double fsLow = std::min(fsA[r], pb.fs[r]) - kSteelDrop;
      const double fcLow = std::min(fcA[r], pb.fc[r]);
      const double fcHigh = std::max(fcA[r], pb.fc[r]);
      steel += share >= 0 ? (fsHigh - fcLow) * share : (fsLow - fcHigh) * share;
    }
    const double bound = std::max(concreteA, pb.concrete) + steel / (100 * scan_.fck);
    return bound + kRounding < target_;
  }

  // The first step of a..b (one branch) above the target, or 0.
  int First(int a, int b) {
    if (a > b) return 0;
    if (b - a < kDirect) {
      for (int i = a; i <= b; ++i) {
        const double axial = At(i).axial;
        largest_ = std::max(largest_, axial);
        if (axial > target_) return i;
      }
      return 0;
    }
    if (Below(a, b)) return 0;
    const int mid = a + (b - a) / 2;
    if (const int step = First(a, mid)) return step;
    return First(mid + 1, b);
  }

  const NeutralAxisScan& scan_;
  const double target_;
  double largest_ = -HUGE_VAL;
  Point cache_[kCache];
};

// A design tries a dozen steel percentages on one or two sections and the
// step moves little between them: the search starts from the step found last
// for a section of the same depth and rows.
NeutralAxisStep BoundedNeutralAxis(const NeutralAxisScan& scan, double target) {
  struct Last {
    double D = 0, outer = 0;
    int rows = 0, step = 100;
  };
  thread_local Last last[2];
  thread_local int replace = 0;
  Last* hint = nullptr;
  for (Last& l : last)
    if (l.D == scan.D && l.outer == scan.positions[1] && l.rows == scan.rows) hint = &l;
  if (!hint) {
    hint = &last[replace];
    replace ^= 1;
    *hint = Last{scan.D, scan.positions[1], scan.rows, hint->step};
  }
  const NeutralAxisStep found = BoundedSearch(scan, target).Run(hint->step);
  hint->step = found.step;
  return found;
}

NeutralAxisSearch g_search = BoundedNeutralAxis;

// Moment capacity of a model section (at most kMaxModelRows rows) under Pu:
// the neutral axis is held at the first step whose axial capacity exceeds
// Pu. 0 (and Mcap 1e-05) when no step up to 6.D carries it.
int ModelCapacity(double b, double D, double Pu, int rows, const double* shares, const double* positions,
                  double* Mcap, double* axialRatio) {
  const double fck = ColumnData.Fck;
  const double target = Pu / (fck * b * D);
  *Mcap = 1e-05;
  const NeutralAxisScan scan{rows, D, fck, shares, positions};
  const NeutralAxisStep found = g_search(scan, target);
  double fs[kMaxRows + 1], fc[kMaxRows + 1], c1 = 0;
  const double axial = scan.AxialAt(found.step, fs, fc, &c1);
  if (axialRatio) *axialRatio = axial;
  if (!found.reached) return 0;
  const double k = found.step * 0.005;
  *Mcap = fck * MomentRatio(k, c1, rows, shares, positions, D, fck, fs, fc) * b * D * D;
  return 1;
}

}  // namespace

NeutralAxisSearch SetNeutralAxisSearch(NeutralAxisSearch search) {
  const NeutralAxisSearch previous = g_search;
  g_search = search ? search : BoundedNeutralAxis;
  return previous;
}

namespace {

// The design moment of an axis at steel percentage p: max(M, me) and the
// additional moment reduced by (Puz - Pu)/(Puz - Pb).
double AxisDemand(const AxisSection& s, BarModel model, double p, double Pu, double M, double me, double madd,
                  double* reduced) {
  double red = 0;
  if (madd > 0) red = SlenderReduction(ColumnPuz(p), Pu, BalancedLoadOf(s, model, p)) * madd;
  if (reduced) *reduced = red;
  return std::max(M, me) + red;
}

bool Carries(const AxisSection& s, BarModel model, double p, double Pu, double M, double me, double madd,
             double* demand, double* capacity, double* reduced, double* axial) {
  SectionRows rows;
  ModelRows(model, s.D, s.cover, p, &rows);
  const double md = AxisDemand(s, model, p, Pu, M, me, madd, reduced);
  double mcap = 0;
  const int ok = ModelCapacity(s.b, s.D, Pu, rows.rows, rows.shares, rows.positions, &mcap, axial);
  if (demand) *demand = md;
  if (capacity) *capacity = mcap;
  return ok && md <= mcap;
}

// The least percentage (within 0.009) above `from` and up to pmax at which
// the axis carries its design moment; 0 when pmax does not, or when Pu
// reaches Puz at pmax. The bisection takes pmax as adequate and checks it
// only when no smaller percentage was.
double DesignSection(const AxisSection& s, BarModel model, double Pu, double M, double me, double madd, double from,
                     double pmax) {
  if (!(pmax > 0) || !(Pu < ColumnPuz(pmax))) return 0;
  double lo = std::clamp(from, 0.0, pmax), hi = pmax;
  bool moved = false;
  while (hi - lo > 0.009) {
    const double mid = (lo + hi) / 2;
    if (Carries(s, model, mid, Pu, M, me, madd, nullptr, nullptr, nullptr, nullptr)) {
      hi = mid;
      moved = true;
    } else {
      lo = mid;
    }
  }
  if (!moved && !Carries(s, model, pmax, Pu, M, me, madd, nullptr, nullptr, nullptr, nullptr)) return 0;
  return hi;
}

}  // namespace

double DesignAxis(int axis, BarModel model, double Pu, double M, double meAxis, double maddAxis, double from,
                  double pmax) {
  return DesignSection(AxisOf(axis), model, Pu, M, meAxis, maddAxis, from, pmax);
}

bool AxisCarries(int axis, BarModel model, double p, double Pu, double M, double me, double madd, double* demand,
                 double* capacity, double* reduced, double* axial) {
  return Carries(AxisOf(axis), model, p, Pu, M, me, madd, demand, capacity, reduced, axial);
}

// ---- the section as built ---------------------------------------------------------

namespace {

// The bars as rows along the depth of bending of the axis: equal positions
// merged, shares in per cent of B.D, positions from the centre.
void BuiltRows(int axis, const std::vector<PlacedBar>& bars, double sign, std::vector<double>& shares,
               std::vector<double>& positions) {
  const double gross = ColumnData.B * ColumnData.D;
  shares.assign(1, 0.0);
  positions.assign(1, 0.0);
  for (const PlacedBar& bar : bars) {
    const double at = sign * (axis == kAxisY ? bar.x : bar.y);
    const double share = bar.area * 100 / gross;
    bool merged = false;
    for (std::size_t i = 1; i < positions.size(); ++i)
      if (std::fabs(positions[i] - at) < 1e-6) {
        shares[i] += share;
        merged = true;
        break;
      }
    if (!merged) {
      shares.push_back(share);
      positions.push_back(at);
    }
  }
}

// Capacity of a section with any number of rows: the first step whose axial
// capacity exceeds Pu, found in runs of eight steps and then step by step.
int RowsCapacity(double b, double D, double Pu, const std::vector<double>& shares,
                 const std::vector<double>& positions, double* Mcap) {
  const int rows = static_cast<int>(shares.size()) - 1;
  const double fck = ColumnData.Fck;
  *Mcap = 0;
  if (rows < 1 || !(fck > 0)) return 0;
  const double target = Pu / (fck * b * D);
  const NeutralAxisScan scan{rows, D, fck, shares.data(), positions.data()};
  std::vector<double> fs(rows + 1), fc(rows + 1);
  double c1 = 0;
  constexpr int kRun = 8;
  int found = 0;
  for (int coarse = kRun; coarse < kNeutralAxisSteps + kRun && !found; coarse += kRun) {
    const int end = std::min(coarse, kNeutralAxisSteps);
    if (scan.AxialAt(end, fs.data(), fc.data(), &c1) <= target && end < kNeutralAxisSteps) continue;
    for (int step = end - kRun + 1; step <= end; ++step)
      if (step >= 1 && scan.AxialAt(step, fs.data(), fc.data(), &c1) > target) {
        found = step;
        break;
      }
    if (!found) break;
  }
  if (!found) return 0;
  scan.AxialAt(found, fs.data(), fc.data(), &c1);
  *Mcap = fck * MomentRatio(found * 0.005, c1, rows, shares.data(), positions.data(), D, fck, fs.data(), fc.data()) *
          b * D * D;
  return 1;
}

}  // namespace

int BuiltCapacity(int axis, const std::vector<PlacedBar>& bars, double Pu, double* Mcap) {
  const AxisSection s = AxisOf(axis);
  std::vector<double> shares, positions;
  double least = 0;
  for (double sign : {1.0, -1.0}) {
    BuiltRows(axis, bars, sign, shares, positions);
    double m = 0;
    if (!RowsCapacity(s.b, s.D, Pu, shares, positions, &m)) {
      *Mcap = 0;
      return 0;
    }
    least = sign > 0 ? m : std::min(least, m);
  }
  *Mcap = least;
  return 1;
}

double BuiltBalancedLoad(int axis, const std::vector<PlacedBar>& bars) {
  const AxisSection s = AxisOf(axis);
  std::vector<double> shares, positions;
  double pb = 0;
  for (double sign : {1.0, -1.0}) {
    BuiltRows(axis, bars, sign, shares, positions);
    const int rows = static_cast<int>(shares.size()) - 1;
    if (rows < 1) return 0;
    pb = std::max(pb, StrainCompatibilityPb(s.b, s.D, rows, shares.data(), positions.data()));
  }
  return pb;
}

}  // namespace engine

// ---- the exported routines ------------------------------------------------------------

int chk_uniaxial(double b, double D, double p, double Pu, double* Mcap, double* shares, double* positions) {
  (void)p;
  const int rows = ColumnData.BarRows == 2 ? 2 : 6;
  double axial = 0;
  const int ok = engine::ModelCapacity(b, D, Pu, rows, shares, positions, Mcap, &axial);
  ColumnData.ProofResults[3] = axial;
  if (ok) ColumnData.ProofResults[2] = *Mcap;
  return ok;
}

void get_alpha(double Pu, double Puz, double* alpha) {
  const double r = Pu / Puz;
  if (r < 0.2)
    *alpha = 1;
  else if (r <= 0.8)
    *alpha = 1 + (r - 0.2) / 0.6;
  else
    *alpha = 2;
}

int chk_biaxial(double Mz, double Mux1, double My, double Muy1, double alpha) {
  // Moments of either sign act by their magnitude; a negative base would
  // make the power undefined.
  const double sum = std::pow(std::fabs(Mz / Mux1), alpha) + std::pow(std::fabs(My / Muy1), alpha);
  return sum <= 1 ? 1 : 0;
}

double Interpolate(double a, double b, double x, double x0) { return a - (a - b) * (x - x0) / 0.05; }

void GetPb(double p, double* Pbz, double* Pby) {
  const engine::BarModel model = ColumnData.Faces == 2 ? engine::BarModel::TwoFaces : engine::BarModel::FourFaces;
  *Pbz = engine::BalancedLoad(engine::kAxisZ, model, p);
  *Pby = engine::BalancedLoad(engine::kAxisY, model, p);
}

int uniaxial(double b, double D, double Pu, double M, double cover, double* p, double pmax) {
  ColumnDataRecord& c = ColumnData;
  *p = 0;
  double meZ, meY;
  GetMinEccMoments(&meZ, &meY);
  // The axis is the one whose depth of bending the caller passes.
  const bool aboutY = !(b == c.B && D == c.D) && b == c.D && D == c.B;
  const engine::BarModel model = c.BarRows == 2 ? engine::BarModel::TwoFaces : engine::BarModel::FourFaces;
  const engine::AxisSection s{b, D, cover};
  const double me = aboutY ? meY : meZ;
  double& madd = aboutY ? c.MaddY : c.MaddZ;
  const double need = engine::DesignSection(s, model, Pu, std::fabs(M), me, madd, 0, pmax);
  if (!(need > 0)) return 0;
  double reduced = 0;
  engine::AxisDemand(s, model, need, Pu, std::fabs(M), me, madd, &reduced);
  if (reduced > 0) madd = reduced;
  *p = need;
  return 1;
}

namespace engine {

double BiaxialOneAxisAtATime(double Mz, double My, double meZ, double meY, double addZ, double addY, double mux1,
                             double muy1, double alpha) {
  // IS 456 25.4: the minimum eccentricity about one axis at a time, each
  // with the other axis's applied and additional moments.
  auto sum = [&](double mz, double my) {
    return std::pow(std::fabs(mz / mux1), alpha) + std::pow(std::fabs(my / muy1), alpha);
  };
  const double aboutZ = sum(std::max(Mz, meZ) + addZ, My + addY);
  const double aboutY = sum(Mz + addZ, std::max(My, meY) + addY);
  if (std::isnan(aboutZ) || std::isnan(aboutY)) return HUGE_VAL;
  return std::max(aboutZ, aboutY);
}

namespace {
struct BiaxialState {
  double mux1 = 0, muy1 = 0, puz = 0, alpha = 1, mzd = 0, myd = 0, redZ = 0, redY = 0, axial = 0;
};

// Capacities and design moments of a four-face design at steel percentage p
// (each axis's moment with its own minimum eccentricity, as the check about
// that axis takes it), and whether the section carries both checks of 25.4.
bool BiaxialStep(double Pu, double Mz, double My, double meZ, double meY, double maddZ, double maddY, double p,
                 BiaxialState* s) {
  const AxisSection z = AxisOf(kAxisZ), y = AxisOf(kAxisY);
  SectionRows rows;
  ModelRows(BarModel::FourFaces, z.D, z.cover, p, &rows);
  const int okZ = ModelCapacity(z.b, z.D, Pu, rows.rows, rows.shares, rows.positions, &s->mux1, &s->axial);
  ModelRows(BarModel::FourFaces, y.D, y.cover, p, &rows);
  const int okY = ModelCapacity(y.b, y.D, Pu, rows.rows, rows.shares, rows.positions, &s->muy1, nullptr);
  s->puz = ColumnPuz(p);
  get_alpha(Pu, s->puz, &s->alpha);
  s->mzd = AxisDemand(z, BarModel::FourFaces, p, Pu, Mz, meZ, maddZ, &s->redZ);
  s->myd = AxisDemand(y, BarModel::FourFaces, p, Pu, My, meY, maddY, &s->redY);
  return okZ && okY &&
         BiaxialOneAxisAtATime(Mz, My, meZ, meY, s->redZ, s->redY, s->mux1, s->muy1, s->alpha) <= 1;
}

// The figures of a four-face design into the record.
void KeepBiaxialFigures(const BiaxialState& s, double Pu) {
  double* pr = ColumnData.ProofResults;
  pr[0] = s.puz / 1000;
  pr[1] = s.muy1;
  pr[2] = s.mux1;
  pr[3] = s.axial;
  pr[4] = s.alpha;
  pr[5] = s.myd / s.muy1;
  pr[6] = s.mzd / s.mux1;
  pr[7] = Pu / s.puz;
  if (s.redZ > 0) ColumnData.MaddZ = s.redZ;
  if (s.redY > 0) ColumnData.MaddY = s.redY;
}
}  // namespace

double DesignBiaxial(double Pu, double Mz, double My, double meZ, double meY, double maddZ, double maddY,
                     double pmax, bool keepFigures) {
  if (!(pmax > 0) || !(Pu < ColumnPuz(pmax))) return 0;
  BiaxialState s, found;
  double lo = 0, hi = pmax;
  bool moved = false;
  while (hi - lo > 0.009) {
    const double mid = (lo + hi) / 2;
    if (BiaxialStep(Pu, Mz, My, meZ, meY, maddZ, maddY, mid, &s)) {
      hi = mid;
      found = s;
      moved = true;
    } else {
      lo = mid;
    }
  }
  if (!moved) {
    if (!BiaxialStep(Pu, Mz, My, meZ, meY, maddZ, maddY, pmax, &found)) return 0;
  }
  if (keepFigures) KeepBiaxialFigures(found, Pu);
  return hi;
}

void BiaxialFigures(double p, double Pu, double Mz, double My, double meZ, double meY, double maddZ,
                    double maddY) {
  BiaxialState s;
  BiaxialStep(Pu, Mz, My, meZ, meY, maddZ, maddY, p, &s);
  KeepBiaxialFigures(s, Pu);
}

}  // namespace engine

int biaxial(double B, double D, double Pu, double Mz, double My, double CoverD, double* p, double CoverB,
            double pmax) {
  (void)B, (void)D, (void)CoverD, (void)CoverB;
  ColumnDataRecord& c = ColumnData;
  *p = 0;
  GetMinEccMoments(&c.MeZ, &c.MeY);
  const double need =
      engine::DesignBiaxial(Pu, std::fabs(Mz), std::fabs(My), c.MeZ, c.MeY, c.MaddZ, c.MaddY, pmax, true);
  if (!(need > 0)) return 0;
  *p = need;
  return 1;
}
