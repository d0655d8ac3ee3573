// The report and the result bytes of whole runs, fixed to the byte: digests
// of what the solver wrote for the shipped two-column footing, the largest
// model and a table of varied models, taken when the report writer and the
// band solver were first written. Any change to either that moves a single
// byte of any of these runs fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "footing_model.h"
#include "solver_run.h"

namespace {

using solver_test::FootingModel;
using solver_test::LargestModel;
using solver_test::Nodes;

std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string ShippedExample() {
  std::ifstream in(std::string(SOLVER_TEST_DATA) + "/two_columns.cfi", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A footing of `spans` equal spans along `length` under a column load at
// every node, alternating in size, with a moment at every third node and a
// line load on every element.
FootingModel Loaded(double length, int spans, double load) {
  FootingModel m;
  m.x = Nodes(length, spans);
  for (int n = 1; n <= spans + 1; ++n)
    m.loads.push_back({n, load * (n % 2 ? 1.0 : 0.6), n % 3 == 0 ? 0.1 * load : 0.0});
  for (int e = 1; e <= spans; ++e)
    m.elementLoads.push_back({e, 0.05 * load, e % 2 ? 0.2 * load : 0.0});
  return m;
}

// A prescribed settlement of `value` at node `node` (the penalty path).
std::string WithSettlement(const FootingModel& m, int node, double value) {
  std::string text = m.Text();
  const size_t control = text.find('\n') + 1;
  const size_t fixedCount = text.find(" 0 1\n", control);
  text.replace(fixedCount, 5, " 1 1\n");
  char record[64];
  std::snprintf(record, sizeof record, "%d 0 %.17g 0\n", node, value);
  const std::string sides = "0.8 0.8\n";
  text.insert(text.find(sides) + sides.size(), record);
  return text;
}

struct Case {
  const char* name;
  std::function<std::string()> input;
  size_t reportSize;
  std::uint64_t report;
  size_t resultSize;
  std::uint64_t results;
};

std::vector<Case> Cases() {
  return {
      {"shipped two-column footing", ShippedExample, 8123, 0x229db9e0510cb68full, 2112,
       0xb0c70734576d959eull},
      {"largest model", [] { return LargestModel(1000); }, 1850300, 0xf0a6a6395b8a37b5ull, 704000,
       0xdb09434d0cc76972ull},
      {"80 nodes, 125 elements", [] { return LargestModel(125); }, 247800, 0xfe1914efd5ab4541ull,
       88000, 0xe40eed78f7ee5c1cull},
      {"80 nodes, 500 elements", [] { return LargestModel(500); }, 944800, 0x621a4638971d60fdull,
       352000, 0x68b638d4762d5c31ull},
      {"beam on a slab, light loads", [] { return Loaded(6.0, 6, 150.0).Text(); }, 14554,
       0xe2dba03aa7986b17ull, 4224, 0x36f115c9a7032c98ull},
      {"beam on a slab, heavy loads",
       [] {
         FootingModel m = Loaded(9.0, 12, 1800.0);
         m.D = 0.6;
         return m.Text();
       },
       26632, 0x541fa01192900a84ull, 8448, 0xff1cd46b31cfb097ull},
      {"flat slab without a beam",
       [] {
         FootingModel m = Loaded(4.5, 9, 400.0);
         m.type = 0;
         m.B = 1.8;
         m.D = 0.55;
         m.breadth = 1.8;
         return m.Text();
       },
       20593, 0x1e33447a9154d802ull, 6336, 0xefc7645c59cf517eull},
      {"soft soil, stiff beam, uneven spans",
       [] {
         FootingModel m = Loaded(0, 0, 700.0);
         m.x = {0.0, 0.35, 1.9, 2.05, 4.6, 5.0, 7.75, 8.1};
         m.loads.clear();
         m.elementLoads.clear();
         for (int n = 1; n <= 8; ++n)
           m.loads.push_back({n, n % 2 ? 900.0 : -35.0, n % 2 ? -60.0 : 45.0});
         m.elementLoads = {{2, 12.5, 0.0}, {3, -4.0, 250.0}, {7, 30.0, -80.0}};
         m.k = 4000;
         m.E = 3.2e7;
         m.fck = 30;
         m.fy = 500;
         return m.Text();
       },
       16307, 0x983d4a95fbb4055aull, 4928, 0x1fc6021ddc987260ull},
      {"stiff soil, tiny loads",
       [] {
         FootingModel m = Loaded(3.0, 5, 0.004);
         m.k = 250000;
         return m.Text();
       },
       12541, 0x4d6e982e47b89cf1ull, 3520, 0x14291a64f49f62abull},
      {"prescribed settlement", [] { return WithSettlement(Loaded(6.0, 4, 600.0), 3, 0.004); },
       10812, 0xd20213ae1151065cull, 2816, 0x3fba6485bfd2bd9cull},
      {"loads past the report's fields", [] { return Loaded(12.0, 6, 4.0e7).Text(); }, 14554,
       0x501352e39359f94eull, 4224, 0xc44f99f5315f3ac6ull},
      {"section inadequate: the run ends without results", [] { return solver_test::InadequateSection().Text(); },
       8842, 0x980c3e59ef3998a0ull, 0, 0x14650fb0739d0383ull},
      // Zeros everywhere, each with the sign its sums give it.
      {"unloaded footing",
       [] {
         FootingModel m;
         m.x = Nodes(6.0, 6);
         return m.Text();
       },
       13633, 0xc87c07a35559b357ull, 4224, 0xb665132aecd28593ull},
      // Elements of lambda L = 20 under mid-span loads: many turning points
      // on either side of the middle, where the mid-span solution is taken
      // at the mirrored point.
      {"long elements under mid-span loads",
       [] {
         FootingModel m;
         m.x = Nodes(60.0, 3);
         m.k = 2.5e6;
         for (int n = 1; n <= 4; ++n) m.loads.push_back({n, n % 2 ? 900.0 : 450.0, n == 2 ? 80.0 : 0.0});
         for (int e = 1; e <= 3; ++e) m.elementLoads.push_back({e, 30.0, 400.0 * e});
         return m.Text();
       },
       8515, 0x1cfd2686c101ae32ull, 2112, 0x1ab0158089a9097full},
  };
}

}  // namespace

TEST(SolverReportBytes, RunsWriteTheSameBytes) {
  const bool print = std::getenv("PADSOLVE_PRINT_DIGESTS") != nullptr;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::string input = c.input();
    const padsolve::RunOutput whole = padsolve::Analyse(input, "05-03-2014 09:07:45");
    // The program hands the report and the result records over in pieces as
    // they grow: the pieces make the same report and the same result file.
    std::string pieces, resultPieces;
    const padsolve::RunOutput streamed = padsolve::Analyse(
        input, "05-03-2014 09:07:45", [&](std::string_view piece) { pieces.append(piece); },
        [&](std::string_view piece) { resultPieces.append(piece); });
    pieces += streamed.report;
    EXPECT_EQ(pieces, whole.report);
    EXPECT_TRUE(streamed.results.empty());
    EXPECT_EQ(streamed.complete, whole.complete);
    const std::string results = padsolve::EncodeResults(whole.results);
    if (whole.complete) {
      EXPECT_EQ(resultPieces, results);
    }
    if (print) {
      std::printf("{\"%s\", %zu, 0x%016llxull, %zu, 0x%016llxull},\n", c.name, whole.report.size(),
                  static_cast<unsigned long long>(Fnv1a(whole.report)), results.size(),
                  static_cast<unsigned long long>(Fnv1a(results)));
      continue;
    }
    EXPECT_EQ(whole.report.size(), c.reportSize);
    EXPECT_EQ(Fnv1a(whole.report), c.report);
    EXPECT_EQ(results.size(), c.resultSize);
    EXPECT_EQ(Fnv1a(results), c.results);
  }
}
