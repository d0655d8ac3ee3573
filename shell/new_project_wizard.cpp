#include "new_project_wizard.h"

#include <QFont>

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QRegularExpression>
#include <QValidator>
#include <QVBoxLayout>
#include <fstream>

#include "helpers.h"
#include "modal.h"
#include "project_file.h"
#include "project_record.h"
#include "services.h"
#include "tables.h"
#include "widgets.h"

namespace shell {

int NewProjectUnits = 0;

namespace {

constexpr int kMaxLocation = 100;
constexpr int kMaxName = 20;
constexpr int kMaxTitle = 80;

QLineEdit* AddEdit(QWidget* owner, QFormLayout* form, const QString& label, int id) {
  auto* edit = new QLineEdit(owner);
  platform::SetControlId(edit, id);
  form->addRow(label, edit);
  return edit;
}

// Refuses, as typed or pasted, what IsAcceptableProjectName refuses.
class ProjectNameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    return input.isEmpty() || IsAcceptableProjectName(input) ? Acceptable : Invalid;
  }
};

}  // namespace

bool IsAcceptableProjectName(const QString& name) {
  static const QString refused = QStringLiteral("\"*/:<>?\\|");
  for (QChar c : name)
    if (refused.contains(c) || c.unicode() < 0x20) return false;
  return !name.contains(QStringLiteral("..")) && name != QStringLiteral(".");
}

// ---- step 1 ---------------------------------------------------------------

COpenProjectPage::COpenProjectPage(QWidget* parent) : QWizardPage(parent) {
  setTitle(QStringLiteral("Step 1 - Create New Project"));
  setFixedSize(platform::DluX(305), platform::DluY(166));
  // The four fields take the page's whole width (the units list and a folder
  // path need it); the title and the folder tree share the rest.
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  units = new QComboBox(this);
  platform::SetControlId(units, IDC_UNITS);
  form->addRow(QStringLiteral("Global Units"), units);
  name = AddEdit(this, form, QStringLiteral("Project Name:"), IDC_NAME);
  name->setMaxLength(kMaxName);
  name->setValidator(new ProjectNameValidator(name));
  // An existing name is told where it is typed: Finish would refuse it.
  nameNote = new QLabel(this);
  platform::SetControlId(nameNote, IDC_NAME_NOTE);
  nameNote->setWordWrap(true);
  QPalette notePalette = nameNote->palette();
  notePalette.setColor(QPalette::WindowText, QColor(180, 0, 0));
  nameNote->setPalette(notePalette);
  form->addRow(QString(), nameNote);
  date = AddEdit(this, form, QStringLiteral("Date:"), IDC_DATE);
  date->setReadOnly(true);
  location = AddEdit(this, form, QStringLiteral("Location:"), IDC_LOCATION);
  location->setReadOnly(true);
  auto* titleGroup = new QGroupBox(QStringLiteral("Title"), this);
  auto* titleLayout = new QVBoxLayout(titleGroup);
  title = new QLineEdit(QStringLiteral("Membrix"), titleGroup);
  platform::SetControlId(title, IDC_TITLE);
  title->setMaxLength(kMaxTitle);
  titleLayout->addWidget(title);
  titleLayout->addStretch(1);
  tree = new CDirTreeCtrl(this);
  platform::SetControlId(tree, IDC_FOLDER_TREE);
  auto* lower = new QHBoxLayout;
  lower->addWidget(titleGroup, 1);
  lower->addWidget(tree, 1);
  layout->addLayout(form);
  layout->addLayout(lower, 1);

  // The note's row shows only while it has something to say.
  form->setRowVisible(nameNote, false);
  auto judgeName = [this, form] {
    const bool taken = NameTaken();
    nameNote->setText(taken ? QStringLiteral("A project or file of this name already exists in this location: "
                                             "type another name.")
                            : QString());
    form->setRowVisible(nameNote, taken);
    emit completeChanged();
  };
  connect(name, &QLineEdit::textChanged, this, judgeName);
  connect(location, &QLineEdit::textChanged, this, judgeName);
  connect(tree, &QTreeWidget::currentItemChanged, this, &COpenProjectPage::OnTreeSelectionChanged);
  auto unitsChosen = [this] { NewProjectUnits = units->currentIndex(); };
  connect(units, QOverload<int>::of(&QComboBox::activated), this, unitsChosen);
}

