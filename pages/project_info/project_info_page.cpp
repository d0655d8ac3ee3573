/*
 * Builds a page of read-only edits from tables and fills them when the page is activated. The
 * constructor makes the controls with empty edits and gives each edit a control id; ShowProject
 * and OnSetActive later find the edits by those ids and set their text. The member index 0 to 4
 * ties the design half together: it selects the caption, the edit and button ids, the output file
 * and the slot in sheetPages_. Beam, column, slab and footing take their report path from the
 * settings records, while member 4 asks its own page.
 */
#include "project_info_page.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

#include "beam_records.h"
#include "column_records.h"
#include "combined_footing/combined_footing_page.h"
#include "footing_records.h"
#include "member_core.h"
#include "project_file.h"
#include "project_record.h"
#include "services.h"
#include "slab_records.h"
#include "widgets.h"

namespace pages {

namespace {

// The project's fields: group, label, control id, value.
struct ProjectField {
  int group;  // 0 Project, 1 Client/Customer, 2 Consultants
  const char* label;
  int id;
  // A pointer to member, so the table holds no project data itself; ShowProject reads the string
  // with theProject.*f.value.
  const std::string ProjectRecord::*value;
};
// Within a group, the order here is the order of the rows on the page, as the constructor counts
// rows per group.
const ProjectField kProjectFields[] = {
    {0, "Title:", IDC_PI_TITLE, &ProjectRecord::ProjectTitle},
    {0, "Name:", IDC_PI_NAME, &ProjectRecord::ProjectName},
    {0, "Location:", IDC_PI_LOCATION, &ProjectRecord::ProjectDirectory},
    {0, "Date:", IDC_PI_DATE, &ProjectRecord::CreationDate},
    {0, "Number:", IDC_PI_NUMBER, &ProjectRecord::ProjectNumber},
    {0, "Ref. No.:", IDC_PI_REFERENCE, &ProjectRecord::ProjectReferenceNo},
    {0, "Units:", IDC_PI_UNITS, &ProjectRecord::ProjectUnitsText},
    {1, "Name:", IDC_PI_CLIENT, &ProjectRecord::ProjectClientName},
    {1, "Address:", IDC_PI_CLIENT_ADDRESS, &ProjectRecord::ProjectClientAddress},
    {2, "Name:", IDC_PI_CONSULTANT, &ProjectRecord::ProjectConsultantName},
    {2, "Phone:", IDC_PI_PHONE, &ProjectRecord::ProjectConsultantPhoneNo},
    {2, "Address:", IDC_PI_CONSULTANT_ADDRESS, &ProjectRecord::ProjectConsultantAddress},
    {2, "Designer:", IDC_PI_DESIGNER, &ProjectRecord::ProjectDesignerName},
};
const char* const kProjectGroups[3] = {"Project", "Client/Customer", "Consultants"};
// The five members in sheet order: a member's index is its page's slot.
const char* const kMembers[5] = {"Beam", "Column", "Slab", "Footing", "Combine Footing"};

// Meant for members 0 to 3. Any other index gets the footing's file, so callers deal with member 4
// before they call.
const char* OutputFileOf(int member) {
  switch (member) {
    case 0: return BeamSettings.OutputFile;
    case 1: return ColumnSettings.OutputFile;
    case 2: return SlabSettings.OutputFile;
    default: return FootSettings.OutputFile;
  }
}

QLineEdit* ReadOnlyEdit(QWidget* parent, int id, const QRect& rect) {
  auto* edit = new QLineEdit(parent);
  platform::SetControlId(edit, id);
  edit->setReadOnly(true);
  edit->setGeometry(rect);
  return edit;
}

}  // namespace

// The array of page pointers is copied, so a page put into the sheet's own array later is not seen
// here.
CProjectInformation::CProjectInformation(std::array<shell::CPropertyPage*, shell::SHEET_PAGE_COUNT> sheetPages,
                                   QWidget* parent)
    : shell::CPropertyPage(QString::fromLatin1(shell::kSheetPages[kProjectInfoSheetIndex].caption),
                           shell::kSheetPages[kProjectInfoSheetIndex].helpId, parent),
      sheetPages_(sheetPages) {
  using platform::DluRect;
  setFixedSize(platform::DluX(600), platform::DluY(401));
  auto* project = new QGroupBox(QStringLiteral("Project Information"), this);
  platform::SetControlId(project, IDC_PI_PROJECT_GROUP);
  project->setAlignment(Qt::AlignHCenter);
  project->setGeometry(DluRect(5, 3, 590, 190));
  const QRect groupRects[3] = {DluRect(8, 12, 286, 172), DluRect(300, 12, 282, 52), DluRect(300, 68, 282, 116)};
  QGroupBox* groups[3];
  int rows[3] = {0, 0, 0};
  for (int g = 0; g < 3; ++g) {
    groups[g] = new QGroupBox(QString::fromLatin1(kProjectGroups[g]), project);
    groups[g]->setGeometry(groupRects[g]);
  }
  for (const ProjectField& f : kProjectFields) {
    // Each group has its own row counter. The consultant's "Address:" is the third row of group 2,
    // so rows[2] is 2, y is 12 + 44 = 56, and the counter moves on to 3.
    const int y = 12 + 22 * rows[f.group]++;
    (new QLabel(QString::fromLatin1(f.label), groups[f.group]))->setGeometry(DluRect(6, y + 2, 40, 10));
    // The group's width is in pixels but DluRect takes dialog units; the factor 2/3 converts it
    // where a unit is 1.5 pixels wide. There 286 units are 429 pixels, and the edit gets 286 - 60
    // = 226 units.
    ReadOnlyEdit(groups[f.group], f.id, DluRect(48, y, groups[f.group]->width() * 2 / 3 - 60, 12));
  }

  auto* design = new QGroupBox(QStringLiteral("Design Information"), this);
  platform::SetControlId(design, IDC_PI_DESIGN_GROUP);
  design->setAlignment(Qt::AlignHCenter);
  design->setGeometry(DluRect(5, 196, 590, 200));
  for (int m = 0; m < 5; ++m) {
    auto* group = new QGroupBox(QString::fromLatin1(kMembers[m]), design);
    // Member 4 starts at 10 + 148 = 158 and ends at 192, inside the 200 units of the design group;
    // a sixth row would not fit.
    group->setGeometry(DluRect(8, 10 + 37 * m, 574, 34));
    (new QLabel(QStringLiteral("Output File:"), group))->setGeometry(DluRect(6, 14, 48, 10));
    QLineEdit* path = ReadOnlyEdit(group, kReportEditIds[m], DluRect(56, 12, 446, 12));
    path->setAlignment(Qt::AlignRight);  // the end of a long path stays visible
    auto* view = new QPushButton(QStringLiteral("View"), group);
    platform::SetControlId(view, kReportViewIds[m]);
    view->setAutoDefault(false);
    view->setGeometry(DluRect(508, 11, 56, 14));
    // m is captured by value, so each button keeps its own member after the loop has ended.
    connect(view, &QPushButton::clicked, this, [this, m] { OnView(m); });
  }
}

void CProjectInformation::ShowProject() {
  for (const ProjectField& f : kProjectFields)
    if (auto* edit = platform::FindControlAs<QLineEdit>(this, f.id))
      edit->setText(QString::fromStdString(f.id == IDC_PI_DATE ? shell::ShownDateTime(theProject.*f.value)
                                                               : theProject.*f.value));
}

// Empty for an index out of range, and for member 4 when its slot is null or holds another type of
// page, since the cast then gives null. Members 0 to 3 get a path whether or not their page
// exists, which is why OnView tests the slot as well.
std::string CProjectInformation::ReportPathOf(int member) const {
  if (member < 0 || member > 4) return {};
  if (member == 4) {
    auto* cf = dynamic_cast<const CCombinedFootingPage*>(sheetPages_[4]);
    return cf ? cf->ReportPath() : std::string();
  }
  return ReportPath(OutputFileOf(member));
}

void CProjectInformation::OnSetActive() {
  shell::CPropertyPage::OnSetActive();
  // The project is fixed for the run: its fields are shown once.
  if (!projectShown_) {
    ShowProject();
    projectShown_ = true;
  }
  for (int m = 0; m < 5; ++m)
    if (auto* edit = platform::FindControlAs<QLineEdit>(this, kReportEditIds[m]))
      edit->setText(QString::fromStdString(ReportPathOf(m)));
}

void CProjectInformation::OnView(int member) {
  if (member < 0 || member > 4) return;
  const std::string path = ReportPathOf(member);
  // A member whose page is not in the sheet has written no report.
  if (!sheetPages_[member] || path.empty()) {
    // The message starts with the path, or with the member's name when there is no path, as for a
    // combined footing without a page.
    platform::ShowMessage((path.empty() ? std::string(kMembers[member]) : path) +
                          "\nDesign result file not available!\nVerify the design result file name.");
    return;
  }
  // The combined footing's path is opened as formed above; the other members pass on the output
  // file name from their records instead.
  if (member == 4)
    OpenReport(path);
  else
    OpenMemberReport(OutputFileOf(member));
}

void CProjectInformation::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    platform::ShowHelp(HelpId());
    event->accept();
    return;
  }
  shell::CPropertyPage::keyPressEvent(event);
}

}  // namespace pages
