#include "sheet_pages.h"

#include "beam/beam_page.h"

namespace pages {

std::array<shell::CPropertyPage*, shell::SHEET_PAGE_COUNT> MakeSheetPages() {
  std::array<shell::CPropertyPage*, shell::SHEET_PAGE_COUNT> pages{};
  pages[0] = new CBeamPage;
  return pages;
}

}  // namespace pages
