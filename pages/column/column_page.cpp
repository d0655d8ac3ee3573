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

namespace {

using shell::kMax;
using F = PageField<ColumnInputs>;

#define COLUMN_AT(member) [](ColumnInputs& in) { return &in.member; }

// The Column page's fields: kind, range, Design tool-tip rank, hint.
const F kColumnFields[] = {
    NameField<ColumnInputs>(IDC_COLUMN_ID, kColumnIdLength, 1, "Enter alpha numeric column identifier.",
                            COLUMN_AT(id)),
    ShownField<ColumnInputs>(IDC_COLUMN_ACTUAL_AREA, 0, kMax, 2, "Shows the actual area of steel provided."),
    RealField<ColumnInputs>(IDC_COLUMN_P, 0, kMax, 3, "Enter the axial load on the column.", COLUMN_AT(P)),
    RealField<ColumnInputs>(IDC_COLUMN_BREADTH, 0, kMax, 4, "Enter the breadth of the column.", COLUMN_AT(b)),
    RealField<ColumnInputs>(IDC_COLUMN_DEPTH, 0, kMax, 5, "Enter the depth of the column.", COLUMN_AT(D)),
    RealField<ColumnInputs>(IDC_COLUMN_COVER_B, 0, kMax, 6, "Enter the effective concrete cover in breadth direction.",
                            COLUMN_AT(coverB)),
    RealField<ColumnInputs>(IDC_COLUMN_COVER_D, 0, kMax, 7, "Enter the effective concrete cover in depth direction.",
                            COLUMN_AT(coverD)),
    RealField<ColumnInputs>(IDC_COLUMN_LEFF_D, 0, kMax, 8,
                            "Enter the effective length of the column in depth direction.", COLUMN_AT(leffD)),
    RealField<ColumnInputs>(IDC_COLUMN_LEFF_B, 0, kMax, 9,
                            "Enter the effective length of the column in breadth direction.", COLUMN_AT(leffB)),
    RealField<ColumnInputs>(IDC_COLUMN_MAX_PERCENT, 0, kMax, 10, "Enter the maximum percent of steel allowed.",
                            COLUMN_AT(maxPercent)),
    RealField<ColumnInputs>(IDC_COLUMN_MY, -kMax, kMax, 11, "Enter the bending moment in the Y direction.",
                            COLUMN_AT(My)),
    RealField<ColumnInputs>(IDC_COLUMN_MZ, -kMax, kMax, 12, "Enter the bending moment in the Z direction.",
                            COLUMN_AT(Mz)),
    RealField<ColumnInputs>(IDC_COLUMN_PSF, 1.5, kMax, 13, "Enter the partial safety factor for design.",
                            COLUMN_AT(psf)),
    RealField<ColumnInputs>(IDC_COLUMN_LENGTH, 0, kMax, 14, "Enter the unsupported length of the column.",
                            COLUMN_AT(L)),
    ResultField<ColumnInputs>(IDC_COLUMN_SLENDER_MZ, "Shows the slenderness moment in the Z direction."),
    ResultField<ColumnInputs>(IDC_COLUMN_SLENDER_MY, "Shows the slenderness moment in the Y direction."),
    ResultField<ColumnInputs>(IDC_COLUMN_ECCENTRIC_MZ, "Shows the minimum eccentric moment in the Z direction."),
    ResultField<ColumnInputs>(IDC_COLUMN_ECCENTRIC_MY, "Shows the minimum eccentric moment in the Y direction."),
    ResultField<ColumnInputs>(IDC_COLUMN_DESIGN_AREA, "Shows the area of design steel."),
    ResultField<ColumnInputs>(IDC_COLUMN_DESIGN_PERCENT, "Shows the percentage of design steel."),
    ResultField<ColumnInputs>(IDC_COLUMN_ACTUAL_PERCENT, "Shows the actual percentage of steel provided."),
    ResultField<ColumnInputs>(IDC_COLUMN_DESIGNED_FOR,
                              "Shows the moment the reinforced faces are designed for and how many they are."),
    ListField<ColumnInputs>(IDC_COLUMN_CONCRETE, "Pick the conrete grade from the pick list.", COLUMN_AT(concrete),
                            [] { return CMemberPage::GradeNames("M", ConcreteFck); }, 0, 1),
    ListField<ColumnInputs>(IDC_COLUMN_STEEL, "Pick the steel grade from the pick list.", COLUMN_AT(steel),
                            [] { return CMemberPage::GradeNames("F", MainSteelFy); }),
};

#undef COLUMN_AT

}  // namespace