void COpenProjectPage::OnSetActive() {
  if (!treeFilled_) {
    treeFilled_ = true;
    tree->FillTree();
    tree->SelectPath(QDir::currentPath());
  }
  // The units chosen stay when the user comes back from a later step.
  if (units->count() == 0) {
    for (const auto& text : UnitNames) units->addItem(QString::fromLatin1(text));
    units->setCurrentIndex(1);
    NewProjectUnits = 1;
  }
  char day[20], time[20];
  date_time(day, time);
  stamp = std::string(day) + " - " + time;
  date->setText(QString::fromStdString(ShownDateTime(stamp)));
  emit completeChanged();
}

bool COpenProjectPage::isComplete() const {
  return !name->text().isEmpty() && location->text().size() <= kMaxLocation && !NameTaken();
}

bool COpenProjectPage::NameTaken() const {
  const QString typed = name->text(), where = location->text();
  if (typed.isEmpty() || where.isEmpty()) return false;
  return QFileInfo::exists(where.endsWith('/') ? where + typed : where + '/' + typed);
}

void COpenProjectPage::OnTreeSelectionChanged() {
  location->setText(tree->GetItemPath(tree->currentItem()));
  if (location->text().size() > kMaxLocation)
    platform::ShowMessage(
        "Project location directory path exceeds limit.\nPlease change directory path to continue.");
  emit completeChanged();
}

// ---- step 2 ---------------------------------------------------------------

CNewProjectDetails::CNewProjectDetails(QWidget* parent) : QWizardPage(parent) {
  setTitle(QStringLiteral("Step 2 - New Project Details"));
  setFixedSize(platform::DluX(305), platform::DluY(166));
  // Project and client on the left, the four consultant fields on the right,
  // so that every field keeps its natural height within the step's size.
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  layout->addLayout(left, 1);
  layout->addLayout(right, 1);
  auto group = [&](QVBoxLayout* column, const QString& caption) {
    auto* box = new QGroupBox(caption, this);
    auto* form = new QFormLayout(box);
    column->addWidget(box);
    return std::make_pair(box, form);
  };
  auto [project, projectForm] = group(left, QStringLiteral("Project"));
  number = AddEdit(project, projectForm, QStringLiteral("Number:"), IDC_NUMBER);
  reference = AddEdit(project, projectForm, QStringLiteral("Reference No.:"), IDC_REFERENCE);
  auto [client, clientForm] = group(left, QStringLiteral("Client/Customer"));
  clientName = AddEdit(client, clientForm, QStringLiteral("Name:"), IDC_CLIENT_NAME);
  clientAddress = AddEdit(client, clientForm, QStringLiteral("Address:"), IDC_CLIENT_ADDRESS);
  auto [consultant, consultantForm] = group(right, QStringLiteral("Consultants"));
  consultantName = AddEdit(consultant, consultantForm, QStringLiteral("Name:"), IDC_CONSULTANT_NAME);
  phone = AddEdit(consultant, consultantForm, QStringLiteral("Phone:"), IDC_PHONE);
  consultantAddress =
      AddEdit(consultant, consultantForm, QStringLiteral("Address:"), IDC_CONSULTANT_ADDRESS);
  designer = AddEdit(consultant, consultantForm, QStringLiteral("Designer:"), IDC_DESIGNER);
  left->addStretch(1);
  right->addStretch(1);
}

// ---- step 3 ---------------------------------------------------------------

CTemplateProject::CTemplateProject(QWidget* parent) : QWizardPage(parent) {
  setTitle(QStringLiteral("Step 3 - Template Project Settings"));
  setFixedSize(platform::DluX(306), platform::DluY(165));
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(QStringLiteral("Select template project"), this);
  auto* row = new QHBoxLayout(box);
  templatePath = new QLineEdit(box);
  templatePath->setReadOnly(true);
  platform::SetControlId(templatePath, IDC_TEMPLATE_PATH);
  browse = new QPushButton(QStringLiteral("Browse..."), box);
  platform::SetControlId(browse, IDC_BROWSE);
  row->addWidget(templatePath, 1);
  row->addWidget(browse);
  layout->addWidget(box);
  auto* note = new QLabel(
      QStringLiteral("Note: Select a project to be used as template to copy settings to the new "
                     "project. This will save time in redefining settings for the new project."),
      this);
  note->setWordWrap(true);
  platform::SetControlId(note, IDC_TEMPLATE_NOTE);
  layout->addWidget(note);
  layout->addStretch(1);
  connect(browse, &QPushButton::clicked, this, &CTemplateProject::OnBrowse);
}

