#include "slab_records.h"

#include <cstring>

#include "state.h"

namespace {
constexpr SlabDataRecord kSlabStart = {
    8,    // ShortBarDia
    8,    // LongBarDia
    8,    // DistributionBarDia
    0,    // Lx
    0,    // Ly
    125,  // Thickness
    0,    // PanelType
    0, 0, 0, 0, 0, 0,  // loads
    20,   // Cover
    1.5,  // Psf
    15,   // Fck
    415,  // Fy
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    0,      // DistributionSpacing
    0.30f,  // CurtailRatio
    25,     // SpacingRound
};

constexpr SlabSettingsRecord kSlabSettingsStart = {
    0,  // ConcreteIndex: M15
    1,  // SteelIndex: F415
    0,  // Colour
    0,  // ShortBarIndex
    0,  // LongBarIndex
    0,  // CurtailIndex: 0.30
    2,  // SpacingRoundIndex: 25
    0,  // DistributionBarIndex
    "SlabOutput.txt",
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

void ResetSlabRecords() {
  SlabData = kSlabStart;
  SlabSettings = kSlabSettingsStart;
  std::memset(SlabId, 0, sizeof SlabId);
  std::strcpy(SlabId, "S1");
  SlabChecks = SlabRunChecks{};
}
engine::StateReset g_reset(ResetSlabRecords);
}  // namespace

SlabDataRecord SlabData = kSlabStart;
char SlabId[50] = "S1";
SlabSettingsRecord SlabSettings = kSlabSettingsStart;
SlabRunChecks SlabChecks;

const engine::DesignCheck* SlabShearCheckOf(const SlabDataRecord& s) {
  if (!SlabChecks.made || std::memcmp(&SlabChecks.designed, &s, sizeof s) != 0) return nullptr;
  return &SlabChecks.shear;
}
