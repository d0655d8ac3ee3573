// The rules of the Slab Settings dialog without its widgets: the values it
// edits (a copy of the slab settings), the check OK makes before anything is
// stored, and the one store.
#pragma once

#include "session_block.h"
#include "settings_core.h"
#include "slab_run.h"

namespace pages {

struct SlabSettingsValues : SettingsValues {
  // The rest as the settings hold it: curtailment, spacing round-off and
  // distribution bar (their list entries and the values in use).
  SlabSettingsSet set{};
  bool operator==(const SlabSettingsValues& o) const {
    return static_cast<const SettingsValues&>(*this) == o && set.units == o.set.units &&
           SameRecord(set.record, o.set.record) && set.curtailRatio == o.set.curtailRatio &&
           set.spacingRound == o.set.spacingRound && set.distributionBarDia == o.set.distributionBarDia;
  }
};

SlabSettingsValues SlabSettingsOf(const SlabSettingsSet& set);

enum class SlabSettingsCheck { Ok, ReportName };
SlabSettingsCheck CheckSlabSettings(const SlabSettingsValues& v);

// Stores checked values into set: the common values, and the ratio, step and
// distribution-bar diameter of the list entries chosen.
void StoreSlabSettings(const SlabSettingsValues& v, SlabSettingsSet& set);
// OK's store: checked values into the slab settings in force.
void StoreSlabSettings(const SlabSettingsValues& v);

// "Read...": the slab block's settings into v (nothing else changes).
bool ReadSlabSettings(shell::SessionReader& r, SlabSettingsValues& v);

}  // namespace pages
