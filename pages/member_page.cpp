/*
 * Runs a member's input page: it builds the controls from a table of fields, moves values between
 * them and the member's data, and paints and prints the drawing. CommitFields carries the controls
 * into the data and ShowFields carries the data back, so typed texts must be committed before a
 * step that shows the data again, such as a unit change. A user's change withdraws Save and marks
 * an existing design as not current; a finished Design clears that mark and offers Save again. The
 * flags hasDesign_, notCurrent_ and updating_ tie these paths together.
 */
#include "member_page.h"

#include <limits>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QProxyStyle>
#include <QStyleOption>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "printing.h"
#include "project_record.h"
#include "qpainter_dc.h"
#include "services.h"
#include "sheet.h"
#include "string_table.h"
#include "tables.h"

namespace pages {

QString FormatValue(float value) { return QString::fromStdString(FormatReal(value)); }

namespace {

const shell::SheetPageInfo& SheetPage(int index) {
  // An index outside the table falls back to the first page, since the constructor looks up its
  // caption and help id before it could check anything.
  return shell::kSheetPages[index >= 0 && index < shell::SHEET_PAGE_COUNT ? index : 0];
}

}  // namespace

// The base class is built before spec_, so its arguments are taken from the parameter spec and not
// from the member.
CMemberPage::CMemberPage(const MemberPageSpec& spec, QWidget* parent)
    : shell::CPropertyPage(QString::fromLatin1(SheetPage(spec.sheetIndex).caption), SheetPage(spec.sheetIndex).helpId,
                           parent),
      spec_(spec) {
  // A change in the edits leads here, and the Design button and the reasons on the edits are
  // worked out anew.
  edits_.changed = [this] { UpdateDesignButton(); };
  // Every member page has the sheet's page size.
  setFixedSize(platform::DluX(600), platform::DluY(401));
}

CMemberPage::~CMemberPage() = default;

void CMemberPage::InitDialog() {
  // showEvent calls this at every show, but the start values are to be set up once.
  if (initialised_) return;
  // Runs while initialised_ is still false, so it converts the data without filling the controls;
  // OnInitDialog shows them afterwards.
  FollowUnitSystem();
  initialised_ = true;
  OnInitDialog();
}

void CMemberPage::OnInitDialog() {
  // The lists need their items before ShowControls can select one in them.
  RebuildLists();
  WithdrawSave();
  if (QPushButton* redraw = RedrawButton()) redraw->setEnabled(false);
  ShowControls();
  UpdateCaptions();
  UpdateDrawing();
}

// Read through the pointer at each call, so a change of the member's unit setting takes effect
// without telling the page. Without a pointer the page works in N-mm.
int CMemberPage::UnitSystem() const { return spec_.units ? *spec_.units : UNITS_N_MM; }

// False means that no value was converted, which is also the answer for a page without a
// converter; FollowUnitSystem then leaves the page as it is.
bool CMemberPage::ConvertTypedValues(int units) { return convert_ && convert_(units); }

std::string CMemberPage::MarkedInputNote() const { return note_ ? note_(UnitSystem()) : std::string(); }

void CMemberPage::ShowControls() {
  ShowFields();
  ShowResults();
  UpdateDesignButton();
}

void CMemberPage::SessionLoaded() {
  // Cleared before ResultsFollowInputs, which may call ShowResults and must not find the old
  // design still standing.
  hasDesign_ = false;
  ResultsFollowInputs();
  UpdateDrawing();
}

// Brings the typed values into the current unit system and, if that changed them, drops the
// design, whose results belong to the old values. ShowFields overwrites the edits, so callers
// commit texts still on the page first.
void CMemberPage::FollowUnitSystem() {
  if (!ConvertTypedValues(UnitSystem())) return;
  hasDesign_ = false;
  ResultsFollowInputs();
  ClearResults();
  WithdrawSave();
  if (QPushButton* redraw = RedrawButton()) redraw->setEnabled(false);
  if (IsInitialised()) {
    ShowFields();
    UpdateDesignButton();
  }
  UpdateDrawing();
}

void CMemberPage::showEvent(QShowEvent* event) {
  // Done before the base class handles the event, so the page is filled when it first appears.
  InitDialog();
  shell::CPropertyPage::showEvent(event);
}

// ---- the field table -----------------------------------------------------------

const CMemberPage::BoundField* CMemberPage::Field(int id) const {
  // The first row with the id wins, and an id without a row gives nullptr, which callers have to
  // expect.
  for (const auto& f : fields_)
    if (f.id == id) return &f;
  return nullptr;
}

QLineEdit* CMemberPage::Place(int id, QWidget* parent, const QRect& rect) {
  const BoundField* f = Field(id);
  QLineEdit* edit = nullptr;
  // An id without a row is treated as a result: a plain read-only edit that edits_ knows nothing
  // of.
  switch (f ? f->kind : FieldKind::Result) {
    case FieldKind::Real:
      edit = edits_.Create(EditKind::Floating, parent, id, f->range);
      break;
    case FieldKind::Whole:
      edit = edits_.Create(EditKind::Integer, parent, id, f->range);
      break;
    case FieldKind::Name:
      edit = edits_.Create(EditKind::Name, parent, id, f->range);
      break;
    case FieldKind::ShownReal:
      // Read-only like a result, but made through edits_ with its range.
      edit = edits_.Create(EditKind::Floating, parent, id, f->range);
      edit->setReadOnly(true);
      break;
    case FieldKind::Result:
    case FieldKind::List:
    case FieldKind::Other:
      edit = new QLineEdit(parent);
      platform::SetControlId(edit, id);
      edit->setReadOnly(true);
      break;
  }
  edit->setGeometry(rect);
  return edit;
}

// Places the fields whose cell names this grid and returns the widget they went into, so that a
// caller can add more controls beside them. An unknown grid places nothing and returns the parent.
QWidget* CMemberPage::PlaceGrid(int grid, QWidget* parent) {
  if (grid < 0 || grid >= static_cast<int>(grids_.size())) return parent;
  const InputGrid& g = grids_[static_cast<std::size_t>(grid)];
  using platform::DluRect;
  auto rect = [](const DluBox& b) { return DluRect(b.x, b.y, b.w, b.h); };
  QWidget* into = parent;
  if (g.caption) {
    QGroupBox* box = AddGroup(parent, g.groupId, QString::fromUtf8(g.caption));
    box->setGeometry(rect(g.box));
    into = box;
  }
  // The controls are made in table order, and Qt's default tab order follows the order of
  // creation, so moving a row also moves its place in the tab order.
  for (const BoundField& f : fields_) {
    if (f.cell.grid != grid) continue;
    DluBox label = f.cell.label, control = f.cell.control;
    // A cell may state its own boxes; an empty one is worked out from its column and row. With top
    // 20, pitch 15 and row 2 the control starts at 50 and its label labelDrop below that.
    if (control.Empty() || label.Empty()) {
      // The column is looked up just when a box is missing; at() throws for a column that the grid
      // does not have.
      const InputGrid::Column& c = g.columns.at(static_cast<std::size_t>(f.cell.column));
      const int top = g.top + f.cell.row * g.pitch;
      if (control.Empty()) control = {c.controlX, top, c.controlWidth, g.controlHeight};
      if (label.Empty()) label = {c.labelX, top + g.labelDrop, c.labelWidth, g.labelHeight};
    }
    if (f.label) AddLabel(into, QString::fromUtf8(f.label))->setGeometry(rect(label));
    if (f.kind == FieldKind::List)
      PlaceList(f.id, into, rect(control));
    else
      Place(f.id, into, rect(control));
  }
  return into;
}

// FinishControls comes last because it finds the controls by id to attach hints and signals; a
// control made later would stay unconnected.
void CMemberPage::BuildControls(int inputFrameId, const QRect& inputFrame) {
  BuildInputs(AddInputFrame(inputFrameId, inputFrame));
  BuildResults();
  BuildCommands();
  FinishControls();
}

void CMemberPage::FinishControls() {
  std::vector<const BoundField*> ranked;
  for (const auto& f : fields_) {
    // SetHint does nothing without a hint line, so one of the build steps before this has to make
    // it.
    if (f.hint)
      if (QWidget* w = platform::FindControl(this, f.id)) SetHint(w, QString::fromLatin1(f.hint));
    // Rank 0 keeps a field out of the tool-tip order.
    if (f.tipRank > 0) ranked.push_back(&f);
    if (f.real || f.text || f.whole)
      if (auto* edit = Control<QLineEdit>(f.id)) connect(edit, &QLineEdit::textChanged, this, [this] {
          InputChanged();
        });
  }
  // The sort is stable, so fields of equal rank stay in table order.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const BoundField* a, const BoundField* b) { return a->tipRank < b->tipRank; });
  std::vector<int> order;
  for (const BoundField* f : ranked) order.push_back(f->id);
  edits_.SetToolTipOrder(std::move(order));
  for (QComboBox* list : lists_)
    connect(list, &QComboBox::currentIndexChanged, this, [this] { InputChanged(); });
  // activated fires just for a user's pick, also when the same item is picked again. The pick goes
  // straight into the data, without waiting for CommitFields.
  for (const auto& f : fields_)
    if (f.index)
      if (auto* list = Control<QComboBox>(f.id)) connect(list, &QComboBox::activated, this, [this] {
          CommitLists();
          StoreSelections();
        });
}

QComboBox* CMemberPage::PlaceList(int id, QWidget* parent, const QRect& rect) {
  const BoundField* f = Field(id);
  // A list without an items function starts empty; RebuildLists fills it with the usable diameters
  // when it has an index.
  QComboBox* list = AddList(parent, id, f && f->items ? f->items() : QStringList());
  list->setGeometry(rect);
  return list;
}

void CMemberPage::SetListItems(int id, const QStringList& items) {
  auto* list = Control<QComboBox>(id);
  if (!list) return;
  // Clearing and refilling move the current index and fire currentIndexChanged; the guard is held
  // so that this does not count as a user's change.
  Updating guard(*this);
  list->clear();
  list->addItems(items);
}

void CMemberPage::TakeSelections() {
  if (takeSelections_) takeSelections_();
}

void CMemberPage::StoreSelections() {
  if (storeSelections_) storeSelections_();
}

// Brings the lists in line with the data: selections are taken in, the items refilled, the
// positions shown, and the selections stored last, because ShowLists may have corrected an index.
void CMemberPage::RebuildLists() {
  TakeSelections();
  if (spec_.barInUse) {
    int usable[BAR_COUNT];
    const int n = BuildUsableDiameters(spec_.barInUse, usable);
    // A list with an index but no items of its own is a diameter list; the others keep what
    // PlaceList gave them.
    for (const auto& f : fields_)
      if (f.index && !f.items) SetListItems(f.id, DiameterNames(usable, n));
  }
  ShowLists();
  StoreSelections();
}

// Finds a field by the address of its value, not by the value itself. 0 stands for no match.
int CMemberPage::FieldOf(const float* place) const {
  for (const auto& f : fields_)
    if (f.real && f.real() == place) return f.id;
  return 0;
}

bool CMemberPage::IsUsableValue(const float* place) const {
  const shell::CValidatedEdit* edit = edits_.Edit(FieldOf(place));
  // A value without an edit counts as usable, since there is no text that could be refused.
  return !edit || edit->IsUsable();
}

QStringList CMemberPage::DiameterNames(const int* diameters, int count) {
  QStringList names;
  for (int i = 0; i < count; ++i) names << QString::number(diameters[i]);
  return names;
}

void CMemberPage::CommitLists() {
  for (const auto& f : fields_) {
    auto* list = f.index ? Control<QComboBox>(f.id) : nullptr;
    // The stored index is the list position plus the row's first: with first 1, position 2 is
    // stored as 3. A list with nothing selected has position -1 and leaves the index alone.
    if (list && list->currentIndex() >= 0) *f.index() = list->currentIndex() + f.first;
  }
}

// The reverse of CommitLists, but it also repairs the data: an index that the list no longer has
// is replaced in the member, not just on the page.
void CMemberPage::ShowLists() {
  Updating guard(*this);
  for (const auto& f : fields_) {
    auto* list = f.index ? Control<QComboBox>(f.id) : nullptr;
    if (!list) continue;
    int* index = f.index();
    // An empty list shows nothing, yet the index still gets its fallback, so a stale one does not
    // survive.
    if (list->count() == 0) {
      list->setCurrentIndex(-1);
      *index = f.first + f.fallback;
      continue;
    }
    int shown = *index - f.first;
    // With first 1, a stored 7 and four items, position 6 does not exist; fallback 2 is shown and
    // 3 is stored. A fallback outside the list gives way to the first item.
    if (shown < 0 || shown >= list->count()) {
      shown = f.fallback >= 0 && f.fallback < list->count() ? f.fallback : 0;
      *index = shown + f.first;
    }
    list->setCurrentIndex(shown);
  }
}

void CMemberPage::CommitFields() {
  CommitLists();
  for (const auto& f : fields_) {
    // Rows with an index were handled by CommitLists and are passed over here.
    auto* edit = f.index ? nullptr : Control<QLineEdit>(f.id);
    if (!edit) continue;
    // The value comes back as its text shows it: 12.34567 is shown as 12.3457 and is committed as
    // 12.3457.
    if (f.real) *f.real() = EditValue(f.id);
    // A name read from a file keeps its bytes while its edit shows it
    // unchanged (bytes that are not UTF-8 show as U+FFFD and would come back
    // as that character).
    if (f.text && edit->text() != QString::fromStdString(*f.text())) *f.text() = edit->text().toStdString();
    // The text is read as a real number and rounded to the nearest whole one, so 12.6 would become
    // 13.
    if (f.whole) *f.whole() = static_cast<int>(std::lround(EditValue(f.id)));
  }
}

void CMemberPage::ShowFields() {
  // Setting the texts fires textChanged; the guard is held so that filling the page does not mark
  // the design as out of date.
  Updating guard(*this);
  for (const auto& f : fields_) {
    if (f.real) ShowValue(f.id, *f.real());
    if (f.text) ShowText(f.id, QString::fromStdString(*f.text()));
    if (f.whole) ShowText(f.id, QString::number(*f.whole()));
  }
  ShowLists();
}

// ---- building the page ---------------------------------------------------------

QStringList CMemberPage::GradeNames(const char* prefix, const float* table, int count) {
  QStringList names;
  // Entries that are not positive are left out, so a list position need not equal the table index.
  for (int i = 0; i < count; ++i)
    if (table[i] > 0) names << QString::fromLatin1(prefix) + QString::number(table[i]);
  return names;
}

QComboBox* CMemberPage::AddList(QWidget* parent, int id, const QStringList& items) {
  auto* list = new QComboBox(parent);
  platform::SetControlId(list, id);
  list->addItems(items);
  // FinishControls connects the lists collected here to InputChanged, so a list has to be added
  // before it runs.
  lists_.push_back(list);
  return list;
}

QPushButton* CMemberPage::AddButton(QWidget* parent, int id, const QString& text) {
  auto* button = new QPushButton(text, parent);
  platform::SetControlId(button, id);
  // In a dialog an auto-default button is pressed by Enter; without this, Enter typed in an edit
  // could start a command.
  button->setAutoDefault(false);
  return button;
}

void CMemberPage::AddCommandButtons(std::initializer_list<CommandButton> buttons, ButtonGrid grid) {
  // Keeps the division below from dividing by zero. With two columns, button 3 lands in column 1,
  // row 1.
  const int columns = std::max(grid.columns, 1);
  AddCommandButtons(buttons, [grid, columns](int k, int) {
    return platform::DluRect(grid.left + (k % columns) * grid.across, grid.top + (k / columns) * grid.down,
                             grid.width, grid.height);
  });
}

void CMemberPage::AddCommandButtons(std::initializer_list<CommandButton> buttons,
                                    const std::function<QRect(int index, int id)>& place) {
  // The order must match the values of PageCommand, which index this table as well as commands_.
  static const char* const kTexts[6] = {"&Design", "S&ave", "&Output...", "&Redraw", "&Settings...", "&Nomenclature"};
  int index = 0;
  for (const CommandButton& b : buttons) {
    const char* text = b.standard ? kTexts[static_cast<int>(*b.standard)] : b.text;
    QPushButton* button = AddButton(this, b.id, QString::fromLatin1(text));
    // The index counts standard and other buttons alike, so each takes a place in the grid.
    button->setGeometry(place(index++, b.id));
    if (b.standard) {
      connect(button, &QPushButton::clicked, this, [this, command = *b.standard] { RunCommand(command); });
      commands_[static_cast<int>(*b.standard)] = button;
    } else {
      // The command is copied into the connection because the list of buttons is gone by the time
      // of a click.
      connect(button, &QPushButton::clicked, this, [command = b.command] { command(); });
      if (b.slot) *b.slot = button;
    }
  }
  // Disabled buttons still get tool-tip events; the text is worked out when asked.
  if (QPushButton* design = DesignButton()) design->installEventFilter(this);
}

void CMemberPage::RunCommand(PageCommand command) {
  switch (command) {
    case PageCommand::Design:
      OnDesign();
      break;
    case PageCommand::Save:
      OnSave();
      break;
    case PageCommand::Output:
      OnOutput();
      break;
    case PageCommand::Redraw:
      OnRedraw();
      break;
    case PageCommand::Settings:
      OnSettings();
      break;
    case PageCommand::Nomenclature:
      OnNomenclature();
      break;
  }
}

QGroupBox* CMemberPage::AddInputFrame(int id, const QRect& rect) {
  // Kept because UpdateCaptions later writes the unit system into this box's title.
  inputFrame_ = AddGroup(this, id, QStringLiteral("Design Input"));
  inputFrame_->setGeometry(rect);
  return inputFrame_;
}

QGroupBox* CMemberPage::AddGroup(QWidget* parent, int id, const QString& caption) {
  auto* group = new QGroupBox(caption, parent);
  // An id of 0 leaves the box without a control id, so it cannot be looked up by one.
  if (id) platform::SetControlId(group, id);
  return group;
}

QLabel* CMemberPage::AddLabel(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

void CMemberPage::SetHintLine(QLabel* line) {
  hintLabel_ = line;
  hints_ = new platform::HintLine(line, this);
}

QLabel* CMemberPage::AddHintLine(int id, const QRect& geometry) {
  auto* line =
      new QLabel(QStringLiteral("Enter design input values and click Result button for design details."), this);
  platform::SetControlId(line, id);
  line->setGeometry(geometry);
  SetHintLine(line);
  return line;
}

void CMemberPage::ShowStatus(const QString& text) {
  if (hintLabel_) hintLabel_->setText(text);
}

void CMemberPage::SetHint(QWidget* control, const QString& hint) {
  // Without a hint line the hint is dropped silently and is not kept for a line made later.
  if (hints_) hints_->SetHint(control, hint);
}

namespace {

// The drawing frame's box as a border line alone, where the frame of the other
// boxes lies. The application style fills a box's inside with a translucent
// shade: over the drawing frame that is a blend over the whole drawing at
// every repaint, which the raster engine hands to its thread pool and waits
// for, and a shade laid over the drawing.
class DrawingFrameStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // Replaces just the frame of a group box; other elements, and a call without a widget to
    // measure, go to the wrapped style.
    if (element != PE_FrameGroupBox || !widget) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    // The box runs from a pixel inside the left edge and two pixels above
    // the contents to the right and bottom edges, where the style draws it;
    // solid lines are plain fills.
    const QRect& r = option->rect;
    const int top = widget->contentsRect().top() - 2, left = r.left() + 1;
    // A box too small to have an inside gets no lines.
    if (r.right() <= left || r.bottom() <= top) return;
    const QColor line = option->palette.window().color().darker(106);
    painter->fillRect(QRect(QPoint(left, top), QPoint(r.right(), top)), line);
    painter->fillRect(QRect(QPoint(left, r.bottom()), QPoint(r.right(), r.bottom())), line);
    painter->fillRect(QRect(QPoint(left, top), QPoint(left, r.bottom())), line);
    painter->fillRect(QRect(QPoint(r.right(), top), QPoint(r.right(), r.bottom())), line);
  }
};

}  // namespace

