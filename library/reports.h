// The design report files: a banner when a report file is created, then per
// Save one result block (beam) or one table row (column, slab, footing). Each
// writer prints its table head once per program run. Lines end in CR LF.
//
// Every writer returns a negative value when any of its writes (or the final
// flush) failed, so that the page can report a failed save; otherwise the
// character count of its last write, as the standard stream functions give it.
#pragma once

#include <stdio.h>

#include "export.h"

#ifdef __cplusplus
#include <vector>

#include "design_check.h"
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Fields of the banner, 35 characters each.
extern const char ReportProductField[36];
extern const char BeamReportTitle[36];
extern const char ColumnReportTitle[36];
extern const char SlabReportTitle[36];
extern const char FootReportTitle[36];

// Table-head flags (0 until the writer has printed its head in this run).
extern int BeamReportHead;
extern int ColumnReportHead;
extern int ColumnProofHead;
extern int SlabReportHead;
extern int FootReportHead;

#ifdef __cplusplus
}
#endif

// The seven-line starred banner of a new report file.
VAREK_API int OutputHeader(FILE* file, const char* productField, const char* titleField);

// One beam result block. The arrays count from 1 (left support 1, mid span
// 2, right support 3); moments holds the hogging moments at 1..3 and the
// sagging moments at 4..6. Moments in kN.m, forces in kN, unfactored; areas
// in mm2, spacings in mm. The mid-span torsion, shear and stirrup spacing are
// set to 0 in the caller's arrays. An id that is empty or all blanks is
// printed, and written back into id (a buffer of at least 8 bytes), as
// "Unknown".
VAREK_API int beam_st_results(FILE* file, double b, double D, double Df, double flangeWidth,
                              double span, double beamSpacing, double* top, double* bottom,
                              double* moments, double* torsion, double* shear,
                              double* stirrupSpacing, const char* project, const char* designer,
                              const char* dateTime, char* id);

#ifdef __cplusplus
namespace engine {
// The bars of a beam as detailed, for its result block: per section (0 left
// support, 1 mid span, 2 right support) the top and bottom bars, outer layer
// first, with the effective depth each face was designed with in tension,
// and the side-face bars on each face (empty or null: none).
struct BeamBarLayout;
struct BeamReportBars {
  const char* top[3] = {};
  const char* bottom[3] = {};
  double dTop[3] = {}, dBottom[3] = {};
  const char* side = nullptr;
  // The stirrups as drawn: legs and diameter, the closely spaced zone at
  // each support (mm) and the spacing of the left zone, the middle and the
  // right zone; with zones, the stirrups along the span zone by zone (the
  // hooped laps among them).
  int legs = 0, stirrupDia = 0;
  double span = 0, zone = 0;
  int spacing[3] = {};
  struct StirrupZone {
    double from = 0, to = 0;
    int pitch = 0;
    bool lap = false;
  };
  std::vector<StirrupZone> zones;
  // A ductile beam's IS 13920 design shears (factored, N) per section.
  bool ductile = false;
  double designShear[3] = {};
  // Per face (0 top, 1 bottom): the largest moment between the sections
  // (factored, N.mm) and where, when the mid span was designed for it; else 0.
  double spanPeak[2] = {}, spanPeakAt[2] = {};
  // The bars along the span (null: none laid).
  const BeamBarLayout* layout = nullptr;
};
// beam_st_results, naming the bars after the rows when bars is given: per
// section, then along the span with where each starts and stops and how its
// ends are anchored, the stirrups' zones and a ductile beam's design shears.
int BeamResults(FILE* file, double b, double D, double Df, double flangeWidth, double span,
                double beamSpacing, double* top, double* bottom, double* moments, double* torsion,
                double* shear, double* stirrupSpacing, const char* project, const char* designer,
                const char* dateTime, char* id, const BeamReportBars* bars);
}  // namespace engine
#endif

// One row of the column, column proof-check, slab and isolated-footing
// reports, from the member's design record. An empty id prints "Unknown".
VAREK_API int column_st_results(FILE* file, const char* project, const char* designer,
                                const char* dateTime, const char* id);
VAREK_API int column_proof_check(FILE* file, const char* project, const char* designer,
                                 const char* dateTime, const char* id);
#ifdef __cplusplus
namespace engine {
// The bars and ties of a column as drawn, one line of text each (empty or
// null: no line), printed under its row; and the checks of the Design that
// laid them (ColumnChecks), whose basis the row prints (none: the basis is
// worked out from the record, as for a record designed by DesignColumn).
struct ColumnReportBars {
  const char* bars = nullptr;
  const char* ties = nullptr;
  const std::vector<DesignCheck>* checks = nullptr;
};
// column_st_results and column_proof_check, with the bars and ties under the
// row and the Design's checks when bars is given.
int ColumnResults(FILE* file, const char* project, const char* designer, const char* dateTime,
                  const char* id, const ColumnReportBars* bars);
int ColumnProofCheck(FILE* file, const char* project, const char* designer, const char* dateTime,
                     const char* id, const ColumnReportBars* bars);
}  // namespace engine
#endif
VAREK_API int slab_st_results(FILE* file, const char* project, const char* designer,
                              const char* dateTime, const char* id);
VAREK_API int foot_st_results(FILE* file, const char* project, const char* designer,
                              const char* dateTime, const char* id);
