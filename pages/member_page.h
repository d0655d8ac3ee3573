// The member-page kit: what the Beam, Column, Slab and footing pages share.
//
// A member declares its inputs once, in its input table (input_table.h,
// <member>_inputs.h: id, kind, label, name, unit, range, hint, tool-tip
// rank, where the value lives, its place in the page's grids), and its
// results in a second table of the same rows. From them the kit builds the
// edits and lists with their labels in the page's grids (PlaceGrid; Place
// and PlaceList for a control the page places itself), the hints, the Design
// button's tool-tip order, the change wiring that withdraws Save, the list
// close-ups that store the selections (StoreSelections), the commit and show
// of the inputs struct and what an edit accepts, said in the page's units.
// The run, the unit conversion and the session block read the same table.
//
// Besides the table the kit gives:
// - the validation host (an EditTable): Design is enabled only while every
//   validated edit is valid and accepted, and its tool tip gives the validity
//   text of the first unusable edit in the table's rank order;
// - the hint line, the input frame's caption "Design Input (%s)" with the
//   member's unit name and the drawing frame's caption with the project title;
// - the command buttons (Design, Save, Output, Redraw, Settings,
//   Nomenclature) with their texts, kept by the kit, and the commands every
//   page runs alike: Save (the member's report writer, the user told of a
//   failure), Output, Settings and Nomenclature (the dialogs MemberPageSpec
//   names);
// - activation: help id, the lists rebuilt from the records (the usable bar
//   diameters from the member's bar flags), captions; caption and help id
//   come from the sheet's table of pages (shell::kSheetPages);
// - the first initialisation (OnInitDialog), the unit system followed
//   (ConvertTypedValues on the member's converter) and the session block's
//   read on a copy of the member's settings (ReadMemberBlock);
// - the end of a Design: notes and stop message shown, Save and Redraw
//   enabled, or on a stop the results and drawing cleared (FinishDesign);
//   whether a design stands (HasDesign);
// - the paint skeleton: colour slots (ColourSlots of them), device-context
//   state restored, drawing in frame-local coordinates at the page's own
//   drawing origin, double-click printing in the middle third of the frame
//   shifted by the page's print shift;
// - the hook after a full session read (shell::SessionBlock::SessionLoaded).
//
// Page logic runs without showing the page: tests construct a page, type into
// its edits, call its command handlers and paint it into a recording context.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "dc.h"
#include "edit_table.h"
#include "input_table.h"
#include "member_core.h"
#include "modal.h"
#include "property_page.h"
#include "run_status.h"
#include "session_block.h"
#include "tables.h"
#include "validated_edits.h"
#include "widgets.h"

