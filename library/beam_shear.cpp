#include "beam_shear.h"

#include <algorithm>
#include <cmath>

#include "beam_records.h"

namespace engine {
double TauCMax(double fck) {
  if (fck <= 15) return 2.5;
  if (fck <= 20) return 2.8;
  if (fck <= 25) return 3.1;
  if (fck <= 30) return 3.5;
  if (fck <= 35) return 3.7;
  return 4.0;
}

double TauC(double fck, double pt) {
  // No tension steel: the concrete alone is given no shear strength (the
  // limit of the formula as pt falls to 0).
  if (!(pt > 0)) return 0;
  // Table 19 ends at "3.00 and above"; beta below 1 would run above it.
  if (pt > 3) pt = 3;
  double beta = 0.8 * fck / (6.89 * pt);
  if (beta < 1) beta = 1;
  return 0.85 * std::sqrt(0.8 * fck) * (std::sqrt(1 + 5 * beta) - 1) / (6 * beta);
}

TorsionCore CoreOf(double b, double D, double cover, double phi, double topCorner,
                   double bottomCorner) {
  TorsionCore core;
  const double inside = cover + phi;  // face to the bars
  core.b1 = b - 2 * inside - std::max(topCorner, bottomCorner);
  core.d1 = D - 2 * inside - (topCorner + bottomCorner) / 2;
  const double across = b - 2 * cover - phi, down = D - 2 * cover - phi;
  core.x1 = std::min(across, down);
  core.y1 = std::max(across, down);
  return core;
}

int BeamShear(double b, double d, double pt, double* spacing, double Tu, double Vu,
              const TorsionCore& core) {
  const double fck = BeamData.Fck;
  const double fys = BeamData.Fys;
  const double phi = BeamData.ShearDia;
  const double legs = BeamSettings.Legs;
  const double T = std::fabs(Tu);
  const double V = std::fabs(Vu);

  *spacing = BeamData.NominalSpacing;
  const double Ve = V + 1.6 * T / b;
  const double tauVe = Ve / (b * d);
  if (tauVe > TauCMax(fck)) return 0;

  const double tauC = TauC(fck, pt);
  const double Asv = legs * 3.1415926535 * phi * phi / 4;
  const double Vus = Ve - tauC * b * d;
  if (Vus > 0) {
    const double sv = 0.87 * fys * Asv * d / Vus;
    if (sv < *spacing) *spacing = sv;
  }
  if (T == 0) return 1;

  double st = *spacing;
  if (tauVe > tauC) {
    // Closed stirrups for torsion and shear, IS 456 clause 41.4.3, on the
    // corner bars' core, and at least (tau_ve - tau_c) b sv / (0.87 fy).
    const double b1 = core.b1, d1 = core.d1;
    const double need = Asv / (T / (b1 * d1 * 0.87 * fys) + V / (2.5 * d1 * 0.87 * fys));
    st = std::min(st, need);
    st = std::min(st, 0.87 * fys * Asv / ((tauVe - tauC) * b));
  }
  // Clause 26.5.1.7(a): a member under torsion has closed stirrups at most
  // x1, (x1 + y1)/4 and 300 mm apart, whatever the shear stress.
  for (double limit : {core.x1, (core.x1 + core.y1) / 4, 300.0})
    if (limit < st) st = limit;
  *spacing = st;
  return 1;
}

}  // namespace engine

int beam_shr_dsn(double b, double d, double pt, double* spacing, double Tu, double Vu, double D) {
  const double corner = BeamData.MainDia;
  return engine::BeamShear(
      b, d, pt, spacing, Tu, Vu,
      engine::CoreOf(b, D, BeamSettings.ClearCover, BeamData.ShearDia, corner, corner));
}
