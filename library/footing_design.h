// Depth and bottom steel of an isolated pad footing by IS 456 clause 34:
// bending at the column faces, one-way shear, punching shear, the overall
// depths and the bars of each direction.
#pragma once

#include "export.h"
#include "footing_plan.h"
#include "footing_records.h"

// New design: plan, depth and steel. err: 0 or an error code (FTG_ERR_*);
// FTG_ERR_BAR_LAYOUT when the bars do not fit across the footing.
VAREK_API void Ftg_dsn_new(FootDataRecord* f, int* err);
// Re-checks the user's Lz, Ly and DepthProvided and redesigns depth and steel;
// a bar count of the user's (UserBarsZ, UserBarsY) above the design's is kept,
// the design steel staying what the forces need.
VAREK_API void Ftg_dsn_update(FootDataRecord* f, int* err);
VAREK_API void Ftg_MomentDpth(FootDataRecord* f);
// Effective depth for one-way shear, searched from d0: the shear at d from
// each column face is the load of the linear soil pressure beyond the
// section, both sides of both directions; err 1 for steel above 4 %, 8 when
// the search does not converge.
VAREK_API void Ftg_BmShrDpth(FootDataRecord* f, float d0, int* err);
// Concrete shear strength for the steel ratio pt (IS 456 Table 19, SP 16 form).
VAREK_API void Ftg_shear(FootDataRecord* f, float pt);
// Effective depth for punching shear (IS 456 31.6), searched from d0 (at
// least 1 mm; a sloped footing at least as thick at the column as at its
// edge) on the critical section at d/2 from the column faces, a sloped
// footing's as deep as its real section is there. The drivers search from
// the least depth, so that PunchingDepth is what punching needs.
VAREK_API void Ftg_PsShrDpth(FootDataRecord* f, float d0);
// Overall and effective depths for the governing depth d; returns the number
// of round-off steps, or RoundOffStep when that is not above 0.
VAREK_API int Ftg_GetEff_depth(FootDataRecord* f, float d);
// Steel of one direction ('X' the z direction, 'Y') at the effective depth d;
// at least the minimum share of the gross section b x (d + cover + the bars
// below d). err may be null.
VAREK_API void Ftg_steel(FootDataRecord* f, float M, float b, float d, char direction, float* Ast,
                         float* pt, int* err);
// Bar numbers and layers of the two directions; returns BarsY. A count that is
// not finite or above 32000 bars is -1.
VAREK_API int Ftg_barnos(FootDataRecord* f);

// Bearing of the column on the footing (IS 456 clause 34.4), in newtons and
// millimetres: the factored column load P x Psf against 0.45 fck sqrt(A1/A2)
// over the column's area A2, with the footing's grade; A1 is the lower base
// of the largest frustum of side slope 1 vertical to 2 horizontal on the
// column area that the footing holds, sqrt(A1/A2) at most 2. Where the load
// exceeds the strength, the area of dowels (or column bars taken into the
// footing) that carries the excess, at least 0.5 % of the column's area.
struct FootBearing {
  float load;       // factored column load, N
  float strength;   // bearing strength, N
  float factor;     // sqrt(A1 / A2), at most 2
  float dowelArea;  // mm2; 0 within bearing
};
VAREK_API void Ftg_bearing(const FootDataRecord* f, FootBearing* b);
