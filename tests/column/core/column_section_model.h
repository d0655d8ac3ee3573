// An independent model of a rectangular column section for the column tests,
// written from IS 456 itself and sharing nothing with the design routines:
// the concrete's parabolic-rectangular block (38.1, 0.446 fck reached at a
// strain of 0.002), the strain limits of 39.1 (0.0035 at the compressed face
// while the neutral axis lies in the section, 0.002 at 3D/7 from it beyond),
// the steel's design curve of Fig. 23 for cold-worked bars (elastic to
// 0.8 fyd, then the stress at each inelastic strain of the figure), the
// concrete displaced by the bars, the section integrated in thin strips.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace section_model {

// A bar (or a row of bars): its position along the depth of bending from the
// centre, positive towards the compressed face, and its area.
struct Bar {
  double y;
  double area;
};

struct Section {
  double b, D;  // width and depth of bending, mm
  double fck, fy;
  std::vector<Bar> bars;
};

// Fig. 23: stress / fyd against the inelastic strain.
inline double SteelStress(double fy, double strain) {
  const double es = 2e5, fyd = fy / 1.15;
  const double ratio[] = {0.80, 0.85, 0.90, 0.95, 0.975, 1.0};
  const double inelastic[] = {0.0, 0.0001, 0.0003, 0.0007, 0.0010, 0.0020};
  const double e = std::fabs(strain);
  double stress = fyd;
  if (e <= ratio[0] * fyd / es) {
    stress = es * e;
  } else {
    for (int i = 1; i < 6; ++i) {
      const double e0 = ratio[i - 1] * fyd / es + inelastic[i - 1], e1 = ratio[i] * fyd / es + inelastic[i];
      if (e <= e1) {
        stress = fyd * (ratio[i - 1] + (ratio[i] - ratio[i - 1]) * (e - e0) / (e1 - e0));
        break;
      }
    }
  }
  return strain < 0 ? -stress : stress;
}

inline double ConcreteStress(double fck, double strain) {
  if (strain <= 0) return 0;
  if (strain >= 0.002) return 0.446 * fck;
  const double r = strain / 0.002;
  return 0.446 * fck * (2 * r - r * r);
}

// Strain at depth t from the compressed face for a neutral axis at depth xu.
inline double StrainAt(double xu, double D, double t) {
  if (xu <= D) return 0.0035 * (xu - t) / xu;
  return 0.002 * (xu - t) / (xu - 3 * D / 7);
}

struct Resultant {
  double P, M;  // axial force (compression positive) and moment about the centre
};

inline Resultant Forces(const Section& s, double xu, int strips = 600) {
  Resultant r{0, 0};
  const double h = s.D / strips;
  for (int i = 0; i < strips; ++i) {
    const double t = (i + 0.5) * h;
    const double f = ConcreteStress(s.fck, StrainAt(xu, s.D, t)) * s.b * h;
    r.P += f;
    r.M += f * (s.D / 2 - t);
  }
  for (const Bar& bar : s.bars) {
    const double t = s.D / 2 - bar.y;
    const double e = StrainAt(xu, s.D, t);
    const double f = (SteelStress(s.fy, e) - ConcreteStress(s.fck, e)) * bar.area;
    r.P += f;
    r.M += f * bar.y;
  }
  return r;
}

// Moment capacity under Pu (the neutral axis where the section's axial force
// is Pu), or -1 when no neutral axis gives Pu.
inline double Capacity(const Section& s, double Pu) {
  double lo = 1e-4 * s.D, hi = 60 * s.D;
  if (Forces(s, hi).P < Pu || Forces(s, lo).P > Pu) return -1;
  for (int i = 0; i < 70; ++i) {
    const double mid = (lo + hi) / 2;
    (Forces(s, mid).P < Pu ? lo : hi) = mid;
  }
  return Forces(s, hi).M;
}

// Capacity with the compressed face on either side: the smaller.
inline double CapacityEitherWay(Section s, double Pu) {
  const double one = Capacity(s, Pu);
  for (Bar& bar : s.bars) bar.y = -bar.y;
  const double other = Capacity(s, Pu);
  return std::min(one, other);
}

// Pb of IS 456 39.7.1.1: 0.0035 in the concrete and 0.002 in the outermost
// tension steel.
inline double BalancedLoad(const Section& s) {
  double outer = s.D / 2;
  for (const Bar& bar : s.bars) outer = std::min(outer, bar.y);
  const double d = s.D / 2 - outer;
  return Forces(s, 0.0035 / 0.0055 * d).P;
}

// Puz of IS 456 39.6 for a steel area As of a column of gross area Ag.
inline double Puz(double fck, double fy, double Ag, double As) { return 0.45 * fck * (Ag - As) + 0.75 * fy * As; }

// The bars of a steel percentage p (of gross area B.D) laid out as a design
// model over depth D with the bars' centres at the cover: half on each face
// across the bending, or spread evenly from cover to cover along the two
// faces (n positions), or the four-face arrangement of 0.3/0.1/.../0.3 in six
// rows.
inline std::vector<Bar> TwoFaces(double D, double cover, double As) {
  return {{D / 2 - cover, As / 2}, {-(D / 2 - cover), As / 2}};
}
inline std::vector<Bar> Spread(double D, double cover, double As, int n) {
  std::vector<Bar> bars;
  const double e = D / 2 - cover;
  for (int i = 0; i < n; ++i) bars.push_back({-e + 2 * e * i / (n - 1), As / n});
  return bars;
}
inline std::vector<Bar> SixRows(double D, double cover, double As) {
  std::vector<Bar> bars;
  const double e = D / 2 - cover;
  for (int i = 0; i < 6; ++i) bars.push_back({-e + 2 * e * i / 5, As * ((i == 0 || i == 5) ? 0.3 : 0.1)});
  return bars;
}

