#include "column_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing.h"
#include "helpers.h"
#include "numeric.h"
#include "recording_dc.h"
#include "stirrup_drawing.h"
#include "tables.h"
#include "textfile.h"

namespace pages {

const char* const kColumnTiesNotDefined = "Column Lateral bar combination not defined";

namespace {

using platform::ClampCoordinate;

int Trunc(double v) { return platform::SaturatingInt(v); }
int Pixel(long long v) { return ClampCoordinate(v); }

class ColumnPainter {
 public:
  ColumnPainter(DeviceContext& dc, const DrawingFrame& frame, const ColumnDrawing& in)
      : dc_(dc), frame_(frame), in_(in), sec_(*in.section) {}

  void Paint();

 private:
  void Outline();
  void Bars();
  void Ties();
  void DrawSection(const StirrupDefinition& def, int kind, bool label, int* flag);
  void DrawApart(const StirrupDefinition& def, int kind, int* flag);
  const StirrupDefinition* Lookup(int face);

  DeviceContext& dc_;
  const DrawingFrame& frame_;
  const ColumnDrawing& in_;
  const ColumnSection& sec_;
  int W_ = 0, H_ = 0, cx_ = 0, cy_ = 0;
  float s_ = 1;
  int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
  int e_ = 4, cb_ = 0, cd_ = 0;
  int bars_ = 0;  // bars along a face for the tie patterns
  std::vector<POINT> linkBars_, tieBars_;
  POINT corners_[4] = {};
  std::string label_;
  int diameter_ = 0;
  bool missing_ = false;
  // The separate tie shapes: drawn one to a cell of a grid under the
  // section's title, each scaled down to its cell and labelled under it.
  RECT shapes_{0, 0, 0, 0};
  int shapeCount_ = 0, shapeNext_ = 0;
  POINT centre_{0, 0};  // the section's centre
};

// Room of the section's drawing: its dimensions on the left and below, the
// bar and tie labels on the right, the title under it.
constexpr int kLeftRoom = 50, kTopRoom = 16, kBelowRoom = 40, kTitleHeight = 30;
constexpr int kLabelText = 16;

void ColumnPainter::Paint() {
  const RECT& f = frame_.rect;
  W_ = frame_.width;
  H_ = frame_.height;
  const long long ox = kColumnDrawingOrigin.x, oy = kColumnDrawingOrigin.y;
  const CColumnSteelDetail* detail = in_.detail;
  const bool detailed = detail && detail->IsDetailed();
  // The labels right of the section: the main bars' text and the ties'.
  int labels = 40;
  if (detailed) {
    const std::string text = detail->GetMainBarText();
    labels += std::max(WindowTextExtent(&dc_, kLabelText, text.c_str()).cx,
                       WindowTextExtent(&dc_, kLabelText, "12#  @ 300").cx);
  }
  // The section takes the upper part of the frame; the separate tie shapes
  // the rest under its title.
  const int width = W_ - kLeftRoom - labels, height = H_ * 9 / 20 - kTopRoom - kBelowRoom;
  if (width <= 0 || height <= 0) return;
  s_ = std::max(static_cast<float>(sec_.B) / static_cast<float>(width),
                static_cast<float>(sec_.D) / static_cast<float>(height));
  if (!(s_ > 0) || !std::isfinite(s_)) return;
  cx_ = frame_.cx();
  cy_ = frame_.cy();
  const long long left = kLeftRoom + (width - Trunc(sec_.B / s_)) / 2;
  const long long top = kTopRoom + (height - Trunc(sec_.D / s_)) / 2;
  const long long xc = ox + left + Trunc(sec_.B / s_ / 2), yc = oy + top + Trunc(sec_.D / s_ / 2);
  centre_ = POINT{Pixel(xc), Pixel(yc)};
  auto X = [&](double u) { return Pixel(Trunc(u / s_) + xc); };
  auto Y = [&](double v) { return Pixel(yc - Trunc(v / s_)); };
  x0_ = X(-sec_.B / 2);
  y0_ = Y(-sec_.D / 2);
  x1_ = X(sec_.B / 2);
  y1_ = Y(sec_.D / 2);
  const long long below = static_cast<long long>(y0_) + kBelowRoom + kTitleHeight;
  shapes_ = RECT{Pixel(ox + 10), Pixel(below), Pixel(ox + W_ - 30), Pixel(oy + H_ - 10)};

  Outline();
  if (detailed) {
    e_ = std::max(4, Trunc(detail->GetMaxDia() / s_));
    cb_ = Trunc(sec_.coverB / s_);
    cd_ = Trunc(sec_.coverD / s_);
    Bars();
    if (in_.table && in_.table->IsLoaded()) Ties();
  }
  DrawWindowText(&dc_, 12, DrawColours[0], Pixel(static_cast<long long>(f.right) + 339), f.bottom, 1,
                 "Calvor Durivovuzu", 1, TA_LEFT);
}

void ColumnPainter::Outline() {
  DrawRectangle(x0_, y0_, x1_, y1_, 0, &dc_, DrawColours[0], DrawColours[0], 2);
  const std::string title = platform::Format("%s (%d X %d)", sec_.id.c_str(), roundoffF(static_cast<float>(sec_.B)),
                                             roundoffF(static_cast<float>(sec_.D)));
  DrawWindowText(&dc_, 21, DrawColours[6], Pixel((static_cast<long long>(x0_) + x1_) / 2),
                 Pixel(static_cast<long long>(y0_) + kBelowRoom), 0, title.c_str(), 1, TA_CENTER);
  const std::string b = platform::Format("%d", Trunc(sec_.B));
  const std::string d = platform::Format("%d", Trunc(sec_.D));
  DrawDimension(x0_, y0_, x1_, y0_, DrawColours[4], PS_SOLID, &dc_, 1, b.c_str(), DrawColours[5], 15, 0, 1, 0);
  DrawDimension(x0_, y0_, x0_, y1_, DrawColours[4], PS_SOLID, &dc_, 1, d.c_str(), DrawColours[5], 15, 1, 1, 0);
}

// The bars of every layer: rows along the top and bottom faces, columns along
// the left and right faces (the corner bars only once).
void ColumnPainter::Bars() {
  const CColumnSteelDetail& detail = *in_.detail;
  const int designCase = detail.DesignCase();
  const double largest = detail.GetMaxDia();
  const int M = detail.GetMaxLayerBarCount();
  bars_ = designCase == 3 ? M / 4 + 1 : M / 2;
  const size_t slots = static_cast<size_t>(std::max(bars_, 1));
  linkBars_.assign(slots, POINT{0, 0});
  tieBars_.assign(slots, POINT{0, 0});

  auto bar = [&](long long x, long long y) {
    DrawEllipse(Pixel(x), Pixel(y), Pixel(x + e_), Pixel(y - e_), &dc_, PS_SOLID, DrawColours[1], DrawColours[1]);
  };
  auto centre = [&](long long x, long long y) { return POINT{Pixel(x + e_ / 2), Pixel(y - e_ / 2)}; };
  auto at = [&](double mm) { return static_cast<long long>(roundoffF(static_cast<float>(mm / s_))); };

  const int layers = detail.GetLayerCount();
  for (int l = 1; l <= layers; ++l) {
    std::vector<int> flags;
    int P = 0;
    if (!detail.GetLayerPositions(l, flags, &P) || P <= 0) continue;
    // One position to a face has no gap between positions.
    const double gaps = P > 1 ? P - 1 : 0;
    double gx = 0, gy = 0;
    if (gaps > 0 && designCase != 1) gx = (sec_.B - 2 * sec_.coverB - largest) / gaps;
    if (gaps > 0 && designCase != 2) gy = (sec_.D - 2 * sec_.coverD - largest) / gaps;
    const bool rows = !AppEqual(static_cast<float>(gx), 0.0f);
    const bool cols = !AppEqual(static_cast<float>(gy), 0.0f);
    const long long inset = at((l - 1) * gy), side = at((l - 1) * gx);
    for (int j = 0; j < P && j < static_cast<int>(flags.size()); ++j) {
      if (!flags[j]) continue;
      if (rows) {
        const long long x = static_cast<long long>(x0_) + cb_ + at(j * gx);
        const long long top = static_cast<long long>(y1_) + cd_ + inset + e_;
        bar(x, top);
        bar(x, static_cast<long long>(y0_) - cd_ - inset);
        if (l == 1 && j < static_cast<int>(slots)) linkBars_[j] = centre(x, top);
      }
      if (cols) {
        const long long y = static_cast<long long>(y1_) + cd_ + at(j * gy) + e_;
        const long long left = static_cast<long long>(x0_) + cb_ + side;
        if (!rows || (j >= l && j < P - l)) {
          bar(left, y);
          bar(static_cast<long long>(x1_) - cb_ - e_ - side, y);
        }
        if (l == 1 && j < static_cast<int>(slots)) tieBars_[j] = centre(left, y);
      }
    }
  }
  const long long x = static_cast<long long>(x1_) - e_ / 2 - cb_;
  const long long y = static_cast<long long>(y0_) - e_ / 2 - cd_;
  const std::string text = detail.GetMainBarText();
  DrawAnnotation(Pixel(x), Pixel(y), Pixel(x + 10 + cb_), Pixel(y), DrawColours[7], PS_SOLID, &dc_, 1,
                 text.c_str(), DrawColours[8], kLabelText, 0, 1, TA_LEFT);
}

const StirrupDefinition* ColumnPainter::Lookup(int face) {
  int legs = 0, kind = 0, code = 0;
  const StirrupDefinition* def = nullptr;
  if (in_.detail->GetTieLegs(in_.arrangement, face, 0, bars_, &legs, &kind))
    def = in_.table->Find(legs, bars_, kind, &code);
  if (!def) missing_ = true;
  return def;
}

void ColumnPainter::Ties() {
  const CColumnSteelDetail& detail = *in_.detail;
  int spacing = 0, diameter = 0;
  CColumnStirrupTable::GetLinkDiaAndSpacing(detail.GetMaxDia(), detail.GetMinDia(), detail.GetLinkDia(),
                                            detail.Breadth(), detail.Depth(), in_.linkRound, &spacing, &diameter);
  label_ = platform::Format("%d#  @ %d", diameter, spacing);
  diameter_ = diameter;
  const int left = Pixel(static_cast<long long>(x0_) + e_ / 2 + cb_);
  const int right = Pixel(static_cast<long long>(x1_) - e_ / 2 - cb_);
  const int top = Pixel(static_cast<long long>(y1_) + e_ / 2 + cd_);
  const int bottom = Pixel(static_cast<long long>(y0_) - e_ / 2 - cd_);
  corners_[0] = {left, top};
  corners_[1] = {right, top};
  corners_[2] = {left, bottom};
  corners_[3] = {right, bottom};

  // The covered flag carries from the closed ties to the links drawn after
  // them, so that a link does not repeat the outer tie.
  int F = 0, G = 0;
  for (int face : {COLUMN_FACE_DEPTH, COLUMN_FACE_BREADTH}) {
    const bool used = detail.DesignCase() == 3 || (face == COLUMN_FACE_DEPTH) == (detail.DesignCase() == 1);
    if (const StirrupDefinition* def = used ? Lookup(face) : nullptr)
      shapeCount_ += std::clamp(def->Count, 0, static_cast<int>(STIRRUP_MAX_ENTRIES));
  }
  switch (detail.DesignCase()) {
    case 1:
    case 2: {
      // One face: closed ties along the depth, links along the breadth.
      const bool depth = detail.DesignCase() == 1;
      const int kind = depth ? STIRRUP_CLOSED_TIES : STIRRUP_LINKS;
      if (const StirrupDefinition* def = Lookup(depth ? COLUMN_FACE_DEPTH : COLUMN_FACE_BREADTH)) {
        DrawSection(*def, kind, true, &F);
        F = 0;
        DrawApart(*def, kind, &F);
      }
      break;
    }
    case 3: {
      // The face with more ties goes first.
      const StirrupDefinition* depth = Lookup(COLUMN_FACE_DEPTH);
      const StirrupDefinition* breadth = Lookup(COLUMN_FACE_BREADTH);
      if (depth && (!breadth || depth->Count > breadth->Count)) {
        DrawSection(*depth, STIRRUP_CLOSED_TIES, false, &F);
        F = 0;
        DrawApart(*depth, STIRRUP_CLOSED_TIES, &F);
        if (breadth) {
          DrawSection(*breadth, STIRRUP_LINKS, true, &F);
          DrawApart(*breadth, STIRRUP_LINKS, &G);
        }
      } else {
        if (breadth) {
          DrawSection(*breadth, STIRRUP_LINKS, true, &F);
          G = F;
          DrawApart(*breadth, STIRRUP_LINKS, &F);
        }
        if (depth) {
          DrawSection(*depth, STIRRUP_CLOSED_TIES, false, &G);
          DrawApart(*depth, STIRRUP_CLOSED_TIES, &G);
        }
      }
      break;
    }
    default:
      break;
  }
  if (missing_)
    DrawWindowText(&dc_, 21, RGB(255, 0, 0), Pixel((static_cast<long long>(shapes_.left) + shapes_.right) / 2),
                   Pixel((static_cast<long long>(shapes_.top) + shapes_.bottom) / 2), 0, kColumnTiesNotDefined, 0,
                   TA_CENTER);
}

// The pattern drawn on the section around the bars.
void ColumnPainter::DrawSection(const StirrupDefinition& def, int kind, bool label, int* flag) {
  DrawStirrup(&dc_, corners_, linkBars_.data(), tieBars_.data(), e_, bars_, def.Count, def.Type, def.First,
              def.Second, kind, PS_SOLID, 2, DrawColours[2], static_cast<int>(DrawColours[7]),
              static_cast<int>(DrawColours[8]), label ? 1 : 0, label_.c_str(), 16, 0, flag, 0);
}

// Each entry of the pattern apart in its own cell, scaled down about the
// section's centre, with its legs and diameter under it.
void ColumnPainter::DrawApart(const StirrupDefinition& def, int kind, int* flag) {
  const int n = std::max(shapeCount_, 1);
  const int columns = std::min(n, 4), rows = (n + columns - 1) / columns;
  const long long cellW = (static_cast<long long>(shapes_.right) - shapes_.left) / columns;
  const long long cellH = (static_cast<long long>(shapes_.bottom) - shapes_.top) / rows;
  const long long w = std::max(1LL, static_cast<long long>(corners_[1].x) - corners_[0].x + 2 * e_ + 8);
  const long long h = std::max(1LL, static_cast<long long>(corners_[2].y) - corners_[0].y + 2 * e_ + 8);
  const double scale = std::min({1.0, static_cast<double>(cellW - 16) / w, static_cast<double>(cellH - 30) / h});
  if (!(scale > 0)) return;
  const int k = std::clamp(def.Count, 0, static_cast<int>(STIRRUP_MAX_ENTRIES));
  std::vector<POINT> links(linkBars_.size()), ties(tieBars_.size());
  for (int i = 0; i < k; ++i) {
    // An entry the outer tie already holds is not drawn again.
    const bool ends = (def.First[i] == 1 && def.Second[i] == bars_) || (def.First[i] == bars_ && def.Second[i] == 1);
    if (*flag != 0 && ends) continue;
    const int cell = shapeNext_++;
    const long long cx = shapes_.left + (cell % columns) * cellW + cellW / 2;
    const long long top = shapes_.top + (cell / columns) * cellH;
    // The shape is first drawn unseen about the origin, to find its extent;
    // then it is drawn in the middle of its cell.
    auto draw = [&](DeviceContext& dc, long long ox, long long oy, int* covered) {
      auto move = [&](POINT p) {
        return POINT{Pixel(ox + Trunc((p.x - centre_.x) * scale)), Pixel(oy + Trunc((p.y - centre_.y) * scale))};
      };
      POINT corners[4];
      for (int c = 0; c < 4; ++c) corners[c] = move(corners_[c]);
      for (size_t j = 0; j < links.size(); ++j) links[j] = move(linkBars_[j]);
      for (size_t j = 0; j < ties.size(); ++j) ties[j] = move(tieBars_[j]);
      DrawStirrup(&dc, corners, links.data(), ties.data(), std::max(2, Trunc(e_ * scale)), bars_, 1, &def.Type[i],
                  &def.First[i], &def.Second[i], kind, PS_SOLID, 2, DrawColours[2], static_cast<int>(DrawColours[7]),
                  static_cast<int>(DrawColours[8]), 0, "", 16, 0, covered, 0);
    };
    RecordingDC probe;
    int probeFlag = *flag;
    draw(probe, 0, 0, &probeFlag);
    long long l = 0, t = 0, r = 0, b = 0;
    bool any = false;
    for (const DrawCall& c : probe.calls)
      for (const POINT& p : c.points) {
        l = any ? std::min<long long>(l, p.x) : p.x, r = any ? std::max<long long>(r, p.x) : p.x;
        t = any ? std::min<long long>(t, p.y) : p.y, b = any ? std::max<long long>(b, p.y) : p.y;
        any = true;
      }
    const long long cy = top + (cellH - 24) / 2;
    draw(dc_, cx - (l + r) / 2, cy - (t + b) / 2, flag);
    const long long labelY = cy + (b - t) / 2 + 8;
    const std::string text = platform::Format("%dLg-%d#", def.Type[i] == 1 ? 2 : 1, diameter_);
    DrawWindowText(&dc_, 15, DrawColours[8], Pixel(cx), Pixel(labelY), 0, text.c_str(), 0, TA_CENTER);
  }
}

}  // namespace

void DrawColumn(DeviceContext& dc, const DrawingFrame& frame, const ColumnDrawing& in) {
  if (!in.section) return;
  ColumnPainter(dc, frame, in).Paint();
}

}  // namespace pages
