#include "section_design.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace padsolve {

namespace {
// The design constants are single-precision values widened to double.
constexpr double F(float v) { return static_cast<double>(v); }
constexpr double kEs = 200000.0;  // N/mm²
}  // namespace

double FSTEEL(double strain, double fy) {
  const double e = std::fabs(strain);
  if (fy == 415.0) {
    if (e <= F(0.00145f)) return kEs * e;
    if (e <= F(0.0027f)) return 350.0 - (F(0.0027f) - e) * (F(0.0027f) - e) * 38400000.0;
    if (e <= F(0.0034f)) return 350.0 + (e - F(0.0027f)) / F(0.0007f) * 10.0;
    return 360.0;
  }
  if (fy == 500.0) {
    if (e <= F(0.00175f)) return kEs * e;
    if (e <= F(0.0031f)) return 422.0 - (F(0.0031f) - e) * (F(0.0031f) - e) * 39506172.0;
    if (e <= F(0.0042f)) return 422.0 + (e - F(0.0031f)) / F(0.0011f) * F(12.78f);
    return F(434.78f);
  }
  // Other grades: elastic up to the design yield stress.
  return std::min(kEs * e, F(0.87f) * fy);
}

double TAUCRJ(double pt, double fck) {
  double beta = F(0.8f) * fck / (F(6.89f) * pt);
  if (beta < 1.0) beta = 1.0;
  return std::sqrt(F(0.8f) * fck) * F(0.85f) * (std::sqrt(1.0 + 5.0 * beta) - 1.0) / (6.0 * beta);
}

SectionDesigner::SectionDesigner(const Material& mat, const DesignData& dd, double L, int type)
    : dd_(dd), type_(type) {
  b_ = (type == 2) ? F(0.1f) * L : mat.B;
  b_ *= 1000.0;
  // The transverse strip belongs to the footing slab: under a connecting beam it
  // takes the slab's depth; a flat slab's section depth is the slab's own.
  const double D = ((type == 2 && dd.ftgType == 1) ? dd.footingDepth : mat.D) * 1000.0;
  k_ = (dd.fy == 250.0) ? F(0.53f) : (dd.fy == 500.0) ? F(0.46f) : F(0.48f);
  qa_ = F(8.7435E-5f) * dd.fy * dd.fy / dd.fck;
  qb_ = -F(0.0087f) * dd.fy;
  const bool beam = dd.ftgType == 1 && type == 1;
  const auto face = [&](double tensionCover, double compressionCover) {
    Face f;
    f.d = D - tensionCover;
    f.dc = compressionCover;
    // IS 456 26.5.1.1: a beam's tension steel at least 0.85 b d / fy; IS 456
    // 26.5.2.1: a slab's steel at least 0.12 % of its whole section (0.15 %
    // of mild steel).
    f.Amin = beam ? F(0.85f) * b_ * f.d / dd.fy : (dd.fy < 415.0 ? 0.0015 : F(0.0012f)) * b_ * D;
    f.Mulim = k_ * F(0.36f) * (1.0 - F(0.42f) * k_) * b_ * f.d * f.d * dd.fck;
    f.bdd = b_ * f.d * f.d;
    return f;
  };
  bottom_ = face(dd.bottomCover, dd.topCover);
  top_ = face(dd.topCover, dd.bottomCover);
}

