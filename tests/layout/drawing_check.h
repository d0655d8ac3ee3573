// Checks that a drawing can be read: every text box (from the font's real
// metrics) and every line lies inside the frame, no two text boxes overlap,
// and no line, rectangle edge, polygon edge or bar crosses a text box, except
// a leader or dimension line that ends at its own text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dc.h"
#include "recording_dc.h"

namespace layout_check {

// A text's cell as the Qt device context draws it, for the font's metrics.
SIZE FontTextExtent(const LOGFONT& font, std::string_view text);

// The box a recorded text call covers (right and bottom exclusive), by its
// alignment and escapement.
RECT TextBox(const DrawCall& text);

// The faults of the recorded calls in frame (drawing coordinates), each
// naming the calls at fault.
std::vector<std::string> DrawingFaults(const std::vector<DrawCall>& calls, const RECT& frame);

// Draws paint twice: into a recording context with the font's metrics (the
// calls returned) and into an image of the frame's size, written to
// layout-images/<name>.png in the working folder. paint draws in drawing
// coordinates; the frame's top-left corner stands at (frame.left, frame.top).
std::vector<DrawCall> RecordAndRender(const RECT& frame, const std::string& name,
                                      const std::function<void(DeviceContext&)>& paint);

}  // namespace layout_check
