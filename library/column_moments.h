// The moments a rectangular column is designed for beside its applied ones
// (IS 456 clauses 25.1.2, 25.4 and 39.7.1): the minimum-eccentricity moments
// and the additional moments of a slender column. The design and the section
// routines both take them from here.
#pragma once

#include "export.h"

// Writes the minimum eccentricities Ex = max(L/500 + D/30, 20) and
// Ey = max(L/500 + B/30, 20) to the record, and the minimum-eccentricity
// moments Pu.Ex and Pu.Ey (IS 456 25.4), each applying about its own axis.
VAREK_API void GetMinEccMoments(double* MeZ, double* MeY);
// Additional moments of a slender column (IS 456 39.7.1): a ratio of
// effective length to dimension of 12 or more is slender (25.1.2). The
// covers are not used.
VAREK_API void AddMoments(double B, double D, double CoverB, double CoverD, double LeffB, double LeffD,
                          double* MaddZ, double* MaddY, double P);
