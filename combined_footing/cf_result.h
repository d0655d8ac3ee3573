// The results of the last successful analysis of the shown combined footing,
// read from Padsolve's result file (".cff"): eight quantities at 11 stations of
// every element, their extremes, the shear findings and the bars chosen for
// the footing slab (and the connecting beam's areas and stirrup spacing).
//
// Signs in the store: soil pressure and settlement are positive for soil
// compression and downward settlement (the solver's y-up values negated);
// moment, shear and steel are kept as the solver gives them: moment sagging
// positive (tension at the bottom face), AstL > 0 bottom steel, AstL < 0 at a
// hogging station (its size is top steel).
//
// For the views:
//   IsLoaded()                        results present
//   GetElementCount()                 elements (columns + 1), stations 0 .. 10 each
//   GetResultValue(e, s, q)           one value, q a ResultQuantity
//   StationX(e, s)                    its distance from the left end, m
//   GetExtremes(q, &max, &min)        over every station, max >= 0 >= min
//   Bars()                            the bars chosen by SelectFootingBars
//   Shear()                           the worst station's shear stress and the
//                                     flat slab's one-way shear at the columns
//   LiftOff()                         where the soil pressure is negative
//   Model()                           what the solver was given at Design
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "cf_section.h"
#include "cf_solver_input.h"
#include "combined_footing_records.h"

