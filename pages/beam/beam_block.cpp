#include "beam_block.h"

#include <array>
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

// The unit system, the grades, the drawing colour and the settings' list
// entries of the least diameter, round-off and stirrup step.
std::array<SettingValue, 8> ParamLine(BeamSettingsSet& set) {
  BeamSettingsRecord& st = set.record;
  return {{{{0, 2}, &set.units},
           {ListRange(RowOf(kBeamInputs, IDC_BEAM_CONCRETE)), &st.ConcreteIndex},
           {ListRange(RowOf(kBeamInputs, IDC_BEAM_MAIN_STEEL)), &st.MainSteelIndex},
           {ListRange(RowOf(kBeamInputs, IDC_BEAM_SHEAR_STEEL)), &st.ShearSteelIndex},
           {{0, 1}, &st.Colour},
           {{0, BAR_COUNT - 1}, &st.MinDiaIndex},
           {{0, 7}, &st.RoundOffIndex},
           {{0, 4}, &st.ShearRoundIndex}}};
}

// The bar lists' selections, the layers and the legs.
std::array<SettingValue, 4> ReinforcementLine(BeamSettingsRecord& st) {
  return {{{ListRange(RowOf(kBeamInputs, IDC_BEAM_MAIN_BARS)), &st.MainDiaIndex},
           {ListRange(RowOf(kBeamInputs, IDC_BEAM_SHEAR_BARS)), &st.ShearDiaIndex},
           {ListRange(RowOf(kBeamInputs, IDC_BEAM_LAYERS)), &st.Layers},
           {ListRange(RowOf(kBeamInputs, IDC_BEAM_LEGS)), &st.Legs}}};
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
  BeamSettingsSet written{units, st};  // the lines' descriptions point into it
  WriteSettingsLine(out, "BeamParam", ParamLine(written), "%d");
  WriteMemberLines(out, shell::SessionBlockKind::Beam, kBeamInputs, in);
  out.Line("BeamSet");
  out.Linef("%d %lf %lf %lf %lf %lf", st.BeamType, st.ClearCover, st.FlangeThickness, st.BeamSpacing, st.TeeSpan,
            st.GravityLoad);
  out.Linef("%d %d %lf %d %d %d %d %d", st.MinSpacing, st.MinDia, static_cast<double>(st.RoundOffPercent),
            st.ShearRound, st.MatchBars, st.SideFaceBars, st.Ductile, st.LoadMode);
  WriteSettingsLine(out, "BeamRein", ReinforcementLine(written.record));
  WriteReportAndBars(out, "BeamFile", st.OutputFile, "BeamBar", st.BarInUse);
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
  shell::BlockReading r(reader, kBeamBlockFrame, settingsOnly);
  bool member = false;
  while (r.NextKey()) {
    if (ReadMemberLine(r, kBeamInputs, in, member) ||
        ReadReportOrBars(r, "BeamFile", st.OutputFile, sizeof st.OutputFile, "BeamBar", st.BarInUse) ||
        ReadIdLine(r, "BeamId", kIdLength, in.id, member))
      continue;
    if (r.IsPrefix("BeamParam", 8)) {
      ReadSettingsLine(r, ParamLine(settings));
    } else if (r.Is("BeamSet")) {
      ReadBeamSet(r, st);
    } else if (r.Is("BeamRein")) {
      ReadSettingsLine(r, ReinforcementLine(st));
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
