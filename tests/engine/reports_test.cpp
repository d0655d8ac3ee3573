// The banner every report opens with, and every report writer under a full
// disk.
#include "reports.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "beam_records.h"
#include "test_support.h"

namespace {

using testing_support::ReportFile;

TEST(Reports, Banner) {
  ReportFile f;
  EXPECT_GE(OutputHeader(f.get(), ReportProductField, BeamReportTitle), 0);
  testing_support::ExpectGolden("engine/golden/banner_beam.txt", f.Text());
  for (const char* title : {BeamReportTitle, ColumnReportTitle, SlabReportTitle, FootReportTitle})
    EXPECT_EQ(std::string(title).size(), 35u);
}

// A report that cannot be written is reported as a failure by every writer,
// so that the page can say its save failed.
TEST(Reports, FailedWritesAreReported) {
  ASSERT_TRUE(std::filesystem::exists("/dev/full")) << "the full-disk stand-in /dev/full is needed";
  double a[7] = {0};
  char id[50] = "B1";
  struct Case {
    const char* what;
    int (*write)(FILE*);
  };
  static double* arr = a;
  static char* beamId = id;
  const Case cases[] = {
      {"banner", [](FILE* f) { return OutputHeader(f, ReportProductField, SlabReportTitle); }},
      {"beam",
       [](FILE* f) {
         return beam_st_results(f, 1, 1, 0, 0, 0, 0, arr, arr, arr, arr, arr, arr, "", "", "",
                                beamId);
       }},
      {"column", [](FILE* f) { return column_st_results(f, "", "", "", "C"); }},
      {"proof", [](FILE* f) { return column_proof_check(f, "", "", "", "C"); }},
      {"slab", [](FILE* f) { return slab_st_results(f, "", "", "", "S"); }},
      {"footing", [](FILE* f) { return foot_st_results(f, "", "", "", "F"); }},
  };
  for (const Case& c : cases) {
    FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    EXPECT_LT(c.write(full), 0) << c.what;
    std::fclose(full);
  }
  EXPECT_LT(column_st_results(nullptr, "", "", "", "C"), 0);
}

}  // namespace
