// Whole runs of Padsolve, from process start to exit, on the two-column
// footing the design program writes and on the largest model the solver's
// limits allow; the in-process run against the number of elements; and the
// report formatter alone on the largest model's tables.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "footing_model.h"
#include "fortran_format.h"
#include "solver_run.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The input the design program writes for a 1500 x 600 mm flat slab under two
// columns of 1000 kN, 3 m apart.
const char* kTwoColumns =
    "Combined Footing  \n"
    "4    3    0    1\n"
    "1    0.000000\n2    0.500000\n3    3.500000\n4    4.000000\n"
    "1    1    2    1\n2    2    3    1\n3    3    4    1\n"
    "2.549e+07   1.662e+06   2.7000e-02   9.0000e-01    1.500   0.600  0   1.500   0.600   1.50   8.000\n"
    "415.0   20.0  50.000  75.000\n"
    "7.500e-01   7.500e-01\n"
    "2\n2   0.000   1000.000   0.000\n3   0.000   1000.000   0.000\n"
    "0\n";

struct Job {
  fs::path dir;
  std::string arg;
  explicit Job(const std::string& name, const std::string& input) {
    dir = fs::temp_directory_path() / ("padsolve_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / (name + ".cfi"), std::ios::binary) << input;
    arg = (dir / name).string() + ".#$@";
  }
  ~Job() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

int RunOnce(const std::string& arg, std::string exe = PADSOLVE_EXE) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char* argv[] = {exe.data(), const_cast<char*>(arg.c_str()), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Whole(benchmark::State& state, const std::string& name, const std::string& input) {
  Job job(name, input);
  if (RunOnce(job.arg) != 0) {
    state.SkipWithError("Padsolve did not finish the run");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(RunOnce(job.arg));
}

// The floor on this machine: starting and ending a process that does nothing.
void BM_ProcessStartFloor(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RunOnce("", "/bin/true"));
}

void BM_PadsolveTwoColumnFooting(benchmark::State& state) { Whole(state, "two_columns", kTwoColumns); }
void BM_PadsolveLargestModel(benchmark::State& state) {
  Whole(state, "largest", solver_test::LargestModel());
}

// The run in memory, against the number of elements on 80 nodes.
void BM_AnalyseElements(benchmark::State& state) {
  const std::string input = solver_test::LargestModel(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto out = padsolve::Analyse(input, "bench");
    if (!out.complete) {
      state.SkipWithError(out.console.c_str());
      break;
    }
    benchmark::DoNotOptimize(out.results.data());
  }
  state.SetComplexityN(state.range(0));
}

// The largest model's station tables as the report writes them: for each of
// 1000 elements its heading and 11 rows of 17 F fields. The values change
// along an element as a footing's do: steady pressures and steel, moments and
// shears that change sign, steel areas often zero, and now and then a section
// without compression steel (not finite). Argument 0 names the formats by
// their text on every write, 1 writes through formats compiled once.
const char* const kElementHeading = "(/,' Element =',I3,4X,'Node -i = ',I3,4X,'Node -j = ',I3,'  Span = ',F8.3)";
const char* const kStationHeading =
    "(/,' X/L  Pressure    SBC     Moment(L)','   Moment(T)  Shear  AstL(cm2) PtL AscL(cm2)',' PcL "
    "AstT(cm2) PtT AscT(cm2) PcT tauc  tauv  ','  Vus',/)";
const char* const kStationRow =
    "(F3.1,2(1X,F9.2),2(1X,F10.3),1X,F9.2,1X,2(F7.2,2X,F4.2,1X),2(F7.2,2X,F4.2),2(1X,F5.3),1X,F8.2)";

// What a footing gives along one element, as the station rows are made from.
struct ElementRun {
  double p, sbc, m, dm, mt, v, dv, ast, astT, tauc, asc, pc;
  bool inadequate;
};

void BM_FormatStationRows(benchmark::State& state) {
  using padsolve::FortranValue;
  constexpr int kElements = 1000, kStations = 11;
  std::mt19937_64 random(7);
  auto in = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  std::vector<ElementRun> runs;
  for (int e = 0; e < kElements; ++e) {
    const bool compression = e % 7 == 0;
    runs.push_back({in(2, 300), in(1, 150), in(-500, 100), in(5, 60), in(0, 2), in(-400, 400), in(-10, 10),
                    in(5, 40), in(0.1, 5), in(0.2, 0.8), compression ? in(0, 20) : 0.0, compression ? in(0, 1) : 0.0,
                    e % 97 == 0});
  }
  const bool compiled = state.range(0) != 0;
  const padsolve::RecordFormat element(kElementHeading), heading(kStationHeading), station(kStationRow);
  const double nan = std::nan("");
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (int e = 0; e < kElements; ++e) {
      const ElementRun& r = runs[static_cast<size_t>(e)];
      const FortranValue head[] = {e + 1, e + 1, e + 2, 0.004 * (e + 1)};
      if (compiled) {
        element.Append(out, head, "\r\n");
        heading.Append(out, {}, "\r\n");
      } else {
        padsolve::AppendRecords(out, kElementHeading, head, "\r\n");
        padsolve::AppendRecords(out, kStationHeading, {}, "\r\n");
      }
      for (int k = 0; k < kStations; ++k) {
        const double shear = r.v + r.dv * k;
        const FortranValue row[] = {k / 10.0, r.p - 0.01 * k, r.sbc - 0.004 * k, r.m + r.dm * k, r.mt, shear, r.ast,
                                    r.ast / 70, r.asc * (1 + 0.01 * k), r.pc, r.astT, r.astT / 2,
                                    r.inadequate ? nan : r.asc, r.inadequate ? nan : r.pc, r.tauc, std::fabs(r.v) / 450,
                                    std::max(0.0, std::fabs(shear) - 100)};
        if (compiled)
          station.Append(out, row, "\r\n");
        else
          padsolve::AppendRecords(out, kStationRow, row, "\r\n");
      }
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}

// The element end forces: 1000 rows of six E11.5 fields.
void BM_FormatForceRows(benchmark::State& state) {
  using padsolve::FortranValue;
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::vector<std::vector<FortranValue>> rows;
  for (int e = 1; e <= 1000; ++e) {
    std::vector<FortranValue> row = {e};
    for (int k = 0; k < 6; ++k) row.push_back(unit(random) * std::pow(10.0, static_cast<int>(random() % 8) - 3));
    rows.push_back(row);
  }
  const padsolve::RecordFormat forces("(2X,I3,2X,6(1X,E11.5))");
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (const auto& row : rows) forces.Append(out, row, "\r\n");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}

}  // namespace

// The parent only waits for the child, so its own processor time says nothing
// about a run: the whole-process runs are timed, and their iterations sized,
// by the wall clock.
BENCHMARK(BM_ProcessStartFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PadsolveTwoColumnFooting)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PadsolveLargestModel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_AnalyseElements)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_FormatStationRows)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormatForceRows)->Unit(benchmark::kMicrosecond);
