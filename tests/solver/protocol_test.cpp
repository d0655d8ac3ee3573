// The Padsolve program as its caller sees it: argument, console lines, exit
// status, report and result files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "footing_model.h"
#include "solver_run.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

struct Result {
  std::string console;
  int status = -1;
};

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

Result RunPadsolve(const std::vector<std::string>& args) {
  std::string cmd = Quote(PADSOLVE_EXE);
  for (const std::string& a : args) cmd += " " + Quote(a);
  cmd += " 2>&1";
  Result r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.console.append(buf, n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

std::string Fixture(const char* name) { return ReadFile(std::string(SOLVER_TEST_DATA) + "/" + name); }

std::string Pad(const std::string& name) { return name + std::string(name.size() < 150 ? 150 - name.size() : 0, ' '); }

std::string FileLines(const std::string& base) {
  return " Input File:\n " + Pad(base + ".cfi") + "\n Output File:\n " + Pad(base + ".cfo") +
         "\n Result File:\n " + Pad(base + ".cff") + "\n";
}

std::string WithInput(const std::string& replace, const std::string& by) {
  std::string t = Fixture("two_columns.cfi");
  if (!replace.empty()) t.replace(t.find(replace), replace.size(), by);
  return t;
}

TEST(SolverProtocol, ArgumentAndInputCases) {
  struct Case {
    const char* name;
    std::string input;  // empty: no input file
    std::string lastConsole;
    int status;
    bool report;      // a report is written
    std::string reportLine;  // a line the report ends with (when given)
  };
  const Case cases[] = {
      {"complete run", Fixture("two_columns.cfi"), " Finished Analysis and Design.\n", 0, true,
       " *** END OF COMBINED FOOTING ANALYSIS '& DESIGN RESULTS ***"},
      {"missing input", "", " * * * ERROR INPUT file does not exists\n", 1, false, ""},
      {"81 nodes", WithInput("4    3    0    1", "81    3    0    1"),
       " * * * ERROR Number of Restrained nodes exceeds 80\n", 1, true,
       " * * * ERROR Number of Restrained nodes exceeds 80"},
      {"401 nodes", WithInput("4    3    0    1", "401    3    0    1"),
       " * * * ERROR Number of Nodes exceeds 400\n", 1, true, " * * * ERROR Number of Nodes exceeds 400"},
      {"1001 elements", WithInput("4    3    0    1", "4  1001  0  1"),
       " * * * ERROR Number of Elements exceeds 1000\n", 1, true, ""},
      {"81 fixed", WithInput("4    3    0    1", "4 3 81 1"),
       " * * * ERROR Number of Nodes with fixed disp. exceeds 80\n", 1, true, ""},
      {"26 materials", WithInput("4    3    0    1", "4 3 0 26"),
       " * * * ERROR Number of Material property sets exceeds 25\n", 1, true, ""},
      {"no node", WithInput("4    3    0    1", "0    3    0    1"),
       " * * * ERROR Atleast one restrained node required \n", 1, true,
       " * * * ERROR Atleast one restrained node required "},
      {"node beyond count", WithInput("4    4.000000", "5    4.000000"),
       " * * * ERROR in Node Data of the Node    5\n", 1, true, " * * * ERROR in Node Data of the Node    5"},
      {"element beyond count", WithInput("3    3    4    1", "4    3    4    1"),
       " * * * ERROR in Material no. of Element    4\n", 1, true, " * * * ERROR in Material no. of Element    4"},
      {"zero subgrade modulus", WithInput("1.50   8.000", "1.50   0.000"),
       " * * * ERROR Subgrade modulus of Material    1 must be greater than zero\n", 1, true, ""},
      {"zero footing breadth", WithInput("0   1.500   0.600   1.50", "0   0.000   0.600   1.50"),
       " * * * ERROR Footing breadth of Material    1 must be greater than zero\n", 1, true, ""},
      {"zero E", WithInput("2.549e+07   1.662e+06", "0   1.662e+06"),
       " * * * ERROR E x I of Material    1 must be greater than zero\n", 1, true, ""},
      {"reversed element", WithInput("2    2    3    1", "2    3    2    1"),
       " * * * ERROR Element    2 has zero or negative length: its node j must lie to the right of node i\n", 1,
       true, ""},
      {"coincident nodes", WithInput("3    3.500000", "3    0.500000"),
       " * * * ERROR Element    2 has zero or negative length: its node j must lie to the right of node i\n", 1,
       true, ""},
      {"lambda L too large", WithInput("4    4.000000", "4    9000.000000"),
       "exceeds 25, beyond which its results lose the balance of the loads; divide it into shorter elements\n", 1,
       true, ""},
      {"element of unknown material", WithInput("2    2    3    1", "2    2    3    2"),
       " * * * ERROR in Element Data: material of element    2 is outside 1 to the number of materials\n", 1,
       true, ""},
      {"load on unknown node", WithInput("3   0.000   1000.000", "7   0.000   1000.000"),
       " * * * ERROR in Nodal Load Data: node    7 is outside 1 to the number of nodes\n", 1, true, ""},
      {"input ends early", WithInput("\n0\n", "\n"),
       " * * * ERROR End of input file before the element-load count was complete\n", 1, true, ""},
      {"unreadable number", WithInput("2    0.500000", "2    0.5x0000"),
       " * * * ERROR Unreadable number \"0.5x0000\" in the node records, line 4\n", 1, true, ""},
      // Absurd but finite design data: refused before any steel is designed.
      {"negative top cover", WithInput("50.000  75.000", "-50.000  75.000"),
       " * * * ERROR Top and bottom covers must be greater than zero\n", 1, true, ""},
      {"zero bottom cover", WithInput("50.000  75.000", "50.000  0"),
       " * * * ERROR Top and bottom covers must be greater than zero\n", 1, true, ""},
      {"top cover as deep as the section", WithInput("50.000  75.000", "600.000  75.000"),
       " * * * ERROR Section depth of Material    1 must exceed the top cover\n", 1, true, ""},
      {"bottom cover deeper than the section", WithInput("50.000  75.000", "50.000  700.000"),
       " * * * ERROR Section depth of Material    1 must exceed the bottom cover\n", 1, true, ""},
      {"fck almost zero", WithInput("415.0   20.0", "415.0   1e-300"),
       " * * * ERROR Fck must lie between 10 and 100 N/mm2\n", 1, true, ""},
      {"fck above 100", WithInput("415.0   20.0", "415.0   100.5"),
       " * * * ERROR Fck must lie between 10 and 100 N/mm2\n", 1, true, ""},
      {"fy below 200", WithInput("415.0   20.0", "199.0   20.0"),
       " * * * ERROR Fy must lie between 200 and 600 N/mm2\n", 1, true, ""},
      {"fy far above 600", WithInput("415.0   20.0", "1e300   20.0"),
       " * * * ERROR Fy must lie between 200 and 600 N/mm2\n", 1, true, ""},
      {"grades at their limits", WithInput("415.0   20.0", "600.0   100.0"), " Finished Analysis and Design.\n", 0,
       true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string base = dir / "Project_F1";
    if (!c.input.empty()) WriteFile(base + ".cfi", c.input);
    const Result r = RunPadsolve({base + ".#$@"});
    EXPECT_EQ(r.status, c.status);
    ASSERT_EQ(r.console.rfind(FileLines(base), 0), 0u) << r.console;
    const std::string rest = r.console.substr(FileLines(base).size());
    EXPECT_TRUE(rest.size() >= c.lastConsole.size() &&
                rest.compare(rest.size() - c.lastConsole.size(), std::string::npos, c.lastConsole) == 0)
        << rest;
    if (c.status != 0) {
      EXPECT_EQ(r.console.find("Finished Analysis and Design."), std::string::npos);
    }
    EXPECT_EQ(fs::exists(base + ".cfo"), c.report);
    EXPECT_EQ(fs::exists(base + ".cff"), c.status == 0);
    if (c.report && !c.reportLine.empty()) {
      const std::string report = ReadFile(base + ".cfo");
      const std::string tail = c.reportLine + "\r\n";
      EXPECT_EQ(report.compare(report.size() - tail.size(), std::string::npos, tail), 0) << report;
    }
    // The model's own errors stand in the report too.
    if (c.report && c.status != 0) {
      const std::string last = rest.substr(rest.rfind('\n', rest.size() - 2) + 1);
      EXPECT_NE(ReadFile(base + ".cfo").find(last.substr(0, last.size() - 1)), std::string::npos);
    }
  }
}

TEST(SolverProtocol, ArgumentForms) {
  {
    const Result r = RunPadsolve({});
    EXPECT_EQ(r.console, " No Input arguments. Job Aborted Error 1\n");
    EXPECT_EQ(r.status, 1) << "an aborted run exits non-zero";
  }
  TempDir dir;
  // A deep folder: the whole path is used, and trailing blanks are trimmed.
  fs::path deep = dir.path();
  for (int i = 0; i < 8; ++i) deep /= "a_rather_long_folder_name_" + std::to_string(i);
  fs::create_directories(deep);
  const std::string base = (deep / "Project_F1").string();
  ASSERT_GT(base.size(), 150u);
  WriteFile(base + ".cfi", Fixture("two_columns.cfi"));
  {
    const Result r = RunPadsolve({base + ".#$@   "});
    EXPECT_EQ(r.console, FileLines(base) + " Finished Analysis and Design.\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(fs::exists(base + ".cff"));
  }
  for (const std::string& arg : {base, base + ".#$@x", base + ".cfi", std::string(".#$@")}) {
    const Result r = RunPadsolve({arg});
    EXPECT_EQ(r.status, 1) << arg;
    EXPECT_EQ(r.console,
              " * * * ERROR The argument must be the path of the footing's files ending in .#$@\n");
  }
}

// A failed run removes an earlier run's result file, and writes no other.
TEST(SolverProtocol, FailedRunLeavesNoResultFile) {
  TempDir dir;
  const std::string base = dir / "P_F2";
  WriteFile(base + ".cfi", Fixture("two_columns.cfi"));
  ASSERT_EQ(RunPadsolve({base + ".#$@"}).status, 0);
  ASSERT_TRUE(fs::exists(base + ".cff"));
  WriteFile(base + ".cfi", WithInput("1.50   8.000", "1.50   -8.000"));
  const Result r = RunPadsolve({base + ".#$@"});
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(fs::exists(base + ".cff"));
  EXPECT_FALSE(fs::exists(base + ".cff.tmp"));
  // A report that cannot be written is a failure too.
  fs::create_directory(base + ".cfo.dir");
  WriteFile(base + ".cfi", Fixture("two_columns.cfi"));
  fs::remove(base + ".cfo");
  fs::create_directory(base + ".cfo");
  const Result w = RunPadsolve({base + ".#$@"});
  EXPECT_EQ(w.status, 1);
  EXPECT_NE(w.console.find(" * * * ERROR OUTPUT file cannot be written"), std::string::npos);
  EXPECT_EQ(w.console.find("Finished"), std::string::npos);
  EXPECT_FALSE(fs::exists(base + ".cff"));
}

// Another user of a shared project folder plants links under the names the
// run writes: neither the link's target nor anything else outside the three
// files is ever written, and the result never becomes a link.
TEST(SolverProtocol, PlantedLinksAreNeverWrittenThrough) {
  TempDir dir;
  const std::string base = dir / "P_F1";
  WriteFile(base + ".cfi", Fixture("two_columns.cfi"));
  const std::string victim = dir / "victim.txt";
  WriteFile(victim, "precious");
  fs::create_symlink(victim, base + ".cff.tmp");
  const Result r = RunPadsolve({base + ".#$@"});
  EXPECT_EQ(r.status, 0) << r.console;
  EXPECT_EQ(ReadFile(victim), "precious");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(base + ".cff")));
  EXPECT_EQ(ReadFile(base + ".cff").size(), 3u * 11u * 64u);

  // A link at the result's own name is removed, not followed.
  fs::remove(base + ".cff");
  fs::create_symlink(victim, base + ".cff");
  EXPECT_EQ(RunPadsolve({base + ".#$@"}).status, 0);
  EXPECT_EQ(ReadFile(victim), "precious");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(base + ".cff")));

  // A link at the report's name is refused.
  fs::create_symlink(victim, base + ".cfo.new");
  fs::rename(base + ".cfo.new", base + ".cfo");
  const Result w = RunPadsolve({base + ".#$@"});
  EXPECT_EQ(w.status, 1);
  EXPECT_NE(w.console.find(" * * * ERROR OUTPUT file cannot be written"), std::string::npos);
  EXPECT_EQ(ReadFile(victim), "precious");
  EXPECT_FALSE(fs::exists(base + ".cff"));

  EXPECT_EQ(testing_support::NamesUnder(dir.path()),
            (std::vector<std::string>{"P_F1.cff.tmp", "P_F1.cfi", "P_F1.cfo", "victim.txt"}));
}

