/*
 * Paints device-context drawing calls through a QPainter, with thin pens, fills, raster operations
 * and text placed to GDI rules. Each painting method first checks that the painter is active, then
 * sets the Qt pen, brush and composition mode it needs from State(), because these linger in the
 * painter between calls. Thin lines, rectangle outlines and polylines go to ThinLine, which fills
 * the pixels itself; ellipses, polygons and wide pens are stroked by Qt. Text output and measuring
 * share one cached font. ImageDC supplies a painter that is already open on its own picture.
 */
#include "qpainter_dc.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <QPolygon>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "numeric.h"

namespace {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

int Clamp(long long v) { return platform::ClampCoordinate(v); }

// Style patterns of thin pens in pixels: on, off, on, off...
struct Pattern {
  // Points at static storage, so a Pattern can be copied freely. The even-numbered entries are
  // dashes and the odd ones gaps.
  const int* runs;
  int count;
};
// A solid pen, like a style not listed here, gets count 0, which callers take to mean that there
// are no gaps.
Pattern PatternOf(int style) {
  static const int dash[] = {18, 6};
  static const int dot[] = {3, 3};
  static const int dashDot[] = {9, 6, 3, 6};
  static const int dashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case PS_DASH:
      return {dash, 2};
    case PS_DOT:
      return {dot, 2};
    case PS_DASHDOT:
      return {dashDot, 4};
    case PS_DASHDOTDOT:
      return {dashDotDot, 6};
    default:
      return {nullptr, 0};
  }
}

// Fonts are never asked for absurd sizes: the font engine would spend long
// rasterising glyphs no page could show.
constexpr int kLargestTextHeight = 2000;

}  // namespace

// The hints are set only on an active painter, so one begun after this point keeps its own hints.
QPainterDC::QPainterDC(QPainter* painter) : painter_(painter) {
  if (painter_ && painter_->isActive()) {
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  }
}

QString QPainterDC::FaceFor(const std::string& face) {
  const QString name = QString::fromStdString(face);
  if (name.isEmpty() || name.compare("Arial", Qt::CaseInsensitive) == 0) return "Liberation Sans";
  return name;
}

QFont QPainterDC::FontFor(const LOGFONT& lf) {
  QFont font(FaceFor(lf.lfFaceName));
  font.setStyleHint(QFont::SansSerif);
  // A weight of 0 or less means normal, 400; others are held within the 1 to 1000 that QFont
  // accepts.
  font.setWeight(static_cast<QFont::Weight>(lf.lfWeight <= 0 ? 400 : std::clamp(lf.lfWeight, 1, 1000)));
  font.setItalic(lf.lfItalic != 0);
  font.setUnderline(lf.lfUnderline != 0);
  font.setStrikeOut(lf.lfStrikeOut != 0);
  font.setKerning(false);
  // Widening before taking the absolute value keeps the most negative height representable. Height
  // 0 becomes 12 and, not being negative, is then treated as a cell height.
  const long long requested = lf.lfHeight == 0 ? 12 : std::llabs(static_cast<long long>(lf.lfHeight));
  const int height = static_cast<int>(std::clamp<long long>(requested, 1, kLargestTextHeight));
  if (lf.lfHeight < 0) {
    font.setPixelSize(height);
    return font;
  }
  // The cell height: scale the em size so that ascent + descent matches.
  font.setPixelSize(height);
  // The font is measured with the wanted cell height as its trial em size, then scaled by the
  // ratio found.
  const QFontMetricsF m(font);
  const double cell = m.ascent() + m.descent();
  if (cell > 0) {
    // For height 20 and a measured cell of 23, 20 * 20 / 23 is 17.4, so the em becomes 17 pixels.
    // The cap on the height also keeps the product within int.
    const int em = std::max(1, static_cast<int>(std::lround(height * height / cell)));
    font.setPixelSize(em);
  }
  return font;
}

// Decoding puts U+FFFD in place of malformed bytes, so finding one makes the whole text, not just
// the bad bytes, be read again as Latin-1.
QString QPainterDC::TextFor(std::string_view text) {
  const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
  QString s = QString::fromUtf8(bytes);
  if (s.contains(QChar::ReplacementCharacter)) s = QString::fromLatin1(bytes);
  return s;
}

