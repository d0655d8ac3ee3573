#include "combined_footing_run.h"

#include <cmath>

#include "cf_beam_detail.h"
#include "cf_design.h"
#include "combined_footing_records.h"
#include "helpers.h"
#include "numeric.h"

namespace pages {

void LoadWorking(const cfoot::CFootData& f, CfInputs& in) {
  in.name = f.Name;
  in.width = f.Width;
  in.depth = f.Depth;
  in.rightProjection = f.RightProjection;
  in.subgradeModulus = f.SubgradeModulus;
  in.psf = f.Psf;
  in.beamBreadth = f.BeamBreadth;
  in.beamDepth = f.BeamDepth;
}

void StoreWorking(const CfInputs& in, cfoot::CFootData& f) {
  f.Width = in.width;
  f.Depth = in.depth;
  f.RightProjection = in.rightProjection;
  f.SubgradeModulus = in.subgradeModulus;
  f.Psf = in.psf;
  f.BeamBreadth = in.beamBreadth;
  f.BeamDepth = in.beamDepth;
}

bool TakeFootingName(const std::string& typed, cfoot::CFootData& footing) {
  if (typed == footing.Name) return true;
  if (typed.size() > static_cast<std::size_t>(kCfNameLength) || !cfoot::IsFootingName(typed)) return false;
  footing.Name = typed;
  return true;
}

namespace {

bool ZeroDistance(float d) { return AppEqual(d, 0.0f) != 0 || !(d > 0); }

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
  for (int j = row; j + 1 < f.ColumnCount; ++j)
    f.Columns[static_cast<std::size_t>(j)] = f.Columns[static_cast<std::size_t>(j + 1)];
  --f.ColumnCount;
  return ColumnEdit::Done;
}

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
  store.SetDesigned(0);
  store.SetLoaded(0);
  store.SetDetailed(0);
}

bool PrepareResults(const cfoot::CCombinedFootings& footings, int index, cfoot::CCombinedFootingResult& store,
                    CBeamSteelDetail& detail, CBeamStirrupTable& stirrups) {
  if (!store.IsDesigned()) return false;
  if (!store.IsLoaded() && !cfoot::LoadFootingResults(footings, index, store)) return false;
  if (!store.IsDetailed()) {
    CFootRebuildBarList();
    if (!store.SelectFootingBars(CFootSettings)) return false;
    const cfoot::SolverModel& m = store.Model();
    if (m.type == 1)
      cfoot::DetailConnectingBeam(detail, stirrups, store, platform::SaturatingInt(m.SectionBreadthMm() + 0.5),
                                  platform::SaturatingInt(m.SectionDepthMm() + 0.5));
  }
  return store.IsDetailed() != 0;
}

}  // namespace pages
