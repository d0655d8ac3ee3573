/*
 * Draws lines, shapes, text, dimensions and annotations on a device context, in device pixels. A
 * routine that needs a pen, brush or font makes it, selects it, draws, puts the old one back and
 * only then deletes its own, since GDI does not delete a selected object. The arc, dimension and
 * annotation routines are built from the line and text ones. Offsets that could pass the int range
 * are summed in long long and saturated just before drawing. Two helpers at the end work on plain
 * numbers and draw nothing.
 */
#include "drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <utility>

#include "drawing_math.h"
#include "numeric.h"
#include "textfile.h"

using engine::SatInt;
using platform::SaturatingInt;

namespace {

// The drawings' text face (a metric-compatible face stands in on the desktop).
constexpr const char* kTextFace = "Arial";

// escapement is in tenths of a degree, so 900 turns the text to read upwards.
HFONT MakeTextFont(int height, int escapement, int underline) {
  return CreateFont(height, 0, escapement, 0, FW_DONTCARE, 0, underline ? 1 : 0, 0, 0, 0, 0, 0, 0,
                    kTextFace);
}

// How far along a dimension line a tick reaches past its end point: half the
// text size (as the tick is drawn), and half its pen's width beyond.
long long TickReach(int textSize, int penWidth) {
  // Text size 10 with a pen of 1 gives 5 + 1 = 6; a pen of 3 gives 5 + 2 = 7. A pen width of 0
  // counts as one pixel, which is what GDI draws.
  return static_cast<long long>(SaturatingInt(static_cast<float>(textSize) * 0.5f)) + (std::max(penWidth, 1) + 1) / 2;
}

}  // namespace

int DrawLine(int x1, int y1, int x2, int y2, COLORREF colour, int penStyle, DeviceContext* dc,
             int penWidth) {
  if (!dc) return 0;
  HPEN pen = CreatePen(penStyle, penWidth, colour);
  HGDIOBJ old = dc->SelectObject(pen);
  // The background colour fills the gaps of a dashed pen. It stays set on the context after the
  // call.
  dc->SetBkColor(kLineGapColour);
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
  dc->SelectObject(old);
  return DeleteObject(pen);
}

int DrawRectangle(int left, int top, int right, int bottom, int filled, DeviceContext* dc,
                  COLORREF penColour, COLORREF fillColour, int penWidth) {
  if (!dc) return 0;
  HPEN pen = CreatePen(PS_SOLID, penWidth, penColour);
  HBRUSH brush = filled ? CreateSolidBrush(fillColour) : GetStockObject(HOLLOW_BRUSH);
  HGDIOBJ oldPen = dc->SelectObject(pen);
  HGDIOBJ oldBrush = dc->SelectObject(brush);
  dc->Rectangle(left, top, right, bottom);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
  DeleteObject(pen);
  return DeleteObject(brush);
}

COLORREF DrawPoint(int x, int y, COLORREF colour, DeviceContext* dc) {
  if (!dc) return 0;
  return dc->SetPixel(x, y, colour);
}

int DrawPolygon(const POINT* points, int count, DeviceContext* dc, int penStyle, COLORREF penColour,
                COLORREF fillColour, int noFill, int noOutline, int penWidth) {
  if (!dc) return 0;
  HPEN pen = noOutline ? GetStockObject(NULL_PEN) : CreatePen(penStyle, penWidth, penColour);
  HBRUSH brush = noFill ? GetStockObject(HOLLOW_BRUSH) : CreateSolidBrush(fillColour);
  HGDIOBJ oldPen = dc->SelectObject(pen);
  HGDIOBJ oldBrush = dc->SelectObject(brush);
  if (points && count > 0) dc->Polygon(points, count);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
  DeleteObject(pen);
  return DeleteObject(brush);
}

