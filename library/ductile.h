// Ductile detailing of beams by IS 13920: longitudinal steel limits, the
// design shear at plastic-hinge formation and the stirrup limits. Newtons and
// millimetres; everything is passed, nothing is read from the records.
#pragma once

#include "export.h"

#ifdef __cplusplus
namespace engine {
// check_ductile_main_steel_requirement with each face's own effective depth
// (the percentages are of b times it), in the same order as the areas.
int DuctileMainSteel(double b, const double d[6], double fck, double fy, float* area[6],
                     int* raised[6]);

// Moment of resistance (N.mm) of a rectangular section b wide with tension
// steel As at depth d and steel Asc at dc below the compression face, by
// strain compatibility on the stress-strain curves of IS 456 (38.1, Fig. 21
// and 23): the neutral axis where the forces balance. The top steel works in
// compression net of the concrete it displaces, or in tension when the
// neutral axis lies above it.
double MomentOfResistance(double b, double d, double As, double Asc, double dc, double fck,
                          double fy);

// One hinge case: tension steel As at depth d, steel Asc at dc from the
// compression face.
struct HingeSection {
  double As = 0, d = 0, Asc = 0, dc = 0;
};
// The design shears of IS 13920 clause 6.3.3 from the four hinge moments:
// left sagging, right hogging, left hogging, right sagging.
struct DuctileShears {
  double left = 0, right = 0;  // at the supports, signed as get_ductile_shear_forces
  double sway = 0;             // the larger sway shear 1.4 (Ms + Mh) / L, along the whole span
  double moments[4] = {};      // the hinge moments, N.mm
};
DuctileShears HingeShears(double b, const HingeSection hinges[4], double span, double fck, double fy,
                          double w);

// check_ductile_min_stirup_requirement with each end's own effective depth
// and smallest longitudinal bar, and the mid span's effective depth.
void DuctileStirrupLimits(double dLeft, int diaLeft, double dMid, double dRight, int diaRight,
                          double* leftSpacing, double* midSpacing, double* rightSpacing,
                          double* zoneLength);
}  // namespace engine
#endif

// Raises the six steel areas (left top, right top, left bottom, mid bottom,
// mid top, right bottom) to the minimum and proportion rules, flagging each
// raised one. Returns 1 when a percentage exceeds 2.5, else 0.
VAREK_API int check_ductile_main_steel_requirement(double b, double d, double fck, double fy,
                                                   float* area1, int* raised1, float* area2,
                                                   int* raised2, float* area3, int* raised3,
                                                   float* area4, int* raised4, float* area5,
                                                   int* raised5, float* area6, int* raised6);

// Design shears at the supports from the moments of resistance of the
// provided steel (Ast1 left top, Ast2 left bottom, Ast3 right top, Ast4 right
// bottom) and the gravity load w (N/mm). Returns 1, or 0 (nothing written)
// when a neutral-axis iteration does not settle.
VAREK_API int get_ductile_shear_forces(double b, double d, double span, double Ast1, double Ast2,
                                       double Ast3, double Ast4, double fck, double fy, double dc,
                                       double w, double* Vleft, double* Vright);

// Limits the stirrup spacings at the ends and at mid span and lengthens the
// closely spaced zone at each end to at least 2d. dia is the smallest
// longitudinal bar (mm).
VAREK_API void check_ductile_min_stirup_requirement(double d, int dia, double* leftSpacing,
                                                    double* midSpacing, double* rightSpacing,
                                                    double* zoneLength);
