// The Beam Settings dialog: what OK stores, the flange values across a change
// of units, the limits and the report name, "Read..." from another project's
// session, and the Settings button of the page.
#include <QButtonGroup>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <cstdlib>
#include <sstream>

#include "beam/beam_block.h"
#include "beam/beam_setting.h"
#include "beam_fixture.h"
#include "dialog_fixture.h"

using namespace pages;

namespace {

// T stands only in the return type, so it cannot be deduced: each call names the control's type,
// as in In<QLineEdit>(d, id).
template <class T>
T* In(QWidget& d, int id) {
  return platform::FindControlAs<T>(&d, id);
}

// Picks a list entry as the user does: selection, then the close-up.
void PickIn(QWidget& d, int id, int index) {
  auto* list = In<QComboBox>(d, id);
  list->setCurrentIndex(index);
  // Qt sends activated for a choice made by the user, not for setCurrentIndex, so code connected
  // to that signal would not run without this. The index is set first so that such code finds the
  // new entry current.
  emit list->activated(index);
}

}  // namespace

// Joins the page fixture to the dialog script. Answer registers a callback that plays the user in
// the dialog, and the page's OnSettings then opens that dialog. So Answer comes before each
// OnSettings, and the checks on the stored settings come after it.
class BeamSettingTest : public BeamPageTest, public DialogScript {};

TEST_F(BeamSettingTest, OkStoresEverything) {
  Answer<CBeamSetting>([](CBeamSetting& d) {
    PickIn(d, IDC_BEAM_SET_UNITS, UNITS_KN_M);
    auto* use = In<QListWidget>(d, IDC_BEAM_SET_USE_BARS);
    use->setCurrentRow(0);  // 8 mm out of use
    Click(d, IDC_BEAM_SET_REMOVE_BAR);
    // Typed after the change to kN-m and still stored as 40: the cover is not converted with the
    // units, unlike the flange values.
    TypeInto(d, IDC_BEAM_SET_COVER, "40");
    return Ok(d);
  });
  page->OnSettings();
  // Proves that the callback ran. Without a run, whatever it types or expects would be skipped.
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(UnitsIndex[MEMBER_BEAM], UNITS_KN_M);
  EXPECT_EQ(BeamSettings.BarInUse[0], 0);
  EXPECT_EQ(List(IDC_BEAM_MAIN_BARS)->itemText(0).toStdString(), "10");  // the page's lists follow OK
  EXPECT_DOUBLE_EQ(BeamSettings.ClearCover, 40);
  EXPECT_EQ(page->Control<QGroupBox>(IDC_BEAM_INPUT_FRAME)->title().toStdString(),
            "Design Input (kiloNewton - Meter (kN-M))");

  Answer<CBeamSetting>([](CBeamSetting& d) {
    TypeInto(d, IDC_BEAM_SET_COVER, "40");
    TypeInto(d, IDC_BEAM_SET_MIN_SPACING, "30");
    TypeInto(d, IDC_BEAM_SET_OUTPUT, "Hostel.txt");
    In<QRadioButton>(d, IDC_BEAM_SET_COLOUR)->click();
    // The DL + LL edit is disabled until this box is ticked, so the tick comes before the load is
    // typed.
    In<QCheckBox>(d, IDC_BEAM_SET_DUCTILE)->click();
    TypeInto(d, IDC_BEAM_SET_GRAVITY, "12");
    In<QRadioButton>(d, IDC_BEAM_SET_PER_SPAN)->click();
    PickIn(d, IDC_BEAM_SET_SHEAR_ROUND, 3);
    In<QComboBox>(d, IDC_BEAM_SET_ROUND_OFF)->setEditText("35");  // typed, no list entry
    return Ok(d);
  });
  page->OnSettings();
  const BeamSettingsRecord& st = BeamSettings;
  EXPECT_DOUBLE_EQ(st.ClearCover, 40);
  EXPECT_EQ(st.MinSpacing, 30);
  EXPECT_STREQ(st.OutputFile, "Hostel.txt");
  EXPECT_EQ(st.Colour, 1);
  EXPECT_EQ(st.Ductile, 1);
  EXPECT_DOUBLE_EQ(st.GravityLoad, 12);
  EXPECT_EQ(st.LoadMode, 1);
  // Entry 3 of the list is stored as the step itself, 50, not as its index.
  EXPECT_EQ(st.ShearRound, 50);
  EXPECT_FLOAT_EQ(st.RoundOffPercent, 35);
  EXPECT_EQ(st.RoundOffIndex, 0);  // a typed percent keeps the stored selection
  EXPECT_TRUE(Messages().empty());
}

