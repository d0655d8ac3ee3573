// The Combine Footing page's inputs, each declared once: the control ids,
// the working fields (with their start values) and the input table from
// which the page's edits, lists and input frame are made. The footings'
// records, their conversion and their block are the combined footings' own
// (cf_footings.h, ConvertFootingUnits, cf_session.h); kCfScalars says where
// a record holds each scalar of the working fields.
#pragma once

#include <string>

#include "cf_footings.h"
#include "cf_solver_input.h"
#include "input_table.h"
#include "tables.h"

namespace pages {

// Control ids of the Combine Footing page.
enum CombinedFootingControl {
  IDC_CF_FRAME = 1000,
  IDC_CF_INPUT_FRAME = 1001,
  IDC_CF_SETTINGS = 1003,
  IDC_CF_HINT = 1006,
  IDC_CF_CONCRETE = 1019,
  IDC_CF_FOOTINGS = 1020,
  IDC_CF_STEEL = 1035,
  IDC_CF_DESIGN = 1066,
  IDC_CF_NOMENCLATURE = 1068,
  IDC_CF_REDRAW = 1069,
  IDC_CF_STEEL_VIEW = 1078,
  IDC_CF_FORCES_VIEW = 1079,
  IDC_CF_DRAWING_VIEW = 1080,
  IDC_CF_DETAIL_VIEW = 1081,
  IDC_CF_COLUMNS = 1083,
  IDC_CF_ADD = 1084,
  IDC_CF_UPDATE = 1085,
  IDC_CF_DELETE = 1086,
  IDC_CF_NAME = 1087,
  IDC_CF_COLUMN_ID = 1088,
  IDC_CF_DISTANCE = 1089,
  IDC_CF_LOAD = 1090,
  IDC_CF_MOMENT = 1091,
  IDC_CF_SOIL = 1092,
  IDC_CF_PSF = 1093,
  IDC_CF_DEPTH = 1098,
  IDC_CF_WIDTH = 1129,
  IDC_CF_RIGHT = 1130,
  IDC_CF_BEAM_BREADTH = 1131,
  IDC_CF_BEAM_DEPTH = 1146,
  IDC_CF_TYPE = 1166,
  IDC_CF_OUTPUT = 1171,
  IDC_CF_SECTIONS = 1187,
};

// The footing-id field takes at most 7 characters, the column id 3.
inline constexpr int kCfNameLength = 7;

// The page's working fields, as typed, in the shown footing's units.
struct CfInputs {
  std::string name;
  float width = 0, depth = 0, rightProjection = 0;
  float subgradeModulus = 8000, psf = 1.5f;
  float beamBreadth = 0, beamDepth = 0;
  // The column being typed: its own field, never another page's identifier.
  std::string columnId;
  float distance = 0, load = 0, moment = 0;
  // The lists' selections: the footing shown (0 .. 4), and its concrete grade
  // ("M15" .. "M40"), steel grade ("F415", "F500") and type (0 "Flat Slab",
  // 1 "Beam and Slab").
  int footing = 0;
  int concrete = 1, steel = 0, type = 0;
};

// The input frame's grids: the footing's name (in the group that also holds
// the footing list) and type, the grades, the four groups of sizes and
// design values, and the column being typed (beside the column table).
enum CfGrid { kCfNameGrid, kCfTypeGrid, kCfGradeGrid, kCfSectionGrid, kCfBeamGrid, kCfProjectionGrid,
              kCfDesignGrid, kCfColumnGrid };

inline constexpr const char* kCfTypeNames[2] = {"Flat Slab", "Beam and Slab"};

#define CF_AT(member) [](CfInputs& in) { return &in.member; }

inline const InputRow<CfInputs> kCfInputs[] = {
    {.id = IDC_CF_NAME, .kind = InputKind::Name, .length = kCfNameLength, .rank = 4,
     .hint = "Enter alpha numeric combined footing identifier.", .text = CF_AT(name), .cell = {.grid = kCfNameGrid}},
    {.id = IDC_CF_TYPE, .kind = InputKind::List,
     .hint = "Select the combined footing as either Flat-Slab or Beam-and-Slab type.", .whole = CF_AT(type),
     .items = Texts(kCfTypeNames), .cell = {.grid = kCfTypeGrid}},
    {.id = IDC_CF_CONCRETE, .kind = InputKind::List, .label = "Concrete Grade :",
     .hint = "Pick the conrete grade from the pick list.", .whole = CF_AT(concrete), .items = Grades("M", ConcreteFck),
     .fallback = 1, .cell = {.grid = kCfGradeGrid}},
    {.id = IDC_CF_STEEL, .kind = InputKind::List, .label = "Steel Grade :",
     .hint = "Pick the steel grade from the pick list.", .whole = CF_AT(steel), .items = Grades("F", MainSteelFy),
     .cell = {.grid = kCfGradeGrid, .row = 1}},
    {.id = IDC_CF_WIDTH, .label = "Width :", .rank = 10, .hint = "Enter the width of the combined footing.",
     .real = CF_AT(width), .cell = {.grid = kCfSectionGrid}},
    {.id = IDC_CF_DEPTH, .label = "Depth :", .rank = 1, .hint = "Enter the depth of the combined footing.",
     .real = CF_AT(depth), .cell = {.grid = kCfSectionGrid, .row = 1}},
    {.id = IDC_CF_BEAM_BREADTH, .label = "Breadth:", .rank = 11, .hint = "Enter the width of the connecting beam.",
     .real = CF_AT(beamBreadth), .cell = {.grid = kCfBeamGrid}},
    {.id = IDC_CF_BEAM_DEPTH, .label = "Depth :", .rank = 12, .hint = "Enter the depth of the connecting beam.",
     .real = CF_AT(beamDepth), .cell = {.grid = kCfBeamGrid, .row = 1}},
    {.id = IDC_CF_RIGHT, .label = "Right :", .rank = 8,
     .hint = "Enter the right project of the combined footing from the last column.", .real = CF_AT(rightProjection),
     .cell = {.grid = kCfProjectionGrid}},
    // Narrower than the grid's edits: its unit stands after it.
    {.id = IDC_CF_SOIL, .label = "S G M :", .rank = 9, .hint = cfoot::kSubgradeHint, .real = CF_AT(subgradeModulus),
     .cell = {.grid = kCfDesignGrid, .control = {38, 12, 38, 12}}},
    {.id = IDC_CF_PSF, .label = "P S F :", .lo = 1.5, .rank = 7, .hint = "Enter the partial safety factor for design.",
     .real = CF_AT(psf), .cell = {.grid = kCfDesignGrid, .row = 1}},
    {.id = IDC_CF_COLUMN_ID, .kind = InputKind::Name, .label = "Id :",
     .length = static_cast<int>(cfoot::kColumnIdLength), .rank = 3, .hint = "Enter numeric column identifier.",
     .text = CF_AT(columnId), .cell = {.grid = kCfColumnGrid}},
    {.id = IDC_CF_DISTANCE, .label = "Distance :", .rank = 2,
     .hint = "Enter the distance of the column from the left edge for first column or from previous "
             "coulmn on left for subsequent columns.",
     .real = CF_AT(distance), .cell = {.grid = kCfColumnGrid, .row = 1}},
    {.id = IDC_CF_LOAD, .label = "Load - P :", .lo = -shell::kMax, .rank = 5,
     .hint = "Enter the load axial on the column.", .real = CF_AT(load), .cell = {.grid = kCfColumnGrid, .row = 2}},
    {.id = IDC_CF_MOMENT, .label = "Moment - Mz :", .lo = -shell::kMax, .rank = 6,
     .hint = "Enter the bending moment on the column.", .real = CF_AT(moment),
     .cell = {.grid = kCfColumnGrid, .row = 3}},
};

// The page's other controls with a hint of their own. The footing list is
// no input: a pick stores the footing left and shows another footing's
// values in every field (SwitchTo).
inline const InputRow<CfInputs> kCfOthers[] = {
    {.id = IDC_CF_COLUMNS, .kind = InputKind::Control,
     .hint = "Enter/Update/Delete column data/load values using the Add/Update/Delete buttons."},
    {.id = IDC_CF_FOOTINGS, .kind = InputKind::Control, .hint = "Pick an existing footing or NEW to create a new footing."},
    {.id = IDC_CF_SECTIONS, .kind = InputKind::Control,
     .hint = "Pick the column section for which cross section is to be drawn.."},
};

#undef CF_AT

}  // namespace pages
