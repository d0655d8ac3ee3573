// Longitudinal steel of a rectangular column by IS 456 (clauses 26.5.3.1,
// 39.3, 39.5, 39.6, 39.7): the applied moments with the minimum-eccentricity
// and slenderness moments (column_moments.h), the axially loaded short
// column, each axis designed for its own moment on two faces or both together
// on four (the minimum eccentricity of 25.4 about one axis at a time),
// minimum steel; and the checks of a section as built, with its bars where
// they stand. Reads and writes ColumnData.
#pragma once

#include "column_moments.h"
#include "export.h"

// Designs for the factored load P and moments Mz, My (either sign, taken by
// magnitude). Returns 0 when an axially loaded design fails or the steel grade
// has no design curve; the outcome is ColumnData.Ast (0 = section inadequate).
VAREK_API int DesignColumn(double P, double Mz, double My);
// Axially loaded column: by Pu = 0.4 fck Ac + 0.67 fy Asc when it is short and
// its minimum eccentricities (25.4, 20 mm floor included) are at most 0.05 of
// the dimensions (39.3), otherwise for its minimum-eccentricity moments. 1 on
// success, 0 with Ast = 0.
VAREK_API short DesignForAxial(void);
// IS 456 26.5.3.1: raises a percentage to 0.8 % of the concrete area the
// load needs at 0.4 fck (at most the gross area), expressed against B.D. A
// percentage of 0 (no adequate steel) is kept.
VAREK_API void check_column_minium_steel_requirement(double B, double D, double P, double* percent,
                                                     double fck);

#ifdef __cplusplus
#include <cmath>
#include <vector>

#include "column_capacity.h"

namespace engine {
// Whether the column of the record is designed by the axial formula of
// IS 456 39.3: no applied or additional moment, and both minimum
// eccentricities at most 0.05 of their dimensions.
bool ColumnDesignedAxially();
// The figures of a section as built under the column of the record
// (factored, N and N.mm): Puz, each axis's capacity under Pu and its design
// moment max(M, minimum-eccentricity moment) plus its additional moment
// reduced by the bars' own Pb, the exponent of 39.6, the axial ratio
// Pu/(fck.B.D), and how much of the section the load takes: the larger
// interaction sum of the two checks of 25.4 on four faces, the larger ratio
// of moment to capacity on two, the ratio to the axial formula's load for
// the axially loaded short column (at most 1 when carried).
struct BuiltFigures {
  double puz = 0, mux1 = 0, muy1 = 0, mdz = 0, mdy = 0, redZ = 0, redY = 0, alpha = 1, axial = 0;
  double interaction = HUGE_VAL;
};
// Whether the column of the record, with its factored load and moments,
// is carried by the given bars as laid out (their real positions): on two
// faces each axis for its own design moment; on four faces by the
// interaction of 39.6 with the minimum eccentricity about one axis at a time
// (25.4); by the axial formula where it applies.
bool ColumnCarriedByBars(const std::vector<PlacedBar>& bars, int faces, BuiltFigures* figures = nullptr);
// The same for the faces of the record's design.
bool ColumnCarriedByBars(const std::vector<PlacedBar>& bars);
// The least share (within 0.001, at most 1) of every bar's area at which the
// bars, where they stand, carry the column: the steel their arrangement
// needs is that share of their area. 0 when the bars themselves do not.
double LeastShareCarried(const std::vector<PlacedBar>& bars, int faces);
// Whether the design rule puts the column's bars on two faces: bent about
// one axis at most, and not both minimum eccentricities L/500 + D/30 above
// 0.05 of their dimensions.
bool ColumnTwoFacesAllowed();
// The least steel of IS 456 26.5.3.1 (a) in mm2: 0.8 % of the concrete area
// the load needs at 0.4 fck, at most of the gross area.
double ColumnMinimumSteelArea();
}  // namespace engine
#endif
