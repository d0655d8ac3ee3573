// The combined-footing page built unshown in a fresh project folder, with the
// program folder at the build's bin folder (the real Padsolve), and answers
// for its modal dialogs.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <functional>

#include "column_records.h"
#include "combined_footing/combined_footing_page.h"
#include "combined_footing/combined_footing_setting.h"
#include "modal.h"
#include "page_fixture.h"
#include "project_record.h"
#include "widgets.h"

class CfPageTest : public PageTest<pages::CCombinedFootingPage> {
 public:
  void SetUp() override {
    UseProjectFolder();
    PageTest::SetUp();
  }
  // Start values for every record, the project still the test's own folder
  // (so that a Design writes its files there).
  void ResetRecords() {
    VarekResetState();
    UseProjectFolder();
  }
  void UseProjectFolder() {
    theProject.ProjectDirectory = dir.str();
    theProject.ProjectName = "Proj";
    theProject.ProjectTitle = "Test Project";
  }
  void TearDown() override {
    platform::SetModalRunner(nullptr);
    PageTest::TearDown();
    theProject = ProjectRecord{};
  }

  QPushButton* Button(int id) { return page->Control<QPushButton>(id); }
  // The column being typed, then Add.
  void AddColumn(const char* id, double distance, double load, double moment = 0) {
    Type(pages::IDC_CF_COLUMN_ID, QString::fromLatin1(id));
    Type(pages::IDC_CF_DISTANCE, distance);
    Type(pages::IDC_CF_LOAD, load);
    Type(pages::IDC_CF_MOMENT, moment);
    page->OnAddColumn();
  }
  // The two-column footing of the client's tests, scaled from N and mm.
  void TypeTwoColumns(double length = 1, double force = 1) {
    Type(pages::IDC_CF_WIDTH, 1500 * length);
    Type(pages::IDC_CF_DEPTH, 1050 * length);
    Type(pages::IDC_CF_RIGHT, 500 * length);
    AddColumn("C1", 500 * length, 1e6 * force);
    AddColumn("C2", 3000 * length, 1e6 * force);
  }
  void TypeName(const QString& name) {
    Edit(pages::IDC_CF_NAME)->setText(name);
    emit Edit(pages::IDC_CF_NAME)->editingFinished();
  }

  // The next settings dialogs are handed to act; its value is the result.
  void AnswerSettings(std::function<int(pages::CCombinedFootingSetting&)> act) {
    platform::SetModalRunner([this, act](QDialog& d) {
      ++dialogRuns;
      auto* dialog = dynamic_cast<pages::CCombinedFootingSetting*>(&d);
      if (!dialog) {
        ADD_FAILURE() << "unexpected dialog";
        return int(QDialog::Rejected);
      }
      return act(*dialog);
    });
  }
  static void Click(QWidget& w, int id) {
    auto* b = platform::FindControlAs<QAbstractButton>(&w, id);
    ASSERT_NE(b, nullptr) << id;
    b->click();
  }

  testing_support::TempDir dir;
  int dialogRuns = 0;
};
