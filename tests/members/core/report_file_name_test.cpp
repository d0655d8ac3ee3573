// One rule for a report's name on every page: a plain file name that the
// record holds, and never one of the program's own files.
#include <gtest/gtest.h>

#include <string>

#include "member_core.h"

TEST(ReportFileName, APlainNameThatIsNotTheProgramsOwnFile) {
  struct Case {
    std::string name;
    bool ok;
  } cases[] = {
      {"BeamOutput.txt", true},  {"", false},         {"Beam Output.txt", false},    {"a/b.txt", false},
      {"a\\b.txt", false},      {"..txt", true},     {std::string(99, 'a'), true}, {std::string(100, 'a'), false},
      {".", false},              {"..", false},       {"Tower.kpj.txt", true},
      // The program's own files, in any mixture of capitals.
      {"Tower.kpj", false},      {"Tower.vkd", false}, {"Tower_F1.cfi", false},     {"Tower_F1.cfo", false},
      {"Tower_F1.cff", false},   {"BeamStirrup.stp", false}, {"Tower.KPJ", false},  {"Tower.VkD", false},
  };
  for (const auto& c : cases) EXPECT_EQ(pages::IsReportFileName(c.name), c.ok) << c.name;
}