// The least steel area (within 0.5 mm2) that lets `arrangement(As)` carry Pu
// with moment M on a section b x D; -1 when even maxArea does not.
template <class Arrangement>
double LeastSteel(double b, double D, double fck, double fy, double Pu, double M, double maxArea,
                  Arrangement arrangement) {
  auto carries = [&](double as) {
    Section s{b, D, fck, fy, arrangement(as)};
    return Capacity(s, Pu) >= M;
  };
  if (!carries(maxArea)) return -1;
  double lo = 0, hi = maxArea;
  while (hi - lo > 0.5) {
    const double mid = (lo + hi) / 2;
    (carries(mid) ? hi : lo) = mid;
  }
  return hi;
}

// IS 456 39.6: the exponent of the interaction of biaxial bending.
inline double Alpha(double pu, double puz) {
  const double r = pu / puz;
  if (r <= 0.2) return 1;
  if (r >= 0.8) return 2;
  return 1 + (r - 0.2) / 0.6;
}

// A whole column for the checks of a design as built: its section, grades,
// factored load and moments (N, N.mm) and lengths (mm).
struct Column {
  double b, D, fck, fy, pu, mz, my, L, leffB, leffD;
};
// A bar where it stands: x along the breadth, y along the depth, from the
// centre (mm), and its area (mm2).
struct PlacedBar {
  double x, y, area;
};

// How much of the column the bars take, as IS 456 asks (at most 1 when they
// carry it), each bar's area taken `share` times: the axially loaded short
// column (no moment, both minimum eccentricities at most 0.05 of their
// dimensions) by Pu against 0.4 fck Ac + 0.67 fy Asc (39.3); otherwise each
// axis's design moment max(M, Pu e) with e = L/500 + dimension/30, at least
// 20 mm (25.4), plus its additional moment Pu D (leff/D)^2/2000 from a ratio
// of 12 (25.1.2, 39.7.1) reduced by k = (Puz - Pu)/(Puz - Pb) between 0 and 1
// (39.7.1.1), against the capacity under Pu of the bars with the compressed
// face on either side: on two faces the larger ratio of moment to capacity,
// each axis alone; on four faces the interaction of 39.6 with the minimum
// eccentricity about one axis at a time, the other axis's applied and
// additional moments beside it.
inline double Utilisation(const Column& c, const std::vector<PlacedBar>& bars, int faces, double share = 1) {
  double as = 0;
  for (const PlacedBar& bar : bars) as += bar.area * share;
  const double gross = c.b * c.D, puz = Puz(c.fck, c.fy, gross, as);
  if (!(c.pu < puz)) return HUGE_VAL;
  const double ez = c.L / 500 + c.D / 30, ey = c.L / 500 + c.b / 30;
  const double rz = c.leffD / c.D, ry = c.leffB / c.b;
  if (c.mz == 0 && c.my == 0 && rz < 12 && ry < 12 && ez / c.D <= 0.05 && ey / c.b <= 0.05)
    return c.pu / (0.4 * c.fck * (gross - as) + 0.67 * c.fy * as);
  struct Axis {
    double m, me, add, capacity;
  };
  auto axis = [&](bool y) {
    const double depth = y ? c.b : c.D, ratio = y ? ry : rz;
    Section s{y ? c.D : c.b, depth, c.fck, c.fy, {}};
    for (const PlacedBar& bar : bars) s.bars.push_back({y ? bar.x : bar.y, bar.area * share});
    const double capacity = CapacityEitherWay(s, c.pu);
    double pb = BalancedLoad(s);
    for (Bar& bar : s.bars) bar.y = -bar.y;
    pb = std::max(pb, BalancedLoad(s));
    const double madd = ratio >= 12 ? c.pu * depth * ratio * ratio / 2000 : 0;
    const double k = std::clamp((puz - c.pu) / (puz - pb), 0.0, 1.0);
    return Axis{std::fabs(y ? c.my : c.mz), c.pu * std::max(c.L / 500 + depth / 30, 20.0), k * madd, capacity};
  };
  const Axis z = axis(false), y = axis(true);
  if (!(z.capacity > 0) || !(y.capacity > 0)) return HUGE_VAL;
  if (faces == 2) return std::max((std::max(z.m, z.me) + z.add) / z.capacity, (std::max(y.m, y.me) + y.add) / y.capacity);
  const double alpha = Alpha(c.pu, puz);
  auto sum = [&](double mz, double my) { return std::pow(mz / z.capacity, alpha) + std::pow(my / y.capacity, alpha); };
  return std::max(sum(std::max(z.m, z.me) + z.add, y.m + y.add), sum(z.m + z.add, std::max(y.m, y.me) + y.add));
}

// The least share of the bars' areas (within 0.001) at which they carry the
// column; -1 when the bars themselves do not.
inline double LeastShare(const Column& c, const std::vector<PlacedBar>& bars, int faces) {
  if (Utilisation(c, bars, faces) > 1) return -1;
  double lo = 0, hi = 1;
  while (hi - lo > 0.001) {
    const double mid = (lo + hi) / 2;
    (Utilisation(c, bars, faces, mid) <= 1 ? hi : lo) = mid;
  }
  return hi;
}

}  // namespace section_model