namespace pages {

// The kinds of a page's controls, as the kit binds them.
enum class FieldKind {
  Real,       // floating edit, validated, an input
  Whole,      // integer edit, validated, an input
  Name,       // name edit, validated, an input
  ShownReal,  // read-only floating edit, validated: a result judged like an input
  Result,     // read-only plain edit: a result
  List,       // drop-down list: its selection is an input
  Other,      // a control the page makes itself (button, radio): hint only
};

// The member's Qt-free functions on the page's inputs, each optional: the
// conversion into another unit system (Convert<Member>Inputs; the kit calls
// it when the inputs are typed in another, ConvertTypedValues), what a marked
// real accepts where the member says more than its row (the footing's edge
// thickness, MarkedInputNote), and the list selections
// from the records (<Member>SelectionsFromSettings, TakeSelections) and into
// them (the selection store Store<Member>Selections, StoreSelections).
template <class Inputs>
struct InputFunctions {
  void (*convert)(Inputs&, int units) = nullptr;
  std::string (*note)(const Inputs&, int units) = nullptr;
  void (*takeSelections)(Inputs&) = nullptr;
  void (*storeSelections)(const Inputs&) = nullptr;
};

// Where a page's drawing stands: the drawings are laid out for a frame whose
// top-left corner sits at origin in the page template; the kit moves the
// device context so that this holds wherever the frame really is. printShift
// is added to the frame-local double-click point before the middle-third test.
struct DrawingPlacement {
  POINT origin{10, 370};
  POINT printShift{0, 0};
};

// A grid of the input frame: rows at a fixed pitch from top, and columns,
// each a label and its control beside it (dialog units, in the grid's
// parent). A grid with a caption stands in a group box of its own at box
// (groupId its control id) inside the parent it is placed in.
struct InputGrid {
  struct Column {
    int labelX = 0, labelWidth = 0, controlX = 0, controlWidth = 0;
  };
  int top = 0;
  int pitch = 14;
  std::vector<Column> columns{};
  int labelDrop = 2;  // the label's top below its control's
  const char* caption = nullptr;
  int groupId = 0;
  DluBox box{};
  int controlHeight = 12, labelHeight = 10;
};

// The Qt view of a number: FormatReal as a QString.
QString FormatValue(float value);

class CMemberPage;

// What the kit reads of the member: its slot in the sheet (0 Beam .. 4
// Combine Footing; caption and help id come from shell::kSheetPages) and its
// session block, its unit system and drawing colour in the records, the bar
// flags its diameter lists follow (the list rows without items of their own),
// how its report is written (Save) and opened (Output), the words of a
// report Save cannot open, and how its settings and nomenclature dialogs are
// run (Settings, Nomenclature).
struct MemberPageSpec {
  int sheetIndex = 0;
  shell::SessionBlockKind kind = shell::SessionBlockKind::Beam;
  const int* units = nullptr;     // e.g. &UnitsIndex[MEMBER_BEAM]; nullptr: the page's UnitSystem()
  const int* colour = nullptr;    // e.g. &BeamSettings.Colour
  const int* barInUse = nullptr;  // e.g. BeamSettings.BarInUse; nullptr: no diameter lists
  ReportSave (*writeReport)() = nullptr;  // e.g. WriteColumnReport; nullptr: the page's WriteReport
  void (*openReport)() = nullptr;         // e.g. OpenBeamReport
  const char* reportOpenFailed = kReportOpenFailed;
  void (CMemberPage::*settings)() = nullptr;      // e.g. &CMemberPage::RunDialog<CBeamSetting>
  void (CMemberPage::*nomenclature)() = nullptr;  // e.g. &CMemberPage::ShowNomenclature<CBeamNomenDlg>
};

// How a member page's report is written (Save; nullptr: the page's
// WriteReport) and opened (Output), and the words when Save cannot open it.
struct MemberReports {
  ReportSave (*write)() = nullptr;
  void (*open)() = nullptr;
  const char* openFailed = kReportOpenFailed;
};
// Diameters: the lists without items of their own offer the settings' BarInUse.
enum class PageLists { Own, Diameters };
enum class NomenclatureShown { Modeless, Modal };

// The commands every member page offers, each with its button text and its
// handler (CMemberPage::OnDesign ... OnNomenclature).
enum class PageCommand { Design, Save, Output, Redraw, Settings, Nomenclature };

class CMemberPage : public shell::CPropertyPage, public shell::SessionBlock {
  Q_OBJECT
 public:
  explicit CMemberPage(const MemberPageSpec& spec, QWidget* parent = nullptr);
  ~CMemberPage() override;

  // ---- commands ------------------------------------------------------------
  // Design: commit, run, FinishDesign, show (ShowDesign).
  virtual void OnDesign() = 0;
  // Save: while enabled, appends the design to the member's report
  // (WriteReport); a written report withdraws Save, a failure is told.
  void OnSave();
  // Output: the member's report in the text editor.
  virtual void OnOutput() { ViewReport(); }
  // Redraw: the drawing painted again.
  virtual void OnRedraw() { UpdateDrawing(); }
  // Settings: the member's settings dialog (whatever follows its OK is in
  // its Apply).
  virtual void OnSettings() { Run(spec_.settings); }
  // Nomenclature: the member's nomenclature dialog.
  virtual void OnNomenclature() { Run(spec_.nomenclature); }

