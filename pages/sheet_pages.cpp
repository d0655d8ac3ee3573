#include "sheet_pages.h"

#include "beam/beam_page.h"
#include "column/column_page.h"
#include "slab/slab_page.h"

namespace pages {

std::array<shell::CPropertyPage*, shell::SHEET_PAGE_COUNT> MakeSheetPages() {
  std::array<shell::CPropertyPage*, shell::SHEET_PAGE_COUNT> pages{};
  pages[0] = new CBeamPage;
  pages[1] = new CColumnPage;
  pages[kSlabSheetIndex] = new CSlabPage;
  return pages;
}

}  // namespace pages
