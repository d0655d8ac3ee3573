#include "beam_curtailment.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "beam_detailing.h"
#include "beam_flexure.h"

namespace engine {

namespace {

constexpr double kPi = 3.1415926535;
// Points along the span at which the bars needed are worked out; the ends of
// each bar's stretch are then found between them.
constexpr int kSamples = 400;

// IS 456 26.2.1.1: design bond stress of plain bars in tension, by grade.
double BondStress(double fck) {
  if (fck < 20) return 1.0;
  if (fck < 25) return 1.2;
  if (fck < 30) return 1.4;
  if (fck < 35) return 1.5;
  if (fck < 40) return 1.7;
  return 1.9;
}

// IS 456 38.1 (Fig. 21): concrete stress at a compressive strain.
double ConcreteStress(double strain, double fck) {
  if (!(strain > 0)) return 0;
  if (strain >= 0.002) return 0.447 * fck;
  const double r = strain / 0.002;
  return 0.447 * fck * (2 * r - r * r);
}

// Force and moment about the compression face of a strip w wide from that
// face to a depth t (t <= xu), for a neutral axis xu: the stress block of
// Fig. 21 integrated in u, the distance from the neutral axis (parabolic to
// u = 4 xu / 7, where the strain reaches 0.002, constant beyond).
void Strip(double w, double t, double xu, double fck, double* force, double* moment) {
  const double k = 0.447 * fck, uk = 4 * xu / 7;
  auto g0 = [&](double u) {  // integral of the stress from 0 to u
    const double p = std::min(u, uk);
    double g = k * (1.75 * p * p / xu - 3.0625 / 3 * p * p * p / (xu * xu));
    if (u > uk) g += k * (u - uk);
    return g;
  };
  auto g1 = [&](double u) {  // integral of the stress times u
    const double p = std::min(u, uk);
    double g = k * (3.5 / 3 * p * p * p / xu - 3.0625 / 4 * p * p * p * p / (xu * xu));
    if (u > uk) g += k * (u * u - uk * uk) / 2;
    return g;
  };
  const double u1 = xu - t, u2 = xu;
  const double f = g0(u2) - g0(u1);
  *force = w * f;
  *moment = w * (xu * f - (g1(u2) - g1(u1)));
}

double Up10(double v) { return 10 * std::ceil(v / 10 - 1e-9); }
double Down10(double v) { return 10 * std::floor(v / 10 + 1e-9); }

// One bar of a face, in the order its section holds them.
struct Bar {
  int dia = 0, layer = 1;
  double axis = 0;  // from the face
};

// Adjacent sections of a face each holding the first bars of the one with
// the most: their bars run on from one to the next. The block's bars serve
// the span between the hand-over points to its neighbours.
struct Block {
  int first = 0, last = 0;  // its sections
  std::vector<Bar> bars;    // those of its section with the most
  int prefix[3] = {};       // how many of them each of its sections holds
  bool Holds(int section) const { return section >= first && section <= last; }
  FaceSteel Steel(int n) const {
    FaceSteel s;
    double moment = 0;
    for (int i = 0; i < n && i < static_cast<int>(bars.size()); ++i) {
      const double a = kPi * bars[i].dia * bars[i].dia / 4;
      s.area += a;
      moment += a * bars[i].axis;
    }
    if (s.area > 0) s.depth = moment / s.area;
    return s;
  }
};

// Outer bars [first, last) of two blocks lapped over [from, to].
struct SlotLap {
  int first = 0, last = 0;
  double from = 0, to = 0;
};

// Where two blocks meet: their outer bars run on (the same bars) or are
// lapped; the span left of the hand-over point takes the left block's other
// bars, the span right of it the right block's.
struct Join {
  std::vector<SlotLap> laps;  // empty: the outer bars run on
  double handOver = 0;
  double length = 0, factor = 1;
  bool tension = true;
  bool hooped = false;  // close stirrups over the laps
};

// A face as laid out: its blocks, and the outer bars holding the stirrups
// (the first `chain` bars of every block) from support to support.
struct Face {
  std::vector<Block> blocks;
  std::vector<Join> joins;  // joins[j] between blocks j and j + 1
  int chain = 0;
  bool Single() const { return blocks.size() == 1; }
  int BlockAt(double x) const {
    int b = 0;
    for (const Join& j : joins) {
      if (!(x > j.handOver)) break;
      ++b;
    }
    return b;
  }
  int BlockOf(int section) const {
    for (size_t b = 0; b < blocks.size(); ++b)
      if (blocks[b].Holds(section)) return static_cast<int>(b);
    return 0;
  }
  // Outer bar `slot` at x: a lapped pair counts as its smaller bar.
  const Bar& ChainBar(double x, int slot) const {
    size_t b = 0;
    for (size_t j = 0; j < joins.size(); ++j) {
      const SlotLap* lap = nullptr;
      for (const SlotLap& l : joins[j].laps)
        if (slot >= l.first && slot < l.last) lap = &l;
      if (!lap) {
        if (!(x > joins[j].handOver)) break;
        b = j + 1;
        continue;
      }
      if (x < lap->from) break;
      if (x <= lap->to) {
        const Bar& a = blocks[j].bars[slot];
        const Bar& c = blocks[j + 1].bars[slot];
        return a.dia <= c.dia ? a : c;
      }
      b = j + 1;
    }
    return blocks[b].bars[slot];
  }
  // The outer bars at x and block b's bars after them, n bars in all.
  FaceSteel Steel(double x, int b, int n) const {
    const Block& blk = blocks[b];
    FaceSteel s;
    double moment = 0;
    for (int i = 0; i < n && i < static_cast<int>(blk.bars.size()); ++i) {
      const Bar& bar = i < chain ? ChainBar(x, i) : blk.bars[i];
      const double a = kPi * bar.dia * bar.dia / 4;
      s.area += a;
      moment += a * bar.axis;
    }
    if (s.area > 0) s.depth = moment / s.area;
    return s;
  }
};

// The bars of each section of a face in the order the detailing placed them
// (layer by layer, groups in order); false when they cannot be read.
bool ReadFace(const CBeamSteelDetail& detail, int face, double inset, std::vector<Bar> lists[3]) {
  for (int s = 0; s < 3; ++s)
    for (int l = 1; l <= detail.GetLayerCount(face, s); ++l) {
      int total = 0, groups = 0, dias[10], counts[10], largest = 0;
      if (!detail.GetLayerBars(face, s, l, &total, &groups, dias, counts, 10, &largest)) return false;
      const double edge = inset + detail.LayerEdge(face, s, l);
      for (int g = 0; g < groups; ++g)
        for (int n = 0; n < counts[g]; ++n) lists[s].push_back({dias[g], l, edge + dias[g] / 2.0});
    }
  return true;
}

// One list is the first bars of the other.
bool RunsOn(const std::vector<Bar>& a, const std::vector<Bar>& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (a[i].dia != b[i].dia || a[i].layer != b[i].layer) return false;
  return true;
}

// Adjacent sections whose bars run on make one block, its bars those of
// the first section with the most.
std::vector<Block> MakeBlocks(const std::vector<Bar> lists[3]) {
  std::vector<Block> blocks;
  std::vector<int> governing;
  for (int s = 0; s < 3; ++s) {
    if (!blocks.empty() && RunsOn(lists[governing.back()], lists[s])) {
      Block& b = blocks.back();
      b.last = s;
      if (lists[s].size() > lists[governing.back()].size()) governing.back() = s;
      continue;
    }
    Block b;
    b.first = b.last = s;
    blocks.push_back(b);
    governing.push_back(s);
  }
  for (size_t b = 0; b < blocks.size(); ++b) {
    blocks[b].bars = lists[governing[b]];
    for (int s = blocks[b].first; s <= blocks[b].last; ++s)
      blocks[b].prefix[s] = static_cast<int>(lists[s].size());
  }
  return blocks;
}

// IS 456 41.4.2: the equivalent moment of a torsion varying linearly
// between the sections.
double TorsionMomentAt(const BeamSpan& beam, double x) {
  const double half = beam.span / 2;
  const double t = x <= half ? beam.torsion[0] + (beam.torsion[1] - beam.torsion[0]) * (x / half)
                             : beam.torsion[1] + (beam.torsion[2] - beam.torsion[1]) * ((x - half) / half);
  return t * (1 + beam.D / beam.b) / 1.7;
}

// The moment a face takes in tension at x, with the equivalent moment of the
// torsion (IS 456 41.4.2, and 41.4.2.1 on the face the bending compresses).
double FaceDemand(const BeamSpan& beam, const SpanMoments& moments, int face, double x) {
  const double mt = TorsionMomentAt(beam, x);
  const double m = face == FACE_TOP ? mt - moments.Lowest(x) : mt + moments.Highest(x);
  return m > 0 ? m : 0;
}

// A stretch of one group of a block's bars (bars first .. last - 1).
struct Stretch {
  int first = 0, last = 0;
  double from = 0, to = 0;
  BarEnd ends[2];
  int block = 0;
  bool chain = false;
};

// The moment along a face on a grid of whole 10 mm (at least a thousandth
// of the span), and its largest value over a stretch.
struct MomentGrid {
  double grid = 10;
  int points = 0;
  std::vector<double> demand;
  double Most(double from, double to) const {
    double m = 0;
    for (int k = std::max(0, static_cast<int>(std::floor(from / grid)));
         k <= std::min(points, static_cast<int>(std::ceil(to / grid))); ++k)
      m = std::max(m, demand[k]);
    return m;
  }
};

// What a lapped join of two blocks is placed from: the bars lapped (the
// smaller of the pair, small, and the two diameters), what the outer bars
// carry, the stretch the laps may lie in and how far past the points of
// inflection they must lie, and the lap lengths.
struct LapJoin {
  int face = FACE_BOTTOM;
  int j = 0;  // the join
  const MomentGrid* moment = nullptr;
  int dA = 0, dB = 0, small = 0;
  double carried = 0;
  double lo = 0, hi = 0;
  double leftReach = -HUGE_VAL, rightReach = HUGE_VAL;
  double cover = 0, straight = 0, compressionLength = 0;
};

class Layout {
 public:
  Layout(const BeamSpan& beam, const CBeamSteelDetail& detail) : beam_(beam), detail_(detail) {}
  BeamBarLayout Run();

