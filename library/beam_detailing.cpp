#include "beam_detailing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bar_selection.h"
#include "numeric.h"
#include "services.h"
#include "textfile.h"

namespace {
constexpr double kPi = 3.1415926535;
// What a beam face can sensibly hold, whatever sizes the page accepts: at
// most ten layers, at most a hundred bars side by side in one layer. A
// section needing more stops with "too many layers" instead of being laid
// out bar by bar (a depth of a million metres would otherwise allow millions
// of layers and never finish).
constexpr long long kMaxLayers = 10;
constexpr long long kMaxBarsInLayer = 100;
// LayoutWithinRules: layouts within every rule but the most steel exist,
// none within it.
constexpr int kAboveMostSteel = 0;
}

CBeamSteelDetail::CBeamSteelDetail() = default;

CBeamSteelDetail::~CBeamSteelDetail() {
  ClearLayerTexts();
  ClearBarDetails();
}

int CBeamSteelDetail::WholeArea(int diameter) {
  return platform::SaturatingInt(kPi * diameter * diameter / 4);
}

void CBeamSteelDetail::ClearBarDetails() {
  for (auto& groups : bars_) groups.clear();
}

void CBeamSteelDetail::ClearLayerTexts() {
  for (auto& texts : texts_) texts.clear();
}

void CBeamSteelDetail::SetSection(int breadth, int depth, int cover) {
  breadth_ = breadth;
  depth_ = depth;
  cover_ = cover;
}

void CBeamSteelDetail::SetAvailableBars(int count, const int* diameters, int startIndex,
                                        int layers, int matchBars, int legs) {
  usableCount_ = std::clamp(count, 0, static_cast<int>(BAR_COUNT));
  for (int i = 0; i < BAR_COUNT; ++i) usableDiameters_[i] = i < usableCount_ ? diameters[i] : 0;
  startIndex_ = startIndex;
  layers_ = layers;
  match_ = matchBars;
  legs_ = legs;
}

void CBeamSteelDetail::SetDetailingRules(int minSpacing, int minDiameter, float roundOffPercent,
                                         int shearRound) {
  minSpacing_ = minSpacing;
  minDiameter_ = minDiameter;
  roundOff_ = roundOffPercent / 100.0f;
  shearRound_ = shearRound;
}

void CBeamSteelDetail::SetSideFaceBars(int option, int depth, double leftTorsion, double midTorsion,
                                       double rightTorsion) {
  const bool torsion = leftTorsion != 0 || midTorsion != 0 || rightTorsion != 0;
  SetSideFaceFlag(option && (depth > 750 || (torsion && depth > 450)) ? 1 : 0);
}

void CBeamSteelDetail::SetMaxClearSpacing(int face, int section, int clear) {
  if (ValidPlace(face, section)) maxClear_[MapIndex(face, section)] = clear > 0 ? clear : 0;
}

int CBeamSteelDetail::ClearSpacing(int diameter) const { return std::max(minSpacing_, diameter); }

long long CBeamSteelDetail::ClearWidth() const {
  return static_cast<long long>(breadth_) - 2LL * (static_cast<long long>(cover_) + stirrup_);
}

long long CBeamSteelDetail::OuterLayerBars(int face, int section, int d, long long capacity) const {
  long long bars = legs_;
  const long long smax = maxClear_[MapIndex(face, section)];
  if (smax > 0 && d + smax > 0) {
    // k bars of d across the clear width W leave (W - k d) / (k - 1) between
    // them: within smax from k = (W + smax) / (d + smax), rounded up.
    const long long need = (ClearWidth() + smax + d + smax - 1) / (d + smax);
    bars = std::max(bars, std::min(need, capacity));
  }
  return bars;
}

void CBeamSteelDetail::SetRequiredAreas(int left, int mid, int right) {
  required_[0] = left;
  required_[1] = mid;
  required_[2] = right;
}

void CBeamSteelDetail::ClearProvidedAreas() { provided_[0] = provided_[1] = provided_[2] = 0; }

