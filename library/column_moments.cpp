/*
 * Derives minimum moments for a column from the shared column record, and slenderness moments from
 * the arguments alone.
 */
#include "column_moments.h"

#include <algorithm>
#include <cmath>

#include "column_records.h"

namespace {
// IS 456 25.4: the least eccentricity of any column.
constexpr double kLeastEccentricity = 20;
}  // namespace

void GetMinEccMoments(double* MeZ, double* MeY) {
  ColumnDataRecord& c = ColumnData;
  c.Ex = std::max(c.L / 500 + c.D / 30, kLeastEccentricity);
  c.Ey = std::max(c.L / 500 + c.B / 30, kLeastEccentricity);
  *MeZ = std::fabs(c.Pu) * c.Ex;
  *MeY = std::fabs(c.Pu) * c.Ey;
}

void AddMoments(double B, double D, double CoverB, double CoverD, double LeffB, double LeffD, double* MaddZ,
                double* MaddY, double P) {
  (void)CoverB, (void)CoverD;
  *MaddZ = 0;
  *MaddY = 0;
  const double sz = LeffD / D;
  const double sy = LeffB / B;
  // With P = 1000, D = 500 and sz = 12 this is 1000 * 500 * 144 / 2000 = 36000; below 12 the zero
  // stands.
  if (sz >= 12) *MaddZ = P * D * sz * sz / 2000;
  if (sy >= 12) *MaddY = P * B * sy * sy / 2000;
}
