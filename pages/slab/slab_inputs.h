// The Slab page's inputs, each declared once: the control ids, the inputs
// struct (with the start values) and the input table from which the page, the
// run, the unit conversion and the session block are made.
#pragma once

#include <string>

#include "input_table.h"
#include "tables.h"

namespace pages {

// Control ids of the Slab page.
enum SlabControl {
  IDC_SLAB_FRAME = 1000,
  IDC_SLAB_INPUT_FRAME = 1001,
  IDC_SLAB_SETTINGS = 1003,
  IDC_SLAB_HINT = 1006,
  IDC_SLAB_SHORT_SPAN = 1010,
  IDC_SLAB_LONG_SPAN = 1011,
  IDC_SLAB_THICKNESS = 1012,
  IDC_SLAB_COVER = 1013,
  IDC_SLAB_WPC = 1014,
  IDC_SLAB_EXTRA = 1015,
  IDC_SLAB_SELF_WEIGHT = 1016,
  IDC_SLAB_LIVE = 1017,
  IDC_SLAB_FLOOR_FINISH = 1018,
  IDC_SLAB_CONCRETE = 1019,
  IDC_SLAB_PARTITION = 1020,
  IDC_SLAB_SHORT_NEG_AST = 1028,
  IDC_SLAB_SHORT_POS_AST = 1029,
  IDC_SLAB_LONG_NEG_AST = 1031,
  IDC_SLAB_LONG_POS_AST = 1032,
  IDC_SLAB_STEEL = 1035,
  IDC_SLAB_SHORT_BARS = 1039,
  IDC_SLAB_LONG_BARS = 1040,
  IDC_SLAB_SHORT_NEG_ACTUAL = 1042,
  IDC_SLAB_SHORT_POS_ACTUAL = 1043,
  IDC_SLAB_LONG_NEG_ACTUAL = 1044,
  IDC_SLAB_LONG_POS_ACTUAL = 1045,
  IDC_SLAB_SHORT_NEG_SPACING = 1046,
  IDC_SLAB_SHORT_POS_SPACING = 1047,
  IDC_SLAB_LONG_NEG_SPACING = 1048,
  IDC_SLAB_LONG_POS_SPACING = 1049,
  IDC_SLAB_PANEL_FIRST = 1056,  // nine radio buttons 1056 .. 1064
  IDC_SLAB_DESIGN = 1066,
  IDC_SLAB_SAVE = 1067,
  IDC_SLAB_NOMENCLATURE = 1068,
  IDC_SLAB_REDRAW = 1069,
  IDC_SLAB_ID = 1077,
  IDC_SLAB_PSF = 1093,
  IDC_SLAB_PANEL_GROUP = 1121,
  IDC_SLAB_DEFLECTION = 1161,
  IDC_SLAB_OUTPUT = 1171,
  IDC_SLAB_CHECKS_GROUP = 1172,      // corner steel and shear
  IDC_SLAB_CORNER_FULL = 1173,       // corners with both edges discontinuous
  IDC_SLAB_CORNER_HALF = 1174,       // corners with one edge continuous
  IDC_SLAB_SHEAR = 1175,
};

inline constexpr int kSlabIdLength = 7;     // characters the page accepts
inline constexpr int kSlabPanelCount = 9;   // IS 456 Table 26 panel cases

// The inputs of one slab panel as typed on the page (the slab's unit system)
// and the bar diameters that its lists show. The grades are the settings'
// selections.
struct SlabInputs {
  std::string id = "S1";
  float shortSpan = 0;
  float longSpan = 0;
  float thickness = 125;
  float cover = 20;
  float live = 0;
  float waterproof = 0;     // "W.P.C :"
  float floorFinish = 0;
  float extra = 0;
  float partition = 0;
  float selfWeight = 0;     // as computed at the last Design
  float psf = 1.5f;
  int panelIndex = 0;       // 0..8, panel type - 1
  int checkDeflection = 1;
  float shortBarDia = 8;    // mm, as the bar lists show them
  float longBarDia = 8;
  // List selections: grade indices and indices into the usable diameters.
  int concrete = 0, steel = 1;
  int shortBar = 0, longBar = 0;
  int units = UNITS_N_MM;  // the unit system the values above are typed in
};

// The page's grids: the input frame's, each in a group box of its own but
// the safety factor's, and the results' (a group box holding one for each
// span's steel).
enum SlabGrid { kSlabIdGrid, kSlabMaterialGrid, kSlabSpanGrid, kSlabThicknessGrid, kSlabBarGrid, kSlabLoadGrid,
                kSlabFactorGrid, kSlabResultGrid, kSlabShortSteelGrid, kSlabLongSteelGrid };

#define SLAB_AT(member) [](SlabInputs& in) { return &in.member; }

inline const InputRow<SlabInputs> kSlabInputs[] = {
    {.id = IDC_SLAB_ID, .kind = InputKind::Name, .length = kSlabIdLength, .rank = 1,
     .hint = "Enter alpha numeric slab identifier.", .text = SLAB_AT(id), .cell = {.grid = kSlabIdGrid}},
    // The grades and bars the run designs with are the settings' (the page
    // stores its picks there, and the block keeps the bars' from there).
    {.id = IDC_SLAB_CONCRETE, .kind = InputKind::List, .label = "Concrete Grade :",
     .hint = "Pick the conrete grade from the pick list.", .whole = SLAB_AT(concrete),
     .items = Grades("M", ConcreteFck), .judged = false, .cell = {.grid = kSlabMaterialGrid}},
    {.id = IDC_SLAB_STEEL, .kind = InputKind::List, .label = "Steel Grade :",
     .hint = "Pick the steel grade from the pick list.", .whole = SLAB_AT(steel), .items = Grades("F", SteelFy),
     .fallback = 1, .judged = false, .cell = {.grid = kSlabMaterialGrid, .column = 1}},
    {.id = IDC_SLAB_SHORT_SPAN, .label = "Short Lx :", .name = "Short span", .unit = kLengthUnit, .rank = 5,
     .hint = "Enter slab shor span.", .real = SLAB_AT(shortSpan), .slot = {"SlabDim", 1, "short span"},
     .cell = {.grid = kSlabSpanGrid}},
    {.id = IDC_SLAB_LONG_SPAN, .label = "Long Ly :", .name = "Long span", .unit = kLengthUnit, .rank = 2,
     .hint = "Enter slab long span.", .real = SLAB_AT(longSpan), .slot = {"SlabDim", 0, "long span"},
     .cell = {.grid = kSlabSpanGrid, .row = 1}},
    {.id = IDC_SLAB_THICKNESS, .label = "Thickness :", .name = "Thickness", .unit = kLengthUnit, .rank = 13,
     .hint = "Enter total thickness of slab.", .real = SLAB_AT(thickness), .slot = {"SlabDim", 3, "thickness"},
     .cell = {.grid = kSlabThicknessGrid}},
    {.id = IDC_SLAB_COVER, .label = "Cover :", .name = "Clear cover", .unit = kLengthUnit, .rank = 8,
     .hint = "Enter clear concrete cover for reinforcement.", .real = SLAB_AT(cover), .slot = {"SlabDim", 2, "cover"},
     .cell = {.grid = kSlabThicknessGrid, .row = 1}},
    {.id = IDC_SLAB_SHORT_BARS, .kind = InputKind::List, .label = "Short Span :",
     .hint = "Pick the short span steel diameter from the pick list.", .whole = SLAB_AT(shortBar), .judged = false,
     .slot = {"SlabDes", 3, "short span bar"}, .cell = {.grid = kSlabBarGrid}},
    {.id = IDC_SLAB_LONG_BARS, .kind = InputKind::List, .label = "Long Span :",
     .hint = "Pick the long span steel diameter from the pick list.", .whole = SLAB_AT(longBar), .judged = false,
     .slot = {"SlabDes", 4, "long span bar"}, .cell = {.grid = kSlabBarGrid, .row = 1}},
    {.id = IDC_SLAB_LIVE, .label = "Live :", .name = "Live load", .unit = kPressureUnit, .rank = 11,
     .hint = "Enter load on slab due to live load.", .real = SLAB_AT(live), .slot = {"SlabLoad", 2, "live load"},
     .cell = {.grid = kSlabLoadGrid}},
    {.id = IDC_SLAB_WPC, .label = "W.P.C :", .name = "W.P.C load", .unit = kPressureUnit, .rank = 14,
     .hint = "Enter load on slab due to weather proof course.", .real = SLAB_AT(waterproof),
     .slot = {"SlabLoad", 5, "weather proof course"}, .cell = {.grid = kSlabLoadGrid, .column = 1}},
    {.id = IDC_SLAB_FLOOR_FINISH, .label = "Floor Finish :", .name = "Floor finish", .unit = kPressureUnit,
     .rank = 10, .hint = "Enter load on slab due to floor finish.", .real = SLAB_AT(floorFinish),
     .slot = {"SlabLoad", 1, "floor finish"}, .cell = {.grid = kSlabLoadGrid, .row = 1}},
    {.id = IDC_SLAB_EXTRA, .label = "Extra :", .name = "Extra load", .unit = kPressureUnit, .rank = 9,
     .hint = "Enter any extra load on slab.", .real = SLAB_AT(extra), .slot = {"SlabLoad", 0, "extra load"},
     .cell = {.grid = kSlabLoadGrid, .row = 1, .column = 1}},
    {.id = IDC_SLAB_PARTITION, .label = "Partition :", .name = "Partition load", .unit = kPressureUnit, .rank = 12,
     .hint = "Enter load on slab due to partition walls.", .real = SLAB_AT(partition),
     .slot = {"SlabLoad", 3, "partition load"}, .cell = {.grid = kSlabLoadGrid, .row = 2}},
    {.id = IDC_SLAB_SELF_WEIGHT, .kind = InputKind::Shown, .label = "Self Weight :", .unit = kPressureUnit,
     .hint = "Shows load on slab due to self weight of slab.", .real = SLAB_AT(selfWeight), .judged = false,
     .slot = {"SlabLoad", 4, "self weight"}, .cell = {.grid = kSlabLoadGrid, .row = 2, .column = 1}},
    {.id = IDC_SLAB_DEFLECTION, .kind = InputKind::Choice, .name = "Check deflection", .lo = 0, .hi = 1,
     .hint = "Enables/Disables checking for slab deflection.", .whole = SLAB_AT(checkDeflection),
     .slot = {"SlabDes", 2, "deflection check"}},
    {.id = IDC_SLAB_PSF, .label = "Partial Safety Factor :", .name = "Partial safety factor", .lo = 1.5, .rank = 15,
     .hint = "Enter the partial safety factor for design.", .real = SLAB_AT(psf),
     .slot = {"SlabDes", 1, "partial safety factor"}, .cell = {.grid = kSlabFactorGrid}},
    // The panel case has a message of its own.
    {.kind = InputKind::Choice, .name = "Panel type", .lo = 0, .hi = kSlabPanelCount - 1,
     .whole = SLAB_AT(panelIndex), .judged = false, .slot = {"SlabDes", 0, "panel type"}},
    {.name = "Short span bar", .real = SLAB_AT(shortBarDia)},
    {.name = "Long span bar", .real = SLAB_AT(longBarDia)},
};

// The steel the page shows: for each span and face the design area, the
// area of the bars laid and their spacing.
inline const InputRow<SlabInputs> kSlabResults[] = {
    {.id = IDC_SLAB_SHORT_NEG_AST, .kind = InputKind::Shown, .label = "Negative Ast:",
     .hint = "Shows the short span design negative steel area.", .cell = {.grid = kSlabShortSteelGrid}},
    {.id = IDC_SLAB_SHORT_NEG_ACTUAL, .kind = InputKind::Shown,
     .hint = "Shows the short span actual negative steel area provided.",
     .cell = {.grid = kSlabShortSteelGrid, .column = 1}},
    {.id = IDC_SLAB_SHORT_NEG_SPACING, .kind = InputKind::Shown, .rank = 6,
     .hint = "Shows the short span negative steel spacing.", .cell = {.grid = kSlabShortSteelGrid, .column = 2}},
    {.id = IDC_SLAB_SHORT_POS_AST, .kind = InputKind::Shown, .label = "Positive Ast:",
     .hint = "Shows the short span design positive steel area.", .cell = {.grid = kSlabShortSteelGrid, .row = 1}},
    {.id = IDC_SLAB_SHORT_POS_ACTUAL, .kind = InputKind::Shown,
     .hint = "Shows the short span actual positive steel area provided.",
     .cell = {.grid = kSlabShortSteelGrid, .row = 1, .column = 1}},
    {.id = IDC_SLAB_SHORT_POS_SPACING, .kind = InputKind::Shown, .rank = 7,
     .hint = "Shows the short span positive steel spacing.", .cell = {.grid = kSlabShortSteelGrid, .row = 1, .column = 2}},
    {.id = IDC_SLAB_LONG_NEG_AST, .kind = InputKind::Shown, .label = "Negative Ast:",
     .hint = "Shows the long span design negative steel area.", .cell = {.grid = kSlabLongSteelGrid}},
    {.id = IDC_SLAB_LONG_NEG_ACTUAL, .kind = InputKind::Shown,
     .hint = "Shows the long span actual negative steel area provided.",
     .cell = {.grid = kSlabLongSteelGrid, .column = 1}},
    {.id = IDC_SLAB_LONG_NEG_SPACING, .kind = InputKind::Shown, .rank = 3,
     .hint = "Shows the long span negative steel spacing.", .cell = {.grid = kSlabLongSteelGrid, .column = 2}},
    {.id = IDC_SLAB_LONG_POS_AST, .kind = InputKind::Shown, .label = "Positive Ast:",
     .hint = "Shows the long span design positive steel area.", .cell = {.grid = kSlabLongSteelGrid, .row = 1}},
    {.id = IDC_SLAB_LONG_POS_ACTUAL, .kind = InputKind::Shown,
     .hint = "Shows the long span actual positive steel area provided.",
     .cell = {.grid = kSlabLongSteelGrid, .row = 1, .column = 1}},
    {.id = IDC_SLAB_LONG_POS_SPACING, .kind = InputKind::Shown, .rank = 4,
     .hint = "Shows the long span positive steel spacing.", .cell = {.grid = kSlabLongSteelGrid, .row = 1, .column = 2}},
};

#undef SLAB_AT

}  // namespace pages
