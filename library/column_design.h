// Longitudinal steel of a rectangular column by IS 456 (clauses 26.5.3.1,
// 39.3, 39.5, 39.6, 39.7): the applied moments with the minimum-eccentricity
// and slenderness moments (column_moments.h), the axially loaded short
// column, each axis designed for its own moment on two faces or both together
// on four, minimum steel. Reads and writes ColumnData.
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
#include <vector>

#include "column_capacity.h"

namespace engine {
// Whether the column of the record is designed by the axial formula of
// IS 456 39.3: no applied or additional moment, and both minimum
// eccentricities at most 0.05 of their dimensions.
bool ColumnDesignedAxially();
// Whether the column of the record, with its factored load and moments,
// is carried by the given bars as laid out (their real positions), each axis
// for its own design moment on a two-face design, both together on a
// four-face one; by the axial formula where it applies.
bool ColumnCarriedByBars(const std::vector<PlacedBar>& bars);
}  // namespace engine
#endif
