#include "drawing_style.h"

#include "drawing.h"
#include "tables.h"

namespace engine {

namespace {

// The firm's credit line under every member drawing.
constexpr const char* kCreditText = "Calvor Durivovuzu";

static_assert(kFigureFitted == kDimensionTextFitted, "the fitted figure is DrawDimension's");

int Side(DimensionLine line) { return line == DimensionLine::kLeftOrAbove ? 1 : 0; }

}  // namespace

COLORREF Ink::Colour() const { return slot >= 0 && slot < DRAW_COLOUR_COUNT ? DrawColours[slot] : fixed; }

void DrawRoleText(DeviceContext& dc, const DrawRole& role, int x, int y, const std::string& text, unsigned align) {
  DrawWindowText(&dc, role.size, role.text.Colour(), x, y, 0, text.c_str(), role.underline ? 1 : 0, align);
}

SIZE RoleTextExtent(DeviceContext& dc, const DrawRole& role, const std::string& text) {
  return WindowTextExtent(&dc, role.size, text.c_str());
}

void DrawRoleDimension(DeviceContext& dc, const DrawRole& role, POINT a, POINT b, const std::string& figure,
                       DimensionLine line, DimensionFigure place) {
  DrawDimension(a.x, a.y, b.x, b.y, role.line.Colour(), role.penStyle, &dc, role.penWidth, figure.c_str(),
                role.text.Colour(), role.size, Side(line), line == DimensionLine::kOnPoints ? 0 : 1, place);
}

void DrawRoleLeader(DeviceContext& dc, const DrawRole& role, POINT a, POINT b, const std::string& label,
                    Shoulder shoulder, LabelOffset offset, unsigned align) {
  DrawAnnotation(a.x, a.y, b.x, b.y, role.line.Colour(), role.penStyle, &dc, role.penWidth, label.c_str(),
                 role.text.Colour(), role.size, shoulder == Shoulder::kUp ? 1 : 0, offset, align);
}

void DrawCreditLine(DeviceContext& dc, int x, int y) {
  DrawWindowText(&dc, kCreditRole.size, kCreditRole.text.Colour(), x, y, 1, kCreditText,
                 kCreditRole.underline ? 1 : 0, TA_LEFT);
}

void DrawRoleLine(DeviceContext& dc, const DrawRole& role, int x1, int y1, int x2, int y2) {
  DrawLine(x1, y1, x2, y2, role.line.Colour(), role.penStyle, &dc, role.penWidth);
}

void DrawRoleBox(DeviceContext& dc, const DrawRole& role, int left, int top, int right, int bottom) {
  const COLORREF c = role.line.Colour();
  DrawRectangle(left, top, right, bottom, 0, &dc, c, c, role.penWidth);
}

void DrawRolePolygon(DeviceContext& dc, const DrawRole& role, const POINT* points, int count) {
  const COLORREF c = role.line.Colour();
  DrawPolygon(points, count, &dc, role.penStyle, c, c, 1, 0, role.penWidth);
}

void DrawRoleDot(DeviceContext& dc, const DrawRole& role, int left, int top, int right, int bottom) {
  const COLORREF c = role.line.Colour();
  DrawEllipse(left, top, right, bottom, &dc, role.penStyle, c, c);
}

}  // namespace engine
