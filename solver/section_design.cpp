#include "section_design.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <limits>
#include <unordered_map>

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
    // The moment whose steel is the minimum, from the steel's formula turned
    // round, a hair below; taken only where the formula confirms that it
    // needs less (the steel grows with the moment, so every smaller moment
    // does too).
    f.minimum.Ast = f.Amin;
    f.minimum.pt = f.Amin * 100.0 / f.d / b_;
    const double pt = f.minimum.pt, Mu = -pt * (qa_ * pt + qb_) * f.bdd * (1.0 - 1e-9);
    SectionSteel r;
    SinglyReinforced(f, Mu, r);
    if (Mu >= 0.0 && Mu <= f.Mulim && r.Ast < f.Amin) f.MuMinimum = Mu;
    return f;
  };
  bottom_ = face(dd.bottomCover, dd.topCover);
  top_ = face(dd.topCover, dd.bottomCover);
}

double SectionDesigner::FactoredMoment(double M) const { return std::fabs(M) * 1000000.0 * dd_.sf; }

void SectionDesigner::SinglyReinforced(const Face& f, double Mu, SectionSteel& r) const {
  const double m = Mu / f.bdd;
  r.pt = (-qb_ - std::sqrt(qb_ * qb_ - 4.0 * qa_ * m)) / (2.0 * qa_);
  r.Ast = b_ * r.pt * f.d / 100.0;
}

