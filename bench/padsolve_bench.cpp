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

#include "footing_model.h"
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
