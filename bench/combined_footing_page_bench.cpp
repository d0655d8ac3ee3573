// Time from a Design click on the Combine Footing page (input written, the
// built Padsolve run, its results read, bars chosen) to a finished repaint of
// the Forces view into an image, for a ten-column flat slab. Wall clock.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "combined_footing/combined_footing_page.h"
#include "project_record.h"
#include "services.h"
#include "tables.h"
#include "page_bench_main.h"

namespace {

namespace fs = std::filesystem;

// Message boxes (the solver's console text among them) answered at once.
platform::RecordingMessageService g_messages;

void Type(pages::CCombinedFootingPage& page, int id, double value) {
  page.Control<QLineEdit>(id)->setText(QString::number(value, 'g', 10));
}

void BM_CombinedFootingDesignAndForcesRepaint(benchmark::State& state) {
  platform::SetMessageService(&g_messages);
  const fs::path dir = fs::temp_directory_path() / ("cfpage_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);
  theProject.ProjectDirectory = dir.string();
  theProject.ProjectName = "Bench";
  UnitsIndex[MEMBER_CFOOT_FIRST] = UNITS_N_MM;
  pages::CCombinedFootingPage page;
  page.InitDialog();
  Type(page, pages::IDC_CF_WIDTH, 2000);
  Type(page, pages::IDC_CF_DEPTH, 800);
  Type(page, pages::IDC_CF_RIGHT, 600);
  Type(page, pages::IDC_CF_SOIL, 20000);
  for (int j = 0; j < 10; ++j) {
    Type(page, pages::IDC_CF_DISTANCE, j == 0 ? 600 : 1200);
    Type(page, pages::IDC_CF_LOAD, 8e5 + 5e4 * j);
    Type(page, pages::IDC_CF_MOMENT, j % 2 ? 2e7 : -2e7);
    page.OnAddColumn();
  }
  page.OnForcesView();
  QImage image(page.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    page.OnDesign();
    image.fill(Qt::white);
    page.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  if (!page.Store().IsLoaded()) state.SkipWithError("no results");
  fs::remove_all(dir);
}
BENCHMARK(BM_CombinedFootingDesignAndForcesRepaint)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

VAREK_PAGE_BENCHMARK_MAIN()
