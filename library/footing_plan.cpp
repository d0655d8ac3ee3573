#include "footing_plan.h"

#include <algorithm>
#include <cmath>

#include "bar_selection.h"
#include "footing_pressure.h"
#include "helpers.h"

namespace {
// Longest growth of one trial plan, in 1 mm steps (200 m).
constexpr int kMaxGrowthSteps = 200000;

int TrialCount(const FootDataRecord* f) { return std::clamp(f->TrialCount, 1, int{FOOT_TRIAL_SIZE}); }

// Raised to the next whole millimetre when it has a fraction, away from zero.
float RoundEccentricity(float e) {
  const float m = std::fabs(e);
  const float t = std::trunc(m);
  const float r = m - t > 0 ? t + 1 : m;
  return e < 0 ? -r : r;
}

struct Pressures {
  float max, min;
};

// Largest and smallest service pressure of a plan; the eccentricities act by
// their magnitude, so that an offset beyond the moment's balance is no relief.
Pressures ServicePressures(const FootDataRecord* f, float lz, float ly) {
  const float q = f->PressureLoadFactor * f->P / (lz * ly);
  const float z = 6 * std::fabs(f->Ez) / lz;
  const float y = 6 * std::fabs(f->Ey) / ly;
  return {q * (1 + z + y), q * (1 - z - y)};
}

// Grows one trial plan of shape ratio Lz/Ly from L0 x L0 until it is
// accepted. false when it does not converge.
bool GrowTrial(FootDataRecord* f, float l0, float ratio) {
  const float ez = std::fabs(f->Ez);
  const float ey = std::fabs(f->Ey);
  const float net = f->NetSbc;
  float lz = l0, ly = l0;
  for (int step = 0;; ++step) {
    const Pressures q = ServicePressures(f, lz, ly);
    if ((q.max < net && q.min > 0) || (ez == 0 && ey == 0)) break;
    if (step >= kMaxGrowthSteps) return false;
    bool growZ;
    if ((ey <= ez && q.max > net) || q.min < 0)
      growZ = true;
    else if (ez <= ey && q.max > net)
      growZ = false;
    else  // a pressure exactly at a limit grows as one above the capacity
      growZ = ey <= ez;
    if (growZ) {
      lz += 1;
      ly = lz / ratio;
    } else {
      ly += 1;
      lz = ly * ratio;
    }
  }
  f->Lz = lz;
  f->Ly = ly;
  return true;
}

float RoundSide(float l) {
  const float up = std::trunc(l) + 1;
  return 5 * (std::trunc(up / 5) + 1);
}

// Tension development length of a deformed bottom bar per millimetre of its
// diameter (IS 456 clause 26.2.1) for the concrete and steel strengths.
double FootingDevelopmentLength(float fck, float fy) {
  // Grade codes of the development-length routine: 1 M15, 2 M20 ... 6 M40
  // and above; steel 1 Fe250, 2 Fe415, 3 Fe500.
  int grade = 6;
  if (fck < 17.5f)
    grade = 1;
  else if (fck < 40)
    grade = static_cast<int>(std::lround((fck - 10) / 5));
  const int steel = fy > 457.5f ? 3 : (fy > 332.5f ? 2 : 1);
  // Plain Fe250 bars (0.87 fy without the 60 % bond increase) need about 4 %
  // less than the routine's figure for its steel code 1, which stays on the
  // safe side.
  double ld = GetDevelopmentLength(grade, steel, 1, 1);
  // IS 456 gives M15 a design bond stress of 1.0 N/mm2, not the 1.2 of M20.
  if (grade == 1) ld *= 1.2;
  return ld;
}
}  // namespace

int Evalplan_Area(FootDataRecord* f) {
  auto clean = [](float m) { return std::fabs(m) < 1e-05f ? 0.0f : m; };
  f->MzTotal = clean(std::fabs(f->Mz) + f->P * f->OffsetZ);
  f->My = clean(std::fabs(f->My) + f->P * f->OffsetY);
  f->NetSbc = f->Sbc - f->SoilUnitWeight * f->FoundingDepth;
  // A load pulling the footing up, or a moment without a load to hold it
  // down, has no plan; neither has a soil with nothing left to bear.
  if (!(f->P >= 0) || (f->P == 0 && (f->MzTotal != 0 || f->My != 0))) return FTG_ERR_AXIAL_LOAD;
  if (!(f->NetSbc > 0)) return FTG_ERR_NET_SBC;
  f->Ez = f->P > 0 ? RoundEccentricity(f->MzTotal / f->P) : 0;
  f->Ey = f->P > 0 ? RoundEccentricity(f->My / f->P) : 0;

  const float l0 = std::sqrt(f->PressureLoadFactor * f->P / f->NetSbc);
  const int trials = f->Square ? 1 : TrialCount(f);
  for (int i = 0; i < trials; ++i) {
    const float r = f->Square ? 1.0f : 1.0f + 0.05f * static_cast<float>(i);
    const float ratio = std::fabs(f->Ey) <= std::fabs(f->Ez) ? r : 1 / r;
    if (f->EqualProjection) {
      const int err = Ftg_Eqapro(f);
      if (err) return err;
    } else if (!GrowTrial(f, l0, ratio)) {
      return FTG_ERR_NO_CONVERGENCE;
    }
    FootTrialArea[i] = f->Lz * f->Ly;
    FootTrialLz[i] = f->Lz;
    FootTrialLy[i] = f->Ly;
    FootTrialRatio[i] = ratio;
  }
  int last = 0;
  if (!f->Square) last = LxLySort(f) - 1;
  f->Lz = RoundSide(FootTrialLz[last]);
  f->Ly = RoundSide(FootTrialLy[last]);
  return 0;
}

