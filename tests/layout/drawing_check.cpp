#include "drawing_check.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "qpainter_dc.h"

namespace layout_check {
namespace {

struct Box {
  double left, top, right, bottom;
  bool Empty() const { return right <= left || bottom <= top; }
};


// The pixels of a text's box (right and bottom exclusive) less the one all
// round that its glyphs leave free, grown by the half width of a stroke: a
// thin line along the box's edge or ending at it touches the text without
// striking a glyph; a wider one must keep its half width further off.
Box Inner(const RECT& r, int penWidth) {
  const double grow = std::max(0, penWidth - 1) / 2.0;
  return Box{r.left + 1.0 - grow, r.top + 1.0 - grow, r.right - 2.0 + grow, r.bottom - 2.0 + grow};
}

bool Overlap(const RECT& a, const RECT& b) {
  return std::min(a.right, b.right) > std::max(a.left, b.left) && std::min(a.bottom, b.bottom) > std::max(a.top, b.top);
}

// The share [t0, t1] of the segment from a to b that lies in the closed box
// (Liang-Barsky); false when none does.
bool Clip(POINT a, POINT b, const Box& box, double* t0, double* t1) {
  if (box.Empty()) return false;
  *t0 = 0, *t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      *t0 = std::max(*t0, t);
    else
      *t1 = std::min(*t1, t);
    if (*t0 > *t1) return false;
  }
  return true;
}

// A line that ends at a text: it reaches into the text's box by no more
// than a pixel and a half from its end, as a leader's shoulder or a dimension
// line ends at its own text.
bool EndsAt(POINT a, POINT b, double t0, double t1) {
  const double length = std::hypot(double(b.x - a.x), double(b.y - a.y));
  const double reach = 1.5 / std::max(length, 1.0);
  return (t0 <= reach || t1 >= 1 - reach) && t1 - t0 <= reach;
}

bool Inside(POINT p, const RECT& frame) {
  return p.x >= frame.left && p.x <= frame.right && p.y >= frame.top && p.y <= frame.bottom;
}

std::string At(POINT p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

std::string BoxText(const RECT& r) {
  return "[" + std::to_string(r.left) + ", " + std::to_string(r.top) + " .. " + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + "]";
}

std::string TextName(const DrawCall& c, const RECT& box) { return "text \"" + c.text + "\" " + BoxText(box); }

// The straight strokes of a call: lines, the segments of a polyline, the
// outline of a rectangle, the edges of a polygon.
std::vector<std::pair<POINT, POINT>> Strokes(const DrawCall& c) {
  std::vector<std::pair<POINT, POINT>> s;
  if (c.state.pen.style == PS_NULL) return s;
  if (c.kind == DrawCall::Line && c.points.size() == 2 && !(c.points[0] == c.points[1])) {
    s.emplace_back(c.points[0], c.points[1]);
  } else if (c.kind == DrawCall::Rectangle && c.points.size() == 2) {
    const int l = c.points[0].x, t = c.points[0].y, r = c.points[1].x - 1, b = c.points[1].y - 1;
    s = {{{l, t}, {r, t}}, {{r, t}, {r, b}}, {{r, b}, {l, b}}, {{l, b}, {l, t}}};
  } else if (c.kind == DrawCall::Polyline) {
    for (size_t i = 1; i < c.points.size(); ++i)
      if (!(c.points[i - 1] == c.points[i])) s.emplace_back(c.points[i - 1], c.points[i]);
  } else if (c.kind == DrawCall::Polygon && c.points.size() >= 2) {
    for (size_t i = 0; i < c.points.size(); ++i) s.emplace_back(c.points[i], c.points[(i + 1) % c.points.size()]);
  }
  return s;
}

}  // namespace

SIZE FontTextExtent(const LOGFONT& font, std::string_view text, const QPaintDevice* device) {
  // As QPainterDC measures a text on the device it paints.
  const QFontMetrics m(QPainterDC::FontFor(font), device);
  return SIZE{m.horizontalAdvance(QPainterDC::TextFor(text)), m.ascent() + m.descent()};
}

RECT TextBox(const DrawCall& c, const QPaintDevice* device) {
  // As QPainterDC places a text: the cell of its advance and its ascent plus
  // descent, moved by the alignment, turned about the reference point.
  const QFontMetrics m(QPainterDC::FontFor(c.state.font), device);
  const int width = m.horizontalAdvance(QPainterDC::TextFor(c.text));
  const int height = m.ascent() + m.descent();
  const unsigned align = c.state.textAlign;
  int dx = 0, dy = 0;
  if ((align & TA_CENTER) == TA_CENTER)
    dx = -width / 2;
  else if (align & TA_RIGHT)
    dx = -width;
  if ((align & TA_BASELINE) == TA_BASELINE)
    dy = -m.ascent();
  else if (align & TA_BOTTOM)
    dy = -height;
  // The cell's corners turned by the escapement (counter-clockwise on the
  // screen) about the reference point.
  const double a = c.state.font.lfEscapement / 10.0 * 3.14159265358979 / 180.0;
  const double cs = std::cos(a), sn = std::sin(a);
  const POINT o = c.points.empty() ? POINT{0, 0} : c.points[0];
  double l = 1e18, t = 1e18, r = -1e18, b = -1e18;
  for (int cx : {dx, dx + width})
    for (int cy : {dy, dy + height}) {
      const double x = o.x + cx * cs + cy * sn, y = o.y - cx * sn + cy * cs;
      l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
    }
  return RECT{int(std::lround(l)), int(std::lround(t)), int(std::lround(r)), int(std::lround(b))};
}

std::vector<std::string> DrawingFaults(const std::vector<DrawCall>& calls, const RECT& frame,
                                       const QPaintDevice* device) {
  std::vector<std::string> faults;
  std::vector<std::pair<const DrawCall*, RECT>> texts;
  for (const DrawCall& c : calls)
    if (c.kind == DrawCall::Text && !c.text.empty()) texts.emplace_back(&c, TextBox(c, device));

  for (const auto& [c, box] : texts)
    if (box.left < frame.left || box.top < frame.top || box.right > frame.right || box.bottom > frame.bottom)
      faults.push_back(TextName(*c, box) + " leaves the frame " + BoxText(frame));
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j)
      if (Overlap(texts[i].second, texts[j].second))
        faults.push_back(TextName(*texts[i].first, texts[i].second) + " overlaps " +
                         TextName(*texts[j].first, texts[j].second));

