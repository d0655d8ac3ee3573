// The rules of the Beam Settings dialog without its widgets: the values it
// edits (a copy of the beam settings, the flange values as typed in the units
// they are shown in), the checks OK makes before anything is stored, and the
// one store.
#pragma once

#include "beam_records.h"
#include "session_block.h"
#include "settings_core.h"

namespace pages {

// The data exchange's limit on the cover, the flange values and the gravity load.
inline constexpr double kBeamExchangeLimit = 100000000;

struct BeamSettingsValues : SettingsValues {
  // The rest as the record holds it (cover, gravity load, detailing rules,
  // beam type, minimum diameter's entry among the diameters in use).
  BeamSettingsRecord record{};
  // The flange values as typed, in flangeUnits.
  int flangeUnits = 1;
  double teeSpan = 0, beamSpacing = 0, flangeThickness = 0;
  bool operator==(const BeamSettingsValues& o) const {
    return static_cast<const SettingsValues&>(*this) == o && SameRecord(record, o.record) &&
           flangeUnits == o.flangeUnits && teeSpan == o.teeSpan && beamSpacing == o.beamSpacing &&
           flangeThickness == o.flangeThickness;
  }
};

BeamSettingsValues BeamSettingsOf(const BeamSettingsRecord& st, int units);

enum class BeamSettingsCheck {
  Ok,
  Cover,            // outside 0 .. 100000000
  FlangeThickness,  // the same
  BeamSpacing,
  TeeSpan,
  GravityLoad,
  MinSpacing,       // outside 25 .. 32000
  RoundOffPercent,  // outside 20 .. 90
  ReportName,
};
// Checks in the order the dialog reports them.
BeamSettingsCheck CheckBeamSettings(const BeamSettingsValues& v);

// Stores checked values: the settings (flange values in millimetres, the
// minimum diameter and shear step of their entries) and the unit system.
void StoreBeamSettings(const BeamSettingsValues& v, BeamSettingsRecord& st, int& units);
// OK's store: checked values into the beam settings in force.
void StoreBeamSettings(const BeamSettingsValues& v);

// "Read...": the beam block's settings into v (nothing else changes).
bool ReadBeamSettings(shell::SessionReader& r, BeamSettingsValues& v);

}  // namespace pages
