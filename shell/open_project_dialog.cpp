#include "open_project_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "modal.h"
#include "new_project_wizard.h"
#include "project_file.h"
#include "services.h"
#include "splash.h"
#include "version.h"
#include "widgets.h"

namespace shell {

QPixmap DrawOpenProjectPicture() {
  QPixmap pixmap(238, 420);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient g(0, 0, 0, 420);
  g.setColorAt(0, QColor(20, 40, 100));
  g.setColorAt(1, QColor(70, 110, 170));
  p.fillRect(pixmap.rect(), g);
  // A folder with a drawing sheet: the project.
  p.setPen(QPen(QColor(240, 240, 240), 2));
  p.setBrush(QColor(245, 200, 90));
  p.drawRoundedRect(QRectF(44, 150, 150, 110), 8, 8);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(64, 120, 110, 120));
  p.setPen(QPen(QColor(0, 0, 180), 2));
  p.drawRect(QRectF(84, 140, 70, 40));
  p.setPen(QPen(QColor(210, 0, 0), 2));
  p.drawLine(QPointF(90, 172), QPointF(148, 172));
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(26);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 300, 238, 40), Qt::AlignCenter, QStringLiteral("VAREK"));
  return pixmap;
}

COpenProjectDlg::COpenProjectDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Membrix"));
  setFixedSize(platform::DluX(454), platform::DluY(256));
  auto* layout = new QHBoxLayout(this);
  picture = new QPushButton(this);
  platform::SetControlId(picture, IDC_OPEN_PICTURE);
  QPixmap pixmap = DrawOpenProjectPicture();
  picture->setIcon(QIcon(pixmap));
  picture->setIconSize(pixmap.size());
  picture->setFlat(true);
  picture->setAutoDefault(false);
  picture->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(picture);

  auto* right = new QVBoxLayout;
  auto* group = new QGroupBox(QStringLiteral("Open Project"), this);
  auto* groupLayout = new QVBoxLayout(group);
  auto text = [&](const char* s) {
    auto* label = new QLabel(QString::fromUtf8(s), group);
    label->setWordWrap(true);
    groupLayout->addWidget(label);
  };
  newProject = new QRadioButton(QStringLiteral("New project"), group);
  platform::SetControlId(newProject, IDC_NEW_PROJECT);
  groupLayout->addWidget(newProject);
  text("This option will enable creation of a new Calvor project. Choosing this option will open the "
       "new project creation wizard to enter project directory locatoin, project name, project "
       "title and other project details.");
  text("This will also enable you to define the default units to be used for data input. \n\nThis "
       "project may be used by any other Calvor applications.");
  existingProject = new QRadioButton(QStringLiteral("Existing project"), group);
  platform::SetControlId(existingProject, IDC_EXISTING_PROJECT);
  groupLayout->addWidget(existingProject);
  text("This option will enable opening an already existing project. This will open the open "
       "project file dialog to navigate to the project directory and pick project file. Once the "
       "project file to open is picked, VAREK");
  text("will read and restore the previously saved design session, enabling you to continue to "
       "work from the saved session. \n\nThe project may be any existing project created earlier "
       "by any other Calvor application.");
  existingProject->setChecked(true);
  right->addWidget(group, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  open = new QPushButton(QStringLiteral("Open"), this);
  exit = new QPushButton(QStringLiteral("Exit"), this);
  help = new QPushButton(QStringLiteral("Help"), this);
  platform::SetControlId(open, 1);
  platform::SetControlId(exit, 2);
  platform::SetControlId(help, 9);
  open->setDefault(true);
  for (QPushButton* b : {open, exit, help}) buttons->addWidget(b);
  right->addLayout(buttons);
  layout->addLayout(right, 1);

  connect(open, &QPushButton::clicked, this, &COpenProjectDlg::OnOK);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, [] { platform::ShowHelp(1008); });
  // Key and mouse presses in the dialog go to the splash first.
  qApp->installEventFilter(this);
}

COpenProjectDlg::~COpenProjectDlg() {
  qApp->removeEventFilter(this);
  HideSplashScreen();
}

void COpenProjectDlg::OnInitDialog() {
  for (QRadioButton* b : {newProject, existingProject}) {
    QFont bold = b->font();
    bold.setWeight(QFont::Bold);
    b->setFont(bold);
  }
  ShowSplashScreen(nullptr, "Starting application...", 0);
  platform::GetClock().Wait(2000);
  ShowSplashScreen(nullptr, "Initializing modules...", 0);
  platform::GetClock().Wait(2000);
  ShowSplashScreen(nullptr, kMakerWebAddress, 2000);
}

void COpenProjectDlg::OnOK() {
  m_nChoice = existingProject->isChecked() ? 1 : 0;
  bool opened = m_nChoice == 1 ? OpenExistingProject() : RunNewProjectWizard();
  if (opened) accept();
}

bool COpenProjectDlg::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget && (widget == this || isAncestorOf(widget)) && PreTranslateAppMessage(event))
    return true;
  return QDialog::eventFilter(watched, event);
}

void COpenProjectDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    platform::ShowHelp(1008);
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

int RunStartDialog() {
  COpenProjectDlg dialog;
  dialog.OnInitDialog();
  if (platform::RunModal(dialog) != QDialog::Accepted) return -1;
  return dialog.m_nChoice;
}

}  // namespace shell
