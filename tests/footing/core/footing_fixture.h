// Worked isolated footings typed as a user types them, in any unit system,
// and footing records in N and mm for the engine's rules.
#pragma once

#include "footing_records.h"
#include "footing_run.h"
#include "tables.h"

namespace footing_test {

// Typed values of one unit system for values given in newtons and mm.
inline float Force(float n, int u) { return n * ForceFactor[1][u]; }
inline float Length(float mm, int u) { return mm * LengthFactor[1][u]; }
inline float Pressure(float nmm2, int u) { return nmm2 * ForceFactor[1][u] / (LengthFactor[1][u] * LengthFactor[1][u]); }
inline float Weight(float nmm3, int u) {
  const float l = LengthFactor[1][u];
  return nmm3 * ForceFactor[1][u] / (l * l * l);
}

// The concentric square footing worked by hand: P = 1000 kN, a 400 x 400
// column, safe bearing capacity 230 kN/m2 at 1.5 m under 20 kN/m3 of
// overburden (net 200 kN/m2), M20, Fe415, 12 mm bars, cover 40.
inline pages::FootingInputs Concentric(int u) {
  pages::FootingInputs in;
  in.id = "F1";
  in.units = u;
  in.bottomBar = in.topBar = 2;  // 12 mm
  in.p = Force(1000e3f, u);
  in.columnZ = in.columnY = Length(400, u);
  in.foundingDepth = Length(1500, u);
  in.unitWeight = Weight(20e-6f, u);
  in.sbc = Pressure(0.23f, u);
  in.edgeThickness = Length(150, u);
  in.psf = 1.5f;
  in.minSteel = 0.12f;
  in.newDesignBox = 1;
  return in;
}

// An eccentric footing with moments about both axes: P = 800 kN, Mz = 80 kNm,
// My = 40 kNm, a 400 x 300 column; the same soil.
inline pages::FootingInputs Eccentric(int u) {
  pages::FootingInputs in = Concentric(u);
  in.p = Force(800e3f, u);
  in.mz = Force(800e3f, u) * Length(100, u);
  in.my = Force(800e3f, u) * Length(50, u);
  in.columnY = Length(300, u);
  return in;
}

// A footing record under a 400 x 400 column of the given grades and bars,
// the rest as the record stands.
inline FootDataRecord Column400(float fck, float fy, float dia) {
  FootDataRecord f = FootData;
  f.ColumnZ = f.ColumnY = 400;
  f.Fck = fck;
  f.Fy = fy;
  f.TopBarDia = f.BottomBarDia = dia;
  return f;
}

// Concentric footing under a 400 x 400 column: P = 1000 kN, SBC 200 kN/m2,
// founding depth 1.5 m, overburden 20 kN/m3, M20, Fe415, 12 mm bars, cover 50.
inline FootDataRecord Footing(float p = 1000e3f) {
  FootDataRecord f = Column400(20, 415, 12);
  f.P = p;
  f.Sbc = 0.2f;
  f.Cover = 50;
  return f;
}

// IS 456 Table 19 (design shear strength, N/mm2), M15 to M40, as published.
struct Table19Row {
  double pt, tc[6];
};
inline constexpr Table19Row kTable19[] = {
    {0.15, {0.28, 0.28, 0.29, 0.29, 0.29, 0.30}}, {0.25, {0.35, 0.36, 0.36, 0.37, 0.37, 0.38}},
    {0.50, {0.46, 0.48, 0.49, 0.50, 0.50, 0.51}}, {0.75, {0.54, 0.56, 0.57, 0.59, 0.59, 0.60}},
    {1.00, {0.60, 0.62, 0.64, 0.66, 0.67, 0.68}}, {1.25, {0.64, 0.67, 0.70, 0.71, 0.73, 0.74}},
    {1.50, {0.68, 0.72, 0.74, 0.76, 0.78, 0.79}}, {1.75, {0.71, 0.75, 0.78, 0.80, 0.82, 0.84}},
    {2.00, {0.71, 0.79, 0.82, 0.84, 0.86, 0.88}}, {2.25, {0.71, 0.81, 0.85, 0.88, 0.90, 0.92}},
    {2.50, {0.71, 0.82, 0.88, 0.91, 0.93, 0.95}}, {2.75, {0.71, 0.82, 0.90, 0.94, 0.96, 0.98}},
    {3.00, {0.71, 0.82, 0.92, 0.96, 0.99, 1.01}},
};

// Table 19 for M20, interpolated as a designer reads it.
inline double TauCM20(double pt) {
  constexpr int rows = sizeof kTable19 / sizeof kTable19[0], m20 = 1;
  const Table19Row* t = kTable19;
  if (pt <= t[0].pt) return t[0].tc[m20];
  for (int i = 1; i < rows; ++i)
    if (pt <= t[i].pt)
      return t[i - 1].tc[m20] + (t[i].tc[m20] - t[i - 1].tc[m20]) * (pt - t[i - 1].pt) / (t[i].pt - t[i - 1].pt);
  return t[rows - 1].tc[m20];
}

}  // namespace footing_test
