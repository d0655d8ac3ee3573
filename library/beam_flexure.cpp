#include "beam_flexure.h"

#include <cmath>
#include <cstdint>

#include "beam_records.h"
#include "numeric.h"

namespace {
constexpr double kEs = 200000.0;

int Grade(double fy) { return platform::SaturatingInt(fy); }

// Rectangular section under a moment only, its compression steel dc below the
// compression face; Ast and pt of the section.
void DesignRectangular(double Me, double b, double d, double dc, double* pt, double* Ast,
                       double* Asc) {
  const double fck = BeamData.Fck;
  const double fy = BeamData.Fy;
  const double k = BeamData.XuMaxRatio;
  *Asc = 0;
  const double bd2 = b * d * d;
  const double MuLim = 0.36 * k * (1 - 0.42 * k) * bd2 * fck;
  if (Me < MuLim) {
    // SP 16: Mu/bd2 = 0.87 fy (pt/100)(1 - 1.005 (fy/fck)(pt/100)), smaller root.
    const double a = 8.7435e-05 * (fy * fy / fck);
    const double bq = 0.0087 * fy;
    double p = (bq - std::sqrt(bq * bq - 4 * a * (Me / bd2))) / (2 * a);
    if (p < 85 / fy) p = 85 / fy;  // IS 456 clause 26.5.1.1
    *pt = p;
    *Ast = p * b * d / 100;
    return;
  }
  const double pt2 = ((Me - MuLim) / bd2) / ((1 - dc / d) * 0.87 * fy / 100);
  *pt = 36 * k * fck / (0.87 * fy) + pt2;
  *Ast = *pt * b * d / 100;
  // Steel at or below the limiting neutral axis is not in compression.
  const double strain = 0.0035 * (1 - dc / (k * d));
  const double fsc = strain > 0 ? get_beam_stlstrs(strain, fy) : 0;
  // Compression steel net of the concrete it displaces (IS 456 G-1.2); steel
  // too near the neutral axis to take more stress than that concrete does
  // not help, and no finite area will do.
  const double net = fsc - 0.446 * fck;
  if (!(pt2 > 0))
    *Asc = 0;
  else if (!(net > 0))
    *Asc = HUGE_VAL;
  else
    *Asc = (0.87 * fy / net) * pt2 * b * d / 100;
}
}  // namespace

double get_beam_stlstrs(double strain, double fy) {
  const double e = std::fabs(strain);
  switch (Grade(fy)) {
    case 250:
      return e <= 0.001 ? kEs * e : 0.87 * fy;
    case 415:
      if (e <= 0.00144) return kEs * e;
      if (e <= 0.0027) return 350 - (0.0027 - e) * (0.0027 - e) * 3.84e7;
      if (e <= 0.0034) return 350 + 10 * (e - 0.0027) / 0.0007;
      return 360.9;
    case 500:
      if (e <= 0.00175) return kEs * e;
      if (e <= 0.0031) return 422 - (0.0031 - e) * (0.0031 - e) * 39506172.84;
      if (e <= 0.0042) return 422 + 12.78 * (e - 0.0031) / 0.0011;
      return 434.8;
    default:
      return 0;
  }
}

