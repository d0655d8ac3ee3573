// Time from a Design click on the Combine Footing page (input written, the
// built Padsolve run, its results read, bars chosen) to a finished repaint of
// the Forces view into an image, for a ten-column flat slab; and the repaint
// of the Forces view alone. Wall clock.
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

// A project in a fresh folder and the ten-column flat slab typed into the
// page, the Forces view shown.
struct TenColumns {
  TenColumns() {
    platform::SetMessageService(&g_messages);
    fs::create_directories(dir);
    theProject.ProjectDirectory = dir.string();
    theProject.ProjectName = "Bench";
    UnitsIndex[MEMBER_CFOOT_FIRST] = UNITS_N_MM;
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
  }
  ~TenColumns() { fs::remove_all(dir); }
  const fs::path dir = fs::temp_directory_path() / ("cfpage_bench_" + std::to_string(getpid()));
  pages::CCombinedFootingPage page;
};

void BM_CombinedFootingDesignAndForcesRepaint(benchmark::State& state) {
  TenColumns f;
  QImage image(f.page.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    f.page.OnDesign();
    image.fill(Qt::white);
    f.page.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  if (!f.page.Store().IsLoaded()) state.SkipWithError("no results");
}
BENCHMARK(BM_CombinedFootingDesignAndForcesRepaint)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_CombinedFootingForcesRepaint(benchmark::State& state) {
  TenColumns f;
  f.page.OnDesign();
  if (!f.page.Store().IsLoaded()) {
    state.SkipWithError("no results");
    return;
  }
  QImage image(f.page.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    f.page.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_CombinedFootingForcesRepaint)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

VAREK_PAGE_BENCHMARK_MAIN()
