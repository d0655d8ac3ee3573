// Vertical stirrups of a beam section for shear and torsion, IS 456 clauses
// 40 and 41. Newtons and millimetres; fck, fys, the stirrup diameter and the
// nominal spacing come from BeamData, the legs and the cover from BeamSettings.
#pragma once

#include "export.h"

#ifdef __cplusplus
namespace engine {
// Maximum shear stress tau_c,max of IS 456 Table 20 for a concrete strength.
double TauCMax(double fck);
// Design shear strength of concrete tau_c (IS 456 Table 19 in the SP 16 form)
// for a tension steel percentage pt.
double TauC(double fck, double pt);

// The closed stirrups of a section under torsion: b1 and d1, the
// centre-to-centre distances of the corner bars across and down (IS 456
// clause 41.4.3), and x1 and y1, the short and long centre-line dimensions of
// the stirrup (clause 26.5.1.7(a)).
struct TorsionCore {
  double b1 = 0, d1 = 0, x1 = 0, y1 = 0;
};
// The core of a b x D section whose stirrups of diameter phi lie the clear
// cover inside its faces, with corner bars of the diameters given at the top
// and the bottom face.
TorsionCore CoreOf(double b, double D, double cover, double phi, double topCorner,
                   double bottomCorner);

// beam_shr_dsn on a core of the caller's.
int BeamShear(double b, double d, double pt, double* spacing, double Tu, double Vu,
              const TorsionCore& core);
}  // namespace engine
#endif

// Writes the stirrup spacing (mm, not rounded) for a torsion Tu and a shear Vu
// (signs ignored) on a section b x D with effective depth d and tension steel
// pt per cent, its corner bars of the main bar diameter. Returns 1 when the
// section is adequate, 0 when the equivalent shear stress exceeds tau_c,max
// (the spacing is then the nominal spacing).
VAREK_API int beam_shr_dsn(double b, double d, double pt, double* spacing, double Tu, double Vu,
                           double D);
