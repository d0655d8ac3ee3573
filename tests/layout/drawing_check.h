// Checks that a drawing can be read as the screen shows it: every text box
// (the cell the Qt device context fills for the text, with the metrics of the
// device it paints on, placed by its alignment and escapement as that context
// places it) and every line, bar and polygon lies inside the frame (for a
// page: inside the drawing frame's border, under its caption), no two text
// boxes overlap, and no stroke (line, polyline, rectangle edge or polygon
// edge, as wide as its pen) or bar enters a text box by more than the pixel
// round its glyphs, but a line that ends at a text (a leader's shoulder, a
// dimension line at its own figure) by a pixel and a half.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dc.h"
#include "recording_dc.h"

class QPaintDevice;
class QWidget;

namespace layout_check {

// A text's cell as the Qt device context measures it on device (none: the
// default screen).
SIZE FontTextExtent(const LOGFONT& font, std::string_view text, const QPaintDevice* device = nullptr);

// The box a recorded text call covers (right and bottom exclusive), by its
// alignment and escapement, as the Qt device context places it on device.
RECT TextBox(const DrawCall& text, const QPaintDevice* device = nullptr);

// The faults of the recorded calls in frame (drawing coordinates), each
// naming the calls at fault.
std::vector<std::string> DrawingFaults(const std::vector<DrawCall>& calls, const RECT& frame,
                                       const QPaintDevice* device = nullptr);

// Records paint with the metrics of device (the calls returned) and renders
// it into an image of the frame's size, written to
// layout-images/drawing-<name>.png in the working folder. paint draws in
// drawing coordinates; the frame's top-left corner stands at (frame.left,
// frame.top).
std::vector<DrawCall> RecordAndRender(const RECT& frame, const std::string& name,
                                      const std::function<void(DeviceContext&)>& paint,
                                      const QPaintDevice* device = nullptr);

// Writes what widget shows of area (widget coordinates), painted by the
// widget itself as on screen, to layout-images/drawing-<name>.png.
void SaveWidgetArea(QWidget* widget, const RECT& area, const std::string& name);

}  // namespace layout_check
