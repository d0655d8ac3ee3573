// The beam's block of the design session without Qt: the golden start block,
// hostile blocks, the bar list's end and value lines that read like keys.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "beam/beam_block.h"
#include "state.h"
#include "test_support.h"

using namespace pages;

namespace {

// Everything a block reads into, from the records' start values.
struct Beam {
  BeamInputs in;
  BeamSettingsRecord st = BeamSettings;
  int units = UnitsIndex[MEMBER_BEAM];

  std::string Write() const {
    std::ostringstream out;
    shell::SessionWriter w(out);
    WriteBeamBlock(w, in, st, units);
    EXPECT_TRUE(w.ok());
    return out.str();
  }
  bool Read(const std::string& text, bool settingsOnly = 0) {
    std::istringstream is(text);
    shell::SessionReader r(is);
    BeamSettingsSet read{units, st};
    const bool ok = ReadBeamBlock(r, settingsOnly, in, read);
    st = read.record;
    units = read.units;
    return ok;
  }
};

std::vector<std::string> Messages() { return testing_support::TestServices().messages.Texts(); }

const char* const kDefaultBlock =
    "##Created by Membrix Module\r\n"
    "BeginBeamData\r\n"
    "BeamId\r\nB1\r\n"
    "BeamParam\r\n1 0 0 1 0 2 0 1\r\n"
    "BeamDim\r\n0.000000 0.000000 0.000000\r\n"
    "BeamLeft\r\n0.000000 0.000000 0.000000 0.000000\r\n"
    "BeamMid\r\n0.000000 0.000000 0.000000 0.000000\r\n"
    "BeamRight\r\n0.000000 0.000000 0.000000 0.000000\r\n"
    "BeamSet\r\n0 25.000000 150.000000 3000.000000 3000.000000 0.000000\r\n25 12 20.000000 25 0 1 0 0\r\n"
    "BeamRein\r\n    0     0     1     2\r\n"
    "BeamFile\r\nBeamOutput.txt\r\n"
    "BeamBar\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    0\r\n    0\r\n    0\r\n    0\r\n"
    "EndBeamData\r\n";

}  // namespace

TEST(BeamBlock, DefaultBlockIsGolden) { EXPECT_EQ(Beam().Write(), std::string(kDefaultBlock)); }

// Each damaged block fails with the message once, naming what is damaged;
// nothing of the damaged value is stored, so the start values stand.
TEST(BeamBlock, HostileBlocksAreRefusedAndTheDefaultsKept) {
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    const char* damage;
  } cases[] = {
      {"zero round-off", "25 12 20.000000 25 0 1 0 0", "25 12 20.000000 0 0 1 0 0", "Damaged: BeamSet."},
      {"layers", "    0     0     1     2", "    0     0     9     2", "Damaged: BeamRein."},
      {"bar index", "    0     0     1     2", "   77     0     1     2", "Damaged: BeamRein."},
      {"unit system", "1 0 0 1 0 2 0 1", "7 0 0 1 0 2 0 1", "Damaged: BeamParam."},
      {"short line", "1 0 0 1 0 2 0 1", "1 0 0 1", "Damaged: BeamParam."},
      {"not a number", "0.000000 0.000000 0.000000\r\nBeamLeft", "0.000000 nan 0.000000\r\nBeamLeft",
       "Damaged: breadth (BeamDim)."},
      {"report path", "BeamOutput.txt", "../../etc/passwd", "Damaged: BeamFile."},
      {"report name too long", "BeamOutput.txt",
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
       "Damaged: BeamFile."},
      {"flag", "    1\r\n    0\r\n    0\r\n    0\r\n    0\r\nEnd", "    1\r\n    0\r\n    0\r\n    0\r\n    5\r\nEnd",
       "Damaged: flag 13 (BeamBar)."},
      {"no bar in use", "BeamBar\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1",
       "BeamBar\r\n    0\r\n    0\r\n    0\r\n    0\r\n    0\r\n    0\r\n    0\r\n    0\r\n    0",
       "Damaged: no bar in use (BeamBar)."},
      {"beyond single precision", "BeamMid\r\n0.000000 0.000000", "BeamMid\r\n0.000000 -1e39",
       "Damaged: sagging moment (BeamMid)."},
      {"missing value line", "    0\r\nEndBeamData", "    0\r\nBeamRein\r\nEndBeamData", "Damaged: BeamRein."},
      {"no end", "EndBeamData\r\n", "", "The block has no end line."},
  };
  const std::string golden = std::string(kDefaultBlock);
  for (const auto& c : cases) {
    VarekResetState();
    testing_support::TestServices().messages.shown.clear();
    std::string block = golden;
    size_t at = block.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    block.replace(at, std::strlen(c.from), c.to);
    Beam fresh;
    EXPECT_FALSE(fresh.Read(block)) << c.what;
    ASSERT_EQ(Messages().size(), 1u) << c.what;
    EXPECT_EQ(Messages()[0], std::string("Error reading beam data.\n") + c.damage) << c.what;
    EXPECT_EQ(testing_support::TestServices().messages.shown[0].style & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(fresh.Write(), golden) << c.what;  // the defaults stand
  }
}

