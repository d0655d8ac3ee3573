// The combined footings' session block: written and read back whole, read
// for its settings only, and hostile blocks refused value by value.
#include <sstream>

#include "cf_fixture.h"
#include "cf_session.h"

namespace {

using cf_test::CombinedFootingTest;

std::string Write(const cfoot::CCombinedFootings& footings, const cfoot::CCombinedFootingResult& store) {
  std::ostringstream out;
  shell::SessionWriter w(out);
  cfoot::WriteCombinedFootingBlock(w, footings, store);
  EXPECT_TRUE(w.ok());
  return out.str();
}

bool Read(const std::string& text, cfoot::CCombinedFootings& footings, cfoot::CCombinedFootingResult& store,
          bool settingsOnly) {
  std::istringstream in(text);
  shell::SessionReader reader(in);
  return cfoot::ReadCombinedFootingBlock(reader, settingsOnly, footings, store);
}

// A project with something in every field.
void Fill(cfoot::CCombinedFootings& f, cfoot::CCombinedFootingResult& store) {
  f[2].Name = "CF-3";
  f[2].Width = 1800;
  f[2].Depth = 650.5f;
  f[2].RightProjection = 450;
  f[2].SubgradeModulus = 24000;
  f[2].Psf = 1.6f;
  f[2].BeamBreadth = 400;
  f[2].BeamDepth = 900;
  f[2].ColumnCount = 3;
  f[2].Columns[0] = {"A1", 600, 1.2e6f, -3e7f};
  f[2].Columns[1] = {"A2", 3250.25, 9e5f, 0};
  f[2].Columns[2] = {"A3", 2800, -1e5f, 1.5e7f};
  UnitsIndex[MEMBER_CFOOT_FIRST + 2] = UNITS_KG_CM;
  CFootConcreteIndex[2] = 3;
  CFootSteelIndex[2] = 1;
  CFootType[2] = 1;
  store.SetDesignedOf(2, 1);
  CurrentCFoot = 2;
  CFootSettings.TopCover = 50;
  CFootSettings.ShearRound = 40;
  CFootSettings.ShearRoundIndex = 3;
  CFootSettings.Legs = 4;
  CFootSettings.LegsIndex = 2;
  CFootSettings.BarInUse[10] = 1;  // 36 mm
  CFootRebuildBarList();
}

TEST_F(CombinedFootingTest, BlockReadsBackToTheSameBlock) {
  cfoot::CCombinedFootingResult store;
  Fill(footings, store);
  const std::string first = Write(footings, store);
  EXPECT_EQ(first.rfind("##Created by Membrix Module\r\nBeginCFootData\r\nCFootParam\r\n", 0), 0u);
  EXPECT_NE(first.find("CFootSet\r\n    2     5 50.00 60.00 25.00"), std::string::npos) << first;
  EXPECT_NE(first.find("CF-3\r\n    2     3     1     1\r\n1800.000000 650.500000 450.000000 0.000000\r\n"),
            std::string::npos);
  EXPECT_NE(first.find("3\r\nA1\r\n600.000000 1200000.000000 -30000000.000000\r\n"), std::string::npos);

  VarekResetState();
  CFootSettings.MatchBars = 1;  // not in the block: kept
  cfoot::CCombinedFootings again;
  cfoot::CCombinedFootingResult store2;
  ASSERT_TRUE(Read(first, again, store2, 0)) << ::testing::PrintToString(Messages());
  EXPECT_EQ(CurrentCFoot, 2);
  EXPECT_EQ(again[2].Columns[1].Distance, 3250.25);
  EXPECT_EQ(again[2].Columns[2].Id, "A3");
  EXPECT_EQ(UnitsIndex[MEMBER_CFOOT_FIRST + 2], UNITS_KG_CM);
  EXPECT_EQ(store2.GetDesigned(2), 1);
  EXPECT_EQ(CFootSettings.MatchBars, 1);
  EXPECT_EQ(Write(again, store2), first);

  // The start values' block, written before any bar list was built, likewise.
  VarekResetState();
  cfoot::CCombinedFootings start;
  cfoot::CCombinedFootingResult startStore;
  const std::string startBlock = Write(start, startStore);
  ASSERT_TRUE(Read(startBlock, start, startStore, 0)) << ::testing::PrintToString(Messages());
  EXPECT_EQ(Write(start, startStore), startBlock);
}

TEST_F(CombinedFootingTest, SettingsOnlyReadTakesNeitherFootingsNorTheCurrentFooting) {
  cfoot::CCombinedFootingResult store;
  Fill(footings, store);
  // A footing named like the start of a key must not be taken for one.
  footings[0].Name = "CFootBar2";
  const std::string block = Write(footings, store);

  VarekResetState();
  CurrentCFoot = 4;
  cfoot::CCombinedFootings mine;
  cfoot::CCombinedFootingResult myStore;
  ASSERT_TRUE(Read(block, mine, myStore, 1)) << ::testing::PrintToString(Messages());
  EXPECT_EQ(CurrentCFoot, 4);
  EXPECT_EQ(CFootCount, 5);
  EXPECT_EQ(mine[2].Name, "NEW_CF3");
  EXPECT_EQ(mine[0].Name, "NEW_CF1");
  EXPECT_EQ(CFootType[2], 0);
  EXPECT_EQ(myStore.GetDesigned(2), 0);
  EXPECT_EQ(CFootSettings.TopCover, 50.0f);
  EXPECT_EQ(CFootSettings.Legs, 4);
  EXPECT_EQ(CFootSettings.BarInUse[10], 1);
}

// The block of a fresh project with one line replaced.
std::string Hostile(const std::string& block, const std::string& from, const std::string& to) {
  std::string t = block;
  const std::size_t at = t.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) t.replace(at, from.size(), to);
  return t;
}