  for (const DrawCall& c : calls) {
    if (c.kind == DrawCall::Ellipse && c.points.size() == 2) {
      const RECT bar{std::min(c.points[0].x, c.points[1].x), std::min(c.points[0].y, c.points[1].y),
                     std::max(c.points[0].x, c.points[1].x), std::max(c.points[0].y, c.points[1].y)};
      if (!Inside(c.points[0], frame) || !Inside(c.points[1], frame))
        faults.push_back("bar " + BoxText(bar) + " leaves the frame");
      for (const auto& [t, box] : texts)
        if (Overlap(bar, RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}))
          faults.push_back("bar " + BoxText(bar) + " lies under " + TextName(*t, box));
      continue;
    }
    for (const auto& [a, b] : Strokes(c)) {
      if (!Inside(a, frame) || !Inside(b, frame))
        faults.push_back("line " + At(a) + " - " + At(b) + " leaves the frame " + BoxText(frame));
      for (const auto& [t, box] : texts) {
        double t0 = 0, t1 = 0;
        if (!Clip(a, b, Inner(box, c.state.pen.width), &t0, &t1)) continue;
        if (c.kind == DrawCall::Line && EndsAt(a, b, t0, t1)) continue;
        faults.push_back("line " + At(a) + " - " + At(b) + " crosses " + TextName(*t, box));
      }
    }
  }
  return faults;
}

std::vector<DrawCall> RecordAndRender(const RECT& frame, const std::string& name,
                                      const std::function<void(DeviceContext&)>& paint,
                                      const QPaintDevice* device) {
  RecordingDC recorded;
  recorded.metrics = [device](const LOGFONT& font, std::string_view text) {
    return FontTextExtent(font, text, device);
  };
  paint(recorded);

  ImageDC image(frame.right - frame.left, frame.bottom - frame.top);
  image.Painter()->translate(-frame.left, -frame.top);
  paint(image);
  QDir().mkpath(QStringLiteral("layout-images"));
  image.Image().save(QStringLiteral("layout-images/drawing-%1.png").arg(QString::fromStdString(name)));
  return recorded.calls;
}

void SaveWidgetArea(QWidget* widget, const RECT& area, const std::string& name) {
  const QImage image =
      widget->grab(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top)).toImage();
  QDir().mkpath(QStringLiteral("layout-images"));
  image.save(QStringLiteral("layout-images/drawing-%1.png").arg(QString::fromStdString(name)));
}

}  // namespace layout_check
