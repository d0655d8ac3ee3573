/*
 * Defines the footing's process-wide records and gives them their starting values. The two builder
 * functions fill the records at program start, and ResetFootRecords, which is handed to
 * engine::StateReset, puts the same values back whenever it runs. A record added here needs both a
 * starting value and a line in that function.
 */
#include "footing_records.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "state.h"

namespace {
FootDataRecord StartFootData() {
  // The braces zero every field, so whatever is not set below, such as the loads and the column
  // size, starts at 0.
  FootDataRecord f{};
  f.TopBarDia = 8;
  f.BottomBarDia = 8;
  f.FoundingDepth = 1500;
  // 0.00002 N/mm3 is 20 kN/m3; likewise the 0.1 N/mm2 below is 100 kN/m2.
  f.SoilUnitWeight = 0.00002f;
  f.Sbc = 0.1f;
  f.MinSteelPercent = 0.12f;
  f.Psf = 1.5f;
  f.EdgeThickness = 150;
  f.Cover = 50;
  f.Fck = 20;
  f.Fy = 415;
  f.MinProjection = 300;
  f.NewDesign = 1;
  f.UseConcreteShear = 1;
  f.BarsZLayer = 1;
  f.BarsYLayer = 0;
  f.TrialCount = 21;
  f.PressureLoadFactor = 1.1f;
  f.RoundOffStep = 0;
  f.BarBendLength = 450;
  f.TaperOffset = 75;
  return f;
}

FootSettingsRecord StartFootSettings() {
  FootSettingsRecord s{};
  s.ConcreteIndex = 1;
  s.SteelIndex = 1;
  s.Colour = 0;
  s.Cover = 50;
  std::strcpy(s.OutputFile, "FootOutput.txt");
  s.MinProjection = 300;
  for (int i = 0; i < BAR_COUNT; ++i) s.BarInUse[i] = i < 9 ? 1 : 0;
  s.TaperOffsetIndex = 1;
  s.RoundOffIndex = 0;
  return s;
}

void ResetFootRecords() {
  FootData = StartFootData();
  FootSettings = StartFootSettings();
  // Clears all 50 bytes, so no tail of a longer identifier stays behind the new one.
  std::memset(FootId, 0, sizeof FootId);
  std::strcpy(FootId, "F1");
  std::fill(std::begin(FootTrialArea), std::end(FootTrialArea), 0.0f);
  std::fill(std::begin(FootTrialLz), std::end(FootTrialLz), 0.0f);
  std::fill(std::begin(FootTrialLy), std::end(FootTrialLy), 0.0f);
  std::fill(std::begin(FootTrialRatio), std::end(FootTrialRatio), 0.0f);
}
engine::StateReset g_reset(ResetFootRecords);
}  // namespace

FootDataRecord FootData = StartFootData();
char FootId[50] = "F1";
FootSettingsRecord FootSettings = StartFootSettings();
float FootTrialArea[FOOT_TRIAL_SIZE];
float FootTrialLz[FOOT_TRIAL_SIZE];
float FootTrialLy[FOOT_TRIAL_SIZE];
float FootTrialRatio[FOOT_TRIAL_SIZE];