TEST_F(BeamSettingTest, FlangeValuesAreStoredInMillimetresWhateverUnitsAreShown) {
  // Set before the dialog opens, so that its first display is already in metres.
  UnitsIndex[MEMBER_BEAM] = UNITS_KN_M;
  Answer<CBeamSetting>([](CBeamSetting& d) {
    EXPECT_EQ(In<QLineEdit>(d, IDC_BEAM_SET_BEAM_SPACING)->text().toStdString(), "3");  // 3000 mm in metres
    In<QRadioButton>(d, IDC_BEAM_SET_TEE)->click();
    // 4.5 m is stored as 4.5 x 1000 = 4500 mm. The tee button is clicked first because a
    // rectangular beam keeps this edit disabled.
    TypeInto(d, IDC_BEAM_SET_TEE_SPAN, "4.5");
    return Ok(d);
  });
  page->OnSettings();
  EXPECT_DOUBLE_EQ(BeamSettings.TeeSpan, 4500);
  // Not typed by the user: 3000 was shown as "3" and must come back from that text as 3000.
  EXPECT_DOUBLE_EQ(BeamSettings.BeamSpacing, 3000);
  EXPECT_EQ(BeamSettings.BeamType, BEAM_TEE);

  // Units changed in the dialog: the values are re-shown, not rescaled.
  Answer<CBeamSetting>([](CBeamSetting& d) {
    PickIn(d, IDC_BEAM_SET_UNITS, UNITS_N_MM);
    EXPECT_EQ(In<QLineEdit>(d, IDC_BEAM_SET_TEE_SPAN)->text().toStdString(), "4500");
    // The same 4500 mm now reads 4500 / 10 = 450 cm. Two changes in one dialog would expose a
    // value rescaled twice.
    PickIn(d, IDC_BEAM_SET_UNITS, UNITS_KG_CM);
    EXPECT_EQ(In<QLineEdit>(d, IDC_BEAM_SET_TEE_SPAN)->text().toStdString(), "450");
    return Ok(d);
  });
  page->OnSettings();
  EXPECT_EQ(UnitsIndex[MEMBER_BEAM], UNITS_KG_CM);
  EXPECT_DOUBLE_EQ(BeamSettings.TeeSpan, 4500);
  EXPECT_DOUBLE_EQ(BeamSettings.BeamSpacing, 3000);
  EXPECT_DOUBLE_EQ(BeamSettings.FlangeThickness, 150);
}

