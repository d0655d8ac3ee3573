// A device context that draws nothing and keeps a log of every drawing call
// with the state in force; tests assert on the log.
#pragma once

#include <string>
#include <vector>

#include "dc.h"

struct DrawCall {
  enum Kind { Line, Rectangle, Ellipse, Polygon, Pixel, Text, Polyline };
  Kind kind;
  std::vector<POINT> points;  // line: from, to; rectangle/ellipse: corners; text: origin;
                              // polygon, polyline: its points
  std::string text;
  COLORREF color = 0;  // pixel and fill colour
  DcState state;
};

class RecordingDC : public DeviceContext {
 public:
  std::vector<DrawCall> calls;

  // Text extents come from this function; by default ApproximateTextExtent.
  std::function<SIZE(const LOGFONT&, std::string_view)> metrics;

  std::vector<DrawCall> Of(DrawCall::Kind kind) const;
  void Clear() { calls.clear(); }

 protected:
  void DoLine(POINT from, POINT to) override;
  void DoRectangle(const RECT& r) override;
  void DoEllipse(const RECT& r) override;
  void DoPolygon(const std::vector<POINT>& points) override;
  void DoPolyline(const std::vector<POINT>& points) override;
  COLORREF DoSetPixel(int x, int y, COLORREF c) override;
  void DoTextOut(int x, int y, std::string_view text) override;
  SIZE DoTextExtent(std::string_view text) const override;
};
