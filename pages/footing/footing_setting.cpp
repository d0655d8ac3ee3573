/*
 * Builds the footing's settings dialog and moves values between its controls and a
 * FootingSettingsValues copy. The constructor lays out the controls, binds the common ones to the
 * base class and registers a hint for each input. After that Load takes a copy from the records in
 * force, Show puts a copy into the controls and Take reads them back. Check and Store pass that
 * copy on to the widget-free rules, so limits and record fields are handled there and not here.
 */
#include "footing_setting.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

#include "footing_block.h"
#include "footing_page.h"
#include "footing_records.h"
#include "footing_settings_core.h"
#include "member_core.h"
#include "services.h"
#include "tables.h"

namespace pages {

namespace {

using shell::kMax;

// The detour through float prints a value at the precision the records keep, so a double's extra
// digits don't reach the edit.
QString Number(double v) { return QString::fromStdString(FormatReal(static_cast<float>(v))); }

// The hint of each control, shown when it takes the focus or is clicked.
struct ControlHint {
  int id;
  const char* hint;
};
constexpr ControlHint kHints[] = {
    {IDC_FOOT_SET_UNITS, "Pick the units for design data input and results."},
    {IDC_FOOT_SET_BLACK, "Draws the design details in black color."},
    {IDC_FOOT_SET_COLOUR, "Draws the design details in blue color."},
    {IDC_FOOT_SET_FLAT, "Designs the footing as flat slab."},
    {IDC_FOOT_SET_TAPERING, "Designs the footig as trapezoidal slab."},
    {IDC_FOOT_SET_RECTANGULAR, "Designs the footig of rectanglar shape in plan."},
    {IDC_FOOT_SET_SQUARE, "Designs the footig of square shape in plan."},
    {IDC_FOOT_SET_EQUAL_PROJECTION, "Designs the footig with equal projecsions in both directions."},
    {IDC_FOOT_SET_CONCRETE_SHEAR, "Considers the shear capacity of the concrete for shear depth design."},
    {IDC_FOOT_SET_COVER, "Enter clear cover to reinforcement."},
    {IDC_FOOT_SET_MIN_PROJECTION, "Enter minimum footing projection."},
    {IDC_FOOT_SET_REPORT, "Enter file name for saving design results."},
    {IDC_FOOT_SET_ROUND_OFF, "Pick the distance to which footing dimensions are to be rounded off to."},
    {IDC_FOOT_SET_BEND_LENGTH, "Enter length of column bar to bent and extended horizontally."},
    {IDC_FOOT_SET_TAPER_OFFSET, "Pick the distance by which the pedestal is to be extended from column face."},
};
// A linear search by control id. An id without a row gives an empty hint, never null, and the
// pointer stays valid because the hints are string literals.
const char* HintOf(int id) {
  for (const auto& h : kHints)
    if (h.id == id) return h.hint;
  return "";
}

}  // namespace

CFootSetting::CFootSetting(CMemberPage* page)
    : CSettingsDialogOn<FootingSettingsValues>(page, QStringLiteral("Footing Settings")) {
  using platform::DluRect;
  // The size has to hold every box below, all in dialog units: the buttons of AddOkCancel end at
  // 314 + 60 = 374 across and 230 + 14 = 244 down.
  setFixedSize(platform::DluX(380), platform::DluY(250));
  // The hint line first: every control registers its hint with it.
  AddHintLine(DluRect(8, 194, 364, 10), QStringLiteral("Modify settings and click OK."));
  auto label = [&](QWidget* parent, const char* text, const QRect& r) { AddLabel(parent, text, r); };
  auto hint = [&](QWidget* w, int id) { SetHint(w, HintOf(id)); };

  label(this, "Units", DluRect(8, 10, 30, 10));
  units_ = AddList(this, IDC_FOOT_SET_UNITS, DluRect(40, 8, 142, 12), UnitListItems());
  hint(units_, IDC_FOOT_SET_UNITS);

  // Makes one captioned pair of radio buttons and sets the two members through the pointer
  // references. Each pair has its own group box because Qt makes radio buttons exclusive among
  // siblings: under one parent, picking "Flat" would clear "Black". The button boxes are relative
  // to the group, so only x differs between pairs.
  auto radios = [&](const char* caption, int x, QRadioButton*& first, int firstId, const char* firstText,
                    QRadioButton*& second, int secondId, const char* secondText) {
    QGroupBox* group = AddGroup(this, caption, DluRect(x, 26, 116, 38));
    first = AddButton<QRadioButton>(group, firstId, firstText, DluRect(6, 10, 88, 10));
    second = AddButton<QRadioButton>(group, secondId, secondText, DluRect(6, 22, 88, 10));
    hint(first, firstId);
    hint(second, secondId);
  };
  radios("Drawing Color:", 8, black_, IDC_FOOT_SET_BLACK, "Black", colour_, IDC_FOOT_SET_COLOUR, "Color");
  radios("Footing Type:", 130, flat_, IDC_FOOT_SET_FLAT, "Flat", tapering_, IDC_FOOT_SET_TAPERING, "Tapering");
  radios("Footing Shape:", 252, rectangular_, IDC_FOOT_SET_RECTANGULAR, "Rectangular", square_, IDC_FOOT_SET_SQUARE,
         "Square");

  equalProjection_ = AddButton<QCheckBox>(this, IDC_FOOT_SET_EQUAL_PROJECTION, "Equal projection on both sides",
                                          DluRect(8, 70, 150, 10));
  hint(equalProjection_, IDC_FOOT_SET_EQUAL_PROJECTION);
  concreteShear_ =
      AddButton<QCheckBox>(this, IDC_FOOT_SET_CONCRETE_SHEAR, "Use concrete shear capacity", DluRect(180, 70, 150, 10));
  hint(concreteShear_, IDC_FOOT_SET_CONCRETE_SHEAR);

  // Makes a label and its validated edit on one row. The label is 10 high and starts 2 lower than
  // the 12 high edit, so both end at the same height: for y = 86, at 98. The edits aren't kept in
  // members; Show and Take find them again by id through Control.
  auto edit = [&](const char* text, EditKind kind, int id, const shell::EditRange& range, int y) {
    label(this, text, DluRect(8, y + 2, 200, 10));
    shell::CValidatedEdit* e = Edits().Create(kind, this, id, range);
    e->setGeometry(DluRect(210, y, 60, 12));
    hint(e, id);
    return e;
  };
  // The range lets zero be typed. It is CheckFootingSettings that refuses a zero cover, or a zero
  // minimum projection, when the values are checked.
  edit("Concrete Cover (mm) :", EditKind::Floating, IDC_FOOT_SET_COVER, {0, kMax, 0}, 86);
  edit("Min. Projection (mm) :", EditKind::Floating, IDC_FOOT_SET_MIN_PROJECTION, {0, kMax, 0}, 102);
  // The limits come from the same constant that CheckFootingSettings tests, so the edit and the
  // check can't drift apart.
  edit("Column bar bend extension length (mm) :", EditKind::Integer, IDC_FOOT_SET_BEND_LENGTH,
       {double(kFootingBendLengthRange.lo), double(kFootingBendLengthRange.hi), 0}, 118);
  label(this, "Output File Name", DluRect(8, 136, 70, 10));
  shell::CValidatedEdit* report =
      Edits().Create(EditKind::Name, this, IDC_FOOT_SET_REPORT, {0, 0, kFootReportNameLength});
  report->setGeometry(DluRect(80, 134, 190, 12));
  hint(report, IDC_FOOT_SET_REPORT);
  // The same order as the edits stand in from top to bottom; a new edit needs its id added here.
  Edits().SetToolTipOrder(
      {IDC_FOOT_SET_COVER, IDC_FOOT_SET_MIN_PROJECTION, IDC_FOOT_SET_BEND_LENGTH, IDC_FOOT_SET_REPORT});

  auto list = [&](const char* text, int id, const QStringList& items, int y) {
    label(this, text, DluRect(8, y + 2, 200, 10));
    QComboBox* box = AddList(this, id, DluRect(210, y, 60, 12), items);
    hint(box, id);
    return box;
  };
  // Only the position of the entry is stored, and StoreRoundOff looks the step up in
  // kRoundOffSteps by it. The texts here must therefore keep that table's order and length.
  roundOff_ = list("Roundoff footing dimensions to nearest (mm) :", IDC_FOOT_SET_ROUND_OFF,
                   {"0", "10", "25", "40", "50", "75", "100", "125", "150"}, 150);
  // Tied in the same way to kTaperOffsets through StoreTaperOffset. The default index of 1 shows
  // "75".
  taperOffset_ = list("Taper offset distance from column face (mm) :", IDC_FOOT_SET_TAPER_OFFSET,
                      {"50", "75", "100", "125", "150"}, 166);

  label(this, "All", DluRect(288, 86, 30, 10));
  label(this, "Use", DluRect(344, 86, 30, 10));
  AddBarLists(this,
              {IDC_FOOT_SET_ALL, DluRect(288, 96, 30, 90), IDC_FOOT_SET_USE, DluRect(344, 96, 30, 90), IDC_FOOT_SET_ADD,
               DluRect(322, 116, 18, 12), IDC_FOOT_SET_REMOVE, DluRect(322, 132, 18, 12)},
              {});

  AddReadButton(this, IDC_FOOT_SET_READ, DluRect(8, 210, 60, 14));

  AddOkCancel(DluRect(250, 230, 60, 14), DluRect(314, 230, 60, 14));

  // The base class looks after these controls, which is why Show and Take below leave out units,
  // colour and report name.
  BindCommon(units_, Control<QLineEdit>(IDC_FOOT_SET_REPORT), black_, colour_);
  // Comes last, because Show and Take dereference members that are null until the lines above have
  // set them. Called from this constructor, virtual calls reach this class's overrides; from the
  // base's constructor they would not.
  Init();
}

CFootSetting::~CFootSetting() = default;

// Returns a copy, so edits in the dialog don't touch the global records until Store.
FootingSettingsValues CFootSetting::Load() const {
  return FootingSettingsOf(FootSettings, FootData, UnitsIndex[MEMBER_FOOTING]);
}

// Fills the controls this class handles itself. Checking one radio button of a pair clears the
// other, so only the chosen one is set. The hint line is written at the end, and only if it
// exists.
void CFootSetting::Show(const FootingSettingsValues& v) {
  taperOffset_->setCurrentIndex(v.taperOffsetIndex);
  roundOff_->setCurrentIndex(v.roundOffIndex);
  (v.tapered ? tapering_ : flat_)->setChecked(true);
  (v.square ? square_ : rectangular_)->setChecked(true);
  equalProjection_->setChecked(v.equalProjection != 0);
  concreteShear_->setChecked(v.useConcreteShear != 0);
  Control<QLineEdit>(IDC_FOOT_SET_COVER)->setText(Number(v.cover));
  Control<QLineEdit>(IDC_FOOT_SET_MIN_PROJECTION)->setText(Number(v.minProjection));
  Control<QLineEdit>(IDC_FOOT_SET_BEND_LENGTH)->setText(QString::number(v.bendLength));
  // The hint of the footing type in force.
  if (HintLabel())
    HintLabel()->setText(QString::fromLatin1(HintOf(v.tapered ? IDC_FOOT_SET_TAPERING : IDC_FOOT_SET_FLAT)));
}

// Copies the controls into v without judging them; Check does that. One button of each pair is
// enough, since the other is its opposite.
void CFootSetting::Take(FootingSettingsValues& v) {
  auto text = [this](int id) { return Control<QLineEdit>(id)->text().toStdString(); };
  v.tapered = tapering_->isChecked() ? 1 : 0;
  v.square = square_->isChecked() ? 1 : 0;
  v.equalProjection = equalProjection_->isChecked() ? 1 : 0;
  v.useConcreteShear = concreteShear_->isChecked() ? 1 : 0;
  v.cover = ParseReal(text(IDC_FOOT_SET_COVER));
  v.minProjection = ParseReal(text(IDC_FOOT_SET_MIN_PROJECTION));
  // The cast drops any fraction instead of rounding it.
  v.bendLength = static_cast<int>(ParseReal(text(IDC_FOOT_SET_BEND_LENGTH)));
  // A list with nothing selected gives -1, which StoreTaperOffset and StoreRoundOff ignore,
  // leaving the earlier choice in force.
  v.taperOffsetIndex = taperOffset_->currentIndex();
  v.roundOffIndex = roundOff_->currentIndex();
}

void CFootSetting::Store(const FootingSettingsValues& v) { StoreFootingSettings(v); }

// Reports the first refusal only. A report name goes to ReportNameUsable with the size of the
// array it has to fit; the other refusals have fixed texts. Ok has to return first, as
// FootingSettingsMessage gives null for it.
bool CFootSetting::Check(const FootingSettingsValues& v) {
  const FootingSettingsCheck check = CheckFootingSettings(v);
  if (check == FootingSettingsCheck::Ok) return true;
  if (check == FootingSettingsCheck::ReportName)
    ReportNameUsable(QString::fromStdString(FirstWord(v.reportName)), FootSettings.OutputFile,
                     sizeof FootSettings.OutputFile);
  else
    platform::ShowMessage(FootingSettingsMessage(check));
  return false;
}

bool CFootSetting::ReadValues(shell::SessionReader& r, FootingSettingsValues& v) { return ReadFootingSettings(r, v); }

}  // namespace pages
