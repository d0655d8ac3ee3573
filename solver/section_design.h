// Stations along each element (settlement, pressure, moments, shear) and the
// limit-state design of the longitudinal and transverse sections by IS 456.
#pragma once

#include <array>
#include <memory>

#include "analysis.h"

namespace padsolve {

struct SectionSteel {
  double Ast = 0, pt = 0;  // tension steel, mm², and its percentage
  double Asc = 0, pc = 0;  // compression steel, mm², and its percentage
  // A doubly reinforced section whose compression steel cannot be designed
  // (it would need a negative or unbounded area): Asc and pc are then not set.
  bool inadequate = false;
};

// type 1: the longitudinal section (breadth B and depth D of the material);
// type 2: the transverse slab strip, 0.1 L wide, of the footing slab's depth
// under a connecting beam, of the section depth D for a flat slab.
// Each face is designed at its own effective depth: the tension steel lies at
// the cover of the face in tension, the compression steel at the cover of the
// other face. A longitudinal moment M >= 0 (sagging) puts the bottom face in
// tension; a transverse moment, formed from the soil pressure as the solver
// signs it (negative where the soil presses up on the slab), puts the bottom
// face in tension where M <= 0.
SectionSteel SECDESGN(double M, const Material& mat, const DesignData& dd, double L, int type);

// SECDESGN for one section under many moments: what depends only on the
// section and the face in tension is formed once.
class SectionDesigner {
 public:
  SectionDesigner(const Material& mat, const DesignData& dd, double L, int type);
  SectionSteel Design(double M) const;
  // True where Design(M) gives the minimum tension steel and nothing else:
  // so it does for every moment on the same face no larger than M, as the
  // steel grows with the moment.
  bool MinimumGoverns(double M) const;
  // Effective depth of the face M puts in tension, mm.
  double EffectiveDepth(double M) const { return FaceOf(M).d; }

 private:
  struct Face {
    double d = 0, dc = 0;  // effective depth, depth of the compression steel, mm
    double Amin = 0, Mulim = 0, bdd = 0;
    // Up to this factored moment the minimum steel governs (negative where
    // that is not known), and the design it gives.
    double MuMinimum = -1;
    SectionSteel minimum;
  };
  const Face& FaceOf(double M) const { return (type_ == 2 ? M <= 0.0 : M >= 0.0) ? bottom_ : top_; }
  // The factored moment, N mm, and the tension steel of the singly
  // reinforced section for it (its percentage and area), before the minimum.
  double FactoredMoment(double M) const;
  void SinglyReinforced(const Face& f, double Mu, SectionSteel& r) const;
  const DesignData& dd_;
  int type_ = 1;
  double b_ = 0, k_ = 0, qa_ = 0, qb_ = 0;
  Face bottom_, top_;
};
double TAUCRJ(double pt, double fck);
double FSTEEL(double strain, double fy);

struct StationResult {
  float xl = 0;  // X/L
  double y = 0, p = 0, sbc = 0, M = 0, MT = 0, V = 0;
  // The moment the longitudinal section is designed for: the largest of the
  // tenth of the span the station stands for (its sign names the face). Where
  // the minimum steel governs whatever a peak between the samples comes to,
  // the peak is not sought and the largest sampled value stands for it.
  double Md = 0;
  SectionSteel longitudinal, transverse;
  double tauc = 0, tauv = 0, Vus = 0;
};

// The record of one station in the result file: eight little-endian doubles.
struct SolverResultRecord {
  double Pressure = 0, MomentL = 0, Shear = 0, Deflection = 0;
  double AstL = 0, AscL = 0, AstT = 0, Vus = 0;
};

// Which turning points between an element's samples are sought: those that
// could change a station's design (a run's way), or every one.
enum class TurningPoints { Needed, Every };

// The basis at an element's samples and stations follows from its Λ alone:
// a memo kept over a run forms it once for each Λ that recurs, for every
// element of that Λ after. The results are the same to the bit.
class SpanMemo {
 public:
  // Knowing nothing of the elements to come: a basis is kept from a Λ's
  // second element on.
  SpanMemo();
  // Knowing the model's elements: a basis is kept from the first element of
  // a Λ that recurs, and none for a Λ that does not.
  explicit SpanMemo(const Model& m);
  ~SpanMemo();
  SpanMemo(const SpanMemo&) = delete;
  SpanMemo& operator=(const SpanMemo&) = delete;
  struct Tables;

 private:
  friend std::array<StationResult, 11> ElementStations(const Model&, const ElementQuantities&, int, SpanMemo*,
                                                       TurningPoints);
  std::unique_ptr<Tables> tables_;
};

std::array<StationResult, 11> ElementStations(const Model& m, int e);
// The same with the element's quantities already formed (ElementProps(m, e)),
// and the basis of a recurring Λ kept in `memo`.
std::array<StationResult, 11> ElementStations(const Model& m, const ElementQuantities& q, int e,
                                              SpanMemo* memo = nullptr,
                                              TurningPoints sought = TurningPoints::Needed);
SolverResultRecord ResultRecord(const StationResult& s);

// The soil's reaction on the whole footing against the loads applied, in the
// solver's frame (y up; its moments, like its rotations, clockwise): the
// integral of the pressure along every element, taken finely enough to be
// exact to far below the tolerance, and its moment about the leftmost node;
// the resultant of the nodal and element loads and their moment about the
// same point; and the scales the differences are judged on (the loads'
// magnitudes summed, so that loads of both signs are judged on what they
// are, not on what is left of them).
struct SoilBalance {
  double reaction = 0, load = 0;              // kN
  double reactionMoment = 0, loadMoment = 0;  // kN.m
  double forceScale = 0, momentScale = 0;
  // Both differences within `tolerance` (a fraction) of their scales.
  bool Holds(double tolerance) const;
};
SoilBalance BalanceOfSoil(const Model& m);
// True only where BalanceOfSoil(m).Holds(tolerance) is sure to be true (or
// there are no loads to judge), found from estimates of the settlement with
// bounds on their difference from BalanceOfSoil's values, at a fraction of
// its cost; false leaves the judgement to BalanceOfSoil.
bool SoilSurelyBalances(const Model& m, double tolerance);

}  // namespace padsolve
