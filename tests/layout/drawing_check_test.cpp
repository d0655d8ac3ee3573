// The drawing check itself: its text boxes are where the Qt device context
// paints the texts, and it finds the faults a reader sees on screen.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <functional>
#include <string>

#include "drawing.h"
#include "drawing_check.h"
#include "qpainter_dc.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Every alignment and direction a drawing uses: the ink the device context
// paints lies inside the check's box for the call, and spans most of it along
// the text (so the box is not merely large).
TEST(DrawingCheck, TextBoxesHoldTheInkTheDeviceContextPaints) {
  for (unsigned horizontal : {TA_LEFT, TA_CENTER, TA_RIGHT})
    for (unsigned vertical : {TA_TOP, TA_BASELINE, TA_BOTTOM})
      for (int upright : {0, 1})
        for (int underline : {0, 1}) {
          const unsigned align = horizontal | vertical;
          const std::string what = std::to_string(align) + (upright ? " vertical" : "") + (underline ? " underlined" : "");
          RecordingDC recorded;
          ImageDC painted(300, 300);
          recorded.metrics = [&](const LOGFONT& f, std::string_view t) {
            return layout_check::FontTextExtent(f, t, &painted.Image());
          };
          for (DeviceContext* dc : {static_cast<DeviceContext*>(&recorded), static_cast<DeviceContext*>(&painted)})
            DrawWindowText(dc, 15, RGB(0, 0, 0), 150, 150, upright, "Hg 500 C1", underline, align);
          ASSERT_EQ(recorded.calls.size(), 1u);
          const RECT box = layout_check::TextBox(recorded.calls[0], &painted.Image());
          int left = 300, top = 300, right = -1, bottom = -1;
          for (int x = 0; x < 300; ++x)
            for (int y = 0; y < 300; ++y)
              if (painted.PixelAt(x, y) != kWhite) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
              }
          ASSERT_GE(right, 0) << what;
          EXPECT_GE(left, box.left) << what;
          EXPECT_GE(top, box.top) << what;
          EXPECT_LT(right, box.right) << what;
          EXPECT_LT(bottom, box.bottom) << what;
          const double along = upright ? bottom - top + 1 : right - left + 1;
          const double boxAlong = upright ? box.bottom - box.top : box.right - box.left;
          EXPECT_GT(along, 0.8 * boxAlong) << what;
        }
}

// Small drawings with one kind of fault each (or none), in a frame of 20 .. 280.
TEST(DrawingCheck, FindsWhatAReaderSeesOnScreen) {
  const RECT frame{20, 20, 280, 280};
  const COLORREF ink = RGB(0, 0, 0);
  const struct {
    const char* name;
    std::function<void(DeviceContext&)> paint;
    const char* fault;  // a part of every fault expected, or none for a clean drawing
  } cases[] = {
      {"a figure centred between ticks with a few pixels to spare is struck by them",
       [&](DeviceContext& dc) {
         const int w = WindowTextExtent(&dc, 15, "500").cx;
         DrawDimension(100, 100, 100 + w + 6, 100, ink, PS_SOLID, &dc, 1, "500", ink, 15, 0, 0, 0);
       },
       "crosses text \"500\""},
      {"a figure well clear of its ticks",
       [&](DeviceContext& dc) {
         DrawDimension(60, 100, 200, 100, ink, PS_SOLID, &dc, 1, "500", ink, 15, 0, 0, kDimensionTextFitted);
       },
       nullptr},
      // Fitted figures at the shortest lengths that still take them between
      // the ticks, and a pixel shorter (beyond the end), across and upright,
      // with thin and wide pens: never struck.
      {"fitted figures at the edge of fitting",
       [&](DeviceContext& dc) {
         const int w = WindowTextExtent(&dc, 15, "500").cx;
         for (int pen : {1, 3})
           for (int shorter : {0, 1}) {
             const int length = w + 2 * (15 / 2 + (pen + 1) / 2 + 1) - shorter;
             const int i = 2 * (pen / 3) + shorter;
             DrawDimension(30, 40 + 40 * i, 30 + length, 40 + 40 * i, ink, PS_SOLID, &dc, pen, "500", ink, 15, 0, 0,
                           kDimensionTextFitted);
             DrawDimension(140 + 35 * i, 160, 140 + 35 * i, 160 + length, ink, PS_SOLID, &dc, pen, "500", ink, 15, 0,
                           0, kDimensionTextFitted);
           }
       },
       nullptr},
      {"a text over the frame's top edge",
       [&](DeviceContext& dc) { DrawWindowText(&dc, 15, ink, 100, 12, 0, "3000", 0, TA_LEFT); }, "leaves the frame"},
      {"two texts over each other",
       [&](DeviceContext& dc) {
         DrawWindowText(&dc, 15, ink, 100, 100, 0, "500", 0, TA_LEFT);
         DrawWindowText(&dc, 15, ink, 110, 108, 0, "C1", 0, TA_LEFT);
       },
       "overlaps"},
      {"a wide line along a text's edge reaches its glyphs",
       [&](DeviceContext& dc) {
         DrawWindowText(&dc, 15, ink, 100, 100, 0, "500", 0, TA_LEFT);
         DrawLine(80, 99, 160, 99, ink, PS_SOLID, &dc, 5);
       },
       "crosses text \"500\""},
      {"a thin line along a text's edge",
       [&](DeviceContext& dc) {
         DrawWindowText(&dc, 15, ink, 100, 100, 0, "500", 0, TA_LEFT);
         DrawLine(80, 100, 160, 100, ink, PS_SOLID, &dc, 1);
       },
       nullptr},
      {"a polyline through a text",
       [&](DeviceContext& dc) {
         DrawWindowText(&dc, 15, ink, 100, 100, 0, "500", 0, TA_LEFT);
         HPEN pen = CreatePen(PS_SOLID, 2, ink);
         HGDIOBJ old = dc.SelectObject(pen);
         const POINT chain[] = {{60, 150}, {110, 105}, {200, 150}};
         dc.Polyline(chain, 3);
         dc.SelectObject(old);
         DeleteObject(pen);
       },
       "crosses text \"500\""},
      {"a leader's shoulder ending at its label",
       [&](DeviceContext& dc) {
         DrawAnnotation(60, 160, 100, 120, ink, PS_SOLID, &dc, 1, "16# @ 125 c/c", ink, 14, 0, 1, TA_LEFT);
       },
       nullptr},
  };
  for (const auto& c : cases) {
    ImageDC screen(300, 300);
    RecordingDC recorded;
    recorded.metrics = [&](const LOGFONT& f, std::string_view t) {
      return layout_check::FontTextExtent(f, t, &screen.Image());
    };
    c.paint(recorded);
    const auto faults = layout_check::DrawingFaults(recorded.calls, frame, &screen.Image());
    if (!c.fault) {
      EXPECT_TRUE(faults.empty()) << c.name << ": " << (faults.empty() ? "" : faults.front());
      continue;
    }
    ASSERT_FALSE(faults.empty()) << c.name;
    for (const std::string& f : faults) EXPECT_NE(f.find(c.fault), std::string::npos) << c.name << ": " << f;
  }
}

}  // namespace