void CBeamSteelDetail::AddBarGroup(int diameter, int layer, int group, int face, int section,
                                   int count) {
  bars_[MapIndex(face, section)].push_back(
      std::make_unique<CBarDetail>(group, layer, count, diameter));
  provided_[section] += static_cast<float>(static_cast<double>(count) * WholeArea(diameter));
}

void CBeamSteelDetail::ClearSectionBars(int section, int face, int fromGroup) {
  if (fromGroup < 1) return;
  Groups& groups = bars_[MapIndex(face, section)];
  if (static_cast<size_t>(fromGroup - 1) < groups.size()) groups.resize(fromGroup - 1);
  double area = 0;
  for (const auto& g : groups) area += static_cast<double>(g->Count) * WholeArea(g->Diameter);
  provided_[section] = static_cast<float>(area);
}

int CBeamSteelDetail::MatchNeighbourBars(int neighbour, int section, int face,
                                         long long* remaining, int* layer, int* group,
                                         int* barsInLayer) {
  const Groups& from = bars_[MapIndex(face, neighbour)];
  for (size_t i = 0; i < from.size(); ++i) {
    const CBarDetail g = *from[i];
    const int w = WholeArea(g.Diameter);
    // The first group always gives at least the bars of the stirrup legs, and
    // enough to keep a tension face's bars within their most clear distance.
    const long long least = i == 0 ? OuterLayerBars(face, section, g.Diameter, g.Count) : 0;
    int taken = 0;
    while (taken < g.Count) {
      ++taken;
      *remaining -= w;
      if (*remaining < 0 && taken >= least) break;
    }
    AddBarGroup(g.Diameter, g.Layer, g.Group, face, section, taken);
    if (g.Layer == *layer)
      *barsInLayer += taken;
    else
      *barsInLayer = taken;
    *layer = std::max(*layer, g.Layer);
    *group = std::max(*group, g.Group);
    if (*remaining < 0) return 1;
  }
  return 0;
}

// What the layout of a face carries from one section to the next.
struct CBeamSteelDetail::FaceLayout {
  int face = FACE_BOTTOM;
  int start = 0;  // the index of the bar a section's search starts from
  // The outer layer's capacity in bars of the diameter last sized for it.
  long long firstLayerCapacity = 999;
  long long clearWidth = 0, halfDepth = 0;
  double roundOff = 0;
  bool done[3] = {false, false, false};
  int governing = -1;  // the first section laid out, with the most steel
};

// The search of one section's bars: from the bar at index k, down a
// diameter where a group wastes too much, up one where the preferred layers
// run out.
struct CBeamSteelDetail::SectionSearch {
  int section = SECTION_LEFT;
  long long A = 0;  // the area required, mm²
  int k = 0;        // the index of the diameter tried
  long long R = 0;  // the area still to cover
  int layer = 1, group = 1;
  // Bars committed to the layer in earlier groups, bars of the group being
  // filled, and bars the next step adds.
  long long committed = 0, u = 0, m = 0;
  bool first = true;  // the outer layer's first group is still to be sized
  int largestTried = 0;
  int highestIndex = 0;  // largest index this section has tried
  bool atLargest = false, atSmallest = false;
  long long n = 0, L = 0;  // bars a layer holds, layers the depth holds
  float a = 0;             // the bar's area
  int w = 0;               // the bar's whole area
  enum class Step { Diameter, Fill } step = Step::Diameter;
  bool sectionDone = false;
  // States at which the section restarted: returning to one of them would
  // repeat the same sequence of restarts without end.
  struct Restart {
    int k, largestTried;
    bool atLargest, atSmallest;
    long long n, L, firstLayerCapacity;
    bool operator==(const Restart&) const = default;
  };
  std::vector<Restart> restarts;
};

