// The result store: what makes a result file complete, the signs kept, the
// face steel from each station's sign, and the bars chosen from the areas.
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <cstring>
#include <limits>
#include <sstream>

#include "beam_detailing.h"
#include "cf_beam_detail.h"
#include "cf_fixture.h"
#include "cf_result.h"
#include "elastic_foundation.h"
#include "stirrup_table.h"

namespace {

using cf_test::CombinedFootingTest;
using cfoot::SolverResultRecord;

std::string Encode(const std::vector<SolverResultRecord>& records) {
  std::string bytes;
  for (const SolverResultRecord& r : records) {
    const double v[8] = {r.Pressure, r.MomentL, r.Shear, r.Deflection, r.AstL, r.AscL, r.AstT, r.Vus};
    for (double d : v) {
      unsigned char b[8];
      std::memcpy(b, &d, 8);  // the test machine is little-endian, as the file
      bytes.append(reinterpret_cast<const char*>(b), 8);
    }
  }
  return bytes;
}

// Records of a footing with `elements` elements: a sagging station at every
// element end, hogging in between, pressure and settlement downward (y up).
std::vector<SolverResultRecord> Records(int elements) {
  std::vector<SolverResultRecord> r;
  for (int e = 0; e < elements; ++e)
    for (int s = 0; s < 11; ++s) {
      const bool end = s == 0 || s == 10;
      const double m = end ? 50.0 : -80.0;
      r.push_back({-100.0 - s, m, 10.0 * (s - 5), -0.002, end ? 900.0 : -1500.0, 0, 110.0, 0});
    }
  return r;
}

bool Read(cfoot::CCombinedFootingResult& store, const std::string& bytes, int elements,
          std::vector<double> lengths = {}) {
  if (lengths.empty()) lengths.assign(static_cast<std::size_t>(elements), 1.0);
  std::istringstream in(bytes);
  return store.ReadResultRecords(in, elements, lengths.data());
}

TEST_F(CombinedFootingTest, OnlyAFileOfExactlyTheExpectedRecordsIsComplete) {
  cfoot::CCombinedFootingResult store;
  std::vector<SolverResultRecord> r = Records(3);
  EXPECT_TRUE(Read(store, Encode(r), 3));

  std::vector<SolverResultRecord> shortBy1(r.begin(), r.end() - 1);
  EXPECT_FALSE(Read(store, Encode(shortBy1), 3));
  std::vector<SolverResultRecord> longer = r;
  longer.push_back(r.back());
  EXPECT_FALSE(Read(store, Encode(longer), 3));
  EXPECT_FALSE(Read(store, Encode(Records(4)), 3));
  EXPECT_FALSE(Read(store, Encode(r) + "x", 3));  // a torn last record
  EXPECT_FALSE(Read(store, "", 3));

  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    std::vector<SolverResultRecord> nonFinite = r;
    nonFinite[17].Shear = bad;
    EXPECT_FALSE(Read(store, Encode(nonFinite), 3));
  }
  // An element without length cannot give a station interval.
  EXPECT_FALSE(Read(store, Encode(r), 3, {1.0, 1.0, 0.0}));
}

TEST_F(CombinedFootingTest, PressureAndSettlementAreStoredDownwardPositive) {
  cfoot::CCombinedFootingResult store;
  ASSERT_TRUE(Read(store, Encode(Records(2)), 2, {0.5, 2.0}));
  double max, min;
  store.GetExtremes(cfoot::RQ_PRESSURE, &max, &min);
  EXPECT_DOUBLE_EQ(max, 110.0);
  EXPECT_DOUBLE_EQ(min, 0.0);  // every pressure positive: the minimum clamps to 0
  store.GetExtremes(cfoot::RQ_SETTLEMENT, &max, &min);
  EXPECT_DOUBLE_EQ(max, 2.0);
  store.GetExtremes(cfoot::RQ_MOMENT, &max, &min);
  EXPECT_DOUBLE_EQ(max, 50.0);
  EXPECT_DOUBLE_EQ(min, -80.0);
  // Transverse steel per metre of length: 110 mm2 over 0.05 m, and over 0.2 m.
  store.GetExtremes(cfoot::RQ_AST_TRANS, &max, &min);
  EXPECT_DOUBLE_EQ(max, 2200.0);
  EXPECT_DOUBLE_EQ(min, 0.0);
}

