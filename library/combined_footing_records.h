// The combined footings' process-wide records: the settings shared by all
// five footings, each footing's grade and type selections, the footing count
// and the footing shown on the page. The settings dialog, the project opening,
// the new-project wizard and the session block reach them without the page;
// the footings' names, dimensions and columns are held by the page
// (combined_footing/cf_footings.h).
#pragma once

#include "export.h"
#include "tables.h"

enum { CFOOT_COUNT = 5, CFOOT_MAX_COLUMNS = 10 };

// Settings of the combined footings. Covers and spacings in millimetres.
//
// Index/value pairs: every "...Index" field is the selection shown in the
// settings dialog; the value beside it is what the design uses. For the six
// pairs that select from the usable bar list (long, transverse and
// distribution bars, minimum diameter, beam main bars, stirrups) the index is
// the source: after every rebuild of the usable list it is clamped into the
// list and the value is re-derived from it (CFootRebuildBarList), so the two
// never disagree when a design runs. The pairs of the fixed step lists
// (spacing round-off, bar round-off, stirrup round-off, legs) are set
// together by the dialog and range-checked together by the session reader.
struct CFootSettingsRecord {
  int Colour;                // 0 black, 1 colour drawing
  float TopCover;            // also the connecting beam's cover
  float BottomCover;         // also taken off the connecting beam's depth
  float MinSpacing;          // clear distance between connecting-beam main bars
  int LongBarIndex;          // into UsableDiameters
  int LongBarDia;
  int TransverseBarIndex;
  int TransverseBarDia;
  int DistributionBarIndex;
  int DistributionBarDia;
  int SpacingRoundIndex;     // "0", "10", "25", "40", "50", "75"
  int SpacingRound;          // step of the slab bar spacings, 0 = none
  int MinDiaIndex;           // into UsableDiameters
  int MinDia;                // smallest connecting-beam main bar
  int RoundOffIndex;         // "20" .. "90"
  float RoundOffPercent;
  int ShearRoundIndex;       // "0", "10", "25", "40", "50", "75"
  int ShearRound;            // step of the connecting-beam stirrup spacing, 0 = none
  int BeamMainIndex;         // into UsableDiameters
  int BeamMainDia;
  int BeamShearIndex;        // into UsableDiameters
  int BeamShearDia;
  int LegsIndex;             // "2" .. "8"
  int Legs;
  int MatchBars;             // not saved in the session
  int SideFaceBars;          // not saved in the session
  int BarInUse[BAR_COUNT];
  int UsableDiameters[BAR_COUNT];
  int UsableCount;
};

// The fixed lists of the settings dialog.
#ifdef __cplusplus
inline constexpr int kCFootSpacingSteps[6] = {0, 10, 25, 40, 50, 75};
inline constexpr int kCFootRoundOffPercents[8] = {20, 30, 40, 50, 60, 70, 80, 90};
#endif

#ifdef __cplusplus
extern "C" {
#endif

extern CFootSettingsRecord CFootSettings;
// Always CFOOT_COUNT; kept as a variable because the session file carries it.
extern int CFootCount;
// The footing shown on the page, 0 .. 4.
extern int CurrentCFoot;
extern int PreviousCFoot;
// Per footing: selections in the concrete list ("M15" .. "M40"), the steel
// list ("F415", "F500") and the type list (0 "Flat Slab", 1 "Beam and Slab").
// The unit system of footing i is UnitsIndex[MEMBER_CFOOT_FIRST + i].
extern int CFootConcreteIndex[CFOOT_COUNT];
extern int CFootSteelIndex[CFOOT_COUNT];
extern int CFootType[CFOOT_COUNT];

// Rebuilds UsableDiameters from BarInUse, clamps the six bar-list indices into
// the new list and re-derives their diameters from them.
VAREK_API void CFootRebuildBarList(void);

// CurrentCFoot brought into 0 .. 4 (a stale or hostile value reads as 0); it
// only reads: the session reader puts a footing outside 0 .. 4 right.
VAREK_API int CFootCurrentIndex(void);

#ifdef __cplusplus
}
#endif
