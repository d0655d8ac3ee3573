// The isolated footing's block of the design session: the committed inputs
// as typed (footing units), the footing settings and the settings fields of
// the footing record.
#pragma once

#include "footing_records.h"
#include "footing_run.h"
#include "session_block.h"

namespace pages {

extern const shell::BlockFrame kFootingBlockFrame;

// Ranges shared by the block reader and the footing settings dialog.
inline constexpr shell::IntRange kFootingBendLengthRange{300, 32000};

// The footing settings as one value: the settings record, the footing's unit
// system and the design record whose settings fields (EqualProjection,
// NewDesign, UseConcreteShear, Tapered, Square, Cover, MinProjection,
// RoundOffStep, BarBendLength, TaperOffset) they take. A block is read into
// a copy and stored once.
struct FootingSettingsSet {
  int units = UNITS_N_MM;
  FootSettingsRecord record{};
  FootDataRecord data{};
};
// The footing settings in force, and a set stored as them (of the design
// record, only its settings fields).
FootingSettingsSet CurrentFootingSettings();
void StoreFootingSettings(const FootingSettingsSet& settings);
// A read of the footing's block stored: its settings. The inputs read stay
// with the page until a Design.
void StoreFootingRead(const FootingInputs& in, const FootingSettingsSet& settings, bool memberRead);

// Writes the whole block, comment line to end line: the committed inputs as
// member keys (with the box unchecked and a plan in the result edits, their
// update values under "FootUpd": "%f %f %f %d %d" Lz, Ly, thickness, bars Z,
// bars Y, in mm); the settings, the settings fields of the design record and
// the unit system as settings keys. An identifier that is empty is written as
// the last designed one, or "F1"; an over-long one is cut to what FootId
// holds, so that the block still reads back whole.
void WriteFootingBlock(shell::SessionWriter& out, const FootingInputs& committed, const FootSettingsRecord& st,
                       const FootDataRecord& data, int units);

// Reads the block from the reader's position (see shell::BlockReading);
// settingsOnly 1 reads only the settings keys. Every value is checked before
// it is stored; a damaged block shows "Error reading isolated footing data."
// (stop icon) once, and the values read before the damage stay. memberRead
// tells whether a member key was taken.
bool ReadFootingBlock(shell::SessionReader& in, bool settingsOnly, FootingInputs& committed,
                      FootingSettingsSet& settings, bool* memberRead = nullptr);

// The lists' entries of the settings dialog, and the entry of a value (-1
// when the value is not in the list).
inline constexpr int kTaperOffsets[5] = {50, 75, 100, 125, 150};
inline constexpr int kRoundOffSteps[9] = {0, 10, 25, 40, 50, 75, 100, 125, 150};
int TaperOffsetIndexOf(int value);
int RoundOffIndexOf(int value);

}  // namespace pages
