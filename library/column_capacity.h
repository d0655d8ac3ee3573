// Steel percentage of a rectangular column section under an axial load with
// bending about one axis or both, by strain compatibility (IS 456 clause 39,
// SP 16 stress-strain points), with the slender-column moments reduced by the
// balanced load of SP 16 Table 60. Reads and writes ColumnData.
#pragma once

#include "export.h"

// Bar rows of the section model, indexed 1..ColumnData.BarRows (arrays of at
// least 7): each row's share of p and its position from the centre, positive
// towards the more compressed face.
VAREK_API void fixp(double* shares, double* positions, double D, double p, double cover);
// Design stress of column steel for a strain (its magnitude), Fe415 and Fe500.
VAREK_API double get_col_stlstrs(double strain);
// Steel stress and displaced-concrete stress at each row for k = xu/D.
VAREK_API void stress(double k, double* positions, double D, double* fs, double* fc);
// 1 and the moment capacity under Pu, or 0 when no neutral axis up to 6.D
// carries Pu.
VAREK_API int chk_uniaxial(double b, double D, double p, double Pu, double* Mcap, double* shares,
                           double* positions);
VAREK_API void get_alpha(double Pu, double Puz, double* alpha);
// 1 when (Mz/Mux1)^an + (My/Muy1)^an <= 1 (moments by magnitude).
VAREK_API int chk_biaxial(double Mz, double Mux1, double My, double Muy1, double alpha);
VAREK_API double Interpolate(double a, double b, double x, double x0);
// Balanced loads about z and y for steel percentage p.
VAREK_API void GetPb(double p, double* Pbz, double* Pby);
// 1 and the required percentage (at least 0.8), or 0 and 0 when inadequate.
VAREK_API int uniaxial(double b, double D, double Pu, double M, double cover, double* p, double pmax);
VAREK_API int biaxial(double B, double D, double Pu, double Mz, double My, double CoverD, double* p,
                      double CoverB, double pmax);

#ifdef __cplusplus
namespace engine {
// The percentage that the last uniaxial() or biaxial() found before raising it
// to 0.8 (0 when the section was inadequate): what the load and moments need.
double ColumnSectionNeed();

// The neutral-axis scan of chk_uniaxial: depths k.D with k = 0.005 step for
// steps 1..kNeutralAxisSteps over one section's bar rows (arrays from 1).
constexpr int kNeutralAxisSteps = 1200;
struct NeutralAxisScan {
  int rows;
  double D, fck;
  double* shares;
  double* positions;
  // Axial capacity over fck.b.D at a step, with the rows' steel and
  // displaced-concrete stresses and, from k = 1 on, the concrete term c1.
  double AxialAt(int step, double* fs, double* fc, double* c1) const;
};
// The step the section is held at (the first whose capacity exceeds the
// target, or the last step) and whether any step up to it reaches the target.
struct NeutralAxisStep {
  int step;
  bool reached;
};
using NeutralAxisSearch = NeutralAxisStep (*)(const NeutralAxisScan& scan, double target);
// Replaces the search (nullptr restores the built-in one) and returns the one
// it replaces: lets a check compare the search with a plain step-by-step scan.
NeutralAxisSearch SetNeutralAxisSearch(NeutralAxisSearch search);
}  // namespace engine
#endif