// The effective length edits' validation host: the page's edit table, and
// the rule that an effective length is at least half the unsupported length.
class CColumnPage::LengthHost : public shell::ValidationHost {
 public:
  explicit LengthHost(CColumnPage& page) : page_(page) {}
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
    : CMemberPage({.sheetIndex = kColumnSheetIndex,
                   .kind = shell::SessionBlockKind::Column,
                   .units = &UnitsIndex[MEMBER_COLUMN],
                   .colour = &ColumnSettings.Colour,
                   .openReport = OpenColumnReport,
                   .settings = &CMemberPage::RunDialog<CColumnSetting>,
                   .nomenclature = &CMemberPage::ShowNomenclature<CColumnNomemDlg>},
                  parent) {
  const ColumnDataRecord& cd = ColumnData;
  inputs_.id = cd.ColumnId;
  inputs_.P = 0;
  inputs_.b = static_cast<float>(cd.B);
  inputs_.D = static_cast<float>(cd.D);
  inputs_.coverB = static_cast<float>(cd.CoverB);
  inputs_.coverD = static_cast<float>(cd.CoverD);
  inputs_.psf = static_cast<float>(cd.Psf);
  inputs_.maxPercent = static_cast<float>(cd.MaxSteelPercent);
  inputs_.L = static_cast<float>(cd.L);
  inputs_.units = UNITS_N_MM;  // the record's start values are in millimetres
  // The grade lists show the settings' grades; the records follow.
  SetFields(kColumnFields, std::size(kColumnFields), &inputs_,
            {.convert = ConvertColumnInputs,
             .note = ColumnInputNote,
             .takeSelections = [](ColumnInputs& in) { ColumnSelectionsFromSettings(ColumnSettings, in); },
             .storeSelections = StoreColumnSelections});

  using platform::DluRect;
  QGroupBox* input = AddInputFrame(IDC_COLUMN_INPUT_FRAME, DluRect(5, 3, 232, 216));
  BuildInputs(input);
  BuildResults();
  BuildCommands();
  FinishControls();
  BindEffectiveLengths();
}

CColumnPage::~CColumnPage() = default;

void CColumnPage::BuildInputs(QGroupBox* input) {
  using platform::DluRect;
  auto label = [&](const char* text, int x, int y, int w) {
    AddLabel(input, QString::fromLatin1(text))->setGeometry(DluRect(x, y + 2, w, 10));
  };
  label("Column Id", 8, 12, 70);
  Place(IDC_COLUMN_ID, input, DluRect(80, 12, 50, 12));
  label("Concrete Grade :", 8, 27, 71);
  PlaceList(IDC_COLUMN_CONCRETE, input, DluRect(80, 27, 40, 12));
  label("Steel Grade :", 126, 27, 55);
  PlaceList(IDC_COLUMN_STEEL, input, DluRect(182, 27, 42, 12));

  struct Row {
    const char* text;
    int id;
  } rows[] = {
      {"Breadth :", IDC_COLUMN_BREADTH},
      {"Effective Cover :", IDC_COLUMN_COVER_B},
      {"Depth :", IDC_COLUMN_DEPTH},
      {"Effective Cover :", IDC_COLUMN_COVER_D},
      {"Unsupported Length", IDC_COLUMN_LENGTH},
      {"Axial Force P :", IDC_COLUMN_P},
      {"Moment Mz :", IDC_COLUMN_MZ},
      {"Moment My :", IDC_COLUMN_MY},
      {"Effective Length of Column for Breadth :", IDC_COLUMN_LEFF_B},
      {"Effective Length of Column for Depth :", IDC_COLUMN_LEFF_D},
      {"Partial Safety Factor :", IDC_COLUMN_PSF},
      {"Maximum Percentage of Steel :", IDC_COLUMN_MAX_PERCENT},
  };
  int y = 43;
  for (const Row& r : rows) {
    label(r.text, 8, y, 162);
    Place(r.id, input, DluRect(170, y, 54, 12));
    y += 14;
  }
}

void CColumnPage::BuildResults() {
  using platform::DluRect;
  QGroupBox* result = AddGroup(this, IDC_COLUMN_RESULT_FRAME, QStringLiteral("Design Result"));
  result->setGeometry(DluRect(5, 222, 232, 104));
  auto label = [&](QWidget* parent, const char* text, int x, int y, int w) {
    AddLabel(parent, QString::fromLatin1(text))->setGeometry(DluRect(x, y + 2, w, 10));
  };
  struct Cell {
    const char* text;
    int id;
  } cells[] = {{"Slender Mz :", IDC_COLUMN_SLENDER_MZ},
               {"Slender My :", IDC_COLUMN_SLENDER_MY},
               {"Eccentric Mz :", IDC_COLUMN_ECCENTRIC_MZ},
               {"Eccentric My :", IDC_COLUMN_ECCENTRIC_MY}};
  for (int k = 0; k < 4; ++k) {
    const int x = 8 + (k % 2) * 112, y = 10 + (k / 2) * 14;
    label(result, cells[k].text, x, y, 58);
    Place(cells[k].id, result, DluRect(x + 58, y, 48, 12));
  }
  label(result, "Designed for :", 8, 38, 58);
  Place(IDC_COLUMN_DESIGNED_FOR, result, DluRect(66, 38, 160, 12));
  QGroupBox* steel = AddGroup(result, 0, QStringLiteral("Steel Details -          Design"));
  steel->setGeometry(DluRect(6, 52, 220, 48));
  label(steel, "Area :", 50, 6, 40);
  label(steel, "Percentage :", 130, 6, 60);
  label(steel, "Design", 8, 18, 40);
  Place(IDC_COLUMN_DESIGN_AREA, steel, DluRect(50, 18, 70, 12));
  Place(IDC_COLUMN_DESIGN_PERCENT, steel, DluRect(130, 18, 70, 12));
  label(steel, "Actual", 8, 32, 40);
  Place(IDC_COLUMN_ACTUAL_AREA, steel, DluRect(50, 32, 70, 12));
  Place(IDC_COLUMN_ACTUAL_PERCENT, steel, DluRect(130, 32, 70, 12));
}

void CColumnPage::BuildCommands() {
  using platform::DluRect;
  using enum PageCommand;
  AddCommandButtons({{Design, IDC_COLUMN_DESIGN}, {Save, IDC_COLUMN_SAVE}, {Output, IDC_COLUMN_OUTPUT},
                     {Settings, IDC_COLUMN_SETTINGS}, {Nomenclature, IDC_COLUMN_NOMENCLATURE}, {Redraw, IDC_COLUMN_REDRAW}},
                    [](int k, int) { return DluRect(5 + (k % 3) * 78, 330 + (k / 3) * 17, 74, 14); });

  AddLabel(this, QStringLiteral("Message: "))->setGeometry(DluRect(5, 365, 42, 10));
  AddHintLine(IDC_COLUMN_HINT, DluRect(48, 365, 189, 30))->setWordWrap(true);
  AddDrawingFrame(IDC_COLUMN_FRAME, QStringLiteral("Design Drawing"), DluRect(240, 3, 355, 394), QStringLiteral("Shows column design drawing details."));
  // The drawing is laid out for a frame at (360, 10); a double-click is
  // judged 10 pixels lower than the drawing stands.
  SetDrawingPlacement(DrawingPlacement{kColumnDrawingOrigin, POINT{0, -10}});
}

void CColumnPage::OnInitDialog() {
  if (!stirrups_.IsLoaded()) {
    if (const char* message = CColumnStirrupTable::MessageOf(stirrups_.Load())) platform::ShowMessage(message);
  }
  CMemberPage::OnInitDialog();
}

void CColumnPage::CommitControls() {
  CommitFields();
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
      for (int id : {IDC_COLUMN_LEFF_D, IDC_COLUMN_LEFF_B})
        if (shell::CValidatedEdit* edit = Edits().Edit(id)) edit->Validate();
      UpdateDesignButton();
    });
}

