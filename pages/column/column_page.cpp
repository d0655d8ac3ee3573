/*
 * Takes one column from typed values to a design, a drawing and a saved report. Design commits the
 * edits to inputs_ and runs RunColumnDesign, which returns the figures for outcome_ and lays the
 * bars in detail_. Drawing() joins these with the ties and the settings, and both the painted
 * section and the report are made from it. The two effective lengths have a rule of their own,
 * judged while typing through LengthHost.
 */
#include "column_page.h"

#include <QLabel>
#include <QShowEvent>

#include "column_block.h"
#include "column_drawing.h"
#include "column_report.h"
#include "column_setting.h"
#include "modal.h"
#include "nomenclature/nomenclature_dialogs.h"
#include "services.h"
#include "tables.h"

namespace pages {

using platform::DluRect;

namespace {

// The lists' selections from the settings in force.
void FromSettings(ColumnInputs& in) { ColumnSelectionsFromSettings(ColumnSettings, in); }

// The page's grids (ColumnGrid), in dialog units: a row of 14 for each input.
const InputGrid kColumnGrids[] = {
    {.top = 43, .pitch = 14, .columns = {{8, 162, 170, 54}}},
    {.top = 10, .pitch = 14, .columns = {{8, 58, 66, 48}, {120, 58, 178, 48}}, .caption = "Design Result",
     .groupId = IDC_COLUMN_RESULT_FRAME, .box = {5, 222, 232, 104}},
    {.top = 18, .pitch = 14, .columns = {{8, 40, 50, 70}, {0, 0, 130, 70}}, .caption = "Steel Details -          Design",
     .box = {6, 52, 220, 48}},
};

}  // namespace

// The effective length edits' validation host: the page's edit table, and
// the rule that an effective length is at least half the unsupported length.
class CColumnPage::LengthHost : public shell::ValidationHost {
 public:
  explicit LengthHost(CColumnPage& page) : page_(page) {}
  // The table's own check comes first, so the half-length rule is asked only of a value that
  // passed it. With an unsupported length of 3000, 1500 is taken and 1499 is refused.
  int CheckValue(shell::CValidatedEdit* edit) override {
    if (!page_.Edits().CheckValue(edit)) return 0;
    return page_.EffectiveLengthRefused(edit->ControlId()).empty() ? 1 : 0;
  }
  void ValidityChanged(shell::CValidatedEdit* edit, int validAndAccepted) override {
    page_.Edits().ValidityChanged(edit, validAndAccepted);
  }