SectionSteel SectionDesigner::Design(double M) const {
  const DesignData& dd = dd_;
  const Face& f = FaceOf(M);
  const double b = b_, d = f.d, k = k_, Mulim = f.Mulim, Amin = f.Amin;
  SectionSteel r;
  const auto AtLeastMinimum = [&] {
    if (r.Ast < Amin) {
      r.Ast = Amin;
      r.pt = Amin * 100.0 / d / b;
    }
  };
  const double Mu = std::fabs(M) * 1000000.0 * dd.sf;
  if (Mu > Mulim) {
    const double fyd = F(0.87f) * dd.fy;
    const double p2 = ((Mu - Mulim) / f.bdd) / ((fyd / 100.0) * (1.0 - f.dc / d));
    const double esc = std::fabs((1.0 - f.dc / (k * d)) * F(0.0035f));
    const double fsc = FSTEEL(esc, dd.fy);
    const double pc = fyd / (fsc - F(0.446f) * dd.fck) * p2;
    r.pt = p2 + dd.fck * 36.0 * k / fyd;
    r.Ast = b * r.pt * d / 100.0;
    // A doubly reinforced section carries at least the minimum tension steel
    // of a singly reinforced one.
    AtLeastMinimum();
    if (!std::isfinite(pc) || pc < 0.0 || !(fsc - F(0.446f) * dd.fck > 0.0)) {
      r.inadequate = true;
    } else {
      r.pc = pc;
      r.Asc = b * pc * d / 100.0;
    }
    return r;
  }
  const double m = Mu / f.bdd;
  r.pt = (-qb_ - std::sqrt(qb_ * qb_ - 4.0 * qa_ * m)) / (2.0 * qa_);
  r.Ast = b * r.pt * d / 100.0;
  AtLeastMinimum();
  return r;
}

SectionSteel SECDESGN(double M, const Material& mat, const DesignData& dd, double L, int type) {
  return SectionDesigner(mat, dd, L, type).Design(M);
}

namespace {

// A combination of the basis cosh ξ cos ξ, cosh ξ sin ξ, sinh ξ cos ξ, sinh ξ sin ξ.
struct Basis {
  double cc = 0, cs = 0, sc = 0, ss = 0;
};

struct Derivs {
  double v = 0, d1 = 0, d2 = 0, d3 = 0;  // value, first, second and third derivative in ξ
};

// The basis functions at one ξ.
struct BasisAt {
  double CC, CS, SC, SS;
  explicit BasisAt(double xi) {
    // Beyond half a radian the hyperbolic pair comes from one exponential
    // without losing a digit; below it sinh would, from the difference.
    double ch, sh;
    if (std::fabs(xi) >= 0.5) {
      const double e = std::exp(xi), ei = 1.0 / e;
      ch = 0.5 * (e + ei);
      sh = 0.5 * (e - ei);
    } else {
      ch = std::cosh(xi);
      sh = std::sinh(xi);
    }
    const double c = std::cos(xi), s = std::sin(xi);
    CC = ch * c;
    CS = ch * s;
    SC = sh * c;
    SS = sh * s;
  }
};

Derivs Evaluate(const Basis& f, const BasisAt& at) {
  const double CC = at.CC, CS = at.CS, SC = at.SC, SS = at.SS;
  Derivs r;
  r.v = f.cc * CC + f.cs * CS + f.sc * SC + f.ss * SS;
  r.d1 = f.cc * (SC - CS) + f.cs * (CC + SS) + f.sc * (CC - SS) + f.ss * (CS + SC);
  r.d2 = 2.0 * (-f.cc * SS + f.cs * SC - f.sc * CS + f.ss * CC);
  r.d3 = 2.0 * (-f.cc * (CS + SC) + f.cs * (CC - SS) - f.sc * (CC + SS) + f.ss * (SC - CS));
  return r;
}

double ZeroSmall(double v) { return std::fabs(v) < F(0.001f) ? 0.0 : v; }

struct ElementShape {
  Basis Nwi, Nti, Nwj, Ntj;  // shape functions of wi, ti, wj, tj
  Basis Yu, Yp;              // uniform load (with the constant 1) and mid-span load
  double wi = 0, ti = 0, wj = 0, tj = 0, Q = 0, P = 0, loadScale = 0;
};

// The deflected shape of element e: the shape functions of its four end
// displacements and the fixed-end solutions of its loads, with their values.
ElementShape ShapeOf(const Model& m, const ElementQuantities& q, int e) {
  const Element& el = m.elements[e];
  const ElementLoadResultants loads = ElementLoadsOn(m, q, e);
  const double Q = loads.Q, P = loads.P;

  const double ui = NodeDisplacement(m, el.i, 0), vi = NodeDisplacement(m, el.i, 1);
  const double ti = NodeDisplacement(m, el.i, 2);
  const double uj = NodeDisplacement(m, el.j, 0), vj = NodeDisplacement(m, el.j, 1);
  const double tj = NodeDisplacement(m, el.j, 2);
  const double wi = q.c * vi - q.s * ui, wj = q.c * vj - q.s * uj;

  const double SH = q.SH, CH = q.CH, S = q.S, C = q.C, lam = q.lambda, Lam = q.Lam;
  const double Dv = 1.0 / q.Delta;
  const double SH2 = std::sinh(Lam / 2), CH2 = std::cosh(Lam / 2);
  const double S2 = std::sin(Lam / 2), C2 = std::cos(Lam / 2);

  // Shape functions of the four end displacements.
  ElementShape f;
  Basis &Nwi = f.Nwi, &Nti = f.Nti, &Nwj = f.Nwj, &Ntj = f.Ntj;
  Nwi.cc = 1.0;
  Nwi.ss = -(CH * CH - C * C) * Dv;
  Nwi.cs = (SH * CH + S * C) * Dv;
  Nwi.sc = -Nwi.cs;
  Nti.ss = (SH * CH - S * C) * Dv / lam;
  Nti.cs = -SH * SH * Dv / lam;
  Nti.sc = S * S * Dv / lam;
  Nwj.ss = 2.0 * SH * S * Dv;
  Nwj.cs = -(CH * S + SH * C) * Dv;
  Nwj.sc = -Nwj.cs;
  Ntj.ss = (CH * S - SH * C) * Dv / lam;
  Ntj.cs = -SH * S * Dv / lam;
  Ntj.sc = -Ntj.cs;
  // Fixed-end solutions of a uniform load (plus the constant 1) and of a mid-span load.
  Basis &Yu = f.Yu, &Yp = f.Yp;
  Yu.cc = -1.0;
  Yu.ss = (SH - S) / (SH + S);
  Yu.cs = -(CH - C) / (SH + S);
  Yu.sc = -Yu.cs;
  Yp.ss = 2.0 * SH2 * S2 * Lam / (SH + S);
  Yp.cs = -(CH2 * S2 + SH2 * C2) * Lam / (SH + S);
  Yp.sc = -Yp.cs;
  f.loadScale = 1.0 / (q.L * q.kf);
  f.wi = wi;
  f.ti = ti;
  f.wj = wj;
  f.tj = tj;
  f.Q = Q;
  f.P = P;
  return f;
}

}  // namespace

