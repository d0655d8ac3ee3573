// The five combined footings: the parts of each footing that the combined-
// footing page holds (name, dimensions, soil value, load factor, connecting
// beam, columns). Their unit system, grade and type selections, the footing
// count, the footing shown and the shared settings are process-wide
// (library/combined_footing_records.h).
//
// Every length, force and moment is kept exactly as typed, in the footing's
// own unit system (UnitsIndex[MEMBER_CFOOT_FIRST + i]); conversion happens
// only when the solver's input is written. The soil value SubgradeModulus is
// the modulus of subgrade reaction in kN/m3 whatever the unit system.
//
// Sign convention of the typed column actions: P > 0 is a downward load;
// Mz > 0 is anticlockwise in the elevation (it raises the soil pressure at the
// left end of the footing).
#pragma once

#include <array>
#include <string>

#include "combined_footing_records.h"

namespace cfoot {

struct CFootColumn {
  std::string Id;         // at most 3 characters
  double Distance = 0;    // first column: from the left end; later: from the previous column
  float P = 0;            // unfactored axial load, downward positive
  float Mz = 0;           // moment about the axis across the footing
};

struct CFootData {
  std::string Name;             // a plain file name of at most 49 characters
  float Width = 0;              // across the column line
  float Depth = 0;              // overall depth of the slab
  float RightProjection = 0;    // beyond the last column
  float ReservedLength = 0;     // kept and saved, never used
  float SubgradeModulus = 8000; // kN/m3
  float Psf = 1.5f;             // partial safety factor, at least 1.5
  float BeamBreadth = 0;        // connecting beam (type 1 only)
  float BeamDepth = 0;          // overall, must exceed Depth
  int ColumnCount = 0;          // 0 .. 10; later entries mean nothing
  std::array<CFootColumn, CFOOT_MAX_COLUMNS> Columns;
};

inline constexpr std::size_t kFootingNameLength = 49;
inline constexpr std::size_t kColumnIdLength = 3;

// The five footings with their start values: "NEW_CF1" .. "NEW_CF5", columns
// "C0" .. "C9", soil value 8000, load factor 1.5, everything else 0.
struct CCombinedFootings {
  CCombinedFootings();
  std::array<CFootData, CFOOT_COUNT> Footings;

  CFootData& operator[](int i) { return Footings[static_cast<std::size_t>(Index(i))]; }
  const CFootData& operator[](int i) const { return Footings[static_cast<std::size_t>(Index(i))]; }
  // The footing shown (CurrentCFoot, brought into 0 .. 4).
  CFootData& Current() { return (*this)[CFootCurrentIndex()]; }
  const CFootData& Current() const { return (*this)[CFootCurrentIndex()]; }
  static int Index(int i) { return i < 0 || i >= CFOOT_COUNT ? 0 : i; }
};

// The start name of footing i: "NEW_CF" followed by i + 1.
std::string StartFootingName(int i);
// A footing name the program accepts: a plain file name (no blanks, no path
// separators, no "..") of 1 .. 49 characters.
bool IsFootingName(const std::string& name);
// A column identifier: one word of 1 .. 3 characters.
bool IsColumnId(const std::string& id);

// The unit system of footing i (UnitsIndex entry 4 + i), 0 .. 2.
int FootingUnits(int i);

}  // namespace cfoot