 private:
  CColumnPage& page_;
};

CColumnPage::CColumnPage(QWidget* parent)
    : CMemberPage(SpecOf<CColumnSetting, CColumnNomemDlg>(kColumnSheetIndex, ColumnSettings, PageLists::Own,
                                                          {.open = OpenColumnReport}),
                  parent) {
  // The grade lists show the settings' grades; the records follow.
  SetInputs(kColumnInputs, kColumnResults, kColumnGrids, &inputs_,
            {.convert = ConvertColumnInputs, .takeSelections = FromSettings, .storeSelections = StoreColumnSelections});

  BuildControls(IDC_COLUMN_INPUT_FRAME, platform::DluRect(5, 3, 232, 216));
  // Must follow BuildControls: the edits are looked up by id, and one not found is skipped
  // silently and would miss the half-length rule.
  BindEffectiveLengths();
}

// Defined here, not in the header, because lengthHost_ can be destroyed only where LengthHost is a
// complete type.
CColumnPage::~CColumnPage() = default;

void CColumnPage::BuildResults() {
  // The steel box is a child of the result box, so the two labels below are placed from the steel
  // box's own corner.
  QWidget* steel = PlaceGrid(kColumnSteelGrid, PlaceGrid(kColumnResultGrid, this));
  AddLabel(steel, QStringLiteral("Area :"))->setGeometry(DluRect(50, 8, 40, 10));
  AddLabel(steel, QStringLiteral("Percentage :"))->setGeometry(DluRect(130, 8, 60, 10));
}

void CColumnPage::BuildInputs(QGroupBox* input) { PlaceGrid(kColumnInputGrid, input); }

void CColumnPage::BuildCommands() {
  using enum PageCommand;
  // Six commands in three columns make two rows, at 330 and 330 + 17 = 347; a step of 78 leaves 4
  // units between buttons 74 wide.
  AddCommandButtons({{Design, IDC_COLUMN_DESIGN}, {Save, IDC_COLUMN_SAVE}, {Output, IDC_COLUMN_OUTPUT},
                     {Settings, IDC_COLUMN_SETTINGS}, {Nomenclature, IDC_COLUMN_NOMENCLATURE}, {Redraw, IDC_COLUMN_REDRAW}},
                    {.top = 330, .width = 74, .columns = 3, .across = 78, .down = 17});

  AddLabel(this, QStringLiteral("Message: "))->setGeometry(DluRect(5, 365, 42, 10));
  AddHintLine(IDC_COLUMN_HINT, DluRect(48, 365, 189, 30))->setWordWrap(true);
  AddDrawingFrame(IDC_COLUMN_FRAME, QStringLiteral("Design Drawing"), DluRect(240, 3, 355, 394), QStringLiteral("Shows column design drawing details."));
  // The drawing is laid out for a frame at (360, 10); a double-click is
  // judged 10 pixels lower than the drawing stands.
  SetDrawingPlacement(DrawingPlacement{kColumnDrawingOrigin, POINT{0, -10}});
}

void CColumnPage::OnInitDialog() {
  // A failed load is told to the user, and the page still opens.
  if (!stirrups_.IsLoaded()) {
    if (const char* message = CColumnStirrupTable::MessageOf(stirrups_.Load())) platform::ShowMessage(message);
  }
  CMemberPage::OnInitDialog();
}

void CColumnPage::CommitControls() {
  CommitFields();
  // The run converts loads and lengths by inputs_.units, so the units must be stored with the
  // numbers typed in them.
  inputs_.units = UnitSystem();
}

void CColumnPage::ShowResults() {
  Updating guard(*this);
  const ColumnOutcome& o = outcome_;
  ShowValue(IDC_COLUMN_DESIGN_AREA, o.designArea);
  ShowValue(IDC_COLUMN_DESIGN_PERCENT, o.designPercent);
  ShowValue(IDC_COLUMN_ACTUAL_AREA, o.providedArea);
  ShowValue(IDC_COLUMN_ACTUAL_PERCENT, o.providedPercent);
  ShowValue(IDC_COLUMN_SLENDER_MZ, o.slenderMz);
  ShowValue(IDC_COLUMN_SLENDER_MY, o.slenderMy);
  ShowValue(IDC_COLUMN_ECCENTRIC_MZ, o.eccentricMz);
  ShowValue(IDC_COLUMN_ECCENTRIC_MY, o.eccentricMy);
  ShowText(IDC_COLUMN_DESIGNED_FOR, HasDesign() ? QString::fromStdString(o.designedFor) : QString());
}

void CColumnPage::BindEffectiveLengths() {
  lengthHost_ = std::make_unique<LengthHost>(*this);
  for (int id : {IDC_COLUMN_LEFF_D, IDC_COLUMN_LEFF_B})
    if (shell::CValidatedEdit* edit = Edits().Edit(id)) edit->SetHost(lengthHost_.get());
  // A change of the unsupported length judges both effective lengths again,
  // and their reasons follow.
  if (auto* length = Control<QLineEdit>(IDC_COLUMN_LENGTH))
    connect(length, &QLineEdit::textChanged, this, [this] {
      // A length can become wrong without being edited: 1500 stands against 3000 but not against
      // 3200.
      for (int id : {IDC_COLUMN_LEFF_D, IDC_COLUMN_LEFF_B})
        if (shell::CValidatedEdit* edit = Edits().Edit(id)) edit->Validate();
      // Comes after both edits are judged, so that the button follows the new verdicts.
      UpdateDesignButton();
    });
}

// Works on a copy of inputs_ with the three lengths read from the edits, so judging while typing
// commits nothing. The run applies the same EffectiveLengthRefusal before it designs.
std::string CColumnPage::EffectiveLengthRefused(int id) const {
  if (id != IDC_COLUMN_LEFF_D && id != IDC_COLUMN_LEFF_B) return {};
  ColumnInputs typed = inputs_;
  typed.leffD = EditValue(IDC_COLUMN_LEFF_D);
  typed.leffB = EditValue(IDC_COLUMN_LEFF_B);
  // An unsupported length its own edit refuses is not judged against.
  const shell::CValidatedEdit* length = Edits().Edit(IDC_COLUMN_LENGTH);
  // With L at 0 the half-length limit is 0 too, so any effective length above 0 is taken.
  typed.L = length && length->m_bValid ? EditValue(IDC_COLUMN_LENGTH) : 0.0f;
  return EffectiveLengthRefusal(typed, id == IDC_COLUMN_LEFF_D, UnitSystem());
}

void CColumnPage::ClearResults() { ClearOutcome(outcome_); }

// ---- commands -----------------------------------------------------------------

void CColumnPage::OnDesign() {
  // Must come first: the run reads inputs_, not the edits.
  CommitControls();
  // The outcome is stored and also returned to DesignAndShow, while detail_ is filled in place. A
  // run that stops marks detail_ as not valid.
  DesignAndShow([this] { return outcome_ = RunColumnDesign(inputs_, ColumnSettings, detail_); });
}

ColumnDrawing CColumnPage::Drawing() const {
  // The result only points into the page's members, so it must not outlive the page. Without a
  // design the section is null, though the bars and ties are still passed.
  return ColumnDrawing{HasDesign() ? &outcome_.section : nullptr, &detail_, &stirrups_, ColumnSettings.Arrangement,
                       ColumnSettings.LinkRound};
}

void CColumnPage::DrawMember(DeviceContext& dc, const DrawingFrame& frame) { DrawColumn(dc, frame, Drawing()); }

ReportSave CColumnPage::WriteReport() {
  const ColumnDrawing drawing = Drawing();
  return WriteColumnReport(&drawing);
}

// ---- the session block ------------------------------------------------------------

void CColumnPage::WriteBlock(shell::SessionWriter& out) {
  // The writer is handed the inputs and settings, but neither outcome_ nor detail_.
  WriteMemberBlock(out, inputs_, ColumnSettings, WriteColumnBlock);
}

bool CColumnPage::ReadBlock(shell::SessionReader& in, bool settingsOnly) {
  return ReadMemberBlock(in, settingsOnly, inputs_, CurrentColumnSettings, ReadColumnBlock, StoreColumnRead);
}

}  // namespace pages