bool SectionDesigner::MinimumGoverns(double M) const {
  const Face& f = FaceOf(M);
  const double Mu = FactoredMoment(M);
  if (Mu <= f.MuMinimum) return true;
  if (!(Mu <= f.Mulim)) return false;
  SectionSteel r;
  SinglyReinforced(f, Mu, r);
  return r.Ast < f.Amin;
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
  const double Mu = FactoredMoment(M);
  if (Mu <= f.MuMinimum) return f.minimum;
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
  SinglyReinforced(f, Mu, r);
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

// The basis functions at one ξ.
struct BasisAt {
  double CC, CS, SC, SS;
  BasisAt() = default;  // left unset: every use assigns it first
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

// The value (Order 0) or a derivative in ξ (Order 1 to 3) of a combination of
// the basis at one point. Each order is formed on its own, so that a caller
// that needs one of them pays for that one only.
template <int Order>
inline double Derivative(const Basis& f, const BasisAt& at) {
  static_assert(Order >= 0 && Order <= 3);
  const double CC = at.CC, CS = at.CS, SC = at.SC, SS = at.SS;
  if constexpr (Order == 0) {
    return f.cc * CC + f.cs * CS + f.sc * SC + f.ss * SS;
  } else if constexpr (Order == 1) {
    return f.cc * (SC - CS) + f.cs * (CC + SS) + f.sc * (CC - SS) + f.ss * (CS + SC);
  } else if constexpr (Order == 2) {
    return 2.0 * (-f.cc * SS + f.cs * SC - f.sc * CS + f.ss * CC);
  } else {
    return 2.0 * (-f.cc * (CS + SC) + f.cs * (CC - SS) - f.sc * (CC + SS) + f.ss * (SC - CS));
  }
}

// Four doubles side by side, worked on together (each lane rounds as a
// double on its own does): the value and the three derivatives of a
// combination of the basis at one point.
using Quad = double __attribute__((vector_size(32)));

// Orders 0 to 3 of the settlement at one point.
struct Orders {
  double n[4];
};

// The basis of one point laid out so that the value and the three
// derivatives of a combination come out side by side: order n of f is
// f.cc A[n] + f.cs B[n] + f.sc C[n] + f.ss D[n] (twice that for n >= 2),
// the same products summed in the same order as Derivative<n> sums them.
struct BasisTerms {
  Quad A, B, C, D;
  explicit BasisTerms(const BasisAt& at) {
    const double CC = at.CC, CS = at.CS, SC = at.SC, SS = at.SS;
    A = Quad{CC, SC - CS, -SS, -(CS + SC)};
    B = Quad{CS, CC + SS, SC, CC - SS};
    C = Quad{SC, CC - SS, -CS, -(CC + SS)};
    D = Quad{SS, CS + SC, CC, SC - CS};
  }
};

// A combination of the basis with each coefficient in every lane, spread
// once for the many points it is taken at.
struct SpreadBasis {
  Quad cc, cs, sc, ss;
  explicit SpreadBasis(const Basis& f) : cc{f.cc, f.cc, f.cc, f.cc}, cs{f.cs, f.cs, f.cs, f.cs},
                                         sc{f.sc, f.sc, f.sc, f.sc}, ss{f.ss, f.ss, f.ss, f.ss} {}
};

// Orders 0 to 3 of f at a point into `out` (the lanes never cross a call as
// a value, so that the build without AVX passes them as the one with does).
[[gnu::always_inline]] inline void Derivatives(const SpreadBasis& f, const BasisTerms& at, Quad& out) {
  out = (f.cc * at.A + f.cs * at.B + f.sc * at.C + f.ss * at.D) * Quad{1.0, 1.0, 2.0, 2.0};
}

// Where the processor has them, the four lanes go through one register:
// Settlements is built twice and the faster one chosen when the program
// starts. Both round every lane alike (no fused multiply-adds).
#if defined(__x86_64__) && defined(__GNUC__)
#define PADSOLVE_FOUR_LANES [[gnu::target_clones("avx", "default")]]
#else
#define PADSOLVE_FOUR_LANES
#endif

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
  const double SH2 = q.halfSH, CH2 = q.halfCH, S2 = q.halfS, C2 = q.halfC;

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

constexpr double kUnit = 0x1p-53;  // a unit of the last place, relative

// Order n of an element's settlement sums terms no larger than
// kOrderSize[n] (main cosh ξ + midSpan cosh ξm) and, in the settlement itself
// (n = 0), the uniform load's constant: ξm is the point the mid-span
// solution is taken at, the end displacements and the uniform load make the
// main part. Order n of a combination of the basis is made of terms up to 1,
// 2, 2, 4 times its coefficients' sum times cosh ξ.
constexpr double kOrderSize[4] = {1.0, 2.0, 2.0, 4.0};
struct TermSizes {
  double main = 0, midSpan = 0, constant = 0;
};
double Size(const Basis& f) { return std::fabs(f.cc) + std::fabs(f.cs) + std::fabs(f.sc) + std::fabs(f.ss); }
TermSizes SizesOf(const ElementShape& f) {
  const double Q = f.Q * f.loadScale, P = f.P * f.loadScale;
  TermSizes r;
  r.main = std::fabs(f.wi) * Size(f.Nwi) + std::fabs(f.ti) * Size(f.Nti) + std::fabs(f.wj) * Size(f.Nwj) +
           std::fabs(f.tj) * Size(f.Ntj) + std::fabs(Q) * Size(f.Yu);
  r.midSpan = std::fabs(P) * Size(f.Yp);
  r.constant = std::fabs(Q);
  return r;
}

}  // namespace

std::array<StationResult, 11> ElementStations(const Model& m, int e) {
  return ElementStations(m, ElementProps(m, e), e);
}

namespace {

// One point of an element: the basis there and, beyond the middle, at the
// mirrored point, where the mid-span solution is taken.
struct CurvePoint {
  BasisAt at, mirrored;
  bool beyondMiddle;
};

// Settlement, its slope, moment and shear of one element at any X/L, from
// its shape.
class ElementCurve {
 public:
  ElementCurve(const ElementShape& f, const ElementQuantities& q)
      : f_(f),
        q_(q),
        momentScale_(q.EI * q.lambda * q.lambda),
        shearScale_(momentScale_ * q.lambda),
        Nwi_(f.Nwi),
        Nti_(f.Nti),
        Nwj_(f.Nwj),
        Ntj_(f.Ntj),
        Yu_(f.Yu),
        Yp_(f.Yp),
        wi_{f.wi, f.wi, f.wi, f.wi},
        ti_{f.ti, f.ti, f.ti, f.ti},
        wj_{f.wj, f.wj, f.wj, f.wj},
        tj_{f.tj, f.tj, f.tj, f.tj},
        Q_{f.Q, f.Q, f.Q, f.Q},
        P_{f.P, f.P, f.P, f.P},
        loadScale_{f.loadScale, f.loadScale, f.loadScale, f.loadScale} {}
  // The point at X/L = t. Without a mid-span load its solution counts
  // nothing: no mirrored point.
  CurvePoint Point(double t) const {
    const bool beyond = t > 0.5;
    const BasisAt at(q_.Lam * t);
    if (!beyond || f_.P == 0.0) return {at, at, beyond};
    return {at, BasisAt(q_.Lam * (1.0 - t)), beyond};
  }
  // The settlement (Order 0) or its derivative in ξ. The mid-span solution
  // is symmetric: beyond the middle it is taken at the mirrored point, with
  // the signs of its odd derivatives reversed.
  template <int Order>
  double Settlement(const CurvePoint& p) const {
    const double a = Derivative<Order>(f_.Nwi, p.at), b = Derivative<Order>(f_.Nti, p.at),
                 c = Derivative<Order>(f_.Nwj, p.at), d = Derivative<Order>(f_.Ntj, p.at),
                 u = Derivative<Order>(f_.Yu, p.at);
    double pm = Derivative<Order>(f_.Yp, p.beyondMiddle ? p.mirrored : p.at);
    if (Order % 2 == 1 && p.beyondMiddle) pm = -pm;
    const double loads = Order == 0 ? (1.0 + u) * f_.Q + pm * f_.P : u * f_.Q + pm * f_.P;
    return a * f_.wi + b * f_.ti + c * f_.wj + d * f_.tj + loads * f_.loadScale;
  }
  // All four orders at once, each to the bit as Settlement<Order> forms it,
  // at the point whose basis is `point` (and `mirrored` where the mid-span
  // solution is taken beyond the middle).
  PADSOLVE_FOUR_LANES void Settlements(const BasisAt& point, const BasisAt& mirrored, bool beyondMiddle,
                                       Orders& out) const {
    const BasisTerms at(point);
    Quad a, b, c, d, u, pm;
    Derivatives(Nwi_, at, a);
    Derivatives(Nti_, at, b);
    Derivatives(Nwj_, at, c);
    Derivatives(Ntj_, at, d);
    Derivatives(Yu_, at, u);
    if (beyondMiddle) {
      Derivatives(Yp_, BasisTerms(mirrored), pm);
      pm[1] = -pm[1];
      pm[3] = -pm[3];
    } else {
      Derivatives(Yp_, at, pm);
    }
    u[0] = 1.0 + u[0];
    const Quad s = a * wi_ + b * ti_ + c * wj_ + d * tj_ + (u * Q_ + pm * P_) * loadScale_;
    std::memcpy(out.n, &s, sizeof out.n);
  }
  // Settlement, its slope, moment and shear at one point, from the orders
  // there.
  struct Values {
    double y, slope, M, V;
  };
  Values Scaled(const Orders& s) const {
    return {s.n[0], q_.lambda * s.n[1], momentScale_ * s.n[2], shearScale_ * s.n[3]};
  }
  // The moment and the shear are the settlement's second and third
  // derivatives in ξ times these.
  double MomentScale() const { return momentScale_; }
  double ShearScale() const { return shearScale_; }
  // The settlement of the uniform load alone, the constant of the solution.
  double LoadSettlement() const { return f_.Q * f_.loadScale; }
  double Lam() const { return q_.Lam; }
  double Y(const CurvePoint& p) const { return Settlement<0>(p); }
  double Slope(const CurvePoint& p) const { return q_.lambda * Settlement<1>(p); }
  double M(const CurvePoint& p) const { return momentScale_ * Settlement<2>(p); }
  double V(const CurvePoint& p) const { return shearScale_ * Settlement<3>(p); }
  // The uniform load along the element, kN/m (the derivative of the shear
  // is this less the soil pressure).
  double Load() const { return f_.Q / q_.L; }
  double P() const { return f_.P; }

 private:
  const ElementShape& f_;
  const ElementQuantities& q_;
  // The moment is EI lambda^2 and the shear EI lambda^3 times the second and
  // third derivatives in ξ, the products formed from the left.
  const double momentScale_, shearScale_;
  // The shape spread over the lanes for Settlements.
  const SpreadBasis Nwi_, Nti_, Nwj_, Ntj_, Yu_, Yp_;
  const Quad wi_, ti_, wj_, tj_, Q_, P_, loadScale_;
};

// The quantities whose extremes a section is designed for: moment, shear and
// soil pressure (the transverse moment follows the pressure).
enum { kMoment = 0, kShear = 1, kPressure = 2, kQuantities = 3 };

double Quantity(const ElementCurve& curve, const CurvePoint& p, int quantity, double kf) {
  return quantity == kMoment ? curve.M(p) : quantity == kShear ? curve.V(p) : kf * curve.Y(p);
}

// The derivative along the element of a quantity: dM/dx = V, dV/dx = q - p,
// dp/dx = kf dy/dx.
double Slope(const ElementCurve& curve, const CurvePoint& p, int quantity, double kf, double load) {
  return quantity == kMoment ? curve.V(p) : quantity == kShear ? load - kf * curve.Y(p) : kf * curve.Slope(p);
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
// element. Each step forms only the slope; the value is formed once, at the
// point the last step reached.
class TurningPoint {
 public:
  TurningPoint() = default;  // left unset: a search is assigned before it steps
  TurningPoint(int quantity, double a, double fa, double b, double fb)
      : quantity_(quantity), a_(a), fa_(fa), b_(b), fb_(fb), t_(a), side_(0), steps_(0), done_(false), reached_(false) {}
  // One step; false once the search has ended (and no step was taken).
  bool Step(const ElementCurve& curve, double kf, double load) {
    if (done_ || !(steps_ < 60 && b_ - a_ > 1e-7)) {
      done_ = true;
      return false;
    }
    ++steps_;
    t_ = (a_ * fb_ - b_ * fa_) / (fb_ - fa_);
    if (!(t_ > a_ && t_ < b_)) t_ = 0.5 * (a_ + b_);
    last_ = curve.Point(t_);
    reached_ = true;
    const double ft = Slope(curve, last_, quantity_, kf, load);
    if ((ft > 0) == (fb_ > 0)) {
      b_ = t_;
      fb_ = ft;
      if (side_ == -1) fa_ /= 2;
      side_ = -1;
    } else {
      a_ = t_;
      fa_ = ft;
      if (side_ == 1) fb_ /= 2;
      side_ = 1;
    }
    if (ft == 0) done_ = true;
    return true;
  }
  int Quantity() const { return quantity_; }
  Extreme Found(const ElementCurve& curve, double kf) const {
    return {t_, padsolve::Quantity(curve, reached_ ? last_ : curve.Point(t_), quantity_, kf)};
  }

 private:
  int quantity_;
  double a_, fa_, b_, fb_, t_;
  int side_, steps_;
  bool done_, reached_;
  CurvePoint last_;
};

// X/L of station n (1 to 11), as the report writes it.
constexpr float StationXL(int n) { return static_cast<float>(n - 1) * 0.1f; }

// The points of the grid with a basis of their own besides the samples': a
// station whose X/L is not a sample's to the bit, and beyond the middle the
// mirrored point of a sample whose 1 - X/L does not round to another
// sample's X/L. Both follow from the grid alone; each such point's place
// among a span's own bases, or -1.
constexpr bool OwnStation(int n) {
  return static_cast<double>(StationXL(n)) != static_cast<double>(4 * (n - 1)) / kGrid;
}
constexpr bool OwnMirror(int j) {
  return 1.0 - static_cast<double>(j) / kGrid != static_cast<double>(kGrid - j) / kGrid;
}
constexpr std::array<int, 11> kStationPlace = [] {
  std::array<int, 11> place{};
  int next = 0;
  for (int n = 1; n <= 11; ++n) place[static_cast<size_t>(n - 1)] = OwnStation(n) ? next++ : -1;
  return place;
}();
constexpr std::array<int, kGrid / 2> kMirrorPlace = [] {
  std::array<int, kGrid / 2> place{};
  int next = 0;
  for (int j = kGrid / 2 + 1; j <= kGrid; ++j) place[static_cast<size_t>(j - kGrid / 2 - 1)] = OwnMirror(j) ? next++ : -1;
  return place;
}();
constexpr int kOwnStations = *std::max_element(kStationPlace.begin(), kStationPlace.end()) + 1;
constexpr int kOwnMirrors = *std::max_element(kMirrorPlace.begin(), kMirrorPlace.end()) + 1;

// The basis at an element's samples and stations, which follows from Λ
// alone: elements of the same Λ share it to the bit.
struct SpanBasis {
  std::array<BasisAt, kGrid + 1> samples;
  std::array<BasisAt, kOwnStations> stations;  // of the stations with their own
  // Of the mirrored points with their own, formed where a mid-span load
  // needs them.
  std::array<BasisAt, kOwnMirrors> mirrored;
  bool mirroredFormed = false;

  explicit SpanBasis(double Lam) : Lam_(Lam) {
    for (int j = 0; j <= kGrid; ++j) samples[static_cast<size_t>(j)] = BasisAt(Lam * (static_cast<double>(j) / kGrid));
    for (int n = 1; n <= 11; ++n)
      if (const int place = kStationPlace[static_cast<size_t>(n - 1)]; place >= 0)
        stations[static_cast<size_t>(place)] = BasisAt(Lam * static_cast<double>(StationXL(n)));
  }
  // Sample j as the station values take it. A sample's mirrored point is
  // the sample as far from the other end wherever 1 - X/L rounds to that
  // sample's X/L, and the basis is then the same to the bit. Without a
  // mid-span load its solution counts nothing: no mirrored point.
  struct SamplePoint {
    const BasisAt& at;
    const BasisAt& mirrored;
    bool beyondMiddle;
  };
  SamplePoint Sample(int j, bool midSpanLoad) {
    const BasisAt& at = samples[static_cast<size_t>(j)];
    const bool beyond = static_cast<double>(j) / kGrid > 0.5;
    if (!beyond || !midSpanLoad) return {at, at, beyond};
    if (!mirroredFormed) {
      for (int k = kGrid / 2 + 1; k <= kGrid; ++k)
        if (const int place = kMirrorPlace[static_cast<size_t>(k - kGrid / 2 - 1)]; place >= 0)
          mirrored[static_cast<size_t>(place)] = BasisAt(Lam_ * (1.0 - static_cast<double>(k) / kGrid));
      mirroredFormed = true;
    }
    const int place = kMirrorPlace[static_cast<size_t>(j - kGrid / 2 - 1)];
    return {at, place >= 0 ? mirrored[static_cast<size_t>(place)] : samples[static_cast<size_t>(kGrid - j)], beyond};
  }
  // Station n (1 to 11); beyond the middle the mid-span solution is taken
  // at station 12 - n, whose X/L is formed the same way.
  SamplePoint Station(int n) const { return {StationBasis(n), StationBasis(n <= 6 ? 1 : 12 - n), n >= 7}; }

 private:
  // A station whose X/L is a sample's to the bit takes the sample's basis.
  const BasisAt& StationBasis(int n) const {
    const int place = kStationPlace[static_cast<size_t>(n - 1)];
    return place >= 0 ? stations[static_cast<size_t>(place)] : samples[static_cast<size_t>(4 * (n - 1))];
  }
  double Lam_;
};

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// cosh ξ from the basis at ξ, a little above: (cosh ξ cos ξ)² + (cosh ξ sin ξ)²
// is cosh² ξ.
double CoshOf(const BasisAt& at) { return std::sqrt(at.CC * at.CC + at.CS * at.CS) * (1.0 + 0x1p-40); }

// The computed values lie within this of the exact sums of their terms, per
// size of the terms (TermSizes): a few tens of units of the last place are
// the most the basis and the sums add.
constexpr double kValueBound = 0x1p13 * kUnit;

// Values from lo to hi; infinite where nothing is known.
struct Range {
  double lo, hi;
};

// What a turning-point search of a quantity between samples j and j + 1 can
// come to, as it computes it. On the stretch the quantity is a positive
// scale times u, the settlement's order n (2 for the moment, 3 for the
// shear, 0 for the pressure), and the fourth derivative of u in ξ is
// -4 (u - c), c the uniform load's settlement for the pressure and 0 for the
// others. The cubic H through u and du/dξ at the two samples differs from u
// by at most h⁴/384 times the largest fourth derivative, h the stretch in ξ
// (at most 0.625), so max |u - c| <= (max |H - c| + the samples' error) /
// (1 - h⁴/96). H lies within the hull of its Bernstein points. The search's
// value adds the error of a computed value; its scale and the roundings keep
// their order. A mid-span load breaks the shear and its slope at the middle:
// the stretch just beyond it is not bounded.
Range TurningPointReach(const ElementCurve& curve, SpanBasis& basis, const std::array<Orders, kGrid + 1>& orders,
                        const TermSizes& sizes, int quantity, int j, bool midSpanLoad, double kf) {
  constexpr double kUnknown = std::numeric_limits<double>::infinity();
  if (midSpanLoad && j == kGrid / 2) return {-kUnknown, kUnknown};
  const int n = quantity == kMoment ? 2 : quantity == kShear ? 3 : 0;
  const double c = quantity == kPressure ? curve.LoadSettlement() : 0.0;
  const auto order = [&](int at, int k) { return orders[static_cast<size_t>(at)].n[k]; };
  // u and du/dξ at a sample: the shear's slope is -4 (y - c) with the
  // uniform load's settlement for c.
  const auto u = [&](int at) { return order(at, n); };
  const auto du = [&](int at) {
    return quantity == kShear ? -4.0 * (order(at, 0) - curve.LoadSettlement()) : order(at, n + 1);
  };
  // The terms' sizes on the stretch: cosh ξ grows along it; the mid-span
  // solution, taken at the mirrored point beyond the middle, is largest at
  // the stretch's start there.
  const SpanBasis::SamplePoint start = basis.Sample(j, midSpanLoad), end = basis.Sample(j + 1, midSpanLoad);
  const double coshMain = CoshOf(end.at), coshMid = j < kGrid / 2 ? coshMain : CoshOf(start.mirrored);
  const double terms = sizes.main * coshMain + sizes.midSpan * coshMid;
  const auto error = [&](int k) { return kValueBound * (kOrderSize[k] * terms + (k == 0 ? sizes.constant : 0.0)); };
  const double uError = error(n), duError = quantity == kShear ? 4.0 * error(0) : error(n + 1);

  const double Lam = curve.Lam();
  const double h = Lam * (static_cast<double>(j + 1) / kGrid) - Lam * (static_cast<double>(j) / kGrid);
  const double ua = u(j), ub = u(j + 1), da = du(j), db = du(j + 1);
  // The Bernstein points of H - c on the stretch.
  const double b0 = ua - c, b1 = ua - c + h * da / 3.0, b2 = ub - c - h * db / 3.0, b3 = ub - c;
  const double lowest = std::min(std::min(b0, b1), std::min(b2, b3));
  const double highest = std::max(std::max(b0, b1), std::max(b2, b3));
  // The roundings of H and its hull, far below the samples' error.
  const double rounding =
      0x1p-40 * (std::fabs(ua) + std::fabs(ub) + 2.0 * std::fabs(c) + h * (std::fabs(da) + std::fabs(db)));
  const double dataError = 2.0 * uError + h * duError / 3.0 + rounding;
  const double h4 = h * h * h * h / 96.0;
  if (!(h4 < 0.5)) return {-kUnknown, kUnknown};
  const double largest = (std::max(-lowest, highest) + dataError) / (1.0 - h4) * (1.0 + 0x1p-40);
  const double off = (dataError + h4 * largest + uError) * (1.0 + 0x1p-40);
  const double scale = quantity == kMoment ? curve.MomentScale() : quantity == kShear ? curve.ShearScale() : kf;
  // A computed u within the bounds, scaled, lies within the bounds scaled:
  // rounding keeps the order.
  const double lo = scale * (c + lowest - off), hi = scale * (c + highest + off);
  if (!(std::isfinite(lo) && std::isfinite(hi))) return {-kUnknown, kUnknown};
  return {lo, hi};
}


// The curves sampled along an element, their slopes in X/L, and the
// settlement's orders at each sample, from which they are scaled.
struct ElementSamples {
  std::array<std::array<double, kGrid + 1>, kQuantities> value, slope;  // every entry set by SampleElement
  std::array<Orders, kGrid + 1> orders;
};

void SampleElement(const ElementCurve& curve, SpanBasis& basis, bool midSpanLoad, double kf, ElementSamples& s) {
  const double load = curve.Load();
  for (int j = 0; j <= kGrid; ++j) {
    const SpanBasis::SamplePoint p = basis.Sample(j, midSpanLoad);
    curve.Settlements(p.at, p.mirrored, p.beyondMiddle, s.orders[j]);
    const ElementCurve::Values v = curve.Scaled(s.orders[j]);
    s.value[kMoment][j] = v.M;
    s.value[kShear][j] = v.V;
    s.value[kPressure][j] = kf * v.y;
    s.slope[kMoment][j] = v.V;
    s.slope[kShear][j] = load - kf * v.y;
    s.slope[kPressure][j] = kf * v.slope;
  }
}

// The curves' values at the eleven stations.
std::array<ElementCurve::Values, 11> StationValues(const ElementCurve& curve, const SpanBasis& basis) {
  std::array<ElementCurve::Values, 11> stations;
  for (int n = 1; n <= 11; ++n) {
    const SpanBasis::SamplePoint p = basis.Station(n);
    Orders o;
    curve.Settlements(p.at, p.mirrored, p.beyondMiddle, o);
    stations[n - 1] = curve.Scaled(o);
  }
  return stations;
}

// The samples station n (1 to 11) stands for: the tenth of the span about
// it, half of that at the element's ends.
std::pair<int, int> StationStretch(int n) { return {std::max(0, 4 * (n - 1) - 2), std::min(kGrid, 4 * (n - 1) + 2)}; }

// The larger in magnitude (the positive one where they tie).
double Larger(double hi, double lo) { return hi >= -lo ? hi : lo; }

// The largest and least value of each quantity over each station's stretch.
struct StretchBounds {
  std::array<std::array<double, kQuantities>, 11> most, least;
  double Designed(int n, int k) const { return Larger(most[n - 1][k], least[n - 1][k]); }
};

// The bounds as the stations and samples have them, and, at the middle,
// where a mid-span load breaks the shear, just beyond it. (X/L = 1/2 is the
// sample kGrid / 2: Λ / 2 to the bit.)
void SampledBounds(const ElementCurve& curve, const SpanBasis& basis, const ElementSamples& s,
                   const std::array<ElementCurve::Values, 11>& stations, double kf, StretchBounds& b) {
  std::array<double, kQuantities> middle;
  {
    const BasisAt& at = basis.samples[kGrid / 2];
    const CurvePoint pt{at, at, true};
    for (int k = 0; k < kQuantities; ++k) middle[k] = Quantity(curve, pt, k, kf);
  }
  for (int n = 1; n <= 11; ++n) {
    const ElementCurve::Values& v = stations[n - 1];
    const auto [first, last] = StationStretch(n);
    std::array<double, kQuantities>&hi = b.most[n - 1], &lo = b.least[n - 1];
    hi = lo = {v.M, v.V, kf * v.y};
    for (int k = 0; k < kQuantities; ++k) {
      for (int j = first; j <= last; ++j) {
        hi[k] = std::max(hi[k], s.value[k][j]);
        lo[k] = std::min(lo[k], s.value[k][j]);
      }
      if (n == 6) {
        hi[k] = std::max(hi[k], middle[k]);
        lo[k] = std::min(lo[k], middle[k]);
      }
    }
  }
}

// Bit j of a quantity's crossings: its slope changes sign between samples
// j and j + 1 (told without a branch for each pair, as few of them do).
std::array<std::uint64_t, kQuantities> SlopeCrossings(const ElementSamples& s) {
  std::array<std::uint64_t, kQuantities> crossings{};
  for (int k = 0; k < kQuantities; ++k)
    for (int j = 0; j < kGrid; ++j) {
      const double a = s.slope[k][j], b = s.slope[k][j + 1];
      crossings[k] |= static_cast<std::uint64_t>(((a < 0) & (b > 0)) | ((a > 0) & (b < 0))) << j;
    }
  return crossings;
}

// The slab's transverse strip: it cantilevers from the face of the
// connecting beam (IS 456 34.2.3.1); a flat slab's columns carry no size:
// from the column line.
struct TransverseStrip {
  double w, cantilever, L;
  TransverseStrip(const DesignData& dd, double B, double L)
      : w(dd.ftgType == 1 ? dd.footingBreadth : B),
        cantilever(dd.ftgType == 1 ? std::max(0.0, std::max(dd.side1, dd.side2) - B / 2.0)
                                   : std::max(dd.side1, dd.side2)),
        L(L) {}
  // The cantilever's moment under the pressure p on the element.
  double Moment(double p) const { return (p / w) * F(0.05f) * cantilever * cantilever * L; }
};

// The turning-point searches between an element's samples and what they
// could change: the element's curve and samples, the designers of its two
// directions, and which searches are sought.
struct SearchPlan {
  const ElementCurve& curve;
  SpanBasis& basis;
  const ElementSamples& samples;
  const TermSizes sizes;
  bool midSpanLoad;
  double kf;
  const SectionDesigner& longitudinal;
  const SectionDesigner& transverse;
  const TransverseStrip& strip;
  TurningPoints sought;
};

// Where whatever the searches find leaves the section's face as the samples
// have it and the minimum steel governing there, the design is that of the
// samples: the searches are spared.
bool SearchesSpared(const SearchPlan& plan, int k, double base, double lowest, double highest) {
  const double extent = std::max(-lowest, highest);
  if (!std::isfinite(extent)) return false;
  if (k == kMoment)
    return base < 0 ? highest < 0 && plan.longitudinal.MinimumGoverns(-extent)
                    : lowest >= 0 && plan.longitudinal.MinimumGoverns(extent);
  if (k == kPressure) {
    const TransverseStrip& strip = plan.strip;
    return strip.Moment(base) <= 0
               ? strip.Moment(highest) <= 0 && plan.transverse.MinimumGoverns(strip.Moment(-extent))
               : strip.Moment(lowest) > 0 && plan.transverse.MinimumGoverns(strip.Moment(extent));
  }
  return false;
}

// The searches of station n's stretch for quantity k, placed from
// searches[count] on; how many of them are wanted. A search is wanted where
// the quantity's slope changes sign between samples, unless what it can find
// cannot change the stretch's design (TurningPointReach).
int StretchSearches(const SearchPlan& plan, const StretchBounds& b, std::uint64_t crossings, int k, int n,
                    std::array<TurningPoint, kQuantities * kGrid>& searches, int count) {
  const auto [first, last] = StationStretch(n);
  const double base = b.Designed(n, k), size = std::fabs(base);
  const bool needed = plan.sought == TurningPoints::Needed;
  // The searches whose values could outdo the samples, and what they could
  // come to.
  int wanted = 0;
  double lowest = base, highest = base;
  const std::uint64_t inStretch = ((std::uint64_t{1} << last) - 1) & ~((std::uint64_t{1} << first) - 1);
  for (std::uint64_t left = crossings & inStretch; left != 0; left &= left - 1) {
    const int j = std::countr_zero(left);
    const double a = plan.samples.slope[k][j], c = plan.samples.slope[k][j + 1];
    if (needed) {
      const Range r =
          TurningPointReach(plan.curve, plan.basis, plan.samples.orders, plan.sizes, k, j, plan.midSpanLoad, plan.kf);
      if (std::fabs(r.lo) < size && std::fabs(r.hi) < size) continue;  // never the larger
      lowest = std::min(lowest, r.lo);
      highest = std::max(highest, r.hi);
    }
    searches[static_cast<size_t>(count + wanted++)] =
        TurningPoint(k, static_cast<double>(j) / kGrid, a, static_cast<double>(j + 1) / kGrid, c);
  }
  if (needed && wanted > 0 && SearchesSpared(plan, k, base, lowest, highest)) return 0;
  return wanted;
}

// The turning points between the samples: each found where its value
// widens the bounds of the stretches it lies in. The searches are
// independent: they step together, so that the processor works on several
// at once instead of waiting on each step's exponential and sines before
// the next.
void SearchTurningPoints(const SearchPlan& plan, StretchBounds& b) {
  const std::array<std::uint64_t, kQuantities> crossings = SlopeCrossings(plan.samples);
  std::array<TurningPoint, kQuantities * kGrid> searches;
  int count = 0;
  for (int k = 0; k < kQuantities; ++k)
    for (int n = 1; n <= 11; ++n) count += StretchSearches(plan, b, crossings[k], k, n, searches, count);
  const double load = plan.curve.Load();
  for (bool stepped = true; stepped;) {
    stepped = false;
    for (int x = 0; x < count; ++x)
      stepped = searches[static_cast<size_t>(x)].Step(plan.curve, plan.kf, load) || stepped;
  }
  for (int x = 0; x < count; ++x) {
    const TurningPoint& search = searches[static_cast<size_t>(x)];
    const Extreme tp = search.Found(plan.curve, plan.kf);
    const int k = search.Quantity();
    for (int n = 1; n <= 11; ++n) {
      const double lo = static_cast<double>(StationStretch(n).first) / kGrid,
                   hi = static_cast<double>(StationStretch(n).second) / kGrid;
      if (tp.t >= lo && tp.t <= hi) {
        b.most[n - 1][k] = std::max(b.most[n - 1][k], tp.value);
        b.least[n - 1][k] = std::min(b.least[n - 1][k], tp.value);
      }
    }
  }
}

// Each station's sections designed for the largest values of the tenth of
// the span it stands for (half of that at the element's ends), so that a
// peak between stations is designed for where it is; the station's own
// values reported beside them.
std::array<StationResult, 11> DesignStations(const ElementQuantities& q, const DesignData& dd, double B,
                                             const std::array<ElementCurve::Values, 11>& stations,
                                             const StretchBounds& b, const SectionDesigner& longitudinal,
                                             const SectionDesigner& transverse, const TransverseStrip& strip) {
  // tau_c of the steel of the station before, which the next mostly repeats.
  bool taucKnown = false;
  double taucSteel = 0, tauc = 0;
  std::array<StationResult, 11> out;
  for (int n = 1; n <= 11; ++n) {
    StationResult& r = out[n - 1];
    r.xl = StationXL(n);
    const ElementCurve::Values& v = stations[n - 1];
    r.y = v.y;
    const double p = q.kf * v.y;
    const double M = v.M;
    const double V = v.V;
    const double Md = b.Designed(n, kMoment), Vd = b.Designed(n, kShear), pd = b.Designed(n, kPressure);

    r.Md = Md;
    r.longitudinal = longitudinal.Design(Md);
    if (!taucKnown || Bits(r.longitudinal.pt) != Bits(taucSteel)) {
      taucKnown = true;
      taucSteel = r.longitudinal.pt;
      tauc = TAUCRJ(taucSteel, dd.fck);
    }
    r.tauc = tauc;
    const double shearArea = B * 1000.0 * longitudinal.EffectiveDepth(Md);  // b d, mm²
    r.tauv = std::fabs(Vd * dd.sf) * 1000.0 / shearArea;
    r.Vus = (r.tauv > r.tauc) ? (std::fabs(Vd) * 1000.0 * dd.sf - r.tauc * shearArea) / 1000.0 : 0.0;
    const double MT = strip.Moment(p);
    r.transverse = transverse.Design(strip.Moment(pd));
    const double sbc = std::fabs(p / strip.w);

    r.p = ZeroSmall(p);
    r.sbc = ZeroSmall(sbc);
    r.M = ZeroSmall(M);
    r.MT = ZeroSmall(MT);
    r.V = ZeroSmall(V);
  }
  return out;
}
}  // namespace

struct SpanMemo::Tables {
  // Each Λ met or known to recur (to the bit), with its basis once a second
  // element has it or from the first where it is known to recur: a Λ that
  // does not recur costs no more than the look-up.
  std::unordered_map<std::uint64_t, std::unique_ptr<SpanBasis>> met;
};

SpanMemo::SpanMemo() : tables_(std::make_unique<Tables>()) {}
SpanMemo::SpanMemo(const Model& m) : SpanMemo() {
  std::unordered_map<std::uint64_t, int> elements;
  for (int e = 1; e <= m.NMEMB; ++e) {
    const std::uint64_t Lam = Bits(ElementProps(m, e).Lam);
    if (++elements[Lam] == 2) tables_->met.try_emplace(Lam);
  }
}
SpanMemo::~SpanMemo() = default;

std::array<StationResult, 11> ElementStations(const Model& m, const ElementQuantities& q, int e, SpanMemo* memo,
                                              TurningPoints sought) {
  const Element& el = m.elements[e];
  const Material& mat = m.materials[el.mat];
  const DesignData& dd = m.design;
  const ElementShape shape = ShapeOf(m, q, e);
  const ElementCurve curve(shape, q);
  const double Lam = q.Lam;
  const double B = mat.B;
  const TransverseStrip strip(dd, B, q.L);
  const SectionDesigner longitudinal(mat, dd, q.L, 1), transverse(mat, dd, q.L, 2);

  // The basis at the samples and stations: kept for a Λ met before,
  // formed afresh for one met first.
  std::optional<SpanBasis> fresh;
  SpanBasis* basis = nullptr;
  if (memo) {
    const auto [met, first] = memo->tables_->met.try_emplace(Bits(Lam));
    if (!first) {
      if (!met->second) met->second = std::make_unique<SpanBasis>(Lam);
      basis = met->second.get();
    }
  }
  if (!basis) basis = &fresh.emplace(Lam);
  const bool midSpanLoad = curve.P() != 0.0;

  ElementSamples samples;
  SampleElement(curve, *basis, midSpanLoad, q.kf, samples);
  const std::array<ElementCurve::Values, 11> stations = StationValues(curve, *basis);
  StretchBounds bounds;
  SampledBounds(curve, *basis, samples, stations, q.kf, bounds);
  const SearchPlan plan{curve,  *basis, samples, SizesOf(shape), midSpanLoad, q.kf, longitudinal, transverse,
                        strip, sought};
  SearchTurningPoints(plan, bounds);
  return DesignStations(q, dd, B, stations, bounds, longitudinal, transverse, strip);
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

namespace {

// The loads' side of the balance and the scales it is judged on; returns the
// leftmost node's x, about which the moments are taken.
double BalanceOfLoads(const Model& m, SoilBalance& b) {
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
  return x0;
}

// The pressure along an element is integrated by Simpson's rule with at most
// a quarter of a unit of lambda x per interval; the count is a multiple of 4,
// so that mid-span, where a mid-span load kinks the shape, is a panel's end.
int SimpsonIntervals(const ElementQuantities& q) {
  return 4 * std::max(3, static_cast<int>(std::min(std::ceil(q.Lam), kMaxLambdaL)));
}
double SimpsonWeight(int k, int n, double h) { return (k == 0 || k == n ? 1.0 : k % 2 ? 4.0 : 2.0) * h / 3.0; }

// ---- Estimates of the settlement, with bounds on their difference from the
// values the stations and the balance form.
//
// The values are sums of terms as large as cosh ξ times the coefficients,
// which cancel to a far smaller settlement. An estimate that folds the terms
// together and steps the basis along the element costs a fraction of the
// values themselves; it rounds differently, but its difference from them
// stays within a few thousand units of the last place of those terms.
// Where that bound leaves a decision in doubt, the value itself is formed.

constexpr double kEstimateBound = 0x1p13 * kUnit;  // the bound, per size of the terms

// One more derivative in ξ of a combination of the basis: d/dξ of cosh ξ cos ξ
// is sinh ξ cos ξ - cosh ξ sin ξ, and so on.
Basis Raised(const Basis& f) { return {f.cs + f.sc, f.ss - f.cc, f.cc + f.ss, f.cs - f.sc}; }
double Combine(const Basis& f, const BasisAt& at) { return f.cc * at.CC + f.cs * at.CS + f.sc * at.SC + f.ss * at.SS; }

// An element's settlement and its derivatives in ξ (orders 0 to 3) folded
// into one combination per part: the end displacements with the uniform
// load, the mid-span load (taken at the mirrored point beyond the middle,
// its odd derivatives reversed) and, in the settlement, the uniform load's
// constant. The sizes bound every term the station values add (TermSizes).
struct FoldedShape {
  std::array<Basis, 4> main, midSpan;
  double constant = 0;
  std::array<double, 4> mainSize{}, midSpanSize{};
  double constantSize = 0;
};

FoldedShape Fold(const ElementShape& f) {
  FoldedShape r;
  const double Q = f.Q * f.loadScale, P = f.P * f.loadScale;
  Basis main;
  main.cc = f.Nwi.cc * f.wi + f.Nti.cc * f.ti + f.Nwj.cc * f.wj + f.Ntj.cc * f.tj + f.Yu.cc * Q;
  main.cs = f.Nwi.cs * f.wi + f.Nti.cs * f.ti + f.Nwj.cs * f.wj + f.Ntj.cs * f.tj + f.Yu.cs * Q;
  main.sc = f.Nwi.sc * f.wi + f.Nti.sc * f.ti + f.Nwj.sc * f.wj + f.Ntj.sc * f.tj + f.Yu.sc * Q;
  main.ss = f.Nwi.ss * f.wi + f.Nti.ss * f.ti + f.Nwj.ss * f.wj + f.Ntj.ss * f.tj + f.Yu.ss * Q;
  Basis midSpan{f.Yp.cc * P, f.Yp.cs * P, f.Yp.sc * P, f.Yp.ss * P};
  const TermSizes sizes = SizesOf(f);
  for (size_t n = 0; n < 4; ++n) {
    r.main[n] = main;
    r.midSpan[n] = midSpan;
    r.mainSize[n] = kOrderSize[n] * sizes.main;
    r.midSpanSize[n] = kOrderSize[n] * sizes.midSpan;
    main = Raised(main);
    midSpan = Raised(midSpan);
  }
  r.constant = Q;
  r.constantSize = sizes.constant;
  return r;
}

// The basis at ξ_k = k Λ / N, k = 0 to N, as powers of the step
// e^((±1 + i) Λ / N), and cosh ξ_k a little above. Each power adds a few
// units of the last place to the one before, so the basis stays within
// (8 N + 64) units of cosh ξ_k of the basis at ξ_k as any k Λ / N rounds.
void StepBasis(double Lam, int N, BasisAt* at, double* cosh) {
  const double h = Lam / N;
  const double e = std::exp(h), c = std::cos(h), s = std::sin(h);
  const double upRe = e * c, upIm = e * s, downRe = c / e, downIm = s / e;
  double uRe = 1, uIm = 0, dRe = 1, dIm = 0, grow = 1, shrink = 1;
  for (int k = 0; k <= N; ++k) {
    if (k > 0) {
      const double re = uRe * upRe - uIm * upIm, im = uRe * upIm + uIm * upRe;
      uRe = re;
      uIm = im;
      const double dre = dRe * downRe - dIm * downIm, dim = dRe * downIm + dIm * downRe;
      dRe = dre;
      dIm = dim;
      grow *= e;
      shrink /= e;
    }
    at[k].CC = 0.5 * (uRe + dRe);
    at[k].CS = 0.5 * (uIm + dIm);
    at[k].SC = 0.5 * (uRe - dRe);
    at[k].SS = 0.5 * (uIm - dIm);
    cosh[k] = 0.5 * (grow + shrink) * (1.0 + 0x1p-20);
  }
}

}  // namespace

SoilBalance BalanceOfSoil(const Model& m) {
  SoilBalance b;
  const double x0 = BalanceOfLoads(m, b);
  std::vector<BasisAt> points;
  for (int e = 1; e <= m.NMEMB; ++e) {
    const ElementQuantities q = ElementProps(m, e);
    const ElementShape f = ShapeOf(m, q, e);
    const double xi0 = m.x[m.elements[e].i];
    const int n = SimpsonIntervals(q);
    const double h = q.L / n;
    // Beyond the middle the mid-span solution is taken at point n - k,
    // whose basis is already formed.
    points.resize(static_cast<size_t>(n) + 1);
    for (int k = 0; k <= n; ++k) {
      const double xi = q.Lam * k / n;
      const BasisAt& at = points[static_cast<size_t>(k)] = BasisAt(xi);
      const BasisAt& mirrored = 2 * k <= n ? at : points[static_cast<size_t>(n - k)];
      const double y = Derivative<0>(f.Nwi, at) * f.wi + Derivative<0>(f.Nti, at) * f.ti +
                       Derivative<0>(f.Nwj, at) * f.wj + Derivative<0>(f.Ntj, at) * f.tj +
                       ((1.0 + Derivative<0>(f.Yu, at)) * f.Q + Derivative<0>(f.Yp, mirrored) * f.P) * f.loadScale;
      const double weight = SimpsonWeight(k, n, h);
      const double p = q.kf * y;
      b.reaction += weight * p;
      b.reactionMoment += weight * p * (xi0 + h * k - x0);
    }
  }
  return b;
}

bool SoilSurelyBalances(const Model& m, double tolerance) {
  SoilBalance b;
  const double x0 = BalanceOfLoads(m, b);
  if (!(b.forceScale > 0)) return true;
  // The reaction as BalanceOfSoil sums it, from estimates of the
  // settlement, and how far its sums may lie from BalanceOfSoil's: the
  // estimates' bounds, and the rounding of both running sums.
  double reaction = 0, moment = 0, reactionOff = 0, momentOff = 0, reactionSize = 0, momentSize = 0;
  long long terms = 0;
  std::array<BasisAt, 4 * static_cast<int>(kMaxLambdaL) + 1> at;
  std::array<double, 4 * static_cast<int>(kMaxLambdaL) + 1> cosh;
  for (int e = 1; e <= m.NMEMB; ++e) {
    const ElementQuantities q = ElementProps(m, e);
    const int n = SimpsonIntervals(q);
    if (!(n >= 12 && n < static_cast<int>(at.size()))) return false;
    const FoldedShape f = Fold(ShapeOf(m, q, e));
    const double xi0 = m.x[m.elements[e].i];
    const double h = q.L / n;
    StepBasis(q.Lam, n, at.data(), cosh.data());
    for (int k = 0; k <= n; ++k) {
      const int mirrored = 2 * k <= n ? k : n - k;
      const double y = f.constant + Combine(f.main[0], at[static_cast<size_t>(k)]) +
                       Combine(f.midSpan[0], at[static_cast<size_t>(mirrored)]);
      const double yOff = kEstimateBound * (f.mainSize[0] * cosh[static_cast<size_t>(k)] +
                                            f.midSpanSize[0] * cosh[static_cast<size_t>(mirrored)] + f.constantSize);
      const double weight = SimpsonWeight(k, n, h);
      const double p = q.kf * y;
      const double arm = std::fabs(xi0 + h * k - x0);
      reaction += weight * p;
      moment += weight * p * (xi0 + h * k - x0);
      reactionOff += weight * q.kf * yOff;
      momentOff += weight * q.kf * yOff * arm;
      reactionSize += weight * q.kf * (std::fabs(y) + yOff);
      momentSize += weight * q.kf * (std::fabs(y) + yOff) * arm;
      ++terms;
    }
  }
  const double rounding = 4.0 * static_cast<double>(terms + 16) * kUnit;
  reactionOff = 1.01 * reactionOff + rounding * reactionSize;
  momentOff = 1.01 * momentOff + rounding * momentSize;
  // Holds compares the rounded difference with the rounded limit: the
  // estimate's difference, widened by the bound and its own rounding, must
  // stay below that limit.
  const auto surely = [](double value, double load, double off, double limit) {
    return (std::fabs(value - load) * (1.0 + 4 * kUnit) + off) * (1.0 + 4 * kUnit) < limit;
  };
  return surely(reaction, b.load, reactionOff, tolerance * b.forceScale) &&
         surely(moment, b.loadMoment, momentOff, tolerance * b.momentScale);
}

}  // namespace padsolve