void CMemberPage::SetDrawingFrame(QGroupBox* frame, const QString& hint) {
  drawingFrame_ = frame;
  drawingFrameHint_ = hint;
  auto* style = new DrawingFrameStyle;
  // QWidget::setStyle does not take ownership, so the style is made a child of the frame and is
  // deleted with it.
  style->setParent(frame);
  frame->setStyle(style);
  // The frame is painted over by the page; it must not hide the drawing.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QGroupBox* CMemberPage::AddDrawingFrame(int id, const QString& caption, const QRect& geometry,
                                        const QString& hint) {
  QGroupBox* frame = AddGroup(this, id, caption);
  frame->setGeometry(geometry);
  SetDrawingFrame(frame, hint);
  return frame;
}

void CMemberPage::UpdateDesignButton() {
  // Comes before the test for a Design button, so a page without one still shows the reasons on
  // its edits.
  ShowEditReasons();
  QPushButton* design = DesignButton();
  if (!design) return;
  design->setEnabled(AllEditsUsable());
  design->setToolTip(DesignToolTip());
}

QString CMemberPage::DesignToolTip() const {
  const int id = edits_.ToolTipEditId();
  // An id of 0 means that no edit has a reason to show, and the button then carries the text that
  // all is in order.
  return id ? EditReason(id) : QString::fromStdString(shell::LoadString(shell::IDS_OK_TO_PROCEED));
}

