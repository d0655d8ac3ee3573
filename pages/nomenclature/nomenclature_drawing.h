// The nomenclature pictures, drawn in code through the device context: each
// labels the symbols its page's inputs name. Coordinates are the picture's
// own pixels, (0, 0) at its top-left corner; width x height as below.
#pragma once

#include "dc.h"

namespace pages {

struct NomenclaturePicture {
  int width;
  int height;
  void (*draw)(DeviceContext& dc);
};

// Beam: span, b, D, the left, mid and right sections, Mu, Vu, Tu (700 x 300).
void DrawBeamNomenclature(DeviceContext& dc);
// Column: b, D, the y and z axes, P, Mz, My, effective and unsupported
// lengths, covers (700 x 533).
void DrawColumnNomenclature(DeviceContext& dc);
// Isolated footing: Lz, Ly, column sizes and offsets, depth, edge thickness,
// P, Mz, My, the corners Q1 .. Q4 (666 x 490).
void DrawFootingNomenclature(DeviceContext& dc);
// Combined footing: columns, distances, projection, width, depth, connecting
// beam (666 x 490).
void DrawCombinedFootingNomenclature(DeviceContext& dc);
// Slab: Lx, Ly and the nine panel cases of IS 456 Table 26 (630 x 515).
void DrawSlabNomenclature(DeviceContext& dc);

inline constexpr NomenclaturePicture kBeamNomenclature{700, 300, DrawBeamNomenclature};
inline constexpr NomenclaturePicture kColumnNomenclature{700, 533, DrawColumnNomenclature};
inline constexpr NomenclaturePicture kFootingNomenclature{666, 490, DrawFootingNomenclature};
inline constexpr NomenclaturePicture kCombinedFootingNomenclature{666, 490, DrawCombinedFootingNomenclature};
inline constexpr NomenclaturePicture kSlabNomenclature{630, 515, DrawSlabNomenclature};

}  // namespace pages