int CBeamSteelDetail::DetailBars(int face) {
  if (!usable_) return DETAIL_NOT_USABLE;
  ClearProvidedAreas();
  detailed_ = 1;
  if (usableCount_ < 1) {
    detailed_ = 0;
    return DETAIL_NO_BARS;
  }
  FaceLayout f;
  f.face = face ? FACE_TOP : FACE_BOTTOM;
  f.start = startIndex_ < 0 || startIndex_ > usableCount_ - 1 ? 0 : startIndex_;
  const long long inset = static_cast<long long>(cover_) + stirrup_;
  f.clearWidth = ClearWidth();
  f.halfDepth = depth_ / 2 - 2LL * inset;
  f.roundOff = roundOff_;

  // Largest required area first; equal areas keep the order left, mid, right.
  int order[3] = {0, 1, 2};
  for (int i = 0; i < 2; ++i)
    for (int j = i + 1; j < 3; ++j)
      if (required_[order[j]] > required_[order[i]]) std::swap(order[i], order[j]);
  for (int section : order)
    if (const int code = LaySection(f, section)) {
      detailed_ = 0;
      return code;
    }
  MarkWideOuterLayers(f.face, f.clearWidth);
  detailed_ = 1;
  return 1;
}

int CBeamSteelDetail::LaySection(FaceLayout& f, int section) {
  SectionSearch s;
  s.section = section;
  s.A = required_[section];
  s.k = f.start;
  s.R = s.A;
  s.m = legs_;
  s.highestIndex = s.k;
  if (StartFromNeighbour(f, s)) return 0;
  const int failed = SearchSection(f, s);
  // Where the search from the chosen bar finds no layout (the stirrup legs
  // or the layers do not fit), or only one above the most steel allowed,
  // every layout the rules allow is tried before the face is refused.
  if (failed || AboveMostSteel(f.face, section)) {
    std::vector<CBarDetail> plan;
    const int found = LayoutWithinRules(f.face, section, s.A, &plan);
    // Where the search failed and nothing lies within the most steel, the
    // least steel the rules allow is laid, and the owner refuses it.
    if (found == 1 || (failed && found == kAboveMostSteel)) {
      ClearSectionBars(section, f.face, 1);
      for (const CBarDetail& g : plan) AddBarGroup(g.Diameter, g.Layer, g.Group, f.face, section, g.Count);
    } else if (failed) {
      return found;
    }
  }
  f.done[section] = true;
  if (f.governing < 0) f.governing = section;
  return 0;
}

bool CBeamSteelDetail::StartFromNeighbour(FaceLayout& f, SectionSearch& s) {
  // With the bars run through, they continue from the governing section's:
  // a prefix of them, and more of the section's own only when those are
  // used up. Else, with matching, from a neighbour laid out before.
  const bool runsThrough = runThrough_ && f.governing >= 0;
  int source = -1;
  if (runsThrough) {
    source = f.governing;
  } else if (match_) {
    if (s.section - 1 >= 0 && f.done[s.section - 1])
      source = s.section - 1;
    else if (s.section + 1 <= 2 && f.done[s.section + 1])
      source = s.section + 1;
  }
  if (source < 0) return false;
  int barsInLayer = 0;
  const int matched = MatchNeighbourBars(source, s.section, f.face, &s.R, &s.layer, &s.group, &barsInLayer);
  if (runsThrough) {
    // All of them meeting the area exactly also covers it.
    if (matched == 1 || s.R <= 0) {
      f.done[s.section] = true;
      return true;
    }
  } else if (matched == 1) {
    return true;  // covered by the neighbour's bars; not a source for others
  }
  s.first = false;
  s.m = 1;
  s.committed = barsInLayer;
  return false;
}

int CBeamSteelDetail::SearchSection(FaceLayout& f, SectionSearch& s) {
  while (!s.sectionDone) {
    if (s.step == SectionSearch::Step::Diameter) {
      if (const int failed = TakeDiameter(f, s)) return failed;
      if (s.first && !StartOuterLayer(f, s)) continue;
      s.step = SectionSearch::Step::Fill;
    }
    if (FillLayer(f, s)) continue;
    if (const int failed = CloseFullLayer(f, s)) return failed;
  }
  return 0;
}