TEST_F(CombinedFootingTest, HostileBlocksAreRefusedWithoutStoringTheBadValue) {
  cfoot::CCombinedFootings start;
  cfoot::CCombinedFootingResult store;
  start[0].ColumnCount = 2;
  start[0].Columns[0].Distance = 500;
  start[0].Columns[1].Distance = 2500;
  const std::string block = Write(start, store);
  struct Case {
    const char* what;
    std::string from, to;
  };
  const Case cases[] = {
      {"twelve columns", "\r\n2\r\nC0\r\n", "\r\n12\r\nC0\r\n"},
      {"a name climbing out", "NEW_CF1\r\n", "..\r\n"},
      {"a path for a name", "NEW_CF1\r\n", "../../x\r\n"},
      {"a width no float holds", "0.000000 0.000000 0.000000 0.000000\r\n8000.000000",
       "-1e39 0.000000 0.000000 0.000000\r\n8000.000000"},
      {"a negative reserved length", "0.000000 0.000000 0.000000 0.000000\r\n8000.000000",
       "0.000000 0.000000 0.000000 -1.000000\r\n8000.000000"},
      {"a column id of four characters", "\r\nC0\r\n", "\r\nC100\r\n"},
      {"a unit system 3", "NEW_CF1\r\n    1", "NEW_CF1\r\n    3"},
      {"a current footing 5", "CFootSet\r\n    0", "CFootSet\r\n    5"},
      {"a zero cover", "CFootSet\r\n    0     5 40.00", "CFootSet\r\n    0     5 0.00"},
      {"a diameter not in the table", "\r\n   20    10     2\r\n", "\r\n   21    10     2\r\n"},
      {"nine legs", "\r\n   20    10     2\r\n", "\r\n   20    10     9\r\n"},
      {"a spacing step not in the list", "    16    12    10    25", "    16    12    10    30"},
      {"a bar index beyond the table", "CFootParam\r\n    0     3", "CFootParam\r\n    0    13"},
      {"a missing end", "EndCFootData\r\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VarekResetState();
    testing_support::TestServices().messages.shown.clear();
    cfoot::CCombinedFootings read;
    read[0].Width = 777;  // a value of the page before the read
    cfoot::CCombinedFootingResult readStore;
    EXPECT_FALSE(Read(Hostile(block, c.from, c.to), read, readStore, 0));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Error reading combined footing data.\n", 0), 0u) << Messages()[0];
    EXPECT_EQ(CFootCount, 5);
    EXPECT_GE(CurrentCFoot, 0);
    EXPECT_LE(CurrentCFoot, 4);
    EXPECT_LE(read[0].ColumnCount, 10);
    EXPECT_TRUE(cfoot::IsFootingName(read[0].Name));
    EXPECT_GE(read[0].Width, 0.0f);
  }
}

// Sizes, design values and column values that the page's edits refuse are
// read as saved: the page shows them refused and Design waits for a
// correction.
TEST_F(CombinedFootingTest, ValuesRefusedByTheEditsAreReadAsSaved) {
  cfoot::CCombinedFootingResult store;
  Fill(footings, store);
  footings[2].Width = -1800;
  footings[2].Psf = 1.2f;
  footings[2].BeamDepth = -1;
  footings[2].Columns[1].Distance = -50;
  const std::string block = Write(footings, store);

  VarekResetState();
  cfoot::CCombinedFootings again;
  cfoot::CCombinedFootingResult store2;
  ASSERT_TRUE(Read(block, again, store2, 0)) << ::testing::PrintToString(Messages());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(again[2].Width, -1800.0f);
  EXPECT_EQ(again[2].Psf, 1.2f);
  EXPECT_EQ(again[2].BeamDepth, -1.0f);
  EXPECT_EQ(again[2].Columns[1].Distance, -50.0);
  EXPECT_EQ(Write(again, store2), block);
}

// The column being typed on the page goes with the block once it holds
// anything but its start; refused values and a refused id as typed. A block
// without it (every block written before) leaves the page's entry alone; a
// settings-only read never takes it.
TEST_F(CombinedFootingTest, TheColumnBeingTypedIsKeptWithTheBlock) {
  cfoot::CCombinedFootingResult store;
  Fill(footings, store);
  const std::string without = Write(footings, store);
  EXPECT_EQ(without.find("CFootEntry"), std::string::npos);
  const cfoot::CFootColumn start{"C0", 0, 0, 0};
  std::ostringstream text;
  shell::SessionWriter w(text);
  cfoot::WriteCombinedFootingBlock(w, footings, store, &start);
  EXPECT_EQ(text.str(), without);

  const cfoot::CFootColumn typed{"K7XY", -5, 350.5f, -20};
  std::ostringstream withEntry;
  shell::SessionWriter w2(withEntry);
  cfoot::WriteCombinedFootingBlock(w2, footings, store, &typed);
  EXPECT_NE(withEntry.str().find("CFootEntry\r\nK7XY\r\n-5.000000 350.500000 -20.000000\r\nEndCFootData"), std::string::npos) << withEntry.str();

  for (bool settingsOnly : {false, true}) {
    cfoot::CCombinedFootings again;
    cfoot::CCombinedFootingResult store2;
    cfoot::CFootColumn entry{"Q1", 1, 2, 3};
    std::istringstream in(withEntry.str());
    shell::SessionReader reader(in);
    ASSERT_TRUE(cfoot::ReadCombinedFootingBlock(reader, settingsOnly, again, store2, &entry));
    const cfoot::CFootColumn want = settingsOnly ? cfoot::CFootColumn{"Q1", 1, 2, 3} : typed;
    EXPECT_EQ(entry.Id, want.Id) << settingsOnly;
    EXPECT_EQ(entry.Distance, want.Distance) << settingsOnly;
    EXPECT_EQ(entry.P, want.P) << settingsOnly;
    EXPECT_EQ(entry.Mz, want.Mz) << settingsOnly;
    if (!settingsOnly) {
      std::ostringstream again2;
      shell::SessionWriter w3(again2);
      cfoot::WriteCombinedFootingBlock(w3, again, store2, &entry);
      EXPECT_EQ(again2.str(), withEntry.str()) << "Save, load, Save: the same bytes";
    }
  }
  cfoot::CCombinedFootings again;
  cfoot::CCombinedFootingResult store3;
  cfoot::CFootColumn entry{"Q1", 1, 2, 3};
  std::istringstream in(without);
  shell::SessionReader reader(in);
  ASSERT_TRUE(cfoot::ReadCombinedFootingBlock(reader, false, again, store3, &entry));
  EXPECT_EQ(entry.Id, "Q1");
  EXPECT_EQ(entry.Distance, 1);
}

// A damaged value in one footing's record costs that value only: the rest of
// the record and the footings after it are read, and the message names it.
TEST_F(CombinedFootingTest, ADamagedValueCostsOnlyItself) {
  cfoot::CCombinedFootingResult store;
  Fill(footings, store);
  footings[3].Name = "CF-4";
  footings[3].Width = 2100;
  const std::string block = Write(footings, store);
  VarekResetState();
  cfoot::CCombinedFootings read;
  cfoot::CCombinedFootingResult readStore;
  EXPECT_FALSE(Read(Hostile(block, "1800.000000 650.500000", "1800.000000 nan"), read, readStore, 0));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Error reading combined footing data.\nDamaged: footing 3 depth (CFootData)."});
  EXPECT_EQ(read[2].Depth, 0.0f) << "the page's start value";
  EXPECT_EQ(read[2].Width, 1800.0f);
  EXPECT_EQ(read[2].RightProjection, 450.0f);
  EXPECT_EQ(read[2].Columns[2].Id, "A3");
  EXPECT_EQ(readStore.GetDesigned(2), 1);
  EXPECT_EQ(read[3].Name, "CF-4");
  EXPECT_EQ(read[3].Width, 2100.0f);
  EXPECT_EQ(CFootSettings.BarInUse[10], 1) << "the settings after the footings";
}

// The bar diameters of "CFootSet" are those designed with, and the settings
// dialog's selections of "CFootParam" follow them: a block whose two
// disagree (the shipped seed, written by an earlier writer, has selections
// naming 10 8 8 8 / 16 mm) comes back with its diameters, and from then on as
// written.
TEST_F(CombinedFootingTest, BarDiametersComeBackAsWrittenAndTheSelectionsFollowThem) {
  const std::string seed =
      testing_support::ReadFile(testing_support::SourceDir() + "/fuzz/corpus/session/writer-five_blocks.vkd");
  const std::string block = seed.substr(seed.find("##Created by Membrix Module\r\nBeginCFootData"));
  const std::string set =
      "CFootSet\r\n    0     5 40.00 60.00 25.00    16    12    10    25    12 20.00    25\r\n   20    10     2\r\n";
  ASSERT_NE(block.find("CFootParam\r\n    0     1     0     0     1     0     1     1     3     1     0\r\n" + set),
            std::string::npos);
  VarekResetState();
  cfoot::CCombinedFootings read;
  cfoot::CCombinedFootingResult store;
  ASSERT_TRUE(Read(block, read, store, 0)) << ::testing::PrintToString(Messages());
  const CFootSettingsRecord& s = CFootSettings;
  const std::pair<int, int> pairs[] = {{s.LongBarIndex, s.LongBarDia},   {s.TransverseBarIndex, s.TransverseBarDia},
                                       {s.DistributionBarIndex, s.DistributionBarDia}, {s.MinDiaIndex, s.MinDia},
                                       {s.BeamMainIndex, s.BeamMainDia}, {s.BeamShearIndex, s.BeamShearDia}};
  const int designed[6] = {16, 12, 10, 12, 20, 10};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(pairs[i].second, designed[i]) << i;
    EXPECT_EQ(s.UsableDiameters[pairs[i].first], designed[i]) << i;
  }
  const std::string written = Write(read, store);
  // The selections name the diameters and the steps of the line below.
  EXPECT_NE(written.find("CFootParam\r\n    0     3     2     1     2     2     0     2     5     1     0\r\n" + set),
            std::string::npos)
      << written;
  VarekResetState();
  cfoot::CCombinedFootings again;
  cfoot::CCombinedFootingResult againStore;
  ASSERT_TRUE(Read(written, again, againStore, 0));
  EXPECT_EQ(Write(again, againStore), written);
}