std::array<StationResult, 11> ElementStations(const Model& m, int e) {
  return ElementStations(m, ElementProps(m, e), e);
}

namespace {

// Settlement, its slope, moment and shear of one element at any X/L, from
// its shape.
struct PointValues {
  double y = 0, slope = 0, M = 0, V = 0;
};

class ElementCurve {
 public:
  ElementCurve(const ElementShape& f, const ElementQuantities& q) : f_(f), q_(q) {}
  // The mid-span solution is symmetric: beyond the middle it is taken at the
  // mirrored point, with the signs of its odd derivatives reversed.
  PointValues At(const BasisAt& at, const BasisAt& mirrored, bool beyondMiddle) const {
    const Derivs a = Evaluate(f_.Nwi, at), b = Evaluate(f_.Nti, at), c = Evaluate(f_.Nwj, at),
                 d = Evaluate(f_.Ntj, at), u = Evaluate(f_.Yu, at);
    Derivs pm = Evaluate(f_.Yp, beyondMiddle ? mirrored : at);
    if (beyondMiddle) {
      pm.d1 = -pm.d1;
      pm.d3 = -pm.d3;
    }
    const double yv = a.v * f_.wi + b.v * f_.ti + c.v * f_.wj + d.v * f_.tj +
                      ((1.0 + u.v) * f_.Q + pm.v * f_.P) * f_.loadScale;
    const double y1 = a.d1 * f_.wi + b.d1 * f_.ti + c.d1 * f_.wj + d.d1 * f_.tj + (u.d1 * f_.Q + pm.d1 * f_.P) * f_.loadScale;
    const double y2 = a.d2 * f_.wi + b.d2 * f_.ti + c.d2 * f_.wj + d.d2 * f_.tj + (u.d2 * f_.Q + pm.d2 * f_.P) * f_.loadScale;
    const double y3 = a.d3 * f_.wi + b.d3 * f_.ti + c.d3 * f_.wj + d.d3 * f_.tj + (u.d3 * f_.Q + pm.d3 * f_.P) * f_.loadScale;
    const double lam = q_.lambda;
    return {yv, lam * y1, q_.EI * lam * lam * y2, q_.EI * lam * lam * lam * y3};
  }
  PointValues At(double t) const {
    const bool beyond = t > 0.5;
    const BasisAt at(q_.Lam * t);
    // Without a mid-span load its solution counts nothing: no mirrored point.
    if (!beyond || f_.P == 0.0) return At(at, at, beyond);
    return At(at, BasisAt(q_.Lam * (1.0 - t)), beyond);
  }
  // The uniform load along the element, kN/m (the derivative of the shear
  // is this less the soil pressure).
  double Load() const { return f_.Q / q_.L; }

