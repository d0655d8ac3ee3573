// The five session blocks of the design pages on plain records, read and
// written by the pages' own Qt-free readers and writers, with the checks the
// fuzzers make on what a reader stored.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "beam/beam_block.h"
#include "beam/beam_run.h"
#include "cf_session.h"
#include "column/column_block.h"
#include "column/column_run.h"
#include "footing/footing_block.h"
#include "footing/footing_run.h"
#include "session_block.h"
#include "slab/slab_block.h"
#include "slab/slab_run.h"
#include "state.h"

namespace fuzz_blocks {


// The real combined-footing block, as the Combine Footing page reads and
// writes it: five footings, their columns and the shared settings.
class CombinedFootingBlock : public shell::SessionBlock {
 public:
  shell::SessionBlockKind Kind() const override { return shell::SessionBlockKind::CombinedFooting; }
  void WriteBlock(shell::SessionWriter& out) override {
    // The entry goes along by address because the writer adds the CFootEntry line only when the
    // entry differs from its start value. With id "C0" and three zeros the block carries no such
    // line.
    cfoot::WriteCombinedFootingBlock(out, footings, store, &entry);
  }
  bool ReadBlock(shell::SessionReader& in, bool settingsOnly) override {
    // The reader stores straight into footings and entry, with no working copy to put back
    // afterwards. A block without an entry line, or a read with settingsOnly set, leaves entry
    // holding what it held before.
    return cfoot::ReadCombinedFootingBlock(in, settingsOnly, footings, store, &entry);
  }
  void ViewReport() override {}
  // Each broken rule ends in abort, which a fuzzer reports as a crash together with the input that
  // led to it. The rules concern stored state only, so they can be checked whether ReadBlock
  // returned true or false.
  void Check() const {
    // The count and the current footing are globals shared by all objects of this class, not
    // members of footings. The highest current index that passes is CFOOT_COUNT - 1.
    if (CFootCount != CFOOT_COUNT || CurrentCFoot < 0 || CurrentCFoot >= CFOOT_COUNT) std::abort();
    for (const cfoot::CFootData& f : footings.Footings) {
      if (!cfoot::IsFootingName(f.Name)) std::abort();
      // This has to come before the column loop below, which uses the count as its bound: a count
      // above CFOOT_MAX_COLUMNS would index past the columns. A count of 0 is accepted and skips
      // that loop.
      if (f.ColumnCount < 0 || f.ColumnCount > CFOOT_MAX_COLUMNS) std::abort();
      for (float v : {f.Width, f.Depth, f.RightProjection, f.Psf})
        if (!std::isfinite(v)) std::abort();
      for (int c = 0; c < f.ColumnCount; ++c)
        if (!cfoot::IsColumnId(f.Columns[static_cast<std::size_t>(c)].Id)) std::abort();
    }
    // The column being typed: one word, finite values.
    if (entry.Id.empty() || entry.Id.find_first_of(" \t\r\n") != std::string::npos) std::abort();
    // The braces widen P and Mz to double, since a braced list in a range-for needs one element
    // type and Distance is already a double. Widening keeps an infinity or NaN as it is, so the
    // test loses nothing.
    for (double v : {entry.Distance, double{entry.P}, double{entry.Mz}})
      if (!std::isfinite(v)) std::abort();
  }
  cfoot::CCombinedFootings footings;
  cfoot::CCombinedFootingResult store;
  // These are the values of the start entry, so a new block writes no CFootEntry line until a read
  // or a caller changes them.
  cfoot::CFootColumn entry{"C0", 0, 0, 0};
};

// The real beam block on plain records, as the Beam page reads and writes it.
class BeamBlock : public shell::SessionBlock {
 public:
  shell::SessionBlockKind Kind() const override { return shell::SessionBlockKind::Beam; }
  void WriteBlock(shell::SessionWriter& out) override {
    pages::WriteBeamBlock(out, inputs, BeamSettings, UnitsIndex[MEMBER_BEAM]);
  }
  bool ReadBlock(shell::SessionReader& in, bool settingsOnly) override {
    // The read works on a copy that starts from the settings in force, so a key the block doesn't
    // set keeps its present value when the copy is stored.
    pages::BeamSettingsSet settings = pages::CurrentBeamSettings();
    bool memberRead = false;
    const bool ok = pages::ReadBeamBlock(in, settingsOnly, inputs, settings, &memberRead);
    // This runs before ok is returned and whatever its value, so a block damaged halfway still
    // passes through the same store step. memberRead tells that step whether member values were
    // read.
    pages::StoreBeamRead(inputs, settings, memberRead);
    return ok;
  }
  void ViewReport() override {}
  void Check() const {
    const BeamSettingsRecord& st = BeamSettings;
    // One byte of the record's array is kept for the terminating zero: with an array of 50, an
    // identifier of 49 characters passes and one of 50 aborts.
    if (inputs.id.size() > sizeof BeamData.BeamId - 1) std::abort();
    if (!shell::IsPlainFileName(st.OutputFile, 99)) std::abort();
    if (UnitsIndex[MEMBER_BEAM] < 0 || UnitsIndex[MEMBER_BEAM] > 2) std::abort();
    if (st.Layers < 1 || st.Layers > 5 || st.Legs < 2 || st.Legs > 8) std::abort();
    if (st.RoundOffPercent < pages::kBeamRoundOffPercentRange.lo ||
        st.RoundOffPercent > pages::kBeamRoundOffPercentRange.hi)
      std::abort();
    for (float v : {inputs.span, inputs.breadth, inputs.depth})
      if (!std::isfinite(v)) std::abort();
  }
  // Only the member values belong to the object. Settings and units are globals, so two blocks of
  // this kind share them, and a read through one shows in what the other writes.
  pages::BeamInputs inputs;
};

// The real slab block on plain records, as the Slab page reads and writes it.
class SlabBlock : public shell::SessionBlock {
 public:
  shell::SessionBlockKind Kind() const override { return shell::SessionBlockKind::Slab; }
  void WriteBlock(shell::SessionWriter& out) override {
    pages::WriteSlabBlock(out, inputs, pages::CurrentSlabSettings());
  }
  bool ReadBlock(shell::SessionReader& in, bool settingsOnly) override {
    pages::SlabSettingsSet settings = pages::CurrentSlabSettings();
    // There is no member flag here, unlike the beam: inputs is filled by the reader directly, and
    // only the settings go through a copy and a store step.
    const bool ok = pages::ReadSlabBlock(in, settingsOnly, inputs, settings);
    pages::StoreSlabSettings(settings);
    return ok;
  }
  void ViewReport() override {}
  void Check() const {
    if (inputs.id.size() > sizeof SlabId - 1) std::abort();
    if (!shell::IsPlainFileName(SlabSettings.OutputFile, 99)) std::abort();
    if (UnitsIndex[MEMBER_SLAB] < 0 || UnitsIndex[MEMBER_SLAB] > 2) std::abort();
    if (inputs.panelIndex < 0 || inputs.panelIndex > 8) std::abort();
    bool ratio = false, step = false;
    // The comparison is exact, so the stored ratio must be the very float of a list entry. One
    // that is merely close, such as the result of a calculation, leaves ratio false and aborts.
    for (float r : pages::kSlabCurtailRatios) ratio = ratio || r == SlabData.CurtailRatio;
    for (int v : pages::kSlabSpacingSteps) step = step || v == SlabData.SpacingRound;
    if (!ratio || !step) std::abort();
    // The list entry and the step in use read back as saved; they may name
    // different steps (an entry picked, then the settings dialog cancelled).
    if (SlabSettings.SpacingRoundIndex < 0 ||
        SlabSettings.SpacingRoundIndex >= static_cast<int>(std::size(pages::kSlabSpacingSteps)))
      std::abort();
    int inUse = 0;
    for (int f : SlabSettings.BarInUse) inUse += f;
    if (inUse == 0) std::abort();
  }
  pages::SlabInputs inputs;
};

// The real column block on plain records, as the Column page reads and writes it.
class ColumnBlock : public shell::SessionBlock {
 public:
  shell::SessionBlockKind Kind() const override { return shell::SessionBlockKind::Column; }
  void WriteBlock(shell::SessionWriter& out) override {
    pages::WriteColumnBlock(out, inputs, ColumnSettings, UnitsIndex[MEMBER_COLUMN]);
  }
  bool ReadBlock(shell::SessionReader& in, bool settingsOnly) override {
    pages::ColumnSettingsSet settings = pages::CurrentColumnSettings();
    bool memberRead = false;
    const bool ok = pages::ReadColumnBlock(in, settingsOnly, inputs, settings, &memberRead);
    pages::StoreColumnRead(inputs, settings, memberRead);
    return ok;
  }
  void ViewReport() override {}
  void Check() const {
    const ColumnSettingsRecord& st = ColumnSettings;
    if (inputs.id.size() > sizeof ColumnData.ColumnId - 1) std::abort();
    if (!shell::IsPlainFileName(st.OutputFile, 99)) std::abort();
    if (UnitsIndex[MEMBER_COLUMN] < 0 || UnitsIndex[MEMBER_COLUMN] > 2) std::abort();
    if (st.MinSpacing < 25 || st.MinSpacing > 32000 || st.Arrangement < 0 || st.Arrangement > 2) std::abort();
    if (st.RoundOffPercent < 20 || st.RoundOffPercent > 90) std::abort();
    if (st.MainDiaIndex < 0 || st.MainDiaIndex >= BAR_COUNT || st.LinkDiaIndex < 0 || st.LinkDiaIndex >= BAR_COUNT)
      std::abort();
    // Only a flag of exactly 1 counts as a bar in use, and at least one is required.
    bool inUse = false;
    for (int f : st.BarInUse) inUse = inUse || f == 1;
    if (!inUse) std::abort();
    for (float v : {inputs.psf, inputs.coverB, inputs.coverD})
      if (!std::isfinite(v)) std::abort();
  }
  pages::ColumnInputs inputs;
};

// The real isolated-footing block on plain records.
class FootingBlock : public shell::SessionBlock {
 public:
  shell::SessionBlockKind Kind() const override { return shell::SessionBlockKind::Footing; }
  void WriteBlock(shell::SessionWriter& out) override {
    pages::WriteFootingBlock(out, inputs, FootSettings, FootData, UnitsIndex[MEMBER_FOOTING]);
  }
  bool ReadBlock(shell::SessionReader& in, bool settingsOnly) override {
    pages::FootingSettingsSet settings = pages::CurrentFootingSettings();
    bool memberRead = false;
    const bool ok = pages::ReadFootingBlock(in, settingsOnly, inputs, settings, &memberRead);
    pages::StoreFootingRead(inputs, settings, memberRead);
    return ok;
  }
  void ViewReport() override {}
  void Check() const {
    const FootSettingsRecord& st = FootSettings;
    const FootDataRecord& f = FootData;
    if (inputs.id.size() > sizeof FootId - 1) std::abort();
    if (!shell::IsPlainFileName(st.OutputFile, 99)) std::abort();
    if (UnitsIndex[MEMBER_FOOTING] < 0 || UnitsIndex[MEMBER_FOOTING] > 2) std::abort();
    if (st.ConcreteIndex < 0 || st.ConcreteIndex > 5 || st.SteelIndex < 0 || st.SteelIndex > 2) std::abort();
    // Written as !(x > 0) so that NaN aborts too; x <= 0 would be false for NaN and let it
    // through. The cover is held in both records, and the two must be equal.
    if (!(st.Cover > 0) || !(st.MinProjection > 0) || f.Cover != st.Cover) std::abort();
    if (f.BarBendLength < 300 || f.BarBendLength > 32000) std::abort();
    // The values themselves are stored, not their list positions, so each is looked up again; a
    // negative index means that it is not one of the choices.
    if (pages::TaperOffsetIndexOf(f.TaperOffset) < 0 || pages::RoundOffIndexOf(f.RoundOffStep) < 0) std::abort();
    // Member values read back as saved, also outside their edits' ranges, but
    // always as finite numbers.
    for (float v : {inputs.psf, inputs.minSteel, inputs.sbc, inputs.p, inputs.update.lz, inputs.update.ly,
                    inputs.update.depthProvided})
      if (!std::isfinite(v)) std::abort();
    int inUse = 0;
    // With every flag proved to be 0 or 1, the sum is the number of bars in use: flags 1, 0, 1
    // give 2, and a sum of 0 aborts.
    for (int b : st.BarInUse) {
      if (b != 0 && b != 1) std::abort();
      inUse += b;
    }
    if (inUse == 0) std::abort();
  }
  pages::FootingInputs inputs;
};

// Each call uses a stream of its own, so the text holds this one write and two results can be
// compared directly, for instance before and after a read.
inline std::string Written(shell::SessionBlock& block) {
  std::ostringstream out;
  shell::SessionWriter w(out);
  block.WriteBlock(w);
  return out.str();
}

// A block of the kind, on the records as they stand.
inline std::unique_ptr<shell::SessionBlock> MakeBlock(shell::SessionBlockKind kind) {
  switch (kind) {
    case shell::SessionBlockKind::Beam:
      return std::make_unique<BeamBlock>();
    case shell::SessionBlockKind::Column:
      return std::make_unique<ColumnBlock>();
    case shell::SessionBlockKind::Slab:
      return std::make_unique<SlabBlock>();
    case shell::SessionBlockKind::Footing:
      return std::make_unique<FootingBlock>();
    case shell::SessionBlockKind::CombinedFooting:
      return std::make_unique<CombinedFootingBlock>();
  }
  // Reached only for a value outside the five kinds. Test for null before passing the block to
  // Written or Check, which take references.
  return nullptr;
}

// The checks on what the block's reader stored.
inline void Check(shell::SessionBlock& block) {
  // The block classes don't derive from one another, so at most one cast succeeds, and a block of
  // another class passes unchecked. A new kind needs a line here as well as a case in MakeBlock.
  if (auto* b = dynamic_cast<BeamBlock*>(&block)) b->Check();
  if (auto* b = dynamic_cast<ColumnBlock*>(&block)) b->Check();
  if (auto* b = dynamic_cast<SlabBlock*>(&block)) b->Check();
  if (auto* b = dynamic_cast<FootingBlock*>(&block)) b->Check();
  if (auto* b = dynamic_cast<CombinedFootingBlock*>(&block)) b->Check();
}

}  // namespace fuzz_blocks
