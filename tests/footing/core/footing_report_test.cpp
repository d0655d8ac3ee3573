// The footing's rows of the report as the report writer prints them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "footing_records.h"
#include "reports.h"
#include "test_support.h"

namespace {

using testing_support::kReportDateTime;
using testing_support::kReportDesigner;
using testing_support::kReportProject;
using testing_support::ReportFile;

// A flat footing, then the same footing tapered with its edge as thick as
// its middle: the same concrete volume. The flat footing's edge is its depth
// (500), whatever edge thickness the record holds for a sloped one (250).
TEST(Reports, FootingRows) {
  FootDataRecord& d = FootData;
  d = FootDataRecord{};
  d.Lz = 2400;
  d.Ly = 2000;
  d.Ez = 50;
  d.ColumnZ = 450;
  d.ColumnY = 300;
  d.EdgeThickness = 250;
  d.DepthProvided = 500;
  d.Fy = 415;
  d.Fck = 20;
  d.P = 1200e3f;
  d.MzTotal = 60e6f;
  d.My = 25e6f;
  d.Psf = 1.5f;
  const float corners[4] = {0.3f, 0.25f, 0.2f, 0.15f};
  std::copy(std::begin(corners), std::end(corners), d.CornerPressure);
  d.Sbc = 0.25f;
  d.BottomBarDia = 12;
  d.TopBarDia = 10;
  d.AstZ = 1357.2f;
  d.AstY = 1130.4f;
  d.BarsZ = 12;
  d.BarsY = 10;
  d.BarsZLayer = 0;
  d.BarsYLayer = 1;
  d.Cover = 50;
  ReportFile f;
  EXPECT_GE(foot_st_results(f.get(), kReportProject, kReportDesigner, kReportDateTime, "F1"), 0);
  d.Tapered = 1;
  d.EdgeThickness = d.DepthProvided;
  EXPECT_GE(foot_st_results(f.get(), kReportProject, kReportDesigner, kReportDateTime, ""), 0);
  const std::string text = f.Text();
  testing_support::ExpectGolden("footing/golden/footing_rows.txt", text);

  // Each head word and its unit stand over their own value: 2.40 m3 of
  // concrete (2.4 x 2.0 x 0.5), 0.38 kN of steel, 50 mm of cover.
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  auto line = [&](const std::string& start) {
    for (const std::string& l : lines)
      if (l.rfind(start, 0) == 0) return l;
    return std::string();
  };
  const std::string head = line("Footing"), units = line("          mm    mm"), row = line("    F1");
  // The value under the last character of a head word.
  auto valueUnder = [&](const std::string& over, const std::string& word) {
    const std::size_t at = over.rfind(word);
    if (at == std::string::npos) return std::string("(no " + word + ")");
    const std::size_t col = at + word.size() - 1;
    if (col >= row.size() || row[col] == ' ') return std::string();
    const std::size_t first = row.find_last_of(' ', col) + 1, last = row.find(' ', col);
    return row.substr(first, last - first);
  };
  const struct {
    const char* word;
    const char* unit;
    const char* value;
  } columns[] = {{"Volume", "Cu.m", "2.40"}, {"Weight", "KN", "0.38"}, {"Cover", "mm", "50"}};
  for (const auto& c : columns) {
    EXPECT_EQ(valueUnder(head, c.word), c.value) << c.word;
    EXPECT_EQ(valueUnder(units, c.unit), c.value) << c.unit;
  }
}

}  // namespace