namespace cfoot {

// One 64-byte record of the result file: eight little-endian doubles.
struct SolverResultRecord {
  double Pressure;    // kN/m, y up
  double MomentL;     // kN.m, sagging positive
  double Shear;       // kN
  double Deflection;  // m, y up
  double AstL;        // mm2, negative where the section is designed for hogging
  double AscL;        // mm2
  double AstT;        // mm2 for the station's strip of 0.1 x span
  double Vus;         // kN
};
static_assert(sizeof(SolverResultRecord) == 64);

// Quantities in store order.
enum ResultQuantity {
  RQ_PRESSURE = 0,    // kN/m, compression positive
  RQ_SETTLEMENT = 1,  // mm, downward positive
  RQ_MOMENT = 2,      // kN.m, sagging positive
  RQ_SHEAR = 3,       // kN
  RQ_AST_LONG = 4,    // mm2, signed as AstL
  RQ_ASC_LONG = 5,    // mm2
  RQ_AST_TRANS = 6,   // mm2 per metre of footing length
  RQ_VUS = 7,         // kN
  RQ_COUNT = 8
};
enum { CF_MAX_ELEMENTS = CFOOT_MAX_COLUMNS + 1, CF_STATIONS = 11 };

// The plot title of each quantity.
extern const char* const kResultTitles[RQ_COUNT];

// Bars of the footing slab (diameter and spacing, mm) and of the beam.
struct FootingBars {
  int slabBottomArea = 0, slabTopArea = 0;  // flat slab: mm2 per metre of width
  int beamTopArea = 0, beamBottomArea = 0;  // connecting beam: mm2
  int transverseArea = 0;                   // mm2 per metre of length
  float beamShear = 0;                      // N, largest Vus
  int longTopDia = 0, longTopSpacing = 0;
  int longBottomDia = 0, longBottomSpacing = 0;
  int transverseDia = 0, transverseSpacing = 0;
  int distributionDia = 0, distributionSpacing = 0;
  // The transverse bars end in a 90-degree bend turned up at the slab's
  // edges (their straight length alone does not develop them).
  bool transverseBent = false;
  // Connecting beam: its stirrups' legs and diameter (mm), and their spacing
  // (mm, not rounded).
  int stirrupLegs = 0, stirrupDia = 0;
  int stirrupSpacing = 0;
};

// The extremes of the analysis that the sections are designed for, over the
// whole footing, between the stations as well as at them (unfactored; x from
// the left end, m).
struct DesignForces {
  double sagging = 0, saggingX = 0;    // kN.m, largest sagging moment, >= 0
  double hogging = 0, hoggingX = 0;    // kN.m, largest hogging moment as a size, >= 0
  double shear = 0, shearX = 0;        // kN, largest shear as a size
  double shearMoment = 0;              // kN.m, the moment where it acts
  double pressure = 0, pressureX = 0;  // kN/m, largest soil pressure, >= 0
};

// One-way shear of a flat slab at a critical section of IS 456 34.2.4.1: at
// the effective depth from a column on one side of it. The columns carry no
// size, so the section is taken from the column line (a little nearer the
// column than from its face, on the safe side).
struct SlabShearSection {
  int column = 0;       // 1 .. columns, from the left
  int side = 0;         // -1 left of the column, +1 right of it
  double x = 0;         // m from the left end
  double d = 0;         // effective depth of the face in tension there, mm
  double pt = 0;        // steel provided in that face, per cent of b d
  double tauV = 0;      // factored shear over b d, N/mm2
  double tauC = 0;      // IS 456 Table 19 at pt, N/mm2
  bool Fails() const { return tauV > tauC; }
};

// The design of the footing's sections from the design forces (factored by
// the footing's load factor), at the effective depths of the bars chosen.
struct FootingDesign {
  DesignForces forces;
  // Longitudinal faces: effective depth of each face's bars, mm (a flat
  // slab's under the transverse bars, which lie outermost; the connecting
  // beam's to the centroid of its layers inside its stirrups, the bottom
  // layers over the slab's transverse bars).
  double dBottom = 0, dTop = 0;
  // Transverse slab: the cantilever from the face of the connecting beam
  // (a flat slab's from the column line), m; the factored moment per metre
  // and the limiting moment at the transverse bars' depth, kN.m/m.
  double cantilever = 0, transverseMu = 0, transverseMuLim = 0, dTransverse = 0;
  // Beam and slab: the transverse bars' development length (IS 456 26.2.1)
  // and the straight length from the beam's face to their end at the
  // slab's edge, mm.
  double transverseLd = 0, transverseRoom = 0;
  // Beam and slab: the slab's one-way shear at the effective depth from the
  // face of the beam (IS 456 34.2.4.1 (a)), N/mm2; checked when there is
  // slab beyond that section.
  bool slabShearChecked = false;
  double slabTauV = 0, slabTauC = 0, slabPt = 0;
  // Flat slab: its one-way shear at the effective depth from each column
  // line, on both sides, with the bars chosen (empty until they are).
  std::vector<SlabShearSection> slabSections;
  // Connecting beam: the stirrups' section (its tension face at the largest
  // shear), N/mm2 and N.
  double dShear = 0, beamTauV = 0, beamTauC = 0, beamVus = 0;
  // Why no bars were given (0 none), what the user was told, and the overall
  // slab depth at which the slab's design passes (0 when none is known), mm.
  enum Refusal {
    kNone = 0,
    kTransverseMoment,   // the slab across needs compression steel
    kSlabShear,          // the slab fails one-way shear at d from the beam's face
    kFlatSlabShear,      // a flat slab fails one-way shear at d from a column line
    kSectionNotDesigned, // compression steel at or beyond the neutral axis
    kNoSlabBars,         // no usable bar gives a face of the slab its steel
    kAnchorage,          // no usable bar develops its length across the slab
    kBeamShear,          // the beam's tau_v passes tau_c,max
    kStirrups,           // the beam's stirrups would stand closer than 75 mm
    kBeamLayout          // a face of the beam cannot be laid out inside its stirrups
  } refusal = kNone;
  std::string refusalText;
  int depthNeeded = 0;
};

// The closest stirrups a connecting beam is given, centre to centre, mm.
inline constexpr int kLeastStirrupSpacing = 75;
// The thickest bar bent into a stirrup, mm.
inline constexpr int kThickestStirrup = 16;

// Stirrups of a connecting beam: legs, diameter (mm) and spacing (mm, not
// rounded); found when the spacing, rounded down to the settings' step,
// stands at least kLeastStirrupSpacing apart.
struct StirrupChoice {
  int legs = 0, dia = 0, spacing = 0;
  bool found = false;
};
inline constexpr int kMostStirrupLegs = 8;  // the stirrup table's most

// The stirrups a beam bw wide with effective depth d (mm) needs for the shear
// Vus (N) they carry (IS 456 40.4, within 26.5.1.5 and 26.5.1.6): the fewest
// legs, from the settings' legs and what the width needs (legs no farther
// apart across the web than d nor 600 mm) up to the bars of the settings'
// main diameter its first layer holds, and with them the thinnest usable bar
// from leastDia up to kThickestStirrup (or leastDia, when the settings name a
// thicker one), whose spacing, rounded down to the
// settings' step, is not below kLeastStirrupSpacing. Not found: of those
// tried, the one that stands widest apart (0 legs when the breadth holds
// none).
StirrupChoice BeamStirrups(const CFootSettingsRecord& settings, double Vus, double bw, double d, int fy, int leastDia);

// Shear of the designed section against tau_c,max: at the worst station, or
// for a flat slab whose bars are chosen at its critical sections, on both
// sides of every column (a section that falls outside the footing or beyond
// the neighbouring column is not one), which are also judged against tau_c
// (a slab that fails there is refused by its design).
struct ShearFindings {
  double tauV = 0;         // N/mm2, factored shear over b d
  double tauCMax = 0;      // IS 456 Table 20
  bool exceedsTauCMax = false;
  std::vector<SlabShearSection> slabSections;
  bool SlabFails() const {
    for (const SlabShearSection& s : slabSections)
      if (s.Fails()) return true;
    return false;
  }
};

// A stretch of the footing where the soil would have to pull (the pressure
// is negative): the footing lifts off the soil there.
struct LiftOffZone {
  double from = 0, to = 0;  // m from the left end, where the pressure passes zero
  double least = 0;         // the most negative pressure, kN/m
  double at = 0;            // where it acts, m from the left end
};

// IS 456 Table 19: design shear strength of concrete tau_c (N/mm2) for a
// tension steel percentage, interpolated linearly between the rows (and
// between the grades M15 .. M40; other grades take the nearest column).
double TableTauC(double fck, double pt);

class CCombinedFootingResult;

// Padsolve's analysis of the footing of the loaded results again, its slab
// depthMm deep and all else as it stands, loaded into `into`; false when it
// cannot be made. What a slab refusal's advised depth is confirmed with.
using SlabDepthTrial = std::function<bool(int depthMm, CCombinedFootingResult& into)>;

class CCombinedFootingResult {
 public:
  CCombinedFootingResult();

