// The solver's run: every stage from the title line to the end of the report,
// on the text of an input file, with the report, console text and result
// records kept in memory for the caller to write.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "section_design.h"

namespace padsolve {

struct RunOutput {
  std::string report;   // CRLF-ended lines
  std::string console;  // the stages' console lines, LF-ended (errors only)
  std::vector<SolverResultRecord> results;
  bool complete = false;  // every stage ran and every value is finite
};

// `runStamp` is the date and time shown in the report's opening block. With a
// `reportSink`, the report is handed to it in pieces as it grows (and
// RunOutput::report keeps only what was not yet handed over), so that a large
// report is never held whole. With a `resultSink`, the result records are
// handed to it in pieces, encoded as the result file holds them, instead of
// being kept in RunOutput::results; a run that does not complete may have
// handed over some of them, which the caller then discards.
RunOutput Analyse(std::string_view input, const std::string& runStamp,
                  const std::function<void(std::string_view)>& reportSink = {},
                  const std::function<void(std::string_view)>& resultSink = {});

// Result records as the file holds them: eight little-endian doubles each.
std::string EncodeResults(const std::vector<SolverResultRecord>& records);
// One record's 64 bytes at `to`.
void EncodeResult(const SolverResultRecord& record, char* to);
std::vector<SolverResultRecord> DecodeResults(std::string_view bytes);

}  // namespace padsolve