// DL + LL follows a change of units as shown: a total load as a force, a
// load per unit span as a force per length.
TEST_F(BeamSettingTest, GravityLoadFollowsAChangeOfUnits) {
  struct Case {
    int radio;
    const char* typed;  // in N-mm
    const char* kNm;
    // Ten newtons count as one kilogram here. Total: 200000 N = 200 kN = 20000 kg. Per span: 25
    // N/mm = 25 kN/m, and 250 N/cm = 25 kg/cm, so the number stays the same in all three systems.
    const char* kgcm;
  } cases[] = {{IDC_BEAM_SET_TOTAL, "200000", "200", "20000"}, {IDC_BEAM_SET_PER_SPAN, "25", "25", "25"}};
  for (const Case& c : cases) {
    // The case before ends with OK in kN-m, so the start units must be set again or the typed
    // number would be taken in the wrong system.
    UnitsIndex[MEMBER_BEAM] = UNITS_N_MM;
    Answer<CBeamSetting>([&c](CBeamSetting& d) {
      // OK in the first case stores the tick, so the second dialog opens with it set. An
      // unconditional click would clear it and disable the load edit.
      if (!In<QCheckBox>(d, IDC_BEAM_SET_DUCTILE)->isChecked()) In<QCheckBox>(d, IDC_BEAM_SET_DUCTILE)->click();
      In<QRadioButton>(d, c.radio)->click();
      TypeInto(d, IDC_BEAM_SET_GRAVITY, c.typed);
      PickIn(d, IDC_BEAM_SET_UNITS, UNITS_KN_M);
      EXPECT_EQ(In<QLineEdit>(d, IDC_BEAM_SET_GRAVITY)->text().toStdString(), c.kNm);
      PickIn(d, IDC_BEAM_SET_UNITS, UNITS_KG_CM);
      EXPECT_EQ(In<QLineEdit>(d, IDC_BEAM_SET_GRAVITY)->text().toStdString(), c.kgcm);
      PickIn(d, IDC_BEAM_SET_UNITS, UNITS_KN_M);
      return Ok(d);
    });
    page->OnSettings();
    EXPECT_EQ(UnitsIndex[MEMBER_BEAM], UNITS_KN_M);
    // The load is stored in the units chosen at OK, not in a fixed one as the flange values are.
    // The tolerance is relative: 0.02 on 200 and 0.0025 on 25.
    EXPECT_NEAR(BeamSettings.GravityLoad, std::atof(c.kNm), 1e-4 * std::atof(c.kNm));
  }
}

TEST_F(BeamSettingTest, RefusedValuesKeepTheDialogOpenAndStoreNothing) {
  struct Case {
    int id;
    const char* text;
    const char* message;  // nullptr: OK disabled
  } cases[] = {
      {IDC_BEAM_SET_ROUND_OFF, "95", "Please enter a round off percent between 20 and 90."},
      {IDC_BEAM_SET_ROUND_OFF, "abc", "Please enter a round off percent between 20 and 90."},
      {IDC_BEAM_SET_COVER, "200000000", "Please enter a number between 0 and 100000000."},
      {IDC_BEAM_SET_OUTPUT, "..", "is not a usable design result file name"},
      {IDC_BEAM_SET_OUTPUT, "../Beam.txt", nullptr},  // the name edit refuses the separator
      {IDC_BEAM_SET_OUTPUT, "Beam out.txt", "is not a usable design result file name"},
      {IDC_BEAM_SET_MIN_SPACING, "10", nullptr},
      {IDC_BEAM_SET_MIN_SPACING, "0", "Please enter an integer between 25 and 32000."},
      {IDC_BEAM_SET_COVER, "", nullptr},
  };
  for (const auto& c : cases) {
    ClearMessages();
    // Both start as true, so a callback that never ran fails the checks below instead of passing
    // them.
    bool accepted = true, okEnabled = true;
    Answer<CBeamSetting>([&](CBeamSetting& d) {
      // Valid values that differ from the stored 25 and 25. If a refused OK stored only some of
      // the inputs, the checks after the dialog would show it.
      TypeInto(d, IDC_BEAM_SET_MIN_SPACING, "40");
      TypeInto(d, IDC_BEAM_SET_COVER, "30");
      // The round-off control is a list with an editable text, not a plain edit, so its text is
      // set through the combo box.
      if (c.id == IDC_BEAM_SET_ROUND_OFF)
        In<QComboBox>(d, c.id)->setEditText(QString::fromLatin1(c.text));
      else
        TypeInto(d, c.id, QString::fromLatin1(c.text));
      okEnabled = d.OkButton()->isEnabled();
      // Called directly rather than through the button, so the refusal is tested even where the
      // button is disabled.
      d.OnOK();
      accepted = d.result() == QDialog::Accepted;
      // The refused OK leaves the dialog open, so the script has to end it itself.
      return Cancel(d);
    });
    page->OnSettings();
    EXPECT_FALSE(accepted) << c.text;
    EXPECT_EQ(BeamSettings.MinSpacing, 25) << c.text;  // nothing of the dialog stored
    EXPECT_DOUBLE_EQ(BeamSettings.ClearCover, 25) << c.text;
    EXPECT_STREQ(BeamSettings.OutputFile, "BeamOutput.txt");
    if (c.message) {
      ASSERT_EQ(Messages().size(), 1u) << c.text << " " << c.id;
      // Searched as a part of the message, because some cases list only a fragment of the full
      // text.
      EXPECT_NE(Messages()[0].find(c.message), std::string::npos) << Messages()[0];
    } else {
      EXPECT_FALSE(okEnabled) << c.text;
    }
  }
}