  // Zeroes the values and the five Designed flags; extremes and bars stay.
  void ClearResults();
  // false also clears the results.
  void SetLoaded(bool flag);
  bool IsLoaded() const { return loaded_; }
  // The Designed flag of the footing shown (CurrentCFoot).
  void SetDesigned(bool flag);
  bool IsDesigned() const;
  // Designed flags by footing, for the session block.
  bool GetDesigned(int footing) const;
  void SetDesignedOf(int footing, bool flag);
  // false also lets the bars be chosen again (a refusal told again).
  void SetDetailed(bool flag) {
    detailed_ = flag;
    if (!flag) refusalTold_ = false;
  }
  bool IsDetailed() const { return detailed_; }

  // 0 for any index outside the stored results.
  double GetResultValue(int element, int station, int quantity) const;
  // Elements of the last complete read (0 when none).
  int GetElementCount() const { return elementCount_; }
  double StationX(int element, int station) const;
  void GetExtremes(int quantity, double* max, double* min) const;
  float GetMaxTransverseSteel() const;
  float GetMaxVus() const;
  // Largest steel of each face over all stations: at a sagging station the
  // bottom takes AstL and the top AscL; at a hogging one the top takes |AstL|
  // and the bottom AscL. mm2 (for a flat slab over the whole width).
  float GetBottomSteelArea() const;
  float GetTopSteelArea() const;
  // The beam's stirrup spacing rounded down to a multiple of step; a spacing
  // below the step (and step 0) keeps its unrounded value.
  int RoundStirrupSpacing(int step) const;

