// A beam identifier with letters beyond ASCII keeps them through the design
// session, the report and the drawing: text is UTF-8 everywhere.
#include <string>

#include "beam_fixture.h"
#include "recording_dc.h"

using namespace pages;

TEST_F(BeamPageTest, NonAsciiIdentifierSurvivesSessionReportAndDrawing) {
  const QString id = QString::fromUtf8("Träger1");
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  TypeWorkedBeam();
  Type(IDC_BEAM_ID, id);
  ASSERT_EQ(Edit(IDC_BEAM_ID)->text(), id) << "the identifier edit takes the letter";
  page->OnDesign();
  ASSERT_TRUE(page->HasDesign());

  // The drawing names the beam as typed.
  auto dc = Paint();
  bool named = false;
  for (const auto& c : dc->Of(DrawCall::Text)) named |= c.text.find("Träger1") != std::string::npos;
  EXPECT_TRUE(named);

  // The report row carries it whole.
  page->OnSave();
  EXPECT_NE(testing_support::ReadFile(dir / "BeamOutput.txt").find("Beam ID - Träger1"), std::string::npos);

  // Saved and loaded twice, it is still the same text.
  std::string block = WriteBlock();
  for (int i = 0; i < 2; ++i) {
    auto next = std::make_unique<CBeamPage>();
    next->InitDialog();
    ASSERT_TRUE(ReadBlock(*next, block));
    EXPECT_EQ(next->Control<QLineEdit>(IDC_BEAM_ID)->text(), id) << "load " << i + 1;
    block = WriteBlock(*next);
  }
  EXPECT_NE(block.find("\r\nTräger1\r\n"), std::string::npos);
}
