// Time from a Design click on the Slab page to a finished repaint of the page
// into an image, for the worked two-way interior panel 3.5 x 4.5 m; and the
// design run with the drawing alone, without widgets.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <cstdlib>

#include "qpainter_dc.h"
#include "services.h"
#include "slab/slab_drawing.h"
#include "slab/slab_page.h"
#include "slab/slab_run.h"
#include "tables.h"
#include "page_bench_main.h"

namespace {

// Message boxes answered at once: a benchmark never waits on a window.
platform::RecordingMessageService g_messages;

// The page, its inputs and the image are made once, outside the loop, so only OnDesign, the white
// fill and the render are timed.
void BM_SlabDesignAndRepaint(benchmark::State& state) {
  platform::SetMessageService(&g_messages);
  // The texts typed below are in N and mm: 3500 is the 3.5 m span, and 0.005 N/mm2 is a live load
  // of 5 kN/m2.
  UnitsIndex[MEMBER_SLAB] = UNITS_N_MM;
  pages::CSlabPage page;
  page.InitDialog();
  auto type = [&page](int id, const char* text) { page.Control<QLineEdit>(id)->setText(QString::fromLatin1(text)); };
  type(pages::IDC_SLAB_SHORT_SPAN, "3500");
  type(pages::IDC_SLAB_LONG_SPAN, "4500");
  type(pages::IDC_SLAB_THICKNESS, "150");
  type(pages::IDC_SLAB_COVER, "20");
  type(pages::IDC_SLAB_LIVE, "0.005");
  type(pages::IDC_SLAB_FLOOR_FINISH, "0.0015");
  type(pages::IDC_SLAB_PARTITION, "0.001");
  page.Control<QComboBox>(pages::IDC_SLAB_CONCRETE)->setCurrentIndex(1);
  QImage image(page.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    page.OnDesign();
    image.fill(Qt::white);
    page.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  // A design that had something to tell the user is not the run to be timed, so the first message
  // recorded becomes the benchmark's error.
  if (!g_messages.shown.empty()) state.SkipWithError(g_messages.shown.front().text.c_str());
}
// Only the mean, median and spread of the five repetitions are reported, not the single runs.
BENCHMARK(BM_SlabDesignAndRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Takes the same panel and loads as typed into the page above, but sets them directly. The
// settings are a local copy, so the units and ConcreteIndex change for this run alone.
void BM_SlabRunAndDrawing(benchmark::State& state) {
  pages::SlabSettingsSet settings = pages::CurrentSlabSettings();
  settings.units = UNITS_N_MM;
  settings.record.ConcreteIndex = 1;
  pages::SlabInputs in;
  in.shortSpan = 3500;
  in.longSpan = 4500;
  in.thickness = 150;
  in.cover = 20;
  in.live = 0.005f;
  in.floorFinish = 0.0015f;
  in.partition = 0.001f;
  QImage image(480, 620, QImage::Format_RGB32);
  pages::DrawingFrame frame;
  frame.width = image.width();
  frame.height = image.height();
  frame.rect = RECT{0, 0, frame.width, frame.height};
  for (auto _ : state) {
    const pages::SlabOutcome outcome = pages::RunSlabDesign(in, settings);
    if (!outcome.designed) {
      // SkipWithError does not leave the loop by itself, hence the break.
      state.SkipWithError(outcome.status.StopMessage().text);
      break;
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    QPainterDC dc(&painter);
    SetDrawColours(1, 0);
    pages::DrawSlab(dc, frame, outcome);
    // Ends the painting while dc and painter still exist, so that the pixels are complete when
    // bits() is taken.
    painter.end();
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_SlabRunAndDrawing)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

VAREK_PAGE_BENCHMARK_MAIN()