int DrawEllipse(int left, int top, int right, int bottom, DeviceContext* dc, int penStyle,
                COLORREF penColour, COLORREF fillColour) {
  if (!dc) return 0;
  HPEN pen = CreatePen(penStyle, 1, penColour);
  HBRUSH brush = CreateSolidBrush(fillColour);
  HGDIOBJ oldPen = dc->SelectObject(pen);
  HGDIOBJ oldBrush = dc->SelectObject(brush);
  dc->Ellipse(left, top, right, bottom);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
  DeleteObject(pen);
  return DeleteObject(brush);
}

// The sine and cosine are taken in single precision, like the angle itself:
// the quarter points then come out exact (at 90 degrees a radius of 10 ends
// 10 pixels up, not 9), so a bend meets the straight legs drawn at the same
// distance from the bar centre without a one-pixel step.
int DrawArc(DeviceContext* dc, int cx, int cy, float radius, float startAngle, float endAngle,
            float angleStep, int penStyle, int penWidth, COLORREF colour) {
  if (!dc) return 0;
  HPEN pen = CreatePen(penStyle, 1, colour);
  HGDIOBJ old = dc->SelectObject(pen);
  // A step of zero or less (or not a number) would give no end or a
  // division by zero: nothing is drawn.
  const bool stepUsable = angleStep > 0.0f;
  // The number of chords; fabs lets the arc run either way. From 0 to 90 in steps of 10 there are
  // 9.
  const int n = stepUsable ? SaturatingInt(std::fabs(endAngle - startAngle) / angleStep) : 0;
  if (n > 0) {
    // The step is worked out again from the whole number of chords, so that the last chord ends at
    // endAngle. It is negative when endAngle is the smaller, and the arc then runs clockwise on
    // the screen.
    const float increment = (endAngle - startAngle) / static_cast<float>(n);
    auto pointAt = [&](float angle) {
      const float theta = static_cast<float>(angle * 3.1415927 / 180);
      const int x = SatInt(static_cast<long long>(cx) + SaturatingInt(radius * std::cos(theta)));
      // Subtracted because device y grows downwards, which makes positive angles turn
      // anticlockwise.
      const int y = SatInt(static_cast<long long>(cy) - SaturatingInt(radius * std::sin(theta)));
      return POINT{x, y};
    };
    float angle = startAngle;
    POINT previous = pointAt(angle);
    for (int i = 0; i < n; ++i) {
      angle += increment;
      const POINT next = pointAt(angle);
      DrawLine(previous.x, previous.y, next.x, next.y, colour, penStyle, dc, penWidth);
      previous = next;
    }
  }
  dc->SelectObject(old);
  return DeleteObject(pen);
}

// The most of a window text that is drawn (the bytes of a 150-byte buffer).
constexpr std::size_t kLongestWindowText = 149;

int WindowText(DeviceContext* dc, int height, COLORREF colour, int x, int y, const char* format,
               ...) {
  if (!dc || !format) return 0;
  // A text longer than 149 bytes is cut, never inside a UTF-8 character.
  va_list args;
  va_start(args, format);
  bool formatted = true;
  const std::string whole = platform::FormatV(format, args, &formatted);
  va_end(args);
  if (!formatted) return 0;
  // A view into whole, which therefore has to live until TextOut is done.
  const std::string_view text = platform::Utf8Prefix(whole, kLongestWindowText);
  const int length = static_cast<int>(text.size());

  HFONT font = MakeTextFont(height, 0, 0);
  HGDIOBJ oldFont = dc->SelectObject(font);
  const COLORREF oldColour = dc->SetTextColor(colour);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  // Lifts the text by its height, so under top alignment y marks its foot: height 12 at y = 100 is
  // written at 88.
  dc->TextOut(x, SatInt(static_cast<long long>(y) - height), text);
  dc->SetTextColor(oldColour);
  dc->SetBkMode(oldMode);
  dc->SelectObject(oldFont);
  DeleteObject(font);
  return length;
}