int CBeamSteelDetail::TakeDiameter(FaceLayout& f, SectionSearch& s) const {
  s.highestIndex = std::max(s.highestIndex, s.k);
  if (s.k == usableCount_ - 1) s.atLargest = true;
  if (s.k == 0 || usableDiameters_[s.k] == minDiameter_) s.atSmallest = true;
  const int d = usableDiameters_[s.k];
  if (d > s.largestTried) {
    // What the layers hold of the larger bar.
    s.largestTried = d;
    const long long pitch = static_cast<long long>(ClearSpacing(d)) + d;
    if (pitch < 1) return DETAIL_BREADTH_TOO_SMALL;
    s.n = std::min((f.clearWidth - d) / pitch + 1, kMaxBarsInLayer);
    if (s.layer == 1)
      f.firstLayerCapacity = s.n;
    else
      s.n = std::min(s.n, f.firstLayerCapacity);
    // A breadth without room for one bar is reported before the legs.
    if (s.n < 1) return DETAIL_BREADTH_TOO_SMALL;
    if (legs_ > s.n) return DETAIL_LEGS_DO_NOT_FIT;
    s.L = std::min((f.halfDepth - d) / pitch + 1, kMaxLayers);
    if (s.layer > s.L) return DETAIL_TOO_MANY_LAYERS;
  }
  s.a = static_cast<float>(kPi * d * d / 4);
  s.w = WholeArea(d);
  return 0;
}

bool CBeamSteelDetail::StartOuterLayer(const FaceLayout& f, SectionSearch& s) {
  const int d = usableDiameters_[s.k];
  s.m = OuterLayerBars(f.face, s.section, d, s.n);
  s.R -= s.m * s.w;
  if (s.R >= 0) {
    s.u = s.m;
    s.first = false;
    s.m = 1;
    return true;
  }
  // The outer layer's least bars cover the area: laid where they waste
  // little, else the next smaller diameter is tried.
  const double waste = std::fabs(static_cast<double>(s.R)) / (s.m * s.a);
  if (waste < f.roundOff || s.atSmallest) {
    AddBarGroup(d, s.layer, s.group, f.face, s.section, static_cast<int>(s.m));
    s.sectionDone = true;
  } else {
    --s.k;
    s.R = s.A;
    s.m = legs_;
    s.largestTried = 0;
  }
  return false;
}

bool CBeamSteelDetail::FillLayer(const FaceLayout& f, SectionSearch& s) {
  if (s.committed + s.u >= s.n) return false;
  const int d = usableDiameters_[s.k];
  if (static_cast<double>(s.R) > s.m * static_cast<double>(s.a)) {
    s.u += s.m;
    s.R -= s.m * s.w;
    s.m = 1;
    return true;
  }
  const double waste = (s.m * static_cast<double>(s.a) - s.R) / s.a;
  if (waste < f.roundOff || s.atSmallest) {
    AddBarGroup(d, s.layer, s.group, f.face, s.section, static_cast<int>(s.u + s.m));
    s.sectionDone = true;
    return true;
  }
  // The last bar wastes too much: the group is closed and the rest is
  // covered with the next smaller diameter.
  if (s.u > 0) {
    AddBarGroup(d, s.layer, s.group, f.face, s.section, static_cast<int>(s.u));
    s.committed += s.u;
    ++s.group;
    s.u = 0;
    s.m = 1;
  }
  --s.k;
  s.step = SectionSearch::Step::Diameter;
  return true;
}

