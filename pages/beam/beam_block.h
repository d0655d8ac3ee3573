// The beam's block of the design session, without widgets: the Beam page's
// typed inputs (beam units, unconverted) as member keys, the beam settings
// and the beam's unit system as settings keys.
#pragma once

#include "beam_records.h"
#include "beam_run.h"
#include "session_block.h"

namespace pages {

extern const shell::BlockFrame kBeamBlockFrame;

// Ranges shared by the block reader and the beam settings dialog.
inline constexpr shell::IntRange kBeamMinSpacingRange{25, 32000};
inline constexpr shell::RealRange kBeamRoundOffPercentRange{20, 90};
inline constexpr shell::IntRange kBeamMinDiaRange{8, 45};

// The beam settings as one value: the settings record and the beam's unit
// system. A block is read into a copy of them and stored once.
struct BeamSettingsSet {
  int units = UNITS_N_MM;
  BeamSettingsRecord record{};
};

// Writes the whole block. An identifier that is empty (after trimming blanks)
// is written as the last designed one, or "B1"; an over-long one is cut to
// what the data record holds, so that the block still reads back whole.
void WriteBeamBlock(shell::SessionWriter& out, const BeamInputs& in, const BeamSettingsRecord& st, int units);

// Reads the block (see shell::BlockReading). Member keys go into in, settings
// keys into settings; every value is range-checked before it is stored.
// memberRead tells whether a member key was taken.
bool ReadBeamBlock(shell::SessionReader& reader, bool settingsOnly, BeamInputs& in, BeamSettingsSet& settings,
                   bool* memberRead = nullptr);

// The beam settings in force, and a set stored as them.
BeamSettingsSet CurrentBeamSettings();
void StoreBeamSettings(const BeamSettingsSet& settings);
// A read of the beam's block stored: its settings. The identifier read stays
// with the inputs until a Design writes it.
void StoreBeamRead(const BeamInputs& in, const BeamSettingsSet& settings, bool memberRead);

// The inputs' list selections as the settings hold them.
void BeamSelectionsFromSettings(const BeamSettingsRecord& st, BeamInputs& in);

}  // namespace pages
