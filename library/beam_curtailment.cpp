#include "beam_curtailment.h"

#include <algorithm>
#include <cmath>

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

// One bar of a face, in the order the governing section holds them.
struct Bar {
  int dia = 0, layer = 1;
  double axis = 0;  // from the face
};

// A face as laid out: the bars of the section with the most, each other
// section holding the first of them.
struct Face {
  std::vector<Bar> bars;
  int prefix[3] = {};
  int chain = 0;  // the outer bars that run through
  int governing = 0;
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

// The bars of each section of a face in the order the detailing placed them
// (layer by layer, groups in order); false when a section's bars are not the
// first bars of the section with the most.
bool ReadFace(const CBeamSteelDetail& detail, int face, double inset, Face* out) {
  std::vector<Bar> lists[3];
  for (int s = 0; s < 3; ++s)
    for (int l = 1; l <= detail.GetLayerCount(face, s); ++l) {
      int total = 0, groups = 0, dias[10], counts[10], largest = 0;
      if (!detail.GetLayerBars(face, s, l, &total, &groups, dias, counts, 10, &largest)) return false;
      const double edge = inset + detail.LayerEdge(face, s, l);
      for (int g = 0; g < groups; ++g)
        for (int n = 0; n < counts[g]; ++n) lists[s].push_back({dias[g], l, edge + dias[g] / 2.0});
    }
  int g = 0;
  for (int s = 1; s < 3; ++s)
    if (lists[s].size() > lists[g].size()) g = s;
  out->governing = g;
  out->bars = lists[g];
  for (int s = 0; s < 3; ++s) {
    if (lists[s].size() > lists[g].size()) return false;
    for (size_t i = 0; i < lists[s].size(); ++i)
      if (lists[s][i].dia != lists[g][i].dia || lists[s][i].layer != lists[g][i].layer) return false;
    out->prefix[s] = static_cast<int>(lists[s].size());
  }
  return true;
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

// A stretch of one group of a face's bars (bars first .. last - 1).
struct Stretch {
  int first = 0, last = 0;
  double from = 0, to = 0;
  BarEnd ends[2];
};

class Layout {
 public:
  Layout(const BeamSpan& beam, const CBeamSteelDetail& detail) : beam_(beam), detail_(detail) {}
  BeamBarLayout Run();

 private:
  double L() const { return beam_.span; }
  double Shear(double x) const;
  double Demand(int face, double x) const;
  double LeastArea(int face, double x, const FaceSteel& steel) const;
  double Capacity(int face, const FaceSteel& tension, const FaceSteel& compression) const;
  bool Carries(int face, int n, double x, const FaceSteel& compression) const;
  // Bars needed at x of both faces (each at least its outer bars).
  void Needed(double x, int count[2]) const;
  int NearestSection(double x) const;
  double EffectiveDepth(int face) const { return beam_.D - faces_[face].Steel(static_cast<int>(faces_[face].bars.size())).depth; }
  void LayFace(int face, BeamBarLayout& out);
  double FirstInflection(bool fromLeft) const;
  void Anchor(int face, int end, Stretch& s, const std::vector<Stretch>& all, BeamBarLayout& out) const;
  void CheckInflectionAnchorage(BeamBarLayout& out) const;
  void CheckAlongTheSpan(BeamBarLayout& out) const;
  int LargestAnchoredDia(double m1OverV, double factor, bool support) const;

  const BeamSpan& beam_;
  const CBeamSteelDetail& detail_;
  SpanMoments moments_;
  Face faces_[2];
  double quarter_ = 0;  // IS 13920 6.2.4: a quarter of the larger support top steel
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

bool Layout::Carries(int face, int n, double x, const FaceSteel& compression) const {
  const FaceSteel steel = faces_[face].Steel(n);
  if (steel.area + 1e-9 < LeastArea(face, x, steel)) return false;
  const double demand = Demand(face, x);
  return !(demand > 0) || Capacity(face, steel, compression) >= demand;
}

int Layout::NearestSection(double x) const {
  if (x < L() / 4) return SECTION_LEFT;
  if (x > 3 * L() / 4) return SECTION_RIGHT;
  return SECTION_MID;
}

void Layout::Needed(double x, int count[2]) const {
  int compression[2] = {0, 0};
  for (int face : {FACE_BOTTOM, FACE_TOP}) {
    const Face& f = faces_[face];
    const Face& other = faces_[1 - face];
    const int n = static_cast<int>(f.bars.size());
    // The bars alone, as a singly reinforced section (as curtailment is
    // worked by hand); else with the other face's outer bars in compression;
    // else with the bars of its nearest section, which must then be there.
    // More bars carry more: the fewest that do are found by halving.
    auto fewest = [&](const FaceSteel& compression) {
      if (!Carries(face, n, x, compression)) return -1;
      int lo = f.chain, hi = n;
      while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (Carries(face, mid, x, compression))
          hi = mid;
        else
          lo = mid + 1;
      }
      return lo;
    };
    int found = fewest(FaceSteel{});
    if (found < 0) found = fewest(other.Steel(other.chain));
    if (found < 0) {
      const int held = other.prefix[NearestSection(x)];
      found = fewest(other.Steel(held));
      if (found >= 0) compression[1 - face] = held;
    }
    count[face] = found < 0 ? n : found;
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

void Layout::LayFace(int face, BeamBarLayout& out) {
  const Face& f = faces_[face];
  const int n = static_cast<int>(f.bars.size());
  if (n == 0) return;
  // Bars needed at each point, and at each section at least its own.
  std::vector<int> need(kSamples + 1);
  auto neededAt = [&](double x) {
    int c[2];
    Needed(x, c);
    return c[face];
  };
  for (int j = 0; j <= kSamples; ++j) need[j] = neededAt(L() * j / kSamples);
  need[0] = std::max(need[0], f.prefix[SECTION_LEFT]);
  need[kSamples / 2] = std::max(need[kSamples / 2], f.prefix[SECTION_MID]);
  need[kSamples] = std::max(need[kSamples], f.prefix[SECTION_RIGHT]);

  // Groups of bars laid alike: one diameter and layer, not across the outer
  // bars or a section's last bar.
  std::vector<int> cuts{0, f.chain, n, f.prefix[0], f.prefix[1], f.prefix[2]};
  for (int i = 1; i < n; ++i)
    if (f.bars[i].dia != f.bars[i - 1].dia || f.bars[i].layer != f.bars[i - 1].layer) cuts.push_back(i);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

  const double d = EffectiveDepth(face);
  std::vector<Stretch> stretches;
  for (size_t c = 0; c + 1 < cuts.size(); ++c) {
    const int first = cuts[c], last = cuts[c + 1];
    if (last <= first) continue;
    const Bar& bar = f.bars[first];
    if (first < f.chain) {
      Stretch s{first, last, 0, L(), {}};
      stretches.push_back(s);
      continue;
    }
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
      auto needs = [&](double x) { return neededAt(x) > first; };
      double from = L() * j / kSamples, to = L() * k / kSamples;
      if (j > 0 && need[j] == neededAt(from)) {
        double in = from, outside = L() * (j - 1) / kSamples;
        for (int i = 0; i < 40; ++i) {
          const double mid = (in + outside) / 2;
          (needs(mid) ? in : outside) = mid;
        }
        from = in;
      }
      if (k < kSamples && need[k] == neededAt(to)) {
        double in = to, outside = L() * (k + 1) / kSamples;
        for (int i = 0; i < 40; ++i) {
          const double mid = (in + outside) / 2;
          (needs(mid) ? in : outside) = mid;
        }
        to = in;
      }
      // The bar is fully stressed at most where the moment on it is largest
      // in the stretch; it runs Ld from there, and d or 12 diameters past
      // where it is no longer needed (IS 456 26.2.3.1).
      double peak = from, most = -1;
      for (int i = j; i <= k; ++i) {
        const double x = L() * i / kSamples, m = Demand(face, x);
        if (m > most) {
          most = m;
          peak = x;
        }
      }
      Stretch s{first, last, 0, 0, {}};
      s.ends[0].neededTo = from;
      s.ends[1].neededTo = to;
      s.from = j == 0 ? 0 : std::min(from - ext, peak - ld);
      s.to = k == kSamples ? L() : std::max(to + ext, peak + ld);
      own.push_back(s);
      j = k + 1;
    }
    // IS 456 26.2.3.4: a third of the negative steel at a continuous support
    // runs past the point of inflection by d, 12 diameters or a sixteenth of
    // the clear span, whichever is greatest.
    if (face == FACE_TOP)
      for (int end : {0, 1}) {
        const int section = end == 0 ? SECTION_LEFT : SECTION_RIGHT;
        if (!(beam_.hogging[section] > 0)) continue;
        const double third = f.Steel(f.prefix[section]).area / 3;
        if (f.Steel(first).area + 1e-9 >= third) continue;  // the bars before these suffice
        const double poi = out.inflection[end];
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
    // Whole 10 mm outward; stretches that meet are one.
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
    stretches.insert(stretches.end(), merged.begin(), merged.end());
  }
  for (Stretch& s : stretches)
    for (int end : {0, 1})
      if ((end == 0 && s.from <= 0) || (end == 1 && s.to >= L())) Anchor(face, end, s, stretches, out);
  for (const Stretch& s : stretches) {
    BarRun run;
    run.face = face;
    run.count = s.last - s.first;
    run.dia = f.bars[s.first].dia;
    run.layer = f.bars[s.first].layer;
    run.axis = f.bars[s.first].axis;
    run.from = s.from;
    run.to = s.to;
    run.through = s.first < f.chain;
    run.ends[0] = s.ends[0];
    run.ends[1] = s.ends[1];
    out.runs.push_back(run);
  }
}

// The largest usable bar whose Ld stays within factor M1/V and the most L0.
int Layout::LargestAnchoredDia(double m1OverV, double factor, bool support) const {
  int best = 0;
  for (int i = 0; i < beam_.diameterCount && beam_.diameters; ++i) {
    const double dia = beam_.diameters[i];
    const double ld = DevelopmentLength(dia, beam_.fck, beam_.fy);
    double l0 = std::max(EffectiveDepth(FACE_BOTTOM), 12 * dia);
    if (support) l0 += 8 * dia;
    const double need = support ? std::max(ld / 3, ld - factor * m1OverV) : ld - factor * m1OverV;
    if (need <= l0 + 1e-9) best = std::max(best, beam_.diameters[i]);
  }
  return best;
}

void Layout::Anchor(int face, int end, Stretch& s, const std::vector<Stretch>& all, BeamBarLayout& out) const {
  const Face& f = faces_[face];
  const int section = end == 0 ? SECTION_LEFT : SECTION_RIGHT;
  const double dia = f.bars[s.first].dia;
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
    const FaceSteel part = f.Steel(o.last);
    const FaceSteel before = f.Steel(o.first);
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
  const double most = std::max(EffectiveDepth(FACE_BOTTOM), 12 * dia);
  if (e.straight > most + 1e-9) {
    AnchorageShort a;
    a.face = face;
    a.end = end;
    a.x = end == 0 ? 0 : L();
    a.dia = static_cast<int>(dia);
    a.ld = ld;
    a.available = 1.3 * m1OverV + most + 8 * dia;
    a.largestDia = LargestAnchoredDia(m1OverV, 1.3, true);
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
    FaceSteel there;
    double moment = 0;
    int largest = 0;
    for (const BarRun& r : out.runs) {
      if (r.face != FACE_BOTTOM || r.from > x || r.to < x) continue;
      const double a = r.count * kPi * r.dia * r.dia / 4;
      there.area += a;
      moment += a * r.axis;
      largest = std::max(largest, r.dia);
    }
    if (!(there.area > 0)) continue;
    there.depth = moment / there.area;
    const double v = Shear(x);
    if (!(v > 0)) continue;
    const double m1OverV = Capacity(FACE_BOTTOM, there, FaceSteel{}) / v;
    const double ld = DevelopmentLength(largest, beam_.fck, beam_.fy);
    const double available = m1OverV + std::max(EffectiveDepth(FACE_BOTTOM), 12.0 * largest);
    if (ld > available + 1e-9) {
      AnchorageShort a;
      a.face = FACE_BOTTOM;
      a.end = end;
      a.inflection = true;
      a.x = x;
      a.dia = largest;
      a.ld = ld;
      a.available = available;
      a.largestDia = LargestAnchoredDia(m1OverV, 1.0, false);
      out.shorts.push_back(a);
    }
  }
}

// What the bars laid carry along the span against the moment there.
void Layout::CheckAlongTheSpan(BeamBarLayout& out) const {
  auto steelAt = [&](int face, double x) {
    FaceSteel s;
    double moment = 0;
    for (const BarRun& r : out.runs) {
      if (r.face != face || r.from > x + 1e-9 || r.to < x - 1e-9) continue;
      const double a = r.count * kPi * r.dia * r.dia / 4;
      s.area += a;
      moment += a * r.axis;
    }
    if (s.area > 0) s.depth = moment / s.area;
    return s;
  };
  for (int j = 0; j <= kSamples; ++j) {
    const double x = L() * j / kSamples;
    for (int face : {FACE_BOTTOM, FACE_TOP}) {
      const double m = Demand(face, x);
      if (!(m > 0)) continue;
      const double c = Capacity(face, steelAt(face, x), steelAt(1 - face, x));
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
    if (!ReadFace(detail_, face, beam_.cover + beam_.stirrup, &faces_[face])) return out;
    Face& f = faces_[face];
    f.chain = std::min({beam_.legs, f.prefix[0], f.prefix[1], f.prefix[2]});
    if (f.chain < 0) f.chain = 0;
  }
  moments_ = SpanMoments(L(), beam_.hogging, beam_.sagging);
  const Face& top = faces_[FACE_TOP];
  quarter_ = std::max(top.Steel(top.prefix[SECTION_LEFT]).area, top.Steel(top.prefix[SECTION_RIGHT]).area) / 4;
  out.inflection[0] = beam_.hogging[SECTION_LEFT] > 0 ? FirstInflection(true) : 0;
  out.inflection[1] = beam_.hogging[SECTION_RIGHT] > 0 ? FirstInflection(false) : L();
  LayFace(FACE_TOP, out);
  LayFace(FACE_BOTTOM, out);
  CheckInflectionAnchorage(out);
  CheckAlongTheSpan(out);
  out.laid = true;
  return out;
}

}  // namespace

double DevelopmentLength(double dia, double fck, double fy) {
  return dia * 0.87 * fy / (4 * BondStress(fck) * 1.6);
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
