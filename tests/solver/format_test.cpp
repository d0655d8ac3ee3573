// Fixed-width report fields and format texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <limits>
#include <vector>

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

// A Fortran record format's expected output from independent pieces: the C
// library's exact conversions, then the field rules (the leading zero of
// "0.xxx" or "-0.xxx" given up when the field needs the room, else asterisks).
std::string Fitted(std::string s, int w) {
  const size_t at = s[0] == '-' ? 1 : 0;
  if (static_cast<int>(s.size()) > w && s.compare(at, 2, "0.") == 0) s.erase(at, 1);
  if (static_cast<int>(s.size()) > w) return std::string(static_cast<size_t>(std::max(w, 0)), '*');
  return std::string(static_cast<size_t>(w) - s.size(), ' ') + s;
}

std::string FixedReference(double v, int w, int d) {
  if (!std::isfinite(v)) return std::string(static_cast<size_t>(w), '*');
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", d, v);
  std::string s = buf;
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);  // no "-0.00"
  if (d == 0) s += '.';
  return Fitted(s, w);
}

// Ew.d: 0.ddddE+xx with d significant digits, three exponent digits in
// place of the E from 100 on.
std::string ScientificReference(double v, int w, int d) {
  if (!std::isfinite(v)) return std::string(static_cast<size_t>(w), '*');
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", d - 1, std::fabs(v));
  std::string digits(1, buf[0]);
  const char* e = std::strchr(buf, 'e');
  if (d > 1) digits.append(buf + 2, static_cast<size_t>(e - buf - 2));
  const int exponent = v == 0.0 ? 0 : std::atoi(e + 1) + 1;
  const int mag = std::abs(exponent);
  if (mag > 999) return std::string(static_cast<size_t>(w), '*');
  char tail[8];
  if (mag <= 99)
    std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', mag);
  else
    std::snprintf(tail, sizeof tail, "%c%03d", exponent < 0 ? '-' : '+', mag);
  return Fitted(std::string(v < 0 ? "-" : "") + "0." + (v == 0.0 ? std::string(static_cast<size_t>(d), '0') : digits) + tail, w);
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
  const auto reference = FixedReference;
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

// Every value, width and number of decimals the F and E edits meet, against
// the exact conversions: magnitudes from 1e-8 to 1e11 (across the largest
// scaled value written without the general conversion, 2^30), signs, exact
// half-way points at d decimals and their neighbours, values whose rounding
// carries into a new digit (9.995, 99.95...), widths from 1 to 13 and d up
// to 11 for F; magnitudes from 1e-320 to 1e300 and d up to 11 for E. Each
// value goes through the single-field edits and, as a row of fields after a
// record end, through a compiled format.
TEST(FortranFormat, FieldsMatchTheExactConversions) {
  std::mt19937_64 random(90210);
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  auto sign = [&](double v) { return (random() % 2) ? -v : v; };
  std::vector<double> fixed = {0.0, -0.0, 1073741823.5, 1073741824.4, 107374.18245, 0.049999999999999996,
                               std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  for (int k = 0; k < 3000; ++k) fixed.push_back(sign(unit(random) * std::pow(10.0, static_cast<int>(random() % 20) - 9)));
  for (int k = 0; k < 1500; ++k) {  // half-way points at d decimals, exact or a few ulps away
    const int d = static_cast<int>(random() % 7);
    double v = (static_cast<double>(random() % 2000000) + 0.5) / std::pow(10.0, d);
    for (int step = static_cast<int>(random() % 5) - 2; step != 0; step += step > 0 ? -1 : 1)
      v = std::nextafter(v, step > 0 ? 1e300 : 0.0);
    fixed.push_back(sign(v));
  }
  for (int k = 0; k < 500; ++k) {  // rounding up to one more digit: 9.995 at d = 2, 99.5 at d = 0
    const int d = static_cast<int>(random() % 7), digits = 1 + static_cast<int>(random() % 8);
    fixed.push_back(sign(std::pow(10.0, digits - d) - std::pow(10.0, -d) * (0.5 + 1e-3 * (random() % 3))));
  }
  for (double v : fixed)
    for (int d = 0; d <= 11; ++d)
      for (int w = 1; w <= 13; ++w) {
        if (d >= 10 && random() % 4 != 0) continue;  // the general path, sampled
        const std::string want = FixedReference(v, w, d);
        ASSERT_EQ(EditF(v, w, d), want) << v << " w=" << w << " d=" << d;
        if (w == 13) {  // a row of the field in narrower widths, as a table writes it
          std::string row = "x";
          char fmt[64];
          std::snprintf(fmt, sizeof fmt, "('a',/,F%d.%d,'|',F%d.%d,F%d.%d)", w, d, 1 + d, d, 3 + d, d);
          padsolve::AppendRecords(row, fmt, std::vector<padsolve::FortranValue>{v, v, v}, "\r\n");
          ASSERT_EQ(row, "xa\r\n" + want + "|" + FixedReference(v, 1 + d, d) + FixedReference(v, 3 + d, d) + "\r\n")
              << v << " d=" << d;
        }
      }

  std::vector<double> scientific = {0.0, -0.0, 1.0, 0.125, 0.25, 2.5, 0.99995, 0.999995, 9.9999951, 1e-5, 1e22, 1e23,
                                    5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                                    std::numeric_limits<double>::infinity()};
  for (int k = 0; k < 3000; ++k)
    scientific.push_back(sign(unit(random) * std::pow(10.0, static_cast<int>(random() % 64) - 32)));
  for (int k = 0; k < 300; ++k)
    scientific.push_back(sign(unit(random) * std::pow(10.0, static_cast<int>(random() % 620) - 320)));
  for (int k = 0; k < 1500; ++k) {  // half-way points at d digits and their neighbours
    const int d = 1 + static_cast<int>(random() % 6);
    double v = (static_cast<double>(random() % 100000) * 2 + 1) / 2 * std::pow(10.0, static_cast<int>(random() % 9) - 4 - d);
    v = std::nextafter(v, (k % 3 == 0) ? 0.0 : (k % 3 == 1 ? v : 1e300));
    scientific.push_back(sign(v));
  }
  for (double v : scientific)
    for (int d = 1; d <= 11; ++d) {
      const std::string want = ScientificReference(v, 20, d);
      ASSERT_EQ(EditE(v, 20, d), want) << v << " d=" << d;
      const int w = 1 + static_cast<int>(random() % 16);
      ASSERT_EQ(EditE(v, w, d), ScientificReference(v, w, d)) << v << " w=" << w << " d=" << d;
    }
}

// Records as a table writes them: texts, blanks, fields after record ends,
// a two-character record end, appended after what the text already holds;
// the same bytes through a format compiled once; several formats in turn,
// more than the formats kept at hand; and the errors of either way.
TEST(FortranFormat, RecordsThroughCompiledAndNamedFormats) {
  using V = std::vector<padsolve::FortranValue>;
  struct Case {
    const char* format;
    V values;
    const char* want;
  };
  const Case cases[] = {
      {"(' A',I3,/,2X,F6.2,/,/,E11.4,'|')", V{7, -2.345, 0.000123456}, " A  7\r\n   -2.35\r\n\r\n 0.1235E-03|\r\n"},
      {"(' A',I3,/,2X,F6.2,/,/,E11.4,'|')", V{7}, " A  7\r\n  \r\n"},
      {"(I3,/,I3)", V{1}, "  1\r\n\r\n"},
      {"(2(1X,F4.1),0X,I2)", V{1.25, 99.96, 5}, "  1.2 **** 5\r\n"},
      {"(I4,F5.0,E8.1)", V{2.0, 7, -0.5}, "****   7.-0.5E+00\r\n"},
      {"(3('ab'),I0,F0.2)", V{1, 2.0}, "ababab\r\n"},
  };
  std::vector<padsolve::RecordFormat> compiled;
  for (const Case& c : cases) compiled.emplace_back(c.format);
  for (int pass = 0; pass < 3; ++pass)
    for (size_t i = 0; i < std::size(cases); ++i) {
      std::string byText = "prior\r\n", byHandle = byText;
      padsolve::AppendRecords(byText, cases[i].format, cases[i].values, "\r\n");
      compiled[i].Append(byHandle, cases[i].values, "\r\n");
      EXPECT_EQ(byText, std::string("prior\r\n") + cases[i].want) << cases[i].format;
      EXPECT_EQ(byHandle, byText) << cases[i].format;
    }
  std::string out;
  EXPECT_THROW(compiled[2].Append(out, V{1, 2, 3}, "\n"), std::logic_error);
  EXPECT_THROW(padsolve::RecordFormat("(I3"), std::logic_error);
  EXPECT_THROW(padsolve::RecordFormat("(Q3)"), std::logic_error);
}
