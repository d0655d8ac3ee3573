// The Project Information page: the project's description (read-only) and the
// full paths of the five design reports, each with a View button that opens
// the report in the text editor. The paths are formed again at every
// activation, so a report name changed in a settings dialog, or another
// combined footing shown on its page, appears the next time the page is
// opened.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>

#include "sheet_slots.h"
#include "property_page.h"
#include "sheet.h"

namespace pages {

class CCombinedFootingPage;

enum ProjectInfoControl {
  IDC_PI_PROJECT_GROUP = 1172,
  IDC_PI_DESIGN_GROUP = 1173,
  IDC_PI_TITLE = 1536,
  IDC_PI_NAME = 1012,
  IDC_PI_LOCATION = 1013,
  IDC_PI_DATE = 1804,
  IDC_PI_NUMBER = 1808,
  IDC_PI_REFERENCE = 1010,
  IDC_PI_UNITS = 1014,
  IDC_PI_CLIENT = 1011,
  IDC_PI_CLIENT_ADDRESS = 1026,
  IDC_PI_CONSULTANT = 1027,
  IDC_PI_PHONE = 1807,
  IDC_PI_CONSULTANT_ADDRESS = 1805,
  IDC_PI_DESIGNER = 1806,
};

// Report edits and View buttons by member: beam, column, slab, footing,
// combined footing.
inline constexpr int kReportEditIds[5] = {1174, 1176, 1178, 1180, 1182};
inline constexpr int kReportViewIds[5] = {1175, 1177, 1179, 1181, 1183};
class CProjectInformation : public shell::CPropertyPage {
  Q_OBJECT
 public:
  // sheetPages: the sheet's pages as made so far (a member whose page is not
  // there has no report to show); the combined footing's report path comes
  // from its page.
  explicit CProjectInformation(std::array<shell::CPropertyPage*, shell::SHEET_PAGE_COUNT> sheetPages = {},
                            QWidget* parent = nullptr);

  void OnSetActive() override;
  // "View" of member 0 .. 4.
  void OnView(int member);
  // The five report paths as now formed.
  std::string ReportPathOf(int member) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowProject();

  std::array<shell::CPropertyPage*, shell::SHEET_PAGE_COUNT> sheetPages_;
  bool projectShown_ = false;
};

}  // namespace pages