  // A design stands: the last Design went through and nothing since (a stop,
  // a unit conversion, a session loaded) took it back.
  virtual bool HasDesign() const { return hasDesign_; }
  // The results and drawing on the page belong to the inputs as they stand:
  // a design stands and no input or design setting changed since.
  bool ResultsCurrent() const { return HasDesign() && !notCurrent_; }
  // An input or a design setting changed while a design stands: until Design
  // runs again the page says plainly that its results and drawing are those
  // of the previous input (the drawing frame's caption says so, the results
  // are greyed, the drawing is drawn grey) and Save is withdrawn. Nothing for
  // a page whose results follow their inputs by themselves
  // (MarksResultsNotCurrent).
  void MarkResultsNotCurrent();
  // The note the drawing frame's caption carries while the results are not
  // current.
  static QString NotCurrentNote();

  // ---- the session block (the member's reader and writer in the page) ----------
  shell::SessionBlockKind Kind() const override { return spec_.kind; }
  void ViewReport() override {
    if (spec_.openReport) spec_.openReport();
  }
  // After a full session read at start: no design stands.
  void SessionLoaded() override;

  // Dialog initialisation (OnInitDialog): runs once, when the page is first
  // shown (the design session has been read by then) or when a caller asks
  // for it earlier.
  void InitDialog();
  bool IsInitialised() const { return initialised_; }

  // ---- validation --------------------------------------------------------
  EditTable& Edits() { return edits_; }
  const EditTable& Edits() const { return edits_; }
  bool AllEditsUsable() const { return edits_.AllUsable(); }
  void UpdateDesignButton();
  // Validity text id of the first unusable edit in tool-tip order, or 203.
  int DesignToolTipId() const { return edits_.ToolTipId(); }
  // Why Design is disabled: the reason of the first refused edit in the
  // tool-tip order (EditReason), or "OK to proceed".
  QString DesignToolTip() const;
  // That line for the real input of control id ("" for none).
  QString InputNote(int id) const;
  // Why the edit of control id holds no usable value, "" while it is usable:
  // its validity text, then a line naming the input with what it accepts in
  // the page's units ("Left span sagging moment: 0 or negative, kN·m"); for a
  // well-formed value the page refuses on a rule of its own, the page's
  // reason (RefusalReason).
  QString EditReason(int id) const;
  // Every validated edit's tool tip: its reason while it is refused, none
  // while it is usable. Runs whenever the Design button is judged again.
  void ShowEditReasons();

  // ---- activation --------------------------------------------------------
  void OnSetActive() override;
  void ShowStatus(const QString& text) override;
  void UpdateCaptions();
  // After the settings dialog's OK has stored its values: the lists follow
  // the settings (RebuildLists), the captions the unit system, and the
  // drawing is repainted.
  virtual void SettingsApplied();

  // ---- drawing -----------------------------------------------------------
  // Paints the member drawing into dc, whose coordinates are frame-local (see
  // DrawingFrame). Sets the start state, fills the colour slots and restores
  // the context afterwards.
  void PaintDrawing(DeviceContext& dc);
  // What the drawing frame shows of a drawing: inside its border and under
  // its caption (the frame handed to DrawMember).
  DrawingFrame Frame() const;
  // Offset from drawing coordinates to page pixels.
  QPoint DrawingOffset() const;
  // The drawing frame in page pixels: all that the page paints of its own
  // over its background (the whole page while it has no frame).
  QRect DrawingArea() const;
  // Schedules the repaint of the drawing alone. The controls repaint
  // themselves when their texts or states change, so a new drawing (another
  // view, new results, typed inputs) leaves the rest of the page as it stands.
  void UpdateDrawing();
  const DrawingPlacement& Placement() const { return placement_; }
  // True when a page point lies in the middle third of the frame both ways.
  bool IsInPrintArea(QPoint pagePoint) const;
  // Prints the page on the default printer (double-click in the frame).
  void PrintFromDoubleClick(QPoint pagePoint);

