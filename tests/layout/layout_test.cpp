/*
 * Opens the program's sheet, dialogs, splash window and wizard at their default sizes and expects
 * layout_check to find no fault in them. Each test builds a window, shows it so that its layouts
 * settle, and passes it to ExpectFits, which saves a picture and reports the faults. After a page
 * or step changes, the window goes through ShowAtDefaultSize again before it is measured. The
 * tests share the process's working folder, which decides where pictures land and what the wizard
 * shows.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTabWidget>
#include <QLabel>
#include <QFontInfo>
#include <QWizard>
#include <cstdlib>
#include <functional>
#include <memory>

#include "about_dialog.h"
#include "beam/beam_page.h"
#include "beam/beam_setting.h"
#include "column/column_page.h"
#include "column/column_setting.h"
#include "combined_footing/combined_footing_page.h"
#include "combined_footing/combined_footing_setting.h"
#include "footing/footing_page.h"
#include "footing/footing_setting.h"
#include "layout_check.h"
#include "new_project_wizard.h"
#include "nomenclature/nomenclature_dialogs.h"
#include "open_project_dialog.h"
#include "services.h"
#include "sheet.h"
#include "sheet_pages.h"
#include "slab/slab_page.h"
#include "slab/slab_setting.h"
#include "splash.h"

namespace {

std::string Join(const std::vector<std::string>& faults) {
  std::string text;
  for (const auto& f : faults) text += "  " + f + "\n";
  return text;
}

// The picture is saved before the check, so a window with faults has one too. A failure does not
// end the test, and later windows are still checked. The window must already be shown.
void ExpectFits(QWidget* window, const std::string& name) {
  layout_check::SaveImage(window, name);
  const auto faults = layout_check::Faults(window);
  EXPECT_TRUE(faults.empty()) << name << ":\n" << Join(faults);
}

class Layout : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the variable the app folder is left as it is. The slash is added here, so the
    // variable's value needs none at its end.
    if (const char* app = std::getenv("VAREK_APP_DIR")) platform::SetAppFolderOverride(std::string(app) + "/");
  }
};

}  // namespace

// Every page of the sheet, each shown in turn: the tabs all fit the sheet's
// default width, and each page's own controls show whole texts.
TEST_F(Layout, EveryPageOfTheSheet) {
  shell::CVarekSheet sheet(QStringLiteral("Calvor - Membrix"), pages::MakeSheetPages());
  layout_check::ShowAtDefaultSize(&sheet);
  for (int i = 0; i < shell::SHEET_PAGE_COUNT; ++i) {
    sheet.SetActivePage(i);
    // The sheet is visible already; this call handles the events that the page change posted, so
    // the new page is measured at its settled size.
    layout_check::ShowAtDefaultSize(&sheet);
    ExpectFits(&sheet, "sheet-page-" + std::to_string(i + 1));
  }
}

TEST_F(Layout, StartDialogAboutAndSplash) {
  shell::COpenProjectDlg start;
  layout_check::ShowAtDefaultSize(&start);
  ExpectFits(&start, "start-dialog");

  shell::CAboutDlg about;
  layout_check::ShowAtDefaultSize(&about);
  ExpectFits(&about, "about-dialog");

  shell::CSplashWindow splash;
  layout_check::ShowAtDefaultSize(&splash);
  ExpectFits(&splash, "splash-window");
}

TEST_F(Layout, EveryStepOfTheNewProjectWizard) {
  // The location shows the folder chosen in the tree: a folder of known
  // length, whatever folder the tests run in.
  const QString images = QDir::current().absolutePath();
  QDir::setCurrent(QStringLiteral("/usr/share"));
  shell::CNewProjectSheet wizard;
  layout_check::ShowAtDefaultSize(&wizard);
  const QList<int> steps = wizard.pageIds();
  ASSERT_EQ(steps.size(), 3);
  for (int step = 0; step < steps.size(); ++step) {
    if (step > 0) {
      // Steps are reached as the user reaches them; the first needs a name.
      wizard.setStartId(steps[step]);
      // restart opens the wizard at its start page, so each step is shown directly, without going
      // through the ones before it.
      wizard.restart();
    }
    layout_check::ShowAtDefaultSize(&wizard);
    // The step's title is drawn at least as large as the program's text.
    const QString title = wizard.currentPage()->title();
    // Stays null when no visible label carries the step's title, and the assertion below then
    // stops the test before the font is read.
    const QLabel* titleLabel = nullptr;
    for (const QLabel* label : wizard.findChildren<QLabel*>())
      if (label->isVisible() && label->text() == title) titleLabel = label;
    ASSERT_NE(titleLabel, nullptr) << title.toStdString();
    // QFontInfo describes the font really used for drawing, which can differ from the one asked
    // for. A size of exactly 12 px passes.
    EXPECT_GE(QFontInfo(titleLabel->font()).pixelSize(), 12) << title.toStdString();
    QDir::setCurrent(images);
    ExpectFits(&wizard, "wizard-step-" + std::to_string(step + 1));
    QDir::setCurrent(QStringLiteral("/usr/share"));
  }
  // The first step with a name that stands in the location already: the
  // note under the name whole.
  wizard.setStartId(steps[0]);
  wizard.restart();
  wizard.step1->location->setText(QStringLiteral("/usr"));
  wizard.step1->name->setText(QStringLiteral("share"));
  // Location /usr and name share give /usr/share, a folder that exists. Without this assertion an
  // empty note would pass the layout check and prove nothing.
  ASSERT_FALSE(wizard.step1->nameNote->text().isEmpty());
  layout_check::ShowAtDefaultSize(&wizard);
  QDir::setCurrent(images);
  ExpectFits(&wizard, "wizard-step-1-name-taken");
}

// Settings and nomenclature dialogs, each at its default size.
TEST_F(Layout, SettingsAndNomenclatureDialogs) {
  pages::CBeamPage beam;
  beam.InitDialog();
  pages::CColumnPage column;
  column.InitDialog();
  pages::CSlabPage slab;
  slab.InitDialog();
  pages::CCombinedFootingPage combined;
  combined.InitDialog();
  pages::CFootingPage footing;
  // The name also becomes the picture's file name. Each dialog is made only when the loop reaches
  // it. The lambdas hold references to the pages above, which must outlive them.
  struct Dialog {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
  } dialogs[] = {
      {"beam-settings", [&] { return std::make_unique<pages::CBeamSetting>(&beam); }},
      {"column-settings", [&] { return std::make_unique<pages::CColumnSetting>(&column); }},
      {"slab-settings", [&] { return std::make_unique<pages::CSlabSetting>(&slab); }},
      {"combined-footing-settings", [&] { return std::make_unique<pages::CCombinedFootingSetting>(&combined); }},
      {"footing-settings", [&] { return std::make_unique<pages::CFootSetting>(&footing); }},
      {"beam-nomenclature", [&] { return std::make_unique<pages::CBeamNomenDlg>(&beam); }},
      {"column-nomenclature", [&] { return std::make_unique<pages::CColumnNomemDlg>(&beam); }},
      {"footing-nomenclature", [&] { return std::make_unique<pages::CFootNomenDlg>(&beam); }},
      {"combined-footing-nomenclature", [&] { return std::make_unique<pages::CCombinedFootingNomenDlg>(&beam); }},
      {"slab-nomenclature", [&] { return std::make_unique<pages::CSlabNomenDlg>(&beam); }},
  };
  // The dialog is destroyed at the end of each pass, before the next one is made.
  for (const auto& d : dialogs) {
    std::unique_ptr<QWidget> dialog = d.make();
    layout_check::ShowAtDefaultSize(dialog.get());
    ExpectFits(dialog.get(), d.name);
  }
}
