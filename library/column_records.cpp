#include "column_records.h"

#include "state.h"

namespace {
constexpr ColumnDataRecord kColumnStart = {
    "C1",
    20,    // Fck
    415,   // Fy
    230,   // B
    450,   // D
    35,    // CoverD
    35,    // CoverB
    0,     // Pu
    0,     // Muz
    0,     // Muy
    0,     // LeffD
    0,     // LeffB
    1.5,   // Psf
    0,     // MaddZ
    0,     // MaddY
    4,     // MaxSteelPercent
    0,     // Ast
    0,     // SteelPercent
    3000,  // L
    0,     // Ex
    0,     // Ey
    0,     // MeZ
    0,     // MeY
    3,     // DesignCase
    4,     // Faces
    0,     // BarRows
    {0, 0, 0, 0, 0, 0, 0, 0},
};

constexpr ColumnSettingsRecord kColumnSettingsStart = {
    1,                   // ConcreteIndex: M20
    0,                   // SteelIndex: F415
    0,                   // Colour
    0,                   // OutputKind
    "ColumnOutput.txt",  // OutputFile
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    25,  // MinSpacing
    0,   // MainDiaIndex
    0,   // LinkDiaIndex
    0,   // MainDiaCount
    0,   // LinkDiaCount
    0,   // RoundOffIndex: "20", the percentage in force
    20,  // RoundOffPercent
    1,   // LinkRoundIndex: "25"
    25,  // LinkRound
    0,   // Arrangement: automatic
};

void ResetColumnRecords() {
  ColumnData = kColumnStart;
  ColumnSettings = kColumnSettingsStart;
  engine::ColumnChecks.clear();
}
engine::StateReset g_reset(ResetColumnRecords);
}  // namespace

ColumnDataRecord ColumnData = kColumnStart;
ColumnSettingsRecord ColumnSettings = kColumnSettingsStart;
std::vector<engine::DesignCheck> engine::ColumnChecks;
