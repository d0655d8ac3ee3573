#include "preserved_block.h"

#include <cstring>

namespace shell {

namespace {

// The begin and end lines of the five blocks, in block order.
struct BlockLines {
  const char* begin;
  const char* end;
};
const BlockLines kFrames[5] = {
    {"BeginBeamData", "EndBeamData"},   {"BeginColumnData", "EndColumnData"}, {"BeginSlabData", "EndSlabData"},
    {"BeginFootData", "EndFootData"},   {"BeginCFootData", "EndCFootData"},
};

const BlockLines& FrameOf(SessionBlockKind kind) {
  int i = static_cast<int>(kind) - 1;
  return kFrames[i >= 0 && i < 5 ? i : 0];
}

// The whole line, trailing blanks aside (a line written by hand may keep them).
bool IsLine(const std::string& line, const char* text) {
  std::size_t n = std::strlen(text);
  if (line.compare(0, n, text) != 0) return false;
  return line.find_first_not_of(" \t\r", n) == std::string::npos;
}

}  // namespace

void PreservedBlock::WriteBlock(SessionWriter& out) {
  if (lines_.empty()) return;
  const BlockLines& frame = FrameOf(kind_);
  out.Line(kBlockComment);
  for (const std::string& line : lines_) out.Line(line);
  if (!IsLine(lines_.back(), frame.end)) out.Line(frame.end);
}

bool PreservedBlock::ReadBlock(SessionReader& in, bool settingsOnly) {
  const BlockLines& frame = FrameOf(kind_);
  std::vector<std::string> lines;
  std::string line;
  bool begun = false;
  while (in.Next(line)) {
    if (!begun) {
      if (IsLine(line, frame.begin)) {
        begun = true;
        lines.push_back(line);
        continue;
      }
      for (const BlockLines& other : kFrames)
        if (&other != &frame && IsLine(line, other.begin)) {
          in.PutBack(line);
          return false;
        }
      continue;
    }
    lines.push_back(line);
    if (IsLine(line, frame.end)) {
      if (!settingsOnly) lines_ = std::move(lines);
      return true;
    }
  }
  if (!settingsOnly && begun) lines_ = std::move(lines);
  return false;
}

}  // namespace shell