TEST_F(CombinedFootingTest, FaceSteelFollowsEachStationsSign) {
  cfoot::CCombinedFootingResult store;
  std::vector<SolverResultRecord> r = Records(2);
  // A doubly reinforced hogging station (2600 top, 1200 compression steel at
  // the bottom, more than any sagging station's tension steel) and a sagging
  // station with compression steel at the top.
  r[5].MomentL = -300;
  r[5].AstL = -2600;
  r[5].AscL = 1200;
  r[14].MomentL = 280;
  r[14].AstL = 1000;
  r[14].AscL = 450;
  ASSERT_TRUE(Read(store, Encode(r), 2));
  EXPECT_FLOAT_EQ(store.GetBottomSteelArea(), 1200.0f);  // AscL of the hogging station
  EXPECT_FLOAT_EQ(store.GetTopSteelArea(), 2600.0f);

  // All moments of one sign: no top steel from AstL, the minimum moment 0.
  std::vector<SolverResultRecord> sagging = Records(2);
  for (SolverResultRecord& s : sagging) {
    s.MomentL = 40;
    s.AstL = 700;
  }
  ASSERT_TRUE(Read(store, Encode(sagging), 2));
  double max, min;
  store.GetExtremes(cfoot::RQ_MOMENT, &max, &min);
  EXPECT_DOUBLE_EQ(min, 0.0);
  EXPECT_FLOAT_EQ(store.GetTopSteelArea(), 0.0f);
  EXPECT_FLOAT_EQ(store.GetBottomSteelArea(), 700.0f);
}

// The footing of the store's tests: 0.8 m wide, 0.5 m deep (a flat slab, or
// a slab under a 300 x 700 mm beam), M20, Fe 415, covers 40 and 60, two
// columns 0.5 m inside the ends of its 3 m, read through the file reader.
cfoot::SolverModel Model(int type) {
  cfoot::SolverModel m;
  m.type = type;
  m.columnCount = 2;
  m.nodeX = {0, 0.5, 2.5, 3.0};
  m.elementLength = {0.5, 2.0, 0.5};
  m.b = 0.8f;
  m.D = 0.5f;
  m.beamB = 0.3f;
  m.beamD = 0.7f;
  m.bottomCover = 60;
  if (type == 1) {
    cfoot::InvertedTee(m.b, m.D, m.beamB, m.beamD, &m.I, &m.A);
  } else {
    m.I = 0.8 * 0.5 * 0.5 * 0.5 / 12;
    m.A = 0.4;
  }
  return m;
}

// The records of the model under a downward load (kN) at each column, from
// Hetényi's solution of the same beam worked out on its own, in the solver's
// signs (y up, pressure k y). The shear at a column's station is the one on
// the station's side.
std::vector<SolverResultRecord> RecordsOf(const cfoot::SolverModel& m, const std::vector<double>& loads) {
  std::vector<testing_support::FreeBeamOnFoundation::Load> at;
  for (std::size_t j = 0; j < loads.size(); ++j) at.push_back({m.nodeX[j + 1], loads[j]});
  const testing_support::FreeBeamOnFoundation beam(m.Lambda(), m.FoundationStiffness(), m.nodeX.back(), at);
  std::vector<SolverResultRecord> r;
  for (std::size_t e = 0; e + 1 < m.nodeX.size(); ++e)
    for (int s = 0; s <= 10; ++s) {
      const double L = m.nodeX[e + 1] - m.nodeX[e];
      const double x = m.nodeX[e] + L * s / 10 - (s == 10 ? 1e-9 : 0);
      r.push_back({-beam.Pressure(x), beam.M(x), beam.V(x), -beam.W(x), 0, 0, 0, 0});
    }
  return r;
}

// Writes the records as a result file, reads it with the model and chooses
// the bars with the settings' rebuilt bar list.
bool LoadAndChooseBars(cfoot::CCombinedFootingResult& store, const std::string& path,
                       const std::vector<SolverResultRecord>& records, const cfoot::SolverModel& model) {
  CFootRebuildBarList();
  testing_support::WriteFile(path, Encode(records));
  return store.ReadSolverResults(path, model) == 1 && store.SelectFootingBars(CFootSettings) == 1;
}

