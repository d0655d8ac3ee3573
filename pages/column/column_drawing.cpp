#include "column_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing_style.h"
#include "helpers.h"
#include "numeric.h"
#include "recording_dc.h"
#include "stirrup_drawing.h"
#include "tables.h"
#include "textfile.h"

namespace pages {

const char* const kColumnTiesNotDefined = "Column Lateral bar combination not defined";

namespace {

using namespace engine;
using platform::ClampCoordinate;

int Trunc(double v) { return platform::SaturatingInt(v); }
int Pixel(long long v) { return ClampCoordinate(v); }
// A size in millimetres as the drawing writes it: rounded to the nearest
// whole millimetre (a typed 0.45 m is 450, not the 449.99998 it converts to).
int WholeMm(double v) { return roundoffD(v); }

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
  int FaceCount(int kind) const { return kind == STIRRUP_CLOSED_TIES ? depthBars_ : breadthBars_; }

  DeviceContext& dc_;
  const DrawingFrame& frame_;
  const ColumnDrawing& in_;
  const ColumnSection& sec_;
  int W_ = 0, H_ = 0, cx_ = 0, cy_ = 0;
  float s_ = 1;
  int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
  int e_ = 4;
  int breadthBars_ = 0, depthBars_ = 0;  // outer-layer bars along the top and the left face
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
  long long xc_ = 0, yc_ = 0;
  // A point of the section (mm from its centre) in device units.
  POINT At(double u, double v) const {
    return POINT{Pixel(xc_ + roundoffD(u / s_)), Pixel(yc_ - roundoffD(v / s_))};
  }
};

// Ties of a stirrup definition in the stirrup role, labelled with label (in
// the label role's size) unless it is null.
void Stirrup(DeviceContext& dc, const POINT* corners, const POINT* links, const POINT* ties, int barSize, int barCount,
             int entries, const int* types, const int* firsts, const int* seconds, int kind, const char* label,
             int* covered) {
  DrawStirrup(&dc, corners, links, ties, barSize, barCount, entries, types, firsts, seconds, kind,
              kStirrupRole.penStyle, kStirrupRole.penWidth, kStirrupRole.line.Colour(), 0, 0, label ? 1 : 0,
              label ? label : "", kLabelRole.size, 0, covered, 0);
}

// Room of the section's drawing: its dimensions on the left and below, the
// bar and tie labels on the right, the title under it.
constexpr int kLeftRoom = 50, kTopRoom = 16, kBelowRoom = 40, kTitleHeight = 30;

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
    labels += std::max(RoleTextExtent(dc_, kLabelRole, text).cx, RoleTextExtent(dc_, kLabelRole, "12#  @ 300").cx);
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
  const long long left = static_cast<long long>(f.left) + kLeftRoom + (width - Trunc(sec_.B / s_)) / 2;
  const long long top = static_cast<long long>(f.top) + kTopRoom + (height - Trunc(sec_.D / s_)) / 2;
  const long long xc = ox + left + Trunc(sec_.B / s_ / 2), yc = oy + top + Trunc(sec_.D / s_ / 2);
  centre_ = POINT{Pixel(xc), Pixel(yc)};
  xc_ = xc;
  yc_ = yc;
  auto X = [&](double u) { return At(u, 0).x; };
  auto Y = [&](double v) { return At(0, v).y; };
  x0_ = X(-sec_.B / 2);
  y0_ = Y(-sec_.D / 2);
  x1_ = X(sec_.B / 2);
  y1_ = Y(sec_.D / 2);
  const long long below = static_cast<long long>(y0_) + kBelowRoom + kTitleHeight;
  shapes_ = RECT{Pixel(ox + f.left + 10), Pixel(below), Pixel(ox + f.right - 30), Pixel(oy + f.bottom - 10)};

  Outline();
  if (detailed) {
    e_ = std::max(4, WholeMm(detail->GetMaxDia() / s_));
    Bars();
    if (in_.table && in_.table->IsLoaded()) Ties();
  }
  DrawCreditLine(dc_, Pixel(static_cast<long long>(f.right) + 339), f.bottom);
}

