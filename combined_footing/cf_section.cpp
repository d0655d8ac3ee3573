#include "cf_section.h"

#include <algorithm>
#include <cmath>

#include "beam_flexure.h"

namespace cfoot {

double LimitingDepthRatio(double fy) { return fy <= 250 ? 0.53 : fy <= 415 ? 0.48 : 0.46; }

double LimitingMoment(double b, double d, double fck, double fy) {
  const double k = LimitingDepthRatio(fy);
  return 0.36 * k * (1 - 0.42 * k) * fck * b * d * d;
}

FlexureSteel DesignFlexure(double Mu, double b, double d, double dc, double fck, double fy) {
  FlexureSteel s;
  Mu = std::fabs(Mu);
  if (!(b > 0) || !(d > 0) || !(fck > 0) || !(fy > 0)) {
    s.designed = false;
    return s;
  }
  const double limit = LimitingMoment(b, d, fck, fy);
  if (Mu <= limit) {
    // IS 456 G-1.1 (b): Mu = 0.87 fy Ast d (1 - Ast fy / (b d fck)).
    const double root = std::max(0.0, 1 - 4.6 * Mu / (fck * b * d * d));
    s.Ast = 0.5 * fck / fy * (1 - std::sqrt(root)) * b * d;
    return s;
  }
  s.doubly = true;
  const double xu = LimitingDepthRatio(fy) * d;
  const double fsc = get_beam_stlstrs(0.0035 * (1 - dc / xu), fy);
  const double net = fsc - 0.446 * fck;
  if (!(dc < xu) || !(net > 0) || !(d > dc)) {
    s.designed = false;
    return s;
  }
  s.Asc = (Mu - limit) / (net * (d - dc));
  s.Ast = 0.36 * fck * b * xu / (0.87 * fy) + s.Asc * net / (0.87 * fy);
  return s;
}

int DepthForLimitingMoment(double Mu, double below, double fck, double fy) {
  const double k = LimitingDepthRatio(fy);
  const double d = std::sqrt(std::fabs(Mu) / (0.36 * k * (1 - 0.42 * k) * fck * 1000.0));
  const double D = std::ceil((d + below) / 5.0) * 5.0;
  return std::isfinite(D) ? static_cast<int>(std::min(D, 1e9)) : 0;
}

namespace {

// A combination of cosh cos, cosh sin, sinh cos, sinh sin of xi.
struct Basis {
  double cc = 0, cs = 0, sc = 0, ss = 0;
};

// The derivative in xi of a combination.
Basis Derive(const Basis& f) {
  return {f.cs + f.sc, f.ss - f.cc, f.cc + f.ss, f.cs - f.sc};
}

StationCurve::Functions FunctionsAt(double xi) {
  return {std::cosh(xi), std::sinh(xi), std::cos(xi), std::sin(xi)};
}

double At(const Basis& f, const StationCurve::Functions& x) {
  return f.cc * x.ch * x.c + f.cs * x.ch * x.s + f.sc * x.sh * x.c + f.ss * x.sh * x.s;
}

// Solves the 4 x 4 system a x = r in place (partial pivoting); false when singular.
bool Solve4(double a[4][4], double r[4]) {
  for (int c = 0; c < 4; ++c) {
    int p = c;
    for (int i = c + 1; i < 4; ++i)
      if (std::fabs(a[i][c]) > std::fabs(a[p][c])) p = i;
    if (!(std::fabs(a[p][c]) > 0)) return false;
    if (p != c) {
      for (int j = 0; j < 4; ++j) std::swap(a[c][j], a[p][j]);
      std::swap(r[c], r[p]);
    }
    for (int i = c + 1; i < 4; ++i) {
      const double f = a[i][c] / a[c][c];
      for (int j = c; j < 4; ++j) a[i][j] -= f * a[c][j];
      r[i] -= f * r[c];
    }
  }
  for (int c = 3; c >= 0; --c) {
    double v = r[c];
    for (int j = c + 1; j < 4; ++j) v -= a[c][j] * r[j];
    r[c] = v / a[c][c];
  }
  for (int c = 0; c < 4; ++c)
    if (!std::isfinite(r[c])) return false;
  return true;
}

}  // namespace

StationCurve::StationCurve(double lambda, double EI, double h, double y0, double M0, double y1, double M1)
    : lambda_(lambda), EI_(EI), h_(h) {
  if (!(lambda > 0) || !(h > 0) || !(EI > 0) || !std::isfinite(lambda * h) || !std::isfinite(EI)) return;
  const double xi = lambda * h;
  // Rows: the settlement and its second derivative in xi (the moment over
  // EI lambda^2) at both stations, each a combination of the four basis
  // functions.
  const Basis unit[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  const double curvature = EI * lambda * lambda;
  double a[4][4], r[4] = {y0, M0 / curvature, y1, M1 / curvature};
  const Functions start = FunctionsAt(0), end = FunctionsAt(xi);
  for (int j = 0; j < 4; ++j) {
    const Basis second = Derive(Derive(unit[j]));
    a[0][j] = At(unit[j], start);
    a[1][j] = At(second, start);
    a[2][j] = At(unit[j], end);
    a[3][j] = At(second, end);
  }
  if (!Solve4(a, r)) return;
  std::copy(r, r + 4, a_);
  solved_ = true;
}

double StationCurve::Combine(const Functions& at, int derivative) const {
  // M = EI y'': derivative n of the moment is EI times derivative n + 2 of y.
  Basis f{a_[0], a_[1], a_[2], a_[3]};
  double scale = EI_;
  for (int n = 0; n < derivative + 2; ++n) {
    f = Derive(f);
    scale *= lambda_;
  }
  return scale * At(f, at);
}

double StationCurve::Value(double t, int derivative) const { return Combine(FunctionsAt(lambda_ * t), derivative); }

double StationCurve::SampleValue(int i, int derivative) const {
  if (!sampled_) {
    for (int k = 0; k <= kSamples; ++k) samples_[static_cast<std::size_t>(k)] = FunctionsAt(lambda_ * (h_ * k / kSamples));
    sampled_ = true;
  }
  return Combine(samples_[static_cast<std::size_t>(std::clamp(i, 0, kSamples))], derivative);
}

int CurveZeros(const StationCurve& curve, int derivative, double* zeros, int capacity) {
  // Between stations (lambda h at most 2.5) a derivative changes sign at
  // most a few times; 16 samples see each change, regula falsi (the
  // Illinois way) places it to a billionth of the interval.
  constexpr int kSamples = StationCurve::kSamples;
  const double h = curve.Length();
  int found = 0;
  double a = 0, fa = curve.SampleValue(0, derivative);
  for (int i = 1; i <= kSamples && found < capacity; ++i) {
    const double b = h * i / kSamples, fb = curve.SampleValue(i, derivative);
    if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) {
      double lo = a, hi = b, flo = fa, fhi = fb, t = a;
      int side = 0;
      for (int k = 0; k < 60 && hi - lo > 1e-9 * h; ++k) {
        t = (lo * fhi - hi * flo) / (fhi - flo);
        if (!(t > lo && t < hi)) t = 0.5 * (lo + hi);
        const double ft = curve.Value(t, derivative);
        if (ft == 0) break;
        if ((ft < 0) == (flo < 0)) {
          lo = t;
          flo = ft;
          if (side == 1) fhi /= 2;
          side = 1;
        } else {
          hi = t;
          fhi = ft;
          if (side == -1) flo /= 2;
          side = -1;
        }
      }
      zeros[found++] = t;
    }
    a = b;
    fa = fb;
  }
  return found;
}

CurveRange CurveRangeOf(const StationCurve& curve, int derivative) {
  const CurveExtreme start{0, curve.SampleValue(0, derivative)};
  CurveRange range{start, start};
  const auto consider = [&](double t, double v) {
    if (v < range.least.value) range.least = {t, v};
    if (v > range.most.value) range.most = {t, v};
  };
  consider(curve.Length(), curve.SampleValue(StationCurve::kSamples, derivative));
  double turns[8];
  const int n = CurveZeros(curve, derivative + 1, turns, 8);
  for (int i = 0; i < n; ++i) consider(turns[i], curve.Value(turns[i], derivative));
  return range;
}

}  // namespace cfoot
