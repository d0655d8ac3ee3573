#include "beam_block.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "tables.h"
#include "textfile.h"

namespace pages {

const shell::BlockFrame kBeamBlockFrame{"BeginBeamData", 12, "EndBeamData", 10, "Error reading beam data."};

namespace {

using shell::IsBarDiameter;
using shell::kMax;
using shell::Whole;

bool IsShearRoundStep(int v) {
  for (int step : BeamShearRoundSteps)
    if (step == v) return true;
  return false;
}

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n\f\v";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

constexpr std::size_t kIdLength = sizeof BeamDataRecord::BeamId - 1;

// "BeamSet": type, cover, flange data, gravity load; then the detailing rules.
bool ReadBeamSet(shell::BlockReading& r, BeamSettingsRecord& st) {
  using shell::RealRange;
  static const RealRange first[6] = {{0, 2}, {0, kMax}, {0, kMax}, {0, kMax}, {0, kMax}, {0, kMax}};
  static const RealRange second[8] = {
      {double(kBeamMinSpacingRange.lo), double(kBeamMinSpacingRange.hi)},
      {double(kBeamMinDiaRange.lo), double(kBeamMinDiaRange.hi)},
      kBeamRoundOffPercentRange,
      {10, 75},
      {0, 1},
      {0, 1},
      {0, 1},
      {0, 1}};
  double a[6], b[8];
  if (!r.Reals(a, 6, first) || !r.Reals(b, 8, second)) return false;
  int type, spacing, minDia, round, match, side, ductile, mode;
  if (!Whole(a[0], {0, 2}, type) || !Whole(b[0], kBeamMinSpacingRange, spacing) ||
      !Whole(b[1], kBeamMinDiaRange, minDia) || !IsBarDiameter(minDia) || !Whole(b[3], {10, 75}, round) ||
      !IsShearRoundStep(round) || !Whole(b[4], {0, 1}, match) || !Whole(b[5], {0, 1}, side) ||
      !Whole(b[6], {0, 1}, ductile) || !Whole(b[7], {0, 1}, mode)) {
    r.Fail();
    return false;
  }
  st.BeamType = type;
  st.ClearCover = a[1];
  st.FlangeThickness = a[2];
  st.BeamSpacing = a[3];
  st.TeeSpan = a[4];
  st.GravityLoad = a[5];
  st.MinSpacing = spacing;
  st.MinDia = minDia;
  st.RoundOffPercent = static_cast<float>(b[2]);
  st.ShearRound = round;
  st.MatchBars = match;
  st.SideFaceBars = side;
  st.Ductile = ductile;
  st.LoadMode = mode;
  return true;
}

}  // namespace

void WriteBeamBlock(shell::SessionWriter& out, const BeamInputs& in, const BeamSettingsRecord& st, int units) {
  std::string id = Trimmed(in.id);
  if (id.empty()) id = BeamData.BeamId[0] ? BeamData.BeamId : "B1";
  // Cut on a character boundary: a UTF-8 identifier keeps whole characters.
  if (id.size() > kIdLength) id = std::string(platform::Utf8Prefix(id, kIdLength));

  out.BeginBlock(kBeamBlockFrame);
  out.Line("BeamId");
  out.Linef("%s", id.c_str());
  out.Line("BeamParam");
  out.Linef("%d %d %d %d %d %d %d %d", units, st.ConcreteIndex, st.MainSteelIndex, st.ShearSteelIndex, st.Colour,
            st.MinDiaIndex, st.RoundOffIndex, st.ShearRoundIndex);
  WriteMemberLines(out, shell::SessionBlockKind::Beam, kBeamInputs, in);
  out.Line("BeamSet");
  out.Linef("%d %lf %lf %lf %lf %lf", st.BeamType, st.ClearCover, st.FlangeThickness, st.BeamSpacing, st.TeeSpan,
            st.GravityLoad);
  out.Linef("%d %d %lf %d %d %d %d %d", st.MinSpacing, st.MinDia, static_cast<double>(st.RoundOffPercent),
            st.ShearRound, st.MatchBars, st.SideFaceBars, st.Ductile, st.LoadMode);
  out.Line("BeamRein");
  out.Linef("%5d %5d %5d %5d", st.MainDiaIndex, st.ShearDiaIndex, st.Layers, st.Legs);
  out.Line("BeamFile");
  out.Linef("%s", st.OutputFile);
  out.Line("BeamBar");
  for (int flag : st.BarInUse) out.Linef("%5d", flag);
  out.EndBlock(kBeamBlockFrame);
}

BeamSettingsSet CurrentBeamSettings() { return {UnitsIndex[MEMBER_BEAM], BeamSettings}; }

void StoreBeamSettings(const BeamSettingsSet& settings) {
  UnitsIndex[MEMBER_BEAM] = settings.units;
  BeamSettings = settings.record;
}

void StoreBeamRead(const BeamInputs&, const BeamSettingsSet& settings, bool) { StoreBeamSettings(settings); }

bool ReadBeamBlock(shell::SessionReader& reader, bool settingsOnly, BeamInputs& in, BeamSettingsSet& settings,
                   bool* memberRead) {
  using shell::IntRange;
  BeamSettingsRecord& st = settings.record;
  int& units = settings.units;
  shell::BlockReading r(reader, kBeamBlockFrame, settingsOnly);
  bool member = false;
  while (r.NextKey()) {
    if (ReadMemberLine(r, kBeamInputs, in, member)) continue;
    if (r.Is("BeamId")) {
      std::string id;
      if (r.Member() && r.Token(id, kIdLength)) {
        in.id = id;
        member = true;
      }
    } else if (r.IsPrefix("BeamParam", 8)) {
      static const IntRange ranges[8] = {{0, 2}, {0, 5}, {0, 1}, {0, 2}, {0, 1}, {0, BAR_COUNT - 1}, {0, 7}, {0, 4}};
      int v[8];
      if (r.Ints(v, 8, ranges)) {
        units = v[0];
        st.ConcreteIndex = v[1];
        st.MainSteelIndex = v[2];
        st.ShearSteelIndex = v[3];
        st.Colour = v[4];
        st.MinDiaIndex = v[5];
        st.RoundOffIndex = v[6];
        st.ShearRoundIndex = v[7];
      }
    } else if (r.Is("BeamSet")) {
      ReadBeamSet(r, st);
    } else if (r.Is("BeamRein")) {
      static const IntRange ranges[4] = {{0, BAR_COUNT - 1}, {0, BAR_COUNT - 1}, {1, 5}, {2, 8}};
      int v[4];
      if (r.Ints(v, 4, ranges)) {
        st.MainDiaIndex = v[0];
        st.ShearDiaIndex = v[1];
        st.Layers = v[2];
        st.Legs = v[3];
      }
    } else if (r.Is("BeamFile")) {
      std::string name;
      if (r.FileName(name, sizeof st.OutputFile - 1))
        std::snprintf(st.OutputFile, sizeof st.OutputFile, "%s", name.c_str());
    } else if (r.Is("BeamBar")) {
      r.BarFlags(st.BarInUse, BAR_COUNT);
    }
  }
  if (memberRead) *memberRead = member;
  return r.Finish();
}

void BeamSelectionsFromSettings(const BeamSettingsRecord& st, BeamInputs& in) {
  in.concrete = st.ConcreteIndex;
  in.mainSteel = st.MainSteelIndex;
  in.shearSteel = st.ShearSteelIndex;
  in.mainBar = st.MainDiaIndex;
  in.shearBar = st.ShearDiaIndex;
  in.layers = st.Layers;
  in.legs = st.Legs;
}

}  // namespace pages
