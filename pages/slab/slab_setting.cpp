/*
 * Builds the slab settings dialog and moves its values between the widgets and a working copy. The
 * constructor lays out the groups in dialog units, hands the widgets for the common values to
 * BindCommon and ends with Init. Show and Take carry the list positions to and from the copy,
 * while Check and Store leave the rules to the settings core. The distribution bar list is built
 * from the copy's bar flags, so it is refilled from the callback given to AddBarLists.
 */
#include "slab_setting.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <algorithm>

#include "slab_block.h"
#include "slab_page.h"
#include "slab_run.h"
#include "slab_records.h"
#include "tables.h"

namespace pages {

namespace {
constexpr int kReportNameLength = 150;
}

CSlabSetting::CSlabSetting(CMemberPage* page) : CSettingsDialogOn<SlabSettingsValues>(page, QStringLiteral("Slab Settings")) {
  using platform::DluRect;
  setFixedSize(platform::DluX(310), platform::DluY(236));
  auto group = [&](const char* caption, int x, int y, int w, int h) { return AddGroup(this, caption, DluRect(x, y, w, h)); };
  auto label = [&](QWidget* parent, const char* text, int x, int y, int w) { AddLabel(parent, text, DluRect(x, y, w, 10)); };

  units_ = AddList(group("Units", 6, 4, 156, 30), IDC_SLAB_SET_UNITS, DluRect(6, 12, 144, 12), UnitListItems());

  QGroupBox* output = group("Output File Name", 166, 4, 138, 30);
  report_ = Edits().Create(EditKind::Name, output, IDC_SLAB_SET_REPORT, shell::EditRange{0, 0, kReportNameLength});
  report_->setGeometry(DluRect(6, 12, 126, 12));

  QGroupBox* colour = group("Drawing Color", 6, 36, 156, 30);
  black_ = AddButton<QRadioButton>(colour, IDC_SLAB_SET_BLACK, "Black", DluRect(8, 13, 50, 10));
  colour_ = AddButton<QRadioButton>(colour, IDC_SLAB_SET_COLOUR, "Color", DluRect(70, 13, 50, 10));
  // A QButtonGroup is exclusive by default, so checking one radio clears the other; the ids are 0
  // for black and 1 for colour.
  auto* colours = new QButtonGroup(colour);
  colours->addButton(black_, 0);
  colours->addButton(colour_, 1);

  QGroupBox* bars = group("Bar Diameter", 166, 36, 138, 92);
  label(bars, "All", 8, 10, 40);
  label(bars, "Use", 90, 10, 40);
  // The callback goes back to the first entry because a position means another bar once the set
  // changes: with 8, 10 and 12 in use entry 1 is 10, without 8 it is 12. It must not run before
  // distBar_ is created below.
  AddBarLists(bars,
              {IDC_SLAB_SET_ALL, DluRect(8, 20, 42, 66), IDC_SLAB_SET_USE, DluRect(90, 20, 42, 66), IDC_SLAB_SET_ADD,
               DluRect(56, 32, 30, 14), IDC_SLAB_SET_REMOVE, DluRect(56, 54, 30, 14)},
              [this] { FillDistributionBars(0); });

  QGroupBox* rules = group("Detailing Rules", 6, 130, 298, 62);
  auto rule = [&](const char* text, int id, int y) {
    label(rules, text, 8, y + 2, 210);
    return AddList(rules, id, DluRect(232, y, 58, 12));
  };
  distBar_ = rule("Slab distribution/secondary bar diameter (mm) :", IDC_SLAB_SET_DIST_BAR, 12);
  round_ = rule("Roundoff slab bar spacing to nearest (mm) :", IDC_SLAB_SET_ROUND, 28);
  // Only the position is stored, and the store looks it up in this same table, so the entries must
  // keep the table's order.
  for (int step : kSlabSpacingSteps) round_->addItem(QString::number(step));
  curtail_ = rule("Slab top bar curtailment length to span ratio :", IDC_SLAB_SET_CURTAIL, 44);
  for (const char* ratio : {"0.30", "0.33", "0.40"}) curtail_->addItem(QString::fromLatin1(ratio));

  AddHintLine(DluRect(6, 196, 298, 10), QStringLiteral("Modify settings and click OK."));
  AddOkCancel(DluRect(110, 214, 60, 14), DluRect(176, 214, 60, 14));
  AddReadButton(this, IDC_SLAB_SET_READ, DluRect(244, 214, 60, 14));

  SetHint(units_, "Pick the units for design data input and results.");
  SetHint(report_, "Enter file name for saving design results.");
  SetHint(curtail_, "Pick the curtailment length to span ratio for slab top bars.");
  SetHint(round_, "Pick the nearest distance to which the slab bar spacing needs to be rounded off to.");
  SetHint(distBar_, "Pick the diameter of the slab distribution bars to be used.");
  // Qt emits clicked for the user's clicks but not for setChecked, so setting the radios from code
  // leaves the hint line alone.
  connect(black_, &QRadioButton::clicked, this,
          [this] { HintLabel()->setText(QStringLiteral("Draws the design details in black color.")); });
  connect(colour_, &QRadioButton::clicked, this,
          [this] { HintLabel()->setText(QStringLiteral("Draws the design details in blue color.")); });

  // Both calls stay after the widgets are made: Show and FillDistributionBars use the lists
  // without a null check.
  BindCommon(units_, report_, black_, colour_);
  Init();
}

SlabSettingsValues CSlabSetting::Load() const { return SlabSettingsOf(CurrentSlabSettings()); }

// Fills the slab's own lists only. A position outside a combo box would leave it without a
// selection, so the positions are clamped: a stored round-off index of 7 shows entry 5.
void CSlabSetting::Show(const SlabSettingsValues& v) {
  const SlabSettingsRecord& st = v.set.record;
  curtail_->setCurrentIndex(std::clamp(st.CurtailIndex, 0, 2));
  round_->setCurrentIndex(std::clamp(st.SpacingRoundIndex, 0, 5));
  // The index comes from v but the list from values_, so both must hold the same bar flags here.
  FillDistributionBars(st.DistributionBarIndex);
}

// Takes positions only; the ratio, step and diameter they stand for are worked out when the
// settings are stored.
void CSlabSetting::Take(SlabSettingsValues& v) {
  SlabSettingsRecord& st = v.set.record;
  st.CurtailIndex = std::clamp(curtail_->currentIndex(), 0, 2);
  st.SpacingRoundIndex = std::clamp(round_->currentIndex(), 0, 5);
  // With no diameter in use the list is empty and its index is -1; the copy then keeps its earlier
  // entry.
  if (distBar_->currentIndex() >= 0) st.DistributionBarIndex = distBar_->currentIndex();
}

// The index counts the diameters in use, not the entries of BarDiameters. On an empty list the
// final call selects nothing.
void CSlabSetting::FillDistributionBars(int index) {
  distBar_->clear();
  for (int i = 0; i < BAR_COUNT; ++i)
    if (values_.barInUse[i]) distBar_->addItem(QString::number(BarDiameters[i]));
  distBar_->setCurrentIndex(index >= 0 && index < distBar_->count() ? index : 0);
}

bool CSlabSetting::Check(const SlabSettingsValues& v) {
  if (CheckSlabSettings(v) == SlabSettingsCheck::Ok) return true;
  ReportNameChecked(v, SlabSettings.OutputFile, sizeof SlabSettings.OutputFile);
  return false;
}

void CSlabSetting::Store(const SlabSettingsValues& v) { pages::StoreSlabSettings(v); }

bool CSlabSetting::ReadValues(shell::SessionReader& r, SlabSettingsValues& v) { return ReadSlabSettings(r, v); }

}  // namespace pages
