// The isolated footing's Design command without its page: the typed inputs
// and the result edits go in, the footing record is designed (a new design)
// or re-checked on the user's plan, depth and bar counts (an update), and an
// outcome comes back with the results to show, or the reason the design
// stopped. Shows no message and touches no widget.
#pragma once

#include <string>

#include "footing_records.h"
#include "footing_inputs.h"
#include "run_status.h"
#include "tables.h"

namespace pages {

// What the result edits and texts show after a design: millimetres and mm2
// whatever the unit system; the eccentricities in the typed length unit, the
// soil pressures in the typed pressure unit (FootingPressureText).
struct FootingResults {
  float lz = 0, ly = 0;
  float depthRequired = 0, effDepthRequired = 0;  // design thickness
  float depthProvided = 0, effDepthProvided = 0;  // actual thickness
  float astZ = 0, astY = 0;                       // design steel
  float steelZ = 0, steelY = 0;                   // steel provided: bars x bar area
  int barsZ = 0, barsY = 0;
  float ez = 0, ey = 0;
  float corner[4] = {0, 0, 0, 0};  // Q1 to Q4, service pressures, typed pressure unit
  float qav = 0;                   // mean factored pressure / partial safety factor, the same unit
  float momentDepth = 0, punchingDepth = 0, shearDepth = 0;
};

// The checks of a footing Design, by name: the engine's error codes are the
// names of the checks they stop on; the page's own checks and the update's
// and the bearing's notes follow.
enum FootingCheckId {
  kFootSteelAboveMaximum = 1,
  kFootLzBelowMinimum = 2,
  kFootLyBelowMinimum = 3,
  kFootPressureAboveCapacity = 4,  // an update's corner pressure against the net capacity
  kFootEqualProjectionNotFound = 5,
  kFootNetCapacityNotPositive = 6,
  kFootAxialLoadInvalid = 7,
  kFootNotConverging = 8,
  kFootCornerLosesContact = 9,
  kFootBarLayout = 10,
  kFootNoLoads = 101,
  kFootNoColumn,
  kFootNoBearingCapacity,
  kFootNoBars,
  kFootBarsZBelowDesign,  // an update with fewer bars typed than the design needs
  kFootBarsYBelowDesign,
  kFootOutOfRange,        // a typed value beyond what newtons and millimetres hold
  // An edge thinner than the least a footing on soil may have (IS 456
  // 34.1.2), said in the units typed.
  kFootEdgeTooThin = 110,
  kFootNotModified = 201,
  kFootBearingExceeded,  // IS 456 34.4: the column's load against the bearing under it
};
// The check a Design stops on by its name, with its clause and words (no
// words for a name of no stop); a check that compares two numbers gets them
// where the run makes it.
DesignCheck FootingStopCheck(int id);

// The typed values converted from their unit system (in.units) into units,
// which becomes theirs: lengths, forces, moments and loads follow; values
// without units (factors, percentages, bar diameters in mm) stay.
void ConvertFootingInputs(FootingInputs& in, int units);
// What the typed real marked not-a-number in probe or shown accepts, in the
// user's terms ("" when none is marked): see MarkedInputNote.
std::string FootingInputNote(const FootingInputs& probe, const FootingShown& shown, int units);

enum class FootingPath { NewDesign, Update };

struct FootingOutcome {
  RunStatus status;  // a stop, or the note that nothing changed
  FootingPath path = FootingPath::NewDesign;
  int code = 0;          // the engine's error code (or 4, the page's pressure check), 0 when none
  bool saveable = false;  // the record changed (a new design or a real update): Save may follow
  FootingResults results;  // valid unless stopped
};

// Which path Design takes: a new design while the box is checked or no new
// design has succeeded yet (newDesignPending), else an update.
FootingPath ChooseFootingPath(const FootingInputs& in, bool newDesignPending);

// The list selections stored in the records: indices into the settings, the
// grades' strengths and the bar diameters into the design record (with no
// usable diameter both bar selections are 0). A selection outside its list
// leaves its record as it is.
void StoreFootingSelections(const FootingInputs& in, FootSettingsRecord& st, FootDataRecord& data);
// The same into the footing records in force (FootSettings, FootData).
void StoreFootingSelections(const FootingInputs& in);
// The inputs' list selections as the settings hold them.
void FootingSelectionsFromSettings(const FootSettingsRecord& st, FootingInputs& in);

// Design. The identifier goes to the footing's identifier record (FootId).
// A new design converts the typed inputs (in.units) into data and takes the
// grades and bars of the selections; an update puts the shown plan, depth and
// bars into data. Then the footing routines run. A stopped update leaves data
// exactly as it was before it; a stopped new design leaves the typed inputs
// in data and no results.
FootingOutcome RunFootingDesign(const FootingInputs& in, const FootingShown& shown, bool newDesignPending,
                                const FootSettingsRecord& settings, FootDataRecord& data);

// The footing page's Design without its widgets: the values its edits hold,
// the inputs of the last Design, which path the next Design takes (a new
// design until one has gone through, or while the "New design" box is
// checked; else an update of the last design) and what a Design leaves in
// the result edits.
class FootingDesignModel {
 public:
  FootingPageValues typed;   // the edits' values as last committed
  FootingInputs committed;   // the inputs of the last Design, or as a session read gave them

  const FootingOutcome& Outcome() const { return outcome_; }
  // The next Design is a new design (nothing stands to be updated).
  bool NewDesignPending() const { return newDesign_; }
  void SetNewDesignPending(bool pending) { newDesign_ = pending; }

  // Design: the typed inputs become the committed ones and the footing is
  // designed on the records in force (RunFootingDesign).
  const FootingOutcome& Design();
  // What the Design leaves, once its messages have been told (and, on a stop,
  // its results cleared): a design that went through puts its plan, depth
  // and bars into the result edits and, when new, ends the pending new
  // design; a stopped new design leaves nothing to update (a new design
  // pending, the result edits empty); a refused update leaves the last design
  // standing in the record (FootData), its results and plan shown again.
  // True when a design stands. units: the footing's unit system.
  bool Settle(int units);
  // The results forgotten (the drawing and the result edits show none).
  void ClearResults() { outcome_.results = FootingResults{}; }
  // The footing record as the design that stands left it (what its drawing
  // shows): a settings change afterwards (tapered, cover, bend length) does
  // not redraw the old design with other settings.
  const FootDataRecord& Designed() const { return designed_; }
  // The typed and the committed inputs follow the unit system units; true
  // when either was typed in another.
  bool FollowUnits(int units);
  // After a full session read: the next Design is a new design. When the
  // session kept an update (the box unchecked, a plan in the result edits),
  // that Design makes the design of the inputs and updates it with the plan,
  // depth and bars kept, as the engineer had it.
  void SessionLoaded();

 private:
  FootingOutcome outcome_;
  bool newDesign_ = true;
  bool keptUpdate_ = false;  // the session's update waits for the first Design
  FootDataRecord designed_{};
};

// The results of the record as the page shows them.
FootingResults FootingResultsOf(const FootDataRecord& data, int units);
// A soil pressure of the results with its unit: "199.185 kN/m²".
std::string FootingPressureText(float pressure, int units);

}  // namespace pages
