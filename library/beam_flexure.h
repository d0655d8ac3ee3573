// Longitudinal steel of beam sections by the limit-state method of IS 456
// (Annex G) with the design aids of SP 16. Newtons and millimetres; the
// strengths, xu,max/d and the clear cover come from BeamData and BeamSettings.
#pragma once

#include "export.h"

// Design stress of reinforcing steel (IS 456 Fig. 23) for a strain of either
// sign; fy is truncated and must be 250, 415 or 500, else the result is 0.
VAREK_API double get_beam_stlstrs(double strain, double fy);

#ifdef __cplusplus
namespace engine {
// Rectangular section under a moment Mu and a torsion Tu (signs ignored),
// with its compression steel dc below the compression face. Writes the
// tension steel percentage of b.d and the tension and compression steel areas.
void RectangularFlexure(double Mu, double Tu, double b, double D, double d, double dc, double* pt,
                        double* Ast, double* Asc);

// Effective flange width of a flanged beam, IS 456 clause 23.1.2 (type 1 Tee,
// any other L): l0/6 + bw + 6 Df for a Tee, l0/12 + bw + 3 Df for an L beam
// (l0 = 0.7 span), and never more than the flange there is: the whole beam
// spacing for a Tee, the web and half the clear distance to the next beam for
// an L beam.
double FlangeWidth(int type, double bw, double span, double beamSpacing, double Df);

// Flanged section of flange width bf under a sagging moment Mu, with its
// compression steel dc below the top. Writes pt (of bw.d), Ast and Asc.
void FlangedFlexure(double Mu, double bw, double d, double dc, double bf, double Df, double* pt,
                    double* Ast, double* Asc);
}  // namespace engine
#endif

// Rectangular section under a moment Mu and a torsion Tu (signs ignored).
// Writes the tension steel percentage of b.d and the tension and compression
// steel areas; the compression steel lies the clear cover below the face.
VAREK_API void beam(double Mu, double Tu, double b, double D, double d, double* pt, double* Ast,
                    double* Asc);

// Flanged mid-span section (type 1 Tee, any other L) under a sagging moment,
// its compression steel D - d below the top. Writes pt (of bw.d), Ast, Asc and
// the effective flange width. Returns 0.
VAREK_API int t_beam(double Mu, double bw, double D, double d, double span, double beamSpacing,
                     double Df, double* pt, double* Ast, double* Asc, double* flangeWidth,
                     int type);

// Limiting tension steel percentage of a singly reinforced section.
VAREK_API double get_beam_pt_limit(double fck, double fy);
// Moment of resistance of a singly reinforced section with pt per cent.
VAREK_API double get_beam_moment_of_resistance(double fck, double fy, double b, double d,
                                               double pt);
