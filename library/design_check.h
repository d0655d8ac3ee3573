// A design check carried as a value from the run that makes it to the page
// that shows it and the report that prints it, so that no check is worked
// out twice.
#pragma once

#include <string>

namespace engine {

// One check of a design as the run made it: what was checked (the clause of
// IS 456 or IS 13920 where one governs it, empty for a rule of the program's
// own), the value compared and its limit (in the engine's N and mm, or the
// ratio the clause compares; both 0 where the check compares no two numbers),
// the verdict, and the words the page shows for it and the report prints.
// `id` is the member's name for the check (its enum of checks), so that a
// caller can ask whether a check was raised without reading its text.
enum class CheckVerdict {
  kPasses,  // met; recorded for the report, shown nowhere else
  kNote,    // the design stands, with something the engineer must know
  kFails,   // the design stops on it
};

struct DesignCheck {
  int id = 0;
  std::string clause;
  double value = 0.0;
  double limit = 0.0;
  CheckVerdict verdict = CheckVerdict::kPasses;
  std::string text;
  unsigned flags = 0;  // MB_OK (0) and an icon, as the message seam takes them
};

}  // namespace engine
