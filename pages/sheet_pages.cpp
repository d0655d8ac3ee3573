/*
 * Creates a page for each of the six sheet slots and returns them as plain pointers, indexed by
 * the slot constants.
 */
#include "sheet_pages.h"

#include "beam/beam_page.h"
#include "column/column_page.h"
#include "combined_footing/combined_footing_page.h"
#include "footing/footing_page.h"
#include "project_info/project_info_page.h"
#include "slab/slab_page.h"

namespace pages {

std::array<shell::CPropertyPage*, shell::SHEET_PAGE_COUNT> MakeSheetPages() {
  // Empty braces null every slot, so the last constructor below sees five pages and a null in its
  // own slot.
  std::array<shell::CPropertyPage*, shell::SHEET_PAGE_COUNT> pages{};
  pages[kBeamSheetIndex] = new CBeamPage;
  pages[kColumnSheetIndex] = new CColumnPage;
  pages[kSlabSheetIndex] = new CSlabPage;
  pages[kFootingSheetIndex] = new CFootingPage;
  pages[kCfSheetIndex] = new CCombinedFootingPage;
  // The Project Information page opens the reports of the pages before it.
  pages[kProjectInfoSheetIndex] = new CProjectInformation(pages);
  return pages;
}

}  // namespace pages
