// One rule for a report's name on every page: a plain file name that the
// record holds, and never one of the program's own files. Output says so
// when no editor starts.
#include <gtest/gtest.h>

#include <string>

#include "member_core.h"
#include "test_support.h"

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

// A report that exists but no editor starts (none set, no desktop program
// for text files): Output says so and names VAREK_EDITOR, never nothing.
TEST(ReportFileName, OutputWithoutAnEditorSaysHowToSetOne) {
  testing_support::TempDir dir;
  const std::string path = dir / "SlabOutput.txt";
  testing_support::WriteFile(path, "report\r\n");
  auto& services = testing_support::TestServices();
  services.editor.result = false;
  pages::OpenReport(path);
  ASSERT_EQ(services.editor.opened.size(), 1u);
  const auto told = services.messages.Texts();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].rfind(path + "\nNo text editor could be started", 0), 0u) << told[0];
  EXPECT_NE(told[0].find("VAREK_EDITOR"), std::string::npos);
  services.editor.result = true;
  services.messages.shown.clear();
  pages::OpenReport(path);
  EXPECT_TRUE(services.messages.Texts().empty());
}
