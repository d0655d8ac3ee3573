// The beam's block of the design session: the golden default block, a round
// trip, the reading modes and hostile blocks.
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

bool Read(CBeamPage& page, const std::string& text, int settingsOnly = 0) {
  std::istringstream in(text);
  shell::SessionReader r(in);
  return page.ReadBlock(r, settingsOnly);
}

std::string Crlf(const std::string& lf) {
  std::string out;
  for (char c : lf) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

const char* const kDefaultBlock =
    "##Created by Membrix Module\n"
    "BeginBeamData\n"
    "BeamId\nB1\n"
    "BeamParam\n1 0 0 1 0 2 0 1\n"
    "BeamDim\n0.000000 0.000000 0.000000\n"
    "BeamLeft\n0.000000 0.000000 0.000000 0.000000\n"
    "BeamMid\n0.000000 0.000000 0.000000 0.000000\n"
    "BeamRight\n0.000000 0.000000 0.000000 0.000000\n"
    "BeamSet\n0 25.000000 150.000000 3000.000000 3000.000000 0.000000\n25 12 20.000000 25 0 1 0 0\n"
    "BeamRein\n    0     0     1     2\n"
    "BeamFile\nBeamOutput.txt\n"
    "BeamBar\n    1\n    1\n    1\n    1\n    1\n    1\n    1\n    1\n    1\n    0\n    0\n    0\n    0\n"
    "EndBeamData\n";

}  // namespace

TEST_F(BeamPageTest, DefaultBlockIsGolden) { EXPECT_EQ(Write(*page), Crlf(kDefaultBlock)); }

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

TEST_F(BeamPageTest, HostileBlocksAreRefusedAndTheDefaultsKept) {
  struct Case {
    const char* what;
    const char* from;
    const char* to;
  } cases[] = {
      {"zero round-off", "25 12 20.000000 25 0 1 0 0", "25 12 20.000000 0 0 1 0 0"},
      {"layers", "    0     0     1     2", "    0     0     9     2"},
      {"bar index", "    0     0     1     2", "   77     0     1     2"},
      {"unit system", "1 0 0 1 0 2 0 1", "7 0 0 1 0 2 0 1"},
      {"short line", "1 0 0 1 0 2 0 1", "1 0 0 1"},
      {"not a number", "0.000000 0.000000 0.000000\r\nBeamLeft", "0.000000 nan 0.000000\r\nBeamLeft"},
      {"report path", "BeamOutput.txt", "../../etc/passwd"},
      {"report name too long", "BeamOutput.txt", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
      {"flag", "    1\r\n    0\r\n    0\r\n    0\r\n    0\r\nEnd", "    1\r\n    0\r\n    0\r\n    0\r\n    5\r\nEnd"},
      {"beyond single precision", "BeamMid\r\n0.000000 0.000000", "BeamMid\r\n0.000000 -1e39"},
      {"missing value line", "    0\r\nEndBeamData", "    0\r\nBeamRein\r\nEndBeamData"},
      {"no end", "EndBeamData\r\n", ""},
  };
  const std::string golden = Crlf(kDefaultBlock);
  for (const auto& c : cases) {
    VarekResetState();
    testing_support::TestServices().messages.shown.clear();
    std::string block = golden;
    size_t at = block.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    block.replace(at, std::strlen(c.from), c.to);
    CBeamPage fresh;
    EXPECT_FALSE(Read(fresh, block)) << c.what;
    ASSERT_EQ(Messages().size(), 1u) << c.what;
    EXPECT_EQ(Messages()[0], "Error reading beam data.");
    EXPECT_EQ(testing_support::TestServices().messages.shown[0].style & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(Write(fresh), golden) << c.what;  // the defaults stand
  }
}

TEST_F(BeamPageTest, ShortBarListDoesNotSwallowTheEndLine) {
  std::string block = Crlf(kDefaultBlock);
  block.replace(block.find("    0\r\nEndBeamData"), 7, "");  // 12 flags
  block += Crlf("##Created by Membrix Module\nBeginColumnData\n");
  EXPECT_TRUE(Read(*page, block));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(BeamPageTest, KeyIsNeverTakenForAValue) {
  // The identifier's value line is lost: the key after it does not become
  // the identifier, and the block is damaged.
  std::string block = Crlf(kDefaultBlock);
  block.replace(block.find("BeamId\r\nB1\r\n"), 12, "BeamId\r\n");
  EXPECT_FALSE(Read(*page, block));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Error reading beam data."});
  EXPECT_NE(page->Inputs().id, "BeamParam");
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
  Type(IDC_BEAM_MID_SAGGING, 3);
  Type(IDC_BEAM_BREADTH, -230);
  BeamSettings.Legs = 4;
  BeamSettings.ShearRound = 50;
  const std::string block = Write(*page);

  VarekResetState();
  CBeamPage fresh;
  EXPECT_TRUE(Read(fresh, block));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(BeamSettings.Legs, 4);
  EXPECT_EQ(BeamSettings.ShearRound, 50);
  fresh.InitDialog();
  EXPECT_EQ(fresh.Control<QLineEdit>(IDC_BEAM_MID_SAGGING)->text().toStdString(), "3");
  EXPECT_EQ(fresh.Control<QLineEdit>(IDC_BEAM_BREADTH)->text().toStdString(), "-230");
  EXPECT_FALSE(fresh.DesignButton()->isEnabled());
}