 private:
  double L() const { return beam_.span; }
  double SectionX(int section) const { return section * L() / 2; }
  double Shear(double x) const;
  double Demand(int face, double x) const;
  double LeastArea(int face, double x, const FaceSteel& steel) const;
  double Capacity(int face, const FaceSteel& tension, const FaceSteel& compression) const;
  bool Carries(int face, int b, int n, double x, const FaceSteel& compression) const;
  // The fewest bars of block b that carry the moment at x (at least the
  // outer ones): the bars alone, as a singly reinforced section (as
  // curtailment is worked by hand); else with the other face's outer bars in
  // compression; else with the bars of the other face's nearest section,
  // which must then be there (held: how many). -1 when none do.
  int Fewest(int face, int b, double x, int* held = nullptr) const;
  // Bars needed at x of both faces (each at least its outer bars), of the
  // block serving x (all of them where they do not carry the moment).
  void Needed(double x, int count[2]) const;
  int NearestSection(double x) const;
  double EffectiveDepth(int face, int b) const {
    const Block& blk = faces_[face].blocks[b];
    return beam_.D - blk.Steel(static_cast<int>(blk.bars.size())).depth;
  }
  double DeepestEffectiveDepth(int face) const {
    double d = 0;
    for (size_t b = 0; b < faces_[face].blocks.size(); ++b) d = std::max(d, EffectiveDepth(face, static_cast<int>(b)));
    return d;
  }
  void JoinBlocks(int face, BeamBarLayout& out);
  MomentGrid FaceMomentGrid(int face) const;
  // Joins blocks j and j + 1: false where their outer bars are to run
  // through instead.
  bool JoinPair(int face, int j, const MomentGrid& moment, double d);
  void PlaceLapZone(double xA, double xB, double d, LapJoin& lj) const;
  std::pair<double, double> TensionLap(const LapJoin& lj, int together) const;
  bool PlaceLaps(const LapJoin& lj, int together, bool tension, double limit);
  int Extras(int face, int b, double x) const;
  bool HandOver(int face, int j);
  void LayChain(int face, std::vector<Stretch>& stretches, BeamBarLayout& out) const;
  void LayBlock(int face, int b, std::vector<Stretch>& stretches, BeamBarLayout& out) const;
  int BlockNeedsAt(int face, int b, double x) const;
  std::vector<int> BlockNeeds(int face, int b) const;
  static std::vector<int> BarGroupCuts(const Face& f, const Block& blk);
  double NeedEdge(int face, int b, int first, double in, double outside) const;
  std::vector<Stretch> GroupStretches(int face, int b, const std::vector<int>& need, int first, int last,
                                      double d) const;
  void RunPastInflection(const Block& blk, int first, double d, std::vector<Stretch>& own) const;
  std::vector<Stretch> WholeStretches(const std::vector<Stretch>& own) const;
  void LayFace(int face, BeamBarLayout& out) const;
  double FirstInflection(bool fromLeft) const;
  void Anchor(int face, int end, Stretch& s, const std::vector<Stretch>& all, BeamBarLayout& out) const;
  void CheckInflectionAnchorage(BeamBarLayout& out) const;
  void CheckAlongTheSpan(BeamBarLayout& out) const;
  int LargestAnchoredDia(double m1OverV, double factor, bool support, double d) const;

