// Time from a Design of the worked slab panel to a finished drawing: the
// design run and the paint of the drawing into an image through the
// device context, for the two-way interior panel 3.5 x 4.5 m.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "qpainter_dc.h"
#include "slab/slab_drawing.h"
#include "slab/slab_run.h"
#include "tables.h"

namespace {

pages::SlabInputs WorkedPanel() {
  pages::SlabInputs in;
  in.shortSpan = 3500;
  in.longSpan = 4500;
  in.thickness = 150;
  in.cover = 20;
  in.live = 0.005f;
  in.floorFinish = 0.0015f;
  in.partition = 0.001f;
  return in;
}

void BM_SlabDesignAndDrawing(benchmark::State& state) {
  pages::SlabSettingsSet settings = pages::CurrentSlabSettings();
  settings.units = 1;
  settings.record.ConcreteIndex = 1;
  const pages::SlabInputs in = WorkedPanel();
  QImage image(640, 560, QImage::Format_RGB32);
  pages::DrawingFrame frame;
  frame.width = image.width();
  frame.height = image.height();
  frame.rect = RECT{0, 0, frame.width, frame.height};
  for (auto _ : state) {
    const pages::SlabOutcome outcome = pages::RunSlabDesign(in, settings);
    if (!outcome.designed) {
      state.SkipWithError(pages::SlabRunMessage(outcome.status.stopId).text);
      break;
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    QPainterDC dc(&painter);
    SetDrawColours(1, 0);
    pages::DrawSlab(dc, frame, outcome);
    painter.end();
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_SlabDesignAndDrawing)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // Fonts need a GUI application; offscreen, so no display is needed.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