// Mapping back through the inverse transform lets ThinLine clip in the coordinates it draws in.
// Under a rotation the result is the bounding box, so it may be larger than the device but does
// not cut it. The painter must not be null.
QRect QPainterDC::Visible() const {
  const QPaintDevice* device = painter_->device();
  const QRect deviceRect(0, 0, device ? device->width() : 0, device ? device->height() : 0);
  bool invertible = true;
  const QTransform inverse = painter_->combinedTransform().inverted(&invertible);
  const QRect area = invertible ? inverse.mapRect(deviceRect) : deviceRect;
  return area.adjusted(-2, -2, 2, 2);
}

// Must run before each pen drawing, since DoSetPixel leaves the painter in Source mode. Both XOR
// modes undo themselves when the same drawing is repeated.
void QPainterDC::ApplyRasterOp() {
  switch (State().rop2) {
    case R2_XORPEN:
      painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      break;
    case R2_NOTXORPEN:
      painter_->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
      break;
    default:
      painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
      break;
  }
}

bool QPainterDC::ThinPen() const {
  const PenSpec& pen = State().pen;
  return pen.style != PS_NULL && pen.width <= 1;
}

void QPainterDC::SetQtPen() {
  const PenSpec& spec = State().pen;
  if (spec.style == PS_NULL) {
    painter_->setPen(Qt::NoPen);
    return;
  }
  QPen pen(ToQColor(spec.color));
  if (spec.width <= 1) {
    pen.setWidth(0);  // cosmetic: one device pixel whatever the transform
    // Flat caps keep each dash at its pattern length; other caps would reach into the gaps.
    pen.setCapStyle(Qt::FlatCap);
    const Pattern p = PatternOf(spec.style);
    if (p.count > 0) {
      QList<qreal> dashes;
      for (int i = 0; i < p.count; ++i) dashes << p.runs[i];
      pen.setDashPattern(dashes);
    }
  } else {
    // Wide pens are solid with round ends and joins, whatever their style.
    pen.setWidth(std::min(spec.width, 1 << 12));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  painter_->setPen(pen);
  // Qt's own opaque mode takes another rasterising path that moves outlines
  // by a pixel; gaps are filled by StrokeGaps instead.
  painter_->setBackgroundMode(Qt::TransparentMode);
}

// When this returns true the painter holds the gap pen, so the caller strokes the shape once, then
// calls SetQtPen again for the styled stroke on top.
bool QPainterDC::StrokeGaps() {
  const PenSpec& spec = State().pen;
  if (State().bkMode != OPAQUE || spec.width > 1 || PatternOf(spec.style).count == 0) return false;
  QPen gap(ToQColor(State().bkColor));
  gap.setWidth(0);
  painter_->setPen(gap);
  return true;
}

// Walks the longer axis one pixel per step, from step 0 to n - 1, so the end pixel is left out and
// a line of no length draws nothing. Coordinates stay in long long until a run is painted.
void QPainterDC::ThinLine(long long x0, long long y0, long long x1, long long y1) {
  const long long dx = x1 - x0;
  const long long dy = y1 - y0;
  const long long n = std::max(std::llabs(dx), std::llabs(dy));
  if (n == 0) return;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long majorStart = xMajor ? x0 : y0;
  const long long majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const long long minorStart = xMajor ? y0 : x0;
  const long long minorDelta = xMajor ? dy : dx;

  // Only the steps whose major coordinate falls on the device are visited.
  const QRect v = Visible();
  const long long lo = xMajor ? v.left() : v.top();
  const long long hi = xMajor ? v.right() : v.bottom();
  long long first, last;
  if (majorStep > 0) {
    first = lo - majorStart;
    last = hi - majorStart;
  } else {
    // For a leftward line the step number grows as x falls. From x = 100 to 0 on a device 50 wide,
    // visible x is -2 to 51, so steps 49 to 102 qualify, and the limit n - 1 cuts them to 49 to
    // 99.
    first = majorStart - hi;
    last = majorStart - lo;
  }
  first = std::max(first, 0LL);
  last = std::min(last, n - 1);
  if (first > last) return;

  const Pattern pattern = PatternOf(State().pen.style);
  // A period of 0 marks a solid line, for which drawnAt returns true at once.
  int period = 0;
  for (int i = 0; i < pattern.count; ++i) period += pattern.runs[i];
  const bool opaqueGaps = State().bkMode == OPAQUE;
  const QColor ink = ToQColor(State().pen.color), gap = ToQColor(State().bkColor);

  // The line is drawn as straight runs of pixels: a run ends where the minor
  // coordinate steps or the pen's pattern turns between dash and gap, so a
  // horizontal or vertical solid line is one run.
  painter_->setBrush(Qt::NoBrush);
  ApplyRasterOp();
  painter_->setBackgroundMode(Qt::TransparentMode);
  // Paints steps from to to, both included. A line may run towards smaller coordinates, so the
  // ends are sorted before the rectangle is formed.
  auto run = [&](long long from, long long to, long long minor, bool drawn) {
    if (!drawn && !opaqueGaps) return;
    const long long a = majorStart + from * majorStep, b = majorStart + to * majorStep;
    const int lo = Clamp(std::min(a, b)), hi = Clamp(std::max(a, b));
    const int m = Clamp(minor);
    const QRect pixels = xMajor ? QRect(lo, m, hi - lo + 1, 1) : QRect(m, lo, 1, hi - lo + 1);
    painter_->fillRect(pixels, drawn ? ink : gap);
  };

  // Nearest pixel to the exact line, halves rounded away from the start:
  // offset = (2 i |minorDelta| + n) / 2n, carried from step to step.
  const long long absMinor = minorDelta < 0 ? -minorDelta : minorDelta;
  // The offset is computed directly for the first visible step, so a clipped line covers the same
  // pixels as an unclipped one. The product can exceed 64 bits, hence the 128-bit arithmetic. For
  // (0,0) to (5,2), (4i + 5) / 10 gives y = 0, 0, 1, 1, 2 and so three runs.
  const __int128 start = static_cast<__int128>(2 * first) * absMinor + n;
  long long offset = static_cast<long long>(start / (2 * static_cast<__int128>(n)));
  long long remainder = static_cast<long long>(start % (2 * static_cast<__int128>(n)));
  auto minorAt = [&](long long off) { return minorStart + (minorDelta < 0 ? -off : off); };
  // The phase counts from the line's true start, not from the first visible step, so clipping does
  // not shift the dashes. With runs 18 and 6, step 20 leaves phase 2 in the second run, a gap.
  auto drawnAt = [&](long long i) {
    if (period <= 0) return true;
    long long phase = i % period;
    int k = 0;
    while (phase >= pattern.runs[k]) phase -= pattern.runs[k++];
    return k % 2 == 0;
  };

  long long runStart = first, runMinor = minorAt(offset);
  bool runDrawn = drawnAt(first);
  for (long long i = first + 1; i <= last; ++i) {
    // absMinor is at most n, so a step adds at most one whole pixel and a single subtraction
    // brings the remainder back below 2n.
    remainder += 2 * absMinor;
    if (remainder >= 2 * n) {
      remainder -= 2 * n;
      ++offset;
    }
    const long long minor = minorAt(offset);
    const bool drawn = drawnAt(i);
    if (minor != runMinor || drawn != runDrawn) {
      run(runStart, i - 1, runMinor, runDrawn);
      runStart = i;
      runMinor = minor;
      runDrawn = drawn;
    }
  }
  // The loop paints a run only when the next one begins, so the last run, or a line of a single
  // step, is painted here.
  run(runStart, last, runMinor, runDrawn);
}

// A thin line passes its end points unclamped, since moving them would change its slope; ThinLine
// clamps each run instead.
void QPainterDC::DoLine(POINT from, POINT to) {
  if (!painter_ || !painter_->isActive() || State().pen.style == PS_NULL) return;
  if (ThinPen()) {
    ThinLine(from.x, from.y, to.x, to.y);
    return;
  }
  SetQtPen();
  ApplyRasterOp();
  painter_->drawLine(QPoint(Clamp(from.x), Clamp(from.y)), QPoint(Clamp(to.x), Clamp(to.y)));
}

// Edges are not swapped: a rectangle whose right or bottom does not lie beyond its left or top
// draws nothing.
void QPainterDC::DoRectangle(const RECT& r) {
  if (!painter_ || !painter_->isActive()) return;
  const int l = Clamp(r.left), t = Clamp(r.top), rt = Clamp(r.right), b = Clamp(r.bottom);
  if (rt <= l || b <= t) return;
  ApplyRasterOp();
  const BrushSpec& brush = State().brush;
  const bool nullPen = State().pen.style == PS_NULL;
  if (!brush.hollow) {
    // Without an outline the filled area is one pixel smaller each way; a
    // thin outline is drawn around the interior, not over it, so that an
    // XOR drawing of both shows each pixel once.
    QRect area(l, t, rt - l, b - t);
    // For a 10 by 10 rectangle the fill is 9 by 9 without a pen, 8 by 8 inside a thin outline and
    // the full 10 by 10 under a wide one. A thin outline on a side of 2 pixels leaves no interior,
    // which isValid catches below.
    if (nullPen)
      area = QRect(l, t, rt - l - 1, b - t - 1);
    else if (ThinPen())
      area = QRect(l + 1, t + 1, rt - l - 2, b - t - 2);
    if (area.isValid()) painter_->fillRect(area, ToQColor(brush.color));
  }
  if (nullPen) return;
  if (ThinPen()) {
    // The outline closes on itself with every border pixel drawn once.
    ThinLine(l, t, rt - 1, t);
    // Each side leaves out its end corner, which the next side starts on: a 10 by 10 outline is
    // four runs of 9 pixels.
    ThinLine(rt - 1, t, rt - 1, b - 1);
    ThinLine(rt - 1, b - 1, l, b - 1);
    ThinLine(l, b - 1, l, t);
    // In a 1 by 1 rectangle all four sides have no length, so its only pixel is drawn separately.
    if (rt - l == 1 && b - t == 1) ThinLine(l, t, l + 1, t);
    return;
  }
  SetQtPen();
  ApplyRasterOp();
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRect(QRect(l, t, rt - l - 1, b - t - 1));
}

void QPainterDC::DoEllipse(const RECT& r) {
  if (!painter_ || !painter_->isActive()) return;
  const int l = Clamp(r.left), t = Clamp(r.top), rt = Clamp(r.right), b = Clamp(r.bottom);
  if (rt <= l || b <= t) return;
  SetQtPen();
  ApplyRasterOp();
  const BrushSpec& brush = State().brush;
  painter_->setBrush(brush.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
  // One less each way, so that the outline passes through the last column and row inside the
  // exclusive right and bottom edges.
  const QRect box(l, t, rt - l - 1, b - t - 1);
  // The first pass fills the shape and strokes it in the background colour. The brush is then
  // removed so that the second pass adds only the dashes and does not paint the fill twice, which
  // would cancel it under XOR.
  if (StrokeGaps()) {
    painter_->drawEllipse(box);
    painter_->setBrush(Qt::NoBrush);
    SetQtPen();
  }
  painter_->drawEllipse(box);
}

void QPainterDC::DoPolygon(const std::vector<POINT>& points) {
  if (!painter_ || !painter_->isActive()) return;
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const POINT& p : points) polygon << QPoint(Clamp(p.x), Clamp(p.y));
  SetQtPen();
  ApplyRasterOp();
  const BrushSpec& brush = State().brush;
  painter_->setBrush(brush.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
  // As in DoEllipse, the fill belongs to the first pass only.
  if (StrokeGaps()) {
    painter_->drawPolygon(polygon, Qt::OddEvenFill);
    painter_->setBrush(Qt::NoBrush);
    SetQtPen();
  }
  painter_->drawPolygon(polygon, Qt::OddEvenFill);
}

void QPainterDC::DoPolyline(const std::vector<POINT>& points) {
  if (!painter_ || !painter_->isActive() || State().pen.style == PS_NULL || points.size() < 2) return;
  if (ThinPen()) {
    // Each segment leaves out its end pixel, which the next one starts on:
    // every inner point is drawn once and the last one not at all.
    for (std::size_t i = 1; i < points.size(); ++i)
      ThinLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    return;
  }
  QPolygon polyline;
  polyline.reserve(static_cast<qsizetype>(points.size()));
  for (const POINT& p : points) polyline << QPoint(Clamp(p.x), Clamp(p.y));
  // One call for the whole polyline lets Qt join the wide segments; separate lines would have only
  // caps at the inner points.
  SetQtPen();
  ApplyRasterOp();
  painter_->setBrush(Qt::NoBrush);
  painter_->drawPolyline(polyline);
}

// Replaces the pixel whatever the raster operation, and returns the colour asked for, not one read
// back from the device.
COLORREF QPainterDC::DoSetPixel(int x, int y, COLORREF c) {
  if (!painter_ || !painter_->isActive()) return c;
  painter_->setCompositionMode(QPainter::CompositionMode_Source);
  painter_->fillRect(QRect(Clamp(x), Clamp(y), 1, 1), ToQColor(c));
  return c;
}

// The device is part of the key because the metrics are formed for it. The returned reference
// holds only until a call that finds another font or device, which replaces the stored entry.
const QPainterDC::FontOnDevice& QPainterDC::SelectedFont() const {
  const QPaintDevice* device = painter_ ? painter_->device() : nullptr;
  if (!font_ || font_->device != device || !(font_->logical == State().font)) {
    const QFont font = FontFor(State().font);
    font_.emplace(FontOnDevice{State().font, device, font, QFontMetrics(font, device)});
  }
  return *font_;
}

void QPainterDC::DoTextOut(int x, int y, std::string_view text) {
  if (!painter_ || !painter_->isActive() || text.empty()) return;
  const FontOnDevice& f = SelectedFont();
  const QFont& font = f.font;
  const QFontMetrics& m = f.metrics;
  const QString s = TextFor(text);
  const unsigned align = State().textAlign;
  // The width places a centred or right-aligned text and sizes an opaque
  // background; a left-aligned transparent text needs none.
  const bool needsWidth = (align & TA_RIGHT) || State().bkMode == OPAQUE;
  const int width = needsWidth ? m.horizontalAdvance(s) : 0;
  const int height = m.ascent() + m.descent();
  int dx = 0;
  // The full TA_CENTER mask is compared first, since a centred text would also pass the TA_RIGHT
  // test. TA_BASELINE and TA_BOTTOM overlap in the same way below.
  if ((align & TA_CENTER) == TA_CENTER)
    dx = -width / 2;
  else if (align & TA_RIGHT)
    dx = -width;
  int dy = 0;
  if ((align & TA_BASELINE) == TA_BASELINE)
    dy = -m.ascent();
  else if (align & TA_BOTTOM)
    dy = -height;

  // Saving keeps the translation, rotation, font and pen set here from leaking into later drawing.
  painter_->save();
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Moving the origin to the reference point before rotating makes the text turn about that point,
  // with dx and dy measured along the turned axes. Qt turns clockwise for positive angles, so an
  // escapement of 900 becomes -90 degrees.
  painter_->translate(Clamp(x), Clamp(y));
  // Escapement in tenths of a degree, counter-clockwise on the screen.
  if (State().font.lfEscapement != 0) painter_->rotate(-State().font.lfEscapement / 10.0);
  if (State().bkMode == OPAQUE) painter_->fillRect(QRect(dx, dy, width, height), ToQColor(State().bkColor));
  painter_->setFont(font);
  painter_->setPen(ToQColor(State().textColor));
  painter_->setBackgroundMode(Qt::TransparentMode);
  // drawText expects the baseline, so the ascent is added to the cell's top; with TA_BASELINE the
  // two cancel and the baseline lies on y.
  painter_->drawText(QPoint(dx, dy + m.ascent()), s);
  painter_->restore();
}

// Uses the same font and decoding as DoTextOut, so measured and drawn widths agree. The height is
// that of the cell whatever the text, and escapement is not considered.
SIZE QPainterDC::DoTextExtent(std::string_view text) const {
  const QFontMetrics& m = SelectedFont().metrics;
  return SIZE{m.horizontalAdvance(TextFor(text)), m.ascent() + m.descent()};
}

namespace platform_qt_detail {
ImageSurface::ImageSurface(int width, int height, COLORREF background)
    : image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
  // The picture is at least 1 by 1, because a painter cannot begin on an empty image.
  image.fill(ToQColor(background));
  painter.begin(&image);
}
}  // namespace platform_qt_detail

// ImageSurface is the first base, so the painter is already active when QPainterDC sets its hints.
ImageDC::ImageDC(int width, int height, COLORREF background)
    : ImageSurface(width, height, background), QPainterDC(&painter) {}

ImageDC::~ImageDC() {
  if (painter.isActive()) painter.end();
}

// The 0 returned outside the picture equals black, so callers cannot tell the two apart by the
// result.
COLORREF ImageDC::PixelAt(int x, int y) const {
  if (!image.valid(x, y)) return 0;
  const QRgb p = image.pixel(x, y);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}
