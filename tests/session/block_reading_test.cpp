// The block toolkit's shared readers: member values as typed, the bar-in-use
// list, whole numbers and bar diameters, whole-key and prefix comparisons.
#include <gtest/gtest.h>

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
