// Steel percentage of a rectangular column section under an axial load with
// bending about one axis or both, by strain compatibility (IS 456 clause 39,
// SP 16 stress-strain points), with the slender-column moments reduced by the
// balanced load Pb (IS 456 clause 39.7.1.1: SP 16 Table 60 where it applies,
// strain compatibility elsewhere). Reads and writes ColumnData.
#pragma once

#include "export.h"

// Bar rows of the section model, indexed 1..ColumnData.BarRows (arrays of at
// least 7): each row's share of p and its position from the centre, positive
// towards the more compressed face.
VAREK_API void fixp(double* shares, double* positions, double D, double p, double cover);
// Design stress of column steel for a strain (its magnitude), Fe415 and Fe500;
// 0 for a grade without a design curve.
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
// Balanced loads about z and y for steel percentage p (IS 456 39.7.1.1): SP 16
// Table 60 for d'/D from 0.05 to 0.20, strain compatibility of the section
// model of ColumnData.Faces for any other d'/D.
VAREK_API void GetPb(double p, double* Pbz, double* Pby);
// Single-axis design about the axis whose depth of bending is D (the column's
// D with CoverD: about z; its B with CoverB: about y) for max(M, minimum-
// eccentricity moment) plus that axis's reduced additional moment: 1 and the
// percentage the load and moment need, or 0 and 0 when the section with pmax
// is inadequate (also when Pu reaches Puz at pmax). The minimum steel of IS
// 456 26.5.3.1 is the caller's.
VAREK_API int uniaxial(double b, double D, double Pu, double M, double cover, double* p, double pmax);
// The same for biaxial bending (IS 456 39.6): both design moments together,
// the minimum eccentricity about one axis at a time (25.4).
VAREK_API int biaxial(double B, double D, double Pu, double Mz, double My, double CoverD, double* p,
                      double CoverB, double pmax);

#ifdef __cplusplus
#include <vector>

namespace engine {

// ---- section models ------------------------------------------------------------
// Rows of steel for bending about one axis (arrays from 1): each row's share
// of the steel percentage and its position from the centre along the depth
// of bending, positive towards the more compressed face.
inline constexpr int kMaxModelRows = 10;
struct SectionRows {
  int rows = 0;
  double shares[kMaxModelRows + 1] = {};
  double positions[kMaxModelRows + 1] = {};
};
enum class BarModel {
  TwoFaces,   // half the steel on each face across the bending: two rows at the covers
  FourFaces,  // bars on all four faces: six rows, 0.3 p at each outer row, 0.1 p at the four inner
  AlongFaces  // the bars of two faces seen edge-on: the steel spread evenly from cover to cover
};
void ModelRows(BarModel model, double D, double cover, double p, SectionRows* out);

// One axis of the column: the section's width and depth of bending and the
// cover of its bars in that direction (cover/D is the d'/D of its balanced
// load). About z the depth of bending is the column's D, about y its B.
enum ColumnAxis { kAxisZ = 0, kAxisY = 1 };
struct AxisSection {
  double b, D, cover;
};
AxisSection AxisOf(int axis);

// Puz of IS 456 39.6 at steel percentage p of B.D.
double ColumnPuz(double p);
// Pb of the axis (IS 456 39.7.1.1) with the bars of the model at p: Table 60
// for the two- and four-face models where d'/D is 0.05 to 0.20, otherwise
// strain compatibility (0.0035 in the concrete, 0.002 in the outermost
// tension steel).
double BalancedLoad(int axis, BarModel model, double p);
// The reduction factor k = (Puz - Pu)/(Puz - Pb), between 0 and 1.
double SlenderReduction(double puz, double pu, double pb);

// The design steel of one axis alone: the least percentage above `from`
// (where it is known not to carry, or 0) up to pmax at which the model
// carries Pu with max(M, minimum-eccentricity moment) plus the reduced
// additional moment of that axis. 0 when it cannot. meAxis and maddAxis:
// that axis's moments (factored).
double DesignAxis(int axis, BarModel model, double Pu, double M, double meAxis, double maddAxis, double from,
                  double pmax);
// Whether the model at p carries Pu with max(M, me) + k madd about the axis;
// *demand and *capacity get the two moments, *reduced k madd, *axial the
// axial ratio the capacity was found at (each may be null).
bool AxisCarries(int axis, BarModel model, double p, double Pu, double M, double me, double madd, double* demand,
                 double* capacity, double* reduced, double* axial = nullptr);

// The biaxial check of IS 456 39.6 with the minimum eccentricity of 25.4
// about one axis at a time: (max(Mz, meZ) + addZ, My + addY) and
// (Mz + addZ, max(My, meY) + addY) against the capacities mux1, muy1 with
// exponent alpha. The larger of the two interaction sums: the section
// carries both when it is at most 1.
double BiaxialOneAxisAtATime(double Mz, double My, double meZ, double meY, double addZ, double addY, double mux1,
                             double muy1, double alpha);

// The least percentage up to pmax at which the four-face model carries its
// design moments by the interaction of IS 456 39.6, the minimum
// eccentricity about one axis at a time (BiaxialOneAxisAtATime), each axis's
// additional moment reduced by its k; 0 when it cannot.
// keepFigures: the figures at the percentage found go to the record as
// BiaxialFigures would put them.
double DesignBiaxial(double Pu, double Mz, double My, double meZ, double meY, double maddZ, double maddY,
                     double pmax, bool keepFigures = false);
// The capacity figures of a four-face design at p into ColumnData.ProofResults,
// and the additional moments reduced at p into MaddZ and MaddY (where above 0).
void BiaxialFigures(double p, double Pu, double Mz, double My, double meZ, double meY, double maddZ,
                    double maddY);

// ---- the section as built -------------------------------------------------------
// A bar of a laid-out section: its centre from the section's centre (x along
// the breadth, y along the depth, mm) and its area (mm2).
struct PlacedBar {
  double x, y, area;
};
// Moment capacity about the axis under Pu of a section whose steel is the
// given bars, the more compressed face taken on either side (the smaller of
// the two); 0 with *Mcap = 0 when no neutral axis carries Pu.
int BuiltCapacity(int axis, const std::vector<PlacedBar>& bars, double Pu, double* Mcap);
// Balanced load of the axis for the bars as built (strain compatibility).
double BuiltBalancedLoad(int axis, const std::vector<PlacedBar>& bars);

// The neutral-axis scan of the section models: depths k.D with k = 0.005
// step for steps 1..kNeutralAxisSteps over one section's bar rows (arrays
// from 1).
constexpr int kNeutralAxisSteps = 1200;
struct NeutralAxisScan {
  int rows;
  double D, fck;
  const double* shares;
  const double* positions;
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