  // Reads the result file of the model given to the solver. Opens with
  // Open_File; shows "Combined Footing result file open failed..." or
  // "Combined Footing result is incomplete..." and returns 0 on failure, the
  // store then being empty. 1 after a complete read (loaded). With tell
  // false (a trial's results) it shows nothing and reads only a regular file.
  int ReadSolverResults(const std::string& path, const SolverModel& model, bool tell = true);
  // The records themselves: exactly elementCount x 11 records of 64 bytes,
  // every value finite, every element length above 0. True when complete.
  bool ReadResultRecords(std::istream& in, int elementCount, const double* elementLengths);

  // Designs the footing's sections for the loaded results' design forces
  // (ExtremeForces, factored by the load factor; IS 456 Annex G) at the
  // effective depths of the bars chosen, and chooses the slab bars (and the
  // beam's areas and stirrups), choosing again where a bar chosen lies
  // deeper than the design took it. The slab across cantilevers from the
  // connecting beam's face (a flat slab's from the column line), its bars
  // outermost in the bottom face, the distribution bars outermost in the
  // top; a beam-and-slab footing's slab is checked in one-way shear at d
  // from the beam's face, and its bars across develop their length from that
  // face (IS 456 26.2.1) straight, with a bend at the slab's edge (26.2.2.1),
  // or as smaller bars. Each slab set takes the bar the settings name unless
  // its bars would crowd closer than the clear gap of IS 456 clause 26.3.2
  // (the larger of the bar diameter and MinSpacing) or fall short of their
  // area; then the next larger usable bar that leaves it. The beam is
  // designed with its bars in one layer of the settings' main bar, inside
  // its stirrups and over the slab's bars across, until they are laid out
  // (DesignConnectingBeam). A slab too thin for its transverse moment or its
  // shear, a face no usable bar reinforces, bars across that cannot be
  // developed, a section whose compression steel cannot work, or a beam too
  // small for its shear or its stirrups refuses the bars (Design().refusal)
  // after its message, which names what to change (for the slab, the depth
  // at which the design with the bars it then takes passes), told once for
  // the loaded results until they are read or detailed again. A flat slab
  // is also checked in one-way shear at d from each column line, on both
  // sides (IS 456 34.2.4.1 (a), tau_c of Table 19 at the bars chosen), and
  // refused where it fails. The slab's depth told is the least from which
  // every depth deeper passes too (LeastSlabDepth), first under the forces
  // loaded; with `trial` the footing is analysed again that deep, and
  // deeper, until it holds under that analysis's own forces (a stiffer
  // footing spreads its loads otherwise). Does nothing and returns 0 while
  // nothing is loaded; else the detailed flag (1).
  int SelectFootingBars(const CFootSettingsRecord& settings, const SlabDepthTrial& trial = {});
  // The connecting beam's areas and stirrups again, for its bars as laid
  // out: each face's centroid measured from the inner face of its stirrups
  // (mm) and the area provided (mm2; 0 while not yet laid out: the required
  // area counts). Its stirrups are chosen for its shear (BeamStirrups).
  // kNeedsMore when a face now needs more than it is given; kRefused after
  // the refusal's message (the detailed flag then 0).
  enum BeamVerdict { kCarries, kNeedsMore, kRefused };
  BeamVerdict DesignConnectingBeam(const CFootSettingsRecord& settings, double bottomCentroid, double topCentroid,
                                   double bottomProvided, double topProvided);
  // Distance from a face of the connecting beam to the inner face of its
  // stirrup there, mm: the cover and the stirrup, and at the bottom the
  // slab's bars across, which lie outermost.
  double BeamStirrupInset(bool top) const;
  // The peak soil pressure under the service loads over the footing's width,
  // kN/m2, and where it acts (m from the left end); 0 while nothing is loaded.
  double PeakSoilPressure(double* at = nullptr) const;

  // Refuses the design for what `text` tells (shown): nothing is detailed,
  // the bars stand as they are for the figures told; 0.
  int Refuse(FootingDesign::Refusal why, const std::string& text);
  // The design of the loaded results was refused (what to change was told).
  bool Refused() const { return design_.refusal != FootingDesign::kNone; }

