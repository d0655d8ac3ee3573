#include "footing_block.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "helpers.h"
#include "tables.h"

namespace pages {

const shell::BlockFrame kFootingBlockFrame{"BeginFootData", 13, "EndFootData", 11,
                                      "Error reading isolated footing data."};

namespace {

using shell::kAnyFloat;
using shell::kMax;
using shell::Whole;

template <std::size_t N>
int IndexIn(const int (&list)[N], int value) {
  for (std::size_t i = 0; i < N; ++i)
    if (list[i] == value) return static_cast<int>(i);
  return -1;
}

// An identifier as the block holds it: one word without control characters.
bool IsIdentifierWord(const std::string& id) {
  if (id.empty()) return false;
  for (unsigned char ch : id)
    if (ch <= ' ' || ch == 0x7f) return false;
  return true;
}

// The first line of settings.
std::array<SettingValue, 4> ParamLine(FootingSettingsSet& set) {
  FootSettingsRecord& st = set.record;
  return UnitsGradesColour(kFootingInputs, IDC_FOOT_CONCRETE, IDC_FOOT_STEEL, set.units, st.ConcreteIndex,
                           st.SteelIndex, st.Colour);
}

// The settings' bar selections, kept on the line of the footing's design values.
std::array<LineSetting, 2> BarSelections(FootSettingsRecord& st) {
  return {SettingAt(RowOf(kFootingInputs, IDC_FOOT_BOTTOM_BAR), st.BottomBarIndex),
          SettingAt(RowOf(kFootingInputs, IDC_FOOT_TOP_BAR), st.TopBarIndex)};
}

}  // namespace

int TaperOffsetIndexOf(int value) { return IndexIn(kTaperOffsets, value); }
int RoundOffIndexOf(int value) { return IndexIn(kRoundOffSteps, value); }

void WriteFootingBlock(shell::SessionWriter& out, const FootingInputs& c, const FootSettingsRecord& st,
                       const FootDataRecord& f, int units) {
  // The identifier is written as the reader takes it back: one word that the
  // record can hold.
  std::string id = c.id;
  if (const auto blank = id.find_first_of(" \t"); blank != std::string::npos) id.resize(blank);
  if (id.size() > sizeof FootId - 1) id.resize(sizeof FootId - 1);
  if (!IsIdentifierWord(id)) id = IsIdentifierWord(FootId) ? FootId : "F1";

  out.BeginBlock(kFootingBlockFrame);
  out.Line("FootId");
  out.Linef("%s", id.c_str());
  FootingSettingsSet written{units, st, f};  // the lines' descriptions point into it
  WriteSettingsLine(out, "FootParam", ParamLine(written));
  WriteMemberLines(out, shell::SessionBlockKind::Footing, kFootingInputs, FootingPageValues{c, {}},
                   BarSelections(written.record));
  out.Line("FootSet");
  out.Linef("%f %f %d %d %d %d %d", st.Cover, st.MinProjection, f.EqualProjection, f.NewDesign,
            f.UseConcreteShear, f.Tapered, f.Square);
  out.Line("FootDet");
  out.Linef("%d %d %d", f.RoundOffStep, f.BarBendLength, f.TaperOffset);
  WriteReportAndBars(out, "FootFile", st.OutputFile, "FootBar", st.BarInUse);
  if (c.newDesignBox == 0 && !c.update.Empty()) {
    const FootingShown& u = c.update;
    out.Line("FootUpd");
    out.Linef("%f %f %f %d %d", static_cast<double>(u.lz), static_cast<double>(u.ly),
              static_cast<double>(u.depthProvided), u.barsZ, u.barsY);
  }
  out.EndBlock(kFootingBlockFrame);
}

FootingSettingsSet CurrentFootingSettings() { return {UnitsIndex[MEMBER_FOOTING], FootSettings, FootData}; }

void StoreFootingSettings(const FootingSettingsSet& settings) {
  UnitsIndex[MEMBER_FOOTING] = settings.units;
  FootSettings = settings.record;
  const FootDataRecord& from = settings.data;
  FootDataRecord& f = FootData;
  f.EqualProjection = from.EqualProjection;
  f.NewDesign = from.NewDesign;
  f.UseConcreteShear = from.UseConcreteShear;
  f.Tapered = from.Tapered;
  f.Square = from.Square;
  f.Cover = from.Cover;
  f.MinProjection = from.MinProjection;
  f.RoundOffStep = from.RoundOffStep;
  f.BarBendLength = from.BarBendLength;
  f.TaperOffset = from.TaperOffset;
}

void StoreFootingRead(const FootingInputs&, const FootingSettingsSet& settings, bool) {
  StoreFootingSettings(settings);
}

namespace {

using shell::IntRange;
using shell::RealRange;

// "FootSet": the cover, the least projection and the five switches.
void ReadFootSetLine(shell::BlockReading& r, FootSettingsRecord& st, FootDataRecord& f) {
  static const RealRange ranges[7] = {{0, kMax}, {0, kMax}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}};
  double v[7];
  if (!r.Reals(v, 7, ranges)) return;
  int flags[5];
  bool whole = true;
  for (int i = 0; i < 5; ++i) whole = whole && Whole(v[2 + i], {0, 1}, flags[i]);
  // A cover or minimum projection of zero is refused by the settings
  // dialog (and one that is zero when written); the design cannot use one.
  if (!whole || !(v[0] > 0) || !(v[1] > 0) || AppEqual(static_cast<float>(v[0]), 0) ||
      AppEqual(static_cast<float>(v[1]), 0)) {
    r.Fail();
    return;
  }
  st.Cover = static_cast<float>(v[0]);
  st.MinProjection = static_cast<float>(v[1]);
  f.EqualProjection = flags[0];
  f.NewDesign = flags[1];
  f.UseConcreteShear = flags[2];
  f.Tapered = flags[3];
  f.Square = flags[4];
  f.Cover = st.Cover;
  f.MinProjection = st.MinProjection;
}

// "FootDet": the round-off step, the bend length and the taper offset.
void ReadFootDetLine(shell::BlockReading& r, FootSettingsRecord& st, FootDataRecord& f) {
  static const IntRange ranges[3] = {{0, 150}, kFootingBendLengthRange, {50, 150}};
  int v[3];
  if (!r.Ints(v, 3, ranges)) return;
  const int round = RoundOffIndexOf(v[0]), taper = TaperOffsetIndexOf(v[2]);
  if (round < 0 || taper < 0) {
    r.Fail();
    return;
  }
  f.RoundOffStep = v[0];
  f.BarBendLength = v[1];
  f.TaperOffset = v[2];
  // The settings dialog's lists show the restored steps.
  st.RoundOffIndex = round;
  st.TaperOffsetIndex = taper;
}

// "FootUpd": the plan, depth and bars of an update, as typed (in mm and
// bars); true when the line was read.
bool ReadUpdateLine(shell::BlockReading& r, FootingShown& u) {
  static const char* const names[5] = {"update length Lz", "update length Ly", "update thickness",
                                       "update bars Z", "update bars Y"};
  std::vector<std::string> t;
  if (!r.Member() || !r.Tokens(t, 5, names)) return false;
  r.TypedToken(t[0], u.lz, names[0]);
  r.TypedToken(t[1], u.ly, names[1]);
  r.TypedToken(t[2], u.depthProvided, names[2]);
  const IntRange anyCount{-2147483647, 2147483647};
  r.WholeToken(t[3], anyCount, u.barsZ, names[3]);
  r.WholeToken(t[4], anyCount, u.barsY, names[4]);
  return true;
}

}  // namespace

