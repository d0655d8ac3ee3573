// What the combined-footing page does with its footings, without widgets: the
// working fields of the shown footing and of the column being typed, the
// column table's Add, Update and Delete, the footing's name, the results
// made stale by an input change, and the results read and detailed on demand
// for the views.
//
// The Design is RunCombinedFootingDesign, run by the page after it has
// committed its working fields; its solver run is
// cfoot::DesignCombinedFooting (combined_footing/).
#pragma once

#include <functional>
#include <string>

#include "sheet_slots.h"
#include "beam_detailing.h"
#include "cf_design.h"
#include "cf_footings.h"
#include "cf_result.h"
#include "combined_footing_inputs.h"
#include "run_status.h"
#include "session_block.h"
#include "stirrup_table.h"

namespace pages {

// The selections of the inputs stored in the combined footings' records: the
// footing shown (CurrentCFoot; the one it replaces becomes PreviousCFoot) and
// that footing's grade and type selections; the usable diameters follow the
// bar flags (CFootRebuildBarList). A selection outside its list leaves its
// record as it is.
void StoreCombinedFootingSelections(const CfInputs& in);
// Footing index's selections from the records into the inputs, the footing
// shown included (what the page's lists then show).
void CombinedFootingSelectionsOf(int index, CfInputs& in);

// The footing's seven scalars: where the working fields and the footing
// record hold each.
struct CfScalar {
  float CfInputs::*working;
  float cfoot::CFootData::*footing;
};
inline constexpr CfScalar kCfScalars[7] = {
    {&CfInputs::width, &cfoot::CFootData::Width},
    {&CfInputs::depth, &cfoot::CFootData::Depth},
    {&CfInputs::rightProjection, &cfoot::CFootData::RightProjection},
    {&CfInputs::subgradeModulus, &cfoot::CFootData::SubgradeModulus},
    {&CfInputs::psf, &cfoot::CFootData::Psf},
    {&CfInputs::beamBreadth, &cfoot::CFootData::BeamBreadth},
    {&CfInputs::beamDepth, &cfoot::CFootData::BeamDepth},
};

// Footing <-> working fields: the seven scalars, and the name into the
// working fields (into the footing see TakeFootingName).
void LoadWorking(const cfoot::CFootData& footing, CfInputs& in);
void StoreWorking(const CfInputs& in, cfoot::CFootData& footing);
// The footing's typed lengths, loads and moments (its columns' too) taken from
// unit system from into to; the subgrade modulus (kN/m3) and the load factor
// stay.
void ConvertFootingUnits(cfoot::CFootData& footing, int from, int to);

// The typed footing name is stored when it is a usable footing name;
// otherwise the footing keeps its name. True when stored (or unchanged).
bool TakeFootingName(const std::string& typed, cfoot::CFootData& footing);

// The footing name typed for footing index, judged the same way on every path
// that stores it (the name field's focus-out, and the commits before a
// switch, a Design, a column edit or a session write). Names compare by
// their first seven characters, the field's length:
// - Kept: the footing's own name; nothing changes;
// - Other: another footing's name; nothing is stored (two footings never
//   share a name, and so never their solver files); `other` is that footing;
// - Taken: a usable new name, stored;
// - Refused: not a usable footing name; the footing keeps its name.
struct TypedFootingName {
  enum Kind { Kept, Other, Taken, Refused } kind = Kept;
  int other = -1;
};
TypedFootingName TakeTypedFootingName(cfoot::CCombinedFootings& footings, int index, const std::string& typed);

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

// The combined-footing page's footings without widgets: the five footings,
// the working fields of the one shown (CurrentCFoot) and the results store.
// The page commits its edits into Inputs() before a call and shows what the
// model holds after it.
class CombinedFootingModel {
 public:
  // The footing shown in the working fields; the column being typed is "C0".
  CombinedFootingModel();

  cfoot::CCombinedFootings& Footings() { return footings_; }
  const cfoot::CCombinedFootings& Footings() const { return footings_; }
  CfInputs& Inputs() { return inputs_; }
  const CfInputs& Inputs() const { return inputs_; }
  cfoot::CCombinedFootingResult& Results() { return store_; }
  const cfoot::CCombinedFootingResult& Results() const { return store_; }

  // The page's judgement of the edit that holds a working field: false when
  // the edit does not hold a usable value.
  using Usable = std::function<bool(const float* workingField)>;

  // Footing index into the working fields: its scalars, name and
  // selections; the column being typed stays.
  void Load(int index);
  // The scalars whose edits do not hold a usable value take footing index's
  // values again (what the drawing shows of a refused edit).
  void KeepStored(int index, const Usable& usable);
  // The working fields into footing index as typed, a value its edit
  // refuses too (as every page keeps what is typed: it is saved, and Design
  // refuses it), its selections into the records, then the typed name
  // judged (TakeName).
  TypedFootingName Commit(int index, const std::string& typedName);
  // The name typed for footing index judged and stored
  // (TakeTypedFootingName); the working name is the footing's. A renamed
  // footing's results are those of its old name (InputChanged).
  TypedFootingName TakeName(int index, const std::string& typedName);
  // Footing index shown instead: the footing shown is committed first (a
  // typed name of another footing is not taken), index becomes current, the
  // results in the store (the footing left's) are dropped and index is loaded.
  void SwitchTo(int index, const std::string& typedName);
  // An analysis input of the footing shown changed: the results it was
  // designed or read with are stale. True when there were any.
  bool InputChanged();
  // The combined footings' block read (cfoot::ReadCombinedFootingBlock) into
  // the footings, the records and the store, whose results then belong to no
  // footing; the footing shown is loaded, and the column being typed is the
  // block's when it has one.
  bool ReadBlock(shell::SessionReader& in, bool settingsOnly);
  // The block written: the footings as committed and the column being typed.
  void WriteBlock(shell::SessionWriter& out) const;

 private:
  cfoot::CCombinedFootings footings_;
  cfoot::CCombinedFootingResult store_;
  CfInputs inputs_;
};

// The checks of a Design that the page shows, by name. The solver model's
// checks, the solver run's and the shear messages are shown by the solver
// client itself.
enum CombinedFootingCheckId {
  kCfTooManyBarTypesNote = 1,  // the connecting beam's bars do not fit the Detail view
  kCfNotDesigned,              // no results were loaded: stops silently, the client having told why
};

struct CombinedFootingOutcome {
  // Stopped (without a message of its own) when no results were loaded: a
  // refused input, a failed run or an incomplete read.
  RunStatus status;
  cfoot::DesignOutcome design;
};

// The Design of footing index: the results held go first (a Design that
// stops leaves none of other inputs), then Padsolve's run, its results and
// the bars (cfoot::DesignCombinedFooting).
CombinedFootingOutcome RunCombinedFootingDesign(const cfoot::CCombinedFootings& footings, int index,
                                                cfoot::CCombinedFootingResult& store, CBeamSteelDetail& detail,
                                                CBeamStirrupTable& stirrups);

// The views' on-demand read: while the shown footing is designed and its
// store empty, its current results are read; while they are not detailed,
// the bars are chosen and the connecting beam detailed. Messages of the read
// and of the detailing are shown here, from a command handler, never from a
// paint. Returns true when the store holds detailed results.
bool PrepareResults(const cfoot::CCombinedFootings& footings, int index, cfoot::CCombinedFootingResult& store,
                    CBeamSteelDetail& detail, CBeamStirrupTable& stirrups);

}  // namespace pages
