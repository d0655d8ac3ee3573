/*
 * Builds the dialog's controls at fixed places and carries the column settings between them and a
 * working copy. Load takes the copy from the settings in force, Show puts it into the controls,
 * and Take reads them back for Check and Store. Units, report name, colour and the lists of bars
 * in use go through the shared helpers AddBarLists and BindCommon, so Show and Take handle only
 * the column's own rules. Most of those rules are kept as list positions, so the order of the list
 * texts is part of the stored data.
 */
#include "column_setting.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "column_block.h"
#include "column_page.h"
#include "column_records.h"
#include "tables.h"
#include "services.h"
#include "widgets.h"

namespace pages {

namespace {

constexpr int kReportNameLength = 150;
// The record keeps the position, not the text, and StoreColumnSettings looks the percentage up in
// kColumnRoundOffPercents. Both lists must keep the same order and length: position 3 is "50" here
// and 50 there.
const char* const kRoundOffs[] = {"20", "30", "40", "50", "60", "70", "80", "90"};
// Tied in the same way to kColumnLinkSteps, which turns the stored position into the spacing step.
// A new entry also needs the limit of 5 raised in Show and in StoreColumnSettings.
const char* const kLinkSteps[] = {"10", "25", "40", "50", "75"};

// N is deduced from the array itself, so a list always gets every entry and no count has to be
// kept beside it.
template <std::size_t N>
QStringList Items(const char* const (&texts)[N]) {
  QStringList list;
  for (const char* t : texts) list << QString::fromLatin1(t);
  return list;
}

// The position is stored as Arrangement, 0 to 2. "Automatic" must stay first, because 0 is also
// the value used when a stored one is out of range.
const char* const kArrangements[] = {"Automatic", "Ties only", "Tie + Links"};

}  // namespace

// Every control is created before BindCommon and Init are called. Show and Take use the list
// pointers and kind_ without a null test, so neither may run before this setup is done.
CColumnSetting::CColumnSetting(CMemberPage* page)
    : CSettingsDialogOn<ColumnSettingsValues>(page, QStringLiteral("Column Settings")) {
  using platform::DluRect;
  // The controls have absolute rectangles and no layout to move them, so the size is fixed. The
  // right-hand groups end at 166 + 188 = 354 of the 360 units, which leaves the same margin of 6
  // as on the left.
  setFixedSize(platform::DluX(360), platform::DluY(250));
  auto group = [&](const char* caption, const QRect& r) { return AddGroup(this, caption, r); };
  // The rules' labels run over two lines.
  auto label = [&](QWidget* parent, const char* text, const QRect& r) { AddLabel(parent, text, r)->setWordWrap(true); };
  auto list = [&](QWidget* parent, int id, const QStringList& items, const QRect& r) {
    return AddList(parent, id, r, items);
  };
  // A radio button carries two numbers: id names the control, while value is its number within the
  // group, the one checkedId() and button() work with.
  auto radio = [&](QWidget* parent, QButtonGroup* g, int id, int value, const char* text, const QRect& r) {
    auto* b = AddButton<QRadioButton>(parent, id, text, r);
    g->addButton(b, value);
    return b;
  };

  QGroupBox* units = group("Units", DluRect(6, 4, 156, 30));
  units_ = list(units, IDC_COLUMN_SET_UNITS, UnitListItems(), DluRect(6, 12, 144, 12));
  QGroupBox* file = group("Output File Name", DluRect(166, 4, 188, 30));
  QWidget* name = Edits().Create(EditKind::Name, file, IDC_COLUMN_SET_FILE, {0, 0, kReportNameLength});
  name->setGeometry(DluRect(6, 12, 176, 12));

  QGroupBox* output = group("Output", DluRect(6, 38, 156, 34));
  // Kept as a member because Show and Take reach the output kind through it. The colour group
  // below can stay local: its parent keeps it alive, and its two buttons are handed to BindCommon.
  kind_ = new QButtonGroup(this);
  QRadioButton* normal =
      radio(output, kind_, IDC_COLUMN_SET_NORMAL, 0, "Normal design details", DluRect(6, 10, 138, 10));
  QRadioButton* proof = radio(output, kind_, IDC_COLUMN_SET_PROOF, 1, "Proof check details", DluRect(6, 21, 138, 10));
  QGroupBox* colour = group("Drawing Color", DluRect(166, 38, 188, 34));
  auto* colours = new QButtonGroup(this);
  QRadioButton* black = radio(colour, colours, IDC_COLUMN_SET_BLACK, 0, "Black", DluRect(6, 14, 60, 10));
  QRadioButton* color = radio(colour, colours, IDC_COLUMN_SET_COLOR, 1, "Color", DluRect(80, 14, 60, 10));

  QGroupBox* bars = group("Bar Diameters (mm)", DluRect(6, 76, 156, 124));
  label(bars, "All", DluRect(8, 10, 50, 10));
  label(bars, "Use", DluRect(92, 10, 50, 10));
  // The callback starts both diameter lists again at 0, since an old position may mean another bar
  // once the set in use has changed. With 10, 12 and 16 in use position 1 is 12; without the 10 it
  // is 16.
  AddBarLists(bars,
              {IDC_COLUMN_SET_ALL, DluRect(8, 22, 50, 96), IDC_COLUMN_SET_USE, DluRect(92, 22, 50, 96),
               IDC_COLUMN_SET_ADD, DluRect(64, 46, 22, 14), IDC_COLUMN_SET_REMOVE, DluRect(64, 70, 22, 14)},
              [this] { FillDiameterLists(0, 0); });

  QGroupBox* rules = group("Detailing", DluRect(166, 76, 188, 124));
  label(rules, "Recommended column main bar diameter (mm) :", DluRect(6, 10, 142, 18));
  // Created empty, like the link bar list below; FillDiameterLists supplies the entries from the
  // diameters in use.
  mainBar_ = list(rules, IDC_COLUMN_SET_MAIN_BAR, {}, DluRect(152, 10, 30, 12));
  label(rules, "Column lateral/link bar diameter (mm) :", DluRect(6, 28, 142, 18));
  linkBar_ = list(rules, IDC_COLUMN_SET_LINK_BAR, {}, DluRect(152, 28, 30, 12));
  label(rules, "Round off main bars when percent of bar used is :", DluRect(6, 46, 142, 18));
  roundOff_ = list(rules, IDC_COLUMN_SET_ROUND_OFF, Items(kRoundOffs), DluRect(152, 46, 30, 12));
  label(rules, "Minimum spacing between main bars (mm) :", DluRect(6, 64, 142, 18));
  QWidget* spacing = Edits().Create(EditKind::Integer, rules, IDC_COLUMN_SET_SPACING,
                                    {double(kColumnMinSpacingRange.lo), double(kColumnMinSpacingRange.hi), 0});
  spacing->setGeometry(DluRect(152, 64, 32, 12));
  label(rules, "Column lateral/Link bar arrangement :", DluRect(6, 82, 112, 18));
  arrangement_ = list(rules, IDC_COLUMN_SET_ARRANGEMENT, Items(kArrangements), DluRect(122, 82, 62, 12));
  label(rules, "Roundoff lateral/link bar spacing to nearest (mm) :", DluRect(6, 100, 142, 18));
  linkStep_ = list(rules, IDC_COLUMN_SET_LINK_STEP, Items(kLinkSteps), DluRect(152, 100, 30, 12));

  AddReadButton(this, IDC_COLUMN_SET_READ, DluRect(6, 206, 60, 14));
  AddHintLine(DluRect(6, 226, 348, 10), QStringLiteral("Modify settings and click OK."));
  AddOkCancel(DluRect(234, 206, 56, 14), DluRect(298, 206, 56, 14));

  SetHint(units_, "Pick the units for design data input and results.");
  SetHint(name, "Enter file name for saving design results.");
  SetHint(normal, "Outputs only design details on save.");
  SetHint(proof, "Outputs proof check design details on save.");
  SetHint(black, "Draws the design details in black color.");
  SetHint(color, "Draws the design details in blue color.");
  SetHint(mainBar_, "Pick the diameter of the column main bars to be used.");
  SetHint(linkBar_, "Pick the diameter of the column link/stirrup bars to be used.");
  SetHint(roundOff_, "Pick the percentage area of the bar to be used to round off bars while detailing.");
  SetHint(spacing, "Enter the minimum spacing to be used between main bars while detailing.");
  SetHint(linkStep_, "Pick the nearest distance to which the lateral/link bar spacing needs to be rounded off to.");
  Edits().SetToolTipOrder({IDC_COLUMN_SET_FILE, IDC_COLUMN_SET_SPACING});

  BindCommon(units_, static_cast<QLineEdit*>(name), black, color);
  Init();
}

// The two diameter lists hold the diameters in use; after a change of the bar
// lists both start again at their first entry.
void CColumnSetting::FillDiameterLists(int mainIndex, int linkIndex) {
  mainBar_->clear();
  linkBar_->clear();
  // A list position counts only the diameters in use, so it is no index into BarDiameters: with
  // flags 0, 1, 1, 0, 1 position 2 is BarDiameters[4]. The flags come from values_, not from the
  // argument of Show, so values_ must already hold the same flags when Show calls this.
  for (int i = 0; i < BAR_COUNT; ++i) {
    if (!values_.barInUse[i]) continue;
    mainBar_->addItem(QString::number(BarDiameters[i]));
    linkBar_->addItem(QString::number(BarDiameters[i]));
  }
  // A position outside the list falls back to the first entry. An empty list gets -1, no
  // selection, which Take later turns into 0.
  auto select = [](QComboBox* list, int index) {
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : (list->count() ? 0 : -1));
  };
  select(mainBar_, mainIndex);
  select(linkBar_, linkIndex);
}

