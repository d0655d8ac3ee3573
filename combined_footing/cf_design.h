// Design of a combined footing: Padsolve run on the footing's input, its run
// judged, its results read, the bars chosen and the connecting beam detailed.
//
// What the page's Design button calls, after committing its fields into the
// footing shown (CurrentCFoot):
//
//   DesignOutcome r = DesignCombinedFooting(footings, CurrentCFoot, store, detail, stirrups);
//
// which runs, in order (each step also callable on its own):
//   1. MakeSolverModel        checks; a failed check shows its message, store untouched
//   2. store.SetLoaded(false), SetDetailed(false); the footing's old ".cff" deleted
//   3. WriteSolverInput       the ".cfi", atomically
//   4. RunSolver              Padsolve through platform::Processes(), time limit
//   5. the console text shown (information box); JudgeSolverRun
//   6. store.ReadSolverResults  only on a judged success; Designed := 1 on a complete read
//   7. ReportLiftOff          where the soil pressure is negative
//   8. DetailFooting          the bars chosen (a slab too thin is refused
//      with the depth that Padsolve's analysis of it that deep confirms) and,
//      for a footing with a connecting beam, DetailConnectingBeam
//      (cf_beam_detail.h); a refusal leaves the footing not detailed
// The page then refreshes its result buttons with ResultsCurrent() and
// repaints; the paint handler only reads the store and the detail engine.
#pragma once

#include <string>

#include "beam_detailing.h"
#include "cf_result.h"
#include "services.h"
#include "stirrup_table.h"

namespace cfoot {

// Padsolve's line of a complete run.
inline constexpr const char* kSuccessLine = " Finished Analysis and Design.";
inline constexpr int kSolverTimeLimitMs = 60000;
inline constexpr const char* kInstallationMessage =
    "Analysis of combined footing failed.\nIt may be due to installation problem.\nTry reinstalling software.";
inline constexpr const char* kNoPunchingCheckNote =
    "Punching shear around the columns is not checked: the columns' sizes are not part of the footing's input.";

// Padsolve's full path: "Padsolve" in the program folder.
std::string SolverProgram();

// Runs Padsolve on the job (one argument, no shell) with a time limit; the
// child is always reaped.
platform::ProcessResult RunSolver(const SolverJob& job, int timeoutMs = kSolverTimeLimitMs);

// True when the run started, did not time out, exited with 0 and printed a
// console line equal to kSuccessLine (the result file is judged by its read).
bool JudgeSolverRun(const platform::ProcessResult& run);

// The text shown to the user after a run: the console text, or the
// installation message when there is none, with a line on a time-out.
std::string SolverRunText(const platform::ProcessResult& run, int timeoutMs = kSolverTimeLimitMs);

// Shows where loaded results have negative soil pressure (the footing lifts
// off there and the results do not hold). Returns the number of messages shown.
int ReportLiftOff(const CCombinedFootingResult& store);

struct DesignOutcome {
  bool checked = false;    // the footing passed the checks and its input was written
  bool ran = false;        // Padsolve was started
  bool succeeded = false;  // judged success and a complete read: results loaded
  int detailCode = 1;      // what DetailFooting returned
  std::string consoleText; // what was shown
};

// Padsolve's analysis of footing index again with another slab depth, as the
// user would type it (in the footing's units), run in a folder of its own
// that is removed after it, showing nothing: what a slab refusal's advised
// depth is confirmed with (SelectFootingBars).
SlabDepthTrial SlabDepthTrialOf(const CCombinedFootings& footings, int index);

// The bars of the loaded results of footing index chosen (SelectFootingBars
// with SlabDepthTrialOf) and, for a footing with a connecting beam, the beam
// detailed (DetailConnectingBeam). A refusal (told) clears the detail. 1 when
// the footing is detailed; 0 when refused or nothing is loaded; a beam face
// the engine cannot lay out refuses it with the engine's code (40004 ..
// 40008); a missing or faulty stirrup file gives its code (40002, 40003),
// the bars laid out.
int DetailFooting(const CCombinedFootings& footings, int index, CCombinedFootingResult& store,
                  CBeamSteelDetail& detail, CBeamStirrupTable& stirrups);

DesignOutcome DesignCombinedFooting(const CCombinedFootings& footings, int index, CCombinedFootingResult& store,
                                    CBeamSteelDetail& detail, CBeamStirrupTable& stirrups,
                                    int timeoutMs = kSolverTimeLimitMs);

// True while footing i's results on disk belong to its inputs as they stand:
// the ".cfi" that the writer would produce now equals the one on disk and the
// ".cff" beside it has the size of a complete run. The page enables its view
// buttons with it (covers every edit, rename and reload since the run).
bool ResultsCurrent(const CCombinedFootings& footings, int index);

// Reads footing i's results from disk into the store when they are current
// (the views' on-demand read); the model is taken again from the footing,
// which equals the one of the run. 1 when loaded.
int LoadFootingResults(const CCombinedFootings& footings, int index, CCombinedFootingResult& store);

}  // namespace cfoot
