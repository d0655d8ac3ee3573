#include "combined_footing_page.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <algorithm>
#include <filesystem>

#include "cf_design.h"
#include "cf_session.h"
#include "cf_solver_input.h"
#include "combined_footing_setting.h"
#include "nomenclature/nomenclature_dialogs.h"
#include "services.h"
#include "tables.h"
#include "textfile.h"

namespace pages {

using platform::DluRect;

namespace {

// The input frame's grids (CfGrid), in dialog units.
const InputGrid kCfGrids[] = {
    {.top = 28, .columns = {{0, 0, 6, 72}}},
    {.top = 12, .columns = {{0, 0, 6, 80}}, .caption = "Footing Type", .box = {94, 10, 92, 46}},
    {.top = 12, .pitch = 18, .columns = {{192, 70, 262, 38}}},
    {.top = 12, .columns = {{6, 30, 38, 40}}, .caption = "Footing Section", .box = {6, 60, 84, 44}},
    {.top = 12, .columns = {{6, 36, 44, 42}}, .caption = "Beam Section", .box = {94, 60, 92, 44}},
    {.top = 12, .columns = {{6, 30, 38, 40}}, .caption = "Projections", .box = {6, 106, 84, 30}},
    {.top = 12, .columns = {{6, 30, 38, 64}}, .caption = "Design Parameters", .box = {192, 60, 108, 44}},
    {.top = 12, .pitch = 16, .columns = {{172, 58, 230, 44}}},
};

// A value in the column list reads as the edits show it ("1000", not "1000.000000").
QString Cell(double v) { return FormatValue(static_cast<float>(v)); }

// The column list's widths in dialog units: the four headings side by side
// within the table's width. A column widens to its longest value.
constexpr int kColumnListWidths[4] = {20, 38, 38, 58};

}  // namespace

CCombinedFootingPage::CCombinedFootingPage(QWidget* parent)
    : CMemberPage(
          SpecOf<CCombinedFootingSetting, CCombinedFootingNomenDlg>(kCfSheetIndex, CFootSettings, PageLists::Own),
          parent) {
  // The lists show the shown footing's selections; a pick is stored at once
  // (StoreCombinedFootingSelections), as every commit of the footing shown is.
  SetInputs(kCfInputs, kCfOthers, kCfGrids, &model_.Inputs(),
            {.takeSelections = [](CfInputs& in) { CombinedFootingSelectionsOf(CFootCurrentIndex(), in); },
             .storeSelections = StoreCombinedFootingSelections});

  BuildControls(IDC_CF_INPUT_FRAME, platform::DluRect(5, 3, 590, 150));
  Wire();
  // Design and Add follow the edits' validity and the column count.
  Edits().changed = [this] { UpdateButtons(); };
}

void CCombinedFootingPage::BuildInputs(QGroupBox* input) {
  auto group = [&](const char* caption, int x, int y, int w, int h) {
    QGroupBox* g = AddGroup(input, 0, QString::fromLatin1(caption));
    g->setGeometry(DluRect(x, y, w, h));
    return g;
  };
  QGroupBox* id = group("Footing Id", 6, 10, 84, 46);
  footingList_ = AddList(id, IDC_CF_FOOTINGS, {});
  footingList_->setGeometry(DluRect(6, 12, 72, 12));
  PlaceGrid(kCfNameGrid, id);
  PlaceGrid(kCfTypeGrid, input);
  PlaceGrid(kCfGradeGrid, input);
  for (int grid : {kCfSectionGrid, kCfBeamGrid, kCfProjectionGrid}) PlaceGrid(grid, input);
  QWidget* design = PlaceGrid(kCfDesignGrid, input);
  AddLabel(design, QString::fromUtf8(cfoot::kSubgradeUnit))->setGeometry(DluRect(78, 14, 24, 10));
  type_ = Control<QComboBox>(IDC_CF_TYPE);
  concrete_ = Control<QComboBox>(IDC_CF_CONCRETE);
  steel_ = Control<QComboBox>(IDC_CF_STEEL);

  QGroupBox* cols = group("Columns", 306, 10, 280, 134);
  columns_ = new QTableWidget(0, 4, cols);
  platform::SetControlId(columns_, IDC_CF_COLUMNS);
  columns_->setHorizontalHeaderLabels({QStringLiteral("Id"), QStringLiteral("Distance"), QStringLiteral("Load - P"),
                                       QStringLiteral("Moment - Mz")});
  columns_->setSelectionBehavior(QAbstractItemView::SelectRows);
  columns_->setSelectionMode(QAbstractItemView::SingleSelection);
  columns_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  columns_->verticalHeader()->hide();
  for (int c = 0; c < 4; ++c) columns_->setColumnWidth(c, platform::DluX(kColumnListWidths[c]));
  columns_->setGeometry(DluRect(6, 12, 160, 116));
  PlaceGrid(kCfColumnGrid, cols);
  add_ = AddButton(cols, IDC_CF_ADD, QStringLiteral("Add"));
  add_->setGeometry(DluRect(172, 80, 33, 14));
  update_ = AddButton(cols, IDC_CF_UPDATE, QStringLiteral("Update"));
  update_->setGeometry(DluRect(206, 80, 36, 14));
  delete_ = AddButton(cols, IDC_CF_DELETE, QStringLiteral("Delete"));
  delete_->setGeometry(DluRect(243, 80, 33, 14));
}

void CCombinedFootingPage::BuildCommands() {
  int x = 5;
  using enum PageCommand;
  AddCommandButtons({{Settings, IDC_CF_SETTINGS},
                     {Design, IDC_CF_DESIGN},
                     {Output, IDC_CF_OUTPUT},
                     {Redraw, IDC_CF_REDRAW},
                     {Nomenclature, IDC_CF_NOMENCLATURE},
                     {IDC_CF_DRAWING_VIEW, "&Drawing", [this] { OnDrawingView(); }, &viewButtons_[0]},
                     {IDC_CF_FORCES_VIEW, "&Forces", [this] { OnForcesView(); }, &viewButtons_[1]},
                     {IDC_CF_STEEL_VIEW, "S&teel", [this] { OnSteelView(); }, &viewButtons_[2]},
                     {IDC_CF_DETAIL_VIEW, "Detail", [this] { OnDetailView(); }, &viewButtons_[3]}},
                    [&x](int, int id) {
                      const int w = id == IDC_CF_NOMENCLATURE ? 64 : id == IDC_CF_SETTINGS ? 48 : 44;
                      x += w + 2;
                      return DluRect(x - w - 2, 156, w, 14);
                    });
  AddLabel(this, QStringLiteral("Cross Section:"))->setGeometry(DluRect(x + 2, 158, 58, 10));
  sections_ = new QComboBox(this);
  platform::SetControlId(sections_, IDC_CF_SECTIONS);
  sections_->setGeometry(DluRect(x + 62, 156, 595 - x - 62, 14));

  AddLabel(this, QStringLiteral("Message: "))->setGeometry(DluRect(5, 174, 42, 10));
  AddHintLine(IDC_CF_HINT, DluRect(48, 174, 547, 10));
  AddDrawingFrame(IDC_CF_FRAME, QStringLiteral("Design Drawing"), DluRect(5, 185, 590, 213), QStringLiteral("Double click in the middle of the drawing to print the page."));
  SetDrawingPlacement(DrawingPlacement{POINT{0, 0}, POINT{0, 0}});
}

void CCombinedFootingPage::Wire() {
  connect(add_, &QPushButton::clicked, this, &CCombinedFootingPage::OnAddColumn);
  connect(update_, &QPushButton::clicked, this, &CCombinedFootingPage::OnUpdateColumn);
  connect(delete_, &QPushButton::clicked, this, &CCombinedFootingPage::OnDeleteColumn);
  connect(columns_, &QTableWidget::cellClicked, this, [this](int row, int) { OnColumnRowClick(row); });
  connect(footingList_, &QComboBox::activated, this, &CCombinedFootingPage::OnFootingSelChange);
  connect(type_, &QComboBox::activated, this, &CCombinedFootingPage::OnFootingTypeChange);
  connect(concrete_, &QComboBox::activated, this, &CCombinedFootingPage::OnGradeChange);
  connect(steel_, &QComboBox::activated, this, &CCombinedFootingPage::OnGradeChange);
  connect(sections_, &QComboBox::currentIndexChanged, this, [this] { UpdateDrawing(); });
  if (auto* name = Control<QLineEdit>(IDC_CF_NAME))
    connect(name, &QLineEdit::editingFinished, this, &CCombinedFootingPage::OnFootingIdKillFocus);
  // Every edit of an analysis input (a scalar of the footing) makes the
  // results shown stale.
  std::vector<QLineEdit*> scalars;
  for (const CfScalar& s : kCfScalars)
    if (auto* edit = Control<QLineEdit>(FieldOf(&(model_.Inputs().*s.working)))) scalars.push_back(edit);
  for (QLineEdit* edit : scalars) connect(edit, &QLineEdit::textEdited, this, [this] { OnInputChanged(); });
  for (int id : {IDC_CF_COLUMN_ID, IDC_CF_DISTANCE, IDC_CF_LOAD, IDC_CF_MOMENT, IDC_CF_NAME})
    if (auto* edit = Control<QLineEdit>(id)) connect(edit, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
  for (QLineEdit* edit : scalars) connect(edit, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
}

int CCombinedFootingPage::UnitSystem() const { return cfoot::FootingUnits(CFootCurrentIndex()); }

void CCombinedFootingPage::OnInitDialog() {
  LoadFooting(CFootCurrentIndex());
  sections_->setEnabled(false);
  FillFootingList();
  UpdateCaptions();
}

void CCombinedFootingPage::OnSetActive() {
  CMemberPage::OnSetActive();
  // What was typed before the user went to another page stays in the edits
  // (nothing else changes them while the page is hidden); the buttons follow
  // the edits and the files on disk.
  if (IsInitialised()) {
    UpdateButtons();
    RefreshResultButtons();
  }
}

// ---- footings -------------------------------------------------------------------

void CCombinedFootingPage::LoadFooting(int index) {
  model_.Load(index);
  ShowFooting();
}

void CCombinedFootingPage::ShowFooting() {
  // The lists show the footing's selections; one outside its list is
  // corrected with the entry shown, and stored.
  ShowLists();
  StoreSelections();
  EnableBeamEdits();
  selectedRow_ = -1;
  update_->setEnabled(false);
  delete_->setEnabled(false);
  FillColumnTable();
  RefreshResultButtons();
  ShowFields();
  UpdateButtons();
  UpdateCaptions();
  UpdateDrawing();
}

std::string CCombinedFootingPage::TypedName(int index) const {
  const QString shown = Control<QLineEdit>(IDC_CF_NAME)->text();
  const std::string& held = model_.Footings()[index].Name;
  return shown == QString::fromStdString(held) ? held : shown.toStdString();
}

CombinedFootingModel::Usable CCombinedFootingPage::Usable() const {
  return [this](const float* field) { return IsUsableValue(field); };
}

int CCombinedFootingPage::NameJudged(const TypedFootingName& typed) {
  // A renamed footing's results on disk are those of its old name.
  if (typed.kind == TypedFootingName::Taken) {
    UpdateDrawing();
    RefreshResultButtons();
  }
  return typed.kind == TypedFootingName::Other ? typed.other : -1;
}

int CCombinedFootingPage::StoreFooting(int index) {
  CommitFields();
  const int other = NameJudged(model_.Commit(index, TypedName(index)));
  FillFootingList();
  return other;
}

bool CCombinedFootingPage::StoreShown() {
  const int other = StoreFooting(CFootCurrentIndex());
  if (other < 0) return true;
  SwitchTo(other);
  return false;
}

void CCombinedFootingPage::FillFootingList() {
  Updating guard(*this);
  footingList_->clear();
  for (int i = 0; i < CFOOT_COUNT; ++i) footingList_->addItem(QString::fromStdString(model_.Footings()[i].Name));
  footingList_->setCurrentIndex(CFootCurrentIndex());
  model_.Inputs().name = model_.Footings().Current().Name;
  ShowText(IDC_CF_NAME, QString::fromStdString(model_.Inputs().name));
}

void CCombinedFootingPage::FillColumnTable() {
  Updating guard(*this);
  const cfoot::CFootData& f = model_.Footings().Current();
  columns_->setRowCount(0);
  sections_->clear();
  for (int j = 0; j < f.ColumnCount; ++j) {
    const cfoot::CFootColumn& c = f.Columns[static_cast<std::size_t>(j)];
    columns_->insertRow(j);
    const QString cells[4] = {QString::fromStdString(c.Id), Cell(c.Distance), Cell(c.P), Cell(c.Mz)};
    for (int k = 0; k < 4; ++k) {
      auto* item = new QTableWidgetItem(cells[k]);
      item->setTextAlignment(Qt::AlignCenter);
      columns_->setItem(j, k, item);
    }
    sections_->addItem(QString::fromStdString(platform::Format("%s - Section%d", c.Id.c_str(), j + 1)));
  }
  // Values show whole, never cut short with an ellipsis: a wider column
  // makes the list scroll sideways.
  for (int k = 0; k < 4; ++k) {
    columns_->resizeColumnToContents(k);
    columns_->setColumnWidth(k, std::max(platform::DluX(kColumnListWidths[k]), columns_->columnWidth(k)));
  }
  if (sections_->count() > 0) sections_->setCurrentIndex(0);
}

void CCombinedFootingPage::SwitchTo(int index) {
  CommitFields();
  // The results in the store belong to the footing left: the new one shows
  // "no results" until it is designed.
  model_.SwitchTo(index, TypedName(CFootCurrentIndex()));
  FillFootingList();
  ShowFooting();
}

void CCombinedFootingPage::OnFootingSelChange(int index) {
  if (index < 0 || index >= CFOOT_COUNT) return;
  SwitchTo(index);
}

void CCombinedFootingPage::OnFootingIdKillFocus() {
  if (updating_) return;
  // Another footing's name shows that footing; the footing left keeps its
  // name. A new usable name renames the footing shown; any other is refused.
  const int other = NameJudged(model_.TakeName(CFootCurrentIndex(), TypedName(CFootCurrentIndex())));
  if (other >= 0)
    SwitchTo(other);
  else
    FillFootingList();
}

void CCombinedFootingPage::OnFootingTypeChange(int type) {
  // The kit has committed and stored the pick (the list is a field row).
  if (type < 0 || type > 1) return;
  EnableBeamEdits();
  if (HasDesign()) platform::ShowMessage(kCfTypeChangeMessage);
  OnInputChanged();
}

void CCombinedFootingPage::OnGradeChange() {
  // The kit has committed and stored the pick; the bars would be detailed
  // from the other steel's areas.
  OnInputChanged();
}

void CCombinedFootingPage::EnableBeamEdits() {
  Control<QLineEdit>(IDC_CF_BEAM_BREADTH)->setEnabled(model_.Inputs().type != 0);
  Control<QLineEdit>(IDC_CF_BEAM_DEPTH)->setEnabled(model_.Inputs().type != 0);
}

void CCombinedFootingPage::OnInputChanged() {
  if (updating_) return;
  if (model_.InputChanged()) UpdateDrawing();
  RefreshResultButtons();
}

// ---- columns --------------------------------------------------------------------

void CCombinedFootingPage::OnAddColumn() {
  if (!StoreShown()) return;
  const ColumnEdit r = AddColumn(model_.Footings().Current(), model_.Inputs());
  if (r == ColumnEdit::ZeroDistance) {
    platform::ShowMessage(kCfZeroDistance);
    return;
  }
  if (r != ColumnEdit::Done) return;
  FillColumnTable();
  OnInputChanged();
  UpdateButtons();
}

void CCombinedFootingPage::OnColumnRowClick(int row) {
  if (!StoreShown()) return;
  selectedRow_ = row;
  if (!LoadColumn(model_.Footings().Current(), row, model_.Inputs())) {
    selectedRow_ = -1;
    return;
  }
  ShowFields();
  update_->setEnabled(true);
  delete_->setEnabled(true);
}

void CCombinedFootingPage::OnUpdateColumn() {
  if (!StoreShown()) return;
  const ColumnEdit r = UpdateColumn(model_.Footings().Current(), selectedRow_, model_.Inputs());
  if (r == ColumnEdit::ZeroDistance) {
    platform::ShowMessage(kCfZeroDistance);
    return;
  }
  if (r != ColumnEdit::Done) return;
  FillColumnTable();
  columns_->selectRow(selectedRow_);
  OnInputChanged();
}

void CCombinedFootingPage::OnDeleteColumn() {
  if (DeleteColumn(model_.Footings().Current(), selectedRow_) == ColumnEdit::Done) {
    selectedRow_ = -1;
    update_->setEnabled(false);
    delete_->setEnabled(false);
    OnInputChanged();
  }
  FillColumnTable();
  UpdateButtons();
}

void CCombinedFootingPage::UpdateButtons() {
  ShowEditReasons();
  const bool valid = AllEditsUsable();
  const int n = model_.Footings().Current().ColumnCount;
  DesignButton()->setEnabled(valid && n >= 2);
  DesignButton()->setToolTip(DesignToolTip());
  add_->setEnabled(valid && n < CFOOT_MAX_COLUMNS);
  add_->setToolTip(DesignToolTip());
}

// ---- Design and the views ---------------------------------------------------------

void CCombinedFootingPage::OnDesign() {
  // A name of another footing in the name field shows that footing, as the
  // field's focus-out does, and nothing is designed.
  if (!StoreShown()) return;
  const CombinedFootingOutcome outcome =
      RunCombinedFootingDesign(model_.Footings(), CFootCurrentIndex(), model_.Results(), detail_, stirrups_);
  FinishDesign(outcome.status);
  RefreshResultButtons();
  UpdateDrawing();
}

bool CCombinedFootingPage::ResultsShowable() const {
  return HasDesign() && cfoot::ResultsCurrent(model_.Footings(), CFootCurrentIndex());
}

void CCombinedFootingPage::RefreshResultButtons() {
  const bool views = ResultsShowable();
  // The report on disk is offered only while it belongs to the inputs as they
  // stand, as the views are: after a refused or failed Design, or a change,
  // it is the report of other inputs. It holds the solver's design of the
  // sections, so a footing whose design was refused offers none.
  const std::string report = ReportPath();
  std::error_code ec;
  OutputButton()->setEnabled(views && !model_.Results().Refused() && !report.empty() &&
                             std::filesystem::exists(report, ec));
  for (QPushButton* b : viewButtons_) b->setEnabled(views);
  sections_->setEnabled(views && view_ == CF_VIEW_DETAIL);
}

void CCombinedFootingPage::SetView(int view, bool readResults) {
  view_ = view;
  if (readResults && PrepareResults(model_.Footings(), CFootCurrentIndex(), model_.Results(), detail_, stirrups_) &&
      view == CF_VIEW_DETAIL && !CfBeamLayersDrawable(detail_))
    platform::ShowMessage(kCfTooManyBarTypes);
  // A design the read refuses takes Output away.
  RefreshResultButtons();
  sections_->setEnabled(view == CF_VIEW_DETAIL);
  UpdateDrawing();
}

void CCombinedFootingPage::OnDrawingView() { SetView(CF_VIEW_DRAWING, false); }
void CCombinedFootingPage::OnForcesView() { SetView(CF_VIEW_FORCES, true); }
void CCombinedFootingPage::OnSteelView() { SetView(CF_VIEW_STEEL, true); }
void CCombinedFootingPage::OnDetailView() { SetView(CF_VIEW_DETAIL, true); }

void CCombinedFootingPage::OnRedraw() {
  CommitFields();
  model_.KeepStored(CFootCurrentIndex(), Usable());
  PrepareResults(model_.Footings(), CFootCurrentIndex(), model_.Results(), detail_, stirrups_);
  RefreshResultButtons();
  UpdateDrawing();
}

void CCombinedFootingPage::ClearResults() {
  model_.Results().SetLoaded(false);
  model_.Results().SetDetailed(false);
}

void CCombinedFootingPage::DrawMember(DeviceContext& dc, const DrawingFrame& frame) {
  // The picture of the footing as its edits stand (committed values where
  // an edit is not usable), the results as the store holds them.
  cfoot::CFootData shown = model_.Footings().Current();
  StoreWorking(model_.Inputs(), shown);
  CombinedFootingDrawing d{shown, UnitSystem(), model_.Inputs().type, model_.Results(), detail_, stirrups_, view_};
  // The frame is what the group box shows inside its border and under its
  // caption; the page's drawing origin is the box's corner.
  DrawCombinedFooting(dc, frame, d);
}

// ---- settings, nomenclature, report ---------------------------------------------------

void CCombinedFootingPage::OnSettings() {
  // The dialog's OK stores the settings and calls SettingsApplied; Cancel
  // keeps nothing. The footing's values stay typed in the unit system of
  // now until SettingsApplied converts them.
  unitsBeforeSettings_ = UnitSystem();
  CMemberPage::OnSettings();
  unitsBeforeSettings_ = -1;
}

void CCombinedFootingPage::SettingsApplied() {
  const int oldUnits = unitsBeforeSettings_ < 0 ? UnitSystem() : unitsBeforeSettings_;
  // The footing's typed values, taken in their old units, follow a unit change.
  if (UnitSystem() != oldUnits) {
    const int index = CFootCurrentIndex();
    if (IsInitialised()) StoreFooting(index);
    ConvertFootingUnits(model_.Footings()[index], oldUnits, UnitSystem());
    LoadWorking(model_.Footings()[index], model_.Inputs());
    if (IsInitialised()) LoadFooting(index);
  }
  UpdateCaptions();
  // Another unit system reads the same numbers as other sizes and loads; a
  // change of covers changes the solver's input.
  if (UnitSystem() != oldUnits || !cfoot::ResultsCurrent(model_.Footings(), CFootCurrentIndex())) {
    MarkResultsStale(model_.Results());
  } else if (model_.Results().IsLoaded()) {
    // The bars follow the new bar settings the next time the Detail view is drawn.
    model_.Results().SetDetailed(false);
    PrepareResults(model_.Footings(), CFootCurrentIndex(), model_.Results(), detail_, stirrups_);
  }
  RefreshResultButtons();
  UpdateDrawing();
}

void CCombinedFootingPage::OnOutput() {
  if (!ResultsShowable()) return;
  // Results not read since the session was opened are read and designed
  // first: a design they refuse is told, and its report is not offered.
  if (!PrepareResults(model_.Footings(), CFootCurrentIndex(), model_.Results(), detail_, stirrups_)) {
    RefreshResultButtons();
    UpdateDrawing();
    return;
  }
  OpenCombinedFootingReport();
}

std::string CCombinedFootingPage::ReportPath() const { return cfoot::CombinedFootingReportPath(model_.Footings()); }

void CCombinedFootingPage::OpenCombinedFootingReport() const {
  const std::string path = ReportPath();
  OpenReport(path.empty() ? model_.Footings().Current().Name + ".cfo" : path);
}

// ---- the session block ------------------------------------------------------------------

void CCombinedFootingPage::WriteBlock(shell::SessionWriter& out) {
  // What is typed is saved, a value its edit refuses too, and the column
  // being typed with it.
  if (IsInitialised()) StoreFooting(CFootCurrentIndex());
  model_.WriteBlock(out);
}

bool CCombinedFootingPage::ReadBlock(shell::SessionReader& in, bool settingsOnly) {
  if (IsInitialised()) StoreFooting(CFootCurrentIndex());
  const bool ok = model_.ReadBlock(in, settingsOnly);
  if (IsInitialised()) {
    FillFootingList();
    LoadFooting(CFootCurrentIndex());
  }
  return ok;
}

}  // namespace pages
