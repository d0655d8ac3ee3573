// The beam's block of the design session through the page: a round trip, the
// settings-only read, identifiers as typed, values the edits refuse. The
// block itself, without Qt: tests/beam/core/beam_block_test.cpp.
#include <sstream>

#include "beam_fixture.h"
#include "session_block.h"

using namespace pages;

namespace {

std::string Write(CBeamPage& page) {
  std::ostringstream out;
  shell::SessionWriter w(out);
  page.WriteBlock(w);
  EXPECT_TRUE(w.ok());
  return out.str();
}

bool Read(CBeamPage& page, const std::string& text, bool settingsOnly = 0) {
  std::istringstream in(text);
  shell::SessionReader r(in);
  return page.ReadBlock(r, settingsOnly);
}

}  // namespace

TEST_F(BeamPageTest, BlockHoldsTheTypedInputsAndReadsBackUnchanged) {
  TypeWorkedBeam(UNITS_KN_M);
  page->OnDesign();
  // Typed after the Design: the block carries what the page shows now.
  Type(IDC_BEAM_ID, QStringLiteral("B7"));
  Type(IDC_BEAM_MID_SAGGING, -12.5);
  BeamSettings.Ductile = 1;
  const std::string first = Write(*page);
  EXPECT_NE(first.find("BeamId\r\nB7\r\n"), std::string::npos);
  EXPECT_NE(first.find("BeamDim\r\n4.000000 0.230000 0.450000\r\n"), std::string::npos);
  EXPECT_NE(first.find("BeamMid\r\n0.000000 -12.500000 0.000000 0.000000\r\n"), std::string::npos);

  VarekResetState();
  auto fresh = std::make_unique<CBeamPage>();
  ASSERT_TRUE(Read(*fresh, first));
  // Unconverted until the next Design.
  EXPECT_FLOAT_EQ(fresh->Inputs().breadth, 0.23f);
  EXPECT_EQ(UnitsIndex[MEMBER_BEAM], UNITS_KN_M);
  fresh->InitDialog();
  EXPECT_EQ(fresh->Control<QLineEdit>(IDC_BEAM_BREADTH)->text().toStdString(), "0.23");
  EXPECT_EQ(Write(*fresh), first);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(BeamPageTest, SettingsOnlyReadKeepsTheBeam) {
  TypeWorkedBeam();
  std::string block = Write(*page);
  Type(IDC_BEAM_ID, QStringLiteral("B9"));
  Type(IDC_BEAM_BREADTH, 300);
  BeamSettings.ClearCover = 40;
  std::string other = block;
  other.replace(other.find("B1\r\n"), 4, "X5\r\n");
  ASSERT_TRUE(Read(*page, other, 1));
  EXPECT_EQ(Text(IDC_BEAM_ID), "B9");
  EXPECT_EQ(Text(IDC_BEAM_BREADTH), "300");
  EXPECT_DOUBLE_EQ(BeamSettings.ClearCover, 25);
}

TEST_F(BeamPageTest, IdentifierWithABlankComesBackAsItsFirstWord) {
  // The identifier edit accepts blanks; the block must still read whole, its
  // settings included.
  TypeWorkedBeam(UNITS_KN_M);
  Type(IDC_BEAM_ID, QStringLiteral("B 12"));
  BeamSettings.Layers = 3;
  const std::string block = Write(*page);
  ASSERT_NE(block.find("BeamId\r\nB 12\r\n"), std::string::npos);

  VarekResetState();
  CBeamPage fresh;
  EXPECT_TRUE(Read(fresh, block));
  EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages()[0]);
  EXPECT_EQ(fresh.Inputs().id, "B");
  EXPECT_EQ(UnitsIndex[MEMBER_BEAM], UNITS_KN_M);
  EXPECT_EQ(BeamSettings.Layers, 3);
}

TEST_F(BeamPageTest, OverLongIdentifierDoesNotCostTheBlock) {
  // Design is disabled by the long identifier, but the session is still saved.
  TypeWorkedBeam(UNITS_KN_M);
  Type(IDC_BEAM_ID, QString(60, QLatin1Char('K')));
  BeamSettings.Legs = 4;
  const std::string block = Write(*page);

  VarekResetState();
  CBeamPage fresh;
  EXPECT_TRUE(Read(fresh, block));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(fresh.Inputs().id, std::string(49, 'K'));
  EXPECT_EQ(UnitsIndex[MEMBER_BEAM], UNITS_KN_M);
  EXPECT_EQ(BeamSettings.Legs, 4);
}

TEST_F(BeamPageTest, InputRefusedByItsEditStillReadsBack) {
  // A positive sagging moment and a negative breadth keep Design disabled;
  // saving the session with them must not lose the settings after them.
  TypeWorkedBeam();
  BeamSettings.Legs = 4;
  BeamSettings.ShearRound = 50;
  ExpectRefusedValuesReadBack({{IDC_BEAM_MID_SAGGING, "3"}, {IDC_BEAM_BREADTH, "-230"}});
  EXPECT_EQ(BeamSettings.Legs, 4);
  EXPECT_EQ(BeamSettings.ShearRound, 50);
}
