// Running modal dialogs in tests without showing them: every dialog runs
// through platform::RunModal, and DialogScript answers it with a script that
// acts on the dialog (types, clicks OK or Cancel) and returns its result.
// DialogTest is the fixture; a page fixture mixes DialogScript in:
//
//   class BeamSettingTest : public BeamPageTest, public DialogScript {};
//   TEST_F(BeamSettingTest, ...) {
//     Answer<pages::CBeamSetting>([&](pages::CBeamSetting& d) { TypeInto(d, 1055, "40"); return Ok(d); });
//     page->OnSettings();
//     EXPECT_EQ(Runs(), 1);
//   }
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <string>

#include "modal.h"
#include "widgets.h"

class DialogScript {
 public:
  DialogScript() = default;
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;
  ~DialogScript() { platform::SetModalRunner(nullptr); }

  // The next modal dialogs of type D are handed to act; the value it returns
  // is the dialog's result. A dialog of another type fails the test and is
  // cancelled.
  template <class D>
  void Answer(std::function<int(D&)> act) {
    platform::SetModalRunner([this, act](QDialog& d) {
      ++runs_;
      auto* dialog = dynamic_cast<D*>(&d);
      if (!dialog) {
        ADD_FAILURE() << "unexpected dialog " << d.windowTitle().toStdString();
        return int(QDialog::Rejected);
      }
      return act(*dialog);
    });
  }
  int Runs() const { return runs_; }

  // Types into the dialog's edit with control id.
  static void TypeInto(QWidget& dialog, int id, const QString& text) {
    auto* edit = platform::FindControlAs<QLineEdit>(&dialog, id);
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(text);
  }
  // Clicks the dialog's button with control id (1 OK, 2 Cancel).
  static void Click(QWidget& dialog, int id) {
    auto* button = platform::FindControlAs<QAbstractButton>(&dialog, id);
    ASSERT_NE(button, nullptr) << id;
    button->click();
  }
  static int Ok(QDialog& d) {
    Click(d, 1);
    return d.result();
  }
  static int Cancel(QDialog& d) {
    Click(d, 2);
    return d.result();
  }

 private:
  int runs_ = 0;
};

class DialogTest : public ::testing::Test, public DialogScript {};
