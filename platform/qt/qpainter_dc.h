// Device contexts that paint with Qt: QPainterDC over any QPainter (widgets,
// images, printers) and ImageDC, which owns its picture. They give Qt the
// semantics of the GDI drawing model of dc.h: aliased drawing, pens of width
// 0 and 1 drawn pixel-exact with the end pixel of a line excluded and the
// gaps of styled pens filled with the background colour in opaque mode,
// right/bottom-exclusive rectangles and ellipses, alternate-fill polygons,
// polylines stroked at once (wide pens joined round at the inner points),
// text placed by the TA_* alignment about the top of its cell, and the
// XOR raster operations.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <optional>
#include <string_view>

#include "dc.h"

class QPainterDC : public DeviceContext {
 public:
  // The painter must be active and outlive the context. Its antialiasing is
  // switched off.
  explicit QPainterDC(QPainter* painter);

  QPainter* Painter() const { return painter_; }

  // The face drawn for a requested face name: "Arial" (and an empty name)
  // become "Liberation Sans", which has the same metrics.
  static QString FaceFor(const std::string& face);
  // A Qt font for a logical font: a positive height is the cell height
  // (ascent + descent), a negative one the character (em) height in pixels.
  static QFont FontFor(const LOGFONT& lf);
  // Engine texts are UTF-8, or Latin-1 when they are not valid UTF-8.
  static QString TextFor(std::string_view text);

 protected:
  void DoLine(POINT from, POINT to) override;
  void DoRectangle(const RECT& r) override;
  void DoEllipse(const RECT& r) override;
  void DoPolygon(const std::vector<POINT>& points) override;
  void DoPolyline(const std::vector<POINT>& points) override;
  COLORREF DoSetPixel(int x, int y, COLORREF c) override;
  void DoTextOut(int x, int y, std::string_view text) override;
  SIZE DoTextExtent(std::string_view text) const override;

 private:
  // Composition mode of the current raster operation (pen drawing only).
  void ApplyRasterOp();
  // A pen that draws pixel-exact lines: null pen excluded, width 0 or 1.
  bool ThinPen() const;
  // Pixel-exact line of the current thin pen, end pixel excluded, painted
  // as straight runs of pixels.
  void ThinLine(long long x0, long long y0, long long x1, long long y1);
  void SetQtPen();
  // For a styled thin pen in opaque mode, selects a solid pen of the
  // background colour to be stroked first under the styled one; false when
  // the pen has no gaps to fill.
  bool StrokeGaps();
  // The device area in the painter's coordinates, with a small margin.
  QRect Visible() const;

  // The selected logical font as a Qt font and its metrics on the painter's
  // device, formed again only when another font is selected: a drawing's
  // texts mostly share a few fonts, and resolving one is dear.
  struct FontOnDevice {
    LOGFONT logical;
    const QPaintDevice* device;
    QFont font;
    QFontMetrics metrics;
  };
  const FontOnDevice& SelectedFont() const;

  QPainter* painter_;
  mutable std::optional<FontOnDevice> font_;
};

namespace platform_qt_detail {
// Owns the picture that ImageDC paints; a base so it exists before the
// context's painter is used.
struct ImageSurface {
  ImageSurface(int width, int height, COLORREF background);
  QImage image;
  QPainter painter;
};
}  // namespace platform_qt_detail

class ImageDC : private platform_qt_detail::ImageSurface, public QPainterDC {
 public:
  ImageDC(int width, int height, COLORREF background = RGB(255, 255, 255));
  ~ImageDC() override;

  const QImage& Image() const { return image; }
  // The colour of a pixel (0 outside the picture).
  COLORREF PixelAt(int x, int y) const;
};