void CTemplateProject::OnBrowse() {
  platform::FileDialogService* files = platform::FileDialogs();
  if (!files) return;
  auto chosen = files->OpenFile("Open Template Project",
                                "Project Files(*.kpj)|*.kpj|All Files(*.*)|*.*||", "kpj",
                                "TemplateProject");
  if (chosen) templatePath->setText(QString::fromStdString(*chosen));
}

// ---- the wizard -----------------------------------------------------------

CNewProjectSheet::CNewProjectSheet(QWidget* parent) : QWizard(parent) {
  setWindowTitle(QString());
  setWizardStyle(QWizard::ClassicStyle);
  // The wizard sizes its step titles from the font's point size; the
  // program's font is set in pixels (no point size), which left the titles a
  // few pixels high. The same font in points, as large on this screen.
  QFont stepFont = font();
  if (stepFont.pointSizeF() <= 0 && stepFont.pixelSize() > 0) {
    const int dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
    stepFont.setPointSizeF(stepFont.pixelSize() * 72.0 / dpi);
    setFont(stepFont);
  }
  setOption(QWizard::HaveHelpButton, true);
  setOption(QWizard::NoBackButtonOnStartPage, false);
  step1 = new COpenProjectPage;
  step2 = new CNewProjectDetails;
  step3 = new CTemplateProject;
  addPage(step1);
  addPage(step2);
  addPage(step3);
  connect(this, &QWizard::helpRequested, [] { platform::ShowHelp(1009); });
  connect(this, &QWizard::currentIdChanged, this, [this](int id) {
    if (id == 0) step1->OnSetActive();
  });
}

int CNewProjectSheet::F1HelpId() const {
  switch (currentId()) {
    case 0:
      return 1008;
    case 1:
      return 1009;
    default:
      return 1013;
  }
}

void CNewProjectSheet::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    platform::ShowHelp(F1HelpId());
    event->accept();
    return;
  }
  QWizard::keyPressEvent(event);
}

void CNewProjectSheet::accept() {
  if (OnWizardFinish()) QWizard::accept();
}

bool CNewProjectSheet::OnWizardFinish() {
  // The new project's record; it becomes the project only once its file is
  // written (a refused or failed Finish keeps the project as it was).
  ProjectRecord record = theProject;
  const QString name = step1->name->text();
  const QString location = step1->location->text();
  record.ProjectName = name.toStdString();
  record.ProjectTitle = step1->title->text().toStdString();
  QString folder = location.endsWith('/') ? location + name : location + '/' + name;
  record.ProjectDirectory = folder.toStdString();

  if (name.isEmpty() || !IsAcceptableProjectName(name)) {
    platform::ShowMessage("The project name may not hold path separators, \"..\" or the characters "
                          "\" * : < > ? \\ |.");
    return false;
  }
  if (QFileInfo::exists(folder)) {
    platform::ShowMessage(
        "Project or File already exists!\nGo back to Step 1 and change project name.");
    return false;
  }
  if (!QDir().mkdir(folder)) {
    platform::ShowMessage("Unable to create the project folder:\n" + folder.toStdString());
    return false;
  }

  record.CreationDate = step1->stamp;
  record.ProjectUnits = NewProjectUnits;
  record.ProjectUnitsText = UnitNames[NewProjectUnits < 0 || NewProjectUnits > 2 ? 1 : NewProjectUnits];
  record.ProjectNumber = step2->number->text().toStdString();
  record.ProjectReferenceNo = step2->reference->text().toStdString();
  record.ProjectClientName = step2->clientName->text().toStdString();
  record.ProjectClientAddress = step2->clientAddress->text().toStdString();
  record.ProjectConsultantName = step2->consultantName->text().toStdString();
  record.ProjectConsultantPhoneNo = step2->phone->text().toStdString();
  record.ProjectConsultantAddress = step2->consultantAddress->text().toStdString();
  record.ProjectDesignerName = step2->designer->text().toStdString();

  std::string path = ProjectFilePath(record);
  bool written = false;
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    written = out && WriteProjectFile(record, out);
    out.close();
    written = written && !out.fail();
  }
  if (!written) {
    // Nothing of a failed attempt stays behind, so that the next Finish does
    // not find the folder "already existing".
    QFile::remove(QString::fromStdString(path));
    QDir().rmdir(folder);
    platform::ShowMessage("Unable to open Project File.");
    return false;
  }

  record.TemplateProjectPath = step3->templatePath->text().toStdString();
  StartNewProject(record);
  return true;
}

bool RunNewProjectWizard() {
  CNewProjectSheet wizard;
  wizard.restart();
  return platform::RunModal(wizard) == QDialog::Accepted;
}

}  // namespace shell
