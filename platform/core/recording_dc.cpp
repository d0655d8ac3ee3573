#include "recording_dc.h"

std::vector<DrawCall> RecordingDC::Of(DrawCall::Kind kind) const {
  std::vector<DrawCall> out;
  for (const auto& c : calls)
    if (c.kind == kind) out.push_back(c);
  return out;
}

void RecordingDC::DoLine(POINT from, POINT to) {
  calls.push_back(DrawCall{DrawCall::Line, {from, to}, {}, 0, State()});
}

void RecordingDC::DoRectangle(const RECT& r) {
  calls.push_back(DrawCall{DrawCall::Rectangle, {{r.left, r.top}, {r.right, r.bottom}}, {}, 0, State()});
}

void RecordingDC::DoEllipse(const RECT& r) {
  calls.push_back(DrawCall{DrawCall::Ellipse, {{r.left, r.top}, {r.right, r.bottom}}, {}, 0, State()});
}

void RecordingDC::DoPolygon(const std::vector<POINT>& points) {
  calls.push_back(DrawCall{DrawCall::Polygon, points, {}, 0, State()});
}

void RecordingDC::DoPolyline(const std::vector<POINT>& points) {
  calls.push_back(DrawCall{DrawCall::Polyline, points, {}, 0, State()});
}

COLORREF RecordingDC::DoSetPixel(int x, int y, COLORREF c) {
  calls.push_back(DrawCall{DrawCall::Pixel, {{x, y}}, {}, c, State()});
  return c;
}

void RecordingDC::DoTextOut(int x, int y, std::string_view text) {
  calls.push_back(DrawCall{DrawCall::Text, {{x, y}}, std::string(text), 0, State()});
}

SIZE RecordingDC::DoTextExtent(std::string_view text) const {
  return metrics ? metrics(State().font, text) : ApproximateTextExtent(State().font, text);
}

