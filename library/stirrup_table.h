// Stirrup-definition files: for a number of legs and a number of bars in a
// layer, which bars the single legs and links hold. One reader serves the
// beam file (two-number header: legs, bars) and the column file (three-number
// header); each table checks the header and stores the arrangements itself.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <unordered_map>

enum {
  STIRRUP_NOT_DEFINED = 40001,
  STIRRUP_FILE_MISSING = 40002,
  STIRRUP_FILE_FAULTY = 40003,
};
enum { STIRRUP_MAX_ENTRIES = 10 };

// One arrangement: entries of type 0 hold one bar (First), any other type two
// bars (First and Second). Bars are numbered across the layer from 1.
struct StirrupDefinition {
  int Count = 0;
  int Type[STIRRUP_MAX_ENTRIES] = {};
  int First[STIRRUP_MAX_ENTRIES] = {};
  int Second[STIRRUP_MAX_ENTRIES] = {};
  void InitStirrupRecord(int count, const int* types, const int* firsts, const int* seconds);
};

namespace engine {

// Called at the end of each arrangement with its header numbers; returns 0 to
// go on, or STIRRUP_FILE_FAULTY to stop reading.
using StirrupSink = std::function<int(const int* header, const StirrupDefinition& definition)>;

// Reads a stirrup-definition file whose arrangement headers hold headerCount
// numbers (at most 3). Returns 0, or STIRRUP_FILE_FAULTY on a definition error;
// arrangements handed to the sink before an error stay with it.
int ReadStirrupDefinitions(std::istream& in, int headerCount, const StirrupSink& sink);

// 0 when every bar the arrangement names lies in 1..bars and its entries would
// mark no more than the layer's bars; else STIRRUP_FILE_FAULTY.
int CheckStirrupEntries(const StirrupDefinition& definition, int bars);

// The folder of the open project is searched before the program's folder.
// It is the open project's folder unless tests install another source
// (an empty folder means no project).
void SetProjectFolderSource(std::string (*source)());
std::string ProjectFolder();
// The path of a stirrup file: in the project folder when there, else in the
// program's folder when there, else empty.
std::string FindStirrupFile(const std::string& name);

}  // namespace engine

// Largest bars-per-layer key read by any beam stirrup table (only grows).
extern int BeamStirrupLargestKey;

class CBeamStirrupTable {
 public:
  CBeamStirrupTable();
  ~CBeamStirrupTable();
  CBeamStirrupTable(const CBeamStirrupTable&) = delete;
  CBeamStirrupTable& operator=(const CBeamStirrupTable&) = delete;

  // Finds and reads "BeamStirrup.stp": 0, STIRRUP_FILE_MISSING or STIRRUP_FILE_FAULTY.
  int Load();
  // Loads the table unless it is loaded, telling the user of a missing or
  // faulty file; returns 0 or the code of Load.
  int LoadOrTell();
  int ReadDefinitions(std::istream& in);
  // The arrangement for legs and bars per layer, or nullptr with *err set to
  // STIRRUP_NOT_DEFINED.
  const StirrupDefinition* Find(int legs, int barsPerLayer, int* err) const;
  int IsLoaded() const { return loaded_; }
  void Clear();

  // Marks which of a row's n positions hold its w bars: first the positions
  // the entries tie, then from both ends inward. marked has n elements
  // (marked[j - 1] for position j). 0 when n < w.
  static int GetTiedBars(int wanted, int positions, int entries, const int* types,
                         const int* firsts, const int* seconds, int* marked);

 private:
  using Table = std::unordered_map<std::uint16_t, std::unique_ptr<StirrupDefinition>>;
  int loaded_ = 0;
  Table tables_[7];  // one per number of legs 2..8, at legs - 2
};