ColumnSettingsValues CColumnSetting::Load() const { return ColumnSettingsOf(ColumnSettings, UnitsIndex[MEMBER_COLUMN]); }

// Positions out of range are shown as a valid entry: "30" for the round-off, "25" for the link
// step, "Automatic" for the arrangement. Take then reads the entry shown, so the bad position does
// not reach the store.
void CColumnSetting::Show(const ColumnSettingsValues& v) {
  const ColumnSettingsRecord& st = v.record;
  roundOff_->setCurrentIndex(st.RoundOffIndex >= 0 && st.RoundOffIndex < 8 ? st.RoundOffIndex : 1);
  linkStep_->setCurrentIndex(st.LinkRoundIndex >= 0 && st.LinkRoundIndex < 5 ? st.LinkRoundIndex : 1);
  arrangement_->setCurrentIndex(st.Arrangement >= 0 && st.Arrangement < 3 ? st.Arrangement : 0);
  if (auto* spacing = Control<QLineEdit>(IDC_COLUMN_SET_SPACING)) spacing->setText(QString::number(st.MinSpacing));
  if (QAbstractButton* b = kind_->button(st.OutputKind == 1 ? 1 : 0)) b->setChecked(true);
  FillDiameterLists(st.MainDiaIndex, st.LinkDiaIndex);
}

