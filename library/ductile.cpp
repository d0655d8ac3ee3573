#include "ductile.h"

#include <cmath>
#include <initializer_list>

#include "beam_flexure.h"

namespace engine {

int DuctileMainSteel(double b, const double d[6], double fck, double fy, float* area[6],
                     int* raised[6]) {
  float bd[6];
  double p[6];
  for (int i = 0; i < 6; ++i) {
    *raised[i] = 0;
    bd[i] = static_cast<float>(b * d[i]);
    p[i] = 100.0 * *area[i] / bd[i];
  }
  // The larger support top steel as passed, as an area (percent times depth).
  const double topArea = p[0] * d[0] > p[1] * d[1] ? p[0] * d[0] : p[1] * d[1];
  auto raise = [&](int i, double to) {
    if (p[i] < to) {
      p[i] = to;
      *raised[i] = 1;
    }
  };

  // IS 13920 clause 6.2.1: minimum tension steel on any face at any section.
  // The bottom faces are included: the mid-span bottom is the main tension
  // steel, and the support bottoms take tension when the sway reverses.
  const double pmin = 0.24 * std::sqrt(fck) * 100 / fy;
  for (int i = 0; i < 6; ++i) raise(i, pmin);
  // Clause 6.2.2: at most 2.5 per cent.
  int over = 0;
  for (double v : p)
    if (v > 2.5) over = 1;
  // Clause 6.2.3: bottom steel at a support face at least half its top
  // steel, as a moment of resistance: half the area at the same depth.
  auto half = [&](int bottom, int top) { raise(bottom, p[top] * d[top] / d[bottom] / 2); };
  half(2, 0);
  half(5, 1);
  // Clause 6.2.4: a quarter of the larger support top steel on every face of
  // every section, so also at a support whose own moments are much smaller
  // (the outer end of an end span).
  for (int i : {4, 3, 1, 0, 2, 5}) raise(i, topArea / d[i] / 4);

  for (int i = 0; i < 6; ++i)
    if (*raised[i]) *area[i] = static_cast<float>(bd[i] * p[i] / 100);
  return over;
}

namespace {
// IS 456 38.1 (Fig. 21): concrete stress at a compressive strain.
double ConcreteStress(double strain, double fck) {
  if (!(strain > 0)) return 0;
  if (strain >= 0.002) return 0.447 * fck;
  const double r = strain / 0.002;
  return 0.447 * fck * (2 * r - r * r);
}

// Force of the top steel (compression positive) for a neutral axis xu.
double TopSteelForce(double Asc, double dc, double xu, double fck, double fy) {
  const double strain = 0.0035 * (1 - dc / xu);
  const double stress = get_beam_stlstrs(strain, fy);
  if (strain > 0) return Asc * (stress - ConcreteStress(strain, fck));
  return -Asc * stress;
}
}  // namespace

double MomentOfResistance(double b, double d, double As, double Asc, double dc, double fck,
                          double fy) {
  if (!(b > 0) || !(d > 0)) return 0;
  // Compression less tension: rises from below zero near the top to above
  // zero at xu = d, where the tension steel is unstrained.
  auto excess = [&](double xu) {
    const double fst = get_beam_stlstrs(0.0035 * (d / xu - 1), fy);
    return 0.362 * fck * b * xu + TopSteelForce(Asc, dc, xu, fck, fy) - fst * As;
  };
  double lo = 0, hi = d;
  for (int i = 0; i < 200 && hi - lo > 1e-9 * d; ++i) {
    const double mid = (lo + hi) / 2;
    (excess(mid) < 0 ? lo : hi) = mid;
  }
  const double xu = (lo + hi) / 2;
  if (!(xu > 0)) return 0;
  // Moments about the tension steel.
  return 0.362 * fck * b * xu * (d - 0.416 * xu) + TopSteelForce(Asc, dc, xu, fck, fy) * (d - dc);
}

DuctileShears HingeShears(double b, const HingeSection hinges[4], double span, double fck, double fy,
                          double w) {
  DuctileShears out;
  for (int i = 0; i < 4; ++i)
    out.moments[i] = MomentOfResistance(b, hinges[i].d, hinges[i].As, hinges[i].Asc, hinges[i].dc, fck, fy);
  const double* M = out.moments;
  // IS 13920 clause 6.3.3: gravity shear plus the sway shear of the hinges.
  const double V0 = 0.6 * w * span;
  const double a = 1.4 * (M[0] + M[1]) / span;
  const double c = 1.4 * (M[2] + M[3]) / span;
  out.left = std::fabs(V0 + c) >= std::fabs(V0 - a) ? V0 + c : V0 - a;
  out.right = std::fabs(V0 + a) >= std::fabs(V0 - c) ? V0 + a : V0 - c;
  out.sway = a > c ? a : c;
  return out;
}

void DuctileStirrupLimits(double dLeft, int diaLeft, double dMid, double dRight, int diaRight,
                          double* leftSpacing, double* midSpacing, double* rightSpacing,
                          double* zoneLength) {
  // IS 13920 clause 6.3.5: closely spaced stirrups over 2d at each end, at
  // most d/4 and eight diameters of the smallest bar apart, but need not be
  // closer than 100 mm; elsewhere at most d/2.
  auto endLimit = [](double d, int dia) {
    double s = d / 4;
    if (8.0 * dia < s) s = 8.0 * dia;
    if (s < 100) s = 100;
    return s;
  };
  const double zone = 2 * (dLeft > dRight ? dLeft : dRight);
  if (*zoneLength < zone) *zoneLength = zone;
  const double left = endLimit(dLeft, diaLeft), right = endLimit(dRight, diaRight);
  if (*leftSpacing > left) *leftSpacing = left;
  if (*rightSpacing > right) *rightSpacing = right;
  if (*midSpacing > dMid / 2) *midSpacing = dMid / 2;
}

}  // namespace engine

int check_ductile_main_steel_requirement(double b, double d, double fck, double fy, float* area1,
                                         int* raised1, float* area2, int* raised2, float* area3,
                                         int* raised3, float* area4, int* raised4, float* area5,
                                         int* raised5, float* area6, int* raised6) {
  float* area[6] = {area1, area2, area3, area4, area5, area6};
  int* raised[6] = {raised1, raised2, raised3, raised4, raised5, raised6};
  const double depth[6] = {d, d, d, d, d, d};
  return engine::DuctileMainSteel(b, depth, fck, fy, area, raised);
}

int get_ductile_shear_forces(double b, double d, double span, double Ast1, double Ast2,
                             double Ast3, double Ast4, double fck, double fy, double dc, double w,
                             double* Vleft, double* Vright) {
  const engine::HingeSection hinges[4] = {
      {Ast2, d, Ast1, dc}, {Ast3, d, Ast4, dc}, {Ast1, d, Ast2, dc}, {Ast4, d, Ast3, dc}};
  const engine::DuctileShears v = engine::HingeShears(b, hinges, span, fck, fy, w);
  if (!std::isfinite(v.left) || !std::isfinite(v.right)) return 0;
  *Vleft = v.left;
  *Vright = v.right;
  return 1;
}

void check_ductile_min_stirup_requirement(double d, int dia, double* leftSpacing,
                                          double* midSpacing, double* rightSpacing,
                                          double* zoneLength) {
  engine::DuctileStirrupLimits(d, dia, d, d, dia, leftSpacing, midSpacing, rightSpacing,
                               zoneLength);
}
