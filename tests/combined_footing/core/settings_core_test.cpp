// The settings dialog's plain half: the values it edits, checked as a whole
// and stored in one step.
#include <gtest/gtest.h>

#include <cstring>

#include "combined_footing/combined_footing_settings_core.h"
#include "combined_footing_records.h"
#include "state.h"

using namespace pages;

// Storing the start settings' own values changes none of them: every index
// names its value.
TEST(CombinedFootingSettingsCore, StartValuesStoreUnchanged) {
  VarekResetState();
  CFootRebuildBarList();
  const CFootSettingsRecord start = CFootSettings;
  EXPECT_EQ(start.MinDia, 12);
  CFootSettingsRecord stored = start;
  int units = 1;
  StoreCombinedFootingSettings(CombinedFootingSettingsOf(start, 1), stored, units);
  EXPECT_EQ(std::memcmp(&stored, &start, sizeof start), 0);
}

// A refused value keeps every value out of the record, and the record's
// values follow the indices in the lists of the diameters in use.
TEST(CombinedFootingSettingsCore, ApplyStoresAllOrNothing) {
  VarekResetState();
  CFootRebuildBarList();
  const CFootSettingsRecord start = CFootSettings;
  CombinedFootingSettingsValues v = CombinedFootingSettingsOf(start, 1);
  v.barInUse[0] = 0;  // 8 mm out: the lists start at 10
  v.bars[kCfBeamMainList] = 4;
  v.spacingRoundIndex = 4;
  v.topCover = 55;
  v.minSpacing = 0.0005;
  int units = 1;
  CFootSettingsRecord record = start;
  EXPECT_EQ(ApplyCombinedFootingSettings(v, record, units), CombinedFootingSettingsCheck::MinSpacingZero);
  EXPECT_EQ(std::memcmp(&record, &start, sizeof start), 0);

  v.minSpacing = 30;
  v.units = 2;
  EXPECT_EQ(ApplyCombinedFootingSettings(v, record, units), CombinedFootingSettingsCheck::Ok);
  EXPECT_EQ(units, 2);
  EXPECT_EQ(record.TopCover, 55);
  EXPECT_EQ(record.BeamMainIndex, 4);
  EXPECT_EQ(record.BeamMainDia, 20);  // 10, 12, 16, 18, 20
  EXPECT_EQ(record.SpacingRound, 50);
  EXPECT_EQ(record.UsableDiameters[0], 10);
}