TEST_F(CombinedFootingTest, BarIndicesAreClampedIntoTheRebuiltListAndDiametersFollowThem) {
  for (int& flag : CFootSettings.BarInUse) flag = 0;
  CFootSettings.BarInUse[2] = 1;  // 12
  CFootSettings.BarInUse[5] = 1;  // 20
  CFootSettings.BeamMainIndex = 7;
  CFootSettings.LongBarIndex = 1;
  CFootRebuildBarList();
  EXPECT_EQ(CFootSettings.UsableCount, 2);
  EXPECT_EQ(CFootSettings.BeamMainIndex, 1);
  EXPECT_EQ(CFootSettings.BeamMainDia, 20);
  EXPECT_EQ(CFootSettings.LongBarDia, 20);
  // Their start indices (2) lie beyond the list too: the last diameter.
  EXPECT_EQ(CFootSettings.TransverseBarDia, 20);
  EXPECT_EQ(CFootSettings.MinDia, 20);
  EXPECT_EQ(CFootSettings.DistributionBarDia, 20);
}

TEST_F(CombinedFootingTest, ReportPathIsTheShownFootingsSolverReport) {
  CurrentCFoot = 1;
  footings[1].Name = "CFB";
  EXPECT_EQ(cfoot::CombinedFootingReportPath(footings), dir / "Proj_CFB.cfo");
  footings[1].Name = "a/b";
  EXPECT_EQ(cfoot::CombinedFootingReportPath(footings), "");
}

}  // namespace

// The footing shown is read without being changed; a read puts one outside
// 0 .. 4 right even when its block does not give the footing shown.
TEST_F(CombinedFootingTest, AFootingShownOutsideTheFiveIsPutRightByARead) {
  cfoot::CCombinedFootings footings;
  cfoot::CCombinedFootingResult store;
  const std::string block = Write(footings, store);
  CurrentCFoot = 7;
  EXPECT_EQ(CFootCurrentIndex(), 0);
  EXPECT_EQ(CurrentCFoot, 7);
  EXPECT_TRUE(Read(block, footings, store, 1));  // settings only: the footing shown is not taken
  EXPECT_EQ(CurrentCFoot, 0);
}