// Puts together why an edit is refused: the message for its range, with a note on what is allowed
// below it. The result is empty for a usable edit or an unknown id, which clears an old tool tip
// in ShowEditReasons.
QString CMemberPage::EditReason(int id) const {
  const shell::CValidatedEdit* edit = edits_.Edit(id);
  const shell::EditRange* range = edits_.Range(id);
  if (!edit || !range || edit->IsUsable()) return {};
  const int message = edit->RangeMessageId(*range, 1);
  if (message == shell::IDS_OK_TO_PROCEED) {
    // Well formed and within its range: refused on a rule of the page's own.
    const std::string own = RefusalReason(id);
    if (!own.empty()) return QString::fromStdString(own);
  }
  QString reason = QString::fromStdString(shell::LoadString(message));
  const QString note = InputNote(id);
  if (!note.isEmpty()) reason += QLatin1Char('\n') + note;
  return reason;
}

void CMemberPage::ShowEditReasons() {
  for (int id : edits_.Ids())
    if (shell::CValidatedEdit* edit = edits_.Edit(id)) {
      const QString reason = EditReason(id);
      // Set just when it differs, as this runs over all edits at each change.
      if (edit->toolTip() != reason) edit->setToolTip(reason);
    }
}

QString CMemberPage::InputNote(int id) const {
  const BoundField* f = Field(id);
  if (!f || !f->real) return {};
  // The value is marked for the member's own note, which names it where it
  // has more to say; otherwise the input's row does.
  float* value = f->real();
  // The member's own value is overwritten with not-a-number for the length of one call, so that
  // the note function can tell by it which input is meant. The typed value is kept here and must
  // be back before anything else reads the data.
  const float typed = *value;
  *value = std::numeric_limits<float>::quiet_NaN();
  // No return may be put between this call and the line that restores the value, or the input
  // would stay not-a-number.
  std::string note = MarkedInputNote();
  *value = typed;
  // The general note from the row's range is used just when the member has none of its own and the
  // row has a name.
  if (note.empty() && f->name)
    note = RealInputNote(f->name, static_cast<float>(f->range.lo), static_cast<float>(f->range.hi), f->unit,
                         UnitSystem());
  return QString::fromStdString(note);
}

