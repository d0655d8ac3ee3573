// The footing's sections by IS 456, and the analysis between the stations
// that the design forces are taken from.
//
//   DesignFlexure(Mu, b, d, dc, fck, fy)   tension and compression steel of a
//                                          rectangular section (Annex G)
//   StationCurve(lambda, h, M0, V0, M1, V1)
//                                          the moment, shear and soil pressure
//                                          between two stations of an element
// Newtons and millimetres for the sections; kN, m for the curves.
#pragma once

#include <array>

namespace cfoot {

// xu,max / d of IS 456 38.1 for a steel grade.
double LimitingDepthRatio(double fy);
// The moment of resistance of a singly reinforced section b x d at the
// limiting depth of the neutral axis, N mm (IS 456 G-1.1 (c)).
double LimitingMoment(double b, double d, double fck, double fy);

struct FlexureSteel {
  double Ast = 0, Asc = 0;  // mm2
  bool doubly = false;      // the moment passes the limiting moment
  // False when the compression steel cannot be designed (its bars at or
  // beyond the neutral axis, or a depth that is not positive).
  bool designed = true;
};

// Steel of a rectangular section b x d under the factored moment Mu (N mm,
// its size), the compression bars at dc from the compression face: IS 456
// G-1.1 (b) below the limiting moment; beyond it the limiting section and
// compression steel at the stress of IS 456 Fig. 23 for its strain, less the
// concrete it displaces. No minimum is applied.
FlexureSteel DesignFlexure(double Mu, double b, double d, double dc, double fck, double fy);

// The overall depth (mm, up to the next 5 mm) at which a slab strip 1000 mm
// wide, its bars `below` mm above its underside to their centre, carries Mu
// (N mm) singly reinforced.
int DepthForLimitingMoment(double Mu, double below, double fck, double fy);

// Between two stations h apart (m) of an element with no load of its own,
// the settlement follows the beam on an elastic foundation, d4y/dx4 + 4
// lambda^4 y = 0; its values and the moments M = EI y'' at the two stations
// fix it. The curve gives the moment and its derivatives: the shear V = M'
// and the soil pressure p = M'' (compression positive, kN/m), as the solver
// signs them (y up, the moment sagging positive; kN, m).
class StationCurve {
 public:
  // The points a search between the stations samples: t = h i / kSamples.
  static constexpr int kSamples = 16;

  StationCurve(double lambda, double EI, double h, double y0, double M0, double y1, double M1);
  double Length() const { return h_; }
  double M(double t) const { return Value(t, 0); }
  double V(double t) const { return Value(t, 1); }
  double P(double t) const { return Value(t, 2); }
  // The n-th derivative of the moment at t (0 .. 3), t from the first station.
  double Value(double t, int derivative) const;
  // The same at the sample point i (0 .. kSamples), equal to Value(h i /
  // kSamples, derivative); the hyperbolic and circular functions of the
  // sample points are formed once for all the derivatives searched.
  double SampleValue(int i, int derivative) const;
  bool Solved() const { return solved_; }

  // cosh, sinh, cos and sin of one argument.
  struct Functions {
    double ch = 1, sh = 0, c = 1, s = 0;
  };

 private:
  double Combine(const Functions& at, int derivative) const;

  double lambda_ = 0, EI_ = 0, h_ = 0;
  double a_[4] = {0, 0, 0, 0};  // y as cosh cos, cosh sin, sinh cos, sinh sin of lambda t
  bool solved_ = false;
  mutable std::array<Functions, kSamples + 1> samples_{};
  mutable bool sampled_ = false;
};

// A value of a curve and where it lies.
struct CurveExtreme {
  double t = 0, value = 0;
};
// The smallest and the largest of derivative n of the moment in [0, h] of a
// curve, each with where it lies: at an end, or where derivative n + 1
// changes sign (one search of where it turns gives both).
struct CurveRange {
  CurveExtreme least, most;
};
CurveRange CurveRangeOf(const StationCurve& curve, int derivative);

// The points in (0, h) where derivative n of the moment changes sign, in order.
int CurveZeros(const StationCurve& curve, int derivative, double* zeros, int capacity);

}  // namespace cfoot
