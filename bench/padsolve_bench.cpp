// Whole runs of Padsolve, from process start to exit, on the two-column
// footing the design program writes and on the largest model the solver's
// limits allow; and the in-process run against the number of elements.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

// 80 nodes (the most the restrained-node check lets through), `elements`
// elements: a chain along the footing, then elements over ever longer runs of
// nodes, up to one from the first node to the last (the widest band); a load
// on every node and element loads on the first 400 elements.
std::string LargestModel(int elements = 1000) {
  const int nodes = 80;
  std::string t = "Largest model\n";
  char buf[256];
  std::snprintf(buf, sizeof buf, "%d %d 0 1\n", nodes, elements);
  t += buf;
  for (int n = 1; n <= nodes; ++n) {
    std::snprintf(buf, sizeof buf, "%d %.3f\n", n, 0.5 * (n - 1));
    t += buf;
  }
  for (int e = 1; e <= elements; ++e) {
    int i, j;
    if (e < nodes) {
      i = e;
      j = e + 1;
    } else {
      const int k = e - nodes;           // 0, 1, ...
      const int span = 2 + k % (nodes - 2);  // 2 .. 79 node intervals
      i = 1 + (k / (nodes - 2)) % (nodes - span);
      j = i + span;
      if (e == nodes) i = 1, j = nodes;
    }
    std::snprintf(buf, sizeof buf, "%d %d %d 1\n", e, i, j);
    t += buf;
  }
  t += "2.549e+07 1.062e+06 0.0864 0.72 0.6 1.2 1 2.5 0.5 1.5 20000\n";
  t += "415 25 50 75\n0.95 0.95\n";
  t += std::to_string(nodes) + "\n";
  for (int n = 1; n <= nodes; ++n) {
    std::snprintf(buf, sizeof buf, "%d 0 %d %d\n", n, 100 + 10 * (n % 7), (n % 3) - 1);
    t += buf;
  }
  const int loaded = elements < 400 ? elements : 400;
  t += std::to_string(loaded) + "\n";
  for (int e = 1; e <= loaded; ++e) {
    std::snprintf(buf, sizeof buf, "%d 0 %d 0 %d\n", e, 5 + e % 4, 10 * (e % 5));
    t += buf;
  }
  return t;
}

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
void BM_PadsolveLargestModel(benchmark::State& state) { Whole(state, "largest", LargestModel()); }

// The run in memory, against the number of elements on 80 nodes.
void BM_AnalyseElements(benchmark::State& state) {
  const std::string input = LargestModel(static_cast<int>(state.range(0)));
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

}  // namespace

// The parent only waits for the child, so its own processor time says nothing
// about a run: the whole-process runs are timed, and their iterations sized,
// by the wall clock.
BENCHMARK(BM_ProcessStartFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PadsolveTwoColumnFooting)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PadsolveLargestModel)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AnalyseElements)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
