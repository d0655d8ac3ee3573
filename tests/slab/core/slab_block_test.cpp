// The slab's block of the design session: the written block, reading it back
// whole and settings only, and damaged or hostile blocks.
#include <gtest/gtest.h>

#include <sstream>

#include "slab/slab_block.h"
#include "slab_fixture.h"
#include "tables.h"
#include "test_support.h"

using namespace pages;
using slab_test::Panel;
using slab_test::Settings;

namespace {

std::string Written(const SlabInputs& in, const SlabSettingsSet& set) {
  std::ostringstream out;
  shell::SessionWriter w(out);
  WriteSlabBlock(w, in, set);
  EXPECT_TRUE(w.ok());
  return out.str();
}

struct ReadResult {
  bool ok;
  SlabInputs in;
  SlabSettingsSet set;
  bool member;
  std::vector<std::string> messages;
  std::string rest;  // what the next block's reader would see
};

ReadResult Read(const std::string& text, bool settingsOnly, SlabInputs in = SlabInputs{},
                SlabSettingsSet set = CurrentSlabSettings()) {
  testing_support::TestServices().messages.shown.clear();
  std::istringstream stream(text);
  shell::SessionReader reader(stream);
  ReadResult r{false, in, set, false, {}, {}};
  r.ok = ReadSlabBlock(reader, settingsOnly, r.in, r.set, &r.member);
  r.messages = testing_support::TestServices().messages.Texts();
  std::string line;
  if (reader.Next(line)) r.rest = line;
  return r;
}

SlabInputs WorkedInputs() {
  SlabInputs in = Panel(3.5f, 4.5f);
  in.selfWeight = 0.00375f;
  return in;
}

const char* const kGolden =
    "##Created by Membrix Module\r\n"
    "BeginSlabData\r\n"
    "SlabId\r\n"
    "S1\r\n"
    "SlabParam\r\n"
    "    1     1     1     0\r\n"
    "SlabDim\r\n"
    "4500.000000 3500.000000 20.000000 150.000000\r\n"
    "SlabLoad\r\n"
    // The live load 5 x 0.001f is the float just above 0.005: written so
    // that it reads back as itself.
    "0.000000 0.001500 0.0050000004 0.001000 0.003750 0.000000\r\n"
    "SlabDes\r\n"
    "    0 1.500000     1     0     0\r\n"
    "SlabSet\r\n"
    "0 0.300000 2 25 0 8.000000\r\n"
    "SlabFile\r\n"
    "SlabOutput.txt\r\n"
    "SlabBar\r\n"
    "    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n    1\r\n"
    "    0\r\n    0\r\n    0\r\n    0\r\n"
    "EndSlabData\r\n";

// The block text with one line (counted from 0) replaced.
std::string WithLine(int index, const std::string& replacement, std::string text = kGolden) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) start = text.find("\r\n", start) + 2;
  const std::size_t end = text.find("\r\n", start);
  return text.substr(0, start) + replacement + text.substr(end);
}

}  // namespace

TEST(SlabBlock, WrittenBlockIsTheGolden) {
  EXPECT_EQ(Written(WorkedInputs(), Settings()), kGolden);
  // An identifier that would not read back is written readable: a blank one
  // as S1, an over-long one cut to the record's 49 characters.
  SlabInputs in = WorkedInputs();
  in.id = "   ";
  EXPECT_NE(Written(in, Settings()).find("SlabId\r\nS1\r\n"), std::string::npos);
  in.id = std::string(60, 'x');
  EXPECT_NE(Written(in, Settings()).find("SlabId\r\n" + std::string(49, 'x') + "\r\n"), std::string::npos);
}

