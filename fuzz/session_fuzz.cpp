// Reads arbitrary bytes as a design session through the real beam and
// isolated-footing blocks and a third block built on the block-reading
// toolkit, in both reading modes.
// Nothing may crash, and every value that was stored must lie inside its
// range: text tokens within their length, report names plain file names,
// numbers finite and in range. The beam read is then designed, written, read
// back and written again: the two writes must agree.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "beam/beam_block.h"
#include "beam/beam_run.h"
#include "footing/footing_block.h"
#include "footing/footing_run.h"
#include "services.h"
#include "session.h"
#include "session_block.h"
#include "state.h"

namespace {

class FuzzBlock : public shell::SessionBlock {
 public:
  FuzzBlock(shell::SessionBlockKind kind, std::string prefix) : kind_(kind), prefix_(prefix) {
    begin_ = "Begin" + prefix_ + "Data";
    end_ = "End" + prefix_ + "Data";
  }
  shell::SessionBlockKind Kind() const override { return kind_; }
  void WriteBlock(shell::SessionWriter& out) override {}
  void ViewReport() override {}
  bool ReadBlock(shell::SessionReader& in, int settingsOnly) override {
    shell::BlockFrame frame{begin_.c_str(), begin_.size() - 1, end_.c_str(), end_.size() - 1,
                            "Error reading data."};
    shell::BlockReading r(in, frame, settingsOnly);
    static const shell::IntRange kParam[3] = {{0, 2}, {0, 5}, {0, 16}};
    static const shell::RealRange kDim[2] = {{0, 1e6}, {-1e9, 1e9}};
    while (r.NextKey()) {
      if (r.Is(prefix_ + "Id", prefix_.size() + 2)) {
        if (r.Member()) r.Token(id, 49);
      } else if (r.Is(prefix_ + "Param", prefix_.size() + 5)) {
        r.Ints(param, 3, kParam);
      } else if (r.Is(prefix_ + "Dim", prefix_.size() + 3)) {
        if (r.Member(2)) {
          r.Reals(dim, 2, kDim);
          r.Real(extra, {1, 100});
        }
      } else if (r.Is(prefix_ + "File", prefix_.size() + 4)) {
        r.FileName(file, 99);
      } else if (r.Is(prefix_ + "Bar", prefix_.size() + 3)) {
        for (int& b : bars) {
          if (!r.OptionalInt(b, {0, 1})) break;
        }
      }
    }
    return r.Finish();
  }
  void Check() const {
    if (id.size() > 49 || id.find_first_of(" \t") != std::string::npos) std::abort();
    if (!shell::IsPlainFileName(file, 99)) std::abort();
    if (param[0] < 0 || param[0] > 2 || param[1] < 0 || param[1] > 5 || param[2] < 0 ||
        param[2] > 16)
      std::abort();
    if (!(dim[0] >= 0 && dim[0] <= 1e6 && std::fabs(dim[1]) <= 1e9)) std::abort();
    if (!(extra >= 1 && extra <= 100)) std::abort();
    for (int b : bars)
      if (b != 0 && b != 1) std::abort();
  }

  std::string id = "B1";
  int param[3] = {1, 1, 0};
  double dim[2] = {4000, 0};
  double extra = 1.5;
  std::string file = "Output.txt";
  int bars[13] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

