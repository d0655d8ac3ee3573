// What a design run reports besides its results: its checks (each with the
// words the page shows for it), whether it stopped, and the input it refused. A run shows
// nothing itself (engine routines that show their own messages through the
// message seam keep doing so); the page shows the notes in order and then the
// stop message.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "design_check.h"
#include "services.h"

namespace pages {

using engine::CheckVerdict;
using engine::DesignCheck;

struct RunMessage {
  const char* text = nullptr;
  unsigned flags = 0;  // MB_OK and an icon, as platform::ShowMessage takes them
};

// What an edit or a list says of a value; 0 accepts it.
enum InputVerdict {
  kInputAccepted = 0,
  kInputNotANumber,
  kInputTooLarge,
  kInputTooSmall,     // a magnitude below 1e-15 that is not zero
  kInputTooNegative,  // below the range (a factor of 0 below its least value too)
  kInputNotInList,
  kInputRefusedByPage,  // well formed and within its range, refused on a rule of the page's own
};

// The input a run refused before designing: which (its control id, 0 for a
// value without one, and its name as messages give it), what its edit or
// list says of it, and the message the page shows.
struct RefusedInput {
  int id = 0;
  const char* name = "";
  InputVerdict verdict = kInputAccepted;
  std::string text;
};

struct RunStatus {
  bool stopped = false;
  std::vector<DesignCheck> checks;      // in the order the run made them; a stop's check is last
  std::optional<RefusedInput> refused;  // the input that stopped the run, when one did

  // A check that holds a note for the engineer (verdict kNote).
  void Note(DesignCheck check) {
    check.verdict = CheckVerdict::kNote;
    checks.push_back(std::move(check));
  }
  // A check that passed, kept for the report.
  void Pass(DesignCheck check) {
    check.verdict = CheckVerdict::kPasses;
    checks.push_back(std::move(check));
  }
  // The check the design stops on (verdict kFails); a check with no text
  // stops silently.
  void Stop(DesignCheck check) {
    stopped = true;
    check.verdict = CheckVerdict::kFails;
    checks.push_back(std::move(check));
  }
  void Refuse(RefusedInput input) {
    stopped = true;
    refused = std::move(input);
  }

  // The check the run stopped on, when one did (none on a refused input).
  const DesignCheck* StopCheck() const {
    for (const DesignCheck& c : checks)
      if (c.verdict == CheckVerdict::kFails) return &c;
    return nullptr;
  }
  int StopId() const {
    const DesignCheck* c = StopCheck();
    return c ? c->id : 0;
  }
  // The notes, in order.
  std::vector<const DesignCheck*> Notes() const {
    std::vector<const DesignCheck*> notes;
    for (const DesignCheck& c : checks)
      if (c.verdict == CheckVerdict::kNote) notes.push_back(&c);
    return notes;
  }
  std::vector<int> NoteIds() const {
    std::vector<int> ids;
    for (const DesignCheck* c : Notes()) ids.push_back(c->id);
    return ids;
  }
  // Whether a check of this id was made with this verdict.
  bool Made(int id, CheckVerdict verdict) const {
    for (const DesignCheck& c : checks)
      if (c.id == id && c.verdict == verdict) return true;
    return false;
  }
  // The stop's message: the refused input's, or the stop check's text; no
  // text when the run went through or stopped silently.
  RunMessage StopMessage() const {
    if (refused) return {refused->text.c_str(), MB_OK};
    const DesignCheck* c = StopCheck();
    return c && !c->text.empty() ? RunMessage{c->text.c_str(), c->flags} : RunMessage{};
  }
};

}  // namespace pages