  const BeamSpan& beam_;
  const CBeamSteelDetail& detail_;
  SpanMoments moments_;
  Face faces_[2];
  double quarter_ = 0;  // IS 13920 6.2.4: a quarter of the larger support top steel
  double inflection_[2] = {};
};

double Layout::Shear(double x) const {
  const double half = L() / 2;
  return x <= half ? beam_.shear[0] + (beam_.shear[1] - beam_.shear[0]) * (x / half)
                   : beam_.shear[1] + (beam_.shear[2] - beam_.shear[1]) * ((x - half) / half);
}

double Layout::Demand(int face, double x) const { return FaceDemand(beam_, moments_, face, x); }

// The least steel of a face at x: IS 13920 6.2.1 and 6.2.4 on both faces of
// a ductile beam everywhere, else IS 456 26.5.1.1 (a) where the bending puts
// the face in tension.
double Layout::LeastArea(int face, double x, const FaceSteel& steel) const {
  const double d = beam_.D - steel.depth;
  if (beam_.ductile) return std::max(0.24 * std::sqrt(beam_.fck) / beam_.fy * beam_.b * d, quarter_);
  const bool tension = face == FACE_TOP ? moments_.Lowest(x) < 0 : moments_.Highest(x) > 0;
  return tension ? 0.85 * beam_.b * d / beam_.fy : 0;
}

double Layout::Capacity(int face, const FaceSteel& tension, const FaceSteel& compression) const {
  const bool flange = face == FACE_BOTTOM && beam_.flangeWidth > beam_.b;
  return MomentCapacity(beam_.b, beam_.D, flange ? beam_.flangeWidth : 0, flange ? beam_.flangeDepth : 0, tension,
                        compression, beam_.fck, beam_.fy);
}

bool Layout::Carries(int face, int b, int n, double x, const FaceSteel& compression) const {
  const FaceSteel steel = faces_[face].Steel(x, b, n);
  if (steel.area + 1e-9 < LeastArea(face, x, steel)) return false;
  const double demand = Demand(face, x);
  return !(demand > 0) || Capacity(face, steel, compression) >= demand;
}

int Layout::NearestSection(double x) const {
  if (x < L() / 4) return SECTION_LEFT;
  if (x > 3 * L() / 4) return SECTION_RIGHT;
  return SECTION_MID;
}

int Layout::Fewest(int face, int b, double x, int* held) const {
  const Face& f = faces_[face];
  const Face& other = faces_[1 - face];
  const int ob = other.BlockAt(x);
  const int n = static_cast<int>(f.blocks[b].bars.size());
  // More bars carry more: the fewest that do are found by halving.
  auto fewest = [&](const FaceSteel& compression) {
    if (!Carries(face, b, n, x, compression)) return -1;
    int lo = f.chain, hi = n;
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (Carries(face, b, mid, x, compression))
        hi = mid;
      else
        lo = mid + 1;
    }
    return lo;
  };
  int found = fewest(FaceSteel{});
  if (found < 0) found = fewest(other.Steel(x, ob, other.chain));
  if (found < 0) {
    const int nearest = NearestSection(x);
    const int bars = other.blocks[ob].Holds(nearest) ? other.blocks[ob].prefix[nearest] : other.chain;
    found = fewest(other.Steel(x, ob, bars));
    if (found >= 0 && held) *held = bars;
  }
  return found;
}

void Layout::Needed(double x, int count[2]) const {
  int compression[2] = {0, 0};
  for (int face : {FACE_BOTTOM, FACE_TOP}) {
    const int b = faces_[face].BlockAt(x);
    const int found = Fewest(face, b, x, &compression[1 - face]);
    count[face] = found < 0 ? static_cast<int>(faces_[face].blocks[b].bars.size()) : found;
  }
  for (int face : {FACE_BOTTOM, FACE_TOP}) count[face] = std::max(count[face], compression[face]);
}

// Where the hogging moment ends, from the left or the right end: the far end
// when it never does, the near end when there is none.
double Layout::FirstInflection(bool fromLeft) const {
  auto hogs = [&](double x) { return moments_.Lowest(x) < 0; };
  const double start = fromLeft ? 0 : L();
  if (!hogs(start)) return start;
  double inside = start, outside = -1;
  for (int j = 1; j <= kSamples; ++j) {
    const double x = fromLeft ? L() * j / kSamples : L() * (kSamples - j) / kSamples;
    if (!hogs(x)) {
      outside = x;
      break;
    }
    inside = x;
  }
  if (outside < 0) return fromLeft ? L() : 0;
  for (int i = 0; i < 50; ++i) {
    const double mid = (inside + outside) / 2;
    (hogs(mid) ? inside : outside) = mid;
  }
  return outside;
}

// The bars after the outer ones that block b needs at x; more than it has
// when they do not carry the moment.
int Layout::Extras(int face, int b, double x) const {
  const int found = Fewest(face, b, x);
  return found < 0 ? static_cast<int>(faces_[face].blocks[b].bars.size()) + 1 : found - faces_[face].chain;
}

// Where block j hands the span over to block j + 1: each block's bars
// carrying the moment all the way from its section to it, where the two
// need the fewest bars besides the outer ones, so that none of either
// block's other bars, run on as the clauses ask, passes a section of the
// other (nearest the middle of the laps, or of the stretch, among equals).
// False when there is no such point.
bool Layout::HandOver(int face, int j) {
  Face& f = faces_[face];
  Join& join = f.joins[j];
  const Block& A = f.blocks[j];
  const Block& B = f.blocks[j + 1];
  const double xA = SectionX(A.last), xB = SectionX(B.first);
  // How far a block's other bars run on past where they are no longer
  // needed: d or 12 diameters, or Ld past their peak.
  auto reach = [&](int b) {
    const Block& blk = f.blocks[b];
    double most = 0;
    for (size_t i = f.chain; i < blk.bars.size(); ++i)
      most = std::max({most, EffectiveDepth(face, b), 12.0 * blk.bars[i].dia,
                       DevelopmentLength(blk.bars[i].dia, beam_.fck, beam_.fy)});
    return most;
  };
  const double reachA = reach(j), reachB = reach(j + 1);
  const double prefer = join.laps.empty() ? (xA + xB) / 2 : (join.laps.front().from + join.laps.back().to) / 2;
  constexpr int kPoints = 100;
  std::vector<int> a(kPoints + 1), b(kPoints + 1);
  for (int i = 1; i < kPoints; ++i) {
    const double x = xA + (xB - xA) * i / kPoints;
    a[i] = Extras(face, j, x);
    b[i] = Extras(face, j + 1, x);
  }
  // As far as each block carries from its section.
  int lastA = 0, firstB = kPoints;
  while (lastA + 1 < kPoints && a[lastA + 1] <= static_cast<int>(A.bars.size())) ++lastA;
  while (firstB - 1 > 0 && b[firstB - 1] <= static_cast<int>(B.bars.size())) --firstB;
  bool found = false;
  int least = 0;
  double best = prefer;
  for (int i = std::max(1, firstB); i <= std::min(kPoints - 1, lastA); ++i) {
    const double x = xA + (xB - xA) * i / kPoints;
    if ((a[i] > 0 && x + reachA >= xB) || (b[i] > 0 && x - reachB <= xA)) continue;
    if (!found || a[i] + b[i] < least || (a[i] + b[i] == least && std::fabs(x - prefer) < std::fabs(best - prefer))) {
      found = true;
      least = a[i] + b[i];
      best = x;
    }
  }
  join.handOver = best;
  return found;
}

// Joins the blocks of a face: their outer bars run on where they are the
// same bars, else they are lapped (IS 456 26.2.5.1) within the stretch
// between the two sections, where the stress is low: at most half the
// moment the outer bars (a lapped pair as its smaller bar) carry, the laps
// staggered so that no more than half the bars are spliced at one place,
// 1.3 lap lengths apart. In a ductile beam (IS 13920 6.2.6) no lap lies
// within a quarter of the span of either end or within 2d of a joint's face;
// the hoops over the laps are the precaution where the stress is higher or
// the laps cannot be staggered. Top bars from a continuous support are
// lapped only past the point of inflection by d, 12 diameters and a
// sixteenth of the span (26.2.3.4). A face whose bars cannot be lapped so is
// to run through.
void Layout::JoinBlocks(int face, BeamBarLayout& out) {
  Face& f = faces_[face];
  f.joins.assign(f.blocks.size() - 1, Join{});
  // Until its laps are placed, a join hands over half way between its
  // sections.
  for (size_t j = 0; j < f.joins.size(); ++j)
    f.joins[j].handOver = (SectionX(f.blocks[j].last) + SectionX(f.blocks[j + 1].first)) / 2;
  const double d = DeepestEffectiveDepth(face);
  const MomentGrid moment = FaceMomentGrid(face);
  for (size_t j = 0; j < f.joins.size(); ++j)
    if (!JoinPair(face, static_cast<int>(j), moment, d)) out.runThrough[face] = true;
}

MomentGrid Layout::FaceMomentGrid(int face) const {
  MomentGrid g;
  g.grid = 10.0 * std::max(1.0, std::ceil(L() / 100000));
  g.points = static_cast<int>(L() / g.grid);
  g.demand.resize(g.points + 1);
  for (int k = 0; k <= g.points; ++k) g.demand[k] = Demand(face, k * g.grid);
  return g;
}

bool Layout::JoinPair(int face, int j, const MomentGrid& moment, double d) {
  const Face& f = faces_[face];
  const Block& A = f.blocks[j];
  const Block& B = f.blocks[j + 1];
  bool same = true;
  for (int i = 0; i < f.chain; ++i)
    if (A.bars[i].dia != B.bars[i].dia || A.bars[i].layer != B.bars[i].layer) same = false;
  if (same || f.chain == 0) return HandOver(face, j);
  LapJoin lj;
  lj.face = face;
  lj.j = j;
  lj.moment = &moment;
  lj.dA = A.bars[0].dia;
  lj.dB = B.bars[0].dia;
  lj.small = std::min(lj.dA, lj.dB);
  // IS 456 26.2.5.1 (a): no lap splices of bars larger than 36 mm.
  if (std::max(lj.dA, lj.dB) > 36) return false;
  // What the outer bars carry with a lapped pair as its smaller bar.
  const Bar& smaller = lj.dA <= lj.dB ? A.bars[0] : B.bars[0];
  const FaceSteel outer{f.chain * kPi * lj.small * lj.small / 4, smaller.axis};
  lj.carried = Capacity(face, outer, FaceSteel{});
  PlaceLapZone(SectionX(A.last), SectionX(B.first), d, lj);
  // Lap lengths on the smaller bar (e): in compression the development
  // length in compression or 24 diameters (d); straight at least 15
  // diameters and 200 mm.
  lj.cover = beam_.cover + beam_.stirrup;
  lj.straight = std::max(15.0 * lj.small, 200.0);
  lj.compressionLength =
      Up10(std::max({CompressionDevelopmentLength(lj.small, beam_.fck, beam_.fy), 24.0 * lj.small, lj.straight}));
  // Staggered where they can be, so that at most half the outer bars are
  // spliced at one place; else together, with close stirrups around the
  // laps (26.2.5), which a ductile beam has over every lap.
  const int half = std::max(1, f.chain / 2);
  const double limit = beam_.ductile ? HUGE_VAL : 0.5;
  bool placed = PlaceLaps(lj, half, false, limit) || PlaceLaps(lj, half, true, limit);
  if (!placed) placed = PlaceLaps(lj, f.chain, false, limit) || PlaceLaps(lj, f.chain, true, limit);
  return placed;
}

// Where the laps of a join between the sections at xA and xB may lie: between
// the sections, for a ductile beam outside the end quarters and 2d of the
// joints' faces; the outer top bars from a continuous support past its point
// of inflection (26.2.3.4).
void Layout::PlaceLapZone(double xA, double xB, double d, LapJoin& lj) const {
  const double grid = lj.moment->grid;
  lj.lo = grid * (std::floor(xA / grid) + 1);
  lj.hi = grid * (std::ceil(xB / grid) - 1);
  if (beam_.ductile) {
    lj.lo = std::max(lj.lo, grid * std::ceil(std::max(L() / 4, 2 * d) / grid - 1e-9));
    lj.hi = std::min(lj.hi, grid * std::floor(std::min(3 * L() / 4, L() - 2 * d) / grid + 1e-9));
  }
  const Face& f = faces_[lj.face];
  if (lj.face == FACE_TOP && lj.j == 0 && beam_.hogging[SECTION_LEFT] > 0)
    lj.leftReach = inflection_[0] + std::max({d, 12.0 * lj.dA, L() / 16});
  if (lj.face == FACE_TOP && static_cast<size_t>(lj.j) + 1 == f.joins.size() && beam_.hogging[SECTION_RIGHT] > 0)
    lj.rightReach = inflection_[1] - std::max({d, 12.0 * lj.dB, L() / 16});
}

// The tension lap of `together` bars side by side, and its factor (IS 456
// 26.2.5.1 (c)): Ld or 30 diameters, 1.4 times for top bars with less cover
// than two diameters or corner bars so covered or laps closer than 6
// diameters or 75 mm, twice for both; at least the straight length.
std::pair<double, double> Layout::TensionLap(const LapJoin& lj, int together) const {
  const int small = lj.small;
  const double cover = lj.cover;
  const bool topCast = lj.face == FACE_TOP && cover < 2 * small;
  const double clear =
      together > 1 ? (beam_.b - 2 * cover - together * (lj.dA + lj.dB)) / (together - 1) : HUGE_VAL;
  const bool corner = cover < 2 * small || clear < std::max(75.0, 6.0 * small);
  const double factor = topCast && corner ? 2.0 : (topCast || corner ? 1.4 : 1.0);
  return std::make_pair(
      Up10(std::max(std::max(DevelopmentLength(small, beam_.fck, beam_.fy), 30.0 * small) * factor, lj.straight)),
      factor);
}

// The laps of `together` bars each, every one `length` long, placed with
// the least ratio of moment to what the outer bars carry, in the middle of
// the positions that give it; else at other positions, the least ratio
// first, where the blocks can hand the span over.
bool Layout::PlaceLaps(const LapJoin& lj, int together, bool tension, double limit) {
  const Face& f = faces_[lj.face];
  Join& join = faces_[lj.face].joins[lj.j];
  const double grid = lj.moment->grid;
  const int groups = (f.chain + together - 1) / together;
  double length = lj.compressionLength, factor = 1;
  if (tension) std::tie(length, factor) = TensionLap(lj, together);
  const double step = grid * std::ceil(1.3 * length / grid - 1e-9);
  const double extent = length + (groups - 1) * step;
  std::vector<std::pair<double, double>> fits;  // position, ratio
  double least = HUGE_VAL;
  for (double p = lj.lo; p + extent <= lj.hi + 1e-9; p += grid) {
    if (p + length < lj.leftReach - 1e-9 || p + (groups - 1) * step > lj.rightReach + 1e-9) continue;
    double m = 0;
    for (int g = 0; g < groups; ++g) m = std::max(m, lj.moment->Most(p + g * step, p + g * step + length));
    if (!tension && m > 0) continue;
    const double ratio = lj.carried > 0 ? m / lj.carried : (m > 0 ? HUGE_VAL : 0);
    if (ratio > limit + 1e-12) continue;
    fits.push_back({p, ratio});
    least = std::min(least, ratio);
  }
  if (fits.empty()) return false;
  std::vector<double> best;
  for (const auto& [p, ratio] : fits)
    if (!(ratio > least + 1e-9)) best.push_back(p);
  const double middle = best[best.size() / 2];
  std::stable_sort(fits.begin(), fits.end(), [&](const auto& u, const auto& v) {
    const bool ub = !(u.second > least + 1e-9), vb = !(v.second > least + 1e-9);
    if (ub != vb) return ub;
    if (!ub && u.second != v.second) return u.second < v.second;
    return std::fabs(u.first - middle) < std::fabs(v.first - middle);
  });
  constexpr size_t kTries = 10;
  const size_t stride = std::max<size_t>(1, fits.size() / kTries);
  for (size_t k = 0; k < fits.size(); k += stride) {
    join.laps.clear();
    for (int first = 0, g = 0; first < f.chain; first += together, ++g) {
      const double from = fits[k].first + g * step;
      join.laps.push_back({first, std::min(f.chain, first + together), from, from + length});
    }
    join.length = length;
    join.factor = factor;
    join.tension = tension;
    join.hooped = beam_.ductile || together > f.chain / 2;
    if (HandOver(lj.face, lj.j)) return true;
  }
  join.laps.clear();
  return false;
}

// The outer bars of a face from support to support: one run, or runs from
// lap to lap where the blocks' bars differ.
void Layout::LayChain(int face, std::vector<Stretch>& stretches, BeamBarLayout& out) const {
  const Face& f = faces_[face];
  if (f.chain <= 0) return;
  // Bars lapped alike at every join.
  std::vector<int> cuts{0, f.chain};
  for (const Join& j : f.joins)
    for (const SlotLap& l : j.laps) cuts.insert(cuts.end(), {l.first, l.last});
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  for (size_t c = 0; c + 1 < cuts.size(); ++c) {
    const int first = cuts[c], last = cuts[c + 1];
    if (last <= first || last > f.chain) continue;
    Stretch s{first, last, 0, L(), {}, 0, true};
    for (size_t j = 0; j < f.joins.size(); ++j) {
      const Join& join = f.joins[j];
      const SlotLap* lap = nullptr;
      for (const SlotLap& l : join.laps)
        if (first >= l.first && first < l.last) lap = &l;
      if (!lap) continue;
      BarLap bl;
      bl.face = face;
      bl.layer = f.blocks[j].bars[first].layer;
      bl.count = last - first;
      bl.dia[0] = f.blocks[j].bars[first].dia;
      bl.dia[1] = f.blocks[j + 1].bars[first].dia;
      bl.axis[0] = f.blocks[j].bars[first].axis;
      bl.axis[1] = f.blocks[j + 1].bars[first].axis;
      bl.from = lap->from;
      bl.to = lap->to;
      bl.needed = join.length;
      bl.tension = join.tension;
      bl.factor = join.factor;
      bl.hooped = join.hooped;
      const int index = static_cast<int>(out.laps.size());
      out.laps.push_back(bl);
      s.to = lap->to;
      s.ends[1].rule = kEndLap;
      s.ends[1].lap = index;
      s.ends[1].neededTo = lap->from;
      s.ends[1].needed = join.length;
      s.ends[1].provided = lap->to - lap->from;
      stretches.push_back(s);
      s = Stretch{first, last, lap->from, L(), {}, static_cast<int>(j + 1), true};
      s.ends[0] = stretches.back().ends[1];
      s.ends[0].neededTo = lap->to;
    }
    stretches.push_back(s);
  }
}

// The bars of block b after the outer ones, each group laid where the
// moment needs it within the stretch the block serves (and on as the
// clauses ask).
void Layout::LayBlock(int face, int b, std::vector<Stretch>& stretches, BeamBarLayout& out) const {
  const Face& f = faces_[face];
  const Block& blk = f.blocks[b];
  const int n = static_cast<int>(blk.bars.size());
  if (n == 0) return;
  const std::vector<int> need = BlockNeeds(face, b);
  const std::vector<int> cuts = BarGroupCuts(f, blk);
  const double d = EffectiveDepth(face, b);
  for (size_t c = 0; c + 1 < cuts.size(); ++c) {
    const int first = cuts[c], last = cuts[c + 1];
    if (last <= first || first < f.chain) continue;
    std::vector<Stretch> own = GroupStretches(face, b, need, first, last, d);
    if (face == FACE_TOP) RunPastInflection(blk, first, d, own);
    const std::vector<Stretch> merged = WholeStretches(own);
    // Bars of a block that would pass a section of another block: the
    // sections' bars are not to be joined so.
    if (!f.Single())
      for (const Stretch& s : merged)
        for (int section = 0; section < 3; ++section)
          if (!blk.Holds(section) && s.from <= SectionX(section) && s.to >= SectionX(section))
            out.runThrough[face] = true;
    stretches.insert(stretches.end(), merged.begin(), merged.end());
  }
}

// Bars of block b needed at x: none where another block serves x.
int Layout::BlockNeedsAt(int face, int b, double x) const {
  if (faces_[face].BlockAt(x) != b) return 0;
  int c[2];
  Needed(x, c);
  return c[face];
}

// Bars of block b needed at each sample, and at each of its sections at
// least its own.
std::vector<int> Layout::BlockNeeds(int face, int b) const {
  const Block& blk = faces_[face].blocks[b];
  std::vector<int> need(kSamples + 1);
  for (int j = 0; j <= kSamples; ++j) need[j] = BlockNeedsAt(face, b, L() * j / kSamples);
  const int at[3] = {0, kSamples / 2, kSamples};
  for (int s = 0; s < 3; ++s)
    if (blk.Holds(s)) need[at[s]] = std::max(need[at[s]], blk.prefix[s]);
  return need;
}

// Groups of bars laid alike: one diameter and layer, not across the outer
// bars or a section's last bar. Bars cuts[i] .. cuts[i + 1] - 1 are a group.
std::vector<int> Layout::BarGroupCuts(const Face& f, const Block& blk) {
  const int n = static_cast<int>(blk.bars.size());
  std::vector<int> cuts{0, f.chain, n};
  for (int s = 0; s < 3; ++s)
    if (blk.Holds(s)) cuts.push_back(blk.prefix[s]);
  for (int i = 1; i < n; ++i)
    if (blk.bars[i].dia != blk.bars[i - 1].dia || blk.bars[i].layer != blk.bars[i - 1].layer) cuts.push_back(i);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
}

// Where block b's need for more than `first` bars ends between `in`, where
// it holds, and `outside`, where it does not.
double Layout::NeedEdge(int face, int b, int first, double in, double outside) const {
  for (int i = 0; i < 40; ++i) {
    const double mid = (in + outside) / 2;
    (BlockNeedsAt(face, b, mid) > first ? in : outside) = mid;
  }
  return in;
}

// The stretches of the group of bars first .. last - 1 of block b: one for
// each run of samples needing them, its ends found between the samples. The
// bar is fully stressed at most where the moment on it is largest in the
// stretch; it runs Ld from there, and d or 12 diameters past where it is no
// longer needed (IS 456 26.2.3.1).
std::vector<Stretch> Layout::GroupStretches(int face, int b, const std::vector<int>& need, int first, int last,
                                            double d) const {
  const Bar& bar = faces_[face].blocks[b].bars[first];
  const double ext = std::max(d, 12.0 * bar.dia);
  const double ld = DevelopmentLength(bar.dia, beam_.fck, beam_.fy);
  std::vector<Stretch> own;
  for (int j = 0; j <= kSamples;) {
    if (need[j] <= first) {
      ++j;
      continue;
    }
    int k = j;
    while (k + 1 <= kSamples && need[k + 1] > first) ++k;
    // The component j..k; its ends between the samples.
    double from = L() * j / kSamples, to = L() * k / kSamples;
    if (j > 0 && need[j] == BlockNeedsAt(face, b, from)) from = NeedEdge(face, b, first, from, L() * (j - 1) / kSamples);
    if (k < kSamples && need[k] == BlockNeedsAt(face, b, to)) to = NeedEdge(face, b, first, to, L() * (k + 1) / kSamples);
    double peak = from, most = -1;
    for (int i = j; i <= k; ++i) {
      const double x = L() * i / kSamples, m = Demand(face, x);
      if (m > most) {
        most = m;
        peak = x;
      }
    }
    Stretch s{first, last, 0, 0, {}, b, false};
    s.ends[0].neededTo = from;
    s.ends[1].neededTo = to;
    s.from = j == 0 ? 0 : std::min(from - ext, peak - ld);
    s.to = k == kSamples ? L() : std::max(to + ext, peak + ld);
    own.push_back(s);
    j = k + 1;
  }
  return own;
}

// IS 456 26.2.3.4: a third of the negative steel at a continuous support
// runs past the point of inflection by d, 12 diameters or a sixteenth of
// the clear span, whichever is greatest. The top bars first .. of a block.
void Layout::RunPastInflection(const Block& blk, int first, double d, std::vector<Stretch>& own) const {
  const Bar& bar = blk.bars[first];
  for (int end : {0, 1}) {
    const int section = end == 0 ? SECTION_LEFT : SECTION_RIGHT;
    if (!(beam_.hogging[section] > 0) || !blk.Holds(section)) continue;
    const double third = blk.Steel(blk.prefix[section]).area / 3;
    if (blk.Steel(first).area + 1e-9 >= third) continue;  // the bars before these suffice
    const double poi = inflection_[end];
    const double past = std::max({d, 12.0 * bar.dia, L() / 16});
    for (Stretch& s : own) {
      if (end == 0 && s.from <= 0 && s.to < poi + past) {
        s.to = poi + past;
        s.ends[1].rule = kEndPastInflection;
        s.ends[1].neededTo = poi;
      }
      if (end == 1 && s.to >= L() && s.from > poi - past) {
        s.from = poi - past;
        s.ends[0].rule = kEndPastInflection;
        s.ends[0].neededTo = poi;
      }
    }
  }
}

// The stretches taken out to whole 10 mm; stretches that meet are one.
std::vector<Stretch> Layout::WholeStretches(const std::vector<Stretch>& own) const {
  std::vector<Stretch> merged;
  for (Stretch s : own) {
    s.from = s.from <= 0 ? 0 : std::max(0.0, Down10(s.from));
    s.to = s.to >= L() ? L() : std::min(L(), Up10(s.to));
    if (!merged.empty() && s.from <= merged.back().to) {
      if (s.to > merged.back().to) {
        merged.back().to = s.to;
        merged.back().ends[1] = s.ends[1];
      }
      continue;
    }
    merged.push_back(s);
  }
  return merged;
}

void Layout::LayFace(int face, BeamBarLayout& out) const {
  const Face& f = faces_[face];
  std::vector<Stretch> stretches;
  LayChain(face, stretches, out);
  for (size_t b = 0; b < f.blocks.size(); ++b) LayBlock(face, static_cast<int>(b), stretches, out);
  for (Stretch& s : stretches)
    for (int end : {0, 1})
      if ((end == 0 && s.from <= 0) || (end == 1 && s.to >= L())) Anchor(face, end, s, stretches, out);
  for (const Stretch& s : stretches) {
    const Bar& bar = f.blocks[s.block].bars[s.first];
    BarRun run;
    run.face = face;
    run.count = s.last - s.first;
    run.dia = bar.dia;
    run.layer = bar.layer;
    run.axis = bar.axis;
    run.from = s.from;
    run.to = s.to;
    run.chain = s.chain;
    run.through = s.chain && s.from <= 0 && s.to >= L();
    run.ends[0] = s.ends[0];
    run.ends[1] = s.ends[1];
    const int index = static_cast<int>(out.runs.size());
    if (s.ends[1].rule == kEndLap) out.laps[s.ends[1].lap].runs[0] = index;
    if (s.ends[0].rule == kEndLap) out.laps[s.ends[0].lap].runs[1] = index;
    out.runs.push_back(run);
  }
}

// The largest usable bar whose Ld stays within factor M1/V and the most L0.
int Layout::LargestAnchoredDia(double m1OverV, double factor, bool support, double d) const {
  int best = 0;
  for (int i = 0; i < beam_.diameterCount && beam_.diameters; ++i) {
    const double dia = beam_.diameters[i];
    const double ld = DevelopmentLength(dia, beam_.fck, beam_.fy);
    double l0 = std::max(d, 12 * dia);
    if (support) l0 += 8 * dia;
    const double need = support ? std::max(ld / 3, ld - factor * m1OverV) : ld - factor * m1OverV;
    if (need <= l0 + 1e-9) best = std::max(best, beam_.diameters[i]);
  }
  return best;
}

void Layout::Anchor(int face, int end, Stretch& s, const std::vector<Stretch>& all, BeamBarLayout& out) const {
  const Face& f = faces_[face];
  const Block& blk = f.blocks[s.block];
  const int section = end == 0 ? SECTION_LEFT : SECTION_RIGHT;
  const double dia = blk.bars[s.first].dia;
  const double ld = DevelopmentLength(dia, beam_.fck, beam_.fy);
  BarEnd& e = s.ends[end];
  e.neededTo = end == 0 ? 0 : L();
  if (beam_.ductile) {
    // IS 13920 6.2.5: top and bottom bars anchored beyond the joint's inner
    // face by Ld + 10 diameters, the 90-degree bend counted as IS 456
    // 26.2.2.1 counts it; the bend turns towards the other face, its leg at
    // most down (up) to the other face's bars.
    e.rule = kEndDuctileJoint;
    e.needed = ld + 10 * dia;
    const double most = std::max(4 * dia, beam_.D - 2 * (beam_.cover + beam_.stirrup) - 2 * dia);
    e.leg = std::max(4 * dia, Down10(std::min(most, e.needed - 4 * dia)));
    e.straight = std::max(0.0, Up10(e.needed - 4 * dia - e.leg));
    e.provided = e.straight + e.leg + 4 * dia;
    return;
  }
  const bool continuous = beam_.hogging[section] > 0;
  if (continuous) {
    // Over a continuous support: top bars developed beyond it (into the next
    // span, or bent into the support); bottom bars Ld / 3 into it (IS 456
    // 26.2.3.3 (a)), or Ld where a sagging moment there puts them in tension.
    e.rule = kEndContinuous;
    e.needed = face == FACE_TOP || beam_.sagging[section] > 0 ? ld : ld / 3;
    e.straight = Up10(e.needed);
    e.leg = 0;
    e.provided = e.straight;
    return;
  }
  if (face == FACE_TOP) {
    e.rule = kEndSupportLine;  // nothing to develop at a simple support
    return;
  }
  // A simple support: Ld / 3 into it (26.2.3.3 (a)) and Ld <= 1.3 M1/V + L0
  // (26.2.3.3 (c)), M1 of all the bottom bars there at fd; a standard
  // 90-degree bend up and the rest straight beyond the support line.
  FaceSteel there;
  double moment = 0;
  for (const Stretch& o : all) {
    if (!((end == 0 && o.from <= 0) || (end == 1 && o.to >= L()))) continue;
    const Block& ob = f.blocks[o.block];
    const FaceSteel part = ob.Steel(o.last);
    const FaceSteel before = ob.Steel(o.first);
    there.area += part.area - before.area;
    moment += part.area * part.depth - before.area * before.depth;
  }
  if (there.area > 0) there.depth = moment / there.area;
  const double m1 = Capacity(FACE_BOTTOM, there, FaceSteel{});
  const double v = beam_.shear[section];
  const double m1OverV = v > 0 ? m1 / v : HUGE_VAL;
  e.rule = kEndSimpleSupport;
  e.needed = std::max(ld / 3, ld - 1.3 * m1OverV);
  e.leg = Up10(4 * dia);
  e.straight = std::max(0.0, Up10(e.needed - 8 * dia));
  e.provided = e.straight + e.leg + 4 * dia;
  const double d = EffectiveDepth(FACE_BOTTOM, f.BlockOf(section));
  const double most = std::max(d, 12 * dia);
  if (e.straight > most + 1e-9) {
    AnchorageShort a;
    a.face = face;
    a.end = end;
    a.x = end == 0 ? 0 : L();
    a.dia = static_cast<int>(dia);
    a.ld = ld;
    a.available = 1.3 * m1OverV + most + 8 * dia;
    a.largestDia = LargestAnchoredDia(m1OverV, 1.3, true, d);
    out.shorts.push_back(a);
  }
}

// IS 456 26.2.3.3 (c) at a point of inflection: the positive bars there have
// Ld <= M1/V + L0, L0 at most the larger of d and 12 diameters.
void Layout::CheckInflectionAnchorage(BeamBarLayout& out) const {
  for (int end : {0, 1}) {
    const int section = end == 0 ? SECTION_LEFT : SECTION_RIGHT;
    const double start = end == 0 ? 0 : L();
    if (!(beam_.hogging[section] > 0) || moments_.Highest(start) > 0) continue;
    // Where the sagging moment begins, from this end.
    auto sags = [&](double x) { return moments_.Highest(x) > 0; };
    double outside = start, inside = -1;
    for (int j = 1; j <= kSamples; ++j) {
      const double x = end == 0 ? L() * j / kSamples : L() * (kSamples - j) / kSamples;
      if (sags(x)) {
        inside = x;
        break;
      }
      outside = x;
    }
    if (inside < 0) continue;
    for (int i = 0; i < 50; ++i) {
      const double mid = (inside + outside) / 2;
      (sags(mid) ? inside : outside) = mid;
    }
    const double x = inside;
    int largest = 0;
    const FaceSteel there = SteelLaidAt(out, FACE_BOTTOM, x, &largest);
    if (!(there.area > 0)) continue;
    const double v = Shear(x);
    if (!(v > 0)) continue;
    const double m1OverV = Capacity(FACE_BOTTOM, there, FaceSteel{}) / v;
    const double ld = DevelopmentLength(largest, beam_.fck, beam_.fy);
    const double d = EffectiveDepth(FACE_BOTTOM, faces_[FACE_BOTTOM].BlockAt(x));
    const double available = m1OverV + std::max(d, 12.0 * largest);
    if (ld > available + 1e-9) {
      AnchorageShort a;
      a.face = FACE_BOTTOM;
      a.end = end;
      a.inflection = true;
      a.x = x;
      a.dia = largest;
      a.ld = ld;
      a.available = available;
      a.largestDia = LargestAnchoredDia(m1OverV, 1.0, false, d);
      out.shorts.push_back(a);
    }
  }
}

// What the bars laid carry along the span against the moment there.
void Layout::CheckAlongTheSpan(BeamBarLayout& out) const {
  for (int j = 0; j <= kSamples; ++j) {
    const double x = L() * j / kSamples;
    for (int face : {FACE_BOTTOM, FACE_TOP}) {
      const double m = Demand(face, x);
      if (!(m > 0)) continue;
      const double c = Capacity(face, SteelLaidAt(out, face, x), SteelLaidAt(out, 1 - face, x));
      const double ratio = c > 0 ? m / c : HUGE_VAL;
      if (ratio > out.worstRatio) {
        out.worstRatio = ratio;
        out.worstAt = x;
      }
    }
  }
}

BeamBarLayout Layout::Run() {
  BeamBarLayout out;
  if (!(L() > 0) || !(beam_.b > 0) || !(beam_.D > 0) || !detail_.IsDetailed()) return out;
  for (int face : {FACE_BOTTOM, FACE_TOP}) {
    std::vector<Bar> lists[3];
    if (!ReadFace(detail_, face, beam_.cover + beam_.stirrup, lists)) return out;
    Face& f = faces_[face];
    f.blocks = MakeBlocks(lists);
    f.chain = std::min({beam_.legs, static_cast<int>(lists[0].size()), static_cast<int>(lists[1].size()),
                        static_cast<int>(lists[2].size())});
    if (f.chain < 0) f.chain = 0;
  }
  moments_ = SpanMoments(L(), beam_.hogging, beam_.sagging);
  const Face& top = faces_[FACE_TOP];
  const Block& topLeft = top.blocks[top.BlockOf(SECTION_LEFT)];
  const Block& topRight = top.blocks[top.BlockOf(SECTION_RIGHT)];
  quarter_ = std::max(topLeft.Steel(topLeft.prefix[SECTION_LEFT]).area,
                      topRight.Steel(topRight.prefix[SECTION_RIGHT]).area) / 4;
  inflection_[0] = out.inflection[0] = beam_.hogging[SECTION_LEFT] > 0 ? FirstInflection(true) : 0;
  inflection_[1] = out.inflection[1] = beam_.hogging[SECTION_RIGHT] > 0 ? FirstInflection(false) : L();
  for (int face : {FACE_BOTTOM, FACE_TOP}) JoinBlocks(face, out);
  LayFace(FACE_TOP, out);
  LayFace(FACE_BOTTOM, out);
  CheckInflectionAnchorage(out);
  CheckAlongTheSpan(out);
  // A point the bars laid do not carry where the sections' bars are joined
  // (the blocks' bars of a face, or the other face's in compression as the
  // laps leave them, fall short): those faces run through. A layout already
  // to be laid again tells nothing more.
  if (out.worstRatio > 1 + 1e-9 && !out.runThrough[FACE_BOTTOM] && !out.runThrough[FACE_TOP])
    for (int face : {FACE_BOTTOM, FACE_TOP})
      if (!faces_[face].Single()) out.runThrough[face] = true;
  out.laid = true;
  return out;
}

}  // namespace

