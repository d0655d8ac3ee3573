// The main of a benchmark that times a page: a GUI application (offscreen
// unless QT_QPA_PLATFORM says otherwise) and the supplied data files found
// beside the built programs (or in VAREK_APP_DIR).
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "services.h"
#include "widgets.h"

namespace bench {

inline int RunPageBenchmarks(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  platform::UseProgramFont();
  const char* folder = std::getenv("VAREK_APP_DIR");
  platform::SetAppFolderOverride(std::string(folder ? folder : VAREK_BENCH_APP_DIR) + "/");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench

#define VAREK_PAGE_BENCHMARK_MAIN() \
  int main(int argc, char** argv) { return bench::RunPageBenchmarks(argc, argv); }
