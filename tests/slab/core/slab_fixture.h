// Slab panels worked by hand: typed as a user types them for the run,
// drawing, report and block tests, and as records for the engine's checks.
#pragma once

#include <cmath>

#include "slab/slab_run.h"
#include "slab_records.h"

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

// Slab records in N and mm for the engine's checks, written into the shared
// record SlabData (all but DeflectionPanel, which gives a copy).
namespace record {

// A 150 mm slab of M20 and Fe415 with 10 mm bars, cover 20, live load
// 5 kN/m2, finish 1 kN/m2, self weight 3.75 kN/m2. The rest of the record
// stays as it stands.
inline SlabDataRecord& Panel(float lx, float ly, int type) {
  SlabDataRecord& s = SlabData;
  s.ShortBarDia = s.LongBarDia = 10;
  s.Lx = lx;
  s.Ly = ly;
  s.Thickness = 150;
  s.PanelType = type;
  s.LiveLoad = 0.005f;
  s.FloorFinish = 0.001f;
  s.SelfWeight = 0.00375f;
  s.Cover = 20;
  s.Psf = 1.5f;
  s.Fck = 20;
  s.Fy = 415;
  return s;
}

// A 120 mm slab, cover 15, 10 mm short-span bars: d = 100 mm. Fe415 and
// 0.5 % tension steel at mid span (500 mm2 per metre).
inline SlabDataRecord DeflectionPanel(int type, float lx) {
  SlabDataRecord s = SlabData;
  s.PanelType = type;
  s.Thickness = 120;
  s.Cover = 15;
  s.ShortBarDia = 10;
  s.Fy = 415;
  s.AstProvided[1] = 500;
  s.Lx = lx;
  return s;
}

// A 150 mm interior panel of M20, cover 20, 10 mm short-span bars, factor 1.5
// and no load yet, on a fresh record.
inline SlabDataRecord& DepthPanel(float fy, float lx, float ly, float longBar) {
  SlabDataRecord& s = SlabData;
  s = SlabDataRecord{};
  s.ShortBarDia = 10;
  s.LongBarDia = longBar;
  s.Lx = lx;
  s.Ly = ly;
  s.Thickness = 150;
  s.PanelType = 1;
  s.Cover = 20;
  s.Psf = 1.5f;
  s.Fck = 20;
  s.Fy = fy;
  s.SpacingRound = 25;
  return s;
}

// A one-way panel 3.8 x 8 m, 160 mm, cover 20, 10 mm main and 8 mm
// distribution bars, M25 and Fe415: self weight 4, floor finish 1 and live
// load 4 kN/m2. d = 135.
inline SlabDataRecord& OneWayPanel(int type) {
  SlabDataRecord& s = DepthPanel(415, 3800, 8000, 8);
  s.Thickness = 160;
  s.PanelType = type;
  s.SelfWeight = 0.004f;
  s.FloorFinish = 0.001f;
  s.LiveLoad = 0.004f;
  s.Fck = 25;
  return s;
}

}  // namespace record

}  // namespace slab_test
