// What a design run reports besides its results: the messages the page shows
// for it, by id, and whether it stopped. A run shows nothing itself (engine
// routines that show their own messages through the message seam keep doing
// so); the page shows the notes in order and then the stop message.
#pragma once

#include <vector>

namespace pages {

struct RunMessage {
  const char* text = nullptr;
  unsigned flags = 0;  // MB_OK and an icon, as platform::ShowMessage takes them
};

struct RunStatus {
  bool stopped = false;
  int stopId = 0;             // the stop's message id; 0 stops without a message
  std::vector<int> noteIds;   // informational messages raised on the way, in order

  void Stop(int id) {
    stopped = true;
    stopId = id;
  }
};

}  // namespace pages