 private:
  shell::SessionBlockKind kind_;
  std::string prefix_, begin_, end_;
};

// The real beam block on plain records, as the Beam page reads and writes it.
class BeamBlock : public shell::SessionBlock {
 public:
  shell::SessionBlockKind Kind() const override { return shell::SessionBlockKind::Beam; }
  void WriteBlock(shell::SessionWriter& out) override {
    pages::WriteBeamBlock(out, inputs, BeamSettings, UnitsIndex[MEMBER_BEAM]);
  }
  bool ReadBlock(shell::SessionReader& in, int settingsOnly) override {
    return pages::ReadBeamBlock(in, settingsOnly, inputs, BeamSettings, UnitsIndex[MEMBER_BEAM]);
  }
  void ViewReport() override {}
  void Check() const {
    const BeamSettingsRecord& st = BeamSettings;
    if (inputs.id.size() > sizeof BeamData.BeamId - 1) std::abort();
    if (!shell::IsPlainFileName(st.OutputFile, 99)) std::abort();
    if (UnitsIndex[MEMBER_BEAM] < 0 || UnitsIndex[MEMBER_BEAM] > 2) std::abort();
    if (st.Layers < 1 || st.Layers > 5 || st.Legs < 2 || st.Legs > 8) std::abort();
    if (st.RoundOffPercent < pages::kBeamRoundOffPercentRange.lo ||
        st.RoundOffPercent > pages::kBeamRoundOffPercentRange.hi)
      std::abort();
    for (float v : {inputs.span, inputs.breadth, inputs.depth})
      if (!std::isfinite(v)) std::abort();
  }
  pages::BeamInputs inputs;
};

// The real isolated-footing block on plain records.
class FootingBlock : public shell::SessionBlock {
 public:
  shell::SessionBlockKind Kind() const override { return shell::SessionBlockKind::Footing; }
  void WriteBlock(shell::SessionWriter& out) override {
    pages::WriteFootingBlock(out, inputs, FootSettings, FootData, UnitsIndex[MEMBER_FOOTING]);
  }
  bool ReadBlock(shell::SessionReader& in, int settingsOnly) override {
    return pages::ReadFootingBlock(in, settingsOnly, inputs, FootSettings, FootData, UnitsIndex[MEMBER_FOOTING]);
  }
  void ViewReport() override {}
  void Check() const {
    const FootSettingsRecord& st = FootSettings;
    const FootDataRecord& f = FootData;
    if (inputs.id.size() > sizeof FootId - 1) std::abort();
    if (!shell::IsPlainFileName(st.OutputFile, 99)) std::abort();
    if (UnitsIndex[MEMBER_FOOTING] < 0 || UnitsIndex[MEMBER_FOOTING] > 2) std::abort();
    if (st.ConcreteIndex < 0 || st.ConcreteIndex > 5 || st.SteelIndex < 0 || st.SteelIndex > 2) std::abort();
    if (!(st.Cover > 0) || !(st.MinProjection > 0) || f.Cover != st.Cover) std::abort();
    if (f.BarBendLength < 300 || f.BarBendLength > 32000) std::abort();
    if (pages::TaperOffsetIndexOf(f.TaperOffset) < 0 || pages::RoundOffIndexOf(f.RoundOffStep) < 0) std::abort();
    if (!(inputs.psf >= 1.5f) || !(inputs.minSteel >= 0.12f) || !(inputs.sbc >= 0) || !std::isfinite(inputs.p))
      std::abort();
    int inUse = 0;
    for (int b : st.BarInUse) {
      if (b != 0 && b != 1) std::abort();
      inUse += b;
    }
    if (inUse == 0) std::abort();
  }
  pages::FootingInputs inputs;
};

std::string Written(shell::SessionBlock& block) {
  std::ostringstream out;
  shell::SessionWriter w(out);
  block.WriteBlock(w);
  return out.str();
}

platform::RecordingMessageService g_messages;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::SetMessageService(&g_messages);
  g_messages.shown.clear();
  int settingsOnly = size > 0 ? data[0] & 1 : 0;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  VarekResetState();
  BeamBlock beam;
  FuzzBlock column(shell::SessionBlockKind::Column, "Column");
  FootingBlock footing;
  shell::ReadSession({&column, &beam, &footing}, in, settingsOnly);
  beam.Check();
  column.Check();
  footing.Check();
  // At most one message per block.
  if (g_messages.shown.size() > 3) std::abort();

  // The footing read is designed (a new design from the settings' lists) and
  // its block reads back as written.
  pages::FootingSelectionsFromSettings(FootSettings, footing.inputs);
  footing.inputs.units = UnitsIndex[MEMBER_FOOTING];
  pages::RunFootingDesign(footing.inputs, {}, true, FootSettings, FootData);
  const std::string footingBlock = Written(footing);
  {
    std::istringstream again(footingBlock);
    shell::SessionReader reader(again);
    g_messages.shown.clear();
    FootingBlock back;
    if (!back.ReadBlock(reader, 0) || !g_messages.shown.empty()) std::abort();
    if (Written(back) != footingBlock) std::abort();
  }

  // Design what was read (the page's selections as the settings hold them).
  BeamSettings.UsableCount = BuildUsableDiameters(BeamSettings.BarInUse, BeamSettings.UsableDiameters);
  pages::BeamSelectionsFromSettings(BeamSettings, beam.inputs);
  beam.inputs.units = UnitsIndex[MEMBER_BEAM];
  pages::StoreBeamSelections(beam.inputs, BeamSettings, BeamData);
  CBeamSteelDetail detail;
  pages::RunBeamDesign(beam.inputs, BeamSettings, detail);

  // What is written reads back whole and is written the same again.
  const std::string first = Written(beam);
  std::istringstream again(first);
  shell::SessionReader reader(again);
  g_messages.shown.clear();
  BeamBlock back;
  if (!back.ReadBlock(reader, 0) || !g_messages.shown.empty()) std::abort();
  if (Written(back) != first) std::abort();
  return 0;
}
