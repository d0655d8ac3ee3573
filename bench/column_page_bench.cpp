// Time from a Design of the worked column (300 x 450, M25, Fe415, P = 1200 kN,
// Mz = 120 kN.m) to a finished repaint of its drawing into an image: the
// design, the bar layout, the ties and the drawing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "column/column_drawing.h"
#include "column/column_run.h"
#include "qpainter_dc.h"
#include "services.h"
#include "tables.h"

namespace {

// Message boxes answered at once: a benchmark never waits on a window.
platform::RecordingMessageService g_messages;

void BM_ColumnDesignAndRepaint(benchmark::State& state) {
  platform::SetMessageService(&g_messages);
  pages::ColumnInputs in;
  in.units = UNITS_N_MM;
  in.id = "C7";
  in.b = 300;
  in.D = 450;
  in.coverB = in.coverD = 40;
  in.P = 1.2e6f;
  in.Mz = 1.2e8f;
  in.L = in.leffB = in.leffD = 3000;
  in.concrete = 2;
  in.maxPercent = 6;
  CColumnSteelDetail detail;
  CColumnStirrupTable table;
  if (table.Load() != 0) state.SkipWithError("ColumnStirrup2Face.stp not found");
  QImage image(900, 620, QImage::Format_RGB32);
  for (auto _ : state) {
    pages::ColumnOutcome out = pages::RunColumnDesign(in, ColumnSettings, detail);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-350, 0);
    QPainterDC dc(&painter);
    SetDrawColours(ColumnSettings.Colour, 0);
    pages::DrawingFrame frame;
    frame.width = 540;
    frame.height = 600;
    frame.rect = RECT{0, 0, 540, 600};
    pages::ColumnDrawing drawing{&out.section, &detail, &table, ColumnSettings.Arrangement, ColumnSettings.LinkRound};
    pages::DrawColumn(dc, frame, drawing);
    painter.end();
    benchmark::DoNotOptimize(image.bits());
  }
  if (!g_messages.shown.empty()) state.SkipWithError(g_messages.shown.front().text.c_str());
}
BENCHMARK(BM_ColumnDesignAndRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const char* folder = std::getenv("VAREK_APP_DIR");
  platform::SetAppFolderOverride(std::string(folder ? folder : VAREK_BENCH_APP_DIR) + "/");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