double PerMetre(int dia, int spacing) { return 3.14159265 / 4 * dia * dia * 1000.0 / spacing; }

// Two columns of 600 kN on the flat slab made 0.8 m deep (0.5 m deep it fails
// one-way shear at d from the columns: tau_v 0.96 against tau_c 0.48): the
// soil presses 400.47 kN/m (500.6 kN/m2), the slab sags 50.05 kN.m under the
// columns and hogs 149.83 kN.m between them. Along (load factor 1.5, IS 456
// G-1.1 (b), the bars along inside the 8 mm bars across): top Mu = 224.7
// kN.m on 800 x 747 (800 - 40 - 8 - 10 / 2): 859.4 mm2 (above 0.12 % of 800
// x 800 = 768), 1075 per metre: 10 mm 14 bars, 71 -> 50; bottom 75.1 kN.m on
// 800 x 727 (800 - 60 - 8 - 10 / 2): 289 mm2, the 768 minimum, 960 per
// metre: 10 mm 13 bars, 76 -> 75. Across: 1.5 x 500.6 x 0.4^2 / 2 = 60.1
// kN.m/m on d = 736 needs less than 0.12 % of 1000 x 800 = 960 mm2/m: 8 mm
// 20 bars, 50. One-way shear at 727 mm from the column lines, where the slab
// hogs: 109 kN (rigid: 600 - 400 x 1.227), tau_v = 1.5 x 109 100 / (800 x
// 747) = 0.274 N/mm2, below tau_c 0.328 of the top bars' 0.210 %.
TEST_F(CombinedFootingTest, FlatSlabBarsAreChosenPerMetreOfWidth) {
  CFootSettings.LongBarIndex = 1;  // 10 mm along, 8 mm across
  CFootSettings.TransverseBarIndex = CFootSettings.DistributionBarIndex = 0;
  cfoot::CCombinedFootingResult store;
  cfoot::SolverModel m = Model(0);
  m.D = 0.8f;
  m.I = 0.8 * 0.8 * 0.8 * 0.8 / 12;
  m.A = 0.64;
  ASSERT_TRUE(LoadAndChooseBars(store, dir / "r.cff", RecordsOf(m, {600, 600}), m))
      << ::testing::PrintToString(Messages());
  const cfoot::FootingBars& b = store.Bars();
  EXPECT_NEAR(store.Design().forces.hogging, 149.833, 1e-3);
  EXPECT_NEAR(store.Design().forces.sagging, 50.046, 1e-3);
  EXPECT_NEAR(store.Design().dTop, 747.0, 1e-9);
  EXPECT_NEAR(store.Design().dBottom, 727.0, 1e-9);
  EXPECT_EQ(b.slabTopArea, 1075);
  EXPECT_EQ(b.slabBottomArea, 960);
  EXPECT_EQ(b.transverseArea, 960);
  ASSERT_EQ(store.Shear().slabSections.size(), 2u);
  for (const cfoot::SlabShearSection& c : store.Shear().slabSections) {
    EXPECT_NEAR(c.tauV, 0.274, 0.001);
    EXPECT_NEAR(c.tauC, 0.328, 0.001);
  }
  const std::pair<int, int> sets[] = {{b.longTopDia, b.longTopSpacing}, {b.longBottomDia, b.longBottomSpacing},
                                      {b.transverseDia, b.transverseSpacing}};
  const std::pair<int, int> hand[] = {{10, 50}, {10, 75}, {8, 50}};
  const int areas[] = {b.slabTopArea, b.slabBottomArea, b.transverseArea};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(sets[i], hand[i]) << i;
    EXPECT_GE(PerMetre(sets[i].first, sets[i].second), areas[i]) << i;
  }
}

