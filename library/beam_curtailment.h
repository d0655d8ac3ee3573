// The bars of a beam along its span: the factored moment between its three
// design sections, where each bar of the sections is needed, where it may
// stop (IS 456 26.2.3), how it is anchored beyond the supports (26.2.1,
// 26.2.2.1, 26.2.3.3, IS 13920 6.2.5) and where the bars of two sections are
// lapped (26.2.5, IS 13920 6.2.6). Newtons and millimetres; x runs from the
// left support (the section of the left-support actions) to the span.
#pragma once

#include <vector>

class CBeamSteelDetail;

namespace engine {

// Development length of a deformed bar in tension (IS 456 26.2.1): phi 0.87
// fy / (4 tau_bd), tau_bd of 26.2.1.1 for the concrete raised by 60 %; in
// compression tau_bd is raised by a further 25 %.
double DevelopmentLength(double dia, double fck, double fy);
double CompressionDevelopmentLength(double dia, double fck, double fy);

// Steel of one face of a section: its area and the distance from that face
// to its centroid.
struct FaceSteel {
  double area = 0, depth = 0;
};
// Moment of resistance (N.mm) of a section b x D under a moment that puts
// the tension steel in tension, by strain compatibility on the stress-strain
// curves of IS 456 (38.1, Fig. 21 and 23): the compression face is bf wide
// over its first Df (a flange; bf <= b: rectangular), the compression steel
// works net of the concrete it displaces.
double MomentCapacity(double b, double D, double bf, double Df, const FaceSteel& tension,
                      const FaceSteel& compression, double fck, double fy);

// The factored moment along a span from the moments at its left support, mid
// span and right support, each a hogging and a sagging magnitude: the span
// taken as uniformly loaded, its moment a parabola through one value at each
// section, for every choice of sign that the typed values allow (a section
// with both a hogging and a sagging moment takes each; one with neither
// takes 0). Sagging positive.
class SpanMoments {
 public:
  SpanMoments() = default;
  SpanMoments(double span, const double hogging[3], const double sagging[3]);
  double Span() const { return span_; }
  // The largest and the smallest moment of the curves at x (sagging
  // positive): the envelope of both signs.
  double Highest(double x) const;
  double Lowest(double x) const;
  double Sagging(double x) const { return Highest(x) > 0 ? Highest(x) : 0; }
  double Hogging(double x) const { return Lowest(x) < 0 ? -Lowest(x) : 0; }
  // The largest sagging and hogging magnitude over [a, b] and where it is.
  double MostSagging(double a, double b, double* at = nullptr) const;
  double MostHogging(double a, double b, double* at = nullptr) const;

