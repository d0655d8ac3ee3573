// Rectangular slab panels by IS 456: two-way panels by the moment coefficients
// of Table 26, one-way panels simply supported or continuous (Table 12), the
// steel of one moment, the span to effective depth check of clause 23.2, the
// shear at d from the supports (40.2.1.1) and the torsion steel at the
// corners (Annex D-1.8, D-1.9).
#pragma once

#include "export.h"
#include "slab_records.h"

// Error codes of the slab routines.
enum {
  SLAB_ERR_DEPTH = 1,                  // effective depth too small for the moment
  SLAB_ERR_NO_ROOT = 2,                // no real root for the steel area
  SLAB_ERR_MAX_STEEL = 3,              // steel above 4 % of the section
  SLAB_ERR_DEFLECTION = 4,             // span to depth ratio above the allowed value
  SLAB_ERR_BAR_DIA = 5,                // a bar diameter above one eighth of the thickness
  SLAB_ERR_SPACING = 6,                // a bar spacing that rounds down to 0 at the spacing step
  SLAB_ERR_PANEL_TYPE = 7,             // panel type outside 1 to 9
  SLAB_ERR_SHEAR = 8,                  // shear stress at d from a support above k.tau_c
  SLAB_ERR_DISTRIBUTION_DIA = 9,       // one-way: the long-span (distribution) bars above D/8
  SLAB_ERR_TOP_DISTRIBUTION_DIA = 10,  // the distribution bars under the top bars above D/8
};

#ifdef __cplusplus
extern "C" {
#endif

// IS 456 Table 26: [panel type - 1][0 negative, 1 positive][1..8 short span
// for ly/lx 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.75, 2.0; 9 long span]; index 0
// and the cells the table leaves empty hold 0.
extern const float SlabMomentCoefficients[9][2][10];

#ifdef __cplusplus
}
#endif

// Steel area per width b for the moment Mu at effective depth d (overall
// depth D), with the strengths of the process-wide SlabData. 1 on success,
// else 0 with err 2 or 3.
VAREK_API int SlabReinf(float Mu, float b, float* Ast, float* pt, float d, float D, int* err);
// 1 on success; else the error code (also written to err). The required
// areas are those of the moments (at least the minimum); the spacings
// (BarSpacing, DistributionSpacing) are those the bars are laid at, within
// their limits and rounded down to the record's SpacingRound step, and the
// provided areas those of the bars at these spacings. A slab that fails in
// shear is refused (SLAB_ERR_SHEAR), and so is a bar thicker than D/8 (IS
// 456 26.5.2.2) among those laid.
VAREK_API int TwoWaySlab(SlabDataRecord* slab, int* err);
VAREK_API int OneWaySlab(SlabDataRecord* slab, int* err);
// 1 when the span to effective depth check passes; 0 with err 4 when not.
VAREK_API int SlabDeflection(SlabDataRecord slab, int* err);

#ifdef __cplusplus
namespace engine {

// The continuous edges of a Table 26 panel case (0 for a case outside 1..9):
// how many of its two long edges (the supports of the short span) and of its
// two short edges are continuous.
struct SlabEdges {
  int longEdges = 0;
  int shortEdges = 0;
};
SlabEdges SlabContinuousEdges(int panelType);

// A panel spans one way (the short way) when Ly/Lx is at least 2.
bool SlabSpansOneWay(const SlabDataRecord& s);

// The span to effective depth check of IS 456 23.2.1 for the short span as
// designed: Lx / d and the ratio allowed (the basic 20 or 26, times the
// Fig. 4 factor of the tension steel provided, times 10 / Lx in metres
// beyond a 10 m span). d = thickness - cover - half the short bar; a d of
// 0 or less has no ratio (depthPositive false).
struct SlabSpanDepth {
  bool depthPositive = false;
  float ratio = 0;
  float allowed = 0;
};
SlabSpanDepth SlabSpanDepthOf(const SlabDataRecord& s);

// Torsion steel at the corners of a two-way panel (IS 456 Annex D-1.8 to
// D-1.10): at a corner where both edges are discontinuous, three quarters of
// the area required for the short-span mid-span moment, in each of four
// layers (top and bottom, both ways) over Lx/5 each way from the corner; at a
// corner with one edge continuous, half of that; none where both edges are
// continuous, and none in a one-way panel. Areas in mm2 per metre, spacings
// of the short-span bars in mm (at most 3d and 300), extent in mm.
struct SlabCornerSteel {
  int fullCorners = 0;    // corners with both edges discontinuous
  int halfCorners = 0;    // corners with one edge continuous
  float fullArea = 0;
  float fullSpacing = 0;
  float halfArea = 0;
  float halfSpacing = 0;
  float extent = 0;
};
SlabCornerSteel SlabCornerSteelOf(const SlabDataRecord& s);

// Shear of the panel at d from its supports (IS 456 40.2.1.1) with the steel
// provided in the record: the nominal stress and the strength k.tau_c of the
// edge that comes closest to its strength. A one-way panel's reactions are
// those of IS 456 Table 13 (one half of the load at each end when neither
// long edge is continuous); a two-way panel's edges take at most w Lx / 2
// per metre (IS 456 24.5), the long edges at dx, the short edges at dy.
struct SlabShear {
  float tauV = 0;   // N/mm2
  float kTauC = 0;  // N/mm2
  bool passes = true;
};
SlabShear SlabShearOf(const SlabDataRecord& s);
// The shear the one-way or two-way routine finds at the supports of the
// panel s with the bars it lays (the check it refuses a panel on, with the
// numbers compared); passes, with no numbers, where the routine stops
// before it. s is designed as a copy: nothing is written. The routines read
// the strengths of SlabData, so s is SlabData as it was given to them.
SlabShear SlabShearAsLaid(SlabDataRecord s);

}  // namespace engine
#endif
