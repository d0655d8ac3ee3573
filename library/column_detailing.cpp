#include "column_detailing.h"

#include <algorithm>
#include <cstdio>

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
  provided_ = 0;
}

void CColumnSteelDetail::ClearBarDetails() { groups_.clear(); }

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
    default:
      return nullptr;
  }
}

// The search over the diameters: it starts at the main index and goes up to a
// larger bar when a layer overflows (starting afresh) and down to a smaller bar
// when the first bars overshoot the area or for the remainder. A diameter left
// for one of the first two reasons is never taken again, so the search ends;
// the smallest bar left always finishes the layout. Every layer starts with a
// bar in each of the four corners (IS 456 clause 26.5.3.1).
int CColumnSteelDetail::LayoutMainBars() {
  if (!valid_) return 0;
  provided_ = 0;
  detailed_ = 1;
  const int n = count_;
  bool abandoned[BAR_COUNT] = {};
  auto usable = [&](int j) {
    return j >= 0 && j < n && diameters_[j] >= kColumnMinMainBar && !abandoned[j];
  };
  auto nextUp = [&](int j) {
    for (int k = j + 1; k < n; ++k)
      if (usable(k)) return k;
    return -1;
  };
  auto nextDown = [&](int j) {
    for (int k = std::min(j, n) - 1; k >= 0; --k)
      if (usable(k)) return k;
    return -1;
  };
  auto stop = [&](int code) {
    detailed_ = 0;
    return code;
  };

  int i = mainIndex_ >= 0 && mainIndex_ < n ? mainIndex_ : 0;
  if (!usable(i)) i = nextUp(i);
  if (i < 0) i = nextDown(n);
  if (n <= 0 || i < 0) return stop(DETAIL_NO_BARS);

  const int F = faces_ == 2 ? 2 : 4;
  const int cornerBars = 4;  // the first bars of a layout
  const long long R = required_;
  const long long s = minSpacing_;
  long long rem = R;
  int layer = 1, group = 1, largest = 0;
  bool first = true, last = false, smallest = false;
  long long pending = 0;  // bars of the current diameter not yet in a group
  long long B = 0;        // bars per face per layer
  long long Lmax = 0;     // layers allowed

  auto layerBars = [&]() { return static_cast<long long>(GetLayerBarCount(layer)) + pending; };
  auto addGroup = [&](int d, long long count) {
    AddBarDetail(d, layer, group, ToInt(count), BarArea(d));
  };

  // The search visits each diameter a bounded number of times; the guard only
  // catches a fault in the rules above.
  for (int guard = 0; guard < 64 * BAR_COUNT; ++guard) {
    const int d = diameters_[i];
    if (nextUp(i) < 0) last = true;
    if (nextDown(i) < 0) smallest = true;

    if (d > largest) {
      largest = d;
      long long spread, spreadCover, other, otherCover;
      const bool alongDepth =
          designCase_ == 1 || (designCase_ != 2 && depth_ < breadth_);
      if (alongDepth) {
        spread = depth_, spreadCover = depthCover_, other = breadth_, otherCover = breadthCover_;
      } else {
        spread = breadth_, spreadCover = breadthCover_, other = depth_, otherCover = depthCover_;
      }
      const long long pitch = std::max<long long>(1, s + d);
      B = (spread - 2 * spreadCover - d) / pitch - 2LL * layer + 3;
      // Two faces need two corner bars on each.
      if (B < (F == 2 ? 2 : 1)) return stop(DETAIL_BREADTH_TOO_SMALL);
      Lmax = F == 2 ? ((other - 2 * otherCover - d) / pitch - 2LL * layer + 3) / 2 : B / 2;
      if (layer > Lmax) return stop(DETAIL_TOO_MANY_LAYERS);
    }

    const long long a = BarArea(d);
    const long long step = F * a;
    if (step <= 0) return stop(DETAIL_NO_BARS);

    if (first) {
      rem -= cornerBars * a;
      if (rem < 0) {
        const int down = nextDown(i);
        if (smallest || down < 0) {
          addGroup(d, cornerBars);
          return 0;
        }
        abandoned[i] = true;
        i = down;
        largest = 0;
        rem = R;
        continue;
      }
      pending = cornerBars;
      first = false;
    }

    // Fills the current diameter's bars into layers; a full layer either
    // restarts with the next larger bar or, at the largest, opens a new layer.
    bool restarted = false;
    int code = 0;
    auto layerFull = [&]() {
      if (layerBars() / F < B) return false;
      const int up = nextUp(i);
      if (!last && up >= 0) {
        for (int k = 0; k <= i; ++k) abandoned[k] = true;
        i = up;
        rem = R;
        pending = 0;
        layer = 1;
        group = 1;
        first = true;
        RemoveBarDetailsFrom(1);
        restarted = true;
        return true;
      }
      if (pending > 0) {
        addGroup(d, pending);
        ++group;
      }
      ++layer;
      pending = 0;
      if (layer > Lmax) code = DETAIL_TOO_MANY_LAYERS;
      return true;
    };
    if (layerFull() && (restarted || code)) {
      if (code) return stop(code);
      continue;
    }
    while (rem >= step) {
      pending += F;
      rem -= step;
      if (layerFull() && (restarted || code)) break;
    }
    if (code) return stop(code);
    if (restarted) continue;

    // Less than one more step is left: round up when little of it would go
    // unused, or at the smallest bar; otherwise the rest with a smaller bar.
    const float unused = static_cast<float>(step - rem) / static_cast<float>(step);
    const int down = nextDown(i);
    if (roundOff_ > unused || smallest || down < 0) {
      addGroup(d, pending + F);
      return 0;
    }
    if (pending > 0) {
      addGroup(d, pending);
      ++group;
      pending = 0;
    }
    i = down;
  }
  return stop(DETAIL_BREADTH_TOO_SMALL);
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

// Positions along a face are numbered from 0. The bars of a layer sit at both
// ends first and then inward by an even gap; an odd bar takes the middle.
int CColumnSteelDetail::GetLayerPositions(int layer, std::vector<int>& flags, int* positions) const {
  const int m = GetLayerBarCount(layer);
  const int M = GetMaxLayerBarCount();
  int k, count, gap, p;
  if (designCase_ == 1 || designCase_ == 2) {
    k = m / 2;
    count = M / 2;
    gap = M / 2;
    p = 1;
  } else if (designCase_ == 3) {
    k = m / 4 + 1;
    count = M / 4 + 1;
    gap = M / 4 - 2 * layer + 3;
    p = layer;
  } else {
    return 0;
  }
  if (positions) *positions = count;
  if (gap > 20 || count <= 0) return 0;
  // With a single bar to place there is no gap to divide; a gap that comes
  // out zero or negative keeps the bars at the ends.
  gap = k > 1 ? std::max(0, gap / (k - 1)) : 0;
  flags.assign(count, 0);
  auto set = [&](int j) {
    if (j >= 0 && j < count) flags[j] = 1;
  };
  while (k > 0) {
    if (k == 1) {
      set(roundoffF(static_cast<float>(count) * 0.5f) - 1);
      break;
    }
    set(count - p);
    set(p - 1);
    k -= 2;
    if (k != 1) p += gap;
  }
  return 1;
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
  const long long clear = (face == COLUMN_FACE_DEPTH ? static_cast<long long>(depth_) - 2LL * depthCover_
                                                     : static_cast<long long>(breadth_) - 2LL * breadthCover_) -
                          GetMaxDia();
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
        if (legs < 2 || legs > 8 || kind < 1 || kind > 2 || key < 1 || key > 0xFFFF)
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
  if (legs < 2 || legs > 8 || kind < 1 || kind > 2 || key < 1 || key > ColumnStirrupLargestKey) return nullptr;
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
  if (largestMain / 4 > dia) dia = largestMain / 4;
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
