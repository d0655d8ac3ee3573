// One design session across the sheet: the Beam page, the combined-footing
// page and the blocks of the pages this build does not provide, written, read
// in full and as a template (settings only).
#include <sstream>

#include "beam/beam_page.h"
#include "cf_page_fixture.h"
#include "project_info/project_info_page.h"
#include "session_file.h"
#include "sheet.h"

using namespace pages;

namespace {

const char* const kOtherBlocks[3] = {
    "##Created by Membrix Module\r\nBeginColumnData\r\nColumnId\r\nC7\r\nColumnDim\r\n300 450 3000\r\n"
    "ColumnFile\r\nColumnOutput.txt\r\nEndColumnData\r\n",
    "##Created by Membrix Module\r\nBeginSlabData\r\nSlabDim\r\n3.5 4.2 150\r\nSlabType\r\n   4\r\nEndSlabData\r\n",
    "##Created by Membrix Module\r\nBeginFootData\r\nFootId\r\nF2\r\nFootDim\r\n1.2 1.5   0.6 \r\nEndFootData\r\n",
};

class CombinedFootingSessionTest : public CfPageTest {
 protected:
  // A sheet of a Beam page, a combined-footing page and the information page.
  std::unique_ptr<shell::CVarekSheet> Sheet(CCombinedFootingPage** cf) {
    std::array<shell::CPropertyPage*, shell::SHEET_PAGE_COUNT> pages{};
    pages[0] = new CBeamPage;
    *cf = new CCombinedFootingPage;
    (*cf)->InitDialog();
    pages[4] = *cf;
    pages[5] = new CProjectInformation(pages);
    return std::make_unique<shell::CVarekSheet>("Varek", pages);
  }
};

TEST_F(CombinedFootingSessionTest, FiveBlocksWrittenAndReadInFullAndAsATemplate) {
  CCombinedFootingPage* cf = nullptr;
  auto sheet = Sheet(&cf);
  auto* name = platform::FindControlAs<QLineEdit>(cf, IDC_CF_NAME);
  ASSERT_NE(name, nullptr);
  cf->OnFootingSelChange(2);
  platform::FindControlAs<QLineEdit>(cf, IDC_CF_WIDTH)->setText("1750");
  CFootSettings.TopCover = 45;

  std::ostringstream first;
  ASSERT_TRUE(shell::WriteSession(sheet->SessionBlocks(), first));
  // The blocks of the pages not in this build, in their places.
  std::string session = first.str();
  const std::size_t cfoot = session.find("##Created by Membrix Module\r\nBeginCFootData");
  ASSERT_NE(cfoot, std::string::npos);
  session.insert(cfoot, std::string(kOtherBlocks[0]) + kOtherBlocks[1] + kOtherBlocks[2]);

  VarekResetState();
  CCombinedFootingPage* again = nullptr;
  auto full = Sheet(&again);
  std::istringstream in(session);
  shell::ReadSession(full->SessionBlocks(), in, 0);
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(CurrentCFoot, 2);
  EXPECT_EQ(again->Footings()[2].Width, 1750);
  EXPECT_EQ(CFootSettings.TopCover, 45);
  std::ostringstream out;
  ASSERT_TRUE(shell::WriteSession(full->SessionBlocks(), out));
  EXPECT_EQ(out.str(), session);

  // A template: the settings, not the footings nor the footing shown.
  VarekResetState();
  CCombinedFootingPage* fromTemplate = nullptr;
  auto templ = Sheet(&fromTemplate);
  std::istringstream again2(session);
  shell::ReadSession(templ->SessionBlocks(), again2, 1);
  EXPECT_EQ(CFootSettings.TopCover, 45);
  EXPECT_EQ(CurrentCFoot, 0);
  EXPECT_EQ(fromTemplate->Footings()[2].Width, 0);
}

}  // namespace
