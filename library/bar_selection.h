// Turning a required steel quantity into bars: stirrup spacing for a shear,
// bar and spacing of a one-metre strip, side-face bars of a deep web, and the
// development length of a bar. The strip and side-face routines tell the user
// themselves when no bar fits. Millimetres and N/mm2; bar lists ascending.
#pragma once

#include "export.h"

// Stirrup spacing (mm) carrying the shear Vus (N) in a web b wide with
// effective depth d, IS 456 clause 40.4, within 0.75 d, 300 and the minimum
// shear reinforcement of clause 26.5.1.6 (b 0: not applied).
VAREK_API int GetShearSpacingFromVsu(float Vus, int dia, int legs, int fy, int d, int b);

// Main bars of a strip 1 m wide with Ast mm2/m and thickness D. 1 when found
// (spacing and diameter written), 0 after the message.
VAREK_API int GetSlabBarDiaAndSpacingForSteelArea(int count, const int* diameters, int startIndex,
                                                  int Ast, int D, int cover, int fy, int roundStep,
                                                  int* spacing, int* diameter);

// Distribution bars of a strip 1 m wide and D thick; as above.
VAREK_API int GetSlabDistributionBarSpacing(int count, const int* diameters, int startIndex, int D,
                                            int cover, int fy, int roundStep, int* spacing,
                                            int* diameter);

// Side-face bars of a web D deep and b wide, IS 456 clause 26.5.1.3. 1 when
// found (diameter and bars per face written), else 0.
VAREK_API int GetSideFaceBarDetails(int count, const int* diameters, int minDiaIndex, int D, int b,
                                    int cover, int minSpacing, int* diameter, int* number);

// Development length of a bar, IS 456 clause 26.2.1 (grade and steel are the
// list codes; tension 0 for a bar in compression).
VAREK_API double GetDevelopmentLength(int grade, int steel, int dia, int tension);
