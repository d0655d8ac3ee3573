// The three-step wizard that creates a project: name and folder, project
// details, and an optional template project whose settings the new project
// copies. Finish creates the project folder and writes the project file.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWizard>
#include <QWizardPage>
#include <string>

#include "dir_tree.h"

namespace shell {

// The unit system chosen on step 1: 0 kN-m, 1 N-mm, 2 kg-cm.
extern int NewProjectUnits;

enum {
  IDC_UNITS = 1045,
  IDC_TITLE = 1536,
  IDC_LOCATION = 1010,
  IDC_NAME = 1011,
  IDC_DATE = 1804,
  IDC_FOLDER_TREE = 1548,
  IDC_NUMBER = 1808,
  IDC_REFERENCE = 1010,
  IDC_CLIENT_NAME = 1011,
  IDC_CLIENT_ADDRESS = 1026,
  IDC_CONSULTANT_NAME = 1027,
  IDC_PHONE = 1807,
  IDC_CONSULTANT_ADDRESS = 1805,
  IDC_DESIGNER = 1806,
  IDC_TEMPLATE_PATH = 1226,
  IDC_BROWSE = 1227,
  IDC_TEMPLATE_NOTE = 1228,
  IDC_NAME_NOTE = 1809
};

// A project name may hold no character that a file name may not hold, no
// path separator, and no "..": the project is always made inside the chosen
// location.
bool IsAcceptableProjectName(const QString& name);

class COpenProjectPage : public QWizardPage {
  Q_OBJECT
 public:
  explicit COpenProjectPage(QWidget* parent = nullptr);
  // Each activation refreshes the date; the units list is filled (N-mm
  // chosen) the first time only, so that going Back keeps the units chosen.
  void OnSetActive();
  // Next: a name, a location of at most 100 characters, and no project or
  // file of that name in the location yet (nameNote says so under the name).
  bool isComplete() const override;
  void OnTreeSelectionChanged();
  // A project or file of the typed name stands in the location already.
  bool NameTaken() const;

  QComboBox* units;
  QLineEdit* title;
  QLineEdit* location;
  QLineEdit* name;
  QLabel* nameNote;  // why Next waits for another name, under the name
  QLineEdit* date;  // shows the stamp zero-padded (ShownDateTime)
  CDirTreeCtrl* tree;
  std::string stamp;  // the creation date and time as the project file keeps it

 private:
  bool treeFilled_ = false;
};

class CNewProjectDetails : public QWizardPage {
  Q_OBJECT
 public:
  explicit CNewProjectDetails(QWidget* parent = nullptr);
  QLineEdit* number;
  QLineEdit* reference;
  QLineEdit* clientName;
  QLineEdit* clientAddress;
  QLineEdit* consultantName;
  QLineEdit* phone;
  QLineEdit* consultantAddress;
  QLineEdit* designer;
};

class CTemplateProject : public QWizardPage {
  Q_OBJECT
 public:
  explicit CTemplateProject(QWidget* parent = nullptr);
  void OnBrowse();
  QLineEdit* templatePath;
  QPushButton* browse;
};

class CNewProjectSheet : public QWizard {
  Q_OBJECT
 public:
  explicit CNewProjectSheet(QWidget* parent = nullptr);

  // Creates the folder and the project file and fills the project record.
  // False, with its message, when either cannot be made; whatever this
  // attempt created is removed again.
  bool OnWizardFinish();
  // The help id of F1 on the current step.
  int F1HelpId() const;

  void accept() override;

  COpenProjectPage* step1;
  CNewProjectDetails* step2;
  CTemplateProject* step3;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Runs the wizard; true unless it was cancelled.
bool RunNewProjectWizard();

}  // namespace shell