  QLabel* HintLabel() const { return hintLabel_; }
  platform::HintLine* Hints() const { return hints_; }
  QPushButton* Button(PageCommand command) const { return commands_[static_cast<int>(command)]; }
  QPushButton* DesignButton() const { return Button(PageCommand::Design); }
  QPushButton* SaveButton() const { return Button(PageCommand::Save); }
  QPushButton* OutputButton() const { return Button(PageCommand::Output); }
  QPushButton* RedrawButton() const { return Button(PageCommand::Redraw); }

  template <class T>
  T* Control(int id) const {
    return platform::FindControlAs<T>(const_cast<CMemberPage*>(this), id);
  }

  // A member page's spec from its slot in the sheet, which names its session
  // block and its unit system (the member's entry of UnitsIndex; the combined
  // footing, whose units are its footing's, keeps the page's own), its
  // settings record (the drawing's Colour and the usable diameters), its
  // report and its dialogs.
  template <class SettingsDialog, class NomenclatureDialog, NomenclatureShown kShown = NomenclatureShown::Modeless,
            class Record>
  static MemberPageSpec SpecOf(int sheetIndex, Record& settings, PageLists lists, MemberReports reports = {}) {
    MemberPageSpec spec;
    spec.sheetIndex = sheetIndex;
    spec.kind = static_cast<shell::SessionBlockKind>(sheetIndex + 1);
    if (sheetIndex < MEMBER_CFOOT_FIRST) spec.units = &UnitsIndex[sheetIndex];
    spec.colour = &settings.Colour;
    if (lists == PageLists::Diameters) spec.barInUse = settings.BarInUse;
    spec.writeReport = reports.write;
    spec.openReport = reports.open;
    spec.reportOpenFailed = reports.openFailed;
    spec.settings = &CMemberPage::RunDialog<SettingsDialog>;
    spec.nomenclature = kShown == NomenclatureShown::Modal ? &CMemberPage::RunNomenclature<NomenclatureDialog>
                                                           : &CMemberPage::ShowNomenclature<NomenclatureDialog>;
    return spec;
  }