double DevelopmentLength(double dia, double fck, double fy) {
  return dia * 0.87 * fy / (4 * BondStress(fck) * 1.6);
}

double CompressionDevelopmentLength(double dia, double fck, double fy) {
  return dia * 0.87 * fy / (4 * BondStress(fck) * 1.6 * 1.25);
}

FaceSteel SteelLaidAt(const BeamBarLayout& layout, int face, double x, int* largest) {
  FaceSteel s;
  double moment = 0;
  int big = 0;
  for (const BarRun& r : layout.runs) {
    if (r.face != face || r.from > x + 1e-9 || r.to < x - 1e-9) continue;
    const double a = r.count * kPi * r.dia * r.dia / 4;
    s.area += a;
    moment += a * r.axis;
    big = std::max(big, r.dia);
  }
  // Within a lap the pair carries as its smaller bar: the larger is taken off.
  for (const BarLap& l : layout.laps) {
    if (l.face != face || l.from > x + 1e-9 || l.to < x - 1e-9) continue;
    const int k = l.dia[0] >= l.dia[1] ? 0 : 1;
    const double a = l.count * kPi * l.dia[k] * l.dia[k] / 4;
    s.area -= a;
    moment -= a * l.axis[k];
  }
  if (s.area > 0) s.depth = moment / s.area;
  if (largest) *largest = big;
  return s;
}

