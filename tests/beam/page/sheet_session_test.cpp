// The sheet's session with the Beam page and four blocks that no page of this
// build provides: they survive a load and a Save byte for byte; the pages are
// told when the whole session was read.
#include <sstream>

#include "beam_fixture.h"
#include "session.h"
#include "sheet.h"

using namespace pages;

namespace {

const char* const kOtherBlocks[4] = {
    "##Created by Membrix Module\r\nBeginColumnData\r\nColumnId\r\nC7\r\nColumnDim\r\n300 450 3000\r\n"
    "ColumnFile\r\nColumnOutput.txt\r\nEndColumnData\r\n",
    "##Created by Membrix Module\r\nBeginSlabData\r\nSlabDim\r\n3.5 4.2 150\r\nSlabType\r\n   4\r\nEndSlabData\r\n",
    "##Created by Membrix Module\r\nBeginFootData\r\nFootId\r\nF2\r\nFootDim\r\n1.2 1.5   0.6 \r\nEndFootData\r\n",
    "##Created by Membrix Module\r\nBeginCFootData\r\nCFootName\r\nCF1\r\nCFootCols\r\n2 3.6\r\n"
    "EndCFootData\r\n",
};

// A Beam page that counts the sheet's loaded-session calls.
class CountingBeamPage : public CBeamPage {
 public:
  void SessionLoaded() override { ++loaded; }
  int loaded = 0;
};

}  // namespace

class SheetSessionTest : public BeamPageTest {};

TEST_F(SheetSessionTest, FiveBlockSessionKeepsTheBlocksWithoutAPage) {
  TypeWorkedBeam();
  std::string session = WriteBlock();
  for (const char* block : kOtherBlocks) session += block;

  auto* beam = new CountingBeamPage;
  shell::CVarekSheet sheet("Varek", {beam, nullptr, nullptr, nullptr, nullptr, nullptr});
  ASSERT_EQ(sheet.SessionBlocks().size(), 5u);
  std::istringstream in(session);
  shell::ReadSession(sheet.SessionBlocks(), in, 0);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  sheet.SessionLoaded();
  EXPECT_EQ(beam->loaded, 1);
  EXPECT_EQ(sheet.IsNewSession(), 0);

  std::ostringstream out;
  ASSERT_TRUE(shell::WriteSession(sheet.SessionBlocks(), out));
  EXPECT_EQ(out.str(), session);

  // A template (settings-only) read keeps nothing of the other blocks.
  shell::CVarekSheet fresh("Varek", {new CBeamPage, nullptr, nullptr, nullptr, nullptr, nullptr});
  std::istringstream again(session);
  shell::ReadSession(fresh.SessionBlocks(), again, 1);
  std::ostringstream written;
  ASSERT_TRUE(shell::WriteSession(fresh.SessionBlocks(), written));
  EXPECT_EQ(written.str().find("BeginColumnData"), std::string::npos);
}

TEST_F(SheetSessionTest, AbsentBlockLeavesTheNextOneToItsReader) {
  // No column block: the slab block that follows is still kept.
  std::string session = WriteBlock();
  session += kOtherBlocks[1];
  shell::CVarekSheet sheet("Varek", {new CBeamPage, nullptr, nullptr, nullptr, nullptr, nullptr});
  std::istringstream in(session);
  shell::ReadSession(sheet.SessionBlocks(), in, 0);
  std::ostringstream out;
  ASSERT_TRUE(shell::WriteSession(sheet.SessionBlocks(), out));
  EXPECT_EQ(out.str(), session);
  EXPECT_TRUE(Messages().empty());
}
