// Checks that a window shows every text whole at its default size: labels,
// buttons, lists (every entry), edits, group captions and tabs fit their
// controls, no two sibling controls overlap, and no control is shorter than
// its font's line height.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

namespace layout_check {

// The faults of every visible control below top, each naming the control.
std::vector<std::string> Faults(QWidget* top);

// Shows the window offscreen at its default size and lets its layouts settle.
void ShowAtDefaultSize(QWidget* top);

// Renders the window to layout-images/<name>.png in the working folder.
void SaveImage(QWidget* top, const std::string& name);

}  // namespace layout_check