double MomentCapacity(double b, double D, double bf, double Df, const FaceSteel& tension,
                      const FaceSteel& compression, double fck, double fy) {
  const double d = D - tension.depth;
  if (!(tension.area > 0) || !(d > 0) || !(b > 0)) return 0;
  const double overhang = bf > b && Df > 0 ? bf - b : 0;
  auto concrete = [&](double xu, double* moment) {
    double f1 = 0, m1 = 0, f2 = 0, m2 = 0;
    Strip(b, xu, xu, fck, &f1, &m1);
    if (overhang > 0) Strip(overhang, std::min(Df, xu), xu, fck, &f2, &m2);
    *moment = m1 + m2;
    return f1 + f2;
  };
  // The compression steel's force, compression positive: net of the concrete
  // it displaces, or in tension when the neutral axis lies above it.
  auto steel = [&](double xu) {
    if (!(compression.area > 0)) return 0.0;
    const double strain = 0.0035 * (xu - compression.depth) / xu;
    const double fs = get_beam_stlstrs(strain, fy);
    return strain > 0 ? compression.area * (fs - ConcreteStress(strain, fck)) : -compression.area * fs;
  };
  auto excess = [&](double xu) {
    double m = 0;
    return concrete(xu, &m) + steel(xu) - tension.area * get_beam_stlstrs(0.0035 * (d - xu) / xu, fy);
  };
  double lo = 0, hi = d;
  for (int i = 0; i < 60 && hi - lo > 1e-6 * d; ++i) {
    const double mid = (lo + hi) / 2;
    (excess(mid) < 0 ? lo : hi) = mid;
  }
  const double xu = (lo + hi) / 2;
  if (!(xu > 0)) return 0;
  double about = 0;
  const double force = concrete(xu, &about);
  // Moments about the tension steel.
  return force * d - about + steel(xu) * (d - compression.depth);
}

