// The solver's input for one combined footing: the job's file paths, the
// model in kilonewtons and metres that Design takes from the footing (checked
// first), and the `.cfi` text and its writing.
//
// The footing becomes a line of beam-on-elastic-foundation elements: a node at
// the left end, one under each column and one at the right end, an element
// between neighbouring nodes, one material, column loads as nodal loads.
//
// Padsolve measures y upward, so a typed downward load P > 0 is written as
// -P and a typed anticlockwise moment Mz > 0 as -Mz (converted). Its results
// come back in that frame; the result store turns them round (cf_result.h).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cf_footings.h"

namespace cfoot {

// The files of one footing's solver run: "<project>_<footing>" with the
// extensions ".cfi" (input), ".cfo" (report) and ".cff" (results) in the
// project folder.
struct SolverJob {
  std::filesystem::path folder;
  std::string base;  // "<project>_<footing>"
  std::filesystem::path Input() const { return folder / (base + ".cfi"); }
  std::filesystem::path Report() const { return folder / (base + ".cfo"); }
  std::filesystem::path Result() const { return folder / (base + ".cff"); }
  // Padsolve's one argument: the common path with the placeholder ".#$@".
  std::string Argument() const { return (folder / (base + ".#$@")).string(); }
};

// The job of a footing in the project folder (theProject); none when the
// footing's name is not a plain file name of at most 49 characters.
std::optional<SolverJob> MakeSolverJob(const CFootData& footing);

// What the solver is given, converted to kN and m; taken by Design and kept
// with the results, so that the result reader and the bar choice never look
// at fields edited since.
struct SolverModel {
  int footingIndex = 0;
  int units = UNITS_N_MM;
  int type = 0;                      // 0 flat slab, 1 slab with connecting beam
  int columnCount = 0;
  std::vector<double> nodeX;         // m, columnCount + 2 nodes from the left end
  std::vector<double> elementLength; // m, columnCount + 1 elements
  std::vector<double> load;          // kN, solver frame (downward negative)
  std::vector<double> moment;        // kN.m, solver frame
  float b = 0, D = 0;                // slab width and depth, m
  float beamB = 0, beamD = 0;        // connecting beam, m (type 1)
  double I = 0, A = 0;               // of the section the solver bends: slab, or inverted T
  double fck = 20, fy = 415;         // N/mm2
  float psf = 1.5f;
  float soil = 8000;                 // modulus of subgrade reaction, kN/m3
  float topCover = 40, bottomCover = 60;  // mm
  // The designed section (the beam for type 1, else the slab), mm.
  double SectionBreadthMm() const { return (type == 1 ? beamB : b) * 1000.0; }
  double SectionDepthMm() const { return (type == 1 ? beamD : D) * 1000.0; }
  // What the solver reads of the model, from the values as written: lambda =
  // (k b / 4 E I)^(1/4) of its elements (1/m), and an element's length
  // between its written node coordinates (m).
  double Lambda() const;
  // E I of the section the solver bends (kN m2) and its foundation stiffness
  // k b (kN/m per m), as the solver reads them.
  double FlexuralRigidity() const;
  double FoundationStiffness() const;
  double WrittenLength(int element) const;
};

// The longest element the solver analyses, as lambda L: beyond it its results
// lose their precision and it refuses the run.
inline constexpr double kSolverMaxLambdaL = 25.0;

// Takes the model of footing `index` (its stored fields, its units, grades and
// type, the settings' covers) after the checks that Design makes, in order:
// right projection, width, depth, soil value, for type 1 beam breadth and
// depth and a beam deeper than the slab and not wider than it; a slab deeper
// than the two covers; at least two columns, each at a distance above 0; no
// distance between columns or to an end longer than the footing can span on
// its soil (lambda L up to kSolverMaxLambdaL), told with the distance, the
// longest it can be and what to change.
// On a failed check *message is the text to show and nothing is returned.
std::optional<SolverModel> MakeSolverModel(const CFootData& footing, int index, std::string* message);

// Second moment and area of the inverted T: slab b x D below, web bw wide
// from D up to the overall depth Db (all m).
void InvertedTee(double b, double D, double bw, double Db, double* I, double* A);

// The `.cfi` text (LF line ends; written with CRLF).
std::string SolverInputText(const SolverModel& model);

// Writes the input file atomically (temporary file, every write and the close
// checked, then renamed over the old one). On failure shows "File opening
// operation failed..." and returns false.
bool WriteSolverInput(const std::filesystem::path& path, const SolverModel& model);

// Messages of the checks, for the page's hints and tests.
inline constexpr const char* kSubgradeHint = "Enter the modulus of subgrade reaction of the soil in kN/m3.";
inline constexpr const char* kSubgradeUnit = "kN/m3";
inline constexpr const char* kSubgradeZeroMessage =
    "Modulus of subgrade reaction must be greater than zero.\n\nRevise the modulus of subgrade reaction (kN/m3) "
    "and try again.";
inline constexpr const char* kInputFileFailed =
    "File opening operation failed.\n\nRemove any existing .cfi file in project directory and try again.";
inline constexpr const char* kBadFootingName =
    "Footing identifier must be a plain file name (no blanks, no path separators, no \"..\") of at most "
    "49 characters.\n\nRevise footing identifier and try again.";

}  // namespace cfoot