TEST(SlabBlock, RoundTripAndSettingsOnly) {
  SlabInputs in = WorkedInputs();
  in.id = "P7";
  in.extra = 0.0005f;
  in.waterproof = 0.00025f;
  in.panelIndex = 8;
  in.psf = 1.7f;
  in.checkDeflection = 0;
  SlabSettingsSet set = Settings(2);
  set.record.Colour = 1;
  set.record.ShortBarIndex = 3;
  set.record.LongBarIndex = 2;
  set.record.CurtailIndex = 2;
  set.curtailRatio = 0.40f;
  set.record.SpacingRoundIndex = 5;
  set.spacingRound = 75;
  set.record.DistributionBarIndex = 1;
  set.distributionBarDia = 10;
  std::snprintf(set.record.OutputFile, sizeof set.record.OutputFile, "%s", "Slabs-2.txt");
  set.record.BarInUse[9] = 1;
  set.record.BarInUse[0] = 0;
  const std::string text = Written(in, set) + "##Created by Membrix Module\r\nBeginFootData\r\n";

  ReadResult r = Read(text, 0);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_TRUE(r.member);
  EXPECT_EQ(r.rest, "##Created by Membrix Module");  // the next block starts here
  EXPECT_EQ(r.in.id, "P7");
  EXPECT_EQ(r.in.shortSpan, in.shortSpan);
  EXPECT_EQ(r.in.longSpan, in.longSpan);
  EXPECT_EQ(r.in.cover, in.cover);
  EXPECT_EQ(r.in.thickness, in.thickness);
  EXPECT_FLOAT_EQ(r.in.extra, 0.0005f);
  EXPECT_FLOAT_EQ(r.in.waterproof, 0.00025f);
  EXPECT_FLOAT_EQ(r.in.live, in.live);
  EXPECT_FLOAT_EQ(r.in.selfWeight, in.selfWeight);
  EXPECT_EQ(r.in.panelIndex, 8);
  EXPECT_FLOAT_EQ(r.in.psf, 1.7f);
  EXPECT_EQ(r.in.checkDeflection, 0);
  EXPECT_EQ(r.set.units, 2);
  EXPECT_EQ(r.set.record.ConcreteIndex, 1);
  EXPECT_EQ(r.set.record.Colour, 1);
  EXPECT_EQ(r.set.record.ShortBarIndex, 3);
  EXPECT_EQ(r.set.record.LongBarIndex, 2);
  EXPECT_EQ(r.set.record.CurtailIndex, 2);
  EXPECT_EQ(r.set.curtailRatio, 0.40f);
  EXPECT_EQ(r.set.record.SpacingRoundIndex, 5);
  EXPECT_EQ(r.set.spacingRound, 75);
  EXPECT_EQ(r.set.record.DistributionBarIndex, 1);
  EXPECT_EQ(r.set.distributionBarDia, 10);
  EXPECT_STREQ(r.set.record.OutputFile, "Slabs-2.txt");
  for (int i = 0; i < BAR_COUNT; ++i) EXPECT_EQ(r.set.record.BarInUse[i], set.record.BarInUse[i]) << i;

  // A template project: the settings change, the member's values and the bar
  // selections stay.
  ReadResult s = Read(text, 1);
  ASSERT_TRUE(s.ok);
  EXPECT_FALSE(s.member);
  EXPECT_EQ(s.in.id, "S1");
  EXPECT_EQ(s.in.shortSpan, 0);
  EXPECT_EQ(s.in.panelIndex, 0);
  EXPECT_EQ(s.in.psf, 1.5f);
  EXPECT_EQ(s.set.record.ShortBarIndex, 0);
  EXPECT_EQ(s.set.record.LongBarIndex, 0);
  EXPECT_EQ(s.set.units, 2);
  EXPECT_EQ(s.set.record.Colour, 1);
  EXPECT_EQ(s.set.curtailRatio, 0.40f);
  EXPECT_EQ(s.set.spacingRound, 75);
  EXPECT_EQ(s.set.distributionBarDia, 10);
  EXPECT_STREQ(s.set.record.OutputFile, "Slabs-2.txt");
  EXPECT_EQ(s.set.record.BarInUse[9], 1);
}

// The two cases where the session toolkit reads more soundly than a parser
// that compares every line with the keys.
TEST(SlabBlock, IdentifierSlabBarAndTwelveBarLines) {
  // An identifier that starts like a key is a value line: it is read as the
  // identifier and the unit system, grades and colour after it are read too.
  ReadResult r = Read(WithLine(3, "SlabBar2", WithLine(5, "    0     3     2     1")), 0);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.in.id, "SlabBar2");
  EXPECT_EQ(r.set.units, 0);
  EXPECT_EQ(r.set.record.ConcreteIndex, 3);
  EXPECT_EQ(r.set.record.SteelIndex, 2);
  EXPECT_EQ(r.set.record.Colour, 1);
  // Twelve bar lines: the end line ends the list unread, the block reads
  // whole, the thirteenth flag keeps its value.
  std::string text = kGolden;
  const std::size_t last = text.rfind("    0\r\nEndSlabData");
  text.erase(last, 7);
  SlabSettingsSet before = CurrentSlabSettings();
  before.record.BarInUse[12] = 1;
  ReadResult t = Read(text, 0, SlabInputs{}, before);
  ASSERT_TRUE(t.ok);
  EXPECT_TRUE(t.messages.empty());
  EXPECT_EQ(t.set.record.BarInUse[8], 1);
  EXPECT_EQ(t.set.record.BarInUse[11], 0);
  EXPECT_EQ(t.set.record.BarInUse[12], 1);
}