TEST_F(BeamSettingTest, OkToolTipNamesTheFirstFailingInputInOrder) {
  Answer<CBeamSetting>([](CBeamSetting& d) {
    EXPECT_TRUE(d.OkButton()->isEnabled());
    EXPECT_EQ(d.Edits().ToolTipId(), 203);
    TypeInto(d, IDC_BEAM_SET_MIN_SPACING, "10");
    // The spacing was made wrong first, so a tooltip about the cover shows that the order of the
    // inputs decides, not the order of typing.
    TypeInto(d, IDC_BEAM_SET_COVER, "");
    EXPECT_FALSE(d.OkButton()->isEnabled());
    EXPECT_EQ(d.Edits().ToolTipId(), 184);  // the cover comes before the spacing
    TypeInto(d, IDC_BEAM_SET_COVER, "25");
    EXPECT_EQ(d.Edits().ToolTipId(), shell::IDS_INT_TOO_NEGATIVE);
    TypeInto(d, IDC_BEAM_SET_GRAVITY, "-5");  // judged, but OK does not wait for it
    TypeInto(d, IDC_BEAM_SET_MIN_SPACING, "25");
    EXPECT_TRUE(d.OkButton()->isEnabled());
    return Cancel(d);
  });
  page->OnSettings();
}

TEST_F(BeamSettingTest, BeamTypeAndDuctileEnableTheirInputs) {
  Answer<CBeamSetting>([](CBeamSetting& d) {
    auto enabled = [&](int id) { return platform::FindControl(&d, id)->isEnabled(); };
    EXPECT_FALSE(enabled(IDC_BEAM_SET_TEE_SPAN));  // rectangular at the start
    In<QRadioButton>(d, IDC_BEAM_SET_L_BEAM)->click();
    EXPECT_FALSE(enabled(IDC_BEAM_SET_TEE_SPAN));  // "L - Beam" leaves them as they are
    In<QRadioButton>(d, IDC_BEAM_SET_TEE)->click();
    EXPECT_TRUE(enabled(IDC_BEAM_SET_SLAB_THICKNESS));
    // The same click as before the tee, with the opposite outcome: the inputs were disabled then
    // and are enabled now, and "L - Beam" keeps either state.
    In<QRadioButton>(d, IDC_BEAM_SET_L_BEAM)->click();
    EXPECT_TRUE(enabled(IDC_BEAM_SET_SPAN_LABEL));
    EXPECT_FALSE(enabled(IDC_BEAM_SET_GRAVITY));
    In<QCheckBox>(d, IDC_BEAM_SET_DUCTILE)->click();
    EXPECT_TRUE(enabled(IDC_BEAM_SET_GRAVITY));
    EXPECT_TRUE(enabled(IDC_BEAM_SET_PER_SPAN));
    // The last diameter in use stays; the minimum-diameter list returns to its first entry.
    auto* use = In<QListWidget>(d, IDC_BEAM_SET_USE_BARS);
    // Relies on each removal taking one entry. If one were refused while several are left, the
    // count would stay and the loop would not end.
    while (use->count() > 1) {
      use->setCurrentRow(use->count() - 1);
      Click(d, IDC_BEAM_SET_REMOVE_BAR);
    }
    use->setCurrentRow(0);
    Click(d, IDC_BEAM_SET_REMOVE_BAR);
    EXPECT_EQ(use->count(), 1);
    EXPECT_EQ(In<QComboBox>(d, IDC_BEAM_SET_MIN_DIA)->currentIndex(), 0);
    return Ok(d);
  });
  page->OnSettings();
  EXPECT_EQ(List(IDC_BEAM_MAIN_BARS)->count(), 1);
}

