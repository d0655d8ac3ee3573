// The slab member's process-wide records: the design record that the slab page
// fills and the slab routines read and write, the slab identifier and the
// slab settings.
#pragma once

#include "export.h"
#include "tables.h"

// 32 four-byte fields in a fixed order: passed by address to the one-way and
// two-way designs and whole by value to the deflection check. Newtons and
// millimetres; loads in N/mm2, steel in mm2 per metre width.
struct SlabDataRecord {
  float ShortBarDia;          // short-span bars
  float LongBarDia;           // long-span bars
  float DistributionBarDia;   // distribution bars (a setting)
  float Lx;                   // short span
  float Ly;                   // long span
  float Thickness;            // overall thickness D
  int PanelType;              // IS 456 Table 26 panel case 1..9
  float LiveLoad;
  float FloorFinish;
  float PartitionLoad;
  float WaterproofLoad;
  float ExtraLoad;
  float SelfWeight;
  float Cover;                // clear cover
  float Psf;                  // partial safety factor
  float Fck;
  float Fy;
  float AstRequired[4];       // short negative, short positive, long negative, long positive
  float AstProvided[4];       // same order
  float BarSpacing[4];        // same order
  float DistributionSpacing;
  float CurtailRatio;         // top-bar curtailment length to span (a setting)
  int SpacingRound;           // step the bar spacings are rounded down to, 0 = whole mm (a setting)
};

// Settings of the slab member type.
struct SlabSettingsRecord {
  int ConcreteIndex;               // into ConcreteFck
  int SteelIndex;                  // into SteelFy
  int Colour;                      // 0 black drawing, 1 colour
  int ShortBarIndex;               // into UsableDiameters
  int LongBarIndex;                // into UsableDiameters
  int CurtailIndex;                // "0.30", "0.33", "0.40"
  int SpacingRoundIndex;           // "0", "10", "25", "40", "50", "75"
  int DistributionBarIndex;        // into the in-use diameters
  char OutputFile[100];            // report file name in the project folder
  int BarInUse[BAR_COUNT];
  int UsableDiameters[BAR_COUNT];
};

#ifdef __cplusplus
static_assert(sizeof(SlabDataRecord) == 32 * 4, "the slab record is 32 four-byte fields");
extern "C" {
#endif

extern SlabDataRecord SlabData;
extern char SlabId[50];
extern SlabSettingsRecord SlabSettings;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include "design_check.h"

// The shear check (IS 456 40.2.1.1) the last slab Design made of the panel it
// left in SlabData, with that record, so that the report prints the run's own
// check and never works it out again.
struct SlabRunChecks {
  bool made = false;
  SlabDataRecord designed{};
  engine::DesignCheck shear;
};
extern SlabRunChecks SlabChecks;
// The run's shear check of the record s, when the last Design made it of s
// (the same record, byte for byte); none for a record that no Design stands
// behind (a record changed since, or filled by an outside caller).
const engine::DesignCheck* SlabShearCheckOf(const SlabDataRecord& s);
#endif