int CBeamSteelDetail::CloseFullLayer(FaceLayout& f, SectionSearch& s) {
  const int d = usableDiameters_[s.k];
  bool newLayer = s.layer < layers_ || s.atLargest;
  int restartAt = s.k + 1;
  if (!newLayer) {
    const SectionSearch::Restart state{restartAt, s.largestTried, s.atLargest, s.atSmallest,
                                       s.n,       s.L,            f.firstLayerCapacity};
    if (std::find(s.restarts.begin(), s.restarts.end(), state) != s.restarts.end()) {
      // The same restart again would cycle: go above every diameter tried.
      restartAt = s.highestIndex + 1;
      if (restartAt > usableCount_ - 1) {
        s.atLargest = true;
        newLayer = true;
      }
    } else {
      s.restarts.push_back(state);
    }
  }
  if (newLayer) {
    if (s.u > 0) {
      AddBarGroup(d, s.layer, s.group, f.face, s.section, static_cast<int>(s.u));
      ++s.group;
    }
    ++s.layer;
    if (s.layer > s.L) return DETAIL_TOO_MANY_LAYERS;
    s.committed = 0;
    s.u = 0;
    s.m = 2;  // a new layer starts with a pair
    return 0;
  }
  // Preferred layers used up: the section starts again one diameter up,
  // and later sections start at the diameter that ran out of layers.
  f.start = s.k;
  s.k = restartAt;
  ClearSectionBars(s.section, f.face, 1);
  s.layer = 1;
  s.group = 1;
  s.committed = 0;
  s.u = 0;
  s.first = true;
  s.m = legs_;
  s.R = s.A;
  s.step = SectionSearch::Step::Diameter;
  return 0;
}

void CBeamSteelDetail::MarkWideOuterLayers(int face, long long clearWidth) {
  // The outer layers' bars within the most clear distance of a tension face.
  for (int section = 0; section < 3; ++section) {
    const int at = MapIndex(face, section);
    spacingShort_[at] = false;
    if (maxClear_[at] <= 0) continue;
    long long count = 0, width = 0;
    for (const auto& g : bars_[at])
      if (g->Layer == 1) {
        count += g->Count;
        width += static_cast<long long>(g->Count) * g->Diameter;
      }
    if (count >= 2 && (clearWidth - width) > static_cast<long long>(maxClear_[at]) * (count - 1))
      spacingShort_[at] = true;
  }
}

bool CBeamSteelDetail::AboveMostSteel(int face, int section) const {
  if (!(mostSteel_ > 0) || !ValidPlace(face, section)) return false;
  const double d = depth_ - BarDepth(face, section);
  return static_cast<double>(provided_[section]) > mostSteel_ * breadth_ * d;
}

// A layout the rules allow: c bars of phi filling the layers of n bars
// outer first, k bars of psi (smaller) completing the last one or standing
// in a layer of their own. Ordered by preference: within the preferred
// layers, the least steel, the fewest layers, the fewest bars, the larger
// bar.
struct CBeamSteelDetail::RuleLayout {
  bool found = false;
  bool beyondPreferred = false;
  long long area = 0, layers = 0, bars = 0;
  int phi = 0, psi = 0;
  long long c = 0, k = 0, n = 0;
  bool operator<(const RuleLayout& o) const {
    if (beyondPreferred != o.beyondPreferred) return !beyondPreferred;
    if (area != o.area) return area < o.area;
    if (layers != o.layers) return layers < o.layers;
    if (bars != o.bars) return bars < o.bars;
    return phi > o.phi;
  }
};

// The search of the layouts the rules allow: which rules some diameter
// meets, the best layout within the most steel and the best above it; and
// the figures of the main bar phi tried.
struct CBeamSteelDetail::RuleSearch {
  long long inset = 0;
  bool fitsOne = false, holdsLegs = false, withinLayers = false;
  RuleLayout best, bestAbove;
  int phi = 0;
  long long pitch = 0, n = 0, L = 0, w = 0, outer = 0;
};