// A damaged value costs only itself: the values beside it on its line and
// every line after it are read.
TEST(BeamBlock, ReadingGoesOnPastADamagedValue) {
  Beam saved;
  saved.in.span = 4000;
  saved.in.breadth = 230;
  saved.in.depth = 450;
  saved.in.actions[BEAM_LEFT][ACTION_HOGGING] = 50;
  saved.in.actions[BEAM_LEFT][ACTION_SAGGING] = -30;
  saved.in.actions[BEAM_LEFT][ACTION_SHEAR] = 40;
  saved.st.Legs = 4;
  std::string block = saved.Write();
  block.replace(block.find("230.000000"), 10, "nan");
  Beam read;
  read.in.breadth = 7;  // what the page held
  EXPECT_FALSE(read.Read(block));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Error reading beam data.\nDamaged: breadth (BeamDim)."});
  EXPECT_EQ(read.in.breadth, 7);
  EXPECT_EQ(read.in.span, 4000);
  EXPECT_EQ(read.in.depth, 450);
  EXPECT_EQ(read.in.actions[BEAM_LEFT][ACTION_HOGGING], 50);
  EXPECT_EQ(read.in.actions[BEAM_LEFT][ACTION_SAGGING], -30);
  EXPECT_EQ(read.in.actions[BEAM_LEFT][ACTION_SHEAR], 40);
  EXPECT_EQ(read.st.Legs, 4);
}

// Sizes and actions that the page's edits refuse are read as saved: the page
// shows them refused and Design waits for a correction.
TEST(BeamBlock, ValuesRefusedByTheEditsAreReadAsSaved) {
  Beam saved;
  saved.in.breadth = -230;
  saved.in.actions[BEAM_MID][ACTION_SAGGING] = 3;
  saved.st.Legs = 4;
  const std::string block = saved.Write();
  Beam read;
  EXPECT_TRUE(read.Read(block));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(read.in.breadth, -230);
  EXPECT_EQ(read.in.actions[BEAM_MID][ACTION_SAGGING], 3);
  EXPECT_EQ(read.st.Legs, 4);
  EXPECT_EQ(read.Write(), block);
}

TEST(BeamBlock, ShortBarListDoesNotSwallowTheEndLine) {
  std::string block = std::string(kDefaultBlock);
  block.replace(block.find("    0\r\nEndBeamData"), 7, "");  // 12 flags
  block += "##Created by Membrix Module\r\nBeginColumnData\r\n";
  EXPECT_TRUE(Beam().Read(block));
  EXPECT_TRUE(Messages().empty());
}

TEST(BeamBlock, KeyIsNeverTakenForAValue) {
  // The identifier's value line is lost: the key after it does not become
  // the identifier, and the block is damaged.
  std::string block = std::string(kDefaultBlock);
  block.replace(block.find("BeamId\r\nB1\r\n"), 12, "BeamId\r\n");
  Beam b;
  EXPECT_FALSE(b.Read(block));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Error reading beam data.\nDamaged: BeamId."});
  EXPECT_NE(b.in.id, "BeamParam");
}
