#include <gtest/gtest.h>
#include <unistd.h>

#include <QPushButton>

#include "app.h"
#include "modal.h"
#include "new_project_wizard.h"
#include "open_project_dialog.h"
#include "project_file.h"
#include "project_record.h"
#include "session_file.h"
#include "test_support.h"

using testing_support::TempDir;
using testing_support::TestServices;

namespace {

const shell::BlockFrame kFrame{"BeginBeamData", 13, "EndBeamData", 11, "Error reading beam data."};

// A page with one member value in its session block.
class NotePage : public shell::CPropertyPage, public shell::SessionBlock {
 public:
  NotePage() : CPropertyPage(QStringLiteral("     Beam Design     "), 1002) {}
  std::string note = "B1";
  shell::SessionBlockKind Kind() const override { return shell::SessionBlockKind::Beam; }
  void WriteBlock(shell::SessionWriter& out) override {
    out.BeginBlock(kFrame);
    out.Line("BeamId");
    out.Line(note);
    out.EndBlock(kFrame);
  }
  bool ReadBlock(shell::SessionReader& in, bool settingsOnly) override {
    shell::BlockReading r(in, kFrame, settingsOnly);
    while (r.NextKey())
      if (r.Is("BeamId") && r.Member()) r.Token(note, 7);
    return r.Finish();
  }
  void ViewReport() override {}
};

}  // namespace

TEST(EndToEnd, ANewProjectIsSavedAndOpenedWithItsSession) {
  TempDir dir;
  std::string lock = "varek-e2e-" + std::to_string(getpid());
  NotePage* page = nullptr;
  auto pages = [&] {
    std::array<shell::CPropertyPage*, shell::SHEET_PAGE_COUNT> p{};
    p[0] = page = new NotePage;
    return p;
  };

  // First run: the wizard creates the project, the user types and saves.
  platform::SetModalRunner([&](QDialog& d) {
    if (auto* wizard = dynamic_cast<shell::CNewProjectSheet*>(&d)) {
      wizard->step1->location->setText(QString::fromStdString(dir.str()));
      wizard->step1->name->setText("Bridge");
      wizard->next();
      wizard->next();
      wizard->accept();
      return wizard->result();
    }
    if (auto* start = dynamic_cast<shell::COpenProjectDlg*>(&d)) {
      start->newProject->setChecked(true);
      start->open->click();
      return start->result();
    }
    auto* sheet = dynamic_cast<shell::CVarekSheet*>(&d);
    EXPECT_NE(sheet, nullptr);
    page->note = "B7";
    sheet->Button(shell::ID_SAVE)->click();
    return int(QDialog::Rejected);
  });
  {
    shell::CVarekApp app(lock);
    app.makePages = pages;
    app.InitInstance();
  }
  std::string project = dir / "Bridge/Bridge.kpj";
  ASSERT_EQ(testing_support::ReadFile(dir / "Bridge/Bridge.vkd").find("B7\r\n") != std::string::npos, true);

  // Second run: the project is opened and its session restored.
  theProject = ProjectRecord{};
  TestServices().files.answers.push_back(project);
  std::string restored;
  int newSession = -1;
  platform::SetModalRunner([&](QDialog& d) {
    if (auto* start = dynamic_cast<shell::COpenProjectDlg*>(&d)) {
      start->open->click();  // "Existing project" is the default
      return start->result();
    }
    auto* sheet = dynamic_cast<shell::CVarekSheet*>(&d);
    restored = page->note;
    newSession = sheet->IsNewSession();
    return int(QDialog::Rejected);
  });
  {
    shell::CVarekApp app(lock);
    app.makePages = pages;
    app.InitInstance();
  }
  platform::SetModalRunner(nullptr);
  EXPECT_EQ(restored, "B7");
  EXPECT_EQ(newSession, 0);
  EXPECT_EQ(theProject.ProjectName, "Bridge");
  EXPECT_TRUE(TestServices().messages.shown.empty()) << TestServices().messages.Texts().front();
  shell::CVarekApp probe(lock);
  unlink(probe.Guard().Path().c_str());
}
