// Shared set-up of the combined-footing tests: a project in a fresh folder,
// the program folder pointed at the build's bin folder (where Padsolve is),
// and the two-column footing used throughout.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cf_footings.h"
#include "state.h"
#include "project_record.h"
#include "services.h"
#include "test_support.h"

namespace cf_test {

// The two-column footing in N and mm: 1500 wide, 1050 deep, columns at 500
// and 3000 further on, 1e6 N each, 500 beyond the last column.
inline void TwoColumns(cfoot::CFootData& f, float scaleLength = 1, float scaleForce = 1) {
  f.Width = 1500 * scaleLength;
  f.Depth = 1050 * scaleLength;
  f.RightProjection = 500 * scaleLength;
  f.ColumnCount = 2;
  f.Columns[0].Distance = 500 * scaleLength;
  f.Columns[1].Distance = 3000 * scaleLength;
  f.Columns[0].P = f.Columns[1].P = 1e6f * scaleForce;
  f.Columns[0].Mz = f.Columns[1].Mz = 0;
}

class CombinedFootingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    theProject.ProjectDirectory = dir.str();
    theProject.ProjectName = "Proj";
    const char* app = std::getenv("VAREK_APP_DIR");
    platform::SetAppFolderOverride(app ? app : "");
    UnitsIndex[MEMBER_CFOOT_FIRST] = UNITS_N_MM;
  }
  void TearDown() override {
    platform::SetAppFolderOverride("");
    theProject = ProjectRecord{};
  }
  std::vector<std::string> Messages() const { return testing_support::TestServices().messages.Texts(); }
  testing_support::TempDir dir;
  cfoot::CCombinedFootings footings;
};

}  // namespace cf_test