void ColumnPainter::Outline() {
  DrawRoleBox(dc_, kOutlineRole, x0_, y0_, x1_, y1_);
  const std::string title = platform::Format("%s (%d X %d)", sec_.id.c_str(), WholeMm(sec_.B), WholeMm(sec_.D));
  DrawRoleText(dc_, kTitleRole, Pixel((static_cast<long long>(x0_) + x1_) / 2),
               Pixel(static_cast<long long>(y0_) + kBelowRoom), title, TA_CENTER);
  const std::string b = platform::Format("%d", WholeMm(sec_.B));
  const std::string d = platform::Format("%d", WholeMm(sec_.D));
  DrawRoleDimension(dc_, kDimensionRole, {x0_, y0_}, {x1_, y0_}, b, DimensionLine::kRightOrBelow, kFigureCentred);
  DrawRoleDimension(dc_, kDimensionRole, {x0_, y0_}, {x0_, y1_}, d, DimensionLine::kLeftOrAbove, kFigureCentred);
}

// Every bar where the layout put it, each at its own diameter: the centres of
// the outer bars stand at the effective covers, as the design takes them.
void ColumnPainter::Bars() {
  const CColumnSteelDetail& detail = *in_.detail;
  for (const ColumnBarPlace& b : detail.Bars()) {
    const POINT c = At(b.x, b.y);
    const int e = std::max(3, WholeMm(b.diameter / s_));
    const long long x = static_cast<long long>(c.x) - e / 2, y = static_cast<long long>(c.y) + e / 2;
    DrawRoleDot(dc_, kBarRole, Pixel(x), Pixel(y), Pixel(x + e), Pixel(y - e));
  }
  // The tie patterns join the outer bars of the top face (left to right) and
  // of the left face (top to bottom).
  linkBars_.clear();
  tieBars_.clear();
  for (const ColumnBarPlace& b : detail.FaceBars(COLUMN_FACE_BREADTH)) linkBars_.push_back(At(b.x, b.y));
  for (const ColumnBarPlace& b : detail.FaceBars(COLUMN_FACE_DEPTH)) tieBars_.push_back(At(b.x, b.y));
  breadthBars_ = static_cast<int>(linkBars_.size());
  depthBars_ = static_cast<int>(tieBars_.size());
  if (linkBars_.empty()) linkBars_.push_back(POINT{0, 0});
  if (tieBars_.empty()) tieBars_.push_back(POINT{0, 0});

  const double eB = detail.Breadth() / 2.0 - detail.BreadthCover();
  const double eD = detail.Depth() / 2.0 - detail.DepthCover();
  const POINT corner = At(eB, -eD);
  const int cover = std::max(0, WholeMm(detail.BreadthCover() / s_));
  const std::string text = detail.GetMainBarText();
  DrawRoleLeader(dc_, kLabelRole, corner, {Pixel(static_cast<long long>(corner.x) + 10 + cover), corner.y}, text,
                 Shoulder::kRight, kHalfText, TA_LEFT);
}