// A list entry and a step in use that differ (an entry picked, the dialog
// cancelled, by an earlier version) read back as saved and write back alike.
TEST(SlabBlock, RoundOffEntryAndStepReadBackAsSaved) {
  const std::string saved = WithLine(13, "0 0.300000 4 25 0 8.000000");
  ReadResult r = Read(saved, 0);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.set.spacingRound, 25);
  EXPECT_EQ(r.set.record.SpacingRoundIndex, 4);
  EXPECT_EQ(Written(r.in, r.set), saved);
  // An identifier with a blank comes back as its first word.
  r = Read(WithLine(3, "S 1"), 0);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.in.id, "S");
}

// Damaged and hostile blocks: the message once, false, nothing of the
// damaged value stored, what stands around it kept.
TEST(SlabBlock, HostileBlocks) {
  struct Case {
    const char* what;
    int line;
    const char* text;
  } cases[] = {
      {"units 3", 5, "3 0 1 0"},
      {"concrete 6", 5, "1 6 1 0"},
      {"steel -1", 5, "1 0 -1 0"},
      {"colour 2", 5, "1 0 1 2"},
      {"three params", 5, "1 0 1"},
      {"words", 5, "a b c d"},
      {"undefined span", 7, "nan 3500 20 150"},
      {"overflowing span", 7, "1e999 3500 20 150"},
      {"five loads", 9, "0 0 0 0 0"},
      {"panel 9", 11, "9 1.5 1 0 0"},
      {"panel -1", 11, "-1 1.5 1 0 0"},
      {"panel 1.5", 11, "1.5 1.5 1 0 0"},
      {"deflection flag 2", 11, "0 1.5 2 0 0"},
      {"bar index 13", 11, "0 1.5 1 13 0"},
      {"curtailment 0.35", 13, "0 0.350000 2 25 0 8.000000"},
      {"curtailment index 3", 13, "3 0.300000 2 25 0 8.000000"},
      {"step 30", 13, "0 0.300000 2 30 0 8.000000"},
      {"step index 6", 13, "0 0.300000 6 25 0 8.000000"},
      {"distribution bar 9", 13, "0 0.300000 2 25 0 9.000000"},
      {"distribution index 13", 13, "0 0.300000 2 25 13 8.000000"},
      {"report in a folder", 15, "../SlabOutput.txt"},
      {"report path", 15, "/tmp/SlabOutput.txt"},
      {"report with a blank", 15, "Slab Output.txt"},
      {"empty report name", 15, ""},
      {"identifier too long", 3, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
      {"empty identifier", 3, ""},
      {"bar flag 2", 17, "2"},
      {"end line for a value", 15, "EndSlabData"},
  };
  for (const Case& c : cases) {
    SlabSettingsSet before = CurrentSlabSettings();
    ReadResult r = Read(WithLine(c.line, c.text), 0, SlabInputs{}, before);
    EXPECT_FALSE(r.ok) << c.what;
    ASSERT_EQ(r.messages.size(), 1u) << c.what;
    EXPECT_EQ(r.messages[0].rfind("Error reading slab data.\n", 0), 0u) << c.what << ": " << r.messages[0];
    // Lines before the damage were stored.
    if (c.line > 3) {
      EXPECT_EQ(r.in.id, "S1") << c.what;
    }
    if (c.line > 5) {
      EXPECT_EQ(r.set.record.ConcreteIndex, 1) << c.what;
    }
    if (c.line <= 13) {
      EXPECT_EQ(r.set.curtailRatio, 0.30f) << c.what;
    }
    if (c.line <= 15) {
      EXPECT_STREQ(r.set.record.OutputFile, "SlabOutput.txt") << c.what;
    }
  }
  // No bar left in use.
  std::string text = kGolden;
  for (std::size_t at; (at = text.find("    1\r\n")) != std::string::npos;) text.replace(at, 7, "    0\r\n");
  SlabSettingsSet before = CurrentSlabSettings();
  ReadResult r = Read(text, 0, SlabInputs{}, before);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.set.record.BarInUse[0], 1);
  // A file that ends inside the block, and a file without the block.
  EXPECT_FALSE(Read(std::string(kGolden).substr(0, std::string(kGolden).find("SlabFile")), 0).ok);
  r = Read("", 1);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.messages.size(), 1u);
}
