/*
 * Keeps the edited inputs of the combined footings, commits them and takes them through design to
 * drawable results. Edits live in a working copy (CfInputs). A commit writes its scalars into the
 * footing and its list selections into shared per-footing globals, and judges the typed name
 * separately. The result store carries three marks, designed, loaded and detailed, which input
 * changes clear and PrepareResults climbs in that order. Callers commit before they design or
 * save, because both work from the stored footings and not from the working copy.
 */
#include "combined_footing_run.h"

#include <cmath>
#include <iterator>

#include "cf_beam_detail.h"
#include "cf_design.h"
#include "cf_session.h"
#include "combined_footing_drawing.h"
#include "combined_footing_records.h"
#include "member_core.h"
#include "numeric.h"

namespace pages {

void LoadWorking(const cfoot::CFootData& f, CfInputs& in) {
  in.name = f.Name;
  for (const CfScalar& s : kCfScalars) in.*s.working = f.*s.footing;
}

// The name is left out on purpose of this copy: it reaches the footing only through
// TakeFootingName, which can refuse it.
void StoreWorking(const CfInputs& in, cfoot::CFootData& f) {
  for (const CfScalar& s : kCfScalars) f.*s.footing = in.*s.working;
}

// An unchanged name passes without the length and validity checks, so a stored name that would
// fail them today is still accepted as it stands.
bool TakeFootingName(const std::string& typed, cfoot::CFootData& footing) {
  if (typed == footing.Name) return true;
  if (typed.size() > static_cast<std::size_t>(kCfNameLength) || !cfoot::IsFootingName(typed)) return false;
  footing.Name = typed;
  return true;
}

void StoreCombinedFootingSelections(const CfInputs& in) {
  // The usable diameters follow the bar flags (the bar selections with them).
  CFootRebuildBarList();
  // A footing index out of range ends here, after the bar list was rebuilt but before any
  // per-footing array is subscripted.
  if (in.footing < 0 || in.footing >= CFOOT_COUNT) return;
  const int i = in.footing;
  // The previous footing is recorded only on a real change; committing the same footing twice
  // leaves it alone.
  if (i != CFootCurrentIndex()) {
    PreviousCFoot = CFootCurrentIndex();
    CurrentCFoot = i;
  }
  // A selection out of range, such as -1, leaves the stored one as it was.
  if (in.concrete >= 0 && in.concrete < static_cast<int>(std::size(ConcreteFck))) CFootConcreteIndex[i] = in.concrete;
  if (in.steel == 0 || in.steel == 1) CFootSteelIndex[i] = in.steel;
  if (in.type == 0 || in.type == 1) CFootType[i] = in.type;
}

void CombinedFootingSelectionsOf(int index, CfInputs& in) {
  in.footing = cfoot::CCombinedFootings::Index(index);
  in.concrete = CFootConcreteIndex[in.footing];
  in.steel = CFootSteelIndex[in.footing];
  in.type = CFootType[in.footing];
}

// Names are compared by their first kCfNameLength bytes, so two that differ only beyond that count
// as the same. Another footing's name is looked for before validity is judged. The full typed text
// goes to TakeFootingName, so an overlong new name is refused, not cut.
TypedFootingName TakeTypedFootingName(cfoot::CCombinedFootings& footings, int index, const std::string& typed) {
  const auto first = [](const std::string& s) { return s.substr(0, kCfNameLength); };
  index = cfoot::CCombinedFootings::Index(index);
  const std::string name = first(typed);
  if (name == first(footings[index].Name)) return {};
  for (int i = 0; i < CFOOT_COUNT; ++i)
    if (i != index && first(footings[i].Name) == name) return {TypedFootingName::Other, i};
  if (!TakeFootingName(typed, footings[index])) return {TypedFootingName::Refused};
  return {TypedFootingName::Taken};
}

namespace {

// Zero, negative or not a number: a column distance must lie beyond the
// previous column, by however little.
bool ZeroDistance(float d) { return !(d > 0) || !std::isfinite(d); }

cfoot::CFootColumn ColumnOf(const CfInputs& in) {
  cfoot::CFootColumn c;
  c.Id = in.columnId;
  c.Distance = in.distance;
  c.P = in.load;
  c.Mz = in.moment;
  return c;
}

bool IsRow(const cfoot::CFootData& f, int row) { return row >= 0 && row < f.ColumnCount && row < CFOOT_MAX_COLUMNS; }

}  // namespace

// The distance is judged first, so a bad distance is reported even when the table is full.
// ColumnCount is also the index of the first free slot.
ColumnEdit AddColumn(cfoot::CFootData& f, const CfInputs& in) {
  if (ZeroDistance(in.distance)) return ColumnEdit::ZeroDistance;
  if (f.ColumnCount >= CFOOT_MAX_COLUMNS) return ColumnEdit::Full;
  f.Columns[static_cast<std::size_t>(f.ColumnCount)] = ColumnOf(in);
  ++f.ColumnCount;
  return ColumnEdit::Done;
}

ColumnEdit UpdateColumn(cfoot::CFootData& f, int row, const CfInputs& in) {
  if (ZeroDistance(in.distance)) return ColumnEdit::ZeroDistance;
  if (!IsRow(f, row)) return ColumnEdit::NoRow;
  f.Columns[static_cast<std::size_t>(row)] = ColumnOf(in);
  return ColumnEdit::Done;
}

ColumnEdit DeleteColumn(cfoot::CFootData& f, int row) {
  if (!IsRow(f, row)) return ColumnEdit::NoRow;
  // Closes the gap by moving later columns down one. With 4 columns and row 1, column 2 goes to
  // slot 1 and 3 to slot 2, then the count becomes 3; slot 3 keeps its old content, which the
  // count now excludes.
  for (int j = row; j + 1 < f.ColumnCount; ++j)
    f.Columns[static_cast<std::size_t>(j)] = f.Columns[static_cast<std::size_t>(j + 1)];
  --f.ColumnCount;
  return ColumnEdit::Done;
}

// On a row that does not exist the entry fields stay untouched.
bool LoadColumn(const cfoot::CFootData& f, int row, CfInputs& in) {
  if (!IsRow(f, row)) return false;
  const cfoot::CFootColumn& c = f.Columns[static_cast<std::size_t>(row)];
  in.columnId = c.Id;
  in.distance = static_cast<float>(c.Distance);
  in.load = c.P;
  in.moment = c.Mz;
  return true;
}

void MarkResultsStale(cfoot::CCombinedFootingResult& store) {
  store.SetDesigned(false);
  store.SetLoaded(false);
  store.SetDetailed(false);
}

CombinedFootingModel::CombinedFootingModel() {
  Load(CFootCurrentIndex());
  inputs_.columnId = "C0";
}

void CombinedFootingModel::Load(int index) {
  index = cfoot::CCombinedFootings::Index(index);
  LoadWorking(footings_[index], inputs_);
  CombinedFootingSelectionsOf(index, inputs_);
}

// Must run before Commit, which would overwrite the stored values it falls back on. The predicate
// gets the address of each working field to tell which edit is meant.
void CombinedFootingModel::KeepStored(int index, const Usable& usable) {
  const cfoot::CFootData& f = footings_[index];
  for (const CfScalar& s : kCfScalars)
    if (!usable(&(inputs_.*s.working))) inputs_.*s.working = f.*s.footing;
}

TypedFootingName CombinedFootingModel::Commit(int index, const std::string& typedName) {
  index = cfoot::CCombinedFootings::Index(index);
  StoreWorking(inputs_, footings_[index]);
  // Set before the selections are stored, since they go to the footing named here, which also
  // becomes the current one.
  inputs_.footing = index;
  StoreCombinedFootingSelections(inputs_);
  return TakeName(index, typedName);
}

TypedFootingName CombinedFootingModel::TakeName(int index, const std::string& typedName) {
  const TypedFootingName typed = TakeTypedFootingName(footings_, index, typedName);
  // Puts the stored name back in the working copy, so refused text or another footing's name does
  // not linger there.
  inputs_.name = footings_[index].Name;
  if (typed.kind == TypedFootingName::Taken) InputChanged();
  return typed;
}

// The old footing is committed while the working copy still holds its edits. The new footing's
// selections are then fetched before they are stored, or the old grades and type would be written
// over them. The outcome of the name is dropped: the switch goes to index whatever was typed.
void CombinedFootingModel::SwitchTo(int index, const std::string& typedName) {
  index = cfoot::CCombinedFootings::Index(index);
  Commit(CFootCurrentIndex(), typedName);
  CombinedFootingSelectionsOf(index, inputs_);
  StoreCombinedFootingSelections(inputs_);
  store_.SetLoaded(false);
  store_.SetDetailed(false);
  Load(index);
}

// Returns true only when there were results to drop, so a second change in a row returns false.
bool CombinedFootingModel::InputChanged() {
  if (!store_.IsDesigned() && !store_.IsLoaded()) return false;
  MarkResultsStale(store_);
  return true;
}

bool CombinedFootingModel::ReadBlock(shell::SessionReader& in, bool settingsOnly) {
  store_.SetLoaded(false);
  store_.SetDetailed(false);
  // The present column entry is passed in as the starting value and taken back after Load, which
  // fills only the footing's own fields. The working copy is reloaded even when the read fails.
  cfoot::CFootColumn entry = ColumnOf(inputs_);
  const bool ok = cfoot::ReadCombinedFootingBlock(in, settingsOnly, footings_, store_, &entry);
  Load(CFootCurrentIndex());
  inputs_.columnId = entry.Id;
  inputs_.distance = static_cast<float>(entry.Distance);
  inputs_.load = entry.P;
  inputs_.moment = entry.Mz;
  return ok;
}

void CombinedFootingModel::WriteBlock(shell::SessionWriter& out) const {
  const cfoot::CFootColumn entry = ColumnOf(inputs_);
  cfoot::WriteCombinedFootingBlock(out, footings_, store_, &entry);
}

CombinedFootingOutcome RunCombinedFootingDesign(const cfoot::CCombinedFootings& footings, int index,
                                                cfoot::CCombinedFootingResult& store, CBeamSteelDetail& detail,
                                                CBeamStirrupTable& stirrups) {
  CombinedFootingOutcome out;
  // Cleared before the run, so a design that stops early cannot leave earlier results standing;
  // the loaded mark afterwards tells whether this run produced any.
  MarkResultsStale(store);
  out.design = cfoot::DesignCombinedFooting(footings, index, store, detail, stirrups);
  if (!store.IsLoaded()) {
    out.status.Stop(DesignCheck{kCfNotDesigned});
    return out;
  }
  // Only a note: the design stands although its beam layers cannot be drawn.
  if (!CfBeamLayersDrawable(detail))
    out.status.Note(DesignCheck{kCfTooManyBarTypesNote, "", 0, 0, CheckVerdict::kNote, kCfTooManyBarTypes, MB_OK});
  return out;
}

// Each stage is skipped when its mark is already set, so repeated calls for a redraw do not read
// the results again. False means there is nothing to draw.
bool PrepareResults(const cfoot::CCombinedFootings& footings, int index, cfoot::CCombinedFootingResult& store,
                    CBeamSteelDetail& detail, CBeamStirrupTable& stirrups) {
  if (!store.IsDesigned()) return false;
  if (!store.IsLoaded() && !cfoot::LoadFootingResults(footings, index, store)) return false;
  // A design refused for these results is told once (SelectFootingBars).
  if (!store.IsDetailed()) cfoot::DetailFooting(footings, index, store, detail, stirrups);
  return store.IsDetailed();
}

void ConvertFootingUnits(cfoot::CFootData& footing, int from, int to) {
  for (float* v : {&footing.Width, &footing.Depth, &footing.RightProjection, &footing.ReservedLength,
                   &footing.BeamBreadth, &footing.BeamDepth})
    *v = ConvertTyped(*v, kLengthUnit, from, to);
  // Runs over every slot, including those beyond ColumnCount.
  for (cfoot::CFootColumn& c : footing.Columns) {
    c.Distance = ConvertTyped(static_cast<float>(c.Distance), kLengthUnit, from, to);
    c.P = ConvertTyped(c.P, kForceUnit, from, to);
    c.Mz = ConvertTyped(c.Mz, kMomentUnit, from, to);
  }
}

}  // namespace pages
