// The column's block of the design session: the golden default block, a
// round trip, the settings-only read and hostile blocks.
#include <gtest/gtest.h>

#include <sstream>

#include "column/column_block.h"
#include "column_fixture.h"
#include "state.h"

using namespace pages;

namespace {

std::string Write(const ColumnInputs& in, int units) {
  std::ostringstream out;
  shell::SessionWriter w(out);
  WriteColumnBlock(w, in, ColumnSettings, units);
  EXPECT_TRUE(w.ok());
  return out.str();
}

struct Read {
  bool ok;
  bool member;
  ColumnInputs inputs;
  int units;
};

Read ReadText(const std::string& text, bool settingsOnly, ColumnInputs inputs = {}) {
  std::istringstream in(text);
  shell::SessionReader reader(in);
  Read r{false, false, inputs, UnitsIndex[MEMBER_COLUMN]};
  // The settings and the identifier go to the records, the unit system to r.
  ColumnSettingsSet read = CurrentColumnSettings();
  r.ok = ReadColumnBlock(reader, settingsOnly, r.inputs, read, &r.member);
  r.units = read.units;
  read.units = UnitsIndex[MEMBER_COLUMN];
  StoreColumnRead(r.inputs, read, r.member);
  return r;
}

TEST(ColumnBlock, DefaultBlockIsGolden) {
  testing_support::ExpectGolden("column/golden/default_block.txt", Write(ColumnInputs{}, UnitsIndex[MEMBER_COLUMN]));
}

// The round-off list selects the percentage the designs use: a block saved
// while a new project used 20 % with "30" selected reads with "20"; a
// percentage that is no entry of the list keeps the selection saved.
TEST(ColumnBlock, RoundOffSelectionFollowsThePercentageInForce) {
  struct Case {
    const char* set;
    float percent;
    int index;
  } cases[] = {{"25 0 0 20.000000 1 0 0 1 0", 20, 0}, {"25 0 0 50 5 0 0 1 0", 50, 3}, {"25 0 0 35 5 0 0 1 0", 35, 5}};
  const std::string golden = Write(ColumnInputs{}, UNITS_N_MM);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    VarekResetState();
    std::string block = golden;
    const std::string saved = "25 0 0 20.000000 0 0 0 1 0";
    block.replace(block.find(saved), saved.size(), c.set);
    ASSERT_TRUE(ReadText(block, 1).ok);
    EXPECT_EQ(ColumnSettings.RoundOffPercent, c.percent);
    EXPECT_EQ(ColumnSettings.RoundOffIndex, c.index);
  }
}

TEST(ColumnBlock, WriteReadWriteIsIdentical) {
  ColumnInputs in = column_test::WorkedColumn(UNITS_KN_M);
  in.My = -42.5f;
  ColumnSettings.Colour = 1;
  ColumnSettings.OutputKind = 1;
  ColumnSettings.MinSpacing = 40;
  ColumnSettings.MainDiaCount = ColumnSettings.LinkDiaCount = 9;
  ColumnSettings.MainDiaIndex = 4;
  ColumnSettings.LinkDiaIndex = 1;
  ColumnSettings.RoundOffIndex = 3;
  ColumnSettings.RoundOffPercent = 50;
  ColumnSettings.LinkRoundIndex = 4;
  ColumnSettings.Arrangement = 2;
  std::snprintf(ColumnSettings.OutputFile, sizeof ColumnSettings.OutputFile, "Cols.txt");
  ColumnSettings.BarInUse[10] = 1;
  const std::string first = Write(in, UNITS_KN_M);

  VarekResetState();
  Read r = ReadText(first, 0);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.member);
  EXPECT_EQ(r.units, UNITS_KN_M);
  EXPECT_EQ(r.inputs.id, "C7");
  EXPECT_STREQ(ColumnData.ColumnId, "C7");
  EXPECT_EQ(r.inputs.concrete, 2);
  EXPECT_EQ(ColumnSettings.ConcreteIndex, 2);
  EXPECT_EQ(ColumnSettings.OutputKind, 1);
  EXPECT_EQ(ColumnSettings.LinkRound, 75);
  EXPECT_EQ(ColumnSettings.BarInUse[10], 1);
  EXPECT_STREQ(ColumnSettings.OutputFile, "Cols.txt");
  EXPECT_EQ(Write(r.inputs, r.units), first);
}

TEST(ColumnBlock, SettingsOnlyReadLeavesTheColumnAlone) {
  ColumnInputs other = column_test::WorkedColumn();
  other.id = "C9";
  ColumnSettings.MinSpacing = 60;
  ColumnSettings.Arrangement = 1;
  const std::string block = Write(other, UNITS_KG_CM);

  VarekResetState();
  ColumnInputs mine;
  mine.id = "K1";
  mine.b = 500;
  Read r = ReadText(block + "trailing line\r\n", 1, mine);
  ASSERT_TRUE(r.ok);
  EXPECT_FALSE(r.member);
  EXPECT_EQ(r.units, UNITS_KG_CM);
  EXPECT_EQ(ColumnSettings.MinSpacing, 60);
  EXPECT_EQ(ColumnSettings.Arrangement, 1);
  EXPECT_EQ(r.inputs.id, "K1");
  EXPECT_EQ(r.inputs.b, 500);
  EXPECT_EQ(r.inputs.P, 0);
  EXPECT_STREQ(ColumnData.ColumnId, "C1");
}