SpanMoments::SpanMoments(double span, const double hogging[3], const double sagging[3]) : span_(span) {
  std::vector<double> values[3];
  for (int s = 0; s < 3; ++s) {
    if (hogging[s] > 0) values[s].push_back(-hogging[s]);
    if (sagging[s] > 0) values[s].push_back(sagging[s]);
    if (values[s].empty()) values[s].push_back(0);
  }
  for (double l : values[0])
    for (double m : values[1])
      for (double r : values[2]) {
        // Through (0, l), (1/2, m), (1, r): the end moments' line and the
        // free moment w L^2 / 8 = m - (l + r) / 2 of a uniform load.
        const double w = m - (l + r) / 2;
        curves_.push_back({-4 * w, r - l + 4 * w, l});
      }
}

double SpanMoments::Curve::Extreme(double p, double q, int sign, double* at) const {
  double best = At(p), where = p;
  auto take = [&](double xi) {
    const double v = At(xi);
    if (sign * v > sign * best) {
      best = v;
      where = xi;
    }
  };
  take(q);
  if (a != 0) {
    const double vertex = -b / (2 * a);
    if (vertex > p && vertex < q) take(vertex);
  }
  if (at) *at = where;
  return best;
}

double SpanMoments::Extreme(double a, double b, int sign, double* at) const {
  if (curves_.empty()) {
    if (at) *at = a;
    return 0;
  }
  const double p = span_ > 0 ? std::clamp(a / span_, 0.0, 1.0) : 0;
  const double q = span_ > 0 ? std::clamp(b / span_, 0.0, 1.0) : 0;
  double best = 0, where = p;
  bool any = false;
  for (const Curve& c : curves_) {
    double w = 0;
    const double v = c.Extreme(p, q, sign, &w);
    if (!any || sign * v > sign * best) {
      best = v;
      where = w;
      any = true;
    }
  }
  if (at) *at = where * span_;
  return best;
}

