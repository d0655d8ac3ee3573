// Time from a Design click on the Column page to a finished repaint of the
// page into an image, for the worked column (300 x 450, M25, Fe415,
// P = 1200 kN, Mz = 120 kN.m, 3 m, maximum steel 6 %): the design, the bar
// layout, the ties and the drawing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <cstdlib>
#include <string>

#include "column/column_page.h"
#include "column_records.h"
#include "services.h"
#include "tables.h"
#include "page_bench_main.h"

namespace {

// Message boxes answered at once: a benchmark never waits on a window.
platform::RecordingMessageService g_messages;

void Type(pages::CColumnPage& page, int id, const char* text) {
  page.Control<QLineEdit>(id)->setText(QString::fromLatin1(text));
}

void BM_ColumnDesignAndRepaint(benchmark::State& state) {
  platform::SetMessageService(&g_messages);
  UnitsIndex[MEMBER_COLUMN] = UNITS_N_MM;
  pages::CColumnPage page;
  page.InitDialog();
  Type(page, pages::IDC_COLUMN_ID, "C7");
  Type(page, pages::IDC_COLUMN_BREADTH, "300");
  Type(page, pages::IDC_COLUMN_DEPTH, "450");
  Type(page, pages::IDC_COLUMN_COVER_B, "40");
  Type(page, pages::IDC_COLUMN_COVER_D, "40");
  Type(page, pages::IDC_COLUMN_P, "1200000");
  Type(page, pages::IDC_COLUMN_MZ, "120000000");
  Type(page, pages::IDC_COLUMN_LENGTH, "3000");
  Type(page, pages::IDC_COLUMN_LEFF_B, "3000");
  Type(page, pages::IDC_COLUMN_LEFF_D, "3000");
  Type(page, pages::IDC_COLUMN_MAX_PERCENT, "6");
  auto* concrete = page.Control<QComboBox>(pages::IDC_COLUMN_CONCRETE);
  concrete->setCurrentIndex(2);
  emit concrete->activated(2);
  QImage image(page.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    page.OnDesign();
    image.fill(Qt::white);
    page.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  if (!g_messages.shown.empty()) state.SkipWithError(g_messages.shown.front().text.c_str());
}
BENCHMARK(BM_ColumnDesignAndRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

VAREK_PAGE_BENCHMARK_MAIN()
