// The Combine Footing page's four views for a ten-column footing, a flat slab
// (type 0) and a slab with a connecting beam (type 1):
//   Repaint           a finished repaint of the whole page into an image with
//                     the view shown (the results already read and the bars
//                     already chosen)
//   DesignAndRepaint  a Design click (input written, the built Padsolve run,
//                     its results read, bars chosen) and then that repaint
//   ViewClick         the page on the screen: a view button clicked, then the
//                     event loop's repaint of what the click put out of date
//   DesignClick       the same for a Design click with the view shown (the
//                     drawing and the controls whose texts or states changed);
//                     each click comes after a pause, as a user's does
// Wall clock. Arguments: view (1 Drawing, 2 Forces, 3 Steel, 4 Detail), type.
// Beside them, BM_ProcessStartFloor gives the floor under every Design from
// this process, with the same pause before each start: starting and ending a
// process that does nothing (padsolve_bench has it back to back).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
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

// A project in a fresh folder and the ten-column footing typed into the page:
// columns 1.2 m apart on a 2 m wide slab, 800 mm deep (flat) or 600 mm deep
// under a 450 x 1000 beam.
struct TenColumns {
  explicit TenColumns(int type) {
    platform::SetMessageService(&g_messages);
    fs::create_directories(dir);
    theProject.ProjectDirectory = dir.string();
    theProject.ProjectName = "Bench";
    UnitsIndex[MEMBER_CFOOT_FIRST] = UNITS_N_MM;
    page.InitDialog();
    // The footing's type is a process-wide record: picked every time.
    QComboBox* list = page.Control<QComboBox>(pages::IDC_CF_TYPE);
    list->setCurrentIndex(type);
    emit list->activated(type);
    page.OnFootingTypeChange(type);
    if (type == 1) {
      Type(page, pages::IDC_CF_BEAM_BREADTH, 450);
      Type(page, pages::IDC_CF_BEAM_DEPTH, 1000);
    }
    Type(page, pages::IDC_CF_WIDTH, 2000);
    Type(page, pages::IDC_CF_DEPTH, type == 1 ? 600 : 800);
    Type(page, pages::IDC_CF_RIGHT, 600);
    Type(page, pages::IDC_CF_SOIL, 20000);
    for (int j = 0; j < 10; ++j) {
      Type(page, pages::IDC_CF_DISTANCE, j == 0 ? 600 : 1200);
      Type(page, pages::IDC_CF_LOAD, 8e5 + 5e4 * j);
      Type(page, pages::IDC_CF_MOMENT, j % 2 ? 2e7 : -2e7);
      page.OnAddColumn();
    }
  }
  ~TenColumns() { fs::remove_all(dir); }
  void Show(int view) {
    switch (view) {
      case 1:
        page.OnDrawingView();
        break;
      case 2:
        page.OnForcesView();
        break;
      case 3:
        page.OnSteelView();
        break;
      default:
        page.OnDetailView();
        break;
    }
  }
  void Repaint(QImage& image) {
    image.fill(Qt::white);
    page.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  const fs::path dir = fs::temp_directory_path() / ("cfpage_bench_" + std::to_string(getpid()));
  pages::CCombinedFootingPage page;
};

void BM_CombinedFootingDesignAndRepaint(benchmark::State& state) {
  TenColumns f(static_cast<int>(state.range(1)));
  // Design first, so that a view that needs results has them to show.
  f.page.OnDesign();
  f.Show(static_cast<int>(state.range(0)));
  QImage image(f.page.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    f.page.OnDesign();
    f.Repaint(image);
  }
  if (!f.page.Store().IsLoaded()) state.SkipWithError("no results");
}

void BM_CombinedFootingRepaint(benchmark::State& state) {
  TenColumns f(static_cast<int>(state.range(1)));
  f.page.OnDesign();
  if (!f.page.Store().IsLoaded()) {
    state.SkipWithError("no results");
    return;
  }
  f.Show(static_cast<int>(state.range(0)));
  QImage image(f.page.size(), QImage::Format_RGB32);
  f.Repaint(image);  // the Detail view chooses its bars at its first paint
  for (auto _ : state) f.Repaint(image);
}

// Counts the page's paint events: a click timed without one would time no repaint.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The page shown with a view, designed, its first paint done.
void ShowOnScreen(TenColumns& f, int view, PaintCounter& counter) {
  f.page.OnDesign();
  f.Show(view);
  f.page.show();
  QApplication::processEvents();
  f.page.installEventFilter(&counter);
}

// The time between two clicks, untimed: the machine at rest, as a user finds it.
void PauseBeforeClick(benchmark::State& state) {
  state.PauseTiming();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  state.ResumeTiming();
}

void BM_CombinedFootingViewClick(benchmark::State& state) {
  TenColumns f(static_cast<int>(state.range(1)));
  const int view = static_cast<int>(state.range(0));
  PaintCounter counter;
  ShowOnScreen(f, view, counter);
  for (auto _ : state) {
    f.Show(view);
    QApplication::processEvents();
  }
  if (counter.paints < state.iterations()) state.SkipWithError("a click without a repaint");
}

void BM_CombinedFootingDesignClick(benchmark::State& state) {
  TenColumns f(static_cast<int>(state.range(1)));
  PaintCounter counter;
  ShowOnScreen(f, static_cast<int>(state.range(0)), counter);
  for (auto _ : state) {
    PauseBeforeClick(state);
    f.page.OnDesign();
    QApplication::processEvents();
  }
  if (!f.page.Store().IsLoaded()) state.SkipWithError("no results");
  if (counter.paints < state.iterations()) state.SkipWithError("a click without a repaint");
}

void BM_ProcessStartFloor(benchmark::State& state) {
  for (auto _ : state) {
    PauseBeforeClick(state);
    benchmark::DoNotOptimize(platform::RunProcess("/bin/true", {}, 10000));
  }
}

void ViewsAndTypes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"view", "type"});
  for (int type : {0, 1})
    for (int view : {1, 2, 3, 4}) b->Args({view, type});
}

BENCHMARK(BM_CombinedFootingRepaint)
    ->Apply(ViewsAndTypes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CombinedFootingDesignAndRepaint)
    ->Apply(ViewsAndTypes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CombinedFootingViewClick)
    ->Apply(ViewsAndTypes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ProcessStartFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CombinedFootingDesignClick)
    ->Apply(ViewsAndTypes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

VAREK_PAGE_BENCHMARK_MAIN()