// A flat footing no bar in the list can reinforce is not a design: 8 mm
// bars only, columns of 1500 kN. Across 1.5 x 1256 x 0.4^2 / 2 = 150.7
// kN.m/m at d = 436 needs 1007 mm2/m; 8 mm bars stand at least 8 + 25 = 33
// mm apart, 50 mm on the 25 mm step: 1005 mm2/m. The bars are refused (not
// detailed, none kept to be drawn) with the figures and what to change: no
// depth up to three times the slab's carries the top bars along (5343
// mm2/m) in 8 mm bars.
TEST_F(CombinedFootingTest, AFlatFootingNoUsableBarReinforcesIsRefused) {
  for (int i = 0; i < BAR_COUNT; ++i) CFootSettings.BarInUse[i] = i == 0;
  CFootSettings.LongBarIndex = 0;
  cfoot::CCombinedFootingResult store;
  const cfoot::SolverModel m = Model(0);
  EXPECT_FALSE(LoadAndChooseBars(store, dir / "r.cff", RecordsOf(m, {1500, 1500}), m));
  EXPECT_EQ(store.IsDetailed(), 0);
  EXPECT_EQ(store.Design().refusal, cfoot::FootingDesign::kNoSlabBars);
  EXPECT_EQ(store.Design().depthNeeded, 0);
  ASSERT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
  const std::string told = Messages()[0];
  EXPECT_EQ(told, store.Design().refusalText);
  for (const char* part : {"bars across", "need 1007 mm2 per metre", "is 1005 mm2 (8 mm bars at 50 mm",
                           "Make the footing deeper or wider, or add larger bars"})
    EXPECT_NE(told.find(part), std::string::npos) << part << "\n" << told;
  // Asked again (a view), it is not told again.
  EXPECT_EQ(store.SelectFootingBars(CFootSettings), 0);
  EXPECT_EQ(Messages().size(), 1u);
}