int CBeamSteelDetail::LayoutWithinRules(int face, int section, long long area,
                                        std::vector<CBarDetail>* plan) const {
  plan->clear();
  if (usableCount_ < 1) return DETAIL_NO_BARS;
  const int start = startIndex_ >= 0 && startIndex_ < usableCount_ ? startIndex_ : 0;
  // Bars down to the minimum diameter, or to the chosen bar where that is
  // smaller still.
  const int least = std::min(minDiameter_, usableDiameters_[start]);
  RuleSearch rs;
  rs.inset = static_cast<long long>(cover_) + stirrup_;
  const long long clearWidth = ClearWidth();
  const long long halfDepth = depth_ / 2 - 2LL * rs.inset;
  if (area < 0) area = 0;

  for (int i = 0; i < usableCount_; ++i) {
    const int phi = usableDiameters_[i];
    if (phi < least || phi < 1 || clearWidth < phi) continue;
    rs.phi = phi;
    rs.pitch = static_cast<long long>(ClearSpacing(phi)) + phi;
    rs.n = std::min((clearWidth - phi) / rs.pitch + 1, kMaxBarsInLayer);
    rs.fitsOne = true;
    if (legs_ > rs.n) continue;
    rs.holdsLegs = true;
    rs.L = std::min((halfDepth - phi) / rs.pitch + 1, kMaxLayers);
    rs.w = WholeArea(phi);
    rs.outer = std::max(OuterLayerBars(face, section, phi, rs.n), 1LL);
    const long long most = rs.n * rs.L;
    const long long single = std::max((area + rs.w - 1) / rs.w, rs.outer);
    if (rs.L < 1 || single > most) continue;
    // One bar more where the last layer would hold a single bar.
    ConsiderLayout(single, 0, 0, &rs);
    ConsiderLayout(single + 1, 0, 0, &rs);
    for (long long c = std::max<long long>(legs_, 1); c < single; ++c) {
      const long long rest = area - c * rs.w;
      if (rest <= 0) break;
      for (int j = 0; j < i; ++j) {
        const int psi = usableDiameters_[j];
        if (psi < least || psi < 1 || psi >= phi) continue;
        const long long wp = WholeArea(psi);
        ConsiderLayout(c, psi, (rest + wp - 1) / wp, &rs);
      }
    }
  }
  if (!rs.fitsOne) return DETAIL_BREADTH_TOO_SMALL;
  if (!rs.holdsLegs) return DETAIL_LEGS_DO_NOT_FIT;
  if (!rs.withinLayers) return DETAIL_TOO_MANY_LAYERS;
  const RuleLayout& chosen = rs.best.found ? rs.best : rs.bestAbove;
  int group = 1;
  const long long full = chosen.c / chosen.n, r = chosen.c % chosen.n;
  for (long long j = 0; j < full; ++j)
    plan->emplace_back(group++, static_cast<int>(j + 1), static_cast<int>(chosen.n), chosen.phi);
  if (r > 0) plan->emplace_back(group++, static_cast<int>(full + 1), static_cast<int>(r), chosen.phi);
  if (chosen.k > 0) plan->emplace_back(group++, static_cast<int>(full + 1), static_cast<int>(chosen.k), chosen.psi);
  return rs.best.found ? 1 : kAboveMostSteel;
}

