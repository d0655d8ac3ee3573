#include "column_capacity.h"

#include <algorithm>
#include <cmath>

#include "column_design.h"
#include "column_records.h"

namespace {

constexpr int kMaxRows = 6;
constexpr double kFourSevenths = 0.5714285714285714;
constexpr double kThreeSevenths = 3.0 / 7.0;

double g_need = 0;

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

// Coefficient of a Table 60 row at ratio r; false outside 0.05..0.25.
bool TableValue(const double row[4], double r, double* out) {
  if (r >= 0.05 && r < 0.10) {
    *out = Interpolate(row[0], row[1], r, 0.05);
  } else if (r >= 0.10 && r < 0.15) {
    *out = Interpolate(row[1], row[2], r, 0.10);
  } else if (r >= 0.15 && r <= 0.25) {
    *out = Interpolate(row[2], row[3], r, 0.15);
  } else {
    return false;
  }
  return true;
}

const double* K2Row() {
  const int faces = ColumnData.Faces;
  const double fy = ColumnData.Fy;
  if (faces == 2 && fy == 415) return kK2Two415;
  if (faces == 2 && fy == 500) return kK2Two500;
  if (faces == 4 && fy == 415) return kK2Four415;
  if (faces == 4 && fy == 500) return kK2Four500;
  return nullptr;
}

double Puz(double b, double D, double p) {
  return 0.45 * ColumnData.Fck * b * D * (1 - p / 100) + 0.75 * ColumnData.Fy * b * D * p / 100;
}

// Reduction factor (Puz - Pu)/(Puz - Pb) of IS 456 clause 39.7.1.1, at most 1.
double Reduction(double puz, double pu, double pb) {
  double k = (puz - pu) / (puz - pb);
  if (std::isnan(k)) return 1;
  return std::min(k, 1.0);
}

}  // namespace

namespace engine {
double ColumnSectionNeed() { return g_need; }
}  // namespace engine

void fixp(double* shares, double* positions, double D, double p, double cover) {
  const double e = D / 2 - cover;
  if (ColumnData.BarRows == 2) {
    shares[1] = shares[2] = p / 2;
    positions[1] = -e;
    positions[2] = e;
    return;
  }
  const double step = (D - 2 * cover) / 5;
  for (int i = 1; i <= kMaxRows; ++i) {
    shares[i] = (i == 1 || i == kMaxRows) ? 0.3 * p : 0.1 * p;
    positions[i] = -e + (i - 1) * step;
  }
}

