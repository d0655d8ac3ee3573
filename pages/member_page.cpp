#include "member_page.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QToolTip>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "printing.h"
#include "project_record.h"
#include "qpainter_dc.h"
#include "services.h"
#include "session_block.h"
#include "string_table.h"
#include "tables.h"

namespace pages {

double LengthToMm(int u) { return u >= 0 && u < 3 ? LengthFactor[u][1] : 1.0; }
double ForceToN(int u) { return u >= 0 && u < 3 ? ForceFactor[u][1] : 1.0; }
double MomentToNmm(int u) { return ForceToN(u) * LengthToMm(u); }
double LengthToTyped(int u) { return u >= 0 && u < 3 ? LengthFactor[1][u] : 1.0; }

bool IsReportFileName(const std::string& name) {
  return shell::IsPlainFileName(name, 99) && !shell::HasProgramFileExtension(name);
}

QString FormatValue(float value) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  char buffer[48];
  // Whole numbers are shown whole, as typed (50000000, not 5e+07).
  if (std::fabs(value) < 1e9f && std::nearbyint(value) == value) {
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    return QString::fromLatin1(buffer);
  }
  for (int precision = 6; precision <= 9; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  return QString::fromLatin1(buffer);
}

bool AppendReport(const std::string& path, const std::function<void(std::FILE*)>& banner,
                  const std::function<bool(std::FILE*)>& body) {
  std::error_code ec;
  bool exists = std::filesystem::exists(path, ec);
  std::FILE* file = std::fopen(path.c_str(), exists ? "a" : "w");
  if (!file) return false;
  struct stat before {};
  const bool sized = fstat(fileno(file), &before) == 0;
  if (!exists && banner) banner(file);
  bool ok = body ? body(file) : true;
  if (std::ferror(file)) ok = false;
  if (std::fclose(file) != 0) ok = false;
  // A failed save leaves no fragment: the report goes back to what it was
  // (a new one is removed, so that the next save writes its banner).
  if (!ok) {
    if (!exists)
      std::remove(path.c_str());
    else if (sized)
      truncate(path.c_str(), before.st_size);
  }
  return ok;
}

void OpenReport(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    platform::OpenInEditor(path);
    return;
  }
  platform::ShowMessage(path + "\nDesign result file not available!\nVerify the design result file name.");
}

// ---- the page --------------------------------------------------------------

CMemberPage::CMemberPage(const QString& caption, int helpId, QWidget* parent)
    : shell::CPropertyPage(caption, helpId, parent) {}

CMemberPage::~CMemberPage() = default;

shell::CFloatingEdit* CMemberPage::AddFloatingEdit(QWidget* parent, int id, double min, double max) {
  auto* edit = new shell::CFloatingEdit(parent, id);
  edits_.push_back({edit, min, max, 0});
  connect(edit, &QLineEdit::textChanged, this, [this] { UpdateDesignButton(); });
  return edit;
}

shell::CStringEdit* CMemberPage::AddStringEdit(QWidget* parent, int id, int maxLength) {
  auto* edit = new shell::CStringEdit(parent, id);
  edits_.push_back({edit, 0, 0, maxLength});
  connect(edit, &QLineEdit::textChanged, this, [this] { UpdateDesignButton(); });
  return edit;
}

QLineEdit* CMemberPage::AddResultEdit(QWidget* parent, int id) {
  auto* edit = new QLineEdit(parent);
  platform::SetControlId(edit, id);
  edit->setReadOnly(true);
  return edit;
}

QComboBox* CMemberPage::AddList(QWidget* parent, int id, const QStringList& items) {
  auto* list = new QComboBox(parent);
  platform::SetControlId(list, id);
  list->addItems(items);
  return list;
}

QPushButton* CMemberPage::AddButton(QWidget* parent, int id, const QString& text) {
  auto* button = new QPushButton(text, parent);
  platform::SetControlId(button, id);
  button->setAutoDefault(false);
  return button;
}

