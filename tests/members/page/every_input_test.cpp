// Every input of every page, from its input table: a new value typed into
// each edit (a different one for each) and a new entry picked in each list is
// what the run is given, stands in the saved block at its key and place, and
// is what a fresh page that read the block gives the run.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "beam/beam_page.h"
#include "column/column_page.h"
#include "combined_footing/combined_footing_page.h"
#include "footing/footing_page.h"
#include "services.h"
#include "session_block.h"
#include "slab/slab_page.h"
#include "state.h"
#include "test_support.h"

using namespace pages;

namespace {

std::string WriteBlock(shell::SessionBlock& block) {
  std::ostringstream out;
  shell::SessionWriter w(out);
  block.WriteBlock(w);
  EXPECT_TRUE(w.ok());
  return out.str();
}

bool ReadBlock(shell::SessionBlock& block, const std::string& text) {
  std::istringstream in(text);
  shell::SessionReader r(in);
  return block.ReadBlock(r, false);
}

// The token at position on the value line of key in a block, "" for none.
std::string TokenAt(const std::string& block, const char* key, int position) {
  std::istringstream lines(block);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line != key || !std::getline(lines, line)) continue;
    std::istringstream tokens(line);
    std::string token;
    for (int i = 0; i <= position && tokens >> token; ++i)
      if (i == position) return token;
  }
  return {};
}

template <class Page>
std::unique_ptr<Page> NewPage() {
  auto page = std::make_unique<Page>();
  page->InitDialog();
  return page;
}

// What was typed or picked for a row: the text of an edit, the value it
// holds in the inputs (a list's selection as the inputs hold it).
template <class Inputs>
struct Typed {
  const InputRow<Inputs>* row;
  std::string text;
  double value;
};

template <class Inputs>
double ValueOf(const InputRow<Inputs>& row, Inputs& in) {
  return row.real ? static_cast<double>(*row.real(in)) : static_cast<double>(*row.whole(in));
}

// Types a distinct value into every edit and picks another entry in every
// list of the page's table, saves the block, designs, and reads the block
// into a fresh page. runInputs gives the inputs the run was given (and a
// fresh page holds after a read); prepare readies a page before typing.
template <class Page, class Inputs, std::size_t N>
void ExpectEveryInputReachesTheRunAndTheBlock(const InputRow<Inputs> (&table)[N], Inputs (*runInputs)(const Page&),
                                              const std::function<void(Page&)>& prepare = {}) {
  if (const char* app = std::getenv("VAREK_APP_DIR")) platform::SetAppFolderOverride(std::string(app) + "/");
  VarekResetState();
  std::unique_ptr<Page> page = NewPage<Page>();
  if (prepare) prepare(*page);
  std::vector<Typed<Inputs>> typed;
  int k = 0;
  for (const InputRow<Inputs>& row : table) {
    if (!row.id) continue;
    ++k;
    if (row.kind == InputKind::Real || row.kind == InputKind::Whole) {
      // Within the edit's range, each value its own.
      const double v = (row.hi <= 0 ? -1 : 1) * (row.kind == InputKind::Real ? 100.5 + k : 100 + k);
      typed.push_back({&row, platform::Format("%g", v), v});
      page->template Control<QLineEdit>(row.id)->setText(QString::fromStdString(typed.back().text));
    } else if (row.kind == InputKind::Name) {
      typed.push_back({&row, "N" + std::string(1, static_cast<char>('A' + k % 26)), 0});
      page->template Control<QLineEdit>(row.id)->setText(QString::fromStdString(typed.back().text));
    } else if (row.kind == InputKind::List) {
      QComboBox* list = page->template Control<QComboBox>(row.id);
      ASSERT_GE(list->count(), 2) << row.id;
      const int index = (list->currentIndex() + 1) % list->count();
      list->setCurrentIndex(index);
      emit list->activated(index);
      typed.push_back({&row, list->currentText().toStdString(), index + row.lo});
    }
  }
  ASSERT_FALSE(typed.empty());
  auto expectHeld = [&](Inputs in, const char* where) {
    for (const Typed<Inputs>& t : typed) {
      SCOPED_TRACE(std::string(where) + ", control " + std::to_string(t.row->id) + " typed " + t.text);
      if (t.row->text)
        EXPECT_EQ(*t.row->text(in), t.text);
      else
        EXPECT_EQ(ValueOf(*t.row, in), t.value);
    }
  };

  const std::string saved = WriteBlock(*page);
  for (const Typed<Inputs>& t : typed) {
    if (!t.row->slot.key) continue;
    double v = 0;
    EXPECT_TRUE(shell::ParseReal(TokenAt(saved, t.row->slot.key, t.row->slot.position), v)) << t.row->slot.key;
    EXPECT_EQ(v, t.value) << t.row->slot.key << " " << t.row->slot.position;
  }
  page->OnDesign();
  expectHeld(runInputs(*page), "the run's inputs");

  VarekResetState();
  std::unique_ptr<Page> fresh = NewPage<Page>();
  EXPECT_TRUE(ReadBlock(*fresh, saved));
  fresh->OnDesign();
  expectHeld(runInputs(*fresh), "read back and designed");
}

template <class Page, class Inputs>
Inputs InputsOf(const Page& page) {
  return page.Inputs();
}

}  // namespace

TEST(EveryInput, TypedOnTheBeamPageReachesTheRunAndTheBlock) {
  ExpectEveryInputReachesTheRunAndTheBlock(kBeamInputs, InputsOf<CBeamPage, BeamInputs>);
}

TEST(EveryInput, TypedOnTheColumnPageReachesTheRunAndTheBlock) {
  ExpectEveryInputReachesTheRunAndTheBlock(kColumnInputs, InputsOf<CColumnPage, ColumnInputs>);
}

TEST(EveryInput, TypedOnTheSlabPageReachesTheRunAndTheBlock) {
  ExpectEveryInputReachesTheRunAndTheBlock(kSlabInputs, InputsOf<CSlabPage, SlabInputs>);
}

// "New design" cleared: the plan, thickness and bars typed over the results
// are an update the run takes and the block keeps.
TEST(EveryInput, TypedOnTheIsolatedFootingPageReachesTheRunAndTheBlock) {
  ExpectEveryInputReachesTheRunAndTheBlock<CFootingPage>(
      kFootingInputs,
      +[](const CFootingPage& page) { return FootingPageValues{page.Committed(), page.Committed().update}; },
      [](CFootingPage& page) { page.Control<QCheckBox>(IDC_FOOT_NEW_DESIGN)->click(); });
}

TEST(EveryInput, TypedOnTheCombineFootingPageReachesTheRunAndTheBlock) {
  ExpectEveryInputReachesTheRunAndTheBlock(kCfInputs, InputsOf<CCombinedFootingPage, CfInputs>);
}
