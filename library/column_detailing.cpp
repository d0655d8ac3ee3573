#include "column_detailing.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>

#include "helpers.h"
#include "numeric.h"
#include "state.h"

int ColumnStirrupLargestKey = 0;

namespace {

void ResetColumnStirrupState() { ColumnStirrupLargestKey = 0; }
engine::StateReset g_reset(ResetColumnStirrupState);

constexpr double kPi = 3.1415926535;

// Rounds an integer quantity worked in 64 bits back into int.
int ToInt(long long v) {
  if (v > 2147483647LL) return 2147483647;
  if (v < -2147483647LL - 1) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace

// ---- CColumnSteelDetail ------------------------------------------------------

int CColumnSteelDetail::BarArea(int diameter) {
  return platform::SaturatingInt(static_cast<double>(diameter) * diameter * kPi * 0.25);
}

void CColumnSteelDetail::SetSection(int breadth, int depth, int breadthCover, int depthCover) {
  breadth_ = breadth;
  depth_ = depth;
  breadthCover_ = breadthCover;
  depthCover_ = depthCover;
}

void CColumnSteelDetail::SetAvailableBars(int count, const int* diameters, int mainIndex, int linkIndex) {
  count_ = std::clamp(count, 0, static_cast<int>(BAR_COUNT));
  for (int i = 0; i < BAR_COUNT; ++i) diameters_[i] = diameters ? diameters[i] : 0;
  // An index at or beyond the list (a list that shrank since it was chosen)
  // falls back to the first diameter.
  mainIndex_ = mainIndex >= 0 && mainIndex < count_ ? mainIndex : 0;
  linkIndex_ = linkIndex >= 0 && linkIndex < count_ ? linkIndex : 0;
}

void CColumnSteelDetail::SetDetailingRules(int minSpacing, float roundOffPercent) {
  minSpacing_ = minSpacing;
  roundOff_ = roundOffPercent / 100.0f;
}

void CColumnSteelDetail::SetRequiredArea(int area, int faces, int designCase) {
  required_ = area;
  faces_ = faces;
  designCase_ = designCase;
  maximum_ = -1;
  provided_ = 0;
}

void CColumnSteelDetail::ClearBarDetails() {
  groups_.clear();
  bars_.clear();
}

void CColumnSteelDetail::RemoveBarDetailsFrom(int key) {
  if (key < 1) return;
  if (static_cast<size_t>(key - 1) < groups_.size()) groups_.erase(groups_.begin() + (key - 1), groups_.end());
  provided_ = 0;
}

void CColumnSteelDetail::AddBarDetail(int diameter, int layer, int group, int count, int barArea) {
  groups_.emplace_back(group, layer, count, diameter);
  provided_ += static_cast<long long>(count) * barArea;
}

const char* CColumnSteelDetail::LayoutMessage(int code) {
  switch (code) {
    case DETAIL_NO_BARS:
      return "There are no available bars for detailing.\nPlease select available bars and redesign.";
    case DETAIL_BREADTH_TOO_SMALL:
      return "Column cannot be detailed.\nColumn dimensions may be inadequate for bars.";
    case DETAIL_TOO_MANY_LAYERS:
      return "Number of bar layers required exceeds maximum allowed.\nPlease try increasing the bar "
             "diameter or column depth and redesign.";
    case COLUMN_DETAIL_OVER_MAXIMUM:
      return "Column bars cannot provide the design steel within the maximum percentage of steel allowed.\n"
             "The bars that fit the section give more than the maximum.\n\nRevise the section, the bar sizes "
             "or the maximum percentage and try again.";
    default:
      return nullptr;
  }
}

// ---- the layout -------------------------------------------------------------------

struct CColumnSteelDetail::Plan {
  // Two faces: the bars of one of the two faces that carry the area, largest
  // first (the other face the same), perLayer of them to a layer.
  std::vector<int> perFace;
  int perLayer = 0;
  // Four faces: the corner bar and the bars between the corners of a face of
  // width b and of a face of width D (each face of a pair the same).
  int corner = 0;
  std::vector<int> innerB, innerD;
  // The bars added where the others leave more than 300 mm.
  int spacing = 0;
};

namespace {

// The most bars a face holds in this layout: far beyond any column.
constexpr long long kMostBarsOnAFace = 500;

// Centre-to-centre distance of two bars of diameter d: the bar and its clear
// distance, the larger of its diameter and the minimum spacing (26.3.2).
long long Pitch(int d, int minSpacing) { return static_cast<long long>(d) + std::max(d, minSpacing); }

// Bar positions along a line of the given length between the end bars'
// centres, the bars at least pitch apart.
long long Slots(long long length, long long pitch) {
  if (length < 0 || pitch <= 0) return 0;
  return std::min(length / pitch + 1, kMostBarsOnAFace + 1);
}

// The fewest bars along a line of that length with none more than 300 mm
// from the next (26.5.3.1 (g)), the two end bars included.
long long FewestBars(double length) {
  if (!(length > kColumnMaxBarGap)) return 2;
  return std::min(static_cast<long long>(std::ceil(length / kColumnMaxBarGap)) + 1, kMostBarsOnAFace + 1);
}

// Where k bars go among the positions first..last: in pairs from both ends
// inward, an odd one in the middle (where the count of positions leaves one),
// then the positions left, for bars that fill them.
std::vector<int> FillOrder(int k, int first, int last) {
  const int n = last - first + 1;
  k = std::clamp(k, 0, std::max(n, 0));
  std::vector<int> order;
  std::vector<bool> taken(static_cast<std::size_t>(std::max(n, 0)), false);
  auto take = [&](int i) {
    order.push_back(first + i);
    taken[static_cast<std::size_t>(i)] = true;
  };
  for (int i = 0; i < k / 2; ++i) {
    take(i);
    take(n - 1 - i);
  }
  if (k % 2 == 1) take(n % 2 == 1 ? n / 2 : k / 2);
  for (int i = 0; i < n; ++i)
    if (!taken[static_cast<std::size_t>(i)]) take(i);
  return order;
}

// The bars of a layer or face in the order FillOrder places them: pairs of
// equal bars first, larger before smaller (to the ends of the face), then
// unequal ones two by two, an odd one last (to the middle): the bars stand
// symmetrically wherever their numbers allow.
std::vector<int> Symmetric(std::vector<int> bars) {
  std::sort(bars.begin(), bars.end(), std::greater<int>());
  std::vector<int> pairs, singles;
  for (std::size_t i = 0; i < bars.size();) {
    std::size_t j = i;
    while (j < bars.size() && bars[j] == bars[i]) ++j;
    for (std::size_t k = 0; k + 2 <= j - i; k += 2) pairs.insert(pairs.end(), 2, bars[i]);
    if ((j - i) % 2 == 1) singles.push_back(bars[i]);
    i = j;
  }
  pairs.insert(pairs.end(), singles.begin(), singles.end());
  return pairs;
}

}  // namespace

// The composition the rules give: the main diameter first tried, its bars
// four at the corners and then one more on each face carrying the area at a
// time; the last step kept when little of it would go unused (the round-off
// share) or at the smallest bar, otherwise the rest with smaller bars. A
// layer that cannot hold them sends the search to the next larger bar; at the
// largest, two faces take further layers.
int CColumnSteelDetail::Compose(const std::vector<int>& usable, int start, Plan* plan) const {
  const int n = static_cast<int>(usable.size());
  const bool two = faces_ == 2;
  const long long F = two ? 2 : 4;
  const long long R = required_;
  const bool alongBreadth = designCase_ != 1;
  const long long S = alongBreadth ? breadth_ : depth_, cS = alongBreadth ? breadthCover_ : depthCover_;
  const long long O = alongBreadth ? depth_ : breadth_, cO = alongBreadth ? depthCover_ : breadthCover_;
  int i = std::clamp(start, 0, n - 1);
  // Four bars of the start diameter are more than needed: smaller bars.
  while (i > 0 && 4LL * BarArea(usable[i]) > R) --i;
  for (int m = i; m < n; ++m) {
    const int d = usable[m];
    const long long a = BarArea(d), pitch = Pitch(d, minSpacing_);
    const bool largest = m == n - 1;
    long long capacity = 0, perLayer = 0;
    if (two) {
      perLayer = Slots(S - 2 * cS, pitch);
      if (perLayer < 2) return DETAIL_BREADTH_TOO_SMALL;
      const long long layers = Slots(O - 2 * cO, pitch) / 2;
      if (layers < 1) return DETAIL_TOO_MANY_LAYERS;
      capacity = perLayer * (largest ? layers : 1);
    } else {
      const long long perFace =
          std::min(Slots(breadth_ - 2LL * breadthCover_, pitch), Slots(depth_ - 2LL * depthCover_, pitch));
      if (perFace < 2) return DETAIL_TOO_MANY_LAYERS;
      capacity = perFace - 2;
    }
    if (a <= 0) return DETAIL_NO_BARS;
    std::vector<std::pair<int, long long>> groups;  // diameter, bars
    long long bars = 4, rem = R - 4 * a;
    if (rem > 0) {
      const long long steps = rem / (F * a);
      bars += F * steps;
      rem -= F * a * steps;
    }
    if (rem > 0) {
      const float unused = static_cast<float>(F * a - rem) / static_cast<float>(F * a);
      if (roundOff_ > unused || m == 0) {
        bars += F;
        rem = 0;
      }
    }
    groups.emplace_back(d, bars);
    long long total = bars;
    for (int j = m - 1; rem > 0 && j >= 0; --j) {
      const long long a2 = BarArea(usable[j]), step = F * a2;
      long long steps = rem / step;
      rem -= steps * step;
      if (rem > 0) {
        const float unused = static_cast<float>(step - rem) / static_cast<float>(step);
        if (roundOff_ > unused || j == 0) {
          ++steps;
          rem = 0;
        }
      }
      if (steps > 0) groups.emplace_back(usable[j], F * steps);
      total += F * steps;
    }
    const long long perFaceBars = two ? total / 2 : (total - 4) / 4;
    if (perFaceBars > capacity) {
      if (!largest) continue;
      return DETAIL_TOO_MANY_LAYERS;
    }
    *plan = Plan{};
    plan->spacing = usable[0];
    if (two) {
      plan->perLayer = static_cast<int>(perLayer);
      for (const auto& [dia, count] : groups) plan->perFace.insert(plan->perFace.end(), count / 2, dia);
    } else {
      plan->corner = d;
      bool first = true;
      for (const auto& [dia, count] : groups) {
        const long long inner = (count - (first ? 4 : 0)) / 4;
        plan->innerB.insert(plan->innerB.end(), inner, dia);
        first = false;
      }
      plan->innerD = plan->innerB;
    }
    return 0;
  }
  return DETAIL_TOO_MANY_LAYERS;
}

// Every layout of one layer of a larger bar at the corners and, between
// them, that bar and a smaller one, at least as many positions on each face
// as the 300 mm rule asks: the one of least area that provides the required
// area within the largest allowed (then the fewest bars, then the larger
// corner bar).
bool CColumnSteelDetail::Search(const std::vector<int>& usable, Plan* plan) const {
  const bool two = faces_ == 2;
  const long long R = required_;
  const long long cap = maximum_ < 0 ? LLONG_MAX : maximum_;
  const int dmin = usable.front();
  const long long amin = BarArea(dmin);
  const bool alongBreadth = designCase_ != 1;
  const long long S = alongBreadth ? breadth_ : depth_, cS = alongBreadth ? breadthCover_ : depthCover_;
  const long long O = alongBreadth ? depth_ : breadth_, cO = alongBreadth ? depthCover_ : breadthCover_;
  struct Best {
    bool found = false;
    long long area = 0, bars = 0;
    int d1 = 0, d2 = 0;
    long long n = 0, nB = 0, nD = 0, t = 0;
  } best;
  auto consider = [&](long long area, long long bars, int d1, int d2, long long nA, long long nC, long long t) {
    if (area > cap) return;
    if (best.found && (area > best.area || (area == best.area && (bars > best.bars ||
                                                                   (bars == best.bars && d1 <= best.d1)))))
      return;
    best = Best{true, area, bars, d1, d2, nA, nA, nC, t};
  };
  for (std::size_t i1 = 0; i1 < usable.size(); ++i1) {
    const int d1 = usable[i1];
    const long long a1 = BarArea(d1), pitch = Pitch(d1, minSpacing_);
    for (std::size_t i2 = 0; i2 <= i1; ++i2) {
      const int d2 = usable[i2];
      const long long a2 = BarArea(d2);
      // The least count of the larger bar among `inner` positions (in units
      // of `unit` bars) that brings the area from `base` to R.
      auto larger = [&](long long base, long long inner, long long unit) {
        if (a1 == a2) return inner;
        const long long short_ = R - base;
        if (short_ <= 0) return 0LL;
        const long long per = unit * (a1 - a2);
        return std::min(inner, (short_ + per - 1) / per * unit);
      };
      if (two) {
        const long long perLayer = Slots(S - 2 * cS, pitch);
        if (perLayer < 2 || Slots(O - 2 * cO, pitch) / 2 < 1) continue;
        const long long side = std::max(0LL, FewestBars(static_cast<double>(O - 2 * cO)) - 2);
        for (long long n = std::max(2LL, FewestBars(static_cast<double>(S - 2 * cS))); n <= perLayer; ++n) {
          const long long inner = n - 2;
          const long long allSmall = 2 * (2 * a1 + inner * a2), allLarge = 2 * (2 * a1 + inner * a1);
          if (allLarge < R) continue;
          const long long t = larger(allSmall, inner, 1);
          const long long main = 2 * (2 * a1 + t * a1 + (inner - t) * a2);
          consider(main + 2 * side * amin, 2 * n + 2 * side, d1, d2, n, 0, t);
          if (allSmall >= R) break;
        }
      } else {
        const long long sB = Slots(breadth_ - 2LL * breadthCover_, pitch);
        const long long sD = Slots(depth_ - 2LL * depthCover_, pitch);
        const long long nB0 = std::max(2LL, FewestBars(breadth_ - 2.0 * breadthCover_));
        const long long nD0 = std::max(2LL, FewestBars(depth_ - 2.0 * depthCover_));
        for (long long nB = nB0; nB <= sB; ++nB) {
          bool enoughAtFirst = false;
          for (long long nD = nD0; nD <= sD; ++nD) {
            const long long inner = 2 * (nB - 2) + 2 * (nD - 2);
            const long long allSmall = 4 * a1 + inner * a2, allLarge = 4 * a1 + inner * a1;
            if (allLarge < R) continue;
            const long long t = larger(allSmall, inner, 2);
            consider(4 * a1 + t * a1 + (inner - t) * a2, 4 + inner, d1, d2, nB, nD, t);
            if (allSmall >= R) {
              enoughAtFirst = nD == nD0;
              break;
            }
          }
          if (enoughAtFirst) break;
        }
      }
    }
  }
  if (!best.found) return false;
  *plan = Plan{};
  plan->spacing = dmin;
  if (two) {
    plan->perLayer = static_cast<int>(best.n);
    plan->perFace.assign(2 + best.t, best.d1);
    plan->perFace.insert(plan->perFace.end(), best.n - 2 - best.t, best.d2);
  } else {
    plan->corner = best.d1;
    // The larger bars in pairs, one to each face of a pair, the two pairs in turn.
    long long tB = 0, tD = 0;
    for (long long h = 0; h < best.t / 2; ++h) {
      if ((tB <= tD && tB < best.nB - 2) || tD >= best.nD - 2)
        ++tB;
      else
        ++tD;
    }
    plan->innerB.assign(tB, best.d1);
    plan->innerB.insert(plan->innerB.end(), best.nB - 2 - tB, best.d2);
    plan->innerD.assign(tD, best.d1);
    plan->innerD.insert(plan->innerD.end(), best.nD - 2 - tD, best.d2);
  }
  return true;
}

// The bars of a composition where they stand. Two faces: the bars of each
// layer at evenly spaced positions from cover to cover along the face, the
// outer layer at the effective cover, each further layer one bar pitch
// inside the one before; positions of the outer layer left by the bars that
// carry the area, and the side faces between the outermost bars of the two
// faces where more than 300 mm is left, get bars of the smallest diameter.
// Four faces: the corners, then each face's positions evenly spaced, at
// least as many as the 300 mm rule asks, its bars from both ends inward and
// the smallest bar in what is left. Returns the area of all the bars.
long long CColumnSteelDetail::Place(const Plan& plan, std::vector<ColumnBarPlace>* out) const {
  out->clear();
  const double eB = breadth_ / 2.0 - breadthCover_, eD = depth_ / 2.0 - depthCover_;
  auto add = [&](double x, double y, int d, int layer) { out->push_back(ColumnBarPlace{x, y, d, layer}); };
  if (faces_ == 2) {
    if (plan.perFace.empty() || plan.perLayer < 1) return 0;
    const bool alongBreadth = designCase_ != 1;
    const double eS = alongBreadth ? eB : eD, eO = alongBreadth ? eD : eB;
    // s along the faces that carry the area, o across them.
    auto put = [&](double s, double o, int d, int layer) {
      if (alongBreadth)
        add(s, o, d, layer);
      else
        add(o, s, d, layer);
    };
    const double pitchO = static_cast<double>(Pitch(plan.perFace.front(), minSpacing_));
    const int total = static_cast<int>(plan.perFace.size());
    const int outer = std::min(total, plan.perLayer);
    const int positions = static_cast<int>(std::max<long long>(outer, FewestBars(2 * eS)));
    auto at = [&](int index) { return positions > 1 ? -eS + 2 * eS * index / (positions - 1) : 0.0; };
    const int layers = (total + plan.perLayer - 1) / plan.perLayer;
    // Whether each layer has a bar at either end of the face (for the side faces).
    std::vector<std::array<bool, 2>> ends(static_cast<std::size_t>(layers), {false, false});
    for (int layer = 0; layer < layers; ++layer) {
      const int first = layer * plan.perLayer, inLayer = std::min(plan.perLayer, total - first);
      const std::vector<int> order = FillOrder(inLayer, 0, positions - 1);
      const std::vector<int> dia =
          Symmetric(std::vector<int>(plan.perFace.begin() + first, plan.perFace.begin() + first + inLayer));
      const double o = eO - layer * pitchO;
      for (int k = 0; k < positions; ++k) {
        const int index = order[static_cast<std::size_t>(k)];
        const bool bar = k < inLayer;
        if (!bar && layer > 0) break;
        // The outer layer's positions left by the bars of the area take bars
        // of the smallest diameter.
        const int d = bar ? dia[static_cast<std::size_t>(k)] : plan.spacing;
        put(at(index), o, d, layer + 1);
        put(at(index), -o, d, layer + 1);
        if (index == 0) ends[static_cast<std::size_t>(layer)][0] = true;
        if (index == positions - 1) ends[static_cast<std::size_t>(layer)][1] = true;
      }
    }
    // The two side faces: between the innermost bars standing on each.
    for (int end = 0; end < 2; ++end) {
      double inner = eO;
      for (int l = 1; l < layers; ++l)
        if (ends[static_cast<std::size_t>(l)][static_cast<std::size_t>(end)]) inner = eO - l * pitchO;
      const double gap = 2 * inner;
      const long long added = FewestBars(gap) - 2;
      const double s = at(end == 0 ? 0 : positions - 1);
      for (long long k = 1; k <= added; ++k)
        put(s, -inner + gap * static_cast<double>(k) / static_cast<double>(added + 1), plan.spacing, 1);
    }
  } else {
    if (plan.corner <= 0) return 0;
    for (double x : {-eB, eB})
      for (double y : {eD, -eD}) add(x, y, plan.corner, 1);
    auto face = [&](const std::vector<int>& barsOfFace, double e, bool breadthFace) {
      const std::vector<int> inner = Symmetric(barsOfFace);
      const int positions =
          static_cast<int>(std::max<long long>(static_cast<long long>(inner.size()) + 2, FewestBars(2 * e)));
      const std::vector<int> order = FillOrder(static_cast<int>(inner.size()), 1, positions - 2);
      for (std::size_t k = 0; k < order.size(); ++k) {
        const double along = -e + 2 * e * order[k] / (positions - 1);
        const int d = k < inner.size() ? inner[k] : plan.spacing;
        if (breadthFace) {
          add(along, eD, d, 1);
          add(along, -eD, d, 1);
        } else {
          add(-eB, along, d, 1);
          add(eB, along, d, 1);
        }
      }
    };
    face(plan.innerB, eB, true);
    face(plan.innerD, eD, false);
  }
  long long area = 0;
  for (const ColumnBarPlace& b : *out) area += BarArea(b.diameter);
  return area;
}

// The bars laid, and their groups: one for each diameter of each layer, the
// larger diameters first.
void CColumnSteelDetail::Keep(const std::vector<ColumnBarPlace>& bars) {
  bars_ = bars;
  groups_.clear();
  provided_ = 0;
  int layers = 0;
  for (const ColumnBarPlace& b : bars) layers = std::max(layers, b.layer);
  int group = 1;
  for (int layer = 1; layer <= layers; ++layer)
    for (int i = BAR_COUNT - 1; i >= 0; --i) {
      const int d = BarDiameters[i];
      long long count = 0;
      for (const ColumnBarPlace& b : bars) count += b.layer == layer && b.diameter == d;
      if (count > 0) AddBarDetail(d, layer, group++, ToInt(count), BarArea(d));
    }
}

// The usable main bars, ascending; *start: where the composition starts, the
// main index (or the first main bar after it).
std::vector<int> CColumnSteelDetail::UsableMainBars(int* start) const {
  std::vector<int> usable;
  *start = -1;
  for (int i = 0; i < count_; ++i) {
    if (diameters_[i] < kColumnMinMainBar) continue;
    if (*start < 0 && i >= mainIndex_) *start = static_cast<int>(usable.size());
    usable.push_back(diameters_[i]);
  }
  if (!std::is_sorted(usable.begin(), usable.end())) {
    std::sort(usable.begin(), usable.end());
    *start = 0;
  }
  if (*start < 0) *start = static_cast<int>(usable.size()) - 1;
  return usable;
}

// One layout of the family LayoutLeastAccepted tries.
struct CColumnSteelDetail::Option {
  long long area = 0, bars = 0;
  int corner = 0, between = 0;  // diameters at the corners (ends of a face) and between
  int nA = 0, nC = 0;           // bars along each face: two faces n, side bars; four faces nB, nD
};

std::vector<CColumnSteelDetail::Option> CColumnSteelDetail::Options(const std::vector<int>& usable, long long least,
                                                                     long long most) const {
  std::vector<Option> options;
  if (usable.empty()) return options;
  const bool two = faces_ == 2;
  const long long amin = BarArea(usable.front());
  const bool alongBreadth = designCase_ != 1;
  const long long S = alongBreadth ? breadth_ : depth_, cS = alongBreadth ? breadthCover_ : depthCover_;
  const long long O = alongBreadth ? depth_ : breadth_, cO = alongBreadth ? depthCover_ : breadthCover_;
  for (std::size_t i1 = 0; i1 < usable.size(); ++i1) {
    const int d1 = usable[i1];
    const long long a1 = BarArea(d1), pitch = Pitch(d1, minSpacing_);
    for (std::size_t i2 = 0; i2 <= i1; ++i2) {
      const int d2 = usable[i2];
      const long long a2 = BarArea(d2);
      auto add = [&](long long area, long long bars, long long nA, long long nC) {
        if (area < least || area > most) return;
        options.push_back(Option{area, bars, d1, d2, static_cast<int>(nA), static_cast<int>(nC)});
      };
      if (two) {
        const long long perLayer = Slots(S - 2 * cS, pitch);
        if (perLayer < 2 || Slots(O - 2 * cO, pitch) / 2 < 1) continue;
        const long long side = std::max(0LL, FewestBars(static_cast<double>(O - 2 * cO)) - 2);
        for (long long n = std::max(2LL, FewestBars(static_cast<double>(S - 2 * cS))); n <= perLayer; ++n) {
          if (n == 2 && i2 != i1) continue;  // no bars between the ends
          add(2 * (2 * a1 + (n - 2) * a2) + 2 * side * amin, 2 * n + 2 * side, n, side);
        }
      } else {
        const long long sB = Slots(breadth_ - 2LL * breadthCover_, pitch);
        const long long sD = Slots(depth_ - 2LL * depthCover_, pitch);
        const long long nB0 = std::max(2LL, FewestBars(breadth_ - 2.0 * breadthCover_));
        const long long nD0 = std::max(2LL, FewestBars(depth_ - 2.0 * depthCover_));
        for (long long nB = nB0; nB <= sB; ++nB)
          for (long long nD = nD0; nD <= sD; ++nD) {
            const long long inner = 2 * (nB - 2) + 2 * (nD - 2);
            if (inner == 0 && i2 != i1) continue;
            add(4 * a1 + inner * a2, 4 + inner, nB, nD);
          }
      }
    }
  }
  std::sort(options.begin(), options.end(), [](const Option& a, const Option& b) {
    if (a.area != b.area) return a.area < b.area;
    if (a.bars != b.bars) return a.bars < b.bars;
    return a.corner > b.corner;
  });
  return options;
}

CColumnSteelDetail::Plan CColumnSteelDetail::PlanOf(const Option& o, int smallest) const {
  Plan plan;
  plan.spacing = smallest;
  if (faces_ == 2) {
    plan.perLayer = o.nA;
    plan.perFace.assign(2, o.corner);
    plan.perFace.insert(plan.perFace.end(), static_cast<std::size_t>(o.nA - 2), o.between);
  } else {
    plan.corner = o.corner;
    plan.innerB.assign(static_cast<std::size_t>(o.nA - 2), o.between);
    plan.innerD.assign(static_cast<std::size_t>(o.nC - 2), o.between);
  }
  return plan;
}

int CColumnSteelDetail::LayoutLeastAccepted(long long least, const std::function<bool()>& accept) {
  provided_ = 0;
  detailed_ = 0;
  groups_.clear();
  bars_.clear();
  if (!valid_) return DETAIL_NOT_USABLE;
  int start = 0;
  const std::vector<int> usable = UsableMainBars(&start);
  if (usable.empty()) return DETAIL_NO_BARS;
  const long long most = maximum_ < 0 ? LLONG_MAX : maximum_;
  std::vector<ColumnBarPlace> bars;
  for (const Option& o : Options(usable, least, most)) {
    if (Place(PlanOf(o, usable.front()), &bars) > most) continue;
    Keep(bars);
    detailed_ = 1;
    if (accept()) return 0;
  }
  provided_ = 0;
  detailed_ = 0;
  groups_.clear();
  bars_.clear();
  return COLUMN_DETAIL_OVER_MAXIMUM;
}

bool CColumnSteelDetail::StrongestAccepted(const std::function<bool()>& accept) {
  int start = 0;
  const std::vector<int> usable = UsableMainBars(&start);
  std::vector<ColumnBarPlace> bars;
  bool taken = false;
  // Each diameter on every position the faces hold.
  for (int d : usable) {
    std::vector<Option> options;
    for (const Option& o : Options(std::vector<int>{d}, 0, LLONG_MAX))
      if (options.empty() || o.area > options.front().area) options.assign(1, o);
    if (options.empty()) continue;
    Place(PlanOf(options.front(), d), &bars);
    Keep(bars);
    detailed_ = 1;
    if (accept()) {
      taken = true;
      break;
    }
  }
  provided_ = 0;
  detailed_ = 0;
  groups_.clear();
  bars_.clear();
  return taken;
}

int CColumnSteelDetail::LayoutMainBars() {
  if (!valid_) return 0;
  provided_ = 0;
  detailed_ = 1;
  groups_.clear();
  bars_.clear();
  auto stop = [&](int code) {
    detailed_ = 0;
    return code;
  };
  int start = 0;
  const std::vector<int> usable = UsableMainBars(&start);
  if (usable.empty()) return stop(DETAIL_NO_BARS);

  Plan plan;
  std::vector<ColumnBarPlace> bars;
  const int code = Compose(usable, start, &plan);
  if (code == 0) {
    const long long area = Place(plan, &bars);
    if (maximum_ < 0 || area <= maximum_) {
      Keep(bars);
      return 0;
    }
  }
  // Other compositions, when the rules' one does not fit or passes the maximum.
  if (Search(usable, &plan)) {
    Place(plan, &bars);
    Keep(bars);
    return 0;
  }
  return stop(code != 0 ? code : COLUMN_DETAIL_OVER_MAXIMUM);
}

void CColumnSteelDetail::GetProvided(int* area, float* percent) const {
  const int a = ToInt(provided_);
  if (area) *area = a;
  if (percent) {
    *percent = breadth_ > 0 && depth_ > 0
                   ? static_cast<float>(static_cast<double>(a) * 100.0 / breadth_ / depth_)
                   : 0.0f;
  }
}

std::string CColumnSteelDetail::GetMainBarText() const {
  std::string text = "Main bars: ";
  bool firstRun = true;
  for (size_t g = 0; g < groups_.size();) {
    const int d = groups_[g].Diameter;
    long long count = 0;
    for (; g < groups_.size() && groups_[g].Diameter == d; ++g) count += groups_[g].Count;
    char run[48];
    std::snprintf(run, sizeof run, firstRun ? " %d-%d#" : " + %d-%d#", ToInt(count), d);
    text += run;
    firstRun = false;
  }
  return text;
}

int CColumnSteelDetail::GetLayerCount() const {
  int layers = 0;
  for (const CBarDetail& g : groups_) layers = std::max(layers, g.Layer);
  return layers;
}

int CColumnSteelDetail::GetLayerBarCount(int layer) const {
  long long bars = 0;
  for (const CBarDetail& g : groups_)
    if (g.Layer == layer) bars += g.Count;
  return ToInt(bars);
}

int CColumnSteelDetail::GetMaxLayerBarCount() const {
  int most = 0;
  const int layers = GetLayerCount();
  for (int l = 1; l <= layers; ++l) most = std::max(most, GetLayerBarCount(l));
  return most;
}

int CColumnSteelDetail::GetMaxDia() const {
  int d = 0;
  for (const CBarDetail& g : groups_) d = std::max(d, g.Diameter);
  return d;
}

int CColumnSteelDetail::GetMinDia() const {
  int d = 99;
  for (const CBarDetail& g : groups_) d = std::min(d, g.Diameter);
  return d;
}

int CColumnSteelDetail::GetLinkDia() const {
  return linkIndex_ >= 0 && linkIndex_ < count_ ? diameters_[linkIndex_] : 0;
}

std::vector<ColumnBarPlace> CColumnSteelDetail::FaceBars(int face) const {
  const double eB = breadth_ / 2.0 - breadthCover_, eD = depth_ / 2.0 - depthCover_;
  std::vector<ColumnBarPlace> along;
  for (const ColumnBarPlace& b : bars_) {
    if (face == COLUMN_FACE_BREADTH ? std::fabs(b.y - eD) < 0.5 : std::fabs(b.x + eB) < 0.5) along.push_back(b);
  }
  if (face == COLUMN_FACE_BREADTH)
    std::sort(along.begin(), along.end(), [](const ColumnBarPlace& a, const ColumnBarPlace& b) { return a.x < b.x; });
  else
    std::sort(along.begin(), along.end(), [](const ColumnBarPlace& a, const ColumnBarPlace& b) { return a.y > b.y; });
  return along;
}

// IS 456 clause 26.5.3.2 (b): with the bars of a face more than 75 mm apart
// every bar is held by a tie leg; closer bars need the corner bars and every
// alternate bar tied.
int CColumnSteelDetail::GetTieLegs(int arrangement, int face, int /*tieDiameter*/, int bars, int* legs,
                                   int* kind) const {
  if (!detailed_) return 0;
  *legs = 2;
  *kind = TIES_ONLY;
  if (bars <= 2) return 1;
  // Between the centres of the end bars, which stand at the effective covers.
  const long long clear = face == COLUMN_FACE_DEPTH ? static_cast<long long>(depth_) - 2LL * depthCover_
                                                    : static_cast<long long>(breadth_) - 2LL * breadthCover_;
  const long long gap = clear / (bars - 1);
  const bool automatic = arrangement != TIES_ONLY && arrangement != TIES_WITH_LINKS;
  if (gap > 75) {
    *legs = bars;
    *kind = automatic ? TIES_WITH_LINKS : arrangement;
  } else {
    *legs = 2 + (bars - 2) / 2;
    *kind = automatic ? TIES_ONLY : arrangement;
  }
  return 1;
}

// ---- CColumnStirrupTable -------------------------------------------------------

int CColumnStirrupTable::Load() {
  Clear();
  const int r =
      engine::LoadStirrupFile("ColumnStirrup2Face.stp", [this](std::istream& in) { return ReadDefinitions(in); });
  if (r == 0) loaded_ = 1;
  return r;
}

int CColumnStirrupTable::ReadDefinitions(std::istream& in) {
  return engine::ReadStirrupDefinitions(
      in, 3, [this](const int* header, const StirrupDefinition& definition) {
        const int legs = header[0];
        const int key = header[1];
        const int kind = header[2];
        // A pattern whose legs or kind has no table, or that names bars the
        // face does not have, is a definition error.
        if (legs < 2 || legs > kColumnMaxTieLegs || kind < 1 || kind > 2 || key < 1 || key > 0xFFFF)
          return int(STIRRUP_FILE_FAULTY);
        if (engine::CheckStirrupEntries(definition, key) != 0) return int(STIRRUP_FILE_FAULTY);
        tables_[Slot(legs, kind)][static_cast<std::uint16_t>(key)] =
            std::make_unique<StirrupDefinition>(definition);
        if (key > ColumnStirrupLargestKey) ColumnStirrupLargestKey = key;
        return 0;
      });
}

const StirrupDefinition* CColumnStirrupTable::Find(int legs, int key, int kind, int* code) const {
  if (code) *code = STIRRUP_NOT_DEFINED;
  if (legs < 2 || legs > kColumnMaxTieLegs || kind < 1 || kind > 2 || key < 1 || key > ColumnStirrupLargestKey)
    return nullptr;
  const Table& table = tables_[Slot(legs, kind)];
  auto it = table.find(static_cast<std::uint16_t>(key));
  if (it == table.end()) return nullptr;
  if (code) *code = 0;
  return it->second.get();
}

void CColumnStirrupTable::Clear() {
  for (auto& table : tables_) table.clear();
  loaded_ = 0;
}

void CColumnStirrupTable::GetLinkDiaAndSpacing(int largestMain, int smallestMain, int chosenLink, int b, int D,
                                               int step, int* spacing, int* diameter) {
  int dia = 6;
  // A quarter of the largest bar, rounded up to a bar that exists: 11.25 mm
  // for a 45 mm bar is a 12 mm tie.
  const double quarter = largestMain / 4.0;
  if (quarter > dia) {
    dia = static_cast<int>(std::ceil(quarter));
    for (int d : BarDiameters)
      if (d >= quarter) {
        dia = d;
        break;
      }
  }
  if (chosenLink > dia) dia = chosenLink;
  long long pitch = 300;
  if (b < pitch) pitch = b;
  if (D < pitch) pitch = D;
  if (16LL * smallestMain < pitch) pitch = 16LL * smallestMain;
  // Rounded down to the step; a step that would round the pitch to nothing
  // (or a step that is not positive) leaves it as worked out.
  if (step > 0 && pitch >= step) pitch = pitch / step * step;
  if (spacing) *spacing = ToInt(pitch);
  if (diameter) *diameter = dia;
}

const char* CColumnStirrupTable::MessageOf(int code) {
  switch (code) {
    case STIRRUP_FILE_MISSING:
      return "Column stirrup definition file ColumnStirrup2Face.stp is not availalbe or file could not be "
             "opened.\nThis file should be available in install or current project directory.";
    case STIRRUP_FILE_FAULTY:
      return "Column stirrup definition is incorrect in ColumnStirrup2Face.stp file.\n If you have a custom "
             "ColumnStirrup.stp file please verify and correct it.";
    default:
      return nullptr;
  }
}
