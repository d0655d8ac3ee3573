// The footing settings dialog's rules without its widgets: OK checks every
// value before it stores any, the lists' stores, the bar lists.
#include <gtest/gtest.h>

#include <cstring>

#include "footing_settings_core.h"
#include "tables.h"

using namespace pages;

namespace {

// Checks that a set of dialog values is stored in full or refused with nothing changed, and that a
// list choice sets its index and its value together. Each test works on its own copy of the global
// settings, design data and unit choice, and passes that copy to the functions under test.
// Comparing a snapshot taken before a call with the copy after it shows whether the call stored
// anything.
struct Records {
  FootSettingsRecord st = FootSettings;
  FootDataRecord data = FootData;
  int units = 1;
  bool Same(const Records& o) const {
    // Compares whole records byte by byte, so a change to a field that no test names still shows.
    return std::memcmp(&st, &o.st, sizeof st) == 0 && std::memcmp(&data, &o.data, sizeof data) == 0 &&
           units == o.units;
  }
};

}  // namespace

TEST(FootingSettings, OkStoresEverythingOrNothing) {
  Records r;
  FootingSettingsValues v = FootingSettingsOf(r.st, r.data, r.units);
  v.units = UNITS_KN_M;
  v.colour = 1;
  v.tapered = 1;
  v.square = 1;
  v.equalProjection = 1;
  v.useConcreteShear = 0;
  v.reportName = "  Pads.txt second word";
  v.cover = 50;
  v.minProjection = 250;
  v.bendLength = 600;
  v.taperOffsetIndex = 4;
  v.roundOffIndex = 3;

  // Each case spoils one value and names the check that must refuse it. A cover of 0.0001 counts
  // as zero, not as a small positive cover.
  struct Refused {
    const char* what;
    void (*spoil)(FootingSettingsValues&);
    FootingSettingsCheck check;
  } refused[] = {
      {"cover 0", [](FootingSettingsValues& x) { x.cover = 0; }, FootingSettingsCheck::CoverZero},
      {"cover 0.0001", [](FootingSettingsValues& x) { x.cover = 0.0001; }, FootingSettingsCheck::CoverZero},
      {"minimum projection 0", [](FootingSettingsValues& x) { x.minProjection = 0; },
       FootingSettingsCheck::MinProjectionZero},
      {"name of 100 characters", [](FootingSettingsValues& x) { x.reportName = std::string(100, 'n'); },
       FootingSettingsCheck::ReportName},
      {"name with a folder", [](FootingSettingsValues& x) { x.reportName = "../out.txt"; },
       FootingSettingsCheck::ReportName},
      {"blank name", [](FootingSettingsValues& x) { x.reportName = "   "; }, FootingSettingsCheck::ReportName},
      {"bend length 299", [](FootingSettingsValues& x) { x.bendLength = 299; }, FootingSettingsCheck::BendLength},
  };
  for (const auto& c : refused) {
    // Starts from the good values each time, so the refusal can only come from the one spoiled
    // value. The same values are accepted unspoiled after the loop.
    FootingSettingsValues bad = v;
    c.spoil(bad);
    const Records before = r;
    EXPECT_EQ(ApplyFootingSettings(bad, r.st, r.data, r.units), c.check) << c.what;
    EXPECT_NE(FootingSettingsMessage(c.check), nullptr);
    EXPECT_TRUE(r.Same(before)) << c.what << ": nothing is stored";
  }
  EXPECT_STREQ(FootingSettingsMessage(FootingSettingsCheck::CoverZero),
               "Footing concrete cover must be greater than zero.\n\nReivse cover and try again.");

  ASSERT_EQ(ApplyFootingSettings(v, r.st, r.data, r.units), FootingSettingsCheck::Ok);
  EXPECT_EQ(r.units, UNITS_KN_M);
  EXPECT_EQ(r.st.Colour, 1);
  EXPECT_EQ(r.data.Tapered, 1);
  EXPECT_EQ(r.data.Square, 1);
  EXPECT_EQ(r.data.EqualProjection, 1);
  EXPECT_EQ(r.data.UseConcreteShear, 0);
  EXPECT_STREQ(r.st.OutputFile, "Pads.txt");  // the first word only
  // Cover and minimum projection are held in both records, and the two copies must agree.
  EXPECT_EQ(r.st.Cover, 50);
  EXPECT_EQ(r.data.Cover, 50);
  EXPECT_EQ(r.st.MinProjection, 250);
  EXPECT_EQ(r.data.MinProjection, 250);
  EXPECT_EQ(r.data.BarBendLength, 600);
  // Entry 4 of the taper list stands for 150, while the settings record keeps the index itself.
  EXPECT_EQ(r.data.TaperOffset, 150);
  EXPECT_EQ(r.st.TaperOffsetIndex, 4);
  EXPECT_EQ(r.data.RoundOffStep, 40);
  EXPECT_EQ(r.st.RoundOffIndex, 3);
  // A name of 99 characters is taken.
  v.reportName = std::string(99, 'n');
  // The longest name accepted, since 100 characters were refused above.
  EXPECT_EQ(ApplyFootingSettings(v, r.st, r.data, r.units), FootingSettingsCheck::Ok);
  EXPECT_EQ(std::strlen(r.st.OutputFile), 99u);
}

TEST(FootingSettings, ListStoresKeepIndexAndValueTogether) {
  Records r;
  StoreTaperOffset(0, r.st, r.data);
  EXPECT_EQ(r.st.TaperOffsetIndex, 0);
  EXPECT_EQ(r.data.TaperOffset, 50);
  StoreRoundOff(8, r.st, r.data);
  EXPECT_EQ(r.data.RoundOffStep, 150);
  // Taken after two valid stores, so the indexes 5 and -1 must leave both the earlier choices and
  // their values in place.
  const Records before = r;
  StoreTaperOffset(5, r.st, r.data);  // no such entry
  StoreRoundOff(-1, r.st, r.data);
  EXPECT_TRUE(r.Same(before));
}