 private:
  const ElementShape& f_;
  const ElementQuantities& q_;
};

// The quantities whose extremes a section is designed for: moment, shear and
// soil pressure (the transverse moment follows the pressure).
enum { kMoment = 0, kShear = 1, kPressure = 2, kQuantities = 3 };

double Quantity(const PointValues& v, int quantity, double kf) {
  return quantity == kMoment ? v.M : quantity == kShear ? v.V : kf * v.y;
}

// The derivative along the element of a quantity: dM/dx = V, dV/dx = q - p,
// dp/dx = kf dy/dx.
double Slope(const PointValues& v, int quantity, double kf, double load) {
  return quantity == kMoment ? v.V : quantity == kShear ? load - kf * v.y : kf * v.slope;
}

// Points sampled along an element (X/L = j / kGrid): a tenth of the span
// holds four of them, so that every station and every boundary between the
// stretches the stations stand for is one. The curves are waves of lambda x
// that turn about every pi / lambda; samples lambda L / 40 <= 0.625 radians
// apart (lambda L is at most 25) see every turn as a change of sign of the
// curve's slope between two samples, and the turning point is found there.
constexpr int kGrid = 40;

struct Extreme {
  double t = 0, value = 0;
};

// Where the slope of a quantity passes zero between a and b (its signs at
// the two differ): regula falsi, the Illinois way, to a ten-millionth of the
// element.
Extreme TurningPoint(const ElementCurve& curve, int quantity, double kf, double a, double fa, double b, double fb) {
  const double load = curve.Load();
  int side = 0;
  double t = a;
  for (int i = 0; i < 60 && b - a > 1e-7; ++i) {
    t = (a * fb - b * fa) / (fb - fa);
    if (!(t > a && t < b)) t = 0.5 * (a + b);
    const double ft = Slope(curve.At(t), quantity, kf, load);
    if ((ft > 0) == (fb > 0)) {
      b = t;
      fb = ft;
      if (side == -1) fa /= 2;
      side = -1;
    } else {
      a = t;
      fa = ft;
      if (side == 1) fb /= 2;
      side = 1;
    }
    if (ft == 0) break;
  }
  return {t, Quantity(curve.At(t), quantity, kf)};
}

}  // namespace

