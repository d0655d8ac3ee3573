// The Column page's inputs, each declared once: the control ids, the inputs
// struct (with the start values) and the input table from which the page, the
// run, the unit conversion and the session block are made.
#pragma once

#include <string>

#include "input_table.h"
#include "tables.h"

namespace pages {

// Control ids of the Column page.
enum ColumnControl {
  // The numbers are not consecutive and do not follow the layout, so a control is found by its id
  // and not by an offset from another. The frame, settings and hint ids have no row in the tables
  // below.
  IDC_COLUMN_FRAME = 1000,
  IDC_COLUMN_INPUT_FRAME = 1001,
  IDC_COLUMN_RESULT_FRAME = 1002,
  IDC_COLUMN_SETTINGS = 1003,
  IDC_COLUMN_HINT = 1006,
  // ReadColumnBlock also looks up this row by its id, to limit a saved grade index to the list's
  // entries.
  IDC_COLUMN_CONCRETE = 1019,
  // Its row has no label of its own: it stands in the second column of the steel grid, beside the
  // design area labelled "Design".
  IDC_COLUMN_DESIGN_PERCENT = 1033,
  IDC_COLUMN_STEEL = 1035,
  // Belongs to coverB, the first number of the ColumnDes line; the cover for the depth is the
  // second.
  IDC_COLUMN_COVER_B = 1038,
  IDC_COLUMN_COVER_D = 1039,
  // The ids run depth then breadth, but the saved ColumnDes line holds the breadth's length at
  // position 2 and the depth's at 3.
  IDC_COLUMN_LEFF_D = 1046,
  IDC_COLUMN_LEFF_B = 1047,
  IDC_COLUMN_SLENDER_MY = 1051,
  IDC_COLUMN_ECCENTRIC_MY = 1052,
  // The row names no unit, so the percentage is not a quantity that depends on the unit system.
  // The same holds for the partial safety factor.
  IDC_COLUMN_MAX_PERCENT = 1053,
  // This id and the next three have no table row, so the tables give them no label, hint or
  // position.
  IDC_COLUMN_DESIGN = 1066,
  IDC_COLUMN_SAVE = 1067,
  IDC_COLUMN_NOMENCLATURE = 1068,
  IDC_COLUMN_REDRAW = 1069,
  // The one input row of kind Name. It has no session slot, because the block reads and writes the
  // identifier under its own ColumnId key.
  IDC_COLUMN_ID = 1077,
  IDC_COLUMN_LENGTH = 1078,
  // The row sets 1.5 as the lowest value, which is also the starting value.
  IDC_COLUMN_PSF = 1093,
  IDC_COLUMN_BREADTH = 1097,
  IDC_COLUMN_DEPTH = 1098,
  IDC_COLUMN_P = 1122,
  // Shown above My on the page but saved after it: Mz is position 2 of the ColumnLoad line and My
  // is position 1. Both rows lower their limit to -shell::kMax, so that a moment may be negative.
  IDC_COLUMN_MZ = 1123,
  IDC_COLUMN_MY = 1124,
  IDC_COLUMN_SLENDER_MZ = 1125,
  // A result: its row is of kind Shown and names no member of ColumnInputs, so the value is not
  // part of what the inputs hold or the block saves.
  IDC_COLUMN_DESIGN_AREA = 1126,
  IDC_COLUMN_ACTUAL_AREA = 1127,
  // Unlabelled like the design percentage; it shares the row labelled "Actual" with the actual
  // area.
  IDC_COLUMN_ACTUAL_PERCENT = 1128,
  IDC_COLUMN_ECCENTRIC_MZ = 1129,
  // Gives its own control rectangle, 160 wide, where the other result rows leave theirs to the
  // grid; its text names a moment and a number of faces.
  IDC_COLUMN_DESIGNED_FOR = 1130,
  IDC_COLUMN_OUTPUT = 1171,
};

// Limits what the Name row accepts. WriteColumnBlock cuts separately, by the size of
// ColumnData.ColumnId, so a larger value here needs room in that record as well or the saved
// identifier is shortened.
inline constexpr int kColumnIdLength = 7;

// The column's inputs as typed (the committed copy of the page's edits), the
// unit system they are typed in and the two grade selections.
struct ColumnInputs {
  std::string id = "C1";
  // Gives the meaning of every [L], [F] and [F.L] value below, so it cannot be changed alone: the
  // values have to be converted with it. The starting dimensions are in millimetres to suit this
  // default.
  int units = UNITS_N_MM;
  float P = 0;           // axial force [F]
  float b = 230;         // breadth [L]
  float D = 450;         // depth [L]
  // Measured to the bar centres, not to the bar surface: with b = 230 and a cover of 35, the outer
  // bars are drawn 230 / 2 - 35 = 80 mm either side of the centre.
  float coverB = 35;     // effective cover, breadth direction [L]
  // Likewise along the depth: 450 / 2 - 35 = 190 mm from the centre.
  float coverD = 35;     // effective cover, depth direction [L]
  float leffD = 0;       // effective length for the depth [L]
  float leffB = 0;       // effective length for the breadth [L]
  float maxPercent = 4;  // largest steel percentage allowed
  float My = 0;          // moment about y [F.L]
  float Mz = 0;          // moment about z [F.L]
  // 1.5 is exact in a float, so the starting value meets the row's lower limit of 1.5 without a
  // rounding error.
  float psf = 1.5f;      // partial safety factor
  float L = 3000;        // unsupported length [L]
  // A position in the list, not a strength. The row's fallback is 1 as well, so the two should be
  // changed together.
  int concrete = 1;      // into ConcreteFck
  int steel = 0;         // into MainSteelFy
};

// The page's grids: the input frame's (the identifier and the grades above
// its rows), the results' and their steel's.
enum ColumnGrid { kColumnInputGrid, kColumnResultGrid, kColumnSteelGrid };

// Makes a lambda that returns a pointer to the member, so that one table entry serves both reading
// and writing. The pointer's type follows the member: int for .whole, float for .real and
// std::string for .text.
#define COLUMN_AT(member) [](ColumnInputs& in) { return &in.member; }

// Rows stand in the order of the page, while .rank numbers them separately from 1 to 14; rank 2 is
// taken by the actual area in kColumnResults. A .slot gives the session key, the position on its
// line and the name of the value. The positions run without gaps, 0 to 1 for ColumnDim and 0 to 4
// for ColumnDes and ColumnLoad, and moving one would make saved sessions read into the wrong
// member. The unit system, identifier and grades have no slot, as column_block.cpp handles them
// itself.
inline const InputRow<ColumnInputs> kColumnInputs[] = {
    {.kind = InputKind::Choice, .name = "Unit system", .lo = 0, .hi = 2, .whole = COLUMN_AT(units)},
    {.id = IDC_COLUMN_ID, .kind = InputKind::Name, .label = "Column Id", .length = kColumnIdLength, .rank = 1,
     .hint = "Enter alpha numeric column identifier.", .text = COLUMN_AT(id),
     .cell = {.grid = kColumnInputGrid, .label = {8, 14, 70, 10}, .control = {80, 12, 50, 12}}},
    {.id = IDC_COLUMN_CONCRETE, .kind = InputKind::List, .label = "Concrete Grade :", .name = "Concrete grade",
     .hint = "Pick the conrete grade from the pick list.", .whole = COLUMN_AT(concrete),
     .items = Grades("M", ConcreteFck), .fallback = 1,
     .cell = {.grid = kColumnInputGrid, .label = {8, 29, 71, 10}, .control = {80, 27, 40, 12}}},
    {.id = IDC_COLUMN_STEEL, .kind = InputKind::List, .label = "Steel Grade :", .name = "Steel grade",
     .hint = "Pick the steel grade from the pick list.", .whole = COLUMN_AT(steel), .items = Grades("F", MainSteelFy),
     .cell = {.grid = kColumnInputGrid, .label = {126, 29, 55, 10}, .control = {182, 27, 42, 12}}},
    {.id = IDC_COLUMN_BREADTH, .label = "Breadth :", .name = "Breadth", .unit = kLengthUnit, .rank = 4,
     .hint = "Enter the breadth of the column.", .real = COLUMN_AT(b), .slot = {"ColumnDim", 0, "breadth"},
     .cell = {.grid = kColumnInputGrid, .row = 0}},
    {.id = IDC_COLUMN_COVER_B, .label = "Effective Cover :", .name = "Effective cover, breadth", .unit = kLengthUnit,
     .rank = 6, .hint = "Enter the effective concrete cover in breadth direction.", .real = COLUMN_AT(coverB),
     .slot = {"ColumnDes", 0, "cover along the breadth"}, .cell = {.grid = kColumnInputGrid, .row = 1}},
    {.id = IDC_COLUMN_DEPTH, .label = "Depth :", .name = "Depth", .unit = kLengthUnit, .rank = 5,
     .hint = "Enter the depth of the column.", .real = COLUMN_AT(D), .slot = {"ColumnDim", 1, "depth"},
     .cell = {.grid = kColumnInputGrid, .row = 2}},
    {.id = IDC_COLUMN_COVER_D, .label = "Effective Cover :", .name = "Effective cover, depth", .unit = kLengthUnit,
     .rank = 7, .hint = "Enter the effective concrete cover in depth direction.", .real = COLUMN_AT(coverD),
     .slot = {"ColumnDes", 1, "cover along the depth"}, .cell = {.grid = kColumnInputGrid, .row = 3}},
    {.id = IDC_COLUMN_LENGTH, .label = "Unsupported Length", .name = "Unsupported length", .unit = kLengthUnit,
     .rank = 14, .hint = "Enter the unsupported length of the column.", .real = COLUMN_AT(L),
     .slot = {"ColumnDes", 4, "unsupported length"}, .cell = {.grid = kColumnInputGrid, .row = 4}},
    {.id = IDC_COLUMN_P, .label = "Axial Force P :", .name = "Axial load", .unit = kForceUnit, .rank = 3,
     .hint = "Enter the axial load on the column.", .real = COLUMN_AT(P), .slot = {"ColumnLoad", 0, "axial load"},
     .cell = {.grid = kColumnInputGrid, .row = 5}},
    {.id = IDC_COLUMN_MZ, .label = "Moment Mz :", .name = "Moment Mz", .unit = kMomentUnit, .lo = -shell::kMax,
     .rank = 12, .hint = "Enter the bending moment in the Z direction.", .real = COLUMN_AT(Mz),
     .slot = {"ColumnLoad", 2, "moment Mz"}, .cell = {.grid = kColumnInputGrid, .row = 6}},
    {.id = IDC_COLUMN_MY, .label = "Moment My :", .name = "Moment My", .unit = kMomentUnit, .lo = -shell::kMax,
     .rank = 11, .hint = "Enter the bending moment in the Y direction.", .real = COLUMN_AT(My),
     .slot = {"ColumnLoad", 1, "moment My"}, .cell = {.grid = kColumnInputGrid, .row = 7}},
    {.id = IDC_COLUMN_LEFF_B, .label = "Effective Length of Column for Breadth :", .name = "Effective length, breadth",
     .unit = kLengthUnit, .rank = 9, .hint = "Enter the effective length of the column in breadth direction.",
     .real = COLUMN_AT(leffB), .slot = {"ColumnDes", 2, "effective length along the breadth"},
     .cell = {.grid = kColumnInputGrid, .row = 8}},
    {.id = IDC_COLUMN_LEFF_D, .label = "Effective Length of Column for Depth :", .name = "Effective length, depth",
     .unit = kLengthUnit, .rank = 8, .hint = "Enter the effective length of the column in depth direction.",
     .real = COLUMN_AT(leffD), .slot = {"ColumnDes", 3, "effective length along the depth"},
     .cell = {.grid = kColumnInputGrid, .row = 9}},
    {.id = IDC_COLUMN_PSF, .label = "Partial Safety Factor :", .name = "Partial safety factor", .lo = 1.5, .rank = 13,
     .hint = "Enter the partial safety factor for design.", .real = COLUMN_AT(psf),
     .slot = {"ColumnLoad", 4, "partial safety factor"}, .cell = {.grid = kColumnInputGrid, .row = 10}},
    {.id = IDC_COLUMN_MAX_PERCENT, .label = "Maximum Percentage of Steel :", .name = "Maximum percent of steel",
     .rank = 10, .hint = "Enter the maximum percent of steel allowed.", .real = COLUMN_AT(maxPercent),
     .slot = {"ColumnLoad", 3, "maximum steel percentage"}, .cell = {.grid = kColumnInputGrid, .row = 11}},
};

// The results the page shows.
inline const InputRow<ColumnInputs> kColumnResults[] = {
    {.id = IDC_COLUMN_SLENDER_MZ, .kind = InputKind::Shown, .label = "Slender Mz :",
     .hint = "Shows the slenderness moment in the Z direction.", .cell = {.grid = kColumnResultGrid}},
    {.id = IDC_COLUMN_SLENDER_MY, .kind = InputKind::Shown, .label = "Slender My :",
     .hint = "Shows the slenderness moment in the Y direction.", .cell = {.grid = kColumnResultGrid, .column = 1}},
    {.id = IDC_COLUMN_ECCENTRIC_MZ, .kind = InputKind::Shown, .label = "Eccentric Mz :",
     .hint = "Shows the minimum eccentric moment in the Z direction.", .cell = {.grid = kColumnResultGrid, .row = 1}},
    {.id = IDC_COLUMN_ECCENTRIC_MY, .kind = InputKind::Shown, .label = "Eccentric My :",
     .hint = "Shows the minimum eccentric moment in the Y direction.",
     .cell = {.grid = kColumnResultGrid, .row = 1, .column = 1}},
    {.id = IDC_COLUMN_DESIGNED_FOR, .kind = InputKind::Shown, .label = "Designed for :",
     .hint = "Shows the moment the reinforced faces are designed for and how many they are.",
     .cell = {.grid = kColumnResultGrid, .row = 2, .control = {66, 38, 160, 12}}},
    {.id = IDC_COLUMN_DESIGN_AREA, .kind = InputKind::Shown, .label = "Design",
     .hint = "Shows the area of design steel.", .cell = {.grid = kColumnSteelGrid}},
    {.id = IDC_COLUMN_DESIGN_PERCENT, .kind = InputKind::Shown, .hint = "Shows the percentage of design steel.",
     .cell = {.grid = kColumnSteelGrid, .column = 1}},
    {.id = IDC_COLUMN_ACTUAL_AREA, .kind = InputKind::Shown, .label = "Actual", .rank = 2,
     .hint = "Shows the actual area of steel provided.", .cell = {.grid = kColumnSteelGrid, .row = 1}},
    {.id = IDC_COLUMN_ACTUAL_PERCENT, .kind = InputKind::Shown,
     .hint = "Shows the actual percentage of steel provided.", .cell = {.grid = kColumnSteelGrid, .row = 1, .column = 1}},
};

#undef COLUMN_AT

}  // namespace pages
