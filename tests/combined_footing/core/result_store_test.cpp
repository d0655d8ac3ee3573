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

// A store loaded through the file reader with the given model.
cfoot::SolverModel Model(int type) {
  cfoot::SolverModel m;
  m.type = type;
  m.columnCount = 1;
  m.nodeX = {0, 1, 2};
  m.elementLength = {1, 1};
  m.b = 0.8f;
  m.D = 0.5f;
  m.beamB = 0.3f;
  m.beamD = 0.7f;
  m.bottomCover = 60;
  return m;
}

// Writes the records as a result file, reads it with the model and chooses
// the bars with the settings' rebuilt bar list.
bool LoadAndChooseBars(cfoot::CCombinedFootingResult& store, const std::string& path,
                       const std::vector<SolverResultRecord>& records, const cfoot::SolverModel& model) {
  CFootRebuildBarList();
  testing_support::WriteFile(path, Encode(records));
  return store.ReadSolverResults(path, model) == 1 && store.SelectFootingBars(CFootSettings) == 1;
}

TEST_F(CombinedFootingTest, FlatSlabBarsAreChosenPerMetreOfWidth) {
  cfoot::CCombinedFootingResult store;
  std::vector<SolverResultRecord> r = Records(2);
  for (SolverResultRecord& s : r) {
    s.AstL = s.AstL > 0 ? 1600 : -800;  // totals over the 0.8 m width
    s.Vus = 0;
  }
  ASSERT_TRUE(LoadAndChooseBars(store, dir / "r.cff", r, Model(0)));
  EXPECT_EQ(store.Bars().slabBottomArea, 2000);  // 1600 / 0.8
  EXPECT_EQ(store.Bars().slabTopArea, 1000);
  EXPECT_GT(store.Bars().longBottomDia, 0);
  EXPECT_GT(store.Bars().longTopSpacing, 0);
  // Bars of the per-metre area provide it.
  const double perMetre = 3.14159265 / 4 * store.Bars().longBottomDia * store.Bars().longBottomDia * 1000.0 /
                          store.Bars().longBottomSpacing;
  EXPECT_GE(perMetre, 2000.0);
  EXPECT_FALSE(store.Shear().SlabFails());
}