 private:
  struct Curve {
    double a, b, c;  // M(xi) = a xi^2 + b xi + c, xi = x / span
    double At(double xi) const { return (a * xi + b) * xi + c; }
    // The extreme of the curve (largest when sign 1, smallest when -1) over [p, q].
    double Extreme(double p, double q, int sign, double* at) const;
  };
  double Extreme(double a, double b, int sign, double* at) const;
  double span_ = 0;
  std::vector<Curve> curves_;
};

// What the bar layout needs to know of a designed beam.
struct BeamSpan {
  double span = 0, b = 0, D = 0, cover = 0, stirrup = 0;  // mm; bars lie inside the stirrups
  double fck = 0, fy = 0;
  double flangeWidth = 0, flangeDepth = 0;  // a flange at the top (bf > b), else rectangular
  // Factored magnitudes at the left support, mid span, right support.
  double hogging[3] = {}, sagging[3] = {}, torsion[3] = {}, shear[3] = {};
  bool ductile = false;  // IS 13920: the ends are joints of a frame
  int legs = 2;
  // The usable bar diameters (ascending), to say which bars would anchor.
  const int* diameters = nullptr;
  int diameterCount = 0;
};

// The largest moment a face (FACE_TOP, FACE_BOTTOM) takes in tension along
// the span, with the equivalent moment of the torsion (IS 456 41.4.2, the
// torsion taken to vary linearly between the sections), and where.
double MostOnFace(const BeamSpan& beam, int face, double* at = nullptr);
// The same at x.
double DemandOnFace(const BeamSpan& beam, int face, double x);

// How a bar's end is made.
enum BarEndRule {
  kEndInSpan = 0,        // stops inside the span, past where it is needed (26.2.3.1)
  kEndPastInflection,    // negative steel past the point of inflection (26.2.3.4)
  kEndSimpleSupport,     // positive steel at a simple support (26.2.3.3 (a), (c))
  kEndSupportLine,       // top bars at a simple support: to the support line
  kEndContinuous,        // over a continuous support: developed beyond it (26.2.1, 26.2.3.3 (a))
  kEndDuctileJoint,      // into a joint of a ductile frame (IS 13920 6.2.5)
  kEndLap,               // lapped with the bars of the next section (26.2.5.1)
};

struct BarEnd {
  int rule = kEndInSpan;
  // Inside the span: where the bar is needed to (its theoretical cut-off).
  double neededTo = 0;
  // Beyond a support: the anchorage needed and provided, counted as IS 456
  // 26.2.2.1 counts a bend (8 bar diameters for a 90-degree bend with its
  // 4-diameter extension, any longer leg as straight bar), made as a
  // straight length beyond the support and, when leg > 0, a 90-degree bend
  // towards the other face with that leg.
  // At a lap: the lap length asked and the one laid.
  double needed = 0, provided = 0;
  double straight = 0, leg = 0;
  int lap = -1;  // kEndLap: the lap (BeamBarLayout::laps)
};

// Bars of one face laid from `from` to `to` (x from the left support).
struct BarRun {
  int face = 0;     // FACE_TOP or FACE_BOTTOM
  int count = 0, dia = 0, layer = 1;
  double axis = 0;  // distance from the face to the bars' axis, mm
  double from = 0, to = 0;
  bool chain = false;    // the face's outer bars holding the stirrups
  bool through = false;  // those bars running support to support
  BarEnd ends[2];        // left, right
};

// Outer bars of one face where the bars of two sections meet, spliced by
// lapping (IS 456 26.2.5): the bars of the run on the left go on to `to`,
// those of the run on the right start at `from`; within the lap a pair
// counts as one bar, the smaller.
struct BarLap {
  int face = 0, layer = 1, count = 0;
  int dia[2] = {};        // the bars on the left, on the right
  double axis[2] = {};    // their distance from the face
  double from = 0, to = 0;
  double needed = 0;      // IS 456 26.2.5.1 (c) to (e), on the smaller bar
  bool tension = true;    // in flexural tension (c), else in compression (d)
  double factor = 1;      // 1.4 or 2.0 of (c) for top or corner bars
  // Close stirrups around it: the laps of a ductile beam (IS 13920 6.2.6),
  // and laps that splice more than half a face's outer bars at one place
  // (IS 456 26.2.5).
  bool hooped = false;
  int runs[2] = {-1, -1};  // the runs lapped (BeamBarLayout::runs)
};

// A bar that cannot be anchored by IS 456 26.2.3.3 (c): Ld > 1.3 M1/V + L0
// at a support (M1/V + L0 at a point of inflection), L0 at most the larger of
// d and 12 diameters and a 90-degree bend.
struct AnchorageShort {
  int face = 0, end = 0;  // end 0 left, 1 right
  bool inflection = false;
  double x = 0;           // where (the support or the point of inflection)
  int dia = 0;
  double ld = 0, available = 0;  // Ld, and M1/V (x 1.3 at a support) + the most L0
  int largestDia = 0;            // the largest usable bar that would do (0: none)
};

struct BeamBarLayout {
  bool laid = false;  // false: the sections' bars could not be read as runs
  std::vector<BarRun> runs;
  std::vector<BarLap> laps;
  // Per face (FACE_BOTTOM, FACE_TOP): the sections' own bars cannot be
  // joined where the clauses let laps be (IS 456 26.2.5, IS 13920 6.2.6),
  // or leave a point of the span short: the face is to be detailed with its
  // bars running through. The runs are then not to be used.
  bool runThrough[2] = {};
  std::vector<AnchorageShort> shorts;
  // The point of inflection of the hogging moment from each end (the far
  // end when the hogging reaches it; 0 at an end without hogging).
  double inflection[2] = {};
  // The largest ratio of the moment to what the bars laid there carry along
  // the span (<= 1 when every point is carried), and where.
  double worstRatio = 0, worstAt = 0;
};

// The steel of a face laid at x: every run there, a lapped pair counted as
// its smaller bar; largest (when given) the largest bar there.
FaceSteel SteelLaidAt(const BeamBarLayout& layout, int face, double x, int* largest = nullptr);

// Lays the bars of the detailed sections along the span. Where a face's
// sections hold each the first bars of the one with the most (the detailing
// ran through, CBeamSteelDetail::SetRunThrough, or they came out so), the
// bars run on from section to section; where they do not, each section's
// bars serve the span about it and the outer bars of two sections are
// lapped where the stress is low, staggered (IS 456 26.2.5), and for a
// ductile beam outside the joints, 2d of their faces and the end quarters
// of the span (IS 13920 6.2.6).
BeamBarLayout LayOutBeamBars(const BeamSpan& beam, const CBeamSteelDetail& detail);

}  // namespace engine
