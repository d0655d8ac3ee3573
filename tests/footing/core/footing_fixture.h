// Worked isolated footings typed as a user types them, in any unit system.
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


}  // namespace footing_test