// c bars of the search's phi fill the layers outer first; k bars of psi
// (smaller) complete the last one, or stand as a pair or more in a layer of
// their own. A layer beyond the first holds at least two bars where it can.
void CBeamSteelDetail::ConsiderLayout(long long c, int psi, long long k, RuleSearch* rs) const {
  const long long n = rs->n;
  const long long full = c / n, r = c % n;
  long long layers = full + (r > 0 ? 1 : 0);
  const long long pair = std::min(2LL, n);
  if (k > 0) {
    if (r == 0) {
      if (k < pair || k > n) return;
      layers = full + 1;
    } else if (r + k > n) {
      return;
    }
  }
  const long long last = r > 0 ? r + k : k;
  if (layers > 1 && last > 0 && last < pair) return;
  if (full == 0 && (r < std::min<long long>(legs_, n) || r + k < rs->outer)) return;
  if (layers > rs->L) return;
  rs->withinLayers = true;
  RuleLayout cand;
  cand.found = true;
  cand.area = c * rs->w + k * WholeArea(psi);
  cand.layers = layers;
  cand.bars = c + k;
  cand.beyondPreferred = layers > layers_;
  cand.phi = rs->phi;
  cand.psi = psi;
  cand.c = c;
  cand.k = k;
  cand.n = n;
  bool within = true;
  if (mostSteel_ > 0) {
    // The centroid as BarDepth finds it: every layer's largest bar is phi,
    // so each lies phi and its clear spacing beyond the one before.
    const int phi = rs->phi;
    const long long w = rs->w;
    const double step = static_cast<double>(rs->pitch);
    double moment = 0;
    for (long long j = 0; j < full; ++j) moment += static_cast<double>(n * w) * (j * step + phi / 2.0);
    moment += static_cast<double>(r * w) * (full * step + phi / 2.0);
    if (k > 0) moment += static_cast<double>(k * WholeArea(psi)) * (full * step + psi / 2.0);
    const double depth = rs->inset + moment / static_cast<double>(cand.area);
    within = static_cast<double>(cand.area) <= mostSteel_ * breadth_ * (depth_ - depth);
  }
  RuleLayout& into = within ? rs->best : rs->bestAbove;
  if (!into.found || cand < into) into = cand;
}

bool CBeamSteelDetail::ExceedsMaxSpacing(int face, int section) const {
  return ValidPlace(face, section) && spacingShort_[MapIndex(face, section)];
}

int CBeamSteelDetail::LayerDiameter(int face, int section, int layer) const {
  int largest = 0;
  if (!ValidPlace(face, section)) return 0;
  for (const auto& g : bars_[MapIndex(face, section)])
    if (g->Layer == layer) largest = std::max(largest, g->Diameter);
  return largest;
}

int CBeamSteelDetail::LayerEdge(int face, int section, int layer) const {
  long long edge = 0;
  for (int l = 1; l < layer && l <= kMaxLayers; ++l) {
    const int here = LayerDiameter(face, section, l), next = LayerDiameter(face, section, l + 1);
    edge += here + ClearSpacing(std::max(here, next));
  }
  return platform::SaturatingInt(static_cast<double>(edge));
}

double CBeamSteelDetail::BarDepth(int face, int section) const {
  if (!ValidPlace(face, section)) return 0;
  double area = 0, moment = 0;
  for (const auto& g : bars_[MapIndex(face, section)]) {
    const double a = static_cast<double>(g->Count) * WholeArea(g->Diameter);
    area += a;
    moment += a * (LayerEdge(face, section, g->Layer) + g->Diameter / 2.0);
  }
  if (!(area > 0)) return 0;
  return cover_ + stirrup_ + moment / area;
}

void CBeamSteelDetail::GetProvidedAreas(int* left, int* mid, int* right) const {
  *left = platform::SaturatingInt(provided_[0]);
  *mid = platform::SaturatingInt(provided_[1]);
  *right = platform::SaturatingInt(provided_[2]);
}

int CBeamSteelDetail::HighestLayer(int face, int section) const {
  int highest = 0;
  for (const auto& g : bars_[MapIndex(face, section)]) highest = std::max(highest, g->Layer);
  return highest;
}

void CBeamSteelDetail::BuildLayerTexts() {
  for (int section = 0; section < 3; ++section) {
    for (int face = 0; face < 2; ++face) {
      std::vector<std::string>& texts = texts_[MapIndex(face, section)];
      texts.clear();
      const int highest = HighestLayer(face, section);
      for (int layer = 1; layer <= highest; ++layer) {
        std::string text;
        bool any = false;
        for (const auto& g : bars_[MapIndex(face, section)]) {
          if (g->Layer != layer) continue;
          text = any ? platform::Format("%s + %d-%d#", text.c_str(), g->Count, g->Diameter)
                     : platform::Format("%d-%d#", g->Count, g->Diameter);
          any = true;
        }
        texts.push_back(any ? text : "Not Detailed");
      }
    }
  }
}