std::array<StationResult, 11> ElementStations(const Model& m, const ElementQuantities& q, int e) {
  const Element& el = m.elements[e];
  const Material& mat = m.materials[el.mat];
  const DesignData& dd = m.design;
  const ElementShape shape = ShapeOf(m, q, e);
  const ElementCurve curve(shape, q);
  const double Lam = q.Lam;

  const double B = mat.B;
  const double w = (dd.ftgType == 1) ? dd.footingBreadth : B;
  // The slab cantilevers from the face of the connecting beam (IS 456
  // 34.2.3.1); a flat slab's columns carry no size: from the column line.
  const double side = std::max(dd.side1, dd.side2);
  const double cantilever = dd.ftgType == 1 ? std::max(0.0, side - B / 2.0) : side;

  const SectionDesigner longitudinal(mat, dd, q.L, 1), transverse(mat, dd, q.L, 2);

  // The curves sampled along the element, and their turning points between
  // the samples.
  std::array<std::array<double, kGrid + 1>, kQuantities> sample{}, slope{};
  const double load = curve.Load();
  for (int j = 0; j <= kGrid; ++j) {
    const PointValues v = curve.At(static_cast<double>(j) / kGrid);
    for (int k = 0; k < kQuantities; ++k) {
      sample[k][j] = Quantity(v, k, q.kf);
      slope[k][j] = Slope(v, k, q.kf, load);
    }
  }
  std::array<std::vector<Extreme>, kQuantities> turning;
  // A mid-span load breaks the shear at the middle: its value just beyond
  // it counts too.
  {
    const BasisAt middle(Lam / 2);
    const PointValues v = curve.At(middle, middle, true);
    for (int k = 0; k < kQuantities; ++k) turning[k].push_back({0.5, Quantity(v, k, q.kf)});
  }
  for (int k = 0; k < kQuantities; ++k)
    for (int j = 0; j < kGrid; ++j) {
      const double a = slope[k][j], b = slope[k][j + 1];
      if ((a < 0 && b > 0) || (a > 0 && b < 0))
        turning[k].push_back(TurningPoint(curve, k, q.kf, static_cast<double>(j) / kGrid, a,
                                          static_cast<double>(j + 1) / kGrid, b));
    }

  std::array<StationResult, 11> out;
  // The basis at the stations up to mid-span, kept for the mirrored points.
  std::array<BasisAt, 6> firstHalf{BasisAt(0.0), BasisAt(0.0), BasisAt(0.0),
                                   BasisAt(0.0), BasisAt(0.0), BasisAt(0.0)};
  for (int n = 1; n <= 11; ++n) {
    StationResult& r = out[n - 1];
    r.xl = static_cast<float>(n - 1) * 0.1f;
    const double xi = Lam * static_cast<double>(r.xl);
    const BasisAt at(xi);
    if (n <= 6) firstHalf[static_cast<size_t>(n - 1)] = at;
    // Beyond the middle the mid-span solution is taken at station 12 - n,
    // whose X/L is formed the same way.
    const PointValues v = curve.At(at, firstHalf[static_cast<size_t>(n <= 6 ? 0 : 11 - n)], n >= 7);
    r.y = v.y;
    const double p = q.kf * v.y;
    const double M = v.M;
    const double V = v.V;

    // Each station's section is designed for the largest values of the tenth
    // of the span it stands for (half of that at the element's ends), so
    // that a peak between stations is designed for where it is.
    const int first = std::max(0, 4 * (n - 1) - 2), last = std::min(kGrid, 4 * (n - 1) + 2);
    const double lo = static_cast<double>(first) / kGrid, hi = static_cast<double>(last) / kGrid;
    std::array<double, kQuantities> most{M, V, p}, least{M, V, p};
    for (int k = 0; k < kQuantities; ++k) {
      for (int j = first; j <= last; ++j) {
        most[k] = std::max(most[k], sample[k][j]);
        least[k] = std::min(least[k], sample[k][j]);
      }
      for (const Extreme& x : turning[k])
        if (x.t >= lo && x.t <= hi) {
          most[k] = std::max(most[k], x.value);
          least[k] = std::min(least[k], x.value);
        }
    }
    const auto larger = [&](int k) { return most[k] >= -least[k] ? most[k] : least[k]; };
    const double Md = larger(kMoment), Vd = larger(kShear), pd = larger(kPressure);

    r.Md = Md;
    r.longitudinal = longitudinal.Design(Md);
    r.tauc = TAUCRJ(r.longitudinal.pt, dd.fck);
    const double shearArea = B * 1000.0 * longitudinal.EffectiveDepth(Md);  // b d, mm²
    r.tauv = std::fabs(Vd * dd.sf) * 1000.0 / shearArea;
    r.Vus = (r.tauv > r.tauc) ? (std::fabs(Vd) * 1000.0 * dd.sf - r.tauc * shearArea) / 1000.0 : 0.0;
    const double MT = (p / w) * F(0.05f) * cantilever * cantilever * q.L;
    r.transverse = transverse.Design((pd / w) * F(0.05f) * cantilever * cantilever * q.L);
    const double sbc = std::fabs(p / w);

    r.p = ZeroSmall(p);
    r.sbc = ZeroSmall(sbc);
    r.M = ZeroSmall(M);
    r.MT = ZeroSmall(MT);
    r.V = ZeroSmall(V);
  }
  return out;
}

