// The combined footing's whole Design round trip for the largest footing a
// page can hold (ten columns): the input written, the built Padsolve run as a
// child process, its result file read into the store. Wall-clock time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "cf_design.h"
#include "project_record.h"
#include "services.h"

namespace {

namespace fs = std::filesystem;

// Ten columns 1.2 m apart on a 2 m wide, 800 mm deep flat slab, N and mm.
cfoot::CCombinedFootings TenColumns() {
  cfoot::CCombinedFootings f;
  cfoot::CFootData& d = f[0];
  d.Width = 2000;
  d.Depth = 800;
  d.RightProjection = 600;
  d.SubgradeModulus = 20000;
  d.ColumnCount = 10;
  for (int j = 0; j < 10; ++j) {
    d.Columns[j].Distance = j == 0 ? 600 : 1200;
    d.Columns[j].P = 8e5f + 5e4f * j;
    d.Columns[j].Mz = j % 2 ? 2e7f : -2e7f;
  }
  return f;
}

void BM_WriteRunRead_TenColumns(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("cfoot_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);
  theProject.ProjectDirectory = dir.string();
  theProject.ProjectName = "Bench";
  platform::SetAppFolderOverride(VAREK_BENCH_APP_DIR);
  UnitsIndex[MEMBER_CFOOT_FIRST] = UNITS_N_MM;
  const cfoot::CCombinedFootings footings = TenColumns();
  cfoot::CCombinedFootingResult store;
  const auto model = cfoot::MakeSolverModel(footings[0], 0, nullptr);
  const auto job = cfoot::MakeSolverJob(footings[0]);
  if (!model || !job) {
    state.SkipWithError("footing refused");
    return;
  }
  for (auto _ : state) {
    fs::remove(job->Result());
    if (!cfoot::WriteSolverInput(job->Input(), *model)) state.SkipWithError("input not written");
    const platform::ProcessResult run = cfoot::RunSolver(*job);
    if (!cfoot::JudgeSolverRun(run)) {
      state.SkipWithError("Padsolve run failed");
      break;
    }
    if (!store.ReadSolverResults(job->Result().string(), *model)) state.SkipWithError("results not read");
    benchmark::DoNotOptimize(store.GetMaxVus());
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_WriteRunRead_TenColumns)->Unit(benchmark::kMillisecond)->UseRealTime();

// Varek's own share of the round trip: the input written and a result file of
// the same size read, without the child process.
void BM_WriteAndRead_TenColumns(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("cfoot_bench_io_" + std::to_string(getpid()));
  fs::create_directories(dir);
  theProject.ProjectDirectory = dir.string();
  theProject.ProjectName = "Bench";
  UnitsIndex[MEMBER_CFOOT_FIRST] = UNITS_N_MM;
  const cfoot::CCombinedFootings footings = TenColumns();
  const auto model = cfoot::MakeSolverModel(footings[0], 0, nullptr);
  const auto job = cfoot::MakeSolverJob(footings[0]);
  if (!model || !job) {
    state.SkipWithError("footing refused");
    return;
  }
  // Results of a sagging footing: 11 elements of 11 records.
  std::string bytes;
  for (int k = 0; k < 11 * 11; ++k) {
    const double v[8] = {-100.0 - k, 10.0 + k, 5.0, -0.002, 900.0, 0.0, 110.0, 0.0};
    bytes.append(reinterpret_cast<const char*>(v), sizeof v);
  }
  {
    std::ofstream out(job->Result(), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  cfoot::CCombinedFootingResult store;
  for (auto _ : state) {
    if (!cfoot::WriteSolverInput(job->Input(), *model)) state.SkipWithError("input not written");
    if (!store.ReadSolverResults(job->Result().string(), *model)) state.SkipWithError("results not read");
    benchmark::DoNotOptimize(store.GetMaxVus());
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_WriteAndRead_TenColumns)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
