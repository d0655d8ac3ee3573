// Save and Output of the Column page: the column's report file in the project
// folder ("ColumnOutput.txt" unless the settings name another).
#pragma once

#include <string>

#include "column_drawing.h"
#include "member_core.h"

namespace pages {

// Appends the current column's row (ColumnData) of the report kind in the
// settings; a new file gets the banner first (see AppendMemberReport). The
// row's basis is the last Design's check (engine::ColumnChecks); given what
// the page draws, the bars and ties as drawn follow the row.
ReportSave WriteColumnReport(const ColumnDrawing* drawn = nullptr);
// The bars of a laid-out column as a line of the report: "Main bars:
// 16-20# + 4-12#, 5476 mm2 provided (3.04 %)" ("Main bars: none laid"
// when the layout holds none).
std::string ColumnBarsText(const CColumnSteelDetail& detail);
// Opens the report in the text editor, or tells the user that it is missing.
void OpenColumnReport();

}  // namespace pages