// Only a regular file or a link under the result's name is removed: a folder
// there stops the run, and is left as it is.
TEST(SolverProtocol, AFolderAtTheResultsNameStopsTheRun) {
  TempDir dir;
  const std::string base = dir / "P_F1";
  WriteFile(base + ".cfi", Fixture("two_columns.cfi"));
  fs::create_directory(base + ".cff");
  const Result r = RunPadsolve({base + ".#$@"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.console, FileLines(base) + " * * * ERROR The earlier RESULT file cannot be removed\n");
  EXPECT_TRUE(fs::is_directory(base + ".cff"));
}

// An input that is a FIFO (opening it waits for a writer), a link to /dev/zero
// (it never ends), or a file with an endless line is refused at once.
TEST(SolverProtocol, SpecialAndEndlessInputsAreRefused) {
  TempDir dir;
  const std::string base = dir / "P_F1";
  for (const char* kind : {"fifo", "zero", "endless line"}) {
    SCOPED_TRACE(kind);
    fs::remove(base + ".cfi");
    if (std::string(kind) == "fifo") {
      ASSERT_EQ(mkfifo((base + ".cfi").c_str(), 0600), 0);
    }
    if (std::string(kind) == "zero") fs::create_symlink("/dev/zero", base + ".cfi");
    if (std::string(kind) == "endless line") WriteFile(base + ".cfi", std::string((1 << 20) + 10, ' ') + "\n");
    const Result r = RunPadsolve({base + ".#$@"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.console, FileLines(base) + " * * * ERROR INPUT file cannot be read\n");
    EXPECT_FALSE(fs::exists(base + ".cfo"));
  }
}

std::string WithoutRunDate(std::string report) {
  return std::regex_replace(report, std::regex(" Run on [0-9: -]+\r\n"), " Run on <date>\r\n");
}

// A run writes its report over an earlier, longer one in the same folder:
// nothing of the earlier report is left behind it, whether the run completes
// or stops with an error; a stopped run leaves no result file, whole or
// partial, under any name.
TEST(SolverProtocol, ARunLeavesNothingOfALongerEarlierReport) {
  TempDir dir;
  const std::string base = dir / "Project_F1";
  const std::string fresh = dir / "Fresh_F1";
  struct Step {
    const char* name;
    std::string input;
  };
  // A section whose compression steel cannot be designed stops the run after
  // every station's result has been formed and handed over.
  const solver_test::FootingModel inadequate = solver_test::InadequateSection();
  const Step steps[] = {
      {"complete run", Fixture("two_columns.cfi")},
      {"run stopped by the model", WithInput("1.50   8.000", "1.50   0.000")},
      {"run stopped after its results were formed", inadequate.Text()},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    WriteFile(base + ".cfi", solver_test::LargestModel());
    ASSERT_EQ(RunPadsolve({base + ".#$@"}).status, 0);
    ASSERT_GT(fs::file_size(base + ".cfo"), 1000000u);
    WriteFile(base + ".cfi", step.input);
    WriteFile(fresh + ".cfi", step.input);
    const int status = RunPadsolve({base + ".#$@"}).status;
    EXPECT_EQ(RunPadsolve({fresh + ".#$@"}).status, status);
    EXPECT_EQ(WithoutRunDate(ReadFile(base + ".cfo")), WithoutRunDate(ReadFile(fresh + ".cfo")));
    EXPECT_EQ(fs::exists(base + ".cff"), status == 0);
    if (step.input == inadequate.Text()) {
      EXPECT_EQ(status, 1);
    }
  }
  EXPECT_EQ(testing_support::NamesUnder(dir.path()),
            (std::vector<std::string>{"Fresh_F1.cfi", "Fresh_F1.cfo", "Project_F1.cfi", "Project_F1.cfo"}));
}

TEST(SolverProtocol, ReportMatchesGoldenFixture) {
  TempDir dir;
  const std::string base = dir / "Project_F1";
  WriteFile(base + ".cfi", Fixture("two_columns.cfi"));
  ASSERT_EQ(RunPadsolve({base + ".#$@"}).status, 0);
  const std::string report = ReadFile(base + ".cfo");
  EXPECT_TRUE(std::regex_search(report, std::regex(" Run on [0-9]{2}-[0-9]{2}-[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\r\n")));
  EXPECT_EQ(WithoutRunDate(report), WithoutRunDate(Fixture("two_columns.cfo")));
}

// One 64-byte record of eight little-endian doubles per element and station.
TEST(SolverProtocol, ResultFileLayout) {
  TempDir dir;
  const std::string base = dir / "Project_F1";
  WriteFile(base + ".cfi", Fixture("two_columns.cfi"));
  ASSERT_EQ(RunPadsolve({base + ".#$@"}).status, 0);
  const std::string bytes = ReadFile(base + ".cff");
  ASSERT_EQ(bytes.size(), 3u * 11u * 64u);
  const auto records = padsolve::DecodeResults(bytes);
  ASSERT_EQ(records.size(), 33u);
  EXPECT_EQ(padsolve::EncodeResults(records), bytes);
  // The first double, assembled byte by byte from least significant.
  std::uint64_t u = 0;
  for (int b = 7; b >= 0; --b) u = (u << 8) | static_cast<unsigned char>(bytes[b]);
  double first;
  std::memcpy(&first, &u, 8);
  EXPECT_EQ(first, records[0].Pressure);
  EXPECT_NEAR(records[0].Pressure, 500.0, 0.02);
  EXPECT_NEAR(records[0].Deflection, 41.6673, 1e-4);  // node 1 in the displacement table
  for (int e = 0; e < 2; ++e) {
    EXPECT_NEAR(records[e * 11 + 10].Deflection, records[e * 11 + 11].Deflection, 1e-12 * 41.7);
    EXPECT_NEAR(records[e * 11 + 10].Pressure, records[e * 11 + 11].Pressure, 1e-12 * 500);
  }
  // The steel is signed by the moment its stretch is designed for: the
  // station's own, or at a free end (no moment) the hogging beside it.
  for (const auto& rec : records) {
    EXPECT_EQ(rec.AstL < 0, rec.MomentL < 0 || rec.MomentL == 0);
    EXPECT_GT(std::fabs(rec.AstL), 0.0);
  }
  EXPECT_NEAR(records[16].MomentL, 499.996, 1e-3);  // mid-span between the columns
  EXPECT_NEAR(records[16].AstL, 4491, 1);
}

}  // namespace