TEST_F(BeamSettingTest, ReadFromAnotherProjectChangesOnlyTheSettings) {
  testing_support::TempDir dir;
  // The other project's session: its own beam and settings.
  {
    BeamInputs other;
    other.id = "X9";
    other.breadth = 0.3f;
    // A copy, so the changes below reach only the other project's file while the settings in force
    // keep their cover of 25.
    BeamSettingsRecord st = BeamSettings;
    st.ClearCover = 40;
    st.MinSpacing = 50;
    std::snprintf(st.OutputFile, sizeof st.OutputFile, "%s", "Other.txt");
    std::ostringstream out;
    shell::SessionWriter w(out);
    WriteBeamBlock(w, other, st, UNITS_KN_M);
    testing_support::WriteFile(dir / "Other.vkd", out.str());
    // The project file can be empty: the dialog is given this name, but the settings come from the
    // .vkd session of the same name beside it.
    testing_support::WriteFile(dir / "Other.kpj", "");
  }
  TypeWorkedBeam();
  // Read, then Cancel: shown in the dialog, kept nowhere.
  testing_support::TestServices().files.answers.push_back(dir / "Other.kpj");
  Answer<CBeamSetting>([](CBeamSetting& d) {
    Click(d, IDC_BEAM_SET_READ);
    EXPECT_EQ(In<QLineEdit>(d, IDC_BEAM_SET_COVER)->text().toStdString(), "40");
    return Cancel(d);
  });
  page->OnSettings();
  EXPECT_DOUBLE_EQ(BeamSettings.ClearCover, 25);
  // The units are part of what is read, so Cancel must drop them as well as the cover.
  EXPECT_EQ(UnitsIndex[MEMBER_BEAM], UNITS_N_MM);
  // Read, then OK: stored.
  testing_support::TestServices().files.answers.push_back(dir / "Other.kpj");
  Answer<CBeamSetting>([](CBeamSetting& d) {
    Click(d, IDC_BEAM_SET_READ);
    return Ok(d);
  });
  page->OnSettings();
  ASSERT_EQ(testing_support::TestServices().files.requests.size(), 2u);
  EXPECT_EQ(testing_support::TestServices().files.requests[0].title, "Open Template Project");
  EXPECT_DOUBLE_EQ(BeamSettings.ClearCover, 40);
  EXPECT_EQ(BeamSettings.MinSpacing, 50);
  EXPECT_STREQ(BeamSettings.OutputFile, "Other.txt");
  EXPECT_EQ(UnitsIndex[MEMBER_BEAM], UNITS_KN_M);
  EXPECT_EQ(Text(IDC_BEAM_ID), "B1");  // the page's beam stays,
  // The page's own 230 mm shown in metres. The other beam's breadth would read 0.3 and its
  // identifier X9.
  EXPECT_EQ(Text(IDC_BEAM_BREADTH), "0.23");  // in the units read
  EXPECT_TRUE(Messages().empty());

  // A project without a session says so.
  testing_support::TestServices().files.answers.push_back(dir / "None.kpj");
  Answer<CBeamSetting>([](CBeamSetting& d) {
    Click(d, IDC_BEAM_SET_READ);
    return Cancel(d);
  });
  page->OnSettings();
  // The list was empty just before this read, so the one message belongs to it, and Cancel
  // afterwards adds none.
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Varek saved data file open failed!\nData may not have been saved from previous session.");
}