// Inputs that the page's edits refuse (a page may save them as typed) are read
// as saved: the page shows them refused and Design waits for a correction.
// They cost neither the line's other inputs nor the settings after them.
TEST(ColumnBlock, RefusedInputsAreReadAsSavedAndCostNothing) {
  ColumnInputs typed = column_test::WorkedColumn();
  typed.b = -300;
  typed.psf = 1.2f;
  typed.coverD = -5;
  ColumnSettings.MinSpacing = 60;
  ColumnSettings.BarInUse[12] = 1;
  const std::string block = Write(typed, UNITS_N_MM);

  VarekResetState();
  testing_support::TestServices().messages.shown.clear();
  Read r = ReadText(block, 0);
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(testing_support::TestServices().messages.shown.empty());
  EXPECT_EQ(r.inputs.b, -300);
  EXPECT_EQ(r.inputs.D, 450);
  EXPECT_EQ(r.inputs.psf, 1.2f);
  EXPECT_EQ(r.inputs.P, typed.P);
  EXPECT_EQ(r.inputs.coverB, 40);
  EXPECT_EQ(r.inputs.coverD, -5);
  EXPECT_EQ(ColumnSettings.MinSpacing, 60);
  EXPECT_EQ(ColumnSettings.BarInUse[12], 1);
  EXPECT_EQ(Write(r.inputs, UNITS_N_MM), block);
}

// Each hostile line replaces one line of the default block; the block is
// refused with the block's message and nothing of the damaged value is stored.
TEST(ColumnBlock, HostileBlocks) {
  const std::string golden = Write(ColumnInputs{}, 1);
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string s = golden;
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
  };
  struct Case {
    const char* what;
    std::string block;
  } cases[] = {
      {"units 3", replace("    1     1     0     0     0", "3 1 0 0 0")},
      {"concrete grade 6", replace("    1     1     0     0     0", "1 6 0 0 0")},
      {"steel grade 2", replace("    1     1     0     0     0", "1 1 2 0 0")},
      {"four numbers", replace("    1     1     0     0     0", "1 1 0 0")},
      {"infinite depth", replace("230.000000 450.000000", "230 1e39")},
      {"breadth not a number", replace("230.000000 450.000000", "wide 450")},
      {"one load missing", replace("0.000000 0.000000 0.000000 4.000000 1.500000", "0 0 0 4")},
      {"spacing 24", replace("25 0 0 20.000000 0 0 0 1 0", "24 0 0 20 1 0 0 1 0")},
      {"main index 13", replace("25 0 0 20.000000 0 0 0 1 0", "25 13 0 20 1 0 0 1 0")},
      {"main index past its list", replace("25 0 0 20.000000 0 0 0 1 0", "25 5 0 20 1 5 9 1 0")},
      {"diameter count 14", replace("25 0 0 20.000000 0 0 0 1 0", "25 0 0 20 1 14 0 1 0")},
      {"round-off 95 %", replace("25 0 0 20.000000 0 0 0 1 0", "25 0 0 95 1 0 0 1 0")},
      {"round-off index 8", replace("25 0 0 20.000000 0 0 0 1 0", "25 0 0 20 8 0 0 1 0")},
      {"link step index 5", replace("25 0 0 20.000000 0 0 0 1 0", "25 0 0 20 1 0 0 5 0")},
      {"arrangement 3", replace("25 0 0 20.000000 0 0 0 1 0", "25 0 0 20 1 0 0 1 3")},
      {"index not whole", replace("25 0 0 20.000000 0 0 0 1 0", "25 0.5 0 20 1 0 0 1 0")},
      {"report name with a folder", replace("ColumnOutput.txt", "../ColumnOutput.txt")},
      {"identifier of 50 characters", replace("ColumnId\r\nC1", "ColumnId\r\n" + std::string(50, 'C'))},
      {"no diameter in use", replace("    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1",
                                     "    0\r\n    0\r\n    0\r\n    0\r\n    0\r\n    0\r\n    0\r\n    0\r\n    0")},
      {"no end line", golden.substr(0, golden.find("EndColumnData"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VarekResetState();
    testing_support::TestServices().messages.shown.clear();
    ColumnSettings.MinSpacing = 33;
    Read r = ReadText(c.block, 0);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(testing_support::TestServices().messages.shown.size(), 1u);
    // The block's message, with a line naming what was damaged.
    EXPECT_EQ(testing_support::TestServices().messages.shown[0].text.rfind("Error reading column data.\n", 0), 0u);
    // What the refused line would have set stays as it was.
    EXPECT_EQ(UnitsIndex[MEMBER_COLUMN], 1);
    EXPECT_EQ(ColumnSettings.ConcreteIndex, 1);
    EXPECT_EQ(r.inputs.b, 230);
    EXPECT_EQ(r.inputs.psf, 1.5f);
    EXPECT_STREQ(ColumnSettings.OutputFile, "ColumnOutput.txt");
    EXPECT_EQ(ColumnSettings.BarInUse[0], 1);
    if (std::string(c.what).find("spacing") != std::string::npos ||
        std::string(c.what).find("index") != std::string::npos) {
      EXPECT_EQ(ColumnSettings.MinSpacing, 33);
    }
  }
}

}  // namespace