int Ftg_Eqapro(FootDataRecord* f) {
  for (int step = 0; step <= 1000; ++step) {
    const float h = 25.0f * static_cast<float>(step);
    const float lz = f->ColumnZ + 2 * h;
    const float ly = f->ColumnY + 2 * h;
    const Pressures q = ServicePressures(f, lz, ly);
    if (q.max <= f->NetSbc && q.min >= 0) {
      f->Lz = lz;
      f->Ly = ly;
      return 0;
    }
  }
  return FTG_ERR_EQUAL_PROJECTION;
}

int LxLySort(FootDataRecord* f) {
  const int n = TrialCount(f);
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (FootTrialArea[j] > FootTrialArea[i]) {
        std::swap(FootTrialArea[i], FootTrialArea[j]);
        std::swap(FootTrialLz[i], FootTrialLz[j]);
        std::swap(FootTrialLy[i], FootTrialLy[j]);
        std::swap(FootTrialRatio[i], FootTrialRatio[j]);
      }
    }
  }
  return n;
}

void GetMinLxLy(FootDataRecord* f, double* minLz, double* minLy) {
  const double dia = std::max(f->TopBarDia, f->BottomBarDia);
  // Each projection beyond the column face, on either side, holds the
  // development length of the bars from the face (IS 456 clauses 34.2.4.3 and
  // 26.2.1) plus 60 mm of end cover, for the footing's own steel and concrete
  // grades, and at least the minimum projection. An offset column leaves one
  // side shorter by the offset than the other: that side decides.
  const double ld = FootingDevelopmentLength(f->Fck, f->Fy) * dia;
  const double side = std::max<double>(f->MinProjection, ld + 60);
  *minLz = std::ceil(f->ColumnZ + 2 * std::fabs(f->OffsetZ) + 2 * side);
  *minLy = std::ceil(f->ColumnY + 2 * std::fabs(f->OffsetY) + 2 * side);
  if (f->Square) *minLz = *minLy = std::max(*minLz, *minLy);
}

void Ftg_pressure(FootDataRecord* f, float* qA, float* qB, float* qC, float* qD) {
  const float z = 6 * f->Ez / f->Lz;
  const float y = 6 * f->Ey / f->Ly;
  float q[4];
  footing::FactoredCorners(*f, q);
  *qA = q[0];
  *qB = q[1];
  *qC = q[2];
  *qD = q[3];
  const float qs = f->P * f->PressureLoadFactor / (f->Lz * f->Ly);
  f->CornerPressure[0] = qs * (1 + z - y);
  f->CornerPressure[1] = qs * (1 - z - y);
  f->CornerPressure[2] = qs * (1 - z + y);
  f->CornerPressure[3] = qs * (1 + z + y);
}

void Ftg_dsgnMoment(FootDataRecord* f, float pz, float py, float wPlusZ, float wMinusZ, float wPlusY,
                    float wMinusY) {
  f->MomentZ = std::max(f->Ly * f->ProjectionZ * f->ProjectionZ / 2 * wMinusZ, f->Ly * pz * pz / 2 * wPlusZ);
  f->MomentY = std::max(f->Lz * py * py / 2 * wPlusY, f->Lz * f->ProjectionY * f->ProjectionY / 2 * wMinusY);
}

void Ftg_EvalDesgnpres(FootDataRecord* f) {
  f->ProjectionZ = (f->Lz - f->ColumnZ) / 2 - f->OffsetZ;
  const float pz = f->Lz - f->ProjectionZ - f->ColumnZ;
  f->ProjectionY = (f->Ly - f->ColumnY) / 2 - f->OffsetY;
  const float py = f->Ly - f->ProjectionY - f->ColumnY;

  float A, B, C, D;
  Ftg_pressure(f, &A, &B, &C, &D);

  // The moments at the column faces are those of the linear pressure over
  // each projection, taken across the whole width: as uniform pressures,
  // (q at the face + 2 q at the edge) / 3.
  using footing::PressureStrip;
  const PressureStrip sz = footing::StripZ(*f);
  const PressureStrip sy = footing::StripY(*f);
  const float wMinusZ = sz.MomentPressure(PressureStrip::kNear);
  const float wPlusZ = sz.MomentPressure(PressureStrip::kFar);
  const float wMinusY = sy.MomentPressure(PressureStrip::kNear);
  const float wPlusY = sy.MomentPressure(PressureStrip::kFar);

  f->DesignPressure[0] = (std::max(A, D) + std::max(B, C)) / 2;
  f->DesignPressure[1] = (std::max(A, B) + std::max(C, D)) / 2;
  f->DesignPressure[2] = (f->DesignPressure[0] + f->DesignPressure[1]) / 2;

  Ftg_dsgnMoment(f, pz, py, wPlusZ, wMinusZ, wPlusY, wMinusY);
}