QGroupBox* CMemberPage::AddGroup(QWidget* parent, int id, const QString& caption) {
  auto* group = new QGroupBox(caption, parent);
  if (id) platform::SetControlId(group, id);
  return group;
}

QLabel* CMemberPage::AddLabel(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

void CMemberPage::SetHintLine(QLabel* line) {
  hintLabel_ = line;
  hints_ = new platform::HintLine(line, this);
}

void CMemberPage::SetHint(QWidget* control, const QString& hint) {
  if (hints_) hints_->SetHint(control, hint);
}

void CMemberPage::SetDesignButton(QPushButton* button) {
  designButton_ = button;
  // Disabled buttons still get tool-tip events; the text is worked out when asked.
  button->installEventFilter(this);
}

void CMemberPage::SetDrawingFrame(QGroupBox* frame, const QString& hint) {
  drawingFrame_ = frame;
  drawingFrameHint_ = hint;
  // The frame is painted over by the page; it must not hide the drawing.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

const CMemberPage::EditEntry* CMemberPage::Entry(int id) const {
  for (const auto& e : edits_)
    if (e.edit->ControlId() == id) return &e;
  return nullptr;
}

int CMemberPage::CheckValue(shell::CValidatedEdit* edit) {
  for (const auto& e : edits_) {
    if (e.edit != edit) continue;
    if (auto* f = dynamic_cast<shell::CFloatingEdit*>(edit)) return f->IsValueInRange(e.min, e.max, 1);
    if (auto* s = dynamic_cast<shell::CStringEdit*>(edit)) return s->IsStringValid(e.maxLength, 1);
    if (auto* i = dynamic_cast<shell::CIntegerEdit*>(edit))
      return i->IsIntegerInRange(static_cast<int>(e.min), static_cast<int>(e.max), 1);
  }
  return 0;
}

void CMemberPage::ValidityChanged(shell::CValidatedEdit* edit, int) {
  edit->update();
  UpdateDesignButton();
}

bool CMemberPage::AllEditsUsable() const {
  for (const auto& e : edits_)
    if (!(e.edit->m_bValid && e.edit->m_bAccepted)) return false;
  return true;
}

void CMemberPage::UpdateDesignButton() {
  if (!designButton_) return;
  designButton_->setEnabled(AllEditsUsable());
  designButton_->setToolTip(DesignToolTip());
}

int CMemberPage::ValidityIdOf(const ToolTipCheck& check) const {
  const EditEntry* e = Entry(check.id);
  if (!e) return shell::IDS_OK_TO_PROCEED;
  if (auto* f = dynamic_cast<shell::CFloatingEdit*>(e->edit)) return f->GetCheckMessageId(check.min, check.max, 1);
  if (auto* s = dynamic_cast<shell::CStringEdit*>(e->edit)) return s->GetStringCheckMessageId(check.maxLength, 1);
  if (auto* i = dynamic_cast<shell::CIntegerEdit*>(e->edit))
    return i->GetIntegerCheckMessageId(static_cast<int>(check.min), static_cast<int>(check.max), 1);
  return shell::IDS_OK_TO_PROCEED;
}

int CMemberPage::DesignToolTipId() const {
  for (const auto& check : toolTipOrder_) {
    int id = ValidityIdOf(check);
    if (id != shell::IDS_OK_TO_PROCEED) return id;
  }
  return shell::IDS_OK_TO_PROCEED;
}

QString CMemberPage::DesignToolTip() const {
  return QString::fromStdString(shell::LoadString(DesignToolTipId()));
}

float CMemberPage::EditValue(int id) const {
  auto* edit = Control<QLineEdit>(id);
  if (!edit) return 0;
  std::string text = edit->text().toStdString();
  float v = std::strtof(text.c_str(), nullptr);
  return std::isfinite(v) ? v : 0.0f;
}

void CMemberPage::ShowValue(int id, float value) {
  if (auto* edit = Control<QLineEdit>(id)) edit->setText(FormatValue(value));
}

void CMemberPage::OnSetActive() {
  shell::CPropertyPage::OnSetActive();
  RebuildLists();
  UpdateCaptions();
}

void CMemberPage::UpdateCaptions() {
  int u = UnitSystem();
  if (inputFrame_ && u >= 0 && u < 3)
    inputFrame_->setTitle(QStringLiteral("Design Input (%1)").arg(QString::fromLatin1(UnitNames[u])));
  if (drawingFrame_) drawingFrame_->setTitle(QString::fromStdString(theProject.ProjectTitle));
}

// ---- drawing ---------------------------------------------------------------

DrawingFrame CMemberPage::Frame() const {
  DrawingFrame f;
  if (drawingFrame_) {
    f.width = drawingFrame_->width();
    f.height = drawingFrame_->height();
  }
  f.rect = RECT{0, 0, f.width, f.height};
  return f;
}

QPoint CMemberPage::DrawingOffset() const {
  QPoint topLeft = drawingFrame_ ? drawingFrame_->geometry().topLeft() : QPoint(0, 0);
  if (drawingFrame_ && drawingFrame_->parentWidget() != this)
    topLeft = drawingFrame_->parentWidget()->mapTo(this, topLeft);
  return topLeft - QPoint(kFrameOrigin.x, kFrameOrigin.y);
}

void CMemberPage::PaintDrawing(DeviceContext& dc) {
  DrawingFrame frame = Frame();
  if (frame.width <= 0 || frame.height <= 0) return;
  COLORREF text = dc.SetTextColor(RGB(0, 0, 0));
  COLORREF background = dc.SetBkColor(RGB(255, 0, 0));
  int mode = dc.SetBkMode(OPAQUE);
  SetDrawColours(ColourSetting(), 0);
  DrawMember(dc, frame);
  dc.SetTextColor(text);
  dc.SetBkColor(background);
  dc.SetBkMode(mode);
}

bool CMemberPage::IsInPrintArea(QPoint pagePoint) const {
  DrawingFrame f = Frame();
  if (f.width <= 0 || f.height <= 0) return false;
  // Into the drawing's coordinates, then relative to the frame's corner.
  QPoint p = pagePoint - DrawingOffset() - QPoint(kFrameOrigin.x, kFrameOrigin.y);
  const RECT& r = f.rect;
  return p.x() >= r.left + f.width / 3 && p.x() <= r.right - f.width / 3 &&
         p.y() >= r.top + f.height / 3 && p.y() <= r.bottom - f.height / 3;
}

void CMemberPage::paintEvent(QPaintEvent* event) {
  shell::CPropertyPage::paintEvent(event);
  if (!drawingFrame_) return;
  QPainter painter(this);
  painter.setClipRect(drawingFrame_->geometry());
  painter.translate(DrawingOffset());
  QPainterDC dc(&painter);
  PaintDrawing(dc);
}

void CMemberPage::PrintFromDoubleClick(QPoint pagePoint) {
  if (!IsInPrintArea(pagePoint)) return;
  PRINTDLG pd;
  PrinterDC printer = nullptr;
  if (!GetDefaultPrinterDC(&pd, &printer, DMORIENT_LANDSCAPE, DMCOLOR_COLOR, DMDUP_SIMPLEX, DMRES_HIGH)) return;
  if (!printer) {
    platform::ShowMessage("Printer could not be initialized.\nCheck the printer is ready and try again.");
    return;
  }
  PrintWindowImage(this, &pd, printer);
}

void CMemberPage::mousePressEvent(QMouseEvent* event) {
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
    event->accept();
    return;
  }
  shell::CPropertyPage::keyPressEvent(event);
}

bool CMemberPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == designButton_ && event->type() == QEvent::ToolTip) designButton_->setToolTip(DesignToolTip());
  return shell::CPropertyPage::eventFilter(watched, event);
}

}  // namespace pages
