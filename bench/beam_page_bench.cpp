// Time from a Design click on the Beam page to a finished repaint of the
// page into an image, for the worked 230 x 450 beam with ductile detailing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "beam/beam_page.h"
#include "beam_records.h"
#include "services.h"
#include "tables.h"
#include "page_bench_main.h"

namespace {

// Message boxes answered at once: a benchmark never waits on a window.
platform::RecordingMessageService g_messages;

void Type(pages::CBeamPage& page, int id, const char* text) {
  page.Control<QLineEdit>(id)->setText(QString::fromLatin1(text));
}

void BM_BeamDesignAndRepaint(benchmark::State& state) {
  platform::SetMessageService(&g_messages);
  UnitsIndex[MEMBER_BEAM] = UNITS_N_MM;
  BeamSettings.Ductile = 1;
  BeamSettings.GravityLoad = 40000;
  pages::CBeamPage page;
  page.InitDialog();
  Type(page, pages::IDC_BEAM_SPAN, "4000");
  Type(page, pages::IDC_BEAM_BREADTH, "230");
  Type(page, pages::IDC_BEAM_DEPTH, "450");
  Type(page, pages::IDC_BEAM_LEFT_HOGGING, "50000000");
  Type(page, pages::IDC_BEAM_RIGHT_HOGGING, "40000000");
  Type(page, pages::IDC_BEAM_MID_SAGGING, "-30000000");
  Type(page, pages::IDC_BEAM_LEFT_SHEAR, "40000");
  Type(page, pages::IDC_BEAM_RIGHT_SHEAR, "40000");
  page.Control<QComboBox>(pages::IDC_BEAM_CONCRETE)->setCurrentIndex(1);
  page.Control<QComboBox>(pages::IDC_BEAM_MAIN_BARS)->setCurrentIndex(3);
  QImage image(page.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    page.OnDesign();
    image.fill(Qt::white);
    page.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  if (!g_messages.shown.empty()) state.SkipWithError(g_messages.shown.front().text.c_str());
}
BENCHMARK(BM_BeamDesignAndRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

VAREK_PAGE_BENCHMARK_MAIN()