// A list without a selection reports -1; std::max turns it into 0 so that no negative position
// enters the record.
void CColumnSetting::Take(ColumnSettingsValues& v) {
  ColumnSettingsRecord& st = v.record;
  st.OutputKind = kind_->checkedId() == 1 ? 1 : 0;
  st.MainDiaIndex = std::max(0, mainBar_->currentIndex());
  st.LinkDiaIndex = std::max(0, linkBar_->currentIndex());
  st.RoundOffIndex = std::max(0, roundOff_->currentIndex());
  // toInt() gives 0 for an empty text or one that is no integer. That is below the minimum of 25,
  // so Check refuses it without a separate test.
  if (auto* spacing = Control<QLineEdit>(IDC_COLUMN_SET_SPACING)) st.MinSpacing = spacing->text().toInt();
  st.Arrangement = std::max(0, arrangement_->currentIndex());
  st.LinkRoundIndex = std::max(0, linkStep_->currentIndex());
}

bool CColumnSetting::Check(const ColumnSettingsValues& v) {
  switch (CheckColumnSettings(v)) {
    case ColumnSettingsCheck::Ok:
      return true;
    case ColumnSettingsCheck::ReportName:
      // The result is not needed: CheckColumnSettings has already refused the name, so the answer
      // is false either way.
      ReportNameChecked(v, ColumnSettings.OutputFile, sizeof ColumnSettings.OutputFile);
      return false;
    case ColumnSettingsCheck::MinSpacing:
      // The limits are written out in the text and must follow kColumnMinSpacingLo and
      // kColumnMinSpacingHi when those change.
      platform::ShowMessage("Please enter an integer between 25 and 32000.", MB_OK | MB_ICONEXCLAMATION);
      return false;
  }
  return false;
}

void CColumnSetting::Store(const ColumnSettingsValues& v) { StoreColumnSettings(v); }

bool CColumnSetting::ReadValues(shell::SessionReader& r, ColumnSettingsValues& v) { return ReadColumnSettings(r, v); }

}  // namespace pages
