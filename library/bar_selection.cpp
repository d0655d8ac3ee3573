#include "bar_selection.h"

#include <algorithm>
#include <cmath>

#include "helpers.h"
#include "numeric.h"
#include "services.h"

namespace {
constexpr double kPi = 3.1415926535;
constexpr float kPiF = 3.1415927f;

const char kNoSlabBar[] =
    "Bars cannot be provided due to available bar restriction.\n"
    "Please add more bars to available list and redesign.";
const char kNoSideFaceBar[] =
    "Side Face bars cannot be provided due to available bar restriction.\n"
    "Please add higher dia bars to available list and redesign.";

int ClampIndex(int index, int count) {
  if (index < 0) return 0;
  if (index > count - 1) return count - 1;
  return index;
}

// Shared search of the strip routines: candidates from startIndex down in
// steps of two, the first not thicker than D/8; spacing from the bars per
// metre, limited to maxSpacing and to depthFactor times the depth to the bar.
int StripBars(int count, const int* diameters, int startIndex, int Ast, int D, int cover,
              int roundStep, int maxSpacing, int depthFactor, int* spacing, int* diameter) {
  if (count >= 1) {
    for (int i = ClampIndex(startIndex, count); i >= 0; i -= 2) {
      const int phi = diameters[i];
      *diameter = phi;
      if (phi > D / 8) continue;
      const int a = roundoffF(kPiF / 4 * static_cast<float>(phi) * static_cast<float>(phi));
      if (a <= 0) break;
      const int n = Ast / a + 1;
      int s = 1000 / n;
      if (s > maxSpacing) s = maxSpacing;
      const long long depthLimit = static_cast<long long>(depthFactor) * (D - phi / 2 - cover);
      if (s > depthLimit) s = static_cast<int>(depthLimit);
      if (roundStep > 0) s = s / roundStep * roundStep;
      // A spacing that rounds down to nothing is no arrangement at all.
      if (s <= 0) break;
      *spacing = s;
      return 1;
    }
  }
  platform::ShowMessage(kNoSlabBar, MB_OK);
  return 0;
}

int MinimumStripSteel(int D, int fy) {
  const double ratio = fy < 415 ? 0.0015 : 0.0012;
  return roundoffF(static_cast<float>(ratio * 1000.0 * D));
}
}  // namespace

int GetShearSpacingFromVsu(float Vus, int dia, int legs, int fy, int d, int b) {
  if (fy > 415) fy = 415;
  const int limit075 = platform::SaturatingInt(0.75 * d);
  const int Asv = platform::SaturatingInt(legs * static_cast<double>(dia) * dia * kPi / 4);
  int s;
  if (Vus > 0) {
    s = platform::SaturatingInt(Asv * 0.87 * fy * d / Vus);
  } else {
    // No shear left for the stirrups: the detailing limits alone.
    s = limit075;
  }
  if (s > limit075) s = limit075;
  if (s > 300) s = 300;
  // IS 456 26.5.1.6: at least the minimum shear reinforcement, Asv / (b sv) >=
  // 0.4 / (0.87 fy).
  if (b > 0) {
    const int minimum = platform::SaturatingInt(0.87 * fy * Asv / (0.4 * b));
    if (s > minimum) s = minimum;
  }
  return s;
}

int GetSlabBarDiaAndSpacingForSteelArea(int count, const int* diameters, int startIndex, int Ast,
                                        int D, int cover, int fy, int roundStep, int* spacing,
                                        int* diameter) {
  const int minimum = MinimumStripSteel(D, fy);
  if (Ast < minimum) Ast = minimum;
  return StripBars(count, diameters, startIndex, Ast, D, cover, roundStep, 300, 3, spacing,
                   diameter);
}

int GetSlabDistributionBarSpacing(int count, const int* diameters, int startIndex, int D,
                                  int cover, int fy, int roundStep, int* spacing, int* diameter) {
  return StripBars(count, diameters, startIndex, MinimumStripSteel(D, fy), D, cover, roundStep,
                   450, 5, spacing, diameter);
}

int GetSideFaceBarDetails(int count, const int* diameters, int minDiaIndex, int D, int b,
                          int cover, int minSpacing, int* diameter, int* number) {
  if (count < 1) return 0;
  const int minDia = diameters[ClampIndex(minDiaIndex, count)];
  // IS 456 clause 26.5.1.3: 0.1 per cent of the web, half on each face, the
  // bars at most 300 mm or the web thickness apart, whichever is less.
  const double faceArea = 0.0005 * D * b;
  if (b < 1) return 0;
  const long long limit = b < 300 ? b : 300;
  const long long height = static_cast<long long>(D) - 2LL * cover;
  for (int i = 0; i < count; ++i) {
    const int phi = diameters[i];
    if (phi < minDia || phi <= 0) continue;
    // Enough bars for the area on each face, never fewer.
    const double bars = std::ceil(faceArea / (kPi / 4 * phi * phi) - 1e-9);
    long long n = bars > 0 ? static_cast<long long>(std::min(bars, 1e6)) : 0;
    // The fewest bars whose spacing (height - phi) div (n + 1) is within the limit.
    const long long H = height - phi;
    if (H > 0) n = std::max(n, H / (limit + 1));
    const long long s = H / (n + 1);
    if (s > minSpacing) {
      *diameter = phi;
      *number = static_cast<int>(n);
      return 1;
    }
    if (s == minSpacing) {
      platform::ShowMessage(kNoSideFaceBar, MB_OK);
      return 0;
    }
  }
  return 0;
}

double GetDevelopmentLength(int grade, int steel, int dia, int tension) {
  double tbd;
  switch (grade) {
    case 3: tbd = 1.4; break;
    case 4: tbd = 1.5; break;
    case 5: tbd = 1.7; break;
    case 6: tbd = 1.9; break;
    default: tbd = 1.2; break;
  }
  if (tension == 0) tbd *= 1.25;  // bar in compression
  tbd *= 1.6;                     // deformed bars
  const double sigma = steel == 3 ? 435 : 361.05;
  return dia * sigma / (4 * tbd);
}
