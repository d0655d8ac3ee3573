// The controls of the Isolated Footing page and of its settings dialog: ids,
// kinds, labels, ranges and hint texts, and the order in which the Design
// and OK buttons' tool tips judge the validated edits.
#pragma once

#include <cstddef>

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

inline constexpr int kFootingHelpId = 1005;
inline constexpr int kFootIdLength = 7;
inline constexpr double kFootMax = 3.4e38;

enum class FieldKind {
  Name,      // validated name edit
  Real,      // validated floating edit
  Whole,     // validated whole-number edit
  ReadOnly,  // result shown, not edited
  List,
  Check,
};

struct FieldSpec {
  int id;
  FieldKind kind;
  const char* label;
  double min;
  double max;
  int maxLength;
  const char* hint;
};

// Every control of the page with a hint, in the dialog's order.
extern const FieldSpec kFootingFields[];
extern const std::size_t kFootingFieldCount;
const FieldSpec* FootingField(int id);

// The 19 validated edits in the order the Design button's tool tip judges
// them.
extern const int kFootingToolTipOrder[19];

// The 14 inputs that the New design box locks (identifier, P, founding depth,
// edge thickness, Mz, unit weight, partial safety factor, column sizes and
// offsets, My, minimum steel, bearing capacity) and the four lists.
extern const int kFootingLockedEdits[14];
extern const int kFootingLockedLists[4];

// The hint line's start text and the group boxes' click hints.
inline constexpr const char* kFootingStartHint =
    "Enter design input values and click Result button for design details.";
inline constexpr const char* kFootingPressureHint = "Shows the soil pressure under the footing.";
inline constexpr const char* kFootingThicknessHint =
    "Shows the effective thickness of footing for Bending Moment/Punching Shear/Beam Shear.";

// ---- the settings dialog -------------------------------------------------

enum FootSettingControl {
  IDC_FSET_REMOVE = 1001,  // "<"
  IDC_FSET_HINT = 1006,
  IDC_FSET_UNITS = 1045,
  IDC_FSET_ALL = 1046,
  IDC_FSET_USE = 1047,
  IDC_FSET_ADD = 1048,  // ">"
  IDC_FSET_BLACK = 1049,
  IDC_FSET_COLOUR = 1050,
  IDC_FSET_REPORT = 1051,
  IDC_FSET_FLAT = 1074,
  IDC_FSET_TAPERING = 1075,
  IDC_FSET_RECTANGULAR = 1078,
  IDC_FSET_SQUARE = 1079,
  IDC_FSET_COVER = 1157,
  IDC_FSET_MIN_PROJECTION = 1158,
  IDC_FSET_EQUAL_PROJECTION = 1163,
  IDC_FSET_CONCRETE_SHEAR = 1164,
  IDC_FSET_BEND_LENGTH = 1185,
  IDC_FSET_TAPER_OFFSET = 1186,
  IDC_FSET_ROUND_OFF = 1187,
  IDC_FSET_READ = 1223,
};
inline constexpr int kFootReportNameLength = 150;

extern const FieldSpec kFootSettingFields[];
extern const std::size_t kFootSettingFieldCount;
const FieldSpec* FootSettingField(int id);
inline constexpr const char* kFootSettingStartHint = "Modify settings and click OK.";

}  // namespace pages