namespace {

// The design curve of the column steel (nullptr: a grade without one).
const CurvePoint* SteelCurve() {
  if (ColumnData.Fy == 415) return kFe415;
  if (ColumnData.Fy == 500) return kFe500;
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

inline void RowStresses(double k, const double* positions, double D, int rows, double peak,
                        const CurvePoint* curve, double* fs, double* fc) {
  for (int i = 1; i <= rows; ++i) {
    double strain, concrete;
    if (k < 1) {
      const double x = positions[i] - D / 2 + k * D;  // above the neutral axis
      strain = 0.0035 * x / (k * D);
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

}  // namespace

double get_col_stlstrs(double strain) {
  return CurveStress(SteelCurve(), strain);
}

void stress(double k, double* positions, double D, double* fs, double* fc) {
  RowStresses(k, positions, D, ColumnData.BarRows == 2 ? 2 : kMaxRows, 0.446 * ColumnData.Fck,
              SteelCurve(), fs, fc);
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

}  // namespace

NeutralAxisSearch SetNeutralAxisSearch(NeutralAxisSearch search) {
  const NeutralAxisSearch previous = g_search;
  g_search = search ? search : BoundedNeutralAxis;
  return previous;
}

}  // namespace engine

int chk_uniaxial(double b, double D, double p, double Pu, double* Mcap, double* shares,
                 double* positions) {
  const int rows = ColumnData.BarRows == 2 ? 2 : kMaxRows;
  const double fck = ColumnData.Fck;
  const double target = Pu / (fck * b * D);
  *Mcap = 1e-05;
  // The neutral-axis depth rises in steps of 0.005.D up to 6.D; the section
  // is held at the first step whose axial capacity exceeds Pu.
  const engine::NeutralAxisScan scan{rows, D, fck, shares, positions};
  const engine::NeutralAxisStep found = engine::g_search(scan, target);
  double fs[kMaxRows + 1], fc[kMaxRows + 1], c1 = 0;
  const double axial = scan.AxialAt(found.step, fs, fc, &c1);
  const double k = found.step * 0.005;
  ColumnData.ProofResults[3] = axial;
  if (!found.reached) return 0;
  double c2;
  if (k < 1) {
    c2 = 0.36 * k * (0.5 - 0.416 * k);
  } else {
    const double g = 4 / (7 * k - 3);
    c2 = c1 * (0.5 - (0.5 - 0.16326530612244897 * g * g) / (1 - 0.19047619047619047 * g * g));
  }
  double moment = c2;
  for (int r = 1; r <= rows; ++r) moment += (fs[r] - fc[r]) * shares[r] * positions[r] / (100 * fck * D);
  *Mcap = fck * moment * b * D * D;
  ColumnData.ProofResults[2] = *Mcap;
  return 1;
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
  const double fck = ColumnData.Fck;
  const double area = ColumnData.B * ColumnData.D;
  const double* k2row = K2Row();
  double k1 = 0, k2 = 0;
  const double rz = ColumnData.CoverD / ColumnData.D;
  TableValue(kK1, rz, &k1);
  if (k2row) TableValue(k2row, rz, &k2);
  *Pbz = (k1 + k2 * p / fck) * fck * area;
  const double ry = ColumnData.CoverB / ColumnData.B;
  TableValue(kK1, ry, &k1);
  if (k2row) TableValue(k2row, ry, &k2);
  *Pby = (k1 + k2 * p / fck) * fck * area;
}

namespace {
// Design moment of a single-axis design: M, with the reduced additional
// moments of both axes added onto at least the minimum-eccentricity moments.
double UniaxialMoment(double M, double p, double b, double D, double Pu, double meZ, double meY,
                      double* redZ, double* redY) {
  double md = M;
  const double puz = Puz(b, D, p);
  double pbz, pby;
  GetPb(p, &pbz, &pby);
  if (ColumnData.MaddZ > 0) {
    *redZ = Reduction(puz, Pu, pbz) * ColumnData.MaddZ;
    md = std::max(md, meZ) + *redZ;
  }
  if (ColumnData.MaddY > 0) {
    *redY = Reduction(puz, Pu, pby) * ColumnData.MaddY;
    md = std::max(md, meY) + *redY;
  }
  return md;
}

void KeepReducedMoments(double redZ, double redY) {
  if (redZ > 0) ColumnData.MaddZ = redZ;
  if (redY > 0) ColumnData.MaddY = redY;
}
}  // namespace

int uniaxial(double b, double D, double Pu, double M, double cover, double* p, double pmax) {
  double shares[kMaxRows + 1], positions[kMaxRows + 1];
  double meZ, meY, redZ = 0, redY = 0, mcap;
  *p = 0;
  g_need = 0;
  M = std::fabs(M);
  GetMinEccMoments(&meZ, &meY);
  fixp(shares, positions, D, pmax, cover);
  double md = UniaxialMoment(M, pmax, b, D, Pu, meZ, meY, &redZ, &redY);
  if (chk_uniaxial(b, D, pmax, Pu, &mcap, shares, positions) == 0 || mcap < md) return 0;
  double lo = 0.6, hi = pmax + 2;
  do {
    const double mid = (lo + hi) / 2;
    fixp(shares, positions, D, mid, cover);
    md = UniaxialMoment(M, mid, b, D, Pu, meZ, meY, &redZ, &redY);
    const int ok = chk_uniaxial(b, D, mid, Pu, &mcap, shares, positions);
    if (hi - lo < 0.009) break;
    if (ok && md < mcap)
      hi = mid;
    else
      lo = mid;
  } while (hi - lo > 0.009);
  KeepReducedMoments(redZ, redY);
  g_need = hi;
  *p = std::max(hi, 0.8);
  return 1;
}

namespace {
struct BiaxialState {
  double mux1 = 0, muy1 = 0, puz = 0, alpha = 1, mzd = 0, myd = 0, redZ = 0, redY = 0;
};

// Capacities and design moments of a biaxial design at steel percentage p.
int BiaxialStep(double B, double D, double Pu, double Mz, double My, double CoverD, double CoverB,
                double p, BiaxialState* s) {
  double shares[kMaxRows + 1], positions[kMaxRows + 1];
  fixp(shares, positions, D, p, CoverD);
  chk_uniaxial(B, D, p, Pu, &s->mux1, shares, positions);
  fixp(shares, positions, B, p, CoverB);
  chk_uniaxial(D, B, p, Pu, &s->muy1, shares, positions);
  s->puz = Puz(B, D, p);
  get_alpha(Pu, s->puz, &s->alpha);
  GetMinEccMoments(&ColumnData.MeZ, &ColumnData.MeY);
  // Every column carries at least its minimum-eccentricity moments.
  s->mzd = std::max(Mz, ColumnData.MeZ);
  s->myd = std::max(My, ColumnData.MeY);
  double pbz, pby;
  GetPb(p, &pbz, &pby);
  if (ColumnData.MaddZ > 0) {
    s->redZ = Reduction(s->puz, Pu, pbz) * ColumnData.MaddZ;
    s->mzd += s->redZ;
  }
  if (ColumnData.MaddY > 0) {
    s->redY = Reduction(s->puz, Pu, pby) * ColumnData.MaddY;
    s->myd += s->redY;
  }
  return chk_biaxial(s->mzd, s->mux1, s->myd, s->muy1, s->alpha);
}
}  // namespace

int biaxial(double B, double D, double Pu, double Mz, double My, double CoverD, double* p,
            double CoverB, double pmax) {
  *p = 0;
  g_need = 0;
  Mz = std::fabs(Mz);
  My = std::fabs(My);
  BiaxialState s;
  // The check at pmax uses the same design moments as the search below, so
  // that a section found adequate here is never searched beyond pmax.
  if (BiaxialStep(B, D, Pu, Mz, My, CoverD, CoverB, pmax, &s) == 0) return 0;
  double lo = 0.6, hi = pmax + 2;
  do {
    const double mid = (lo + hi) / 2;
    const int ok = BiaxialStep(B, D, Pu, Mz, My, CoverD, CoverB, mid, &s);
    if (hi - lo < 0.009) break;
    if (ok)
      hi = mid;
    else
      lo = mid;
  } while (hi - lo > 0.009);
  double* pr = ColumnData.ProofResults;
  pr[0] = s.puz / 1000;
  pr[1] = s.muy1;
  pr[2] = s.mux1;
  pr[4] = s.alpha;
  pr[5] = s.myd / s.muy1;
  pr[6] = s.mzd / s.mux1;
  pr[7] = Pu / s.puz;
  KeepReducedMoments(s.redZ, s.redY);
  g_need = hi;
  *p = std::max(hi, 0.8);
  return 1;
}