  const FootingBars& Bars() const { return bars_; }
  const FootingDesign& Design() const { return design_; }
  // The design forces of the loaded results (found between the stations).
  DesignForces ExtremeForces() const;
  // The flat slab's critical sections need the bars chosen (SelectFootingBars).
  ShearFindings Shear() const;
  // The stretches of negative pressure along the footing, left to right.
  std::vector<LiftOffZone> LiftOff() const;
  const SolverModel& Model() const { return model_; }

 private:
  void ResetExtremes();
  void ClearValues();
  // The moment between stations k and k + 1 of element e, and at fraction t
  // (0 .. 1) along the element its moment (derivative 0), shear (1) or soil
  // pressure (2).
  StationCurve CurveOf(int element, int k) const;
  double ValueAt(int element, double t, int derivative) const;
  // A flat slab's critical sections for one-way shear with the bars b at the
  // effective depths dBottom and dTop (mm).
  std::vector<SlabShearSection> SlabShearSections(const FootingBars& b, double dBottom, double dTop) const;
  struct SlabTrial;
  // The footing slab designed at overall depth D (mm) for the loaded design
  // forces: its bars and depths, or why it is refused. Shows nothing.
  SlabTrial TrySlab(const CFootSettingsRecord& settings, double D) const;
  // The steps of TrySlab, each kNone where the slab passes it.
  struct SlabFrame;
  bool StripBars(const SlabFrame& c, SlabTrial& t, int start, int area, int* diameter, int* spacing,
                 const char* name) const;
  int TransverseSteel(const SlabFrame& c, double d) const;
  FootingDesign::Refusal DesignTransverseBars(const SlabFrame& c, SlabTrial& t) const;
  FootingDesign::Refusal AnchorTransverseBars(const SlabFrame& c, SlabTrial& t) const;
  FootingDesign::Refusal CheckBeamSlabShear(const SlabFrame& c, SlabTrial& t) const;
  FootingDesign::Refusal DesignFlatSlabAlong(const SlabFrame& c, SlabTrial& t) const;
  // The least depth above D (mm, a multiple of 5) from which TrySlab passes
  // at every 5 mm up to three times D or 3 m more, under this store's
  // forces; 0 when there is none.
  int LeastSlabDepth(const CFootSettingsRecord& settings, double D) const;
  // The steps of SelectFootingBars: the slab trial's depths and checks kept
  // in the design, the depth the slab needs, and the words of a refusal.
  void KeepSlabTrial(const SlabTrial& t);
  int SlabDepthNeeded(const CFootSettingsRecord& settings, double D, const SlabDepthTrial& trial) const;
  std::string SlabRefusalText(const SlabTrial& t, double D) const;
  std::string FlatSlabShearText(const SlabTrial& t) const;
  std::string NoSlabBarsText(const SlabTrial& t, double D) const;
  // The steps of DesignConnectingBeam, each refusing (false, none) where
  // the beam fails it.
  bool DesignBeamFlexure(double bottomCentroid, double topCentroid, double* bottom, double* top);
  std::optional<StirrupChoice> DesignBeamShear(const CFootSettingsRecord& settings, double d, double provided);
  double values_[CF_MAX_ELEMENTS][CF_STATIONS][RQ_COUNT] = {};
  double extremes_[RQ_COUNT][2] = {};
  bool loaded_ = false;
  int elementCount_ = 0;
  bool designed_[CFOOT_COUNT] = {};
  bool detailed_ = false;
  bool refusalTold_ = false;
  // The loaded results' design forces, formed once.
  mutable bool forcesKnown_ = false;
  mutable DesignForces forces_;
  FootingBars bars_;
  FootingDesign design_;
  SolverModel model_;
  double curveLambda_ = 0;
  double curveRigidity_ = 0;
  std::vector<double> curveStep_;  // each element's station interval, m
};

// A result file's bytes as records (little-endian doubles); the size must be
// a whole number of records.
bool DecodeResultRecords(const std::string& bytes, std::vector<SolverResultRecord>* records);

}  // namespace cfoot
