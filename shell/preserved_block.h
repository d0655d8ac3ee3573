// A session block that no page of this program provides yet, kept as it was
// read: Save writes its lines back unchanged, so that a session never loses a
// block (a column, slab or footing block written by another installation).
#pragma once

#include <string>
#include <vector>

#include "session_block.h"

namespace shell {

class PreservedBlock : public SessionBlock {
 public:
  explicit PreservedBlock(SessionBlockKind kind) : kind_(kind) {}

  SessionBlockKind Kind() const override { return kind_; }
  // The comment line and the lines read from the begin line to the end line;
  // nothing when no block was read. A block cut short by the end of the file
  // gets its end line.
  void WriteBlock(SessionWriter& out) override;
  // In full mode keeps the block's lines; in settings-only mode (a template
  // session) passes over it and keeps nothing. A begin line of another kind
  // before its own means the block is absent, after it that the block was cut
  // short: either way that line is left for the next reader. Shows no message
  // (there is no page to speak for the block).
  bool ReadBlock(SessionReader& in, bool settingsOnly) override;
  void ViewReport() override {}

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  SessionBlockKind kind_;
  std::vector<std::string> lines_;
};

}  // namespace shell
