// The factored soil pressure under an isolated footing, varying linearly over
// the plan as the eccentricities give it, and the forces it puts on the
// critical sections of each projection: the moment at a column face and the
// one-way shear at a distance from it are those of the pressure acting over
// the whole area of the footing on one side of the section (IS 456 clauses
// 34.2.3.1 and 34.2.4.1).
#pragma once

#include "footing_records.h"

namespace footing {

// One direction of the footing: the pressure integrated across the width is
// a linear load along the length.
struct PressureStrip {
  float length = 0;           // along the direction
  float width = 0;            // across it: the width of every section
  float nearFace = 0;         // column faces from the near (-) edge
  float farFace = 0;
  float nearEdge = 0;         // mean factored pressure across the width at
  float farEdge = 0;          // the near and the far edge

  enum Side { kNear = 0, kFar = 1 };

  // Mean pressure across the width at the distance t from the near edge.
  float At(float t) const { return length > 0 ? nearEdge + (farEdge - nearEdge) * (t / length) : nearEdge; }
  float Projection(Side s) const { return s == kNear ? nearFace : length - farFace; }
  float Face(Side s) const { return s == kNear ? nearFace : farFace; }
  float Edge(Side s) const { return s == kNear ? nearEdge : farEdge; }

  // The uniform pressure whose moment about the face equals that of the
  // linear pressure over the projection: (q face + 2 q edge) / 3.
  float MomentPressure(Side s) const {
    const float qe = Edge(s);
    return qe + (At(Face(s)) - qe) / 3;
  }
  // Shear at the section d beyond the face of side s: the load between the
  // section and the edge; 0 when the section lies outside the footing.
  float Shear(Side s, float d) const {
    const float a = Projection(s) - d;
    if (!(a > 0)) return 0;
    const float t = s == kNear ? nearFace - d : farFace + d;
    return a * width * ((At(t) + Edge(s)) / 2);
  }
};

// Factored corner pressures A, B, C, D (A and D on the +z edge, A and B on
// the -y edge), as Ftg_pressure gives them.
inline void FactoredCorners(const FootDataRecord& f, float q[4]) {
  const float z = 6 * f.Ez / f.Lz;
  const float y = 6 * f.Ey / f.Ly;
  const float qf = f.P * f.Psf / (f.Lz * f.Ly);
  q[0] = qf * (1 + z - y);
  q[1] = qf * (1 - z - y);
  q[2] = qf * (1 - z + y);
  q[3] = qf * (1 + z + y);
}

// One direction of the footing: 'Z' (sections across Ly, from the -z edge,
// which holds corners B and C) or 'Y' (sections across Lz, from the -y edge,
// which holds A and B).
inline PressureStrip StripOf(const FootDataRecord& f, char direction) {
  float q[4];
  FactoredCorners(f, q);
  const bool z = direction == 'Z';
  PressureStrip s;
  s.length = z ? f.Lz : f.Ly;
  s.width = z ? f.Ly : f.Lz;
  s.nearFace = z ? f.ProjectionZ : f.ProjectionY;
  s.farFace = s.nearFace + (z ? f.ColumnZ : f.ColumnY);
  s.nearEdge = z ? (q[1] + q[2]) / 2 : (q[0] + q[1]) / 2;
  s.farEdge = z ? (q[0] + q[3]) / 2 : (q[2] + q[3]) / 2;
  return s;
}

inline PressureStrip StripZ(const FootDataRecord& f) { return StripOf(f, 'Z'); }
inline PressureStrip StripY(const FootDataRecord& f) { return StripOf(f, 'Y'); }

}  // namespace footing