float CMemberPage::EditValue(int id) const {
  auto* edit = Control<QLineEdit>(id);
  // A missing control reads as 0, the same as a text that is not a number.
  return edit ? ParseReal(edit->text().toStdString()) : 0.0f;
}

void CMemberPage::ShowText(int id, const QString& text) {
  auto* edit = Control<QLineEdit>(id);
  // Setting an equal text would still move the cursor to the end and clear the undo history, so it
  // is skipped.
  if (edit && edit->text() != text) edit->setText(text);
}

void CMemberPage::ShowValue(int id, float value) { ShowText(id, FormatValue(value)); }

// ---- Design --------------------------------------------------------------------

void CMemberPage::OnSave() {
  QPushButton* save = SaveButton();
  // The button's state is the one record of whether there is a design to save, so it is tested
  // here as well for calls that do not come from a click.
  if (!save || !save->isEnabled()) return;
  const ReportSave result = WriteReport();
  if (result != ReportSave::Saved) {
    // The message of the page first, then what failed and where; Save stays
    // available (nothing was completely written).
    std::string text = ReportSaveMessage(result, spec_.reportOpenFailed);
    // Taking the detail also empties it, so it is not shown again with a later failure. It is
    // empty when the file name itself was refused.
    if (const std::string detail = TakeReportFailure(); !detail.empty()) text += "\n" + detail;
    platform::ShowMessage(text);
    return;
  }
  // A design that has been written cannot be saved again, which would append the same row twice;
  // the next Design brings the button back.
  WithdrawSave();
}

