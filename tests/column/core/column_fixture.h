// Shared pieces of the Column tests: the worked column, the supplied tie
// patterns, and column records in N and mm for the design routine.
#pragma once

#include <fstream>
#include <string>

#include "column/column_run.h"
#include "column_design.h"
#include "column_records.h"
#include "services.h"
#include "tables.h"
#include "test_support.h"

namespace column_test {

// The worked column: 300 x 450, M25, Fe415, covers 40 mm, P = 1200 kN and
// Mz = 200 kN.m unfactored, unsupported and effective lengths 3 m, typed in
// units u. It needs about 4.4 % of steel on the two faces across z, so the
// maximum is raised to 6 % (at the usual 4 % the section is inadequate).
inline pages::ColumnInputs WorkedColumn(int u = UNITS_N_MM) {
  const float L = u == UNITS_KN_M ? 0.001f : (u == UNITS_KG_CM ? 0.1f : 1.0f);
  const float F = 1.0f / ForceFactor[u][1];
  pages::ColumnInputs in;
  in.units = u;
  in.id = "C7";
  in.b = 300 * L;
  in.D = 450 * L;
  in.coverB = in.coverD = 40 * L;
  in.P = 1200e3f * F;
  in.Mz = 200e6f * F * L;
  in.L = in.leffB = in.leffD = 3000 * L;
  in.concrete = 2;  // M25
  in.steel = 0;     // Fe415
  in.maxPercent = 6;
  return in;
}

// Loads the supplied column tie patterns from the source tree, as the page
// loads them from the program folder.
inline int LoadSuppliedTies(CColumnStirrupTable& table) {
  platform::SetAppFolderOverride(testing_support::SourceDir() + "/resources/data");
  return table.Load();
}

// Loads tie patterns written into a folder taken as the program folder.
inline int LoadTies(CColumnStirrupTable& table, const testing_support::TempDir& folder, const std::string& text) {
  testing_support::WriteFile(folder / "ColumnStirrup2Face.stp", text);
  platform::SetAppFolderOverride(folder.str());
  return table.Load();
}

// A column for the design routine, in N and mm: breadth and depth, the cover
// of both faces, unsupported and effective lengths, the grades and the
// largest steel percentage.
struct Column {
  double b, d, cover, L, leffB, leffD, fck, fy, pmax = 4;
};

// The column into the record, partial safety factor 1.5.
inline void SetColumn(const Column& c) {
  ColumnData.B = c.b;
  ColumnData.D = c.d;
  ColumnData.CoverB = ColumnData.CoverD = c.cover;
  ColumnData.L = c.L;
  ColumnData.LeffB = c.leffB;
  ColumnData.LeffD = c.leffD;
  ColumnData.Fck = c.fck;
  ColumnData.Fy = c.fy;
  ColumnData.Psf = 1.5;
  ColumnData.MaxSteelPercent = c.pmax;
}

// A short 400 x 400 column of M20 and Fe415, 3 m long, covers 40 mm.
inline void ShortColumn(double b = 400, double d = 400) { SetColumn({b, d, 40, 3000, 3000, 3000, 20, 415}); }

// The column in the record designed for the factored load and moments (N,
// N.mm); gives the steel area.
inline double Design(double pu, double muz, double muy) {
  ColumnData.Pu = pu;
  ColumnData.Muz = muz;
  ColumnData.Muy = muy;
  DesignColumn(pu, muz, muy);
  return ColumnData.Ast;
}

}  // namespace column_test
