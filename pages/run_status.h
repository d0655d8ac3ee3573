// What a design run reports besides its results: the messages the page shows
// for it, by id, whether it stopped, and the input it refused. A run shows
// nothing itself (engine routines that show their own messages through the
// message seam keep doing so); the page shows the notes in order and then the
// stop message.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services.h"

namespace pages {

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
  int stopId = 0;             // the stop's message id; 0 stops without a message (or on a refused input)
  std::vector<int> noteIds;   // informational messages raised on the way, in order
  std::optional<RefusedInput> refused;  // the input that stopped the run, when one did

  void Stop(int id) {
    stopped = true;
    stopId = id;
  }
  void Refuse(RefusedInput input) {
    stopped = true;
    stopId = 0;
    refused = std::move(input);
  }
  // The stop's message: the refused input's, or the member's message of the
  // stop id; no text when the run went through or stopped silently.
  RunMessage StopMessage(RunMessage (*message)(int id)) const {
    if (refused) return {refused->text.c_str(), MB_OK};
    return stopped && stopId ? message(stopId) : RunMessage{};
  }
};

}  // namespace pages