void CMemberPage::WithdrawSave() {
  if (QPushButton* save = SaveButton()) save->setEnabled(false);
}

void CMemberPage::InputChanged() {
  // Changes made by the page itself while it fills its controls are not inputs.
  if (updating_) return;
  WithdrawSave();
  MarkResultsNotCurrent();
}

QString CMemberPage::NotCurrentNote() {
  return QStringLiteral("not current: the inputs changed after this Design");
}

void CMemberPage::MarkResultsNotCurrent() {
  // Just the first change after a Design does the work below; later ones find the mark already
  // set. Pages that do not mark their results, or have no design, stop here too.
  if (notCurrent_ || !HasDesign() || !MarksResultsNotCurrent()) return;
  notCurrent_ = true;
  // The report would pair the new records with the old results.
  WithdrawSave();
  // Has to follow the setting of notCurrent_, from which the greying, the caption and the drawing
  // are worked out.
  ShowCurrency();
  ShowStatus(QStringLiteral("Results and drawing are those of the previous input until Design runs again."));
}

void CMemberPage::ResultsFollowInputs() {
  // Without a mark there is nothing to take back, which spares a redraw of results and drawing.
  if (!notCurrent_) return;
  notCurrent_ = false;
  ShowCurrency();
}

void CMemberPage::ShowCurrency() {
  // The results greyed (the result rows of the field table here, a page's
  // other result texts in its ShowResults), the caption's note, the drawing
  // in grey.
  for (const auto& f : fields_)
    if (f.kind == FieldKind::Result || f.kind == FieldKind::ShownReal)
      if (QWidget* w = platform::FindControl(this, f.id)) w->setEnabled(!notCurrent_);
  // ShowResults waits until the page has been set up, as its controls hold nothing before that.
  if (IsInitialised()) ShowResults();
  UpdateCaptions();
  UpdateDrawing();
}