  // ---- the nomenclature dialog ---------------------------------------------
  // The Nomenclature button of a page with a modeless dialog D (constructed
  // with the page as parent, so it never outlives the page): while one is
  // open a press does nothing; after it was closed a press opens a new one.
  template <class D>
  void ShowNomenclature() {
    if (nomenclature_) return;
    auto* dialog = new D(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    nomenclature_ = dialog;
    dialog->show();
  }
  // The same for a modal dialog D: runs it and waits until it is closed.
  template <class D>
  void RunNomenclature() {
    RunDialog<D>();
  }
  // Runs the modal dialog D, made with the page as its parent (the settings
  // dialog: whatever follows its OK is in its Apply).
  template <class D>
  void RunDialog() {
    D dialog(this);
    platform::RunModal(dialog);
  }
  // The open modeless nomenclature dialog, or nullptr.
  QDialog* Nomenclature() const { return nomenclature_.data(); }

  // ---- lists ------------------------------------------------------------------
  // Grade names from a strength table: prefix and each positive value ("M"
  // with ConcreteFck gives "M15" .. "M40"; the list is as long as the table).
  static QStringList GradeNames(const char* prefix, const float* table, int count);
  template <std::size_t N>
  static QStringList GradeNames(const char* prefix, const float (&table)[N]) {
    return GradeNames(prefix, table, static_cast<int>(N));
  }

 protected:
  // ---- the field table -----------------------------------------------------
  // Binds the member's input table (its rows with a control), the page's
  // other controls (results, controls of the page's own with a hint), the
  // page's grids and the member's functions to its inputs struct (all
  // outlive the page's controls). Call before PlaceGrid and Place.
  template <class Inputs, std::size_t N, std::size_t M>
  void SetInputs(const InputRow<Inputs> (&rows)[N], const InputRow<Inputs> (&others)[M],
                 std::span<const InputGrid> grids, Inputs* inputs,
                 const InputFunctions<std::type_identity_t<Inputs>>& functions = {});
  // Creates the labels and controls of the rows in grid (in the tables'
  // order: the order the focus moves in) under parent, or in the grid's own
  // group box made there; returns what they were made in.
  QWidget* PlaceGrid(int grid, QWidget* parent);
  // Creates the edit of table row id under parent at rect (dialog units are
  // the caller's business): validated edits enter the edit table.
  QLineEdit* Place(int id, QWidget* parent, const QRect& rect);
  // Creates the drop-down list of list row id with its items.
  QComboBox* PlaceList(int id, QWidget* parent, const QRect& rect);
  // After the layout: hints from the table, the tool-tip order by rank, and
  // the change wiring (every input edit and every list of AddList withdraws
  // Save when changed by the user; a list row's close-up commits the lists
  // and stores the selections, StoreSelections).
  void FinishControls();
  // The page's controls in the order of the tab chain: the input frame at
  // inputFrame (dialog units) filled by BuildInputs, the results
  // (BuildResults), the commands, hint line and drawing frame
  // (BuildCommands), then FinishControls.
  void BuildControls(int inputFrameId, const QRect& inputFrame);
  virtual void BuildInputs(QGroupBox*) {}
  virtual void BuildResults() {}
  virtual void BuildCommands() {}
  // Edits and lists -> inputs struct, and back (only the rows with a place).
  void CommitFields();
  void ShowFields();
  // The list rows alone: selections into the inputs, and back. Showing a
  // selection outside its list selects the row's fallback and the inputs
  // take it.
  void CommitLists();
  void ShowLists();
  // Replaces the entries of list row id (the selection is shown by ShowLists).
  void SetListItems(int id, const QStringList& items);
  static QStringList DiameterNames(const int* diameters, int count);
  // A list row closed up: the page stores its selections in the records
  // through its Qt-free selection store.
  virtual void StoreSelections();
  // The inputs' list selections as the records hold them.
  void TakeSelections();
  // The lists follow the records: the selections taken (TakeSelections), the
  // diameter lists filled with the usable diameters of the member's bar
  // flags, the selections shown (one outside its list corrected) and stored
  // back (StoreSelections).
  void RebuildLists();
  // The control id of the table row whose real lives at place (a place in
  // the inputs), or 0.
  int FieldOf(const float* place) const;
  // Whether the edit of the real at place holds a usable value; true for a
  // real without an edit.
  bool IsUsableValue(const float* place) const;

  // ---- building the page -------------------------------------------------
  QComboBox* AddList(QWidget* parent, int id, const QStringList& items);
  QPushButton* AddButton(QWidget* parent, int id, const QString& text);
  // The page's command buttons: each created under the page with its text,
  // placed at place(index in the list, id) (called in list order) and
  // connected to its command. A standard command's button has the kit's text
  // and handler and is kept by the kit (Button); another gives its text, its
  // command and where the page keeps it.
  struct CommandButton {
    CommandButton(PageCommand standard, int id) : id(id), standard(standard) {}
    CommandButton(int id, const char* text, std::function<void()> command, QPushButton** slot)
        : id(id), text(text), command(std::move(command)), slot(slot) {}
    int id;
    std::optional<PageCommand> standard;
    const char* text = nullptr;
    std::function<void()> command;
    QPushButton** slot = nullptr;
  };
  void AddCommandButtons(std::initializer_list<CommandButton> buttons,
                         const std::function<QRect(int index, int id)>& place);
  // Buttons in rows of `columns`, left to right, in dialog units: each
  // width x height, the first at (left, top), `across` and `down` apart.
  struct ButtonGrid {
    int left = 5, top = 0, width = 0, height = 14, columns = 6, across = 0, down = 0;
  };
  void AddCommandButtons(std::initializer_list<CommandButton> buttons, ButtonGrid grid);
  QGroupBox* AddGroup(QWidget* parent, int id, const QString& caption);
  QLabel* AddLabel(QWidget* parent, const QString& text);
  void SetHint(QWidget* control, const QString& hint);
  // The page's hint line, showing the start text until a control takes the focus.
  QLabel* AddHintLine(int id, const QRect& geometry);
  // The "Design Input" frame at rect, with its id.
  QGroupBox* AddInputFrame(int id, const QRect& rect);
  // The drawing frame: a group box the member is drawn into; hint is its text
  // on the hint line.
  QGroupBox* AddDrawingFrame(int id, const QString& caption, const QRect& geometry, const QString& hint);
  void SetDrawingPlacement(const DrawingPlacement& placement) { placement_ = placement; }

  // Value of a floating edit as committed (single precision) and shown.
  float EditValue(int id) const;
  void ShowValue(int id, float value);
  void ShowText(int id, const QString& text);

  // ---- the end of a Design ---------------------------------------------------
  // Shows the run's notes, then its stop message. A run that went through
  // stands (HasDesign) and enables Save and Redraw; a stopped one disables
  // them and clears the page's results and drawing (ClearResults). Returns
  // !status.stopped.
  bool FinishDesign(RunStatus status);
  // FinishDesign, then, when the design went through, its results shown
  // (ShowControls) and its drawing (OnRedraw).
  void ShowDesign(RunStatus status);
  // A Design whose outcome the page keeps: Save withdrawn, the run (which
  // stores and returns the outcome), the outcome's status shown (ShowDesign).
  // A stopped Design's results cleared (ClearResults of a page that keeps
  // its outcome): the outcome reset and the empty results shown.
  template <class Outcome>
  void ClearOutcome(Outcome& outcome) {
    outcome = Outcome{};
    ShowResults();
  }
  template <class Run>
  void DesignAndShow(Run run) {
    WithdrawSave();
    ShowDesign(run().status);
  }
  // Withdraws Save (an input changed, or a Design began).
  void WithdrawSave();
  // The user changed an input (typed, picked, clicked): Save is withdrawn and
  // the results shown are no longer current (MarkResultsNotCurrent).
  void InputChanged();
  // Whether a design stands, where the page decides it again (a refused
  // update that leaves the last design standing).
  void SetHasDesign(bool stands) { hasDesign_ = stands; }

  // ---- the session block -------------------------------------------------------
  // ReadBlock on a copy: what is typed committed (CommitBeforeRead), the
  // member's settings copied (current), the block read into the inputs and
  // the copy (read), the copy stored once (store), then FinishBlockRead.
  template <class Inputs, class Settings>
  bool ReadMemberBlock(shell::SessionReader& in, bool settingsOnly, Inputs& inputs, Settings (*current)(),
                       bool (*read)(shell::SessionReader&, bool, Inputs&, Settings&, bool*),
                       void (*store)(const Inputs&, const Settings&, bool)) {
    if (IsInitialised()) CommitBeforeRead();
    Settings settings = current();
    bool memberRead = false;
    const bool ok = read(in, settingsOnly, inputs, settings, &memberRead);
    store(inputs, settings, memberRead);
    return FinishBlockRead(ok, memberRead);
  }
  // The block written from the inputs as the page shows them now (its
  // fields committed first when it has its controls), not those of an
  // earlier Design, in the page's unit system.
  template <class Inputs, class Record>
  void WriteMemberBlock(shell::SessionWriter& out, const Inputs& inputs, const Record& settings,
                        void (*write)(shell::SessionWriter&, const Inputs&, const Record&, int)) {
    if (IsInitialised()) CommitFields();
    write(out, inputs, settings, UnitSystem());
  }
  // The end of a block read: member values read are in the block's units,
  // which the member's are now (ValuesRead); the typed values follow the
  // unit system; a page on screen shows what was read (ShowBlockRead).
  // Returns ok.
  bool FinishBlockRead(bool ok, bool memberRead);

  // ---- hooks for the member pages ----------------------------------------
  // The page's own part of InitDialog; the kit's rebuilds the lists,
  // withdraws Save and Redraw and shows the controls and captions.
  virtual void OnInitDialog();
  // The member's unit system (from MemberPageSpec, unless the page says).
  virtual int UnitSystem() const;
  int ColourSetting() const { return spec_.colour ? *spec_.colour : 0; }
  // Colour slots the page's drawing uses: 9, or up to 17 for the combined footing.
  virtual int ColourSlots() const { return 9; }
  // Whether an input change leaves the results on the page standing, to be
  // marked not current; false for a page that drops stale results itself
  // (the combined footing, whose store follows its inputs).
  virtual bool MarksResultsNotCurrent() const { return true; }
  // Forget the results of the last Design (the drawing then shows none).
  virtual void ClearResults() {}
  // Everything shown from the inputs and the results: the fields, the
  // results (ShowResults) and the Design button.
  virtual void ShowControls();
  virtual void ShowResults() {}
  // The page's report: appends the current design (Save) through the
  // writer MemberPageSpec names, unless the page writes it itself.
  virtual ReportSave WriteReport() { return spec_.writeReport ? spec_.writeReport() : ReportSave::Saved; }
  // Converts the typed values (the inputs and whatever else the page keeps
  // as typed) into units when they are in another unit system; true when
  // they were. The member's Qt-free Convert<Member>Inputs does the work.
  virtual bool ConvertTypedValues(int units);
  // What the typed real marked not-a-number accepts, where the member says
  // more than the input's row (its .note on the page's inputs); "" otherwise.
  virtual std::string MarkedInputNote() const;
  // Why the page refuses the well-formed value of edit id beyond its range
  // (the column's effective lengths against the unsupported length); "" for
  // no reason of the page's own.
  virtual std::string RefusalReason(int /*id*/) const { return {}; }
  // Before a block is read: what is typed is committed, so that the values
  // the block does not replace stay as typed.
  virtual void CommitBeforeRead() { CommitFields(); }
  // After a block was read: member values read (memberRead) are typed in the
  // member's unit system.
  virtual void ValuesRead(bool memberRead);
  // A page on screen shows what a block read gave: lists, controls and
  // captions, Save withdrawn until a new Design.
  virtual void ShowBlockRead(bool memberRead);
  // The typed values follow the member's unit system: start values made in
  // millimetres before a project's units were set, a session without the
  // member's block, or a unit change at the settings dialog's OK. Converted
  // values invalidate the results: they are cleared with Save and Redraw.
  void FollowUnitSystem();
  // Draws the member inside the frame; the skeleton has set the state.
  virtual void DrawMember(DeviceContext& dc, const DrawingFrame& frame) = 0;

  // True while the page writes its own controls (no Save withdrawal).
  bool updating_ = false;
  struct Updating {
    explicit Updating(CMemberPage& p) : page(p), was(p.updating_) { p.updating_ = true; }
    ~Updating() { page.updating_ = was; }
    CMemberPage& page;
    bool was;
  };

  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct BoundField {
    int id = 0;
    FieldKind kind = FieldKind::Other;
    shell::EditRange range{};
    int tipRank = 0;
    const char* hint = nullptr;
    std::function<float*()> real;
    std::function<std::string*()> text;
    std::function<int*()> whole;
    std::function<int*()> index;
    std::function<QStringList()> items;  // none: the usable diameters
    int first = 0;
    int fallback = 0;
    // An input row's: its name and unit (what the edit accepts, said in the
    // page's units), its label and its place in the input frame.
    const char* name = nullptr;
    TypedUnit unit{};
    const char* label = nullptr;
    InputCell cell{};
  };
  template <class Inputs>
  void BindRow(const InputRow<Inputs>& row, Inputs* inputs);
  const BoundField* Field(int id) const;
  void SetHintLine(QLabel* line);
  void SetDrawingFrame(QGroupBox* frame, const QString& hint);
  void RunCommand(PageCommand command);
  void Run(void (CMemberPage::*dialog)()) {
    if (dialog) (this->*dialog)();
  }

  MemberPageSpec spec_;
  std::vector<BoundField> fields_;
  std::span<const InputGrid> grids_;
  std::function<bool(int)> convert_;
  std::function<std::string(int)> note_;
  std::function<void(int)> typedIn_;
  std::function<void()> takeSelections_;
  std::function<void()> storeSelections_;
  std::vector<QComboBox*> lists_;
  EditTable edits_;
  DrawingPlacement placement_;
  QPointer<QDialog> nomenclature_;
  QLabel* hintLabel_ = nullptr;
  platform::HintLine* hints_ = nullptr;
  QPushButton* commands_[6] = {};
  QGroupBox* inputFrame_ = nullptr;
  QGroupBox* drawingFrame_ = nullptr;
  QString drawingFrameHint_;
  bool initialised_ = false;
  bool hasDesign_ = false;
  bool notCurrent_ = false;  // the results shown are of an earlier input
  // The results current again (a Design ran, or none stands): the marks go.
  void ResultsFollowInputs();
  void ShowCurrency();
};

template <class Inputs, std::size_t N, std::size_t M>
void CMemberPage::SetInputs(const InputRow<Inputs> (&rows)[N], const InputRow<Inputs> (&others)[M],
                            std::span<const InputGrid> grids, Inputs* inputs,
                            const InputFunctions<std::type_identity_t<Inputs>>& functions) {
  if constexpr (requires(Inputs& in) { in.units = 0; }) {
    typedIn_ = [inputs](int units) { inputs->units = units; };
    if (auto convert = functions.convert)
      convert_ = [inputs, convert](int units) {
        if (inputs->units == units) return false;
        convert(*inputs, units);
        return true;
      };
  }
  if (auto note = functions.note) note_ = [inputs, note](int units) { return note(*inputs, units); };
  if (auto take = functions.takeSelections) takeSelections_ = [inputs, take] { take(*inputs); };
  if (auto store = functions.storeSelections) storeSelections_ = [inputs, store] { store(*inputs); };
  fields_.clear();
  grids_ = grids;
  for (const InputRow<Inputs>& row : rows)
    if (row.id) BindRow(row, inputs);
  for (const InputRow<Inputs>& row : others)
    if (row.id) BindRow(row, inputs);
}

template <class Inputs>
void CMemberPage::BindRow(const InputRow<Inputs>& row, Inputs* inputs) {
  BoundField b;
  b.id = row.id, b.tipRank = row.rank, b.hint = row.hint, b.name = row.name, b.unit = row.unit;
  b.label = row.label, b.cell = row.cell;
  switch (row.kind) {
    case InputKind::Real:
      b.kind = FieldKind::Real, b.range = {row.lo, row.hi, 0};
      b.real = [inputs, at = row.real] { return at(*inputs); };
      break;
    case InputKind::Whole:
      b.kind = FieldKind::Whole, b.range = {row.lo, row.hi, 0};
      b.whole = [inputs, at = row.whole] { return at(*inputs); };
      break;
    case InputKind::Name:
      b.kind = FieldKind::Name, b.range = {0, 0, row.length};
      b.text = [inputs, at = row.text] { return at(*inputs); };
      break;
    case InputKind::List:
      b.kind = FieldKind::List, b.first = static_cast<int>(row.lo), b.fallback = row.fallback;
      b.index = [inputs, at = row.whole] { return at(*inputs); };
      if (row.items.grades || row.items.texts)
        b.items = [items = row.items] {
          QStringList texts;
          for (const std::string& t : ListTexts(items)) texts << QString::fromStdString(t);
          return texts;
        };
      break;
    case InputKind::Shown:
      // Validated like an input where the Design tool tip names it; its
      // value is the page's to show.
      b.kind = row.rank > 0 ? FieldKind::ShownReal : FieldKind::Result;
      if (row.rank > 0) b.range = {row.lo, row.hi, 0};
      break;
    case InputKind::Choice:
    case InputKind::Control:
      b.kind = FieldKind::Other;
      break;
  }
  fields_.push_back(std::move(b));
}

}  // namespace pages