SolverResultRecord ResultRecord(const StationResult& s) {
  SolverResultRecord r;
  r.Pressure = s.p;
  r.MomentL = s.M;
  r.Shear = s.V;
  r.Deflection = s.y;
  r.AstL = (s.Md < 0.0) ? -s.longitudinal.Ast : s.longitudinal.Ast;
  r.AscL = s.longitudinal.Asc;
  r.AstT = s.transverse.Ast;
  r.Vus = s.Vus;
  return r;
}

bool SoilBalance::Holds(double tolerance) const {
  return std::fabs(reaction - load) <= tolerance * forceScale &&
         std::fabs(reactionMoment - loadMoment) <= tolerance * momentScale;
}

SoilBalance BalanceOfSoil(const Model& m) {
  SoilBalance b;
  double x0 = m.x[1], x1 = m.x[1];
  for (int n = 1; n <= m.NNODE; ++n) {
    x0 = std::min(x0, m.x[n]);
    x1 = std::max(x1, m.x[n]);
  }
  double moments = 0;
  for (int n = 1; n <= m.NNODE; ++n) {
    const std::array<double, 3>& f = m.nodeLoads[static_cast<size_t>(n)];
    b.load += f[1];
    b.loadMoment += f[1] * (m.x[n] - x0) - f[2];  // the solver's moments turn clockwise
    b.forceScale += std::fabs(f[1]);
    b.momentScale += std::fabs(f[1] * (m.x[n] - x0));
    moments += std::fabs(f[2]);
  }
  for (const ElementLoad& l : m.elementLoads) {
    const Element& el = m.elements[l.element];
    const double DX = m.x[el.j] - m.x[el.i];
    const double f = l.udly * std::fabs(DX) + l.cony;  // both act about mid-span
    const double arm = m.x[el.i] + DX / 2 - x0;
    b.load += f;
    b.loadMoment += f * arm;
    b.forceScale += std::fabs(l.udly * DX) + std::fabs(l.cony);
    b.momentScale += (std::fabs(l.udly * DX) + std::fabs(l.cony)) * std::fabs(arm);
  }
  // Applied moments count in the force scale as a couple over the footing.
  b.momentScale += moments;
  if (x1 > x0) b.forceScale += moments / (x1 - x0);

  for (int e = 1; e <= m.NMEMB; ++e) {
    const ElementQuantities q = ElementProps(m, e);
    const ElementShape f = ShapeOf(m, q, e);
    const double xi0 = m.x[m.elements[e].i];
    // Simpson's rule with at most a quarter of a unit of lambda x per
    // interval; the count is a multiple of 4, so that mid-span, where a
    // mid-span load kinks the shape, is a panel's end.
    const int n = 4 * std::max(3, static_cast<int>(std::min(std::ceil(q.Lam), kMaxLambdaL)));
    const double h = q.L / n;
    for (int k = 0; k <= n; ++k) {
      const double xi = q.Lam * k / n;
      const BasisAt at(xi);
      const Derivs a = Evaluate(f.Nwi, at), bi = Evaluate(f.Nti, at), c = Evaluate(f.Nwj, at),
                   d = Evaluate(f.Ntj, at), u = Evaluate(f.Yu, at);
      const Derivs pm = 2 * k <= n ? Evaluate(f.Yp, at) : Evaluate(f.Yp, BasisAt(q.Lam * (n - k) / n));
      const double y = a.v * f.wi + bi.v * f.ti + c.v * f.wj + d.v * f.tj +
                       ((1.0 + u.v) * f.Q + pm.v * f.P) * f.loadScale;
      const double weight = (k == 0 || k == n ? 1.0 : k % 2 ? 4.0 : 2.0) * h / 3.0;
      const double p = q.kf * y;
      b.reaction += weight * p;
      b.reactionMoment += weight * p * (xi0 + h * k - x0);
    }
  }
  return b;
}

}  // namespace padsolve