double SpanMoments::Highest(double x) const {
  const double xi = span_ > 0 ? std::clamp(x / span_, 0.0, 1.0) : 0;
  double best = curves_.empty() ? 0 : curves_[0].At(xi);
  for (const Curve& c : curves_) best = std::max(best, c.At(xi));
  return best;
}

double SpanMoments::Lowest(double x) const {
  const double xi = span_ > 0 ? std::clamp(x / span_, 0.0, 1.0) : 0;
  double best = curves_.empty() ? 0 : curves_[0].At(xi);
  for (const Curve& c : curves_) best = std::min(best, c.At(xi));
  return best;
}

double SpanMoments::MostSagging(double a, double b, double* at) const {
  const double v = Extreme(a, b, 1, at);
  return v > 0 ? v : 0;
}

double SpanMoments::MostHogging(double a, double b, double* at) const {
  const double v = Extreme(a, b, -1, at);
  return v < 0 ? -v : 0;
}

double DemandOnFace(const BeamSpan& beam, int face, double x) {
  return FaceDemand(beam, SpanMoments(beam.span, beam.hogging, beam.sagging), face, x);
}

double MostOnFace(const BeamSpan& beam, int face, double* at) {
  const SpanMoments moments(beam.span, beam.hogging, beam.sagging);
  double most = 0, where = 0;
  constexpr int kPoints = 2000;
  for (int j = 0; j <= kPoints; ++j) {
    const double x = beam.span * j / kPoints;
    const double m = FaceDemand(beam, moments, face, x);
    if (m > most) {
      most = m;
      where = x;
    }
  }
  if (at) *at = where;
  return most;
}

BeamBarLayout LayOutBeamBars(const BeamSpan& beam, const CBeamSteelDetail& detail) {
  return Layout(beam, detail).Run();
}

}  // namespace engine
