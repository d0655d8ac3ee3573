// Fixed-width report fields and format texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>
#include <limits>

#include "fortran_format.h"

namespace {

using padsolve::EditE;
using padsolve::EditF;
using padsolve::EditI;
using padsolve::FormatRecords;

TEST(SolverFormat, EditDescriptors) {
  EXPECT_EQ(EditI(5, 5), "    5");
  EXPECT_EQ(EditI(-12, 3), "-12");
  EXPECT_EQ(EditI(12345, 4), "****");
  EXPECT_EQ(EditF(1234.5678, 10, 3), "  1234.568");
  EXPECT_EQ(EditF(123456789.0, 9, 2), "*********");
  EXPECT_EQ(EditF(0.5, 3, 1), "0.5");
  EXPECT_EQ(EditF(-0.5, 3, 1), "-.5");
  EXPECT_EQ(EditF(-0.001, 5, 2), " 0.00");
  EXPECT_EQ(EditF(1.0, 3, 1), "1.0");
  EXPECT_EQ(EditF(std::numeric_limits<double>::quiet_NaN(), 7, 2), "*******");
  EXPECT_EQ(EditE(1.0, 11, 5), "0.10000E+01");
  EXPECT_EQ(EditE(-1.0, 11, 5), "-.10000E+01");
  EXPECT_EQ(EditE(0.0, 12, 5), " 0.00000E+00");
  EXPECT_EQ(EditE(41.6673, 14, 6), "  0.416673E+02");
  EXPECT_EQ(EditE(6.65947e-4, 14, 6), "  0.665947E-03");
  EXPECT_EQ(EditE(9.999996, 11, 5), "0.10000E+02");
  EXPECT_EQ(EditE(1e150, 12, 5), " 0.10000+151");
  EXPECT_EQ(EditE(-1e150, 11, 5), "-.10000+151");
  EXPECT_EQ(EditE(1.0, 8, 5), "********");
}

TEST(SolverFormat, RecordsGroupsAndEndOfList) {
  using V = std::vector<padsolve::FortranValue>;
  EXPECT_EQ(FormatRecords("(/,' A',2X,I3,/)", V{7}), (std::vector<std::string>{"", " A    7", ""}));
  EXPECT_EQ(FormatRecords("(1X,I4,3(5X,F10.4))", V{3, 1.0, 2.0, 3.0}),
            (std::vector<std::string>{"    3         1.0000         2.0000         3.0000"}));
  EXPECT_EQ(FormatRecords("(/,52('-'),/,2('ab'))", V{}),
            (std::vector<std::string>{"", std::string(52, '-'), "abab"}));
  EXPECT_EQ(FormatRecords("(' Mat',4X,'Young`s mod',' it''s')", V{}),
            (std::vector<std::string>{" Mat    Young`s mod it's"}));
  // Output stops at the first data descriptor without a value.
  EXPECT_EQ(FormatRecords("(' X=',I3,' Y=',I3,' end')", V{1}), (std::vector<std::string>{" X=  1 Y="}));
  EXPECT_THROW(FormatRecords("(I3)", V{1, 2}), std::logic_error);
}

}  // namespace

// The F edit writes the correctly rounded decimal text of the value, whatever
// path produces it: compared with the C library's exact conversion over values
// of every magnitude a report prints, ties and near-ties included.
TEST(FortranFormat, FixedFieldsAreCorrectlyRounded) {
  auto reference = [](double v, int d) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", d, v);
    std::string s = buf;
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    if (d == 0) s += '.';
    return std::string(40 - s.size(), ' ') + s;
  };
  std::mt19937_64 random(20141);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, 0.125, 0.375, -0.125, 1.0049999999999999,
                                1.005, 2.675, 1e-7, -1e-7, 999999.9995, 0.0005, -0.0005, 4.35, 8.345};
  for (int k = 0; k < 20000; ++k)
    values.push_back(unit(random) * std::pow(10.0, static_cast<int>(random() % 14) - 4));
  for (int k = 0; k < 2000; ++k)  // exact ties and their neighbours at d decimals
    values.push_back(std::nextafter((static_cast<double>(random() % 100000) + 0.5) / 1000.0,
                                    (k % 3 == 0) ? 0.0 : (k % 3 == 1 ? 1e9 : -1e9)));
  for (double v : values)
    for (int d = 0; d <= 7; ++d) ASSERT_EQ(EditF(v, 40, d), reference(v, d)) << v << " d=" << d;
}

// Narrow fields: the text right-aligned when it fits, else without the
// leading zero of "0.xxx" or "-0.xxx" when that makes it fit, else asterisks,
// for every width from one character up.
TEST(FortranFormat, FixedFieldsInNarrowWidths) {
  auto reference = [](double v, int w, int d) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", d, v);
    std::string s = buf;
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    if (d == 0) s += '.';
    const size_t at = s[0] == '-' ? 1 : 0;
    if (static_cast<int>(s.size()) > w && s.compare(at, 2, "0.") == 0) s.erase(at, 1);
    if (static_cast<int>(s.size()) > w) return std::string(w, '*');
    return std::string(w - s.size(), ' ') + s;
  };
  std::mt19937_64 random(4711);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::vector<double> values = {0.0,  -0.0,  0.04, -0.04, 0.5,  -0.5,
                                0.96, -0.96, 9.96, -9.96, 99.5, -1e-9};
  for (int k = 0; k < 3000; ++k)
    values.push_back(unit(random) * std::pow(10.0, static_cast<int>(random() % 8) - 3));
  for (double v : values)
    for (int d = 0; d <= 4; ++d)
      for (int w = 1; w <= 9; ++w)
        ASSERT_EQ(EditF(v, w, d), reference(v, w, d)) << v << " w=" << w << " d=" << d;
}
