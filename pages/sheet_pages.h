// The pages of the main sheet, in sheet order, as the program shows them.
#pragma once

#include <array>

#include "sheet.h"

namespace pages {

// New pages for the six sheet slots; a slot left empty gets the sheet's empty
// frame with the slot's tab text.
std::array<shell::CPropertyPage*, shell::SHEET_PAGE_COUNT> MakeSheetPages();

}  // namespace pages
