// The Isolated Footing page's inputs, each declared once: the control ids,
// the inputs structs (with the start values) and the input table from which
// the page, the run, the unit conversion and the session block are made.
#pragma once

#include <string>

#include "input_table.h"
#include "tables.h"

namespace pages {

// Control ids of the Isolated Footing page.
enum FootingControl {
  IDC_FOOT_FRAME = 1000,
  IDC_FOOT_INPUT_FRAME = 1001,
  IDC_FOOT_SETTINGS = 1003,
  IDC_FOOT_HINT = 1006,
  IDC_FOOT_CONCRETE = 1019,
  IDC_FOOT_STEEL = 1035,
  IDC_FOOT_P = 1040,
  IDC_FOOT_MY = 1042,
  IDC_FOOT_TOP_BAR = 1047,
  IDC_FOOT_FOUNDING_DEPTH = 1048,
  IDC_FOOT_BARS_Y = 1050,
  IDC_FOOT_SBC = 1051,
  IDC_FOOT_PSF = 1052,
  IDC_FOOT_UNIT_WEIGHT = 1053,
  IDC_FOOT_MIN_STEEL = 1054,
  IDC_FOOT_EDGE = 1055,
  IDC_FOOT_COLUMN_Y = 1056,
  IDC_FOOT_OFFSET_Y = 1057,
  IDC_FOOT_EY = 1058,
  IDC_FOOT_COLUMN_Z = 1059,
  IDC_FOOT_OFFSET_Z = 1060,
  IDC_FOOT_EZ = 1061,
  IDC_FOOT_DESIGN = 1066,
  IDC_FOOT_SAVE = 1067,
  IDC_FOOT_NOMENCLATURE = 1068,
  IDC_FOOT_Q1 = 1069,
  IDC_FOOT_Q2 = 1070,
  IDC_FOOT_Q3 = 1071,
  IDC_FOOT_Q4 = 1072,
  IDC_FOOT_QAV = 1073,
  IDC_FOOT_BM_DEPTH = 1074,
  IDC_FOOT_PS_DEPTH = 1075,
  IDC_FOOT_BS_DEPTH = 1076,
  IDC_FOOT_ID = 1077,
  IDC_FOOT_REDRAW = 1079,
  IDC_FOOT_MZ = 1123,
  IDC_FOOT_BOTTOM_BAR = 1131,
  IDC_FOOT_LZ = 1132,
  IDC_FOOT_LY = 1133,
  IDC_FOOT_DEPTH_REQUIRED = 1134,
  IDC_FOOT_DEPTH_PROVIDED = 1135,
  IDC_FOOT_EFF_DEPTH_PROVIDED = 1136,
  IDC_FOOT_EFF_DEPTH_REQUIRED = 1137,
  IDC_FOOT_PRESSURE_GROUP = 1138,
  IDC_FOOT_THICKNESS_GROUP = 1139,
  IDC_FOOT_AST_Z = 1140,
  IDC_FOOT_AST_Y = 1141,
  IDC_FOOT_STEEL_Z = 1142,
  IDC_FOOT_STEEL_Y = 1143,
  IDC_FOOT_BARS_Z = 1144,
  IDC_FOOT_NEW_DESIGN = 1164,
  IDC_FOOT_OUTPUT = 1171,
};

inline constexpr int kFootIdLength = 7;

// The editable result edits as shown (millimetres and bar counts): the
// user's plan, overall depth and bars for an update.
struct FootingShown {
  float lz = 0;
  float ly = 0;
  float depthProvided = 0;
  int barsZ = 0;
  int barsY = 0;
  // Nothing typed or shown: all zero.
  bool Empty() const { return lz == 0 && ly == 0 && depthProvided == 0 && barsZ == 0 && barsY == 0; }
};

// The page's inputs as typed, in the footing's unit system; the committed
// copy of them is what the design session keeps.
struct FootingInputs {
  std::string id = "F1";
  float p = 0;
  float foundingDepth = 1500;
  float edgeThickness = 150;
  float mz = 0;
  float unitWeight = 0.00002f;
  float psf = 1.5f;
  float columnY = 0;
  float offsetY = 0;
  float columnZ = 0;
  float offsetZ = 0;
  float my = 0;
  float minSteel = 0.12f;
  float sbc = 0.1f;
  int newDesignBox = 1;  // the "New design" box: 1 checked
  // With the box unchecked: the plan, depth and bars in the result edits
  // (typed over the results for an update, or the last design's), kept with
  // the session; empty otherwise.
  FootingShown update;
  int units = UNITS_N_MM;
  // List selections: grade indices and indices into the usable diameters.
  int concrete = 1, steel = 1;
  int bottomBar = 0, topBar = 0;
};

// What the footing page's edits hold: the inputs as typed and the editable
// results (the user's plan, depth and bars).
struct FootingPageValues {
  FootingInputs in;
  FootingShown shown;
};

// The least edge thickness the edge thickness edit and the run accept, in
// the length unit of the unit system: 150 mm (IS 456 34.1.2).
double FootingMinEdgeThickness(int units);

// The input frame's grids: the identifier and the lists above the two
// columns of rows.
enum FootingGrid { kFootHeadGrid, kFootRowGrid };

#define FOOT_IN(member) [](FootingPageValues& v) { return &v.in.member; }
#define FOOT_SHOWN(member) [](FootingPageValues& v) { return &v.shown.member; }

// The inputs (set 0) and the result edits an update takes (set 1). The edge
// thickness's edit accepts the least a footing on soil may have
// (FootingMinEdgeThickness, in the units typed); the run refuses a thinner
// edge with that clause's message.
inline const InputRow<FootingPageValues> kFootingInputs[] = {
    {.kind = InputKind::Choice, .name = "Unit system", .lo = 0, .hi = 2, .whole = FOOT_IN(units)},
    {.id = IDC_FOOT_ID, .kind = InputKind::Name, .label = "Footing Id", .length = kFootIdLength, .rank = 4,
     .hint = "Enter alpha numeric footing identifier.", .text = FOOT_IN(id),
     .cell = {.grid = kFootHeadGrid, .label = {8, 14, 64, 10}, .control = {74, 12, 50, 12}}},
    {.id = IDC_FOOT_CONCRETE, .kind = InputKind::List, .label = "Concrete Grade :", .name = "Concrete grade",
     .hint = "Pick the conrete grade from the pick list.", .whole = FOOT_IN(concrete),
     .items = Grades("M", ConcreteFck), .fallback = 1,
     .cell = {.grid = kFootHeadGrid, .label = {8, 30, 70, 10}, .control = {80, 28, 40, 12}}},
    {.id = IDC_FOOT_STEEL, .kind = InputKind::List, .label = "Steel Grade :", .name = "Steel grade",
     .hint = "Pick the steel grade from the pick list.", .whole = FOOT_IN(steel), .items = Grades("F", SteelFy),
     .fallback = 1, .cell = {.grid = kFootHeadGrid, .column = 1}},
    {.id = IDC_FOOT_BOTTOM_BAR, .kind = InputKind::List, .label = "Bars - Bottom :", .name = "Bottom bar",
     .hint = "Pick the bottom bar diameter from the pick list.", .whole = FOOT_IN(bottomBar),
     .slot = {"FootDes", 5, "bottom bar"}, .cell = {.grid = kFootHeadGrid, .row = 1}},
    {.id = IDC_FOOT_TOP_BAR, .kind = InputKind::List, .label = "Top :", .name = "Top bar",
     .hint = "Pick the top bar diameter from the pick list.", .whole = FOOT_IN(topBar),
     .slot = {"FootDes", 6, "top bar"}, .cell = {.grid = kFootHeadGrid, .row = 1, .column = 1}},
    {.id = IDC_FOOT_P, .label = "Axial Force P :", .name = "Axial load", .unit = kForceUnit, .rank = 1,
     .hint = "Enter the axial load on the footing.", .real = FOOT_IN(p), .slot = {"FootLoad", 0, "axial load"},
     .cell = {.grid = kFootRowGrid}},
    {.id = IDC_FOOT_MZ, .label = "Moment Mz :", .name = "Moment Mz", .unit = kMomentUnit, .lo = -shell::kMax,
     .rank = 7, .hint = "Enter the bending moment in the Z direction.", .real = FOOT_IN(mz),
     .slot = {"FootLoad", 1, "moment Mz"}, .cell = {.grid = kFootRowGrid, .row = 1}},
    {.id = IDC_FOOT_MY, .label = "Moment My :", .name = "Moment My", .unit = kMomentUnit, .lo = -shell::kMax,
     .rank = 14, .hint = "Enter the bending moment in the Y direction.", .real = FOOT_IN(my),
     .slot = {"FootLoad", 2, "moment My"}, .cell = {.grid = kFootRowGrid, .row = 2}},
    {.id = IDC_FOOT_COLUMN_Z, .label = "Z - Dim :", .name = "Column Z size", .unit = kLengthUnit, .rank = 12,
     .hint = "Enter the column/pedestal dimension in the Z direction.", .real = FOOT_IN(columnZ),
     .slot = {"FootDim", 4, "column Z size"}, .cell = {.grid = kFootRowGrid, .row = 3}},
    {.id = IDC_FOOT_COLUMN_Y, .label = "Y - Dim :", .name = "Column Y size", .unit = kLengthUnit, .rank = 10,
     .hint = "Enter the column/pedestal dimension in the Y direction.", .real = FOOT_IN(columnY),
     .slot = {"FootDim", 2, "column Y size"}, .cell = {.grid = kFootRowGrid, .row = 4}},
    {.id = IDC_FOOT_OFFSET_Z, .label = "Z - Offset :", .name = "Column Z offset", .unit = kLengthUnit, .rank = 13,
     .hint = "Enter the column/pedestal offset in the Z direction.", .real = FOOT_IN(offsetZ),
     .slot = {"FootDim", 5, "column Z offset"}, .cell = {.grid = kFootRowGrid, .row = 5}},
    {.id = IDC_FOOT_OFFSET_Y, .label = "Y - Offset :", .name = "Column Y offset", .unit = kLengthUnit, .rank = 11,
     .hint = "Enter the column/pedestal offset in the Y direction.", .real = FOOT_IN(offsetY),
     .slot = {"FootDim", 3, "column Y offset"}, .cell = {.grid = kFootRowGrid, .row = 6}},
    {.id = IDC_FOOT_FOUNDING_DEPTH, .label = "Depth of Founding Level :", .name = "Founding depth",
     .unit = kLengthUnit, .rank = 2, .hint = "Enter the founding depth of the footing.",
     .real = FOOT_IN(foundingDepth), .slot = {"FootDim", 1, "founding depth"},
     .cell = {.grid = kFootRowGrid, .column = 1}},
    {.id = IDC_FOOT_UNIT_WEIGHT, .label = "Overburden Unit Weight :", .name = "Unit weight of soil",
     .unit = kUnitWeightUnit, .rank = 8, .hint = "Enter the unit weight of the overburden soil.",
     .real = FOOT_IN(unitWeight), .slot = {"FootDes", 2, "unit weight"},
     .cell = {.grid = kFootRowGrid, .row = 1, .column = 1}},
    {.id = IDC_FOOT_SBC, .label = "Safe Bearing Capacity :", .name = "Safe bearing capacity", .unit = kPressureUnit,
     .rank = 16, .hint = "Enter the safe bearing capacity of the soil for design.", .real = FOOT_IN(sbc),
     .slot = {"FootDes", 1, "safe bearing capacity"}, .cell = {.grid = kFootRowGrid, .row = 2, .column = 1}},
    {.id = IDC_FOOT_MIN_STEEL, .label = "Percentage Min. Steel :", .name = "Percentage min. steel", .lo = 0.12,
     .rank = 15, .hint = "Enter the mimimum percent of steel to be provided.", .real = FOOT_IN(minSteel),
     .slot = {"FootDes", 3, "minimum steel percentage"}, .cell = {.grid = kFootRowGrid, .row = 3, .column = 1}},
    {.id = IDC_FOOT_PSF, .label = "Partial Safety Factor :", .name = "Partial safety factor", .lo = 1.5, .rank = 9,
     .hint = "Enter partial safety factor for design.", .real = FOOT_IN(psf),
     .slot = {"FootDes", 0, "partial safety factor"}, .cell = {.grid = kFootRowGrid, .row = 4, .column = 1}},
    {.id = IDC_FOOT_EDGE, .label = "Edge Thickness :", .name = "Edge thickness", .unit = kLengthUnit, .rank = 3,
     .hint = "Enter the edge thickness of the footing.", .real = FOOT_IN(edgeThickness),
     .slot = {"FootDim", 0, "edge thickness"}, .cell = {.grid = kFootRowGrid, .row = 5, .column = 1}},
    {.id = IDC_FOOT_EZ, .kind = InputKind::Shown, .label = "Z - Eccen :",
     .hint = "Shows the eccentricity of axial load due to moment in the Z direction.",
     .cell = {.grid = kFootRowGrid, .row = 6, .column = 1}},
    {.id = IDC_FOOT_EY, .kind = InputKind::Shown, .label = "Y - Eccen :",
     .hint = "Shows the eccentricity of axial load due to moment in the Y direction.",
     .cell = {.grid = kFootRowGrid, .row = 7, .column = 1}},
    {.id = IDC_FOOT_NEW_DESIGN, .kind = InputKind::Choice, .lo = 0, .hi = 1,
     .hint = "Check/Uncheck to indicate new/update footing design.", .whole = FOOT_IN(newDesignBox), .judged = false,
     .slot = {"FootDes", 4, "new design box"}},
    // The plan, thickness and bars of an update, in millimetres and bars (the
    // page lays them out among the results).
    {.id = IDC_FOOT_LZ, .name = "Footing length Lz", .rank = 6,
     .hint = "Shows/Modify the length of the footing in Z direction.", .real = FOOT_SHOWN(lz), .set = 1},
    {.id = IDC_FOOT_LY, .name = "Footing length Ly", .rank = 5,
     .hint = "Shows/Modify the length of the footing in Y direction.", .real = FOOT_SHOWN(ly), .set = 1},
    {.id = IDC_FOOT_DEPTH_PROVIDED, .kind = InputKind::Shown, .name = "Actual thickness", .rank = 19,
     .hint = "Shows the actual thickness of the footing.", .real = FOOT_SHOWN(depthProvided), .set = 1},
    {.id = IDC_FOOT_BARS_Z, .kind = InputKind::Whole, .name = "Bars, Z", .lo = 0, .hi = 32000, .rank = 18,
     .hint = "Shows/Modify the Z direction steel spacing.", .whole = FOOT_SHOWN(barsZ), .set = 1},
    {.id = IDC_FOOT_BARS_Y, .kind = InputKind::Whole, .name = "Bars, Y", .lo = 0, .hi = 32000, .rank = 17,
     .hint = "Shows/Modify the Y direction steel spacing.", .whole = FOOT_SHOWN(barsY), .set = 1},
};

// The results the page shows beside the result edits above (the page lays
// them out).
inline const InputRow<FootingPageValues> kFootingResults[] = {
    {.id = IDC_FOOT_DEPTH_REQUIRED, .kind = InputKind::Shown, .hint = "Shows the design thickness of the footing."},
    {.id = IDC_FOOT_EFF_DEPTH_REQUIRED, .kind = InputKind::Shown, .hint = "Shows the design thickness of the footing."},
    {.id = IDC_FOOT_EFF_DEPTH_PROVIDED, .kind = InputKind::Shown,
     .hint = "Shows the actual effective thickness of the footing."},
    {.id = IDC_FOOT_AST_Z, .kind = InputKind::Shown, .hint = "Shows the area of design steel in Z direction."},
    {.id = IDC_FOOT_AST_Y, .kind = InputKind::Shown, .hint = "Shows the area of design steel in Y direction."},
    {.id = IDC_FOOT_STEEL_Z, .kind = InputKind::Shown, .hint = "Shows the area of actual steel provided in Z direction."},
    {.id = IDC_FOOT_STEEL_Y, .kind = InputKind::Shown, .hint = "Shows the area of actual steel provided in Y direction."},
};

#undef FOOT_IN
#undef FOOT_SHOWN

}  // namespace pages