// Settles the page's state after a run: whether a design stands, the messages, and which buttons
// are offered. Returns false when the run was stopped, and the results are then cleared.
bool CMemberPage::FinishDesign(RunStatus status) {
  hasDesign_ = !status.stopped;
  // Taken back before the messages appear, so the new outcome is not shown beside a note about the
  // earlier inputs.
  ResultsFollowInputs();
  // Notes come before the reason for a stop, and those without a text are passed over.
  for (const DesignCheck* note : status.Notes())
    if (!note->text.empty()) platform::ShowMessage(note->text.c_str(), note->flags);
  const RunMessage stop = status.StopMessage();
  if (stop.text) platform::ShowMessage(stop.text, stop.flags);
  const bool designed = !status.stopped;
  if (QPushButton* save = SaveButton()) save->setEnabled(designed);
  if (QPushButton* redraw = RedrawButton()) redraw->setEnabled(designed);
  if (!designed) {
    ClearResults();
    UpdateDrawing();
  }
  return designed;
}

void CMemberPage::ShowDesign(RunStatus status) {
  // A stopped run has already been cleared and redrawn by FinishDesign, so there is nothing left
  // to show.
  if (!FinishDesign(std::move(status))) return;
  ShowControls();
  OnRedraw();
}

// ---- the session block --------------------------------------------------------