int CBeamSteelDetail::ShowDetailingError(int code) const {
  const char* text = nullptr;
  switch (code) {
    case DETAIL_NO_BARS:
      text = "There are no available bars for detailing.\nPlease select available bars and redesign.";
      break;
    case DETAIL_BREADTH_TOO_SMALL:
      text = "Beam cannot be detailed.\nBeam breadth may be inadequate for bars.";
      break;
    case DETAIL_TOO_MANY_LAYERS:
      text =
          "Number of bar layers required exceeds maximum allowed.\nPlease try increasing the bar "
          "diameter or beam depth and redesign.";
      break;
    case DETAIL_LEGS_DO_NOT_FIT:
      text =
          "Beam cannot be detailed.\nNumber of shear legs required cannot be accomodated.\nEither "
          "reduce the number of shear legs or increase beam breadth.";
      break;
    default:
      return 0;
  }
  platform::ShowMessage(text, MB_OK);
  return 1;
}

const char* CBeamSteelDetail::GetLayerText(int face, int section, int layer) const {
  if (!ValidPlace(face, section)) return nullptr;
  const auto& texts = texts_[MapIndex(face, section)];
  if (layer < 1 || static_cast<size_t>(layer) > texts.size()) return nullptr;
  return texts[layer - 1].c_str();
}

int CBeamSteelDetail::GetLayerCount(int face, int section) const {
  if (!ValidPlace(face, section)) return 0;
  return static_cast<int>(texts_[MapIndex(face, section)].size());
}

int CBeamSteelDetail::GetMaxLayerCount(int face) const {
  int most = 0;
  for (int section = 0; section < 3; ++section) most = std::max(most, GetLayerCount(face, section));
  return most;
}

int CBeamSteelDetail::GetLayerBars(int face, int section, int layer, int* total, int* groups,
                                   int* diameters, int* counts, int maxGroups,
                                   int* maxDiameter) const {
  *total = 0;
  *groups = 0;
  *maxDiameter = 0;
  if (!ValidPlace(face, section)) return 1;
  for (const auto& g : bars_[MapIndex(face, section)]) {
    if (g->Layer != layer) continue;
    ++*groups;
    *total += g->Count;
    if (*groups > maxGroups) return 0;
    diameters[*groups - 1] = g->Diameter;
    counts[*groups - 1] = g->Count;
    *maxDiameter = std::max(*maxDiameter, g->Diameter);
  }
  return 1;
}

int CBeamSteelDetail::GetMaxBarsInLayer(int section) const {
  int most = 0;
  if (section < 0 || section > 2) return 0;
  for (int face = 0; face < 2; ++face) {
    const int highest = HighestLayer(face, section);
    for (int layer = 1; layer <= highest; ++layer) {
      int total, groups, diameters[10], counts[10], maxDiameter;
      GetLayerBars(face, section, layer, &total, &groups, diameters, counts, 10, &maxDiameter);
      most = std::max(most, total);
    }
  }
  return most;
}

int CBeamSteelDetail::GetMinBarDia(int section, int faces, int largest) const {
  int result = largest ? 0 : 999;
  if (section < 0 || section > 2) return result;
  for (int face = 0; face < 2; ++face) {
    if (faces != 2 && faces != face) continue;
    for (const auto& g : bars_[MapIndex(face, section)])
      result = largest ? std::max(result, g->Diameter) : std::min(result, g->Diameter);
  }
  return result;
}

int CBeamSteelDetail::GetSideFaceBars(int minDiaIndex, int* diameter, int* count) const {
  if (sideFace_ == 0) {
    *diameter = 0;
    *count = 0;
    return 0;
  }
  if (!detailed_) return 0;
  // The side-face bars lie inside the stirrups as the main bars do.
  GetSideFaceBarDetails(usableCount_, usableDiameters_, minDiaIndex, depth_, breadth_,
                        platform::SaturatingInt(static_cast<double>(cover_) + stirrup_), minSpacing_,
                        diameter, count);
  return 1;
}
