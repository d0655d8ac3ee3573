#include "section_design.h"

#include <algorithm>
#include <cmath>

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

SectionDesigner::SectionDesigner(const Material& mat, const DesignData& dd, double L, int type) : dd_(dd) {
  b_ = (type == 2) ? F(0.1f) * L : mat.B;
  b_ *= 1000.0;
  // The transverse strip belongs to the footing slab: under a connecting beam it
  // takes the slab's depth; a flat slab's section depth is the slab's own.
  const double depth = (type == 2 && dd.ftgType == 1) ? dd.footingDepth : mat.D;
  d_ = depth * 1000.0 - dd.bottomCover;
  Amin_ = F(0.0012f) * b_ * d_;
  if (dd.ftgType == 1 && type == 1) Amin_ = F(0.85f) * b_ * d_ / dd.fy;
  k_ = (dd.fy == 250.0) ? F(0.53f) : (dd.fy == 500.0) ? F(0.46f) : F(0.48f);
  Mulim_ = k_ * F(0.36f) * (1.0 - F(0.42f) * k_) * b_ * d_ * d_ * dd.fck;
  bdd_ = b_ * d_ * d_;
  qa_ = F(8.7435E-5f) * dd.fy * dd.fy / dd.fck;
  qb_ = -F(0.0087f) * dd.fy;
}

SectionSteel SectionDesigner::Design(double M) const {
  const DesignData& dd = dd_;
  const double b = b_, d = d_, k = k_, Mulim = Mulim_, Amin = Amin_;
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
    const double p2 = ((Mu - Mulim) / bdd_) / ((fyd / 100.0) * (1.0 - dd.topCover / d));
    const double esc = std::fabs((1.0 - dd.topCover / (k * d)) * F(0.0035f));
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
  const double m = Mu / bdd_;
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
  double v = 0, d2 = 0, d3 = 0;  // value, second and third derivative in ξ
};

// The basis functions at one ξ.
struct BasisAt {
  double CC, CS, SC, SS;
  explicit BasisAt(double xi) {
    const double ch = std::cosh(xi), sh = std::sinh(xi), c = std::cos(xi), s = std::sin(xi);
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

std::array<StationResult, 11> ElementStations(const Model& m, const ElementQuantities& q, int e) {
  const Element& el = m.elements[e];
  const Material& mat = m.materials[el.mat];
  const DesignData& dd = m.design;
  const ElementShape shape = ShapeOf(m, q, e);
  const Basis &Nwi = shape.Nwi, &Nti = shape.Nti, &Nwj = shape.Nwj, &Ntj = shape.Ntj, &Yu = shape.Yu, &Yp = shape.Yp;
  const double wi = shape.wi, ti = shape.ti, wj = shape.wj, tj = shape.tj, Q = shape.Q, P = shape.P;
  const double loadScale = shape.loadScale;
  const double lam = q.lambda, Lam = q.Lam;

  const double B = mat.B, Dm = mat.D;
  const double shearArea = B * 1000000.0 * (Dm - dd.bottomCover / 1000.0);  // b d, mm²
  const double w = (dd.ftgType == 1) ? dd.footingBreadth : B;
  const double side = std::max(dd.side1, dd.side2);

  const SectionDesigner longitudinal(mat, dd, q.L, 1), transverse(mat, dd, q.L, 2);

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
    const Derivs a = Evaluate(Nwi, at), b = Evaluate(Nti, at), c = Evaluate(Nwj, at), d = Evaluate(Ntj, at),
                 u = Evaluate(Yu, at);
    // The mid-span solution is symmetric: beyond the middle it is taken at the
    // mirrored point (station 12 - n, whose X/L is formed the same way), with
    // the sign of its shear reversed.
    Derivs pm;
    if (n >= 7) {
      pm = Evaluate(Yp, firstHalf[static_cast<size_t>(11 - n)]);
      pm.d3 = -pm.d3;
    } else {
      pm = Evaluate(Yp, at);
    }
    const double yv = a.v * wi + b.v * ti + c.v * wj + d.v * tj + ((1.0 + u.v) * Q + pm.v * P) * loadScale;
    const double y2 = a.d2 * wi + b.d2 * ti + c.d2 * wj + d.d2 * tj + (u.d2 * Q + pm.d2 * P) * loadScale;
    const double y3 = a.d3 * wi + b.d3 * ti + c.d3 * wj + d.d3 * tj + (u.d3 * Q + pm.d3 * P) * loadScale;
    r.y = yv;
    const double p = q.kf * yv;
    const double M = q.EI * lam * lam * y2;
    const double V = q.EI * lam * lam * lam * y3;

    r.longitudinal = longitudinal.Design(M);
    r.tauc = TAUCRJ(r.longitudinal.pt, dd.fck);
    r.tauv = std::fabs(V * dd.sf) * 1000.0 / shearArea;
    r.Vus = (r.tauv > r.tauc) ? (std::fabs(V) * 1000.0 * dd.sf - r.tauc * shearArea) / 1000.0 : 0.0;
    const double MT = (p / w) * F(0.05f) * side * side * q.L;
    r.transverse = transverse.Design(MT);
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
  r.AstL = (s.M < 0.0) ? -s.longitudinal.Ast : s.longitudinal.Ast;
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
