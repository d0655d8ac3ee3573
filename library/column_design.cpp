#include "column_design.h"

#include <algorithm>
#include <cmath>

#include "column_capacity.h"
#include "column_moments.h"
#include "column_records.h"

namespace {

// IS 456 39.3: the axial formula holds while the minimum eccentricity is at
// most this share of the dimension.
constexpr double kAxialShare = 0.05;

bool HasSteelCurve() { return ColumnData.Fy == 415 || ColumnData.Fy == 500; }

// The largest steel percentage tried: the maximum typed, and never the
// whole section.
double LargestSteel(const ColumnDataRecord& c) { return std::min(c.MaxSteelPercent, 100.0); }

double MinimumSteel(double B, double D, double P, double fck) {
  const double gross = B * D;
  // The concrete area the load needs at the design stress 0.4 fck (39.3).
  const double needed = std::fabs(P) / (0.4 * fck);
  const double share = needed < gross ? needed / gross : 1.0;
  return 0.8 * share;
}

bool AxialShort(const ColumnDataRecord& c) {
  return c.Ex / c.D <= kAxialShare && c.Ey / c.B <= kAxialShare;
}

void Inadequate() {
  ColumnData.Ast = 0;
  ColumnData.SteelPercent = 0;
}

// The least multiple of 0.005 % above 0 at which 0.4 fck Ac + 0.67 fy Asc
// exceeds the load: the axially loaded short column (39.3). -1 when no
// percentage up to the maximum does.
double AxialFormulaSteel(const ColumnDataRecord& c) {
  const double q = c.Pu / (c.B * c.D);
  const double rate = (0.67 * c.Fy - 0.4 * c.Fck) / 100;
  const double exact = (q - 0.4 * c.Fck) / rate;
  if (!(rate > 0) || !(exact <= LargestSteel(c))) return -1;
  long long i = exact > 0.01 ? static_cast<long long>(exact / 0.005) - 1 : 1;
  for (i = std::max(i, 1LL);; ++i) {
    const double p = 0.005 * static_cast<double>(i);
    if (0.4 * c.Fck + rate * p > q) return p;
  }
}

// Divides the slenderness and eccentricity moments by the partial safety
// factor: the record holds them unfactored for the page and the report.
void Unfactor(ColumnDataRecord& c) {
  if (c.Psf > 0) {
    c.MaddZ /= c.Psf;
    c.MaddY /= c.Psf;
    c.MeZ /= c.Psf;
    c.MeY /= c.Psf;
  }
}

// The figures of a two-face design at its percentage: each axis's design
// moment, capacity and reduced additional moment.
struct TwoFaceFigures {
  double mdz = 0, mux1 = 0, redZ = 0, mdy = 0, muy1 = 0, redY = 0, axial = 0;
};

// Two faces: each axis designed alone for its own moment (25.4, 39.5), the
// bars on the faces across the axis that needs more; the other axis is
// checked with those bars where they are, spread along their faces, and
// takes more steel on them when it needs it. 0 when one pair of faces
// cannot carry both axes within pmax.
double DesignTwoFaces(double Pu, double Mz, double My, int* governing, TwoFaceFigures* f) {
  using namespace engine;
  const ColumnDataRecord& c = ColumnData;
  const double pmax = LargestSteel(c);
  const double M[2] = {Mz, My}, me[2] = {c.MeZ, c.MeY}, madd[2] = {c.MaddZ, c.MaddY};
  // The axis bent by a moment first: the other seldom needs more.
  const int first = c.MaddZ + Mz > 0 || !(c.MaddY + My > 0) ? kAxisZ : kAxisY;
  const int second = first == kAxisZ ? kAxisY : kAxisZ;
  double p = DesignAxis(first, BarModel::TwoFaces, Pu, M[first], me[first], madd[first], 0, pmax);
  if (!(p > 0)) return 0;
  int gov = first;
  if (!AxisCarries(second, BarModel::TwoFaces, p, Pu, M[second], me[second], madd[second], nullptr, nullptr,
                   nullptr)) {
    // The second axis needs more on faces of its own.
    p = DesignAxis(second, BarModel::TwoFaces, Pu, M[second], me[second], madd[second], p, pmax);
    if (!(p > 0)) return 0;
    gov = second;
  }
  const int other = gov == kAxisZ ? kAxisY : kAxisZ;
  double md = 0, mu = 0, red = 0;
  auto otherHolds = [&](double at) {
    return AxisCarries(other, BarModel::AlongFaces, at, Pu, M[other], me[other], madd[other], &md, &mu, &red);
  };
  if (!otherHolds(p)) {
    double lo = p, hi = pmax;
    bool moved = false;
    while (hi - lo > 0.009) {
      const double mid = (lo + hi) / 2;
      if (otherHolds(mid)) {
        hi = mid;
        moved = true;
      } else {
        lo = mid;
      }
    }
    if (!moved && !otherHolds(pmax)) return 0;
    p = hi;
    otherHolds(p);
  }
  double mdg = 0, mug = 0, redg = 0;
  AxisCarries(gov, BarModel::TwoFaces, p, Pu, M[gov], me[gov], madd[gov], &mdg, &mug, &redg, &f->axial);
  (gov == kAxisZ ? f->mdz : f->mdy) = mdg;
  (gov == kAxisZ ? f->mux1 : f->muy1) = mug;
  (gov == kAxisZ ? f->redZ : f->redY) = redg;
  (other == kAxisZ ? f->mdz : f->mdy) = md;
  (other == kAxisZ ? f->mux1 : f->muy1) = mu;
  (other == kAxisZ ? f->redZ : f->redY) = red;
  *governing = gov;
  return p;
}

// The capacity figures of a two-face design into the record, and the
// additional moments reduced at its percentage.
void KeepTwoFaceFigures(const TwoFaceFigures& f, double p, double Pu) {
  ColumnDataRecord& c = ColumnData;
  const double puz = engine::ColumnPuz(p);
  double* pr = c.ProofResults;
  pr[0] = puz / 1000;
  pr[1] = f.muy1;
  pr[2] = f.mux1;
  pr[3] = f.axial;
  pr[4] = 0;
  pr[5] = f.muy1 > 0 ? f.mdy / f.muy1 : 0;
  pr[6] = f.mux1 > 0 ? f.mdz / f.mux1 : 0;
  pr[7] = Pu / puz;
  if (f.redZ > 0) c.MaddZ = f.redZ;
  if (f.redY > 0) c.MaddY = f.redY;
}

// The figures of a two-face design at a given percentage.
void DesignTwoFacesAt(double p, double Pu, double Mz, double My, int gov, TwoFaceFigures* f) {
  using namespace engine;
  const ColumnDataRecord& c = ColumnData;
  const BarModel zModel = gov == kAxisZ ? BarModel::TwoFaces : BarModel::AlongFaces;
  const BarModel yModel = gov == kAxisY ? BarModel::TwoFaces : BarModel::AlongFaces;
  double axialZ = 0, axialY = 0;
  AxisCarries(kAxisZ, zModel, p, Pu, Mz, c.MeZ, c.MaddZ, &f->mdz, &f->mux1, &f->redZ, &axialZ);
  AxisCarries(kAxisY, yModel, p, Pu, My, c.MeY, c.MaddY, &f->mdy, &f->muy1, &f->redY, &axialY);
  f->axial = gov == kAxisZ ? axialZ : axialY;
}

// The column under its moments (the minimum-eccentricity and additional
// moments of the record, factored, already worked out).
void DesignForMoments(double Pu, double Mz, double My) {
  using namespace engine;
  ColumnDataRecord& c = ColumnData;
  const double pmax = LargestSteel(c);
  const double pmin = MinimumSteel(c.B, c.D, Pu, c.Fck);
  if (!(pmin <= pmax)) return Inadequate();
  const bool bendsZ = c.MaddZ + Mz > 0, bendsY = c.MaddY + My > 0;
  // Bars on two faces serve a column bent about one axis; where both
  // eccentricities L/500 + D/30 exceed 0.05 of their dimensions the section
  // takes four. The 20 mm floor of 25.4 is no reason for four faces: each
  // axis is checked alone with the bars where they stand, so a column that
  // only the floor would move keeps its two faces.
  const double ez = c.L / 500 + c.D / 30, ey = c.L / 500 + c.B / 30;
  bool two = !(bendsZ && bendsY) && !(ez / c.D > kAxialShare && ey / c.B > kAxialShare);
  int gov = kAxisZ;
  double p = 0;
  TwoFaceFigures figures;
  if (two) {
    p = DesignTwoFaces(Pu, Mz, My, &gov, &figures);
    two = p > 0;
  }
  if (!two) p = DesignBiaxial(Pu, Mz, My, c.MeZ, c.MeY, c.MaddZ, c.MaddY, pmax);
  c.Faces = two ? 2 : 4;
  c.BarRows = two ? 2 : 6;
  c.DesignCase = two ? (gov == kAxisZ ? 2 : 1) : 3;
  if (!(p > 0)) return Inadequate();
  const double need = p;
  p = std::max(p, pmin);
  if (!(p <= pmax)) return Inadequate();
  if (two) {
    // The figures at the minimum steel where that is more than the need.
    if (p > need) DesignTwoFacesAt(p, Pu, Mz, My, gov, &figures);
    KeepTwoFaceFigures(figures, p, Pu);
  } else {
    BiaxialFigures(p, Pu, Mz, My, c.MeZ, c.MeY, c.MaddZ, c.MaddY);
  }
  c.SteelPercent = p;
  c.Ast = c.B * p * c.D / 100;
}

// The axially loaded short column by the formula of 39.3 (the record's
// eccentricities already worked out).
bool DesignByAxialFormula() {
  ColumnDataRecord& c = ColumnData;
  c.Faces = 4;
  c.BarRows = 6;
  c.DesignCase = 3;
  const double pmin = MinimumSteel(c.B, c.D, c.Pu, c.Fck);
  const double need = AxialFormulaSteel(c);
  const double p = std::max(need, pmin);
  if (!(need > 0) || !(p <= LargestSteel(c))) {
    Inadequate();
    return false;
  }
  c.SteelPercent = p;
  c.Ast = p * c.B * c.D / 100;
  return true;
}

}  // namespace

