#include "beam_page.h"

#include <QLabel>
#include <QShowEvent>

#include "beam_block.h"
#include "beam_drawing.h"
#include "beam_report.h"
#include "beam_setting.h"
#include "nomenclature/nomenclature_dialogs.h"
#include "services.h"
#include "tables.h"

namespace pages {

const int kBeamActionIds[3][4] = {
    {IDC_BEAM_LEFT_HOGGING, IDC_BEAM_LEFT_SAGGING, IDC_BEAM_LEFT_TORSION, IDC_BEAM_LEFT_SHEAR},
    {IDC_BEAM_MID_HOGGING, IDC_BEAM_MID_SAGGING, IDC_BEAM_MID_TORSION, IDC_BEAM_MID_SHEAR},
    {IDC_BEAM_RIGHT_HOGGING, IDC_BEAM_RIGHT_SAGGING, IDC_BEAM_RIGHT_TORSION, IDC_BEAM_RIGHT_SHEAR}};
const int kBeamDesignIds[3][3] = {
    {IDC_BEAM_LEFT_DESIGN_TOP, IDC_BEAM_LEFT_DESIGN_BOTTOM, IDC_BEAM_LEFT_DESIGN_SPACING},
    {IDC_BEAM_MID_DESIGN_TOP, IDC_BEAM_MID_DESIGN_BOTTOM, IDC_BEAM_MID_DESIGN_SPACING},
    {IDC_BEAM_RIGHT_DESIGN_TOP, IDC_BEAM_RIGHT_DESIGN_BOTTOM, IDC_BEAM_RIGHT_DESIGN_SPACING}};
const int kBeamActualIds[3][3] = {
    {IDC_BEAM_LEFT_ACTUAL_TOP, IDC_BEAM_LEFT_ACTUAL_BOTTOM, IDC_BEAM_LEFT_ACTUAL_SPACING},
    {IDC_BEAM_MID_ACTUAL_TOP, IDC_BEAM_MID_ACTUAL_BOTTOM, IDC_BEAM_MID_ACTUAL_SPACING},
    {IDC_BEAM_RIGHT_ACTUAL_TOP, IDC_BEAM_RIGHT_ACTUAL_BOTTOM, IDC_BEAM_RIGHT_ACTUAL_SPACING}};

namespace {

using shell::kMax;
using F = PageField<BeamInputs>;

// Where a typed value lives in BeamInputs.
#define BEAM_AT(member) [](BeamInputs& in) { return &in.member; }
#define BEAM_ACTION(s, a) [](BeamInputs& in) { return &in.actions[s][a]; }

// The Beam page's fields: kind, range, Design tool-tip rank, hint. The
// sagging moments come last in the tool-tip order: a disabled button never
// says "OK to proceed".
const F kBeamFields[] = {
    NameField<BeamInputs>(IDC_BEAM_ID, kBeamIdLength, 1, "Enter alpha numberic beam identifier.", BEAM_AT(id)),
    RealField<BeamInputs>(IDC_BEAM_DEPTH, 0, kMax, 2, "Enter the depth of the beam.", BEAM_AT(depth)),
    RealField<BeamInputs>(IDC_BEAM_BREADTH, 0, kMax, 3, "Enter the breadth of the beam.", BEAM_AT(breadth)),
    RealField<BeamInputs>(IDC_BEAM_SPAN, 0, kMax, 22, "Enter the span of the beam. This is used only for drawing.",
                          BEAM_AT(span)),
    ResultField<BeamInputs>(IDC_BEAM_EFF_DEPTH, "Shows the effective depth of the beam."),

    RealField<BeamInputs>(IDC_BEAM_LEFT_HOGGING, 0, kMax, 7,
                          "Enter the left span unfactored hogging (+ve)bending moment.",
                          BEAM_ACTION(BEAM_LEFT, ACTION_HOGGING)),
    RealField<BeamInputs>(IDC_BEAM_LEFT_SAGGING, -kMax, 0, 23,
                          "Enter the left span unfactored sagging (-ve)bending moment.",
                          BEAM_ACTION(BEAM_LEFT, ACTION_SAGGING)),
    RealField<BeamInputs>(IDC_BEAM_LEFT_TORSION, -kMax, kMax, 9, "Enter the left span unfactored torsion moment.",
                          BEAM_ACTION(BEAM_LEFT, ACTION_TORSION)),
    RealField<BeamInputs>(IDC_BEAM_LEFT_SHEAR, -kMax, kMax, 8, "Enter the left span unfactored shear force.",
                          BEAM_ACTION(BEAM_LEFT, ACTION_SHEAR)),
    RealField<BeamInputs>(IDC_BEAM_MID_HOGGING, 0, kMax, 14,
                          "Enter the mid span unfactored hogging (+ve) bending moment.",
                          BEAM_ACTION(BEAM_MID, ACTION_HOGGING)),
    RealField<BeamInputs>(IDC_BEAM_MID_SAGGING, -kMax, 0, 24,
                          "Enter the mid span unfactored sagging (-ve) bending moment.",
                          BEAM_ACTION(BEAM_MID, ACTION_SAGGING)),
    RealField<BeamInputs>(IDC_BEAM_MID_TORSION, -kMax, kMax, 13, "Enter the mid span unfactored torsion moment.",
                          BEAM_ACTION(BEAM_MID, ACTION_TORSION)),
    RealField<BeamInputs>(IDC_BEAM_MID_SHEAR, -kMax, kMax, 15, "Enter the mid span unfactored shear force.",
                          BEAM_ACTION(BEAM_MID, ACTION_SHEAR)),
    RealField<BeamInputs>(IDC_BEAM_RIGHT_HOGGING, 0, kMax, 19,
                          "Enter the right span unfactored hogging (+ve) bending moment.",
                          BEAM_ACTION(BEAM_RIGHT, ACTION_HOGGING)),
    RealField<BeamInputs>(IDC_BEAM_RIGHT_SAGGING, -kMax, 0, 25,
                          "Enter the right span unfactored sagging (-ve) bending moment.",
                          BEAM_ACTION(BEAM_RIGHT, ACTION_SAGGING)),
    RealField<BeamInputs>(IDC_BEAM_RIGHT_TORSION, -kMax, kMax, 21, "Enter the right span unfactored torsion moment.",
                          BEAM_ACTION(BEAM_RIGHT, ACTION_TORSION)),
    RealField<BeamInputs>(IDC_BEAM_RIGHT_SHEAR, -kMax, kMax, 20, "Enter the right span unfactored shear force.",
                          BEAM_ACTION(BEAM_RIGHT, ACTION_SHEAR)),

    ShownField<BeamInputs>(IDC_BEAM_LEFT_ACTUAL_TOP, 0, kMax, 4,
                           "Shows the left span actual main tension steel provided."),
    ShownField<BeamInputs>(IDC_BEAM_LEFT_ACTUAL_BOTTOM, 0, kMax, 6,
                           "Shows the left span actual main compress steel provided."),
    ShownField<BeamInputs>(IDC_BEAM_LEFT_ACTUAL_SPACING, 0, kMax, 5,
                           "Shows the left span actual shear steel spacing provided."),
    ShownField<BeamInputs>(IDC_BEAM_MID_ACTUAL_TOP, 0, kMax, 12, "Shows the mid span actual main tension steel."),
    ShownField<BeamInputs>(IDC_BEAM_MID_ACTUAL_BOTTOM, 0, kMax, 10,
                           "Shows the mid span actual main compression steel."),
    ShownField<BeamInputs>(IDC_BEAM_MID_ACTUAL_SPACING, 0, kMax, 11, "Shows the mid span actual shear steel spacing."),
    ShownField<BeamInputs>(IDC_BEAM_RIGHT_ACTUAL_TOP, 0, kMax, 18, "Shows the right span actual main tension steel."),
    ShownField<BeamInputs>(IDC_BEAM_RIGHT_ACTUAL_BOTTOM, 0, kMax, 16,
                           "Shows the right span actual main compression steel."),
    ShownField<BeamInputs>(IDC_BEAM_RIGHT_ACTUAL_SPACING, 0, kMax, 17,
                           "Shows the right span actual shear steel spacing."),
    ResultField<BeamInputs>(IDC_BEAM_LEFT_DESIGN_TOP, "Shows the left span design main tension steel."),
    ResultField<BeamInputs>(IDC_BEAM_LEFT_DESIGN_BOTTOM, "Shows the left span design main compression steel."),
    ResultField<BeamInputs>(IDC_BEAM_LEFT_DESIGN_SPACING, "Shows the left span design main shear steel spacing."),
    ResultField<BeamInputs>(IDC_BEAM_MID_DESIGN_TOP, "Shows the mid span design main tension steel."),
    ResultField<BeamInputs>(IDC_BEAM_MID_DESIGN_BOTTOM, "Shows the mid span design main compression steel."),
    ResultField<BeamInputs>(IDC_BEAM_MID_DESIGN_SPACING, "Shows the mid span design main shear steel spacing."),
    ResultField<BeamInputs>(IDC_BEAM_RIGHT_DESIGN_TOP, "Shows the right span design main tension steel."),
    ResultField<BeamInputs>(IDC_BEAM_RIGHT_DESIGN_BOTTOM, "Shows the right span design main compression steel."),
    ResultField<BeamInputs>(IDC_BEAM_RIGHT_DESIGN_SPACING, "Shows the right span design shear steel spacing."),

    ListField<BeamInputs>(IDC_BEAM_LEGS, "Enter number of shear steel legs.", BEAM_AT(legs),
                          [] { return QStringList{"2", "3", "4", "5", "6", "7", "8"}; }, 2),
    ListField<BeamInputs>(IDC_BEAM_LAYERS, "Enter number of layers of main steel bars.", BEAM_AT(layers),
                          [] { return QStringList{"1", "2", "3", "4", "5"}; }, 1),
    ListField<BeamInputs>(IDC_BEAM_MAIN_BARS, "Pick the main steel diameter from the pick list.", BEAM_AT(mainBar)),
    ListField<BeamInputs>(IDC_BEAM_SHEAR_BARS, "Pick the shear steel diameter from the pick list.",
                          BEAM_AT(shearBar)),
    ListField<BeamInputs>(IDC_BEAM_CONCRETE, "Pick the conrete grade from the pick list.", BEAM_AT(concrete),
                          [] { return CMemberPage::GradeNames("M", ConcreteFck); }),
    ListField<BeamInputs>(IDC_BEAM_MAIN_STEEL, "Pick the main steel grade from the pick list.", BEAM_AT(mainSteel),
                          [] { return CMemberPage::GradeNames("F", MainSteelFy); }),
    ListField<BeamInputs>(IDC_BEAM_SHEAR_STEEL, "Pick the shear steel grade from the pick list.",
                          BEAM_AT(shearSteel), [] { return CMemberPage::GradeNames("F", SteelFy); }, 0, 1),
};

#undef BEAM_AT
#undef BEAM_ACTION

const char* const kSpans[3] = {"Left Span", "Mid Span", "Right Span"};

}  // namespace

CBeamPage::CBeamPage(QWidget* parent)
    : CMemberPage({.sheetIndex = kBeamSheetIndex,
                   .kind = shell::SessionBlockKind::Beam,
                   .units = &UnitsIndex[MEMBER_BEAM],
                   .colour = &BeamSettings.Colour,
                   .barInUse = BeamSettings.BarInUse,
                   .openReport = OpenBeamReport,
                   .reportOpenFailed = kBeamReportOpenFailed,
                   .settings = &CMemberPage::RunDialog<CBeamSetting>,
                   .nomenclature = &CMemberPage::ShowNomenclature<CBeamNomenDlg>},
                  parent) {
  inputs_.id = BeamData.BeamId;
  inputs_.span = static_cast<float>(BeamData.Span);
  inputs_.breadth = static_cast<float>(BeamData.Breadth);
  inputs_.depth = static_cast<float>(BeamData.Depth);
  for (int s = 0; s < 3; ++s)
    for (int a = 0; a < 4; ++a) inputs_.actions[s][a] = static_cast<float>(BeamData.Actions[s][a]);
  // The lists show the settings' selections (grades, diameters among the
  // usable ones, layers and legs); the records follow.
  SetFields(kBeamFields, std::size(kBeamFields), &inputs_,
            {.convert = ConvertBeamInputs,
             .note = BeamInputNote,
             .takeSelections = [](BeamInputs& in) { BeamSelectionsFromSettings(BeamSettings, in); },
             .storeSelections = StoreBeamSelections});

  using platform::DluRect;
  QGroupBox* input = AddInputFrame(IDC_BEAM_INPUT_FRAME, DluRect(5, 3, 590, 138));
  BuildInputs(input);
  BuildResults();
  BuildCommands();
  FinishControls();
}

CBeamPage::~CBeamPage() = default;

void CBeamPage::BuildInputs(QGroupBox* input) {
  using platform::DluRect;
  auto label = [&](QWidget* parent, const char* text, int x, int y, int w) {
    AddLabel(parent, QString::fromLatin1(text))->setGeometry(DluRect(x, y, w, 10));
  };
  label(input, "Beam Id", 8, 14, 36);
  Place(IDC_BEAM_ID, input, DluRect(46, 12, 46, 12));
  label(input, "Span", 100, 14, 24);
  Place(IDC_BEAM_SPAN, input, DluRect(126, 12, 48, 12));
  label(input, "Breadth :", 180, 14, 44);
  Place(IDC_BEAM_BREADTH, input, DluRect(226, 12, 48, 12));
  label(input, "Depth :", 280, 14, 40);
  Place(IDC_BEAM_DEPTH, input, DluRect(322, 12, 48, 12));
  // A result, in millimetres as the results below and the report give it.
  label(input, "Eff. Depth (mm) :", 376, 14, 72);
  Place(IDC_BEAM_EFF_DEPTH, input, DluRect(450, 12, 48, 12));

  auto placeList = [&](const char* text, int id, int x, int y) {
    label(input, text, x, y + 2, 58);
    PlaceList(id, input, DluRect(x + 60, y, 40, 12));
  };
  placeList("Concrete :", IDC_BEAM_CONCRETE, 8, 30);
  placeList("Main Steel :", IDC_BEAM_MAIN_STEEL, 114, 30);
  placeList("Shear Steel :", IDC_BEAM_SHEAR_STEEL, 220, 30);
  placeList("Steel Layers :", IDC_BEAM_LAYERS, 326, 30);
  placeList("Main Bars :", IDC_BEAM_MAIN_BARS, 8, 46);
  placeList("Shear Bars :", IDC_BEAM_SHEAR_BARS, 114, 46);
  placeList("Shear Legs :", IDC_BEAM_LEGS, 220, 46);

  for (int s = 0; s < 3; ++s) {
    QGroupBox* group = AddGroup(input, 0, QString::fromLatin1(kSpans[s]));
    group->setGeometry(DluRect(8 + s * 194, 62, 188, 72));
    label(group, "Moment :", 6, 14, 42);
    Place(kBeamActionIds[s][ACTION_HOGGING], group, DluRect(50, 12, 62, 12));
    Place(kBeamActionIds[s][ACTION_SAGGING], group, DluRect(116, 12, 62, 12));
    label(group, "Torsion :", 6, 32, 42);
    Place(kBeamActionIds[s][ACTION_TORSION], group, DluRect(50, 30, 62, 12));
    label(group, "Shear :", 6, 50, 42);
    Place(kBeamActionIds[s][ACTION_SHEAR], group, DluRect(50, 48, 62, 12));
  }
}

void CBeamPage::BuildResults() {
  using platform::DluRect;
  QGroupBox* result = AddGroup(this, 0, QStringLiteral("Design Result (mm)"));
  result->setGeometry(DluRect(5, 143, 590, 62));
  static const char* const kHeads[3] = {"Top", "Bottom", "Spacing"};
  for (int s = 0; s < 3; ++s) {
    QGroupBox* group = AddGroup(result, 0, QString::fromLatin1(kSpans[s]) + QStringLiteral(" Steel"));
    group->setGeometry(DluRect(8 + s * 194, 10, 188, 48));
    for (int k = 0; k < 3; ++k)
      AddLabel(group, QString::fromLatin1(kHeads[k]))->setGeometry(DluRect(40 + k * 48, 8, 46, 10));
    AddLabel(group, QStringLiteral("Design:"))->setGeometry(DluRect(4, 20, 34, 10));
    AddLabel(group, QStringLiteral("Actual"))->setGeometry(DluRect(4, 34, 34, 10));
    for (int k = 0; k < 3; ++k) {
      Place(kBeamDesignIds[s][k], group, DluRect(40 + k * 48, 18, 46, 12));
      Place(kBeamActualIds[s][k], group, DluRect(40 + k * 48, 32, 46, 12));
    }
  }
}

void CBeamPage::BuildCommands() {
  using platform::DluRect;
  using enum PageCommand;
  AddCommandButtons({{Design, IDC_BEAM_DESIGN}, {Save, IDC_BEAM_SAVE}, {Output, IDC_BEAM_OUTPUT},
                     {Redraw, IDC_BEAM_REDRAW}, {Settings, IDC_BEAM_SETTINGS}, {Nomenclature, IDC_BEAM_NOMENCLATURE}},
                    [](int k, int) { return DluRect(5 + 72 * k, 208, 68, 14); });

  AddHintLine(IDC_BEAM_HINT, DluRect(5, 224, 590, 10));
  AddDrawingFrame(IDC_BEAM_FRAME, QStringLiteral("Design Drawing"), DluRect(5, 235, 590, 163), QStringLiteral("Shows beam nomenclaute/design drawing details."));
  SetDrawingPlacement(DrawingPlacement{POINT{10, 370}, POINT{0, 0}});
}

void CBeamPage::OnInitDialog() {
  stirrups_.LoadOrTell();
  CMemberPage::OnInitDialog();
}

// ---- inputs and results ---------------------------------------------------------

void CBeamPage::CommitControls() {
  CommitFields();
  inputs_.units = UnitSystem();
  StoreSelections();
}

void CBeamPage::ShowResults() {
  Updating guard(*this);
  ShowValue(IDC_BEAM_EFF_DEPTH, static_cast<float>(outcome_.effectiveDepth));
  for (int s = 0; s < 3; ++s) {
    ShowValue(kBeamDesignIds[s][0], static_cast<float>(outcome_.top[s]));
    ShowValue(kBeamDesignIds[s][1], static_cast<float>(outcome_.bottom[s]));
    ShowValue(kBeamDesignIds[s][2], static_cast<float>(outcome_.spacing[s]));
    for (int k = 0; k < 3; ++k) ShowValue(kBeamActualIds[s][k], ActualValue(s, k));
  }
}

float CBeamPage::ActualValue(int section, int which) const {
  if (section < 0 || section > 2) return 0;
  if (which == 2) return HasDesign() ? static_cast<float>(DrawnSpacing(section)) : 0.0f;
  return which >= 0 && which < 2 ? outcome_.provided[section][which] : 0.0f;
}

int CBeamPage::DrawnSpacing(int section) const {
  return RoundedSpacing(outcome_.spacing[section], BeamSettings.ShearRound);
}

void CBeamPage::ClearResults() {
  outcome_ = BeamOutcome{};
  ShowResults();
}

// ---- commands -----------------------------------------------------------------

void CBeamPage::OnDesign() {
  CommitControls();
  WithdrawSave();
  outcome_ = RunBeamDesign(inputs_, BeamSettings, detail_);
  // Every Design that goes through switches between the elevation and the
  // sections (OnRedraw).
  ShowDesign(outcome_.status, BeamRunMessage);
}

void CBeamPage::OnRedraw() {
  CommitFields();
  viewFlag_ = viewFlag_ ? 0 : 1;
  UpdateDrawing();
}

void CBeamPage::DrawMember(DeviceContext& dc, const DrawingFrame& frame) {
  DrawBeam(dc, frame, BeamDrawing{inputs_, outcome_, detail_, stirrups_, HasDesign(), viewFlag_});
}

ReportSave CBeamPage::WriteReport() { return WriteBeamReport(inputs_, outcome_); }

// ---- the session block ------------------------------------------------------------

void CBeamPage::WriteBlock(shell::SessionWriter& out) {
  // The inputs on the page as they stand now, not those of an earlier Design.
  if (IsInitialised()) CommitFields();
  WriteBeamBlock(out, inputs_, BeamSettings, UnitsIndex[MEMBER_BEAM]);
}

bool CBeamPage::ReadBlock(shell::SessionReader& in, bool settingsOnly) {
  return ReadMemberBlock(in, settingsOnly, inputs_, CurrentBeamSettings, ReadBeamBlock, StoreBeamRead);
}

}  // namespace pages
