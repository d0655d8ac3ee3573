// The block toolkit: the writer's reals, and the shared readers: member values
// as typed, the bar-in-use list, whole numbers and bar diameters, whole-key and
// prefix comparisons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "session_block.h"
#include "tables.h"
#include "test_support.h"

namespace {

const shell::BlockFrame kFrame{"BeginTestData", 13, "EndTestData", 11, "Error reading test data."};

// A block "Key" with the given value lines, read by `read`; true when the
// whole block read without damage.
template <class Read>
bool ReadBlock(const std::string& values, Read read) {
  std::istringstream in("BeginTestData\nKey\n" + values + "EndTestData\n");
  shell::SessionReader reader(in);
  shell::BlockReading r(reader, kFrame, 0);
  while (r.NextKey())
    if (r.Is("Key")) read(r);
  return r.Finish();
}

}  // namespace

// Any finite number a float holds is a member value as saved, whatever the
// edit's range; what a float cannot hold, a word or a wrong count is damage
// and stores nothing of the line.
TEST(BlockReading, TypedValuesAreTakenWhenAFloatHoldsThem) {
  struct Case {
    const char* line;
    bool ok;
    float first;
  } cases[] = {
      {"-300 1.2", true, -300},
      {"3.4e38 0", true, 3.4e38f},
      {"-340282346638528859811704183484516925440.000000 0", true, -FLT_MAX},
      {"1e39 0", false, 7},
      {"nan 0", false, 7},
      {"wide 0", false, 7},
      {"1 2 3", false, 7},
  };
  for (const Case& c : cases) {
    testing_support::TestServices().messages.shown.clear();
    float a = 7, b = 7;
    float* to[2] = {&a, &b};
    EXPECT_EQ(ReadBlock(std::string(c.line) + "\n", [&](shell::BlockReading& r) { r.Typed(to, 2); }), c.ok)
        << c.line;
    EXPECT_EQ(a, c.first) << c.line;
    EXPECT_EQ(testing_support::TestServices().messages.shown.size(), c.ok ? 0u : 1u) << c.line;
  }
}

// The bar-in-use list is stored whole or not at all, and never leaves every
// bar out of use; a short list keeps the flags after it.
TEST(BlockReading, BarFlagsKeepAtLeastOneBarInUse) {
  struct Case {
    const char* lines;
    bool ok;
    int flags[4];
  } cases[] = {
      {"0\n1\n0\n1\n", true, {0, 1, 0, 1}},
      {"0\n0\n", true, {0, 0, 1, 1}},  // short: the flags after it stay
      {"0\n0\n0\n0\n", false, {1, 1, 1, 1}},
      {"1\n2\n", false, {1, 1, 1, 1}},
      {"", true, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    int flags[4] = {1, 1, 1, 1};
    EXPECT_EQ(ReadBlock(c.lines, [&](shell::BlockReading& r) { r.BarFlags(flags, 4); }), c.ok) << c.lines;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(flags[i], c.flags[i]) << c.lines << " flag " << i;
  }
}

TEST(BlockReading, WholeNumbersAndBarDiameters) {
  int out = -1;
  EXPECT_TRUE(shell::Whole(75, {10, 75}, out));
  EXPECT_EQ(out, 75);
  for (double v : {9.0, 76.0, 12.5, -0.5})
    EXPECT_FALSE(shell::Whole(v, {10, 75}, out)) << v;
  EXPECT_EQ(out, 75);
  for (int d : BarDiameters) EXPECT_TRUE(shell::IsBarDiameter(d)) << d;
  for (double d : {0.0, 9.0, 16.5, 100.0}) EXPECT_FALSE(shell::IsBarDiameter(d)) << d;
}

// Is compares the whole key; IsPrefix only the characters the format fixes.
TEST(BlockReading, WholeKeysAndDeliberatePrefixes) {
  struct Case {
    const char* line;
    bool whole, prefix;
  } cases[] = {
      {"ColumnParam", true, true},
      {"ColumnParX", false, true},
      {"ColumnPar", false, true},
      {"ColumnPa", false, false},
  };
  for (const Case& c : cases) {
    std::istringstream in(std::string("BeginTestData\n") + c.line + "\nEndTestData\n");
    shell::SessionReader reader(in);
    shell::BlockReading r(reader, kFrame, 0);
    ASSERT_TRUE(r.NextKey());
    EXPECT_EQ(r.Is("ColumnParam"), c.whole) << c.line;
    EXPECT_EQ(r.IsPrefix("ColumnParam", 9), c.prefix) << c.line;
  }
}

// Reals are written with the fewest decimals, at least six, that read back
// as the same number: ordinary values keep the "%f" form, small ones keep
// their digits.
TEST(SessionReals, FewestDecimalsThatReadBack) {
  struct Case {
    double value;
    int least;
    const char* text;
  } cases[] = {
      {0.12f, 6, "0.120000"},
      {1500.0f, 6, "1500.000000"},
      {0.00002f, 6, "0.000020"},
      {0.0000185f, 6, "0.0000185"},
      {-2.5e-7f, 6, "-0.00000025"},
      {1e-10f, 6, "0.0000000001"},
      {0.1, 6, "0.100000"},                 // a double
      {1.0 / 3, 6, "0.3333333333333333"},  // a double needs its 16 digits
      {0.125f, 2, "0.125"},
      {1.5f, 2, "1.50"},
      {0, 6, "0.000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(shell::FixedRoundTrip(c.value, c.least), c.text) << c.value;
  // Any float, from the smallest to the largest, reads back as itself.
  for (float v : {1.17549435e-38f, 1.4e-45f, 3.4028235e38f, 0.0000185f, 123456.79f, 9.999999e-5f, 7.0e-7f}) {
    const std::string text = shell::FixedRoundTrip(v, 6);
    EXPECT_EQ(static_cast<float>(std::strtod(text.c_str(), nullptr)), v) << text;
  }
  EXPECT_EQ(shell::FixedRoundTrip(1.0 / 3, 6).size(), 18u);
}
