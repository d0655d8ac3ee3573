// The Beam page's inputs, each declared once: the control ids, the inputs
// struct (with the start values) and the input table from which the page, the
// run, the unit conversion and the session block are made.
#pragma once

#include <string>

#include "beam_records.h"
#include "input_table.h"
#include "tables.h"

namespace pages {

// Control ids of the Beam page.
enum BeamControl {
  // An id ties a table row to the control that the page builds, reads or fills, so each number
  // must stay unique on the page. The numbers follow neither the layout nor the sections, so code
  // that walks the sections looks ids up in a table instead of counting on from one.
  IDC_BEAM_FRAME = 1000,
  // The group around the input fields, given to BuildControls. It is not the drawing's frame,
  // which is IDC_BEAM_FRAME.
  IDC_BEAM_INPUT_FRAME = 1001,
  IDC_BEAM_SETTINGS = 1003,
  IDC_BEAM_HINT = 1006,
  // The grade lists store a position, not a strength: the committed value is an index into
  // ConcreteFck here, and into the steel tables for the two steel lists.
  IDC_BEAM_CONCRETE = 1019,
  // This list draws on SteelFy while the main steel list draws on MainSteelFy, so an index from
  // one must not be used in the other. Its row falls back to entry 1, the same as the start value
  // of shearSteel.
  IDC_BEAM_SHEAR_STEEL = 1020,
  // The mid span's three design ids run on from each other (1024, 1025, 1026), but those of the
  // left span are 1117, 1118 and 1030, and of the right span 1119, 1120 and 1034. Adding an offset
  // for the section would therefore reach the wrong control.
  IDC_BEAM_MID_DESIGN_TOP = 1024,
  IDC_BEAM_MID_DESIGN_BOTTOM = 1025,
  IDC_BEAM_MID_DESIGN_SPACING = 1026,
  IDC_BEAM_LEFT_DESIGN_SPACING = 1030,
  IDC_BEAM_RIGHT_DESIGN_SPACING = 1034,
  IDC_BEAM_MAIN_STEEL = 1035,
  // The row's lo of 1 is the value of the first text, so the list's first position stands for one
  // layer, not zero.
  IDC_BEAM_LAYERS = 1041,
  IDC_BEAM_LEGS = 1042,
  // Its rank of 22 puts the span after the sizes and the hogging, shear and torsion values of all
  // three sections, with only the sagging moments behind it.
  IDC_BEAM_SPAN = 1052,
  IDC_BEAM_DESIGN = 1066,
  IDC_BEAM_SAVE = 1067,
  IDC_BEAM_NOMENCLATURE = 1068,
  IDC_BEAM_REDRAW = 1069,
  IDC_BEAM_ID = 1077,
  IDC_BEAM_LEFT_HOGGING = 1094,
  IDC_BEAM_LEFT_TORSION = 1095,
  IDC_BEAM_LEFT_SHEAR = 1096,
  IDC_BEAM_BREADTH = 1097,
  IDC_BEAM_DEPTH = 1098,
  // A Shown row with no accessor into BeamInputs: nothing typed is read from it. ShowResults fills
  // it from the outcome, and it stays in millimetres whichever unit system the sizes beside it
  // use.
  IDC_BEAM_EFF_DEPTH = 1099,
  IDC_BEAM_MID_HOGGING = 1100,
  IDC_BEAM_MID_TORSION = 1101,
  IDC_BEAM_MID_SHEAR = 1102,
  // The two bar rows name no items, unlike the grade, layer and leg rows, because the usable
  // diameters are not a fixed table in this header. What is committed is a position among those
  // diameters, so it means a bar size only together with the list it was picked from.
  IDC_BEAM_MAIN_BARS = 1103,
  IDC_BEAM_SHEAR_BARS = 1104,
  IDC_BEAM_RIGHT_HOGGING = 1105,
  IDC_BEAM_RIGHT_TORSION = 1106,
  IDC_BEAM_RIGHT_SHEAR = 1107,
  // The actual steel rows carry ranks although they are results. They fill the gaps the inputs
  // leave: the left span takes 4 to 6, the mid span 10 to 12 and the right span 16 to 18, so both
  // tables together use 1 to 25 once each. A new row needs a rank that fits this shared sequence.
  IDC_BEAM_LEFT_ACTUAL_TOP = 1108,
  IDC_BEAM_LEFT_ACTUAL_BOTTOM = 1109,
  IDC_BEAM_LEFT_ACTUAL_SPACING = 1110,
  IDC_BEAM_MID_ACTUAL_TOP = 1111,
  IDC_BEAM_MID_ACTUAL_BOTTOM = 1112,
  IDC_BEAM_MID_ACTUAL_SPACING = 1113,
  IDC_BEAM_RIGHT_ACTUAL_TOP = 1114,
  IDC_BEAM_RIGHT_ACTUAL_BOTTOM = 1115,
  IDC_BEAM_RIGHT_ACTUAL_SPACING = 1116,
  IDC_BEAM_LEFT_DESIGN_TOP = 1117,
  IDC_BEAM_LEFT_DESIGN_BOTTOM = 1118,
  IDC_BEAM_RIGHT_DESIGN_TOP = 1119,
  IDC_BEAM_RIGHT_DESIGN_BOTTOM = 1120,
  // Sagging moments are entered with their sign: the row allows -shell::kMax to 0, so 50 is out of
  // range and -50 is in. The field has no label of its own, as it stands in column 1 beside the
  // hogging field under the one "Moment :" label.
  IDC_BEAM_LEFT_SAGGING = 1121,
  IDC_BEAM_MID_SAGGING = 1122,
  IDC_BEAM_RIGHT_SAGGING = 1123,
  IDC_BEAM_OUTPUT = 1171,
};

// Given to the identifier's row as its length, so a change here reaches whatever works from the
// table. The start value "B1" takes two of the seven.
inline constexpr int kBeamIdLength = 7;

// The Beam page's inputs as typed, in the beam's unit system.
struct BeamInputs {
  std::string id = "B1";
  // Zero until something is typed or read. The numbers mean nothing without units below, so a
  // change of unit system has to convert them and the actions together.
  float span = 0, breadth = 0, depth = 0;
  // Each section keeps hogging and sagging apart, so a section can carry both, and each can call
  // for its own steel. Torsion and shear have one entry each and may have either sign, since their
  // rows set lo to -shell::kMax.
  float actions[3][4] = {};  // [BEAM_LEFT..BEAM_RIGHT][ACTION_HOGGING..ACTION_SHEAR]
  // CommitControls copies the page's unit system here, so that a run or a report given only this
  // struct can tell what the numbers are in. The unit row accepts 0 to 2.
  int units = UNITS_N_MM;
  // List selections: grade indices, indices into the usable diameters, and
  // the layers (1 .. 5) and legs (2 .. 8) themselves.
  int concrete = 0, mainSteel = 0, shearSteel = 1;
  // Both index the same kind of list, but each is its own choice. If the usable diameters change,
  // an old index can point to another bar size, so it has to be set again from the settings.
  int mainBar = 0, shearBar = 0;
  // Both start at the smallest choice in their lists. Unlike the indices above they can be used in
  // sums as they are: legs = 4 means four legs, although "4" is the third text.
  int layers = 1, legs = 2;
};

// The page's grids: the input frame's (the identifier and sizes, the lists
// and a group for each section's actions) and the results' (a group holding
// one for each section's steel).
enum BeamGrid { kBeamTopGrid, kBeamListGrid, kBeamLeftGrid, kBeamMidGrid, kBeamRightGrid, kBeamResultGrid,
                // The order must match kBeamGrids in the page, since a grid's number is its
                // position there: kBeamMidSteelGrid is 7, and entry 7 is the one captioned "Mid
                // Span Steel". A grid added in the middle of one list has to be added at the same
                // place in the other, or every later grid takes its neighbour's layout.
                kBeamLeftSteelGrid, kBeamMidSteelGrid, kBeamRightSteelGrid };

// Text and value must keep step: position p stands for p + 1 layers, so the last position, 4,
// gives 5. The row's lo holds that offset.
inline constexpr const char* kBeamLayerTexts[5] = {"1", "2", "3", "4", "5"};
// Here the offset is 2, as in the row's lo: position 3 reads "5" and stands for five legs.
// Dropping or inserting a text would shift every value after it.
inline constexpr const char* kBeamLegTexts[7] = {"2", "3", "4", "5", "6", "7", "8"};

// Makes a function that returns the member's address in whichever BeamInputs it is given, so one
// table serves for both reading and writing any copy of the struct. The pointer type follows the
// member, so a float must go to .real, an int to .whole and a string to .text; a mismatch does not
// compile.
#define BEAM_AT(member) [](BeamInputs& in) { return &in.member; }
// A pointer to member cannot name one element of an array, which is why the rows use functions
// instead. The lambda captures nothing, so s and a must be constants: BEAM_ACTION(BEAM_MID,
// ACTION_SHEAR) returns the address of actions[BEAM_MID][ACTION_SHEAR].
#define BEAM_ACTION(s, a) [](BeamInputs& in) { return &in.actions[s][a]; }

// The sagging moments come last in the Design tool tip's order: a disabled
// button never says "OK to proceed".
inline const InputRow<BeamInputs> kBeamInputs[] = {
    {.kind = InputKind::Choice, .name = "Unit system", .lo = 0, .hi = 2, .whole = BEAM_AT(units)},
    {.id = IDC_BEAM_ID, .kind = InputKind::Name, .label = "Beam Id", .length = kBeamIdLength, .rank = 1,
     .hint = "Enter alpha numberic beam identifier.", .text = BEAM_AT(id), .cell = {.grid = kBeamTopGrid}},
    {.id = IDC_BEAM_SPAN, .label = "Span", .name = "Span", .unit = kLengthUnit, .rank = 22,
     .hint = "Enter the span of the beam. This is used only for drawing.", .real = BEAM_AT(span),
     .slot = {"BeamDim", 0, "span"}, .cell = {.grid = kBeamTopGrid, .column = 1}},
    {.id = IDC_BEAM_BREADTH, .label = "Breadth :", .name = "Breadth", .unit = kLengthUnit, .rank = 3,
     .hint = "Enter the breadth of the beam.", .real = BEAM_AT(breadth), .slot = {"BeamDim", 1, "breadth"},
     .cell = {.grid = kBeamTopGrid, .column = 2}},
    {.id = IDC_BEAM_DEPTH, .label = "Depth :", .name = "Depth", .unit = kLengthUnit, .rank = 2,
     .hint = "Enter the depth of the beam.", .real = BEAM_AT(depth), .slot = {"BeamDim", 2, "depth"},
     .cell = {.grid = kBeamTopGrid, .column = 3}},
    // A result, in millimetres as the results below and the report give it.
    {.id = IDC_BEAM_EFF_DEPTH, .kind = InputKind::Shown, .label = "Eff. Depth (mm) :",
     .hint = "Shows the effective depth of the beam.", .cell = {.grid = kBeamTopGrid, .column = 4}},
    {.id = IDC_BEAM_CONCRETE, .kind = InputKind::List, .label = "Concrete :", .name = "Concrete grade",
     .hint = "Pick the conrete grade from the pick list.", .whole = BEAM_AT(concrete),
     .items = Grades("M", ConcreteFck), .cell = {.grid = kBeamListGrid}},
    {.id = IDC_BEAM_MAIN_STEEL, .kind = InputKind::List, .label = "Main Steel :", .name = "Main steel grade",
     .hint = "Pick the main steel grade from the pick list.", .whole = BEAM_AT(mainSteel),
     .items = Grades("F", MainSteelFy), .cell = {.grid = kBeamListGrid, .column = 1}},
    {.id = IDC_BEAM_SHEAR_STEEL, .kind = InputKind::List, .label = "Shear Steel :", .name = "Shear steel grade",
     .hint = "Pick the shear steel grade from the pick list.", .whole = BEAM_AT(shearSteel),
     .items = Grades("F", SteelFy), .fallback = 1, .cell = {.grid = kBeamListGrid, .column = 2}},
    {.id = IDC_BEAM_LAYERS, .kind = InputKind::List, .label = "Steel Layers :", .name = "Layers", .lo = 1,
     .hint = "Enter number of layers of main steel bars.", .whole = BEAM_AT(layers), .items = Texts(kBeamLayerTexts),
     .cell = {.grid = kBeamListGrid, .column = 3}},
    {.id = IDC_BEAM_MAIN_BARS, .kind = InputKind::List, .label = "Main Bars :", .name = "Main bar",
     .hint = "Pick the main steel diameter from the pick list.", .whole = BEAM_AT(mainBar),
     .cell = {.grid = kBeamListGrid, .row = 1}},
    {.id = IDC_BEAM_SHEAR_BARS, .kind = InputKind::List, .label = "Shear Bars :", .name = "Shear bar",
     .hint = "Pick the shear steel diameter from the pick list.", .whole = BEAM_AT(shearBar),
     .cell = {.grid = kBeamListGrid, .row = 1, .column = 1}},
    {.id = IDC_BEAM_LEGS, .kind = InputKind::List, .label = "Shear Legs :", .name = "Legs", .lo = 2,
     .hint = "Enter number of shear steel legs.", .whole = BEAM_AT(legs), .items = Texts(kBeamLegTexts),
     .cell = {.grid = kBeamListGrid, .row = 1, .column = 2}},
    {.id = IDC_BEAM_LEFT_HOGGING, .label = "Moment :", .name = "Left span hogging moment", .unit = kMomentUnit,
     .rank = 7, .hint = "Enter the left span unfactored hogging (+ve)bending moment.", .real = BEAM_ACTION(BEAM_LEFT, ACTION_HOGGING),
     .slot = {"BeamLeft", 0, "hogging moment"}, .cell = {.grid = kBeamLeftGrid}},
    {.id = IDC_BEAM_LEFT_SAGGING, .name = "Left span sagging moment", .unit = kMomentUnit, .lo = -shell::kMax,
     .hi = 0, .rank = 23, .hint = "Enter the left span unfactored sagging (-ve)bending moment.", .real = BEAM_ACTION(BEAM_LEFT, ACTION_SAGGING),
     .slot = {"BeamLeft", 1, "sagging moment"}, .cell = {.grid = kBeamLeftGrid, .column = 1}},
    {.id = IDC_BEAM_LEFT_TORSION, .label = "Torsion :", .name = "Left span torsion moment", .unit = kMomentUnit,
     .lo = -shell::kMax, .rank = 9, .hint = "Enter the left span unfactored torsion moment.", .real = BEAM_ACTION(BEAM_LEFT, ACTION_TORSION),
     .slot = {"BeamLeft", 2, "torsion"}, .cell = {.grid = kBeamLeftGrid, .row = 1}},
    {.id = IDC_BEAM_LEFT_SHEAR, .label = "Shear :", .name = "Left span shear force", .unit = kForceUnit,
     .lo = -shell::kMax, .rank = 8, .hint = "Enter the left span unfactored shear force.", .real = BEAM_ACTION(BEAM_LEFT, ACTION_SHEAR),
     .slot = {"BeamLeft", 3, "shear"}, .cell = {.grid = kBeamLeftGrid, .row = 2}},
    {.id = IDC_BEAM_MID_HOGGING, .label = "Moment :", .name = "Mid span hogging moment", .unit = kMomentUnit,
     .rank = 14, .hint = "Enter the mid span unfactored hogging (+ve) bending moment.", .real = BEAM_ACTION(BEAM_MID, ACTION_HOGGING),
     .slot = {"BeamMid", 0, "hogging moment"}, .cell = {.grid = kBeamMidGrid}},
    {.id = IDC_BEAM_MID_SAGGING, .name = "Mid span sagging moment", .unit = kMomentUnit, .lo = -shell::kMax,
     .hi = 0, .rank = 24, .hint = "Enter the mid span unfactored sagging (-ve) bending moment.", .real = BEAM_ACTION(BEAM_MID, ACTION_SAGGING),
     .slot = {"BeamMid", 1, "sagging moment"}, .cell = {.grid = kBeamMidGrid, .column = 1}},
    {.id = IDC_BEAM_MID_TORSION, .label = "Torsion :", .name = "Mid span torsion moment", .unit = kMomentUnit,
     .lo = -shell::kMax, .rank = 13, .hint = "Enter the mid span unfactored torsion moment.", .real = BEAM_ACTION(BEAM_MID, ACTION_TORSION),
     .slot = {"BeamMid", 2, "torsion"}, .cell = {.grid = kBeamMidGrid, .row = 1}},
    {.id = IDC_BEAM_MID_SHEAR, .label = "Shear :", .name = "Mid span shear force", .unit = kForceUnit,
     .lo = -shell::kMax, .rank = 15, .hint = "Enter the mid span unfactored shear force.", .real = BEAM_ACTION(BEAM_MID, ACTION_SHEAR),
     .slot = {"BeamMid", 3, "shear"}, .cell = {.grid = kBeamMidGrid, .row = 2}},
    {.id = IDC_BEAM_RIGHT_HOGGING, .label = "Moment :", .name = "Right span hogging moment", .unit = kMomentUnit,
     .rank = 19, .hint = "Enter the right span unfactored hogging (+ve) bending moment.", .real = BEAM_ACTION(BEAM_RIGHT, ACTION_HOGGING),
     .slot = {"BeamRight", 0, "hogging moment"}, .cell = {.grid = kBeamRightGrid}},
    {.id = IDC_BEAM_RIGHT_SAGGING, .name = "Right span sagging moment", .unit = kMomentUnit, .lo = -shell::kMax,
     .hi = 0, .rank = 25, .hint = "Enter the right span unfactored sagging (-ve) bending moment.", .real = BEAM_ACTION(BEAM_RIGHT, ACTION_SAGGING),
     .slot = {"BeamRight", 1, "sagging moment"}, .cell = {.grid = kBeamRightGrid, .column = 1}},
    {.id = IDC_BEAM_RIGHT_TORSION, .label = "Torsion :", .name = "Right span torsion moment", .unit = kMomentUnit,
     .lo = -shell::kMax, .rank = 21, .hint = "Enter the right span unfactored torsion moment.", .real = BEAM_ACTION(BEAM_RIGHT, ACTION_TORSION),
     .slot = {"BeamRight", 2, "torsion"}, .cell = {.grid = kBeamRightGrid, .row = 1}},
    {.id = IDC_BEAM_RIGHT_SHEAR, .label = "Shear :", .name = "Right span shear force", .unit = kForceUnit,
     .lo = -shell::kMax, .rank = 20, .hint = "Enter the right span unfactored shear force.", .real = BEAM_ACTION(BEAM_RIGHT, ACTION_SHEAR),
     .slot = {"BeamRight", 3, "shear"}, .cell = {.grid = kBeamRightGrid, .row = 2}},
};

// The steel the page shows for each section: design and actual top, bottom
// and stirrup spacing.
inline const InputRow<BeamInputs> kBeamResults[] = {
    {.id = IDC_BEAM_LEFT_DESIGN_TOP, .kind = InputKind::Shown, .label = "Design:", .hint = "Shows the left span design main tension steel.",
     .cell = {.grid = kBeamLeftSteelGrid}},
    {.id = IDC_BEAM_LEFT_ACTUAL_TOP, .kind = InputKind::Shown, .label = "Actual", .rank = 4, .hint = "Shows the left span actual main tension steel provided.",
     .cell = {.grid = kBeamLeftSteelGrid, .row = 1}},
    {.id = IDC_BEAM_LEFT_DESIGN_BOTTOM, .kind = InputKind::Shown, .hint = "Shows the left span design main compression steel.",
     .cell = {.grid = kBeamLeftSteelGrid, .column = 1}},
    {.id = IDC_BEAM_LEFT_ACTUAL_BOTTOM, .kind = InputKind::Shown, .rank = 6, .hint = "Shows the left span actual main compress steel provided.",
     .cell = {.grid = kBeamLeftSteelGrid, .row = 1, .column = 1}},
    {.id = IDC_BEAM_LEFT_DESIGN_SPACING, .kind = InputKind::Shown, .hint = "Shows the left span design main shear steel spacing.",
     .cell = {.grid = kBeamLeftSteelGrid, .column = 2}},
    {.id = IDC_BEAM_LEFT_ACTUAL_SPACING, .kind = InputKind::Shown, .rank = 5, .hint = "Shows the left span actual shear steel spacing provided.",
     .cell = {.grid = kBeamLeftSteelGrid, .row = 1, .column = 2}},
    {.id = IDC_BEAM_MID_DESIGN_TOP, .kind = InputKind::Shown, .label = "Design:", .hint = "Shows the mid span design main tension steel.",
     .cell = {.grid = kBeamMidSteelGrid}},
    {.id = IDC_BEAM_MID_ACTUAL_TOP, .kind = InputKind::Shown, .label = "Actual", .rank = 12, .hint = "Shows the mid span actual main tension steel.",
     .cell = {.grid = kBeamMidSteelGrid, .row = 1}},
    {.id = IDC_BEAM_MID_DESIGN_BOTTOM, .kind = InputKind::Shown, .hint = "Shows the mid span design main compression steel.",
     .cell = {.grid = kBeamMidSteelGrid, .column = 1}},
    {.id = IDC_BEAM_MID_ACTUAL_BOTTOM, .kind = InputKind::Shown, .rank = 10, .hint = "Shows the mid span actual main compression steel.",
     .cell = {.grid = kBeamMidSteelGrid, .row = 1, .column = 1}},
    {.id = IDC_BEAM_MID_DESIGN_SPACING, .kind = InputKind::Shown, .hint = "Shows the mid span design main shear steel spacing.",
     .cell = {.grid = kBeamMidSteelGrid, .column = 2}},
    {.id = IDC_BEAM_MID_ACTUAL_SPACING, .kind = InputKind::Shown, .rank = 11, .hint = "Shows the mid span actual shear steel spacing.",
     .cell = {.grid = kBeamMidSteelGrid, .row = 1, .column = 2}},
    {.id = IDC_BEAM_RIGHT_DESIGN_TOP, .kind = InputKind::Shown, .label = "Design:", .hint = "Shows the right span design main tension steel.",
     .cell = {.grid = kBeamRightSteelGrid}},
    {.id = IDC_BEAM_RIGHT_ACTUAL_TOP, .kind = InputKind::Shown, .label = "Actual", .rank = 18, .hint = "Shows the right span actual main tension steel.",
     .cell = {.grid = kBeamRightSteelGrid, .row = 1}},
    {.id = IDC_BEAM_RIGHT_DESIGN_BOTTOM, .kind = InputKind::Shown, .hint = "Shows the right span design main compression steel.",
     .cell = {.grid = kBeamRightSteelGrid, .column = 1}},
    {.id = IDC_BEAM_RIGHT_ACTUAL_BOTTOM, .kind = InputKind::Shown, .rank = 16, .hint = "Shows the right span actual main compression steel.",
     .cell = {.grid = kBeamRightSteelGrid, .row = 1, .column = 1}},
    {.id = IDC_BEAM_RIGHT_DESIGN_SPACING, .kind = InputKind::Shown, .hint = "Shows the right span design shear steel spacing.",
     .cell = {.grid = kBeamRightSteelGrid, .column = 2}},
    {.id = IDC_BEAM_RIGHT_ACTUAL_SPACING, .kind = InputKind::Shown, .rank = 17, .hint = "Shows the right span actual shear steel spacing.",
     .cell = {.grid = kBeamRightSteelGrid, .row = 1, .column = 2}},
};

#undef BEAM_AT
#undef BEAM_ACTION

}  // namespace pages
