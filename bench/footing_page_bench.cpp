// Time from a Design click on the Isolated Footing page to a finished
// repaint, for the worked concentric footing (P = 1000 kN, 400 x 400 column,
// net bearing capacity 200 kN/m2, M20, Fe415, 12 mm bars); and the Qt-free
// part of it, the design run and the drawing alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "footing/footing_drawing.h"
#include "footing/footing_page.h"
#include "footing/footing_run.h"
#include "footing_records.h"
#include "qpainter_dc.h"
#include "services.h"
#include "tables.h"
#include "page_bench_main.h"

namespace {

platform::RecordingMessageService g_messages;

// The design run and the drawing into an image of the frame's size.
void BM_FootingDesignAndDrawing(benchmark::State& state) {
  platform::SetMessageService(&g_messages);
  pages::FootingInputs in;
  in.bottomBar = in.topBar = 2;  // 12 mm
  in.p = 1000e3f;
  in.columnZ = in.columnY = 400;
  in.sbc = 0.23f;
  in.unitWeight = 20e-6f;
  QImage image(426, 560, QImage::Format_RGB32);
  for (auto _ : state) {
    FootDataRecord data = FootData;
    const pages::FootingOutcome o = pages::RunFootingDesign(in, {}, true, FootSettings, data);
    if (o.status.stopped) state.SkipWithError("design stopped");
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-pages::kFootingDrawingOrigin.x, -pages::kFootingDrawingOrigin.y);
    QPainterDC dc(&painter);
    SetDrawColours(0, 0);
    pages::DrawFooting(dc, pages::DrawingFrame{426, 560, RECT{0, 0, 426, 560}}, data, "F1");
    painter.end();
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_FootingDesignAndDrawing)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Type(pages::CFootingPage& page, int id, const char* text) {
  page.Control<QLineEdit>(id)->setText(QString::fromLatin1(text));
}

// The page: Design clicked with New design checked, then the whole page
// rendered into an image.
void BM_FootingDesignAndRepaint(benchmark::State& state) {
  platform::SetMessageService(&g_messages);
  UnitsIndex[MEMBER_FOOTING] = UNITS_KN_M;
  pages::CFootingPage page;
  page.InitDialog();
  Type(page, pages::IDC_FOOT_P, "1000");
  Type(page, pages::IDC_FOOT_COLUMN_Z, "0.4");
  Type(page, pages::IDC_FOOT_COLUMN_Y, "0.4");
  Type(page, pages::IDC_FOOT_SBC, "230");
  Type(page, pages::IDC_FOOT_UNIT_WEIGHT, "20");
  Type(page, pages::IDC_FOOT_FOUNDING_DEPTH, "1.5");
  Type(page, pages::IDC_FOOT_EDGE, "0.15");
  page.Control<QComboBox>(pages::IDC_FOOT_BOTTOM_BAR)->setCurrentIndex(2);
  page.Control<QComboBox>(pages::IDC_FOOT_TOP_BAR)->setCurrentIndex(2);
  QImage image(page.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    page.SetNewDesign(true);  // every click a new design
    page.OnDesign();
    image.fill(Qt::white);
    page.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  if (!g_messages.shown.empty()) state.SkipWithError(g_messages.shown.front().text.c_str());
}
BENCHMARK(BM_FootingDesignAndRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

VAREK_PAGE_BENCHMARK_MAIN()
