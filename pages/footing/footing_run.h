// The isolated footing's Design command without its page: the typed inputs
// and the result edits go in, the footing record is designed (a new design)
// or re-checked on the user's plan, depth and bar counts (an update), and an
// outcome comes back with the results to show, or the reason the design
// stopped. Shows no message and touches no widget.
#pragma once

#include <string>

#include "footing_records.h"

namespace pages {

// The page's inputs as typed, in the footing's unit system; the committed
// copy of them is what the design session keeps.
struct FootingInputs {
  std::string id = "F1";
  float p = 0;
  float foundingDepth = 1500;
  float edgeThickness = 150;
  float mz = 0;
  float unitWeight = 0.00002f;
  float psf = 1.5f;
  float columnY = 0;
  float offsetY = 0;
  float columnZ = 0;
  float offsetZ = 0;
  float my = 0;
  float minSteel = 0.12f;
  float sbc = 0.1f;
  int newDesignBox = 1;  // the "New design" box: 1 checked
};

// The editable result edits as shown (millimetres and bar counts): the
// user's plan, overall depth and bars for an update.
struct FootingShown {
  float lz = 0;
  float ly = 0;
  float depthProvided = 0;
  int barsZ = 0;
  int barsY = 0;
};

// What the result edits and texts show after a design: millimetres, mm2 and
// N/mm2 whatever the unit system; the eccentricities in the typed length unit.
struct FootingResults {
  float lz = 0, ly = 0;
  float depthRequired = 0, effDepthRequired = 0;  // design thickness
  float depthProvided = 0, effDepthProvided = 0;  // actual thickness
  float astZ = 0, astY = 0;                       // design steel
  float steelZ = 0, steelY = 0;                   // steel provided
  int barsZ = 0, barsY = 0;
  float ez = 0, ey = 0;
  float corner[4] = {0, 0, 0, 0};  // Q1 to Q4, service pressures
  float qav = 0;                   // mean factored pressure / partial safety factor
  float momentDepth = 0, punchingDepth = 0, shearDepth = 0;
};

// Why a Design stopped, or the information it gives; each has one text.
enum class FootingMessage {
  None = 0,
  // The engine's codes.
  SteelAboveMaximum = 1,
  LzBelowMinimum = 2,
  LyBelowMinimum = 3,
  PressureAboveCapacity = 4,
  EqualProjectionNotFound = 5,
  NetCapacityNotPositive = 6,
  AxialLoadInvalid = 7,
  NotConverging = 8,
  CornerLosesContact = 9,
  // The page's own checks before a new design.
  NoLoads = 101,
  NoColumn = 102,
  NoBearingCapacity = 103,
  NoBars = 104,
  // An update with nothing changed.
  NotModified = 201,
};

// The text of a message; nullptr for None and for an unknown engine code.
const char* FootingMessageText(FootingMessage id);
// The message of an engine error code (FootingMessage::None for 0 and for
// codes without a message).
FootingMessage FootingMessageOfCode(int code);
// MB_ICONINFORMATION for NotModified, MB_OK otherwise (plain box).
unsigned FootingMessageStyle(FootingMessage id);

enum class FootingPath { NewDesign, Update };

struct FootingOutcome {
  FootingPath path = FootingPath::NewDesign;
  // A design stands: new, updated, or unchanged (NotModified).
  bool designed = false;
  // The record changed (a new design or a real update): Save may follow.
  bool saveable = false;
  int code = 0;  // the engine's or the page check's code, 0 when none
  FootingMessage message = FootingMessage::None;
  FootingResults results;  // valid when designed
};

// Which path Design takes: a new design while the box is checked or no new
// design has succeeded yet (newDesignPending), else an update.
FootingPath ChooseFootingPath(const FootingInputs& in, bool newDesignPending);

// Design. Converts the typed inputs with the unit system u into data (new
// design) or puts the shown plan, depth and bars into it (update), then runs
// the footing routines. The grade and bar lists' selections come from the
// settings record (indices checked; the bar lists from UsableDiameters, which
// holds `usableCount` entries). A stopped update leaves data exactly as it
// was before it; a stopped new design leaves the typed inputs in data and no
// results to show.
FootingOutcome RunFootingDesign(const FootingInputs& in, const FootingShown& shown, int units,
                                bool newDesignPending, const FootSettingsRecord& settings, int usableCount,
                                FootDataRecord& data);

// The results of the record as the page shows them.
FootingResults FootingResultsOf(const FootDataRecord& data, int units);

}  // namespace pages