void check_column_minium_steel_requirement(double B, double D, double P, double* percent, double fck) {
  if (*percent == 0) return;
  *percent = std::max(*percent, MinimumSteel(B, D, P, fck));
}

short DesignForAxial(void) {
  ColumnDataRecord& c = ColumnData;
  if (!HasSteelCurve()) {
    Inadequate();
    return 0;
  }
  GetMinEccMoments(&c.MeZ, &c.MeY);
  AddMoments(c.B, c.D, c.CoverB, c.CoverD, c.LeffB, c.LeffD, &c.MaddZ, &c.MaddY, c.Pu);
  if (c.MaddZ == 0 && c.MaddY == 0 && AxialShort(c)) return DesignByAxialFormula() ? 1 : 0;
  DesignForMoments(c.Pu, 0, 0);
  return c.Ast > 0 ? 1 : 0;
}

int DesignColumn(double P, double Mz, double My) {
  ColumnDataRecord& c = ColumnData;
  c.Ast = 0;
  c.SteelPercent = 0;
  std::fill(std::begin(c.ProofResults), std::end(c.ProofResults), 0.0);
  // A moment acts by its magnitude whatever its sign.
  Mz = std::fabs(Mz);
  My = std::fabs(My);
  // The steel's design curve (Fe 415, Fe 500) is what carries the load: a
  // grade without one is not designed.
  if (!HasSteelCurve()) return 0;

  GetMinEccMoments(&c.MeZ, &c.MeY);
  AddMoments(c.B, c.D, c.CoverB, c.CoverD, c.LeffB, c.LeffD, &c.MaddZ, &c.MaddY, P);
  int result = 1;
  if (c.MaddZ + Mz == 0 && c.MaddY + My == 0 && AxialShort(c)) {
    result = DesignByAxialFormula() ? 1 : 0;
  } else {
    DesignForMoments(P, Mz, My);
  }
  Unfactor(c);
  return result;
}