namespace engine {

void RectangularFlexure(double Mu, double Tu, double b, double D, double d, double dc, double* pt,
                        double* Ast, double* Asc) {
  *Ast = 0;
  *Asc = 0;
  const double M = std::fabs(Mu);
  // Equivalent moment of the torsion, IS 456 clause 41.4.2.
  const double Mt = std::fabs(Tu) * (1 + D / b) / 1.7;
  double AstOpposite = 0;
  bool opposite = false;
  if (Mt > M) {
    // Clause 41.4.2.1: steel on the flexural compression face for Mt - Mu.
    double ptO = 0, ascO = 0;
    DesignRectangular(Mt - M, b, d, dc, &ptO, &AstOpposite, &ascO);
    opposite = true;
  }
  DesignRectangular(Mt + M, b, d, dc, pt, Ast, Asc);
  if (opposite) *Asc += AstOpposite;
}

double FlangeWidth(int type, double bw, double span, double beamSpacing, double Df) {
  const double l0 = 0.7 * span;
  const bool tee = static_cast<std::int16_t>(type) == 1;
  double bf = tee ? l0 / 6 + bw + 6 * Df : l0 / 12 + bw + 3 * Df;
  // The flange there is: half the clear distance to the next beam on each
  // side of a Tee, on the one side of an L beam.
  const double actual = tee ? beamSpacing : bw + (beamSpacing - bw) / 2;
  if (bf > actual) bf = actual;
  return bf;
}

void FlangedFlexure(double Mu, double bw, double d, double dc, double bf, double Df, double* pt,
                    double* Ast, double* Asc) {
  const double fck = BeamData.Fck;
  const double fy = BeamData.Fy;
  const double k = BeamData.XuMaxRatio;
  *pt = 0;
  *Ast = 0;
  *Asc = 0;

  const double AstMin = 0.85 * bw * d / fy;
  const double F = 0.446 * fck * (bf - bw);
  const double delta = Df / d;
  const double h = delta <= 0.2 ? Df : 0.15 * k * d + 0.65 * Df;
  const double MuLim = 0.36 * k * (1 - 0.416 * k) * fck * bw * d * d + F * h * (d - h / 2);

  if (MuLim > Mu) {
    double xu = d * (0.36 - std::sqrt(0.1296 - 0.59904 * Mu / (bf * d * d * fck))) / 0.29952;
    if (Df > xu) {
      // Neutral axis within the flange: a rectangular section bf wide.
      *Ast = 0.36 * fck * bf * xu / (0.87 * fy);
    } else {
      bool general = delta > 0.2;
      if (!general) {
        xu = d * (0.36 - std::sqrt(0.1296 - 0.59904 * (Mu - F * Df * (d - Df / 2)) /
                                                (fck * bw * d * d))) /
             0.29952;
        // A neutral axis at or above the flange's underside means the flange
        // is not wholly at the full stress block; the yf form then holds.
        general = xu <= 0 || Df / xu > 3.0 / 7.0;
      }
      if (general) {
        const double r = bf / bw;
        const double a2 = 0.01125 * r + 0.32455;
        const double a1 = 0.6572 + 0.15 * r + 0.0975 * delta - 0.0975 * r * delta;
        const double a0 =
            Mu / (0.446 * fck * bw * d * d) - (r - 1) * (0.65 * delta - 0.21125 * delta * delta);
        xu = d * (a1 - std::sqrt(a1 * a1 - 4 * a2 * a0)) / (2 * a2);
      }
      double yf = 0.15 * xu + 0.65 * Df;
      if (yf > Df) yf = Df;
      *Ast = (0.36 * fck * bw * xu + F * yf) * (1.1494252873563218 / fy);
    }
    if (*Ast < AstMin) *Ast = AstMin;
  } else {
    double yf = 0.15 * k * d + 0.65 * Df;
    if (yf > Df) yf = Df;
    const double Ast1 = (0.36 * fck * bw * k * d + F * yf) / (0.87 * fy);
    // Steel at or below the limiting neutral axis is not in compression.
    const double strain = 0.0035 * (1 - dc / (k * d));
    const double fsc = strain > 0 ? get_beam_stlstrs(strain, fy) : 0;
    // As in a rectangular section (IS 456 G-1.2): the compression steel
    // carries the moment beyond Mu,lim at its stress net of the concrete it
    // displaces, and the tension steel balances that net force.
    const double net = fsc - 0.446 * fck;
    const double extra = Mu - MuLim;
    if (!(extra > 0)) {
      *Ast = Ast1;
    } else if (!(net > 0) || !(d > dc)) {
      *Asc = HUGE_VAL;
      *Ast = HUGE_VAL;
    } else {
      *Asc = extra / (net * (d - dc));
      *Ast = Ast1 + net * *Asc / (0.87 * fy);
    }
  }
  *pt = 100 * *Ast / (bw * d);
}

}  // namespace engine

void beam(double Mu, double Tu, double b, double D, double d, double* pt, double* Ast,
          double* Asc) {
  engine::RectangularFlexure(Mu, Tu, b, D, d, BeamSettings.ClearCover, pt, Ast, Asc);
}

int t_beam(double Mu, double bw, double D, double d, double span, double beamSpacing, double Df,
           double* pt, double* Ast, double* Asc, double* flangeWidth, int type) {
  const double bf = engine::FlangeWidth(type, bw, span, beamSpacing, Df);
  *flangeWidth = bf;
  engine::FlangedFlexure(Mu, bw, d, D - d, bf, Df, pt, Ast, Asc);
  return 0;
}

double get_beam_pt_limit(double fck, double fy) {
  switch (Grade(fy)) {
    case 250:
      return fck * 21.97 / fy;
    case 415:
      return fck * 19.82 / fy;
    case 500:
      return fck * 18.87 / fy;
    default:
      return 0;
  }
}

double get_beam_moment_of_resistance(double fck, double fy, double b, double d, double pt) {
  return 0.87 * fy * (pt / 100) * (1 - 1.005 * (fy / fck) * (pt / 100)) * b * d * d;
}
