#include <gtest/gtest.h>

#include <QImage>

#include "cursor.h"
#include "drawing.h"
#include "qpainter_dc.h"

namespace {

// A picture with something on it, so that the XOR figures cross drawn pixels
// of several colours as well as the background.
void PaintBackdrop(DeviceContext* dc) {
  DrawRectangle(30, 20, 150, 90, 1, dc, RGB(0, 0, 0), RGB(200, 180, 40), 1);
  DrawLine(0, 60, 208, 60, RGB(0, 0, 200), PS_SOLID, dc, 3);
  DrawEllipse(120, 10, 190, 80, dc, PS_SOLID, RGB(0, 0, 0), RGB(40, 160, 90));
}

TEST(CursorXor, DrawingTwiceRestoresThePicture) {
  struct Case {
    int kind, shape;
  } cases[] = {{1, kShapeSmallCross}, {1, kShapeCrossHair}, {1, kShapeSmallBox},
               {2, kShapeRectangle},  {2, kShapeSmallCross}, {2, kShapeLineWithBox},
               {2, kShapePolygon}};
  for (const Case& k : cases) {
    ImageDC dc(208, 108);
    PaintBackdrop(&dc);
    const QImage before = dc.Image().copy();

    Cursor c;
    c.SetWindow(0, 0, 100, 50);
    c.SetViewPort(0, 0, 208, 108);
    c.SetCursor(k.kind, k.shape);
    c.penWidth = 2;
    XYCOORD first{10, 10};
    c.SetFirstPoint(first);
    if (k.shape == kShapePolygon) {
      for (XYCOORD p : {XYCOORD{70, 15}, XYCOORD{60, 40}}) c.SetNextPoint(p);
    }
    c.Begin(&dc);
    bool showed = false;
    for (XYCOORD p : {XYCOORD{30, 40}, XYCOORD{85, 12}, XYCOORD{45, 30}}) {
      c.SetCursorPoint(p);
      c.ShowCursor(&dc);
      showed = showed || dc.Image() != before;
    }
    EXPECT_TRUE(showed) << "kind " << k.kind << " shape " << k.shape;
    c.End(&dc);
    EXPECT_TRUE(dc.Image() == before) << "kind " << k.kind << " shape " << k.shape;
  }
}

}  // namespace
