// Two small session blocks standing in for the design pages: enough keys of
// each kind (member and settings, numbers, tokens, file names, an optional
// list) to exercise the session's framing and the readers' toolkit.
#pragma once

#include <ostream>
#include <string>

#include "session_block.h"

namespace session_test {

struct FakeValues {
  // member keys
  std::string id = "B1";
  double dim[3] = {4000, 230, 450};
  // settings keys
  int param[3] = {1, 2, 0};
  std::string file = "BeamOutput.txt";
  int bars[4] = {1, 1, 0, 1};
  bool operator==(const FakeValues&) const = default;
};
void PrintTo(const FakeValues& v, std::ostream* os);

class FakeBlock : public shell::SessionBlock {
 public:
  // prefix: "Beam" or "Column"; kind fixes the block's place in the file.
  FakeBlock(shell::SessionBlockKind kind, std::string prefix);

  shell::SessionBlockKind Kind() const override { return kind_; }
  void WriteBlock(shell::SessionWriter& out) override;
  bool ReadBlock(shell::SessionReader& in, bool settingsOnly) override;
  void ViewReport() override {}

  FakeValues values;
  std::string errorMessage;

 private:
  std::string Key(const char* suffix) const { return prefix_ + suffix; }
  shell::SessionBlockKind kind_;
  std::string prefix_;
  std::string begin_, end_;
};

}  // namespace session_test