namespace engine {

bool ColumnDesignedAxially() {
  const ColumnDataRecord& c = ColumnData;
  return c.Muz == 0 && c.Muy == 0 && c.MaddZ == 0 && c.MaddY == 0 && AxialShort(c);
}

bool ColumnCarriedByBars(const std::vector<PlacedBar>& bars, int faces, BuiltFigures* figures) {
  ColumnDataRecord& c = ColumnData;
  BuiltFigures f;
  if (figures) *figures = f;
  if (!HasSteelCurve()) return false;
  double as = 0;
  for (const PlacedBar& b : bars) as += b.area;
  const double gross = c.B * c.D;
  const double pu = c.Pu;
  f.puz = 0.45 * c.Fck * (gross - as) + 0.75 * c.Fy * as;
  f.axial = c.Fck > 0 && gross > 0 ? pu / (c.Fck * gross) : 0;
  if (figures) *figures = f;
  if (!(pu < f.puz)) return false;
  // The record's eccentricities and moments as the design took them
  // (factored, additional moments not yet reduced).
  const double ex = c.Ex, ey = c.Ey;
  double meZ, meY, maddZ, maddY;
  GetMinEccMoments(&meZ, &meY);
  AddMoments(c.B, c.D, c.CoverB, c.CoverD, c.LeffB, c.LeffD, &maddZ, &maddY, pu);
  c.Ex = ex;
  c.Ey = ey;
  const double muz = std::fabs(c.Muz), muy = std::fabs(c.Muy);
  if (muz == 0 && muy == 0 && maddZ == 0 && maddY == 0 && AxialShort(c)) {
    f.interaction = pu / (0.4 * c.Fck * (gross - as) + 0.67 * c.Fy * as);
    if (figures) *figures = f;
    return f.interaction < 1;
  }
  f.redZ = maddZ > 0 ? SlenderReduction(f.puz, pu, BuiltBalancedLoad(kAxisZ, bars)) * maddZ : 0;
  f.redY = maddY > 0 ? SlenderReduction(f.puz, pu, BuiltBalancedLoad(kAxisY, bars)) * maddY : 0;
  f.mdz = std::max(muz, meZ) + f.redZ;
  f.mdy = std::max(muy, meY) + f.redY;
  get_alpha(pu, f.puz, &f.alpha);
  const bool capacities = BuiltCapacity(kAxisZ, bars, pu, &f.mux1) && BuiltCapacity(kAxisY, bars, pu, &f.muy1);
  if (!capacities) {
    if (figures) *figures = f;
    return false;
  }
  if (faces == 2) {
    // Each axis alone for its own moment.
    f.alpha = 1;
    f.interaction = std::max(f.mdz / f.mux1, f.mdy / f.muy1);
  } else {
    f.interaction = BiaxialOneAxisAtATime(muz, muy, meZ, meY, f.redZ, f.redY, f.mux1, f.muy1, f.alpha);
  }
  if (figures) *figures = f;
  return f.interaction <= 1;
}

bool ColumnCarriedByBars(const std::vector<PlacedBar>& bars) { return ColumnCarriedByBars(bars, ColumnData.Faces); }

double LeastShareCarried(const std::vector<PlacedBar>& bars, int faces) {
  std::vector<PlacedBar> scaled = bars;
  auto carries = [&](double share) {
    for (std::size_t i = 0; i < bars.size(); ++i) scaled[i].area = bars[i].area * share;
    return ColumnCarriedByBars(scaled, faces);
  };
  if (!carries(1)) return 0;
  double lo = 0, hi = 1;
  while (hi - lo > 0.001) {
    const double mid = (lo + hi) / 2;
    (carries(mid) ? hi : lo) = mid;
  }
  return hi;
}

bool ColumnTwoFacesAllowed() {
  const ColumnDataRecord& c = ColumnData;
  double maddZ = 0, maddY = 0;
  AddMoments(c.B, c.D, c.CoverB, c.CoverD, c.LeffB, c.LeffD, &maddZ, &maddY, c.Pu);
  const bool bendsZ = maddZ + std::fabs(c.Muz) > 0, bendsY = maddY + std::fabs(c.Muy) > 0;
  const double ez = c.L / 500 + c.D / 30, ey = c.L / 500 + c.B / 30;
  return !(bendsZ && bendsY) && !(ez / c.D > kAxialShare && ey / c.B > kAxialShare);
}

double ColumnMinimumSteelArea() {
  const ColumnDataRecord& c = ColumnData;
  return MinimumSteel(c.B, c.D, c.Pu, c.Fck) * c.B * c.D / 100;
}

}  // namespace engine
