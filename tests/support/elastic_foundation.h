// A beam of finite length on a Winkler foundation, free at both ends, under
// point loads: Hetényi's solution. The loads act on an infinite beam, and
// four forces at the ends (a force and a moment at each) make the ends free
// of moment and shear; the infinite beam's curves decay away from each load,
// so the model keeps its precision however long the beam is for its
// foundation. A model of its own for checking the analysis against: it
// shares nothing with the solver.
//
// Units are the caller's (kN and m in the tests). Loads and settlement are
// downward positive, the moment sagging positive (tension at the bottom),
// V = dM/dx, the soil pressure k w per unit length.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace testing_support {

class FreeBeamOnFoundation {
 public:
  struct Load {
    double x, P;  // from the left end; downward force
  };

  // lambda = (k / 4 E I)^(1/4); k the foundation stiffness per unit length.
  FreeBeamOnFoundation(double lambda, double k, double length, std::vector<Load> loads)
      : lambda_(lambda), k_(k), L_(length), loads_(std::move(loads)) {
    // Rows: M(0+), V(0+), M(L-), V(L-) of the end forces [Q0, C0, QL, CL],
    // which must cancel those of the loads.
    double a[4][5] = {};
    for (int row = 0; row < 4; ++row) {
      const double x = row < 2 ? 0.0 : L_;
      const bool shear = row % 2 == 1;
      const double inside = row < 2 ? 1.0 : -1.0;  // the beam lies right of 0, left of L
      for (int end = 0; end < 2; ++end) {
        const double at = end == 0 ? 0.0 : L_;
        const double s = at == x ? inside : (x > at ? 1.0 : -1.0);
        const double z = lambda_ * std::fabs(x - at);
        a[row][2 * end] = shear ? ForceV(z, s, 1.0) : ForceM(z, 1.0);
        a[row][2 * end + 1] = shear ? CoupleV(z, 1.0) : CoupleM(z, s, 1.0);
      }
      double loads = 0;
      for (const Load& l : loads_) {
        const double z = lambda_ * std::fabs(x - l.x), s = x > l.x ? 1.0 : -1.0;
        loads += shear ? ForceV(z, s, l.P) : ForceM(z, l.P);
      }
      a[row][4] = -loads;
    }
    for (int c = 0; c < 4; ++c) {
      int p = c;
      for (int r = c + 1; r < 4; ++r)
        if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
      for (int j = 0; j < 5; ++j) std::swap(a[c][j], a[p][j]);
      for (int r = 0; r < 4; ++r)
        if (r != c) {
          const double f = a[r][c] / a[c][c];
          for (int j = c; j < 5; ++j) a[r][j] -= f * a[c][j];
        }
    }
    for (int c = 0; c < 4; ++c) end_[c] = a[c][4] / a[c][c];
  }

  double M(double x) const { return Field(x, 0); }
  double V(double x) const { return Field(x, 1); }
  double W(double x) const { return Field(x, 2); }
  double Pressure(double x) const { return k_ * W(x); }

  // The largest (sign +1) or smallest (sign -1) value of f over [a, b] and
  // where it lies: `samples` steps, the best refined by golden-section search.
  static std::pair<double, double> Extreme(const std::function<double(double)>& f, double a, double b, double sign,
                                           int samples = 20000) {
    double best = a, value = sign * f(a);
    for (int i = 1; i <= samples; ++i) {
      const double x = a + (b - a) * i / samples, v = sign * f(x);
      if (v > value) {
        best = x;
        value = v;
      }
    }
    double lo = std::max(a, best - (b - a) / samples), hi = std::min(b, best + (b - a) / samples);
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    for (int i = 0; i < 80; ++i) {
      const double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
      if (sign * f(x1) >= sign * f(x2))
        hi = x2;
      else
        lo = x1;
    }
    const double x = 0.5 * (lo + hi);
    return sign * f(x) >= value ? std::pair<double, double>{x, f(x)} : std::pair<double, double>{best, sign * value};
  }

  // Where f changes sign in [a, b] (f(a) and f(b) of opposite signs).
  static double Zero(const std::function<double(double)>& f, double a, double b) {
    const bool negativeAtA = f(a) < 0;
    for (int i = 0; i < 200; ++i) {
      const double mid = 0.5 * (a + b);
      ((f(mid) < 0) == negativeAtA ? a : b) = mid;
    }
    return 0.5 * (a + b);
  }

 private:
  // Hetényi's functions of z = lambda |x - a|.
  static double A(double z) { return std::exp(-z) * (std::cos(z) + std::sin(z)); }
  static double B(double z) { return std::exp(-z) * std::sin(z); }
  static double C(double z) { return std::exp(-z) * (std::cos(z) - std::sin(z)); }
  static double D(double z) { return std::exp(-z) * std::cos(z); }
  // A downward force P at a, seen at x with z = lambda |x - a|, s the sign of x - a.
  double ForceM(double z, double P) const { return P / (4 * lambda_) * C(z); }
  double ForceV(double z, double s, double P) const { return -P / 2 * D(z) * s; }
  double ForceW(double z, double P) const { return P * lambda_ / (2 * k_) * A(z); }
  // A couple C at a.
  double CoupleM(double z, double s, double c) const { return c / 2 * D(z) * s; }
  double CoupleV(double z, double c) const { return -c * lambda_ / 2 * A(z); }
  double CoupleW(double z, double s, double c) const { return c * lambda_ * lambda_ / k_ * B(z) * s; }

  // 0 moment, 1 shear, 2 settlement at x inside the beam.
  double Field(double x, int what) const {
    double v = 0;
    const auto add = [&](double at, double P, double c) {
      // The right end's forces act on the beam from its right.
      const double z = lambda_ * std::fabs(x - at), s = (at == L_ && x >= L_) || x < at ? -1.0 : 1.0;
      if (what == 0) v += ForceM(z, P) + CoupleM(z, s, c);
      if (what == 1) v += ForceV(z, s, P) + CoupleV(z, c);
      if (what == 2) v += ForceW(z, P) + CoupleW(z, s, c);
    };
    add(0.0, end_[0], end_[1]);
    add(L_, end_[2], end_[3]);
    for (const Load& l : loads_) add(l.x, l.P, 0.0);
    return v;
  }

  double lambda_, k_, L_;
  std::vector<Load> loads_;
  double end_[4] = {0, 0, 0, 0};
};

}  // namespace testing_support
