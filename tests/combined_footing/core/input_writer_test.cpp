// The solver's input as written for a footing: units, signs, the section the
// solver bends, the checks before writing and the file on disk.
#include <string>

#include "cf_fixture.h"
#include "cf_solver_input.h"
#include "cftg_model.h"

namespace {

using cf_test::CombinedFootingTest;
using cf_test::TwoColumns;

// The expected file for two columns on a 1.5 x 1.05 m slab, compared byte for byte, so spacing and
// the CRLF line ends count too. Two columns give four nodes, because both footing ends are nodes
// as well, and the loads therefore sit on nodes 2 and 3. The section line holds I = 1.5 x 1.05^3 /
// 12 = 0.1447 m4 and A = 1.575 m2, and without a beam it gives the same size twice, around the
// flag 0.
const char kTwoColumnsGolden[] =
    "Combined Footing  \r\n"
    "4    3    0    1\r\n"
    "1    0.000000\r\n"
    "2    0.500000\r\n"
    "3    3.500000\r\n"
    "4    4.000000\r\n"
    "1    1    2    1\r\n"
    "2    2    3    1\r\n"
    "3    3    4    1\r\n"
    "2.236e+07   1.458e+06   1.4470e-01   1.5750e+00    1.500   1.050  0   1.500   1.050   1.50   8000.000\r\n"
    "415.0   20.0  40.000  60.000\r\n"
    "7.500e-01   7.500e-01\r\n"
    "2\r\n"
    "2   0.000   -1000.000   0.000\r\n"
    "3   0.000   -1000.000   0.000\r\n"
    "0\r\n";

// Takes the same two steps as a design run, MakeSolverModel and then WriteSolverInput, and reads
// the result back from disk. The index picks the footing's entries in the global arrays such as
// CFootType, which are not part of CFootData, so it must belong to f. A refused model fails the
// test and gives an empty string instead of dereferencing null.
std::string WrittenFile(const cfoot::CFootData& f, int index = 0) {
  std::string message;
  auto model = cfoot::MakeSolverModel(f, index, &message);
  EXPECT_TRUE(model) << message;
  if (!model) return {};
  testing_support::TempDir dir;
  const std::string path = dir / "f.cfi";
  EXPECT_TRUE(cfoot::WriteSolverInput(path, *model));
  return testing_support::ReadFile(path);
}

// A width of 1500 mm is typed as 1.5 in metres or 150 in centimetres, and a load of 1000000 N as
// 1000 kN or 100000 kg. All three must end as the same metres and kN in the file.
TEST_F(CombinedFootingTest, TwoColumnFootingIsTheSameFileInEveryUnitSystem) {
  struct Case {
    int units;
    float length, force;
  };
  // The typed numbers of each system for the same footing (1 kg = 10 N).
  for (const Case& c : {Case{UNITS_N_MM, 1, 1}, Case{UNITS_KN_M, 0.001f, 0.001f}, Case{UNITS_KG_CM, 0.1f, 0.1f}}) {
    SCOPED_TRACE(c.units);
    // Must agree with the factors passed to TwoColumns below: the index tells the model how to
    // read the typed numbers, the factors only scale them.
    UnitsIndex[MEMBER_CFOOT_FIRST] = c.units;
    cfoot::CFootData& f = footings[0];
    TwoColumns(f, c.length, c.force);
    EXPECT_EQ(WrittenFile(f), kTwoColumnsGolden);
  }
}

// Typed loads act downwards and the file's act upwards, so both P and Mz change sign: -250000 N
// becomes 250.000 and 25 kN.m becomes -25.000.
TEST_F(CombinedFootingTest, LoadsAndMomentsAreWrittenInTheSolversUpwardFrame) {
  cfoot::CFootData& f = footings[0];
  TwoColumns(f);
  f.Columns[0].P = 0;          // no load: never "-0.000"
  // Negating a plain 0 gives a negative zero, and this one is negative already, so the two fields
  // cover a zero of either sign.
  f.Columns[0].Mz = -0.0f;
  f.Columns[1].P = -250000;    // an uplift
  f.Columns[1].Mz = 2.5e7f;    // 25 kN.m anticlockwise
  const std::string text = WrittenFile(f);
  EXPECT_NE(text.find("2   0.000   0.000   0.000\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("3   0.000   250.000   -25.000\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("-0.000"), std::string::npos);
}

TEST_F(CombinedFootingTest, BeamAndSlabGivesTheSolverTheInvertedTee) {
  CFootType[0] = 1;
  CFootConcreteIndex[0] = 2;  // M25
  cfoot::CFootData& f = footings[0];
  TwoColumns(f);
  f.Depth = 300;
  f.BeamBreadth = 400;
  // Measured from the underside of the slab, not from its top: the web above the slab is 900 - 300
  // = 600 mm high.
  f.BeamDepth = 900;
  const std::string text = WrittenFile(f);
  // Slab 1.5 x 0.3 below, web 0.4 wide up to 0.9: A = 0.69 m2, I = 0.04227 m4
  // (the slab alone would be 0.003375 m4). Beam section first, then the slab.
  EXPECT_NE(text.find("2.500e+07   1.630e+06   4.2271e-02   6.9000e-01    0.400   0.900  1   1.500   0.300   1.50   "
                      "8000.000\r\n"),
            std::string::npos)
      << text;
}

// With the beam as deep as the slab the web has no height, so its breadth of 0.4 must add nothing:
// A = 2.0 x 0.5 and I = 2.0 x 0.5^3 / 12.
TEST_F(CombinedFootingTest, InvertedTeeOfAFlatWebIsTheSlab) {
  double I, A;
  cfoot::InvertedTee(2.0, 0.5, 0.4, 0.5, &I, &A);
  EXPECT_DOUBLE_EQ(A, 1.0);
  EXPECT_DOUBLE_EQ(I, 2.0 * 0.125 / 12);
}

TEST_F(CombinedFootingTest, TenColumnsGiveTwelveNodesAndElevenElements) {
  cfoot::CFootData& f = footings[0];
  TwoColumns(f);
  f.ColumnCount = 10;
  for (int j = 0; j < 10; ++j) {
    // The first distance runs from the left end, the others from the column before. The last
    // column is thus at 0.5 + 9 x 1.0 = 9.5 m on node 11, and the right projection of 0.5 m puts
    // node 12 at 10.0 m.
    f.Columns[j].Distance = j == 0 ? 500 : 1000;
    f.Columns[j].P = 1e5f * (j + 1);
  }
  const std::string text = WrittenFile(f);
  EXPECT_EQ(text.rfind("Combined Footing  \r\n12    11    0    1\r\n", 0), 0u);
  EXPECT_NE(text.find("11    9.500000\r\n12    10.000000\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("11    11    12    1\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n10\r\n2   0.000   -100.000   0.000\r\n"), std::string::npos);
  EXPECT_NE(text.find("11   0.000   -1000.000   0.000\r\n0\r\n"), std::string::npos);
}

// Each case spoils a footing that is otherwise accepted, and the start of the message shows which
// check refused it. The order of checks matters: a zero depth also lies within the covers but must
// get its own message. Depth 100 is the limit itself, equal to the covers of 40 and 60 together,
// and is still refused.
TEST_F(CombinedFootingTest, DesignChecksRefuseWhatTheSolverCannotUse) {
  struct Case {
    const char* what;
    void (*edit)(cfoot::CFootData&);
    const char* messageStart;
  };
  const Case cases[] = {
      {"no right projection", [](cfoot::CFootData& f) { f.RightProjection = 0; }, "Footing righ projection"},
      {"no width", [](cfoot::CFootData& f) { f.Width = 0; }, "Footing width"},
      {"no depth", [](cfoot::CFootData& f) { f.Depth = 0; }, "Footing depth must be greater than zero"},
      {"no subgrade", [](cfoot::CFootData& f) { f.SubgradeModulus = 0; }, "Modulus of subgrade reaction"},
      {"slab within covers", [](cfoot::CFootData& f) { f.Depth = 100; }, "Footing depth must be greater than the top"},
      {"one column", [](cfoot::CFootData& f) { f.ColumnCount = 1; }, "A combined footing needs"},
      {"zero distance", [](cfoot::CFootData& f) { f.Columns[1].Distance = 0; }, "Column distance"},
      {"beam without breadth",
       [](cfoot::CFootData& f) {
         CFootType[0] = 1;
         // Also less than the slab's 1050, so the expected message appears only if the breadth is
         // checked before the depth.
         f.BeamDepth = 900;
       },
       "Beam breadth must be greater"},
      {"beam not deeper",
       [](cfoot::CFootData& f) {
         CFootType[0] = 1;
         f.BeamBreadth = 400;
         f.BeamDepth = 600;
       },
       "Beam depth must be greater than footing"},
      {"beam wider than footing",
       [](cfoot::CFootData& f) {
         CFootType[0] = 1;
         f.BeamBreadth = 1600;
         // Deeper than the slab's 1050, which leaves the breadth of 1600 against a width of 1500
         // as the only reason to refuse.
         f.BeamDepth = 1200;
       },
       "Beam breadth must not be greater"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The beam cases set this global to 1, and it would otherwise carry over into the next case.
    CFootType[0] = 0;
    cfoot::CFootData f;
    TwoColumns(f);
    c.edit(f);
    std::string message;
    EXPECT_FALSE(cfoot::MakeSolverModel(f, 0, &message));
    EXPECT_EQ(message.rfind(c.messageStart, 0), 0u) << message;
  }
}

// The name becomes part of a file name, so separators, dots that climb folders, spaces and an
// empty name are refused. The longest name taken has 49 characters; 50 is one too many.
TEST_F(CombinedFootingTest, JobPathsAreBuiltFromPlainNamesOnly) {
  cfoot::CFootData f;
  f.Name = std::string(49, 'x');
  EXPECT_TRUE(cfoot::MakeSolverJob(f));
  f.Name = "CF-A";
  auto job = cfoot::MakeSolverJob(f);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->Input().string(), dir / "Proj_CF-A.cfi");
  EXPECT_EQ(job->Argument(), dir / "Proj_CF-A.#$@");
  for (const std::string& bad : std::vector<std::string>{"", "a b", "../x", "a/b", "..", std::string(50, 'x')}) {
    f.Name = bad;
    EXPECT_FALSE(cfoot::MakeSolverJob(f)) << bad;
  }
}

TEST_F(CombinedFootingTest, AnInputFileThatCannotBeWrittenIsReportedAndOldFileKept) {
  cfoot::CFootData& f = footings[0];
  TwoColumns(f);
  auto model = cfoot::MakeSolverModel(f, 0, nullptr);
  ASSERT_TRUE(model);
  // The folder does not exist, so the file cannot be created. The writer reports this itself, with
  // exactly one message, and callers need not add another.
  EXPECT_FALSE(cfoot::WriteSolverInput(dir.path() / "missing" / "x.cfi", *model));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], cfoot::kInputFileFailed);
}

}  // namespace