// Where no usable bar leaves the clear gap between bars, that set is left
// out (never a spacing of 0) and the user is told once; the other sets keep
// their bars. The bar never grows beyond an eighth of the slab's depth.
TEST_F(CombinedFootingTest, ASetNoUsableBarFitsIsToldAndLeftOut) {
  struct Case {
    const char* name;
    int onlyBar;     // the one bar in use (table index), -1 for the usual list
    float depth;     // m
    double topAstL;  // total over the 0.8 m width at the hogging stations
    int longIndex;
    int bottom[2], top[2], transverse[2], distribution[2];
  };
  // Per metre: transverse 110 / 0.1 = 1100, bottom 900 / 0.8 = 1125.
  //  8 mm only, 500 slab: 1100 and 1125 need 23 bars, 43 -> 25 (17 clear);
  //    top 1875, 38 bars; the distribution 600 takes 13 bars, 76 -> 75.
  //  150 slab, 20 mm named: 20 > 150 div 8 = 18, so 16 mm two below. Bottom
  //    1125: 6 bars, 166 -> 150; top 8000: 16 mm 40 bars (25), 18 mm 32 bars
  //    (25), 20 mm too thick: none. Transverse from 8 mm: 8 mm at 25, 10 mm
  //    14 bars, 71 -> 50 (40 clear). Distribution 180: 8 mm 4 bars, 250.
  const Case cases[] = {
      {"8 mm only", 0, 0.5f, -1500, 1, {0, 0}, {0, 0}, {0, 0}, {8, 75}},
      {"thin slab, heavy top steel", -1, 0.15f, -6400, 5, {16, 150}, {0, 0}, {10, 50}, {8, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestServices().messages.shown.clear();
    for (int i = 0; i < BAR_COUNT; ++i)
      CFootSettings.BarInUse[i] = c.onlyBar >= 0 ? (i == c.onlyBar) : BarDiameters[i] <= 28;
    CFootSettings.LongBarIndex = c.longIndex;
    cfoot::CCombinedFootingResult store;
    std::vector<SolverResultRecord> r = Records(2);
    for (SolverResultRecord& s : r) {
      if (s.AstL < 0) s.AstL = c.topAstL;
      s.Vus = 0;
    }
    cfoot::SolverModel m = Model(0);
    m.D = c.depth;
    ASSERT_TRUE(LoadAndChooseBars(store, dir / "r.cff", r, m));
    const cfoot::FootingBars& b = store.Bars();
    EXPECT_EQ(b.longBottomDia, c.bottom[0]);
    EXPECT_EQ(b.longBottomSpacing, c.bottom[1]);
    EXPECT_EQ(b.longTopDia, c.top[0]);
    EXPECT_EQ(b.longTopSpacing, c.top[1]);
    EXPECT_EQ(b.transverseDia, c.transverse[0]);
    EXPECT_EQ(b.transverseSpacing, c.transverse[1]);
    EXPECT_EQ(b.distributionDia, c.distribution[0]);
    EXPECT_EQ(b.distributionSpacing, c.distribution[1]);
    EXPECT_EQ(Messages(), std::vector<std::string>{cfoot::kNoSlabBars});
  }
}

TEST_F(CombinedFootingTest, ShearFindingsOfTheWorstStation) {
  cfoot::CCombinedFootingResult store;
  std::vector<SolverResultRecord> r = Records(2);
  r[3].Shear = -600;  // kN at the worst station
  r[4].Vus = 12;
  const std::string path = dir / "r.cff";
  testing_support::WriteFile(path, Encode(r));
  cfoot::SolverModel m = Model(0);
  m.psf = 1.5f;
  m.mainBarMm = 20;
  ASSERT_EQ(store.ReadSolverResults(path, m), 1);
  const cfoot::ShearFindings s = store.Shear();
  // 600 kN x 1.5 over 800 mm x 430 mm (500 - 60 cover - 20 / 2).
  EXPECT_NEAR(s.tauV, 900000.0 / (800 * 430), 1e-6);
  EXPECT_DOUBLE_EQ(s.tauCMax, 2.8);
  EXPECT_FALSE(s.exceedsTauCMax);
  // The slab's sections beside the columns wait for the bars provided.
  EXPECT_TRUE(s.slabSections.empty());

  r[3].Shear = 1000;  // 1500 kN factored: 4.26 N/mm2
  testing_support::WriteFile(path, Encode(r));
  ASSERT_EQ(store.ReadSolverResults(path, m), 1);
  EXPECT_TRUE(store.Shear().exceedsTauCMax);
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

TEST_F(CombinedFootingTest, StirrupSpacingNeverRoundsToNothing) {
  cfoot::CCombinedFootingResult store;
  std::vector<SolverResultRecord> r = Records(2);
  r[2].Vus = 4000;  // a shear that needs close stirrups
  ASSERT_TRUE(LoadAndChooseBars(store, dir / "r.cff", r, Model(1)));
  for (int step : {0, 25, 75}) {
    const int raw = store.Bars().stirrupSpacing;
    ASSERT_GT(raw, 0);
    const int rounded = store.RoundStirrupSpacing(step);
    EXPECT_GT(rounded, 0) << step;
    if (step == 0 || raw < step)
      EXPECT_EQ(rounded, raw);
    else
      EXPECT_EQ(rounded, raw / step * step);
  }
}

// The stirrups are spaced on d = 700 - 60 - 20 / 2 = 630 mm: two legs of
// 8 mm (Asv 100 mm2) for Vus = 400 kN give 100 x 0.87 x 415 x 630 / 400000 =
// 56.9 -> 56 mm (57 on the 640 mm that leaves the bar out).
TEST_F(CombinedFootingTest, TheBeamsStirrupsAreSpacedOnTheDepthToTheBarsCentre) {
  CFootSettings.BeamMainIndex = 5;   // 20 mm among 8 .. 28 mm
  CFootSettings.BeamShearIndex = 0;  // 8 mm
  CFootSettings.Legs = 2;
  std::vector<SolverResultRecord> r = Records(2);
  r[2].Vus = 400;
  cfoot::CCombinedFootingResult store;
  ASSERT_TRUE(LoadAndChooseBars(store, dir / "r.cff", r, Model(1)));
  EXPECT_NEAR(store.Model().EffectiveDepthMm(), 630.0, 1e-3);
  EXPECT_EQ(store.Bars().stirrupSpacing, 56);
}

TEST_F(CombinedFootingTest, ABeamWithoutEffectiveDepthStopsTheBarChoice) {
  cfoot::CCombinedFootingResult store;
  cfoot::SolverModel m = Model(1);
  m.beamD = 0.05f;  // 50 mm deep under a 60 mm bottom cover
  EXPECT_FALSE(LoadAndChooseBars(store, dir / "r.cff", Records(2), m));
  EXPECT_EQ(store.IsDetailed(), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Effective depth of the connecting beam", 0), 0u);
}

TEST_F(CombinedFootingTest, ConnectingBeamIsDetailedFromTheStoresAreas) {
  cfoot::CCombinedFootingResult store;
  ASSERT_TRUE(LoadAndChooseBars(store, dir / "r.cff", Records(2), Model(1)));
  EXPECT_EQ(store.Bars().beamTopArea, 1500);
  EXPECT_EQ(store.Bars().beamBottomArea, 900);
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
  EXPECT_GE(mid, 900);  // the last face laid out is the bottom
  EXPECT_TRUE(stirrups.IsLoaded());

  // A beam too narrow for its legs is reported as the Beam page reports it.
  CFootSettings.Legs = 8;
  EXPECT_EQ(cfoot::DetailConnectingBeam(detail, stirrups, store, 120, 700), DETAIL_LEGS_DO_NOT_FIT);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back().rfind("Beam cannot be detailed.", 0), 0u);
}

// A top face that cannot be detailed (60 000 mm2 in a 300 mm beam: three
// layers of 28 mm bars hold about 7 400) is told and left bare; the bottom
// face is still laid out, as it is when the top succeeds, and the detail is
// drawable.
TEST_F(CombinedFootingTest, AFailedTopFaceStillDetailsTheBottomFace) {
  cfoot::CCombinedFootingResult sound, heavy;
  ASSERT_TRUE(LoadAndChooseBars(sound, dir / "r.cff", Records(2), Model(1)));
  std::vector<SolverResultRecord> r = Records(2);
  for (SolverResultRecord& s : r)
    if (s.AstL < 0) s.AstL = -60000;
  ASSERT_TRUE(LoadAndChooseBars(heavy, dir / "h.cff", r, Model(1)));
  ASSERT_EQ(heavy.Bars().beamBottomArea, sound.Bars().beamBottomArea);
  CBeamSteelDetail expected, detail;
  CBeamStirrupTable stirrups;
  ASSERT_EQ(cfoot::DetailConnectingBeam(expected, stirrups, sound, 300, 700), 1);
  testing_support::TestServices().messages.shown.clear();

  EXPECT_EQ(cfoot::DetailConnectingBeam(detail, stirrups, heavy, 300, 700), DETAIL_TOO_MANY_LAYERS);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Number of bar layers required exceeds maximum allowed.", 0), 0u);
  EXPECT_EQ(detail.IsDetailed(), 1);
  for (int section : {SECTION_LEFT, SECTION_MID, SECTION_RIGHT}) {
    EXPECT_EQ(detail.GetLayerCount(FACE_TOP, section), 0);
    ASSERT_EQ(detail.GetLayerCount(FACE_BOTTOM, section), expected.GetLayerCount(FACE_BOTTOM, section));
    for (int l = 1; l <= detail.GetLayerCount(FACE_BOTTOM, section); ++l)
      EXPECT_STREQ(detail.GetLayerText(FACE_BOTTOM, section, l), expected.GetLayerText(FACE_BOTTOM, section, l));
  }
  int left, mid, right;
  detail.GetProvidedAreas(&left, &mid, &right);
  EXPECT_GE(mid, heavy.Bars().beamBottomArea);
}

TEST_F(CombinedFootingTest, WithoutStirrupFileTheMainBarsAreStillLaidOut) {
  platform::SetAppFolderOverride(dir.str());  // no stirrup file here or in the project
  cfoot::CCombinedFootingResult store;
  ASSERT_TRUE(LoadAndChooseBars(store, dir / "r.cff", Records(2), Model(1)));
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
