/*
 * Writes and reads one small session block whose key names all start with the block's prefix.
 * Writing puts out each key line followed by its values; reading takes the keys in whatever order
 * they come and hands each value to the reader that checks it. What is written here has to stay
 * within the limits used for reading, or a saved block comes back damaged.
 */
#include "fake_blocks.h"

namespace session_test {

void PrintTo(const FakeValues& v, std::ostream* os) {
  *os << "{" << v.id << " | " << v.param[0] << " " << v.param[1] << " " << v.param[2] << " | "
      << v.dim[0] << " " << v.dim[1] << " " << v.dim[2] << " | " << v.file << " | " << v.bars[0]
      << v.bars[1] << v.bars[2] << v.bars[3] << "}";
}

FakeBlock::FakeBlock(shell::SessionBlockKind kind, std::string prefix)
    : kind_(kind), prefix_(std::move(prefix)) {
  // Kept as members because the frames hold bare pointers into these strings.
  begin_ = "Begin" + prefix_ + "Data";
  end_ = "End" + prefix_ + "Data";
  errorMessage = "Error reading " + prefix_ + " data.";
}

void FakeBlock::WriteBlock(shell::SessionWriter& out) {
  shell::BlockFrame frame{begin_.c_str(), begin_.size(), end_.c_str(), end_.size(),
                          errorMessage.c_str()};
  out.BeginBlock(frame);
  out.Line(Key("Id"));
  out.Text(values.id, 49);
  out.Line(Key("Param"));
  out.Linef("%d %d %d", values.param[0], values.param[1], values.param[2]);
  out.Line(Key("Dim"));
  out.Linef("%f %f %f", values.dim[0], values.dim[1], values.dim[2]);
  out.Line(Key("File"));
  out.Linef("%s", values.file.c_str());
  out.Line(Key("Bar"));
  for (int b : values.bars) out.Linef("%5d", b);
  out.EndBlock(frame);
}

bool FakeBlock::ReadBlock(shell::SessionReader& in, bool settingsOnly) {
  // The counts leave out the last character, 12 of the 13 in BeginBeamData, while writing passes
  // full lengths.
  shell::BlockFrame frame{begin_.c_str(), begin_.size() - 1, end_.c_str(), end_.size() - 1,
                          errorMessage.c_str()};
  shell::BlockReading r(in, frame, settingsOnly);
  static const shell::IntRange kParam[3] = {{0, 2}, {0, 5}, {0, 16}};
  static const shell::RealRange kDim[3] = {{0, 1e6}, {0, 1e5}, {0, 1e5}};
  while (r.NextKey()) {
    if (r.Is(Key("Id"))) {
      // Member guards the keys that a settings-only read must leave alone.
      if (r.Member()) r.Token(values.id, 49);
    } else if (r.Is(Key("Param"))) {
      r.Ints(values.param, 3, kParam);
    } else if (r.Is(Key("Dim"))) {
      if (r.Member()) r.Reals(values.dim, 3, kDim);
    } else if (r.Is(Key("File"))) {
      r.FileName(values.file, 99);
    } else if (r.Is(Key("Bar"))) {
      for (int& b : values.bars) {
        // Stopping here leaves the remaining flags at their earlier values.
        if (!r.OptionalInt(b, {0, 1})) break;
      }
    }
  }
  return r.Finish();
}

}  // namespace session_test
