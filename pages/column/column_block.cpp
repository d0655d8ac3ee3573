/*
 * Saves the column's inputs and settings as keyed lines between a begin and an end line, and reads
 * them back. The writer and the reader agree only by the order of the numbers on each line, so a
 * change to one needs the same change in the other. The reader fills the caller's inputs and
 * settings set; the records change only when that set is stored afterwards.
 */
#include "column_block.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "column_settings_core.h"
#include "tables.h"

namespace pages {

// 15 and 13 are the lengths of the two keywords and must change with them.
const shell::BlockFrame kColumnBlockFrame{"BeginColumnData", 15, "EndColumnData", 13, "Error reading column data."};

namespace {

// An index into a list of count entries (any index while the count is 0,
// before the list was ever built).
bool IndexFits(int index, int count) { return count == 0 || index < count; }

}  // namespace

void WriteColumnBlock(shell::SessionWriter& out, const ColumnInputs& in, const ColumnSettingsRecord& st, int units) {
  std::string id = in.id;
  // An empty input falls back to the record's identifier, then to C1, so that the line after
  // ColumnId is not blank.
  if (id.empty()) id = ColumnData.ColumnId[0] ? ColumnData.ColumnId : "C1";
  // What the record holds, so that the block reads back whole.
  if (id.size() > sizeof ColumnData.ColumnId - 1) id.resize(sizeof ColumnData.ColumnId - 1);

  out.BeginBlock(kColumnBlockFrame);
  out.Line("ColumnId");
  out.Linef("%s", id.c_str());
  out.Line("ColumnParam");
  // The order is that of the ranges in ReadColumnBlock. The grades come from the inputs, not from
  // the indices in st.
  out.Linef("%5d %5d %5d %5d %5d", units, in.concrete, in.steel, st.Colour, st.OutputKind);
  WriteMemberLines(out, shell::SessionBlockKind::Column, kColumnInputs, in);
  out.Line("ColumnSet");
  // LinkRound is not written, since the reader derives it from LinkRoundIndex.
  out.Linef("%d %d %d %f %d %d %d %d %d", st.MinSpacing, st.MainDiaIndex, st.LinkDiaIndex,
            static_cast<double>(st.RoundOffPercent), st.RoundOffIndex, st.MainDiaCount, st.LinkDiaCount,
            st.LinkRoundIndex, st.Arrangement);
  WriteReportAndBars(out, "ColumnFile", st.OutputFile, "ColumnBar", st.BarInUse);
  out.EndBlock(kColumnBlockFrame);
}

ColumnSettingsSet CurrentColumnSettings() { return {UnitsIndex[MEMBER_COLUMN], ColumnSettings, ColumnData.ColumnId}; }

void StoreColumnSettings(const ColumnSettingsSet& settings) {
  UnitsIndex[MEMBER_COLUMN] = settings.units;
  ColumnSettings = settings.record;
  // Cuts an identifier too long for the record and still ends it with a null.
  std::snprintf(ColumnData.ColumnId, sizeof ColumnData.ColumnId, "%s", settings.id.c_str());
}

void StoreColumnRead(const ColumnInputs&, const ColumnSettingsSet& settings, bool) { StoreColumnSettings(settings); }

bool ReadColumnBlock(shell::SessionReader& in, bool settingsOnly, ColumnInputs& inputs, ColumnSettingsSet& settings,
                     bool* memberRead) {
  using shell::IntRange;
  ColumnSettingsRecord& st = settings.record;
  int& units = settings.units;
  using shell::RealRange;
  bool member = false;
  shell::BlockReading r(in, kColumnBlockFrame, settingsOnly);
  while (r.NextKey()) {
    // The first helper to take the key ends the chain, and the column's own keys are tried only
    // when none does.
    if (ReadMemberLine(r, kColumnInputs, inputs, member) ||
        ReadReportOrBars(r, "ColumnFile", st.OutputFile, sizeof st.OutputFile, "ColumnBar", st.BarInUse) ||
        ReadIdLine(r, "ColumnId", sizeof ColumnData.ColumnId - 1, inputs.id, member, &settings.id))
      continue;
    if (r.IsPrefix("ColumnParam", 9)) {
      const IntRange ranges[5] = {{0, 2}, ListRange(RowOf(kColumnInputs, IDC_COLUMN_CONCRETE)),
                                  ListRange(RowOf(kColumnInputs, IDC_COLUMN_STEEL)), {0, 1}, {0, 1}};
      int v[5];
      // The five values are stored together or not at all.
      if (r.Ints(v, 5, ranges)) {
        units = v[0];
        // Each grade goes to the settings and to the inputs, so that the two agree after a read.
        st.ConcreteIndex = inputs.concrete = v[1];
        st.SteelIndex = inputs.steel = v[2];
        st.Colour = v[3];
        st.OutputKind = v[4];
      }
    } else if (r.Is("ColumnSet")) {
      static const RealRange ranges[9] = {
          {double(kColumnMinSpacingRange.lo), double(kColumnMinSpacingRange.hi)},
          {0, BAR_COUNT - 1}, {0, BAR_COUNT - 1}, {20, 90}, {0, 7}, {0, BAR_COUNT}, {0, BAR_COUNT}, {0, 4}, {0, 2}};
      double v[9];
      if (!r.Reals(v, 9, ranges)) continue;
      // All but the round-off percentage are whole numbers.
      int n[9] = {};
      bool whole = true;
      for (int k = 0; k < 9; ++k) {
        // Entry 3 is the percentage, which may have a fraction; n[3] stays 0 and is not used.
        if (k == 3) continue;
        whole = whole && std::floor(v[k]) == v[k];
        n[k] = static_cast<int>(v[k]);
      }
      const int spacing = n[0], mainIndex = n[1], linkIndex = n[2], roundIndex = n[4], mainCount = n[5],
                linkCount = n[6], stepIndex = n[7], arrangement = n[8];
      // With a count of 3, index 2 passes and index 3 is refused; 12.5 in a whole-number place is
      // refused too. Nothing from the line is in st yet, so a refused line leaves it unchanged.
      if (!whole || !IndexFits(mainIndex, mainCount) || !IndexFits(linkIndex, linkCount)) {
        r.Fail();
        continue;
      }
      st.MinSpacing = spacing;
      st.MainDiaIndex = mainIndex;
      st.LinkDiaIndex = linkIndex;
      st.RoundOffPercent = static_cast<float>(v[3]);
      // The list shows the percentage the designs use: a block that saved
      // one of the list's entries with another selection selects that entry.
      st.RoundOffIndex = roundIndex;
      // When no entry equals the percentage, the saved index stands.
      for (int k = 0; k < 8; ++k)
        if (static_cast<double>(kColumnRoundOffPercents[k]) == v[3]) st.RoundOffIndex = k;
      st.MainDiaCount = mainCount;
      st.LinkDiaCount = linkCount;
      st.LinkRoundIndex = stepIndex;
      // Step index 1 gives 25 mm. The range 0 to 4 above matches the five entries of the table.
      st.LinkRound = kColumnLinkSteps[stepIndex];
      st.Arrangement = arrangement;
    }
  }
  // Set before Finish, so the caller learns of stored member values even when the block turns out
  // damaged.
  if (memberRead) *memberRead = member;
  return r.Finish();
}

}  // namespace pages
