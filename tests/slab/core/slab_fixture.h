// Slab panels worked by hand for the run, drawing, report and block tests.
#pragma once

#include <cmath>

#include "slab/slab_run.h"

namespace slab_test {

// Steel of IS 456 Annex G-1.1(b) for a metre strip with the SP 16 factor:
// Mu = 0.87 fy Ast d (1 - 1.005 Ast fy / (b d fck)), the smaller root, at
// least 0.12 % of b.D.
inline double StripSteel(double M, double d, double D, double fck, double fy) {
  const double a = 0.87435 * fy * fy / (1000 * fck), c = 0.87 * fy * d;
  return std::max((c - std::sqrt(c * c - 4 * a * M)) / (2 * a), 0.0012 * 1000 * D);
}

// 150 mm slab of M20 and Fe415, cover 20 mm, 8 mm bars both ways; live load
// 5, floor finish 1.5 and partitions 1 kN/m2 (with the self weight of 3.75,
// 11.25 kN/m2; factored 16.875 kN/m2). Typed in unit system u.
inline pages::SlabInputs Panel(float shortSpanM, float longSpanM, int u = 1) {
  // Length and load factors from metres and kN/m2 into the unit system.
  const float length[3] = {1, 1000, 100};
  const float load[3] = {1, 0.001f, 0.01f};
  pages::SlabInputs in;
  in.id = "S1";
  in.shortSpan = shortSpanM * length[u];
  in.longSpan = longSpanM * length[u];
  in.thickness = 0.15f * length[u];
  in.cover = 0.02f * length[u];
  in.live = 5 * load[u];
  in.floorFinish = 1.5f * load[u];
  in.partition = 1 * load[u];
  in.panelIndex = 0;
  in.psf = 1.5f;
  in.checkDeflection = 1;
  in.shortBarDia = 8;
  in.longBarDia = 8;
  return in;
}

inline pages::SlabSettingsSet Settings(int u = 1) {
  pages::SlabSettingsSet s = pages::CurrentSlabSettings();
  s.units = u;
  s.record.ConcreteIndex = 1;  // M20
  s.record.SteelIndex = 1;     // Fe415
  s.spacingRound = 25;         // the start step, whatever an earlier run stored
  return s;
}

}  // namespace slab_test
