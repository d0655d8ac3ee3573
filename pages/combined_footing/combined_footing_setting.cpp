/*
 * Builds the settings dialog for combined footings and moves values between its widgets and a
 * CombinedFootingSettingsValues copy. The constructor makes the controls group by group, binds the
 * common ones and ends with Init. Load takes the values from the settings record, Show writes them
 * to the widgets, Take reads them back, and Check and Store pass them to the settings core, where
 * the rules are. Lists hand over positions, not diameters or distances, so the order of their
 * items must agree with the tables the core looks them up in.
 */
#include "combined_footing_setting.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "cf_footings.h"
#include "member_core.h"
#include "services.h"
#include "tables.h"

namespace pages {

namespace {

using platform::DluRect;
using shell::kMax;
// Indexed by CombinedFootingBarList, so the order here must follow that enum. A null entry means
// no hint is set, as for the beam main and beam shear lists.
const char* const kBarHints[6] = {
    "Pick the recommended footing longitudinal bar diameter to be used.",
    "Pick the recommended footing transverse bar diameter to be used.",
    "Pick the recommended footing distribution/secondary bar diameter to be used.",
    "Pick the beam minimum main bar diameter to be used.",
    nullptr,
    nullptr,
};

// The items keep the order of values, so a position in the list is also the index into the table
// it was filled from.
QStringList Numbers(const int* values, int count) {
  QStringList items;
  for (int i = 0; i < count; ++i) items << QString::number(values[i]);
  return items;
}

// Qt reports -1 for a list without a selection, an empty one included; 0 is returned then, so the
// result is never negative.
int Selected(const QComboBox* list) { return list->currentIndex() < 0 ? 0 : list->currentIndex(); }

}  // namespace

CCombinedFootingSetting::CCombinedFootingSetting(CMemberPage* page)
    : CSettingsDialogOn<CombinedFootingSettingsValues>(page, QStringLiteral("Combined Footing Settings")) {
  setFixedSize(platform::DluX(420), platform::DluY(300));
  const ColourRadios colour = AddUnitsColourAndCovers();

  QGroupBox* bars = AddGroup(this, "Bar Diameter", DluRect(6, 36, 156, 80));
  AddLabel(bars, "All", DluRect(6, 10, 40, 10));
  AddLabel(bars, "Use", DluRect(90, 10, 40, 10));
  // ">" and "<" move the copy's flags; the records follow only at OK.
  AddBarLists(bars,
              {IDC_CF_SET_ALL, DluRect(6, 20, 50, 54), IDC_CF_SET_USE, DluRect(90, 20, 50, 54), IDC_CF_SET_ADD,
               DluRect(62, 28, 22, 14), IDC_CF_SET_REMOVE, DluRect(62, 48, 22, 14)},
              [this] { FillBarCombos(values_, false); });

  // The same steps fill the footing and the shear round-off lists. The 6 goes with the upper limit
  // of 5 that Show puts on both selections.
  const QStringList steps = Numbers(kCFootSpacingSteps, 6);
  AddFootingRules(steps);
  AddBeamRules(steps);

  // The tooltip speaks for the first edit in this order that is not usable, so the covers come
  // before the spacing, as they do in CheckCombinedFootingSettings.
  Edits().SetToolTipOrder({IDC_CF_SET_TOP_COVER, IDC_CF_SET_BOTTOM_COVER, IDC_CF_SET_MIN_SPACING});
  AddHintLine(DluRect(6, 256, 408, 10), QStringLiteral("Modify settings and click OK."));
  // Runs after both rule groups are built, because each of them creates some of the six bar lists;
  // until then the others are null.
  for (int k = 0; k < kCfBarListCount; ++k)
    if (kBarHints[k]) SetHint(barCombos_[k], kBarHints[k]);
  SetHint(spacingRound_, "Pick the nearest distance to which footing bar spacing needs to be rounded off to.");

  AddOkCancel(DluRect(252, 274, 50, 14), DluRect(308, 274, 50, 14));
  AddReadButton(this, IDC_CF_SET_READ, DluRect(364, 274, 50, 14));
  // No member keeps the two colour radios, so they are bound here while the returned pair is at
  // hand.
  BindCommon(unitList_, nullptr, colour.black, colour.colour);
  // Kept last: Show and Take use the list and check box pointers without testing them, and these
  // stay null until the Add functions above have run.
  Init();
}

CCombinedFootingSetting::ColourRadios CCombinedFootingSetting::AddUnitsColourAndCovers() {
  QGroupBox* units = AddGroup(this, "Units", DluRect(6, 4, 156, 28));
  unitList_ = AddList(units, IDC_CF_SET_UNITS, DluRect(6, 12, 144, 12), UnitListItems());
  SetHint(unitList_, "Pick the units for design data input and results.");

  QGroupBox* colour = AddGroup(this, "Drawing Color", DluRect(166, 4, 96, 28));
  auto* black = AddButton<QRadioButton>(colour, IDC_CF_SET_BLACK, "Black", DluRect(6, 12, 40, 12));
  auto* col = AddButton<QRadioButton>(colour, IDC_CF_SET_COLOUR, "Color", DluRect(50, 12, 40, 12));
  SetHint(black, "Draws the design details in black color.");
  SetHint(col, "Draws the design details in blue color.");

  QGroupBox* covers = AddGroup(this, "Cover Details", DluRect(266, 4, 148, 44));
  AddLabel(covers, "Top Cover (mm) :", DluRect(6, 14, 88, 10));
  // The cover edits are not kept in members; Show and Take find them again by control id.
  QLineEdit* top = Edits().Create(EditKind::Floating, covers, IDC_CF_SET_TOP_COVER, {0, kMax, 0});
  top->setGeometry(DluRect(96, 12, 44, 12));
  AddLabel(covers, "Bottom Cover (mm) :", DluRect(6, 28, 88, 10));
  QLineEdit* bottom = Edits().Create(EditKind::Floating, covers, IDC_CF_SET_BOTTOM_COVER, {0, kMax, 0});
  bottom->setGeometry(DluRect(96, 26, 44, 12));
  SetHint(top, "Enter combined footing concrete top cover.");
  SetHint(bottom, "Enter combined footing concrete bottom cover.");
  return {black, col};
}

void CCombinedFootingSetting::AddFootingRules(const QStringList& steps) {
  QGroupBox* footing = AddGroup(this, "Footing Detailing Rules", DluRect(166, 52, 248, 72));
  const char* footingLabels[3] = {"Footing longintudinal bar diameter (mm) :",
                                  "Footing transverse bar diameter (mm) :",
                                  "Footing distribution bar diameter (mm) :"};
  const int footingIds[3] = {IDC_CF_SET_LONG_BAR, IDC_CF_SET_TRANSVERSE_BAR, IDC_CF_SET_DISTRIBUTION_BAR};
  for (int k = 0; k < 3; ++k) {
    AddLabel(footing, footingLabels[k], DluRect(6, 12 + 14 * k, 192, 10));
    // Relies on the longitudinal, transverse and distribution lists being consecutive in the enum.
    // For example, k = 2 fills kCfDistributionBarList at y 38, one row of 14 above the spacing
    // list at 52.
    barCombos_[kCfLongBarList + k] = AddList(footing, footingIds[k], DluRect(198, 10 + 14 * k, 44, 12));
  }
  AddLabel(footing, "Roundoff footing bar spacing to nearest (mm) :", DluRect(6, 54, 192, 10));
  spacingRound_ = AddList(footing, IDC_CF_SET_SPACING_ROUND, DluRect(198, 52, 44, 12), steps);
}

void CCombinedFootingSetting::AddBeamRules(const QStringList& steps) {
  // One column of rules, each value beside its label, the two choices below.
  QGroupBox* beam = AddGroup(this, "Beam Detailing Rules", DluRect(6, 128, 408, 122));
  AddLabel(beam, "Beam main bar diameter (mm) :", DluRect(6, 12, 192, 10));
  barCombos_[kCfBeamMainList] = AddList(beam, IDC_CF_SET_BEAM_MAIN, DluRect(198, 10, 44, 12));
  AddLabel(beam, "Beam shear bar diameter (mm) :", DluRect(6, 26, 192, 10));
  barCombos_[kCfBeamShearList] = AddList(beam, IDC_CF_SET_BEAM_SHEAR, DluRect(198, 24, 44, 12));
  AddLabel(beam, "Beam number of shear bar legs :", DluRect(6, 40, 192, 10));
  // The number of legs is the position plus 2: position 0 is 2 legs and position 6 is 8. Another
  // item here also needs the count of 7 in the core's store and the limit of 6 in Show changed.
  legs_ = AddList(beam, IDC_CF_SET_LEGS, DluRect(198, 38, 44, 12), {"2", "3", "4", "5", "6", "7", "8"});
  AddLabel(beam, "Minimum spacing between main bars (mm) :", DluRect(6, 54, 192, 10));
  QLineEdit* minSpacing = Edits().Create(EditKind::Floating, beam, IDC_CF_SET_MIN_SPACING, {0, kMax, 0});
  minSpacing->setGeometry(DluRect(198, 52, 44, 12));
  AddLabel(beam, "Minimum bar diameter to be used (mm) :", DluRect(6, 68, 192, 10));
  barCombos_[kCfMinDiaList] = AddList(beam, IDC_CF_SET_MIN_DIA, DluRect(198, 66, 44, 12));
  AddLabel(beam, "Roundoff shear bar spacing to nearest (mm) :", DluRect(6, 82, 192, 10));
  shearRound_ = AddList(beam, IDC_CF_SET_SHEAR_ROUND, DluRect(198, 80, 44, 12), steps);
  AddLabel(beam, "Round off bars when percent of bar used is :", DluRect(6, 96, 192, 10));
  // The 8 percentages go with the upper limit of 7 in Show.
  roundOff_ = AddList(beam, IDC_CF_SET_ROUND_OFF, DluRect(198, 94, 44, 12), Numbers(kCFootRoundOffPercents, 8));
  match_ = new QCheckBox(QStringLiteral("Match steel bars across sections"), beam);
  platform::SetControlId(match_, IDC_CF_SET_MATCH);
  match_->setGeometry(DluRect(6, 108, 180, 12));
  sideFace_ = new QCheckBox(QStringLiteral("Provide side face bars per requirements"), beam);
  platform::SetControlId(sideFace_, IDC_CF_SET_SIDE_FACE);
  sideFace_->setGeometry(DluRect(198, 108, 200, 12));
  SetHint(minSpacing, "Enter the minimum distance between beam main bars.");
  SetHint(shearRound_, "Pick the distance to which the beam shear bars spacing is to be rounded off to.");
  SetHint(roundOff_, "Pick the percentage area of the bar to be used to round off bars while detailing.");
  // The beam's rules mean something only for a footing with a connecting beam.
  const bool hasBeam = CFootType[CFootCurrentIndex()] == 1;
  // Disabling only blocks input: Show still fills these controls and Take still reads them, so the
  // beam settings are stored with the others. The footing's type is looked at once, while the
  // dialog is built.
  for (QWidget* w : std::initializer_list<QWidget*>{barCombos_[kCfMinDiaList], barCombos_[kCfBeamMainList],
                                                    barCombos_[kCfBeamShearList], legs_, minSpacing, shearRound_,
                                                    roundOff_, match_, sideFace_})
    w->setEnabled(hasBeam);
}

CCombinedFootingSetting::~CCombinedFootingSetting() = default;

void CCombinedFootingSetting::FillBarCombos(const CombinedFootingSettingsValues& v, bool keep) {
  int usable[BAR_COUNT];
  const int count = BuildUsableDiameters(v.barInUse, usable);
  const QStringList items = Numbers(usable, count);
  for (int k = 0; k < kCfBarListCount; ++k) {
    barCombos_[k]->clear();
    barCombos_[k]->addItems(items);
    // A position means a diameter only in the list it was picked from: in 10, 12, 16 position 1 is
    // 12, but after 10 is removed it is 16. So old selections are kept only when v.bars belongs to
    // the same v.barInUse, as in Show.
    const int index = keep ? v.bars[k] : 0;
    // With three diameters in use, positions 0 to 2 stand and 3 falls back to 0. With none in use
    // the list stays empty and without a selection, which Selected reads as 0.
    barCombos_[k]->setCurrentIndex(index >= 0 && index < count ? index : 0);
  }
}

// One settings record serves all the combined footings, while the unit system is held for each
// footing, so the two are fetched separately here and stored separately at OK.
CombinedFootingSettingsValues CCombinedFootingSetting::Load() const {
  return CombinedFootingSettingsOf(CFootSettings, cfoot::FootingUnits(CFootCurrentIndex()));
}

void CCombinedFootingSetting::Show(const CombinedFootingSettingsValues& v) {
  auto show = [&](int id, double value) {
    if (auto* e = Control<QLineEdit>(id)) e->setText(QString::fromStdString(FormatReal(static_cast<float>(value))));
  };
  show(IDC_CF_SET_TOP_COVER, v.topCover);
  show(IDC_CF_SET_BOTTOM_COVER, v.bottomCover);
  show(IDC_CF_SET_MIN_SPACING, v.minSpacing);
  match_->setChecked(v.matchBars != 0);
  sideFace_->setChecked(v.sideFaceBars != 0);
  // An index outside the list goes to the nearest end, so 9 shows the last of the six steps;
  // passed on as it is, it would leave the list without a selection. Each upper limit is one less
  // than the number of items.
  spacingRound_->setCurrentIndex(std::clamp(v.spacingRoundIndex, 0, 5));
  shearRound_->setCurrentIndex(std::clamp(v.shearRoundIndex, 0, 5));
  roundOff_->setCurrentIndex(std::clamp(v.roundOffIndex, 0, 7));
  legs_->setCurrentIndex(std::clamp(v.legsIndex, 0, 6));
  FillBarCombos(v, true);
}

// Reads only the controls this class fills itself. Units, colour and the bars in use stay as v
// already has them.
void CCombinedFootingSetting::Take(CombinedFootingSettingsValues& v) {
  // The ids must belong to edits made in the constructor, since the pointer is used without a
  // test.
  auto value = [&](int id) { return ParseReal(Control<QLineEdit>(id)->text().toStdString()); };
  v.topCover = value(IDC_CF_SET_TOP_COVER);
  v.bottomCover = value(IDC_CF_SET_BOTTOM_COVER);
  v.minSpacing = value(IDC_CF_SET_MIN_SPACING);
  v.matchBars = match_->isChecked() ? 1 : 0;
  v.sideFaceBars = sideFace_->isChecked() ? 1 : 0;
  for (int k = 0; k < kCfBarListCount; ++k) v.bars[k] = Selected(barCombos_[k]);
  v.spacingRoundIndex = Selected(spacingRound_);
  v.shearRoundIndex = Selected(shearRound_);
  v.roundOffIndex = Selected(roundOff_);
  v.legsIndex = Selected(legs_);
}

bool CCombinedFootingSetting::Check(const CombinedFootingSettingsValues& v) {
  const CombinedFootingSettingsCheck check = CheckCombinedFootingSettings(v);
  if (check == CombinedFootingSettingsCheck::Ok) return true;
  // The text is never null here, as only Ok has none and it has returned above.
  platform::ShowMessage(CombinedFootingSettingsMessage(check));
  return false;
}

void CCombinedFootingSetting::Store(const CombinedFootingSettingsValues& v) { StoreCombinedFootingSettings(v); }

bool CCombinedFootingSetting::ReadValues(shell::SessionReader& r, CombinedFootingSettingsValues& v) {
  return ReadCombinedFootingSettings(r, v);
}

}  // namespace pages