bool CMemberPage::FinishBlockRead(bool ok, bool memberRead) {
  // The units of the values read are recorded before FollowUnitSystem compares them with the
  // member's setting; in the other order it would convert the new values as if they were in the
  // old units.
  ValuesRead(memberRead);
  FollowUnitSystem();
  if (IsInitialised()) ShowBlockRead(memberRead);
  return ok;
}

void CMemberPage::ValuesRead(bool memberRead) {
  // Values read are in the block's units; start values follow them.
  if (memberRead && typedIn_) typedIn_(UnitSystem());
}

void CMemberPage::ShowBlockRead(bool) {
  // First, because ShowControls selects in these lists and the values read may ask for other
  // items.
  RebuildLists();
  ShowControls();
  UpdateCaptions();
  WithdrawSave();
  UpdateDrawing();
}

// ---- activation ----------------------------------------------------------------

void CMemberPage::OnSetActive() {
  shell::CPropertyPage::OnSetActive();
  // The bars in use can have changed while another page was active, so the lists are filled anew
  // before CommitFields reads their positions.
  RebuildLists();
  UpdateCaptions();
  // What the user typed before switching away stays on the page: the inputs
  // take the controls' texts (nothing else changes them while the page is
  // hidden), and the Design button follows them.
  if (IsInitialised()) {
    // Must come before FollowUnitSystem, which converts the data and then writes it over the
    // edits; a text not committed by then would be lost.
    CommitFields();
    UpdateDesignButton();
  }
  FollowUnitSystem();
}

void CMemberPage::SettingsApplied() {
  // The values typed before the dialog are taken in the units they were
  // typed in, then follow a unit change.
  if (IsInitialised()) CommitFields();
  // With a change from N-mm to kN-m, a typed 230 is in the data by now and becomes 0.23.
  // Converting before the commit would store 230 as metres.
  FollowUnitSystem();
  RebuildLists();
  UpdateCaptions();
  // The reasons name the units.
  if (IsInitialised()) UpdateDesignButton();
  UpdateDrawing();
}

void CMemberPage::UpdateCaptions() {
  int u = UnitSystem();
  // An index outside the table leaves the title as it was, because UnitNames has no name for it.
  if (inputFrame_ && u >= 0 && u < 3)
    inputFrame_->setTitle(QStringLiteral("Design Input (%1)").arg(QString::fromLatin1(UnitNames[u])));
  if (!drawingFrame_) return;
  QString title = QString::fromStdString(theProject.ProjectTitle);
  if (notCurrent_) {
    // The note whole; a title too long to stand beside it is cut short.
    const QString note = QStringLiteral(" - ") + NotCurrentNote();
    const QFontMetrics metrics(drawingFrame_->font());
    // The note is measured first and the title gets the rest: a frame 400 wide with a note of 250
    // leaves 400 - 16 - 250 = 134. The limit of 0 below covers a frame too narrow for the note.
    const int room = drawingFrame_->width() - 16 - metrics.horizontalAdvance(note);
    title = metrics.elidedText(title, Qt::ElideRight, std::max(room, 0)) + note;
  }
  drawingFrame_->setTitle(title);
}

// ---- drawing -------------------------------------------------------------------

