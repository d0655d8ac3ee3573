#include "preserved_block.h"

namespace shell {

void PreservedBlock::WriteBlock(SessionWriter& out) {
  if (lines_.empty()) return;
  out.Line(kBlockComment);
  for (const std::string& line : lines_) out.Line(line);
  if (!IsBlockEnd(lines_.back(), kind_)) out.Line(BlockEndLine(kind_));
}

bool PreservedBlock::ReadBlock(SessionReader& in, bool settingsOnly) {
  std::vector<std::string> lines;
  std::string line;
  bool begun = false;
  bool ended = false;
  while (!ended && in.Next(line)) {
    const std::optional<SessionBlockKind> begins = BlockBeginOf(line);
    if (begins && *begins != kind_) {
      // Another block begins: this one is absent or cut short.
      in.PutBack(line);
      break;
    }
    if (!begun) {
      begun = begins.has_value();
      if (!begun) continue;
    }
    ended = IsBlockEnd(line, kind_);
    lines.push_back(std::move(line));
  }
  if (!settingsOnly && begun) lines_ = std::move(lines);
  return ended;
}

}  // namespace shell