std::string CColumnPage::EffectiveLengthRefused(int id) const {
  if (id != IDC_COLUMN_LEFF_D && id != IDC_COLUMN_LEFF_B) return {};
  ColumnInputs typed = inputs_;
  typed.leffD = EditValue(IDC_COLUMN_LEFF_D);
  typed.leffB = EditValue(IDC_COLUMN_LEFF_B);
  // An unsupported length its own edit refuses is not judged against.
  const shell::CValidatedEdit* length = Edits().Edit(IDC_COLUMN_LENGTH);
  typed.L = length && length->m_bValid ? EditValue(IDC_COLUMN_LENGTH) : 0.0f;
  return EffectiveLengthRefusal(typed, id == IDC_COLUMN_LEFF_D, UnitSystem());
}

void CColumnPage::ClearResults() {
  outcome_ = ColumnOutcome{};
  ShowResults();
}

// ---- commands -----------------------------------------------------------------

void CColumnPage::OnDesign() {
  CommitControls();
  WithdrawSave();
  outcome_ = RunColumnDesign(inputs_, ColumnSettings, detail_);
  ShowDesign(outcome_.status, ColumnRunMessage);
}

ColumnDrawing CColumnPage::Drawing() const {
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
  if (IsInitialised()) CommitFields();
  WriteColumnBlock(out, inputs_, ColumnSettings, UnitsIndex[MEMBER_COLUMN]);
}

bool CColumnPage::ReadBlock(shell::SessionReader& in, bool settingsOnly) {
  return ReadMemberBlock(in, settingsOnly, inputs_, CurrentColumnSettings, ReadColumnBlock, StoreColumnRead);
}

}  // namespace pages
