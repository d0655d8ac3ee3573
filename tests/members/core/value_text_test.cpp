// What an edit shows for a value: six significant digits at most, plain
// decimals, whole numbers whole, and a typed value read back as typed.
#include <gtest/gtest.h>

#include "member_core.h"

TEST(ValueText, SixSignificantDigitsWithoutFloatNoise) {
  struct Case {
    float value;
    const char* shown;
  } cases[] = {
      {0.417f, "0.417"},          {706.21936f, "706.219"},   {50000000.0f, "50000000"},
      {0.00005f, "0.00005"},      {-0.0f, "0"},              {1234.5678f, "1234.57"},
      {-40.25f, "-40.25"},        {1e-9f, "0.000000001"},    {99999.5f, "99999.5"},
      {3.5e9f, "3500000000"},     {0.1f, "0.1"},             {568.39268f, "568.393"},
  };
  for (const auto& c : cases) EXPECT_EQ(pages::FormatReal(c.value), c.shown) << c.value;
  // Typed texts of up to six digits come back as typed.
  for (const char* typed : {"0.417", "4.5", "0.23", "999999", "12.3456", "0.001"})
    EXPECT_EQ(pages::FormatReal(pages::ParseReal(typed)), typed);
}
