/*
 * Describes the controls of the footing page and of the footing settings dialog as constant
 * tables, and finds a control's row by its id. Each row joins an id to its kind, caption, limits
 * and hint text, so those facts stand in one place per control. Beside the page's table stand
 * plain id lists that pick out subsets of its rows: an order for tool tips, and the edits and
 * lists that lock. The two lookup functions share one search and differ only in the table they
 * pass. Nothing here changes at run time, so there is no state to set up or reset.
 */
#include "footing_fields_core.h"

#include <iterator>

namespace pages {

namespace {
// Short form of the common bound, so that the rows below stay readable. A signed quantity uses it
// twice, as -M and M.
constexpr double M = kFootMax;
}  // namespace

// The numbers after the caption are the lower limit, the upper limit and a text length. Real and
// Whole rows fill the limits, the Name row fills the length, and the other kinds leave all three
// 0. The two moments run from -M to M; every other Real row starts at 0 or above, so an offset of
// -50 is outside its limits while a moment of -50 is not. The bar counts stop at 32000, the same
// figure at which the drawing clamps them.
const FieldSpec kFootingFields[] = {
    {IDC_FOOT_ID, FieldKind::Name, "Footing Id", 0, 0, kFootIdLength, "Enter alpha numeric footing identifier."},
    {IDC_FOOT_CONCRETE, FieldKind::List, "Concrete Grade :", 0, 0, 0, "Pick the conrete grade from the pick list."},
    {IDC_FOOT_STEEL, FieldKind::List, "Steel Grade :", 0, 0, 0, "Pick the steel grade from the pick list."},
    {IDC_FOOT_BOTTOM_BAR, FieldKind::List, "Bottom :", 0, 0, 0, "Pick the bottom bar diameter from the pick list."},
    {IDC_FOOT_TOP_BAR, FieldKind::List, "Top :", 0, 0, 0, "Pick the top bar diameter from the pick list."},
    {IDC_FOOT_P, FieldKind::Real, "Axial Force P :", 0, M, 0, "Enter the axial load on the footing."},
    {IDC_FOOT_MZ, FieldKind::Real, "Moment Mz :", -M, M, 0, "Enter the bending moment in the Z direction."},
    {IDC_FOOT_MY, FieldKind::Real, "Moment My :", -M, M, 0, "Enter the bending moment in the Y direction."},
    {IDC_FOOT_COLUMN_Z, FieldKind::Real, "Z - Dim :", 0, M, 0,
     "Enter the column/pedestal dimension in the Z direction."},
    {IDC_FOOT_COLUMN_Y, FieldKind::Real, "Y - Dim :", 0, M, 0,
     "Enter the column/pedestal dimension in the Y direction."},
    {IDC_FOOT_OFFSET_Z, FieldKind::Real, "Z - Offset :", 0, M, 0,
     "Enter the column/pedestal offset in the Z direction."},
    {IDC_FOOT_OFFSET_Y, FieldKind::Real, "Y - Offset :", 0, M, 0,
     "Enter the column/pedestal offset in the Y direction."},
    {IDC_FOOT_EZ, FieldKind::ReadOnly, "Z - Eccen :", 0, 0, 0,
     "Shows the eccentricity of axial load due to moment in the Z direction."},
    {IDC_FOOT_EY, FieldKind::ReadOnly, "Y - Eccen :", 0, 0, 0,
     "Shows the eccentricity of axial load due to moment in the Y direction."},
    {IDC_FOOT_FOUNDING_DEPTH, FieldKind::Real, "Depth of Founding Level :", 0, M, 0,
     "Enter the founding depth of the footing."},
    {IDC_FOOT_UNIT_WEIGHT, FieldKind::Real, "Overburden Unit Weight :", 0, M, 0,
     "Enter the unit weight of the overburden soil."},
    {IDC_FOOT_SBC, FieldKind::Real, "Safe Bearing Capacity :", 0, M, 0,
     "Enter the safe bearing capacity of the soil for design."},
    {IDC_FOOT_MIN_STEEL, FieldKind::Real, "Percentage Min. Steel :", 0.12, M, 0,
     "Enter the mimimum percent of steel to be provided."},
    {IDC_FOOT_PSF, FieldKind::Real, "Partial Safety Factor :", 1.5, M, 0, "Enter partial safety factor for design."},
    {IDC_FOOT_EDGE, FieldKind::Real, "Edge Thickness :", 0, M, 0, "Enter the edge thickness of the footing."},
    {IDC_FOOT_NEW_DESIGN, FieldKind::Check, "New design", 0, 0, 0,
     "Check/Uncheck to indicate new/update footing design."},
    {IDC_FOOT_LZ, FieldKind::Real, "Length - Lz :", 0, M, 0, "Shows/Modify the length of the footing in Z direction."},
    {IDC_FOOT_LY, FieldKind::Real, "Length - Ly :", 0, M, 0, "Shows/Modify the length of the footing in Y direction."},
    {IDC_FOOT_DEPTH_REQUIRED, FieldKind::ReadOnly, "Design", 0, 0, 0, "Shows the design thickness of the footing."},
    {IDC_FOOT_EFF_DEPTH_REQUIRED, FieldKind::ReadOnly, "Design", 0, 0, 0,
     "Shows the design thickness of the footing."},
    {IDC_FOOT_DEPTH_PROVIDED, FieldKind::Real, "Actual", 0, M, 0, "Shows the actual thickness of the footing."},
    {IDC_FOOT_EFF_DEPTH_PROVIDED, FieldKind::ReadOnly, "Actual", 0, 0, 0,
     "Shows the actual effective thickness of the footing."},
    {IDC_FOOT_AST_Z, FieldKind::ReadOnly, "Z - Direction :", 0, 0, 0, "Shows the area of design steel in Z direction."},
    {IDC_FOOT_AST_Y, FieldKind::ReadOnly, "Y - Direction :", 0, 0, 0, "Shows the area of design steel in Y direction."},
    {IDC_FOOT_STEEL_Z, FieldKind::ReadOnly, "Actual", 0, 0, 0,
     "Shows the area of actual steel provided in Z direction."},
    {IDC_FOOT_STEEL_Y, FieldKind::ReadOnly, "Actual", 0, 0, 0,
     "Shows the area of actual steel provided in Y direction."},
    {IDC_FOOT_BARS_Z, FieldKind::Whole, "Bars", 0, 32000, 0, "Shows/Modify the Z direction steel spacing."},
    {IDC_FOOT_BARS_Y, FieldKind::Whole, "Bars", 0, 32000, 0, "Shows/Modify the Y direction steel spacing."},
};
// Taken from the initializer, so a row added or removed above is counted without a second edit.
const std::size_t kFootingFieldCount = std::size(kFootingFields);

// Holds each Name, Real and Whole row of kFootingFields once: 1 + 16 + 2 = 19. The sequence
// matters: EditTable reports the first unusable edit in its order, so with both the axial force
// and Mz unusable, the axial force is named. The bound is written out: an extra id does not
// compile until it is raised, but a removed one leaves a trailing 0.
const int kFootingToolTipOrder[19] = {
    IDC_FOOT_P,          IDC_FOOT_FOUNDING_DEPTH, IDC_FOOT_EDGE,     IDC_FOOT_ID,       IDC_FOOT_LY,
    IDC_FOOT_LZ,         IDC_FOOT_MZ,             IDC_FOOT_UNIT_WEIGHT, IDC_FOOT_PSF,   IDC_FOOT_COLUMN_Y,
    IDC_FOOT_OFFSET_Y,   IDC_FOOT_COLUMN_Z,       IDC_FOOT_OFFSET_Z, IDC_FOOT_MY,       IDC_FOOT_MIN_STEEL,
    IDC_FOOT_SBC,        IDC_FOOT_BARS_Y,         IDC_FOOT_BARS_Z,   IDC_FOOT_DEPTH_PROVIDED,
};

// These are the 19 typed edits less five: Lz, Ly, the actual thickness and the two bar counts,
// which are the values an update carries in "FootUpd". A new input edit has to be entered here as
// well as in the field table, since neither is derived from the other.
const int kFootingLockedEdits[14] = {
    IDC_FOOT_ID,       IDC_FOOT_P,        IDC_FOOT_FOUNDING_DEPTH, IDC_FOOT_EDGE,     IDC_FOOT_MZ,
    IDC_FOOT_UNIT_WEIGHT, IDC_FOOT_PSF,   IDC_FOOT_COLUMN_Y,       IDC_FOOT_OFFSET_Y, IDC_FOOT_COLUMN_Z,
    IDC_FOOT_OFFSET_Z, IDC_FOOT_MY,       IDC_FOOT_MIN_STEEL,      IDC_FOOT_SBC,
};
// Every List row of kFootingFields, and no other kind.
const int kFootingLockedLists[4] = {IDC_FOOT_CONCRETE, IDC_FOOT_STEEL, IDC_FOOT_BOTTOM_BAR, IDC_FOOT_TOP_BAR};

// Either/or choices such as flat and tapering are separate Check rows, and nothing in the table
// ties a pair together. The bend length's 300 to 32000 repeats kFootingBendLengthRange, which the
// block reader applies; change both together, or a length accepted by one could be refused by the
// other.
const FieldSpec kFootSettingFields[] = {
    {IDC_FSET_UNITS, FieldKind::List, "Units", 0, 0, 0, "Pick the units for design data input and results."},
    {IDC_FSET_BLACK, FieldKind::Check, "Black", 0, 0, 0, "Draws the design details in black color."},
    {IDC_FSET_COLOUR, FieldKind::Check, "Color", 0, 0, 0, "Draws the design details in blue color."},
    {IDC_FSET_FLAT, FieldKind::Check, "Flat", 0, 0, 0, "Designs the footing as flat slab."},
    {IDC_FSET_TAPERING, FieldKind::Check, "Tapering", 0, 0, 0, "Designs the footig as trapezoidal slab."},
    {IDC_FSET_RECTANGULAR, FieldKind::Check, "Rectangular", 0, 0, 0,
     "Designs the footig of rectanglar shape in plan."},
    {IDC_FSET_SQUARE, FieldKind::Check, "Square", 0, 0, 0, "Designs the footig of square shape in plan."},
    {IDC_FSET_EQUAL_PROJECTION, FieldKind::Check, "Equal projection on both sides", 0, 0, 0,
     "Designs the footig with equal projecsions in both directions."},
    {IDC_FSET_CONCRETE_SHEAR, FieldKind::Check, "Use concrete shear capacity", 0, 0, 0,
     "Considers the shear capacity of the concrete for shear depth design."},
    {IDC_FSET_COVER, FieldKind::Real, "Concrete Cover (mm) :", 0, M, 0, "Enter clear cover to reinforcement."},
    {IDC_FSET_MIN_PROJECTION, FieldKind::Real, "Min. Projection (mm) :", 0, M, 0,
     "Enter minimum footing projection."},
    {IDC_FSET_REPORT, FieldKind::Name, "Output File Name", 0, 0, kFootReportNameLength,
     "Enter file name for saving design results."},
    {IDC_FSET_ALL, FieldKind::List, "All", 0, 0, 0,
     "Double click or Pick bar diameter and click > button to add to available list."},
    {IDC_FSET_USE, FieldKind::List, "Use", 0, 0, 0,
     "Double click or Pick bar diameter and click < button to remove from available list."},
    {IDC_FSET_ROUND_OFF, FieldKind::List, "Roundoff footing dimensions to nearest (mm) :", 0, 0, 0,
     "Pick the distance to which footing dimensions are to be rounded off to."},
    {IDC_FSET_BEND_LENGTH, FieldKind::Whole, "Column bar bend extension length (mm) :", 300, 32000, 0,
     "Enter length of column bar to bent and extended horizontally."},
    {IDC_FSET_TAPER_OFFSET, FieldKind::List, "Taper offset distance from column face (mm) :", 0, 0, 0,
     "Pick the distance by which the pedestal is to be extended from column face."},
};
const std::size_t kFootSettingFieldCount = std::size(kFootSettingFields);

namespace {
// The pointer returned leads into a constant table that lasts as long as the program, so callers
// may keep it and must not free it.
const FieldSpec* Find(const FieldSpec* fields, std::size_t count, int id) {
  // The first match wins, so a second row with the same id would never be found.
  for (std::size_t i = 0; i < count; ++i)
    if (fields[i].id == id) return &fields[i];
  // An unknown id gives null, which callers must test before reading the row.
  return nullptr;
}
}  // namespace

// Searches the page's rows only; ids of the settings dialog belong to FootSettingField.
const FieldSpec* FootingField(int id) { return Find(kFootingFields, kFootingFieldCount, id); }
const FieldSpec* FootSettingField(int id) { return Find(kFootSettingFields, kFootSettingFieldCount, id); }

}  // namespace pages
