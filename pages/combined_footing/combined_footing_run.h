// What the combined-footing page does with its footings, without widgets: the
// working fields of the shown footing and of the column being typed, the
// column table's Add, Update and Delete, the footing's name, the results
// made stale by an input change, and the results read and detailed on demand
// for the views.
//
// The Design itself is cfoot::DesignCombinedFooting (combined_footing/), run
// by the page after it has committed its working fields.
#pragma once

#include <string>

#include "beam_detailing.h"
#include "cf_footings.h"
#include "cf_result.h"
#include "stirrup_table.h"

namespace pages {

inline constexpr int kCfSheetIndex = 4;
// The footing-id field takes at most 7 characters, the column id 3.
inline constexpr int kCfNameLength = 7;

// The page's working fields, as typed, in the shown footing's units.
struct CfInputs {
  std::string name;
  float width = 0, depth = 0, rightProjection = 0;
  float subgradeModulus = 8000, psf = 1.5f;
  float beamBreadth = 0, beamDepth = 0;
  // The column being typed: its own field, never another page's identifier.
  std::string columnId;
  float distance = 0, load = 0, moment = 0;
};

// Footing <-> working fields (the seven scalars; the name separately, see
// TakeFootingName).
void LoadWorking(const cfoot::CFootData& footing, CfInputs& in);
void StoreWorking(const CfInputs& in, cfoot::CFootData& footing);

// The typed footing name is stored when it is a usable footing name;
// otherwise the footing keeps its name. True when stored (or unchanged).
bool TakeFootingName(const std::string& typed, cfoot::CFootData& footing);

enum class ColumnEdit { Done, ZeroDistance, Full, NoRow };
inline constexpr const char* kCfZeroDistance =
    "Column distance must be greater than zero.\n\nReivse coulmn distance and try again.";

// Column table operations on the footing from the working column fields.
ColumnEdit AddColumn(cfoot::CFootData& footing, const CfInputs& in);
// Row by index: two columns with the same identifier are never mixed up.
ColumnEdit UpdateColumn(cfoot::CFootData& footing, int row, const CfInputs& in);
ColumnEdit DeleteColumn(cfoot::CFootData& footing, int row);
// The column of row into the working column fields; false for no such row.
bool LoadColumn(const cfoot::CFootData& footing, int row, CfInputs& in);

// An analysis input changed: the results shown no longer belong to the
// footing. The store is emptied and the shown footing is no longer designed.
void MarkResultsStale(cfoot::CCombinedFootingResult& store);

// The views' on-demand read: while the shown footing is designed and its
// store empty, its current results are read; while they are not detailed,
// the bars are chosen and the connecting beam detailed. Messages of the read
// and of the detailing are shown here, from a command handler, never from a
// paint. Returns true when the store holds detailed results.
bool PrepareResults(const cfoot::CCombinedFootings& footings, int index, cfoot::CCombinedFootingResult& store,
                    CBeamSteelDetail& detail, CBeamStirrupTable& stirrups);

}  // namespace pages