void ColumnPainter::Ties() {
  const CColumnSteelDetail& detail = *in_.detail;
  const ColumnTies ties = ColumnTiesOf(in_);
  label_ = platform::Format("%d#  @ %d", ties.diameter, ties.spacing);
  diameter_ = ties.diameter;
  missing_ = ties.Missing();
  const double eB = detail.Breadth() / 2.0 - detail.BreadthCover();
  const double eD = detail.Depth() / 2.0 - detail.DepthCover();
  corners_[0] = At(-eB, eD);
  corners_[1] = At(eB, eD);
  corners_[2] = At(-eB, -eD);
  corners_[3] = At(eB, -eD);

  // The covered flag carries from the closed ties to the links drawn after
  // them, so that a link does not repeat the outer tie.
  int F = 0, G = 0;
  const bool depthFace = ties.depth.tied, breadthFace = ties.breadth.tied;
  const StirrupDefinition* depth = ties.depth.pattern;
  const StirrupDefinition* breadth = ties.breadth.pattern;
  for (const StirrupDefinition* def : {depth, breadth})
    if (def) shapeCount_ += std::clamp(def->Count, 0, static_cast<int>(STIRRUP_MAX_ENTRIES));
  if (depthFace != breadthFace) {
    // One face: closed ties along the depth, links along the breadth.
    const int kind = depthFace ? STIRRUP_CLOSED_TIES : STIRRUP_LINKS;
    if (const StirrupDefinition* def = depthFace ? depth : breadth) {
      DrawSection(*def, kind, true, &F);
      F = 0;
      DrawApart(*def, kind, &F);
    }
  } else if (depth && (!breadth || depth->Count > breadth->Count)) {
    // Both faces: the face with more ties goes first.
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
  if (missing_)
    DrawRoleText(dc_, kWarningRole, Pixel((static_cast<long long>(shapes_.left) + shapes_.right) / 2),
                 Pixel((static_cast<long long>(shapes_.top) + shapes_.bottom) / 2), kColumnTiesNotDefined, TA_CENTER);
}

// The pattern drawn on the section around the bars.
void ColumnPainter::DrawSection(const StirrupDefinition& def, int kind, bool label, int* flag) {
  Stirrup(dc_, corners_, linkBars_.data(), tieBars_.data(), e_, FaceCount(kind), def.Count, def.Type, def.First,
          def.Second, kind, label ? label_.c_str() : nullptr, flag);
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
    const int bars = FaceCount(kind);
    const bool ends = (def.First[i] == 1 && def.Second[i] == bars) || (def.First[i] == bars && def.Second[i] == 1);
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
      Stirrup(dc, corners, links.data(), ties.data(), std::max(2, Trunc(e_ * scale)), bars, 1, &def.Type[i],
              &def.First[i], &def.Second[i], kind, nullptr, covered);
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
    DrawRoleText(dc_, kCaptionRole, Pixel(cx), Pixel(labelY), text, TA_CENTER);
  }
}

}  // namespace

void DrawColumn(DeviceContext& dc, const DrawingFrame& frame, const ColumnDrawing& in) {
  if (!in.section) return;
  ColumnPainter(dc, frame, in).Paint();
}

ColumnTies ColumnTiesOf(const ColumnDrawing& in) {
  ColumnTies t;
  const CColumnSteelDetail* detail = in.detail;
  if (!detail || !detail->IsDetailed() || !in.table || !in.table->IsLoaded()) return t;
  t.drawn = true;
  CColumnStirrupTable::GetLinkDiaAndSpacing(detail->GetMaxDia(), detail->GetMinDia(), detail->GetLinkDia(),
                                            detail->Breadth(), detail->Depth(), in.linkRound, &t.spacing,
                                            &t.diameter);
  // A face is tied by its pattern when it carries the design's bars or has
  // bars between its corners.
  const int designCase = detail->DesignCase();
  for (int face : {COLUMN_FACE_DEPTH, COLUMN_FACE_BREADTH}) {
    ColumnTieFace& f = face == COLUMN_FACE_DEPTH ? t.depth : t.breadth;
    f.bars = detail->FaceBarCount(face);
    f.tied = face == COLUMN_FACE_DEPTH ? designCase != 2 || f.bars > 2 : designCase != 1 || f.bars > 2;
    if (!f.tied) continue;
    int code = 0;
    if (detail->GetTieLegs(in.arrangement, face, t.diameter, f.bars, &f.legs, &f.kind))
      f.pattern = in.table->Find(f.legs, f.bars, f.kind, &code);
  }
  return t;
}

std::string ColumnTiesText(const ColumnTies& ties) {
  if (!ties.drawn) return "Ties: none drawn";
  std::string text = platform::Format("Ties: %d# @ %d", ties.diameter, ties.spacing);
  for (const ColumnTieFace* f : {&ties.depth, &ties.breadth}) {
    if (!f->tied) continue;
    text += platform::Format("; along the %s %d bars, %d held", f == &ties.depth ? "depth" : "breadth", f->bars,
                             f->legs);
    if (!f->pattern)
      text += " (no tie pattern)";
    else
      text += f->kind == TIES_WITH_LINKS ? " (tie + links)" : " (ties)";
  }
  return text;
}

}  // namespace pages
