// The column member's process-wide records: the design record that the column
// page fills and the design routines read and write, and the column settings
// that the settings dialog edits and the design session keeps.
#pragma once

#include "export.h"
#include "tables.h"

// Design data of the current column, in newtons and millimetres (moments in
// N.mm, steel in per cent of B.D).
struct ColumnDataRecord {
  char ColumnId[50];       // identifier of the current column
  double Fck;              // concrete strength
  double Fy;               // steel strength
  double B;                // breadth
  double D;                // depth
  double CoverD;           // effective cover of the bars used with D
  double CoverB;           // effective cover of the bars used with B
  double Pu;               // factored axial load
  double Muz;              // factored moment about z (bends over D)
  double Muy;              // factored moment about y (bends over B)
  double LeffD;            // effective length for the depth direction
  double LeffB;            // effective length for the breadth direction
  double Psf;              // partial safety factor as typed
  double MaddZ;            // additional moment about z (unfactored after a design)
  double MaddY;            // additional moment about y (unfactored after a design)
  double MaxSteelPercent;  // largest steel percentage allowed
  double Ast;              // required steel area; 0 = section inadequate
  double SteelPercent;     // required steel percentage
  double L;                // unsupported length
  double Ex;               // minimum eccentricity L/500 + D/30
  double Ey;               // minimum eccentricity L/500 + B/30
  double MeZ;              // minimum-eccentricity moment about z (unfactored after a design)
  double MeY;              // minimum-eccentricity moment about y (unfactored after a design)
  int DesignCase;          // 1 bending about y, 2 bending about z, 3 axial or biaxial
  int Faces;               // reinforced faces, 2 or 4
  int BarRows;             // bar rows of the section model: 2 or 6
  double ProofResults[8];  // capacity figures of the last section design
};

// Settings of the column member type.
struct ColumnSettingsRecord {
  int ConcreteIndex;                // into ConcreteFck
  int SteelIndex;                   // into MainSteelFy
  int Colour;                       // 0 black drawing, 1 colour
  int OutputKind;                   // 0 normal design details, 1 proof check details
  char OutputFile[100];             // report file name in the project folder
  int BarInUse[BAR_COUNT];          // diameters offered for columns
  int UsableDiameters[BAR_COUNT];   // the flagged diameters in table order
  int MinSpacing;                   // minimum clear spacing of main bars, mm
  int MainDiaIndex;                 // main bar tried first, into UsableDiameters
  int LinkDiaIndex;                 // link diameter, into UsableDiameters
  int MainDiaCount;                 // entries of the main-bar list at the last OK
  int LinkDiaCount;                 // entries of the link-bar list at the last OK
  int RoundOffIndex;                // into "20", "30", ..., "90"
  float RoundOffPercent;            // bar round-off percentage
  int LinkRoundIndex;               // into "10", "25", "40", "50", "75"
  int LinkRound;                    // link spacing step, mm
  int Arrangement;                  // 0 automatic, 1 ties only, 2 tie + links
};

#ifdef __cplusplus
extern "C" {
#endif

extern ColumnDataRecord ColumnData;
extern ColumnSettingsRecord ColumnSettings;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include <vector>

#include "design_check.h"

namespace engine {

// The checks of a column Design, by name (DesignCheck::id).
enum ColumnCheckId {
  kColumnSectionTooSmall = 1,  // the section cannot hold a bar inside its covers
  kColumnInadequate,           // the steel needed exceeds the maximum percentage
  kColumnNoBars,               // bar layout: no usable main bar
  kColumnCannotDetail,         // bar layout: the section cannot hold the bars
  kColumnTooManyLayers,        // bar layout: more layers than the section allows
  kColumnOutOfRange,           // sizes, steel or results beyond what can be laid out
  kColumnSteelWithoutCurve,    // a steel grade without a design stress-strain curve
  kColumnOverMaximum,          // bar layout: the bars that fit pass the maximum percentage
  kColumnNoLayoutCarries,      // no layout of bars that the section holds carries the load
  kColumnAxialFormula,         // passed: the axially loaded short column of IS 456 39.3
  kColumnCarried,              // passed: the section as built carries the column
};

// The checks the last column Design made, as its run made them (cleared at
// the start of each Design): the page's report prints the design's basis
// from them.
extern std::vector<DesignCheck> ColumnChecks;

}  // namespace engine
#endif