// A bar is never thicker than an eighth of the slab: a 150 mm slab under
// columns of 30 kN (of 50 kN it fails one-way shear at d from the columns),
// its longitudinal bars named 20 mm, takes 16 mm two places below (150 div
// 8 = 18), and every set provides its area.
TEST_F(CombinedFootingTest, AThinSlabsBarsAreNeverThickerThanAnEighthOfIt) {
  CFootSettings.LongBarIndex = 5;  // 20 mm among 8 .. 28 mm
  CFootSettings.TransverseBarIndex = CFootSettings.DistributionBarIndex = 0;
  cfoot::CCombinedFootingResult store;
  cfoot::SolverModel m = Model(0);
  m.D = 0.15f;
  m.I = 0.8 * 0.15 * 0.15 * 0.15 / 12;
  ASSERT_TRUE(LoadAndChooseBars(store, dir / "r.cff", RecordsOf(m, {30, 30}), m))
      << ::testing::PrintToString(Messages());
  const cfoot::FootingBars& b = store.Bars();
  EXPECT_EQ(b.longBottomDia, 16);
  const struct {
    int dia, spacing, area;
  } sets[] = {{b.longBottomDia, b.longBottomSpacing, b.slabBottomArea},
              {b.longTopDia, b.longTopSpacing, b.slabTopArea},
              {b.transverseDia, b.transverseSpacing, b.transverseArea}};
  for (const auto& s : sets) {
    EXPECT_GT(s.dia, 0);
    EXPECT_LE(s.dia, 18);
    EXPECT_GE(PerMetre(s.dia, s.spacing), s.area);
  }
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// Until the bars are chosen, the largest shear (of Hetényi's beam, right of
// a column) over b d with d to the bottom cover: columns of 600 kN give
// 399.36 kN, tau_v = 1.5 x 399 360 / (800 x 440) = 1.702 N/mm2, below
// tau_c,max 2.8 of M20; columns of 1500 kN, 998.40 kN and 4.255 N/mm2 above it.
TEST_F(CombinedFootingTest, ShearFindingsOfTheLargestShear) {
  const cfoot::SolverModel m = Model(0);
  const std::string path = dir / "r.cff";
  struct Case {
    double load, tauV;
    bool exceeds;
  };
  for (const Case& c : {Case{600, 1.702, false}, Case{1500, 4.255, true}}) {
    SCOPED_TRACE(c.load);
    cfoot::CCombinedFootingResult store;
    testing_support::WriteFile(path, Encode(RecordsOf(m, {c.load, c.load})));
    ASSERT_EQ(store.ReadSolverResults(path, m), 1);
    const cfoot::ShearFindings s = store.Shear();
    EXPECT_NEAR(s.tauV, c.tauV, 0.001);
    EXPECT_DOUBLE_EQ(s.tauCMax, 2.8);
    EXPECT_EQ(s.exceedsTauCMax, c.exceeds);
    // The slab's sections beside the columns wait for the bars provided.
    EXPECT_TRUE(s.slabSections.empty());
  }
}

TEST_F(CombinedFootingTest, MissingAndIncompleteFilesAreToldAndLeaveTheStoreEmpty) {
  cfoot::CCombinedFootingResult store;
  EXPECT_EQ(store.ReadSolverResults(dir / "none.cff", Model(0)), 0);
  const std::string path = dir / "r.cff";
  testing_support::WriteFile(path, Encode(Records(1)));
  EXPECT_EQ(store.ReadSolverResults(path, Model(0)), 0);
  EXPECT_EQ(store.IsLoaded(), 0);
  EXPECT_EQ(store.GetResultValue(0, 0, cfoot::RQ_PRESSURE), 0.0);
  EXPECT_EQ(store.SelectFootingBars(CFootSettings), 0);
  const auto texts = Messages();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Unable to open file!");
  EXPECT_EQ(texts[1].rfind("Combined Footing result file open failed.", 0), 0u);
  EXPECT_EQ(texts[2].rfind("Combined Footing result is incomplete.", 0), 0u);
}

// The beam's stirrups, on its effective depth to the bars' centre inside
// the stirrup, over the slab's 12 mm bars across, until the bars are laid
// out: d = 700 - 60 - 12 - 10 - 20 / 2 = 608 mm, for the largest shear,
// right of a column where the beam sags: columns of 500 kN give 333.0 kN,
// tau_v = 1.5 x 333 035 / (300 x 608) = 2.739 N/mm2; the bottom face's steel
// (at least 0.85 x 300 x 608 / 415 = 373.6 mm2, 0.205 %) gives tau_c = 0.28 +
// 0.08 x 0.548 = 0.324 (IS 456 Table 19): Vus = (2.739 - 0.324) x 300 x 608
// = 440.5 kN. Two legs of 8 mm (Asv 100 mm2) would stand 100 x 0.87 x 415 x
// 608 / 440 481 = 49.8 mm apart, closer than 75: two legs of 10 mm (157) at
// 78.2 -> 78 mm, 75 on the 25 mm step (with 8 mm stirrups d was 610 and
// Vus 440.3 kN: 78.5).
TEST_F(CombinedFootingTest, TheBeamsStirrupsAreNeverCloserThan75mm) {
  CFootSettings.BeamMainIndex = 5;   // 20 mm among 8 .. 28 mm
  CFootSettings.BeamShearIndex = 0;  // 8 mm
  CFootSettings.Legs = 2;
  const cfoot::SolverModel m = Model(1);
  cfoot::CCombinedFootingResult store;
  ASSERT_TRUE(LoadAndChooseBars(store, dir / "r.cff", RecordsOf(m, {500, 500}), m))
      << ::testing::PrintToString(Messages());
  EXPECT_NEAR(store.Design().dShear, 608.0, 1e-9);
  EXPECT_NEAR(store.Design().beamTauV, 2.739, 0.001);
  EXPECT_NEAR(store.Design().beamTauC, 0.324, 0.001);
  EXPECT_NEAR(store.Design().beamVus, 440481, 50);
  EXPECT_EQ(store.Bars().stirrupLegs, 2);
  EXPECT_EQ(store.Bars().stirrupDia, 10);
  EXPECT_EQ(store.Bars().stirrupSpacing, 78);
  for (const auto& [step, rounded] : {std::pair{0, 78}, std::pair{25, 75}, std::pair{75, 75}})
    EXPECT_EQ(store.RoundStirrupSpacing(step), rounded) << step;
}

// The stirrups' legs and bar for a beam's width and shear: the fewest legs
// its width allows (no farther apart across than d nor 600 mm), then the
// thinnest bar from the one named, then more legs, never closer than 75 mm
// on the settings' 25 mm step; none where the bars the breadth holds cannot
// carry it. Fe 415 (0.87 fy = 361.05), covers 40, main bars 20 mm.
TEST_F(CombinedFootingTest, StirrupLegsAndBarFollowTheWidthAndTheShear) {
  CFootSettings.BeamMainIndex = 5;  // 20 mm
  CFootSettings.Legs = 2;
  CFootRebuildBarList();
  struct Case {
    const char* what;
    double Vus, bw, d;
    int leastDia;
    cfoot::StirrupChoice want;
  };
  const Case cases[] = {
      // Two legs of 8 mm (Asv 100 mm2) at 100 x 361.05 x 600 / 400 000 = 54;
      // of 10 mm (157) at 85 -> 75.
      {"narrow, the bar grows", 400000, 300, 600, 8, {2, 10, 85, true}},
      // 1000 - 80 - 8 = 912 across, more than 600: three legs of 8 mm (150)
      // at 150 x 361.05 x 900 / 300 000 = 162, held by the least shear
      // steel of IS 456 26.5.1.6 at 0.87 x 415 x 150 / (0.4 x 1000) = 135.
      {"wide, three legs", 300000, 1000, 900, 8, {3, 8, 135, true}},
      // The bar named is the thinnest taken: two legs of 12 mm (226) at
      // 0.75 d = 300 (Vus 0).
      {"the named bar", 0, 300, 400, 12, {2, 12, 300, true}},
      // 300 wide holds (300 - 2 x 56 - 20) / 45 + 1 = 4 bars of 20 mm under
      // 16 mm legs: four legs of 16 mm (804), the widest apart of all that
      // fit, stand 804 x 361.05 x 600 / 3 000 000 = 58 mm apart.
      {"too much shear", 3000000, 300, 600, 8, {4, 16, 58, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const cfoot::StirrupChoice got = cfoot::BeamStirrups(CFootSettings, c.Vus, c.bw, c.d, 415, c.leastDia);
    EXPECT_EQ(got.found, c.want.found);
    EXPECT_EQ(got.legs, c.want.legs);
    EXPECT_EQ(got.dia, c.want.dia);
    EXPECT_EQ(got.spacing, c.want.spacing);
  }
}

TEST_F(CombinedFootingTest, ABeamWithoutEffectiveDepthStopsTheBarChoice) {
  cfoot::CCombinedFootingResult store;
  cfoot::SolverModel m = Model(1);
  m.beamD = 0.05f;  // 50 mm deep under a 60 mm bottom cover
  EXPECT_FALSE(LoadAndChooseBars(store, dir / "r.cff", RecordsOf(Model(1), {500, 500}), m));
  EXPECT_EQ(store.IsDetailed(), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Effective depth of the connecting beam", 0), 0u);
}

// The beam of columns of 500 kN: it sags 41.75 kN.m under the columns and
// hogs 124.68 kN.m between them; its bars of 20 mm inside 10 mm stirrups,
// the bottom ones over the slab's 12 mm bars across. Bottom: 1.5 x 41.75
// kN.m on 300 x 608 (700 - 60 - 12 - 10 - 10) needs less than 0.85 b d / fy
// = 373.6 mm2 -> 374; top: 187.0 kN.m at d = 700 - 40 - 10 - 10 = 640: 896.7
// mm2 -> 897 (IS 456 G-1.1 (b)). Laid out, each face carries at least its
// area at the depth of its bars' centre.
TEST_F(CombinedFootingTest, ConnectingBeamIsDetailedFromTheStoresAreas) {
  cfoot::CCombinedFootingResult store;
  const cfoot::SolverModel m = Model(1);
  ASSERT_TRUE(LoadAndChooseBars(store, dir / "r.cff", RecordsOf(m, {500, 500}), m));
  EXPECT_EQ(store.Bars().beamTopArea, 897);
  EXPECT_EQ(store.Bars().beamBottomArea, 374);
  CBeamSteelDetail detail;
  CBeamStirrupTable stirrups;
  EXPECT_EQ(cfoot::DetailConnectingBeam(detail, stirrups, store, 300, 700), 1) << ::testing::PrintToString(Messages());
  int left, mid, right;
  for (int face : {FACE_TOP, FACE_BOTTOM}) {
    EXPECT_GE(detail.GetLayerCount(face, SECTION_LEFT), 1);
    EXPECT_STREQ(detail.GetLayerText(face, SECTION_LEFT, 0), detail.GetLayerText(face, SECTION_MID, 0));
    EXPECT_STREQ(detail.GetLayerText(face, SECTION_MID, 0), detail.GetLayerText(face, SECTION_RIGHT, 0));
  }
  detail.GetProvidedAreas(&left, &mid, &right);
  EXPECT_GE(mid, store.Bars().beamBottomArea);  // the last face laid out is the bottom
  EXPECT_TRUE(stirrups.IsLoaded());
  EXPECT_EQ(store.IsDetailed(), 1);
}

// The slab's bars across develop their length from the face of the beam to
// the slab's edge (IS 456 26.2.1): a slab 1.8 m wide and 0.5 m deep under a
// 0.4 m beam, Fe 500, M20 (tau_bd 1.6 x 1.2 = 1.92), columns of 800 kN: 296.9
// kN/m2 over the cantilever of 0.7 m, Mu = 1.5 x 296.9 x 0.7^2 / 2 = 109.1
// kN.m/m; 640 mm reach from the beam's face to the bars' end at the bottom
// cover. Each bar carries 0.87 fy over the share of the bars provided its
// moment needs: Ld = phi 435 (Ast / Ast,prov) / (4 x 1.92).
//  20 mm named: d = 430, 604.9 mm2/m, 20 at 300 (1047): Ld = 654.3, beyond
//    640 but within 640 - 5 x 20 + 8 x 20 = 700 with a 90-degree bend turned
//    up at the edge (IS 456 26.2.2.1; its 9 x 20 rise fits the 400 between
//    the covers).
//  18 mm named: 18 at 300 (848) needs 725.2, 694 with the bend; 16 mm at 300
//    (670) 814: the 12 mm bars take the slab, 600 mm2/m, at 150 (754): Ld =
//    539.9, straight.
//  18 mm and thicker only: no bar is developed; the bars are refused, and
//    the user told the figures of the bar named.
TEST_F(CombinedFootingTest, BarsAcrossAreDevelopedFromTheBeamsFace) {
  cfoot::SolverModel m = Model(1);
  m.b = 1.8f;
  m.beamB = 0.4f;
  m.beamD = 0.9f;
  m.fy = 500;
  cfoot::InvertedTee(m.b, m.D, m.beamB, m.beamD, &m.I, &m.A);
  struct Case {
    const char* what;
    int named, thinnest;  // the bar named, the thinnest in use (mm)
    int dia, spacing;
    bool bent;
    double Ld;
  };
  const Case cases[] = {{"bent", 20, 8, 20, 300, true, 654.3},
                        {"smaller bars", 18, 8, 12, 150, false, 539.9},
                        {"none", 18, 18, 0, 0, false, 725.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestServices().messages.shown.clear();
    for (int i = 0; i < BAR_COUNT; ++i) CFootSettings.BarInUse[i] = BarDiameters[i] >= c.thinnest && BarDiameters[i] <= 28;
    CFootRebuildBarList();
    for (int i = 0; i < CFootSettings.UsableCount; ++i)
      if (CFootSettings.UsableDiameters[i] == c.named) CFootSettings.TransverseBarIndex = i;
    cfoot::CCombinedFootingResult store;
    const bool designed = LoadAndChooseBars(store, dir / "r.cff", RecordsOf(m, {800, 800}), m);
    const cfoot::FootingDesign& dz = store.Design();
    const cfoot::FootingBars& b = store.Bars();
    EXPECT_NEAR(dz.transverseMu, 109.1, 0.05);
    EXPECT_NEAR(dz.transverseRoom, 640.0, 1e-9);
    EXPECT_NEAR(dz.transverseLd, c.Ld, 0.5);
    if (c.dia == 0) {
      EXPECT_FALSE(designed);
      EXPECT_EQ(dz.refusal, cfoot::FootingDesign::kAnchorage);
      ASSERT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
      for (const char* part : {"18 mm bars need 725 mm (IS 456 26.2.1) where 640 mm reach the slab's edge (694 mm with "
                               "a 90-degree bend", "Add smaller bars to the available list or widen the footing"})
        EXPECT_NE(Messages()[0].find(part), std::string::npos) << part << "\n" << Messages()[0];
      continue;
    }
    ASSERT_TRUE(designed) << ::testing::PrintToString(Messages());
    EXPECT_EQ(b.transverseDia, c.dia);
    EXPECT_EQ(b.transverseSpacing, c.spacing);
    EXPECT_EQ(b.transverseBent, c.bent);
    EXPECT_NEAR(dz.dTransverse, 500 - 60 - c.dia / 2.0, 1e-9);
  }
}

// A face of the beam that cannot be laid out is no design: the footing is
// refused (not detailed, no bar of either face left to be drawn) and told
// why and what to change, once. The beam 120 mm wide leaves 120 - 2 x (40 +
// 10) = 20 mm inside its stirrups, one bar where its two legs each need one;
// with 8 mm bars only at a clear spacing of 60 mm a layer inside the
// stirrups holds (300 - 2 x 48 - 8) / 68 + 1 = 3 bars and the depth four
// layers (12 bars, 603 mm2) where the top face needs about 880 mm2.
TEST_F(CombinedFootingTest, ABeamFaceThatCannotBeLaidOutRefusesTheDesign) {
  struct Case {
    const char* what;
    int breadth;
    bool eightOnly;
    int code;
    const char* why;
    const char* change;
  };
  const Case cases[] = {
      {"legs not held", 120, false, DETAIL_LEGS_DO_NOT_FIT,
       "its breadth of 120 mm cannot hold a bar at each of the 2 legs of its 10 mm stirrups",
       "Make the beam wider, or add thinner bars"},
      {"too many layers", 300, true, DETAIL_TOO_MANY_LAYERS, "need more layers than its depth of 700 mm holds",
       "Make the beam wider or deeper, or add larger bars to the available list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestServices().messages.shown.clear();
    if (c.eightOnly) {
      for (int i = 0; i < BAR_COUNT; ++i) CFootSettings.BarInUse[i] = BarDiameters[i] <= 8;
      CFootSettings.BeamMainIndex = 0;
      CFootSettings.MinDia = 8;
      CFootSettings.MinSpacing = 60;
    }
    cfoot::CCombinedFootingResult store;
    const cfoot::SolverModel m = Model(1);
    ASSERT_TRUE(LoadAndChooseBars(store, dir / "r.cff", RecordsOf(m, {500, 500}), m))
        << ::testing::PrintToString(Messages());
    CBeamSteelDetail detail;
    CBeamStirrupTable stirrups;
    EXPECT_EQ(cfoot::DetailConnectingBeam(detail, stirrups, store, c.breadth, 700), c.code);
    EXPECT_EQ(store.IsDetailed(), 0);
    EXPECT_EQ(store.Design().refusal, cfoot::FootingDesign::kBeamLayout);
    EXPECT_EQ(detail.IsDetailed(), 0);
    for (int face : {FACE_TOP, FACE_BOTTOM}) EXPECT_EQ(detail.GetLayerCount(face, SECTION_LEFT), 0) << face;
    ASSERT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Messages()[0], store.Design().refusalText);
    for (const char* part : {"The connecting beam's top bars cannot be laid out", c.why, c.change})
      EXPECT_NE(Messages()[0].find(part), std::string::npos) << part << "\n" << Messages()[0];
    // A view asking for the bars again is not told again.
    EXPECT_EQ(store.SelectFootingBars(CFootSettings), 0);
    EXPECT_EQ(Messages().size(), 1u);
  }
}

TEST_F(CombinedFootingTest, WithoutStirrupFileTheMainBarsAreStillLaidOut) {
  platform::SetAppFolderOverride(dir.str());  // no stirrup file here or in the project
  cfoot::CCombinedFootingResult store;
  const cfoot::SolverModel m = Model(1);
  ASSERT_TRUE(LoadAndChooseBars(store, dir / "r.cff", RecordsOf(m, {500, 500}), m));
  CBeamSteelDetail detail;
  CBeamStirrupTable stirrups;
  EXPECT_EQ(cfoot::DetailConnectingBeam(detail, stirrups, store, 300, 700), STIRRUP_FILE_MISSING);
  EXPECT_GE(detail.GetLayerCount(FACE_BOTTOM, SECTION_MID), 1);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Beam stirrup definition file BeamStirrup.stp", 0), 0u);
}

}  // namespace

// A FIFO or a folder planted at the result file's name is refused at once,
// without waiting for a writer: the read fails and the store stays empty.
TEST_F(CombinedFootingTest, AResultFileThatIsNoRegularFileIsRefusedAtOnce) {
  const std::string fifo = dir / "fifo.cff";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = dir / "folder.cff";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  for (const std::string& path : {fifo, folder}) {
    cfoot::CCombinedFootingResult store;
    EXPECT_EQ(store.ReadSolverResults(path, Model(0)), 0) << path;
    EXPECT_EQ(store.IsLoaded(), 0) << path;
  }
}