int DrawWindowText(DeviceContext* dc, int height, COLORREF colour, int x, int y, int vertical,
                   const char* text, int underline, unsigned alignment) {
  if (!dc) return 0;
  HFONT font = MakeTextFont(height, vertical ? 900 : 0, underline);
  HGDIOBJ oldFont = dc->SelectObject(font);
  const COLORREF oldColour = dc->SetTextColor(colour);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const unsigned oldAlign = dc->SetTextAlign(alignment);
  dc->TextOut(x, y, text ? std::string_view(text) : std::string_view());
  dc->SetTextColor(oldColour);
  dc->SetBkMode(oldMode);
  dc->SetTextAlign(oldAlign);
  dc->SelectObject(oldFont);
  DeleteObject(font);
  return 0;
}

SIZE WindowTextExtent(DeviceContext* dc, int height, const char* text) {
  if (!dc || !text) return SIZE{0, 0};
  HFONT font = MakeTextFont(height, 0, 0);
  // The extent depends on the selected font, so this one has to match the font DrawWindowText
  // draws with. It is measured unturned: cx is the run along the line for upright text too.
  HGDIOBJ oldFont = dc->SelectObject(font);
  const SIZE size = dc->GetTextExtent(text);
  dc->SelectObject(oldFont);
  DeleteObject(font);
  return size;
}

int DrawDimension(int x1, int y1, int x2, int y2, COLORREF lineColour, int penStyle,
                  DeviceContext* dc, int penWidth, const char* text, COLORREF textColour,
                  int textSize, int side, int offset, int placement) {
  // Only equal x values count as vertical; a sloping line is laid out as a horizontal one.
  const bool vertical = x1 == x2;
  const long long s = textSize;
  const long long h = textSize / 2;
  long long ax = x1, ay = y1, bx = x2, by = y2;
  if (offset) {
    // offset is a switch, not a distance: the line moves by 1.2 text sizes, 12 pixels for size 10.
    // A nonzero side moves it left or up, zero right or down.
    const long long o = SaturatingInt(static_cast<float>(textSize) * 1.2f);
    const long long move = side ? -o : o;
    if (vertical) {
      ax += move;
      bx += move;
    } else {
      ay += move;
      by += move;
    }
  }
  if (placement == kDimensionTextFitted) {
    // Centred when the text clears both ticks: each tick reaches half a text
    // size along the line past its end, its pen half its width further, and a
    // pixel is left free between tick and text. Else beyond the right or upper
    // end, where the ticks cannot strike it.
    const long long length = vertical ? std::llabs(by - ay) : std::llabs(bx - ax);
    const long long clear = TickReach(textSize, penWidth) + 1;
    placement = 0;
    // Size 10 with a pen of 1 gives clear = 7, so a text 40 wide is centred on a line of 54 pixels
    // and goes outside on one of 53.
    if (WindowTextExtent(dc, textSize, text).cx + 2 * clear > length) {
      placement = 1;
      // Placement 1 writes past the second end, so the right or upper end has to be the second
      // one.
      if ((vertical && by > ay) || (!vertical && bx < ax)) {
        std::swap(ax, bx);
        std::swap(ay, by);
      }
    }
  }
  const int X1 = SatInt(ax), Y1 = SatInt(ay), X2 = SatInt(bx), Y2 = SatInt(by);
  DrawLine(X1, Y1, X2, Y2, lineColour, penStyle, dc, penWidth);

  long long tx = 0, ty = 0;
  unsigned align = TA_LEFT;
  bool hasText = true;
  // Placements 1 and 2 count on the ends running left to right, or from bottom to top; otherwise
  // the text lies over the line. Another value draws the line and ticks alone.
  switch (placement) {
    case 0:
      align = TA_CENTER;
      if (vertical) {
        tx = X1 - s;
        ty = (static_cast<long long>(Y1) + Y2) / 2;
      } else {
        tx = (static_cast<long long>(X1) + X2) / 2;
        ty = Y1 - s;
      }
      break;
    case 1:
      align = TA_LEFT;
      tx = vertical ? X1 - h : X2 + h;
      ty = vertical ? Y2 - h : Y1 - h;
      break;
    case 2:
      align = TA_RIGHT;
      tx = X1 - h;
      ty = vertical ? Y1 + h : Y1 - h;
      break;
    default:
      hasText = false;
      break;
  }
  if (hasText)
    DrawWindowText(dc, textSize, textColour, SatInt(tx), SatInt(ty), vertical ? 1 : 0, text, 0,
                   align);

  const long long r = SaturatingInt(static_cast<float>(textSize) * 0.5f);
  int result = 0;
  // Each end gets a stroke across the line, one text size to either side, and a 45 degree slash
  // reaching half a text size each way.
  for (int end = 0; end < 2; ++end) {
    const long long x = end == 0 ? X1 : X2;
    const long long y = end == 0 ? Y1 : Y2;
    if (vertical)
      DrawLine(SatInt(x - s), SatInt(y), SatInt(x + s), SatInt(y), lineColour, penStyle, dc, penWidth);
    else
      DrawLine(SatInt(x), SatInt(y + s), SatInt(x), SatInt(y - s), lineColour, penStyle, dc, penWidth);
    result = DrawLine(SatInt(x - r), SatInt(y + r), SatInt(x + r), SatInt(y - r), lineColour,
                      penStyle, dc, penWidth);
  }
  return result;
}