bool ReadFootingBlock(shell::SessionReader& in, bool settingsOnly, FootingInputs& inputs,
                      FootingSettingsSet& settings, bool* memberRead) {
  FootingPageValues values{inputs, {}};
  FootingInputs& c = values.in;
  FootSettingsRecord& st = settings.record;
  FootDataRecord& f = settings.data;
  bool member = false;
  bool updateRead = false;
  shell::BlockReading r(in, kFootingBlockFrame, settingsOnly);
  while (r.NextKey()) {
    if (ReadMemberLine(r, kFootingInputs, values, member, BarSelections(st)) ||
        ReadReportOrBars(r, "FootFile", st.OutputFile, sizeof st.OutputFile, "FootBar", st.BarInUse) ||
        ReadIdLine(r, "FootId", sizeof FootId - 1, c.id, member, nullptr, IsIdentifierWord))
      continue;
    if (r.Is("FootParam")) {
      ReadSettingsLine(r, ParamLine(settings));
    } else if (r.Is("FootSet")) {
      ReadFootSetLine(r, st, f);
    } else if (r.Is("FootDet")) {
      ReadFootDetLine(r, st, f);
    } else if (r.Is("FootUpd")) {
      if (ReadUpdateLine(r, c.update)) updateRead = member = true;
    }
  }
  // A block of member values without an update has none (so any block
  // written before the key was read as it always was).
  if (member && !updateRead) c.update = FootingShown{};
  inputs = std::move(c);
  if (memberRead) *memberRead = member;
  return r.Finish();
}

}  // namespace pages