DrawingFrame CMemberPage::Frame() const {
  // What the group box leaves for its contents: inside its border and under
  // its caption. On the border and the caption's row a drawing would be
  // struck through or hidden.
  DrawingFrame f;
  // Without a drawing frame all sizes stay 0, which PaintDrawing and IsInPrintArea take as nothing
  // to draw or hit.
  if (drawingFrame_) {
    const QRect c = drawingFrame_->contentsRect();
    f.width = c.width();
    f.height = c.height();
    // right and bottom lie one past the last pixel; QRect::right() would be one less than left
    // plus width.
    f.rect = RECT{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
  }
  return f;
}

QPoint CMemberPage::DrawingOffset() const {
  // The shift from drawing to page coordinates. With the frame at (300, 20) and an origin of (280,
  // 10) it is (20, 10), so the drawing's point (280, 10) falls on the frame's corner.
  return DrawingArea().topLeft() - QPoint(placement_.origin.x, placement_.origin.y);
}

QRect CMemberPage::DrawingArea() const {
  if (!drawingFrame_) return rect();
  QRect area = drawingFrame_->geometry();
  // geometry() is relative to the frame's own parent, so a frame inside another box has to be
  // mapped to the page before it is used for painting.
  if (QWidget* parent = drawingFrame_->parentWidget(); parent != this)
    area.moveTopLeft(parent->mapTo(this, area.topLeft()));
  return area;
}

void CMemberPage::UpdateDrawing() { update(DrawingArea()); }

void CMemberPage::PaintDrawing(DeviceContext& dc) {
  DrawingFrame frame = Frame();
  if (frame.width <= 0 || frame.height <= 0) return;
  // More than nine slots selects the combined set of colours. The greying happens in the callback
  // because DrawInColours fills the slots just before calling it.
  DrawInColours(dc, ColourSetting(), ColourSlots() > 9, [&] {
    // A drawing of an earlier input is drawn grey.
    if (notCurrent_) FadeDrawColours(ColourSlots());
    DrawMember(dc, frame);
  });
}

bool CMemberPage::IsInPrintArea(QPoint pagePoint) const {
  DrawingFrame f = Frame();
  if (f.width <= 0 || f.height <= 0) return false;
  // Into the drawing's coordinates, then relative to the frame's corner.
  QPoint p = pagePoint - DrawingOffset() - QPoint(placement_.origin.x, placement_.origin.y) +
             QPoint(placement_.printShift.x, placement_.printShift.y);
  // Subtracting the offset and then the origin leaves the point relative to the frame's top-left
  // corner, moved by printShift.
  const RECT& r = f.rect;
  // The middle third in both directions counts: in a contents rectangle of 300 by 150 at (0, 0), x
  // from 100 to 200 and y from 50 to 100.
  return p.x() >= r.left + f.width / 3 && p.x() <= r.right - f.width / 3 &&
         p.y() >= r.top + f.height / 3 && p.y() <= r.bottom - f.height / 3;
}

void CMemberPage::paintEvent(QPaintEvent* event) {
  // The background goes first, as the drawing is laid over it.
  shell::CPropertyPage::paintEvent(event);
  // A control repainted over the page's background leaves the drawing be.
  if (!drawingFrame_ || !event->region().intersects(DrawingArea())) return;
  QPainter painter(this);
  // Set before the translation, because DrawingArea is in page coordinates and would otherwise be
  // shifted too.
  painter.setClipRect(DrawingArea());
  painter.translate(DrawingOffset());
  QPainterDC dc(&painter);
  PaintDrawing(dc);
}

void CMemberPage::PrintFromDoubleClick(QPoint pagePoint) {
  if (!IsInPrintArea(pagePoint)) return;
  PRINTDLG pd;
  PrinterDC printer = nullptr;
  // A false return ends the request without a message; a true one can still leave no printer,
  // which the user is told below.
  if (!GetDefaultPrinterDC(&pd, &printer, DMORIENT_LANDSCAPE, DMCOLOR_COLOR, DMDUP_SIMPLEX, DMRES_HIGH)) return;
  if (!printer) {
    platform::ShowMessage("Printer could not be initialized.\nCheck the printer is ready and try again.");
    return;
  }
  // Prints the image of the whole page, not just the drawing that was clicked.
  PrintWindowImage(this, &pd, printer);
}

void CMemberPage::mousePressEvent(QMouseEvent* event) {
  // The frame lets mouse events through, so a press on the drawing arrives here, where its hint is
  // shown.
  if (drawingFrame_ && hintLabel_ && drawingFrame_->geometry().contains(event->position().toPoint()))
    hintLabel_->setText(drawingFrameHint_);
  shell::CPropertyPage::mousePressEvent(event);
}

void CMemberPage::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) PrintFromDoubleClick(event->position().toPoint());
  shell::CPropertyPage::mouseDoubleClickEvent(event);
}

void CMemberPage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    platform::ShowHelp(HelpId());
    // Accepting the event keeps F1 from travelling on to a parent, which could answer it a second
    // time.
    event->accept();
    return;
  }
  shell::CPropertyPage::keyPressEvent(event);
}

bool CMemberPage::eventFilter(QObject* watched, QEvent* event) {
  QPushButton* design = DesignButton();
  // The text is refreshed just before the base class handles the event, and the event is not held
  // back, so the tip that appears already has the current reason.
  if (design && watched == design && event->type() == QEvent::ToolTip) design->setToolTip(DesignToolTip());
  return shell::CPropertyPage::eventFilter(watched, event);
}

}  // namespace pages