int DrawAnnotation(int x1, int y1, int x2, int y2, COLORREF lineColour, int penStyle,
                   DeviceContext* dc, int penWidth, const char* text, COLORREF textColour,
                   int textSize, int side, int shift, unsigned alignment) {
  const long long s = textSize;
  // Moves the text back across the stub, by half its size for 1 or its whole size for 2. With
  // textSize 20, shift 1, side 0, x2 = 50 and y2 = 100 the text is placed at (71, 90).
  const int t = shift == 1 ? textSize / 2 : (shift == 2 ? textSize : 0);
  DrawLine(x1, y1, x2, y2, lineColour, penStyle, dc, penWidth);
  if (side) {
    DrawLine(x2, y2, x2, SatInt(y2 - s), lineColour, penStyle, dc, penWidth);
    const long long lift = SaturatingInt(-0.1f * static_cast<float>(t));
    DrawWindowText(dc, textSize, textColour, SatInt(static_cast<long long>(x2) - t),
                   SatInt(y2 - s + lift), 1, text, 0, alignment);
  } else {
    DrawLine(x2, y2, SatInt(x2 + s), y2, lineColour, penStyle, dc, penWidth);
    const long long push = SaturatingInt(0.1f * static_cast<float>(t));
    DrawWindowText(dc, textSize, textColour, SatInt(x2 + s + push),
                   SatInt(static_cast<long long>(y2) - t), 0, text, 0, alignment);
  }
  return 0;
}

int AreEndMainBarsCovered(int lastBar, int count, const int* types, const int* firsts,
                          const int* seconds) {
  if (count <= 0 || !firsts || !seconds) return 0;
  bool first = false, second = false;
  // The two conditions may be met by different entries: with lastBar 5, the pairs (1, 3) and (2,
  // 5) give 1, while (1, 3) alone gives 0.
  for (int i = 0; i < count; ++i) {
    if (firsts[i] == 1 || firsts[i] == lastBar) first = true;
    if (seconds[i] == 1 || seconds[i] == lastBar) second = true;
  }
  return first && second ? 1 : 0;
}

void ScaleFixedPoint(Point3F* points, float fixedX, float fixedY, float fixedZ, float factor,
                     int count) {
  if (!points) return;
  for (int i = 0; i < count; ++i) {
    // Scales in place about the fixed point, which itself does not move: fixedX 10, x 14 and
    // factor 2 give 10 + 2 * 4 = 18.
    points[i].x = fixedX + factor * (points[i].x - fixedX);
    points[i].y = fixedY + factor * (points[i].y - fixedY);
    points[i].z = fixedZ + factor * (points[i].z - fixedZ);
  }
}
