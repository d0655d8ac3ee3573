// A member's inputs, each declared once: one row per input with what the
// page, the run, the unit conversion and the session block need of it. From
// the member's table
// - the page makes its edits and lists, their labels and places in the input
//   frame, hints, ranges and Design tool-tip order (CMemberPage::SetInputs,
//   PlaceGrid);
// - the run refuses what the page would refuse (FirstRefusedInput), naming
//   the input in a RefusedInput;
// - the typed values follow another unit system (ConvertRows);
// - the block writes and reads the lines of member values (WriteMemberLines,
//   ReadMemberLine) and the ranges of the list selections its settings lines
//   keep (ListRange; the lines of settings: WriteSettingsLine,
//   ReadSettingsLine).
// A member's results are rows of the same kind in a second table.
// Plain C++ (no Qt): the runs and blocks use it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "member_core.h"
#include "run_status.h"
#include "session_block.h"
#include "textfile.h"

namespace pages {

enum class InputKind {
  Real,    // a floating edit
  Whole,   // an integer edit
  Name,    // a text edit of at most `length` bytes
  List,    // a drop-down list: its selection, the first entry's value being lo
  Choice,  // a selection made with the page's own controls (radios, a check
           // box) or elsewhere (the unit system): lo .. hi, judged as a list
  Control, // a control the page makes itself (a table, a list of its own): its hint
  Shown,   // a value shown read-only (a result): a validated edit where it
           // has a tool-tip rank; where it lives in the inputs (the slab's
           // self weight) converted, kept and, unless judged is false, judged
};

// A list's entries: the grades of a strength table (its positive entries,
// "M" 20 -> "M20"), fixed texts, or neither: the usable bar diameters the
// page fills in.
struct ListItems {
  const char* prefix = nullptr;
  const float* grades = nullptr;
  int tableSize = 0;
  const char* const* texts = nullptr;
  int textCount = 0;
};
template <std::size_t N>
constexpr ListItems Grades(const char* prefix, const float (&table)[N]) {
  return {prefix, table, static_cast<int>(N), nullptr, 0};
}
template <std::size_t N>
constexpr ListItems Texts(const char* const (&texts)[N]) {
  return {nullptr, nullptr, 0, texts, static_cast<int>(N)};
}
// The entries' texts; none for the diameters the page fills in.
std::vector<std::string> ListTexts(const ListItems& items);
// How many entries the list holds at most (the diameters: the bar table's).
int ListLength(const ListItems& items);

// Where the session block keeps an input: at position (0 first) on the value
// line of key, named as the block's damage note names it ("breadth").
struct SessionSlot {
  const char* key = nullptr;
  int position = 0;
  const char* name = nullptr;
};

// A box in dialog units.
struct DluBox {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool Empty() const { return w == 0 && h == 0; }
};

// Where the page shows a row: in grid (one of the page's grids:
// its parent and its rows and columns, see InputGrid) at row and column.
// Where the page departs from the grid, the boxes of the label and of the
// control in the grid's parent say where they stand. grid -1: the kit places
// no control (a control the page makes itself, or none).
struct InputCell {
  int grid = -1;
  int row = 0, column = 0;
  DluBox label{}, control{};
};

// One input. Where it lives in the inputs struct is a captureless lambda,
// e.g. [](ColumnInputs& in) { return &in.b; }; its start value is the
// struct's.
template <class Inputs>
struct InputRow {
  int id = 0;                   // its control's id; 0: none (a value only the run judges)
  InputKind kind = InputKind::Real;
  const char* label = nullptr;  // the label beside it in the input frame; nullptr: none
  const char* name = nullptr;   // as messages name it ("Breadth")
  TypedUnit unit{};             // none for factors, percentages and values in fixed units
  double lo = 0, hi = shell::kMax;  // what its edit (or list, from lo) accepts
  int length = 0;               // a name's most bytes
  int rank = 0;                 // place in the Design tool tip's order (1 first); 0 none
  const char* hint = nullptr;   // the hint line's text while its control has the focus
  float* (*real)(Inputs&) = nullptr;        // Real, Shown
  int* (*whole)(Inputs&) = nullptr;         // Whole, List, Choice
  std::string* (*text)(Inputs&) = nullptr;  // Name
  ListItems items{};
  int fallback = 0;             // the entry a list shows for a selection outside it
  bool judged = true;           // the run refuses it outside its range
  int set = 0;                  // which of the run's sets of inputs it belongs to
  SessionSlot slot{};
  InputCell cell{};
};

// The row of control id (which the table holds).
template <class Inputs, std::size_t N>
const InputRow<Inputs>& RowOf(const InputRow<Inputs> (&table)[N], int id) {
  for (const InputRow<Inputs>& row : table)
    if (row.id == id) return row;
  return table[0];
}

// What a list row's selection may be: the first entry's value to the last's.
template <class Inputs>
shell::IntRange ListRange(const InputRow<Inputs>& row) {
  const int lo = static_cast<int>(row.lo);
  return {lo, lo + ListLength(row.items) - 1};
}

// ---- what the run refuses ------------------------------------------------------

// The largest magnitude a real edit accepts: the open end of every edit's range.
inline constexpr float kLargestTyped = static_cast<float>(shell::kMax);

inline InputVerdict JudgeReal(float v, float lo, float hi) {
  if (std::isnan(v)) return kInputNotANumber;
  if (v > hi) return kInputTooLarge;
  if (v != 0 && std::fabs(v) < 1e-15) return kInputTooSmall;
  if (v < lo) return kInputTooNegative;
  return kInputAccepted;
}

inline InputVerdict JudgeWhole(long long v, long long lo, long long hi, bool list) {
  if (v >= lo && v <= hi) return kInputAccepted;
  if (list) return kInputNotInList;
  return v > hi ? kInputTooLarge : kInputTooNegative;
}

// What a typed real accepts, in the user's terms: "Left span sagging moment:
// 0 or negative, kN·m" (its name, its range and its unit in unit system units).
std::string RealInputNote(const char* name, float lo, float hi, TypedUnit unit, int units);

// The refusal of an input: its name and its edit's words for the value, as
// the page shows them ("Breadth: Floating-point number not in correct
// format.\n\nRevise the value and try again."). real: a floating edit's words.
RefusedInput RefusalOf(int id, const char* name, InputVerdict verdict, bool real);

// What the row says of its value in in.
template <class Inputs>
InputVerdict Judge(const InputRow<Inputs>& row, const Inputs& in) {
  Inputs& v = const_cast<Inputs&>(in);  // read only
  auto lo = [&] { return static_cast<long long>(row.lo); };  // whole numbers' ranges only
  switch (row.kind) {
    case InputKind::Real:
    case InputKind::Shown:
      return JudgeReal(*row.real(v), static_cast<float>(row.lo), static_cast<float>(row.hi));
    case InputKind::Whole:
      return JudgeWhole(*row.whole(v), lo(), static_cast<long long>(row.hi), false);
    case InputKind::List:
      return JudgeWhole(*row.whole(v), ListRange(row).lo, ListRange(row).hi, true);
    case InputKind::Choice:
      return JudgeWhole(*row.whole(v), lo(), static_cast<long long>(row.hi), true);
    default:
      return kInputAccepted;
  }
}

// The first input of set that the page's edits or lists would refuse: the
// reals in the Design tool tip's order (those without a place in it after,
// in the table's), then the whole numbers and selections in the table's
// order. None when every one is accepted.
template <class Inputs, std::size_t N>
std::optional<RefusedInput> FirstRefusedInput(const InputRow<Inputs> (&table)[N], const Inputs& in, int set = 0) {
  std::vector<const InputRow<Inputs>*> reals, others;
  for (const InputRow<Inputs>& row : table) {
    if (!row.judged || row.set != set) continue;
    if (row.real)
      reals.push_back(&row);
    else if (row.whole)
      others.push_back(&row);
  }
  std::stable_sort(reals.begin(), reals.end(), [](const InputRow<Inputs>* a, const InputRow<Inputs>* b) {
    return (a->rank > 0 ? a->rank : 1 << 30) < (b->rank > 0 ? b->rank : 1 << 30);
  });
  reals.insert(reals.end(), others.begin(), others.end());
  for (const InputRow<Inputs>* row : reals)
    if (InputVerdict v = Judge(*row, in)) return RefusalOf(row->id, row->name, v, row->real != nullptr);
  return std::nullopt;
}

// What the real of the row whose value in probe is not a number accepts, in
// the user's terms ("" when none is): the page marks the value it asks about.
template <class Inputs, std::size_t N>
std::string MarkedRowNote(const InputRow<Inputs> (&table)[N], const Inputs& probe, int units) {
  for (const InputRow<Inputs>& row : table)
    if (row.real && row.name && std::isnan(*row.real(const_cast<Inputs&>(probe))))
      return RealInputNote(row.name, static_cast<float>(row.lo), static_cast<float>(row.hi), row.unit, units);
  return {};
}

// ---- units ------------------------------------------------------------------------

// The typed values with a unit taken from unit system from into to (the
// same physical quantities); values without units stay.
template <class Inputs, std::size_t N>
void ConvertRows(const InputRow<Inputs> (&table)[N], Inputs& in, int from, int to) {
  for (const InputRow<Inputs>& row : table)
    if (row.real && (row.unit.force != 0 || row.unit.length != 0))
      *row.real(in) = ConvertTyped(*row.real(in), row.unit, from, to);
}

// ---- the session block's lines of member values -------------------------------------

// A settings value that a line of member values carries beside them (the
// slab's bar selections): its line and place, its range, its name in the
// block's damage note and where the settings hold it.
struct LineSetting {
  const char* key;
  int position;
  shell::IntRange range;
  const char* name;
  int* at;
};

// A list row whose selection the settings hold (at), kept at the row's place
// on its line of member values.
template <class Inputs>
LineSetting SettingAt(const InputRow<Inputs>& row, int& at) {
  return {row.slot.key, row.slot.position, ListRange(row), row.slot.name, &at};
}

// A real as "%f" writes it in a session (the fewest decimals, six at least,
// that read back as the same number).
std::string SessionRealText(double value);

namespace detail {

// What stands at each place of a line: a row of the table or a setting.
template <class Inputs>
struct LinePlace {
  const InputRow<Inputs>* row = nullptr;
  const LineSetting* setting = nullptr;
  const char* Name() const { return row ? row->slot.name : setting->name; }
};

template <class Inputs, std::size_t N>
std::vector<LinePlace<Inputs>> PlacesOn(std::string_view key, const InputRow<Inputs> (&table)[N],
                                        std::span<const LineSetting> settings) {
  std::vector<LinePlace<Inputs>> places;
  auto at = [&](int position) -> LinePlace<Inputs>& {
    if (position >= static_cast<int>(places.size())) places.resize(static_cast<std::size_t>(position) + 1);
    return places[static_cast<std::size_t>(position)];
  };
  for (const InputRow<Inputs>& row : table)
    if (row.slot.key && key == row.slot.key) at(row.slot.position).row = &row;
  for (const LineSetting& s : settings)
    if (key == s.key) at(s.position).setting = &s;
  return places;
}

}  // namespace detail

// Writes the key and value line of every line of member values the table
// (or a setting) names, in the order of the block's keys (shell::BlockKeys):
// reals as "%f" writes them, whole numbers with wholeFormat ("%d", "%5d").
template <class Inputs, std::size_t N>
void WriteMemberLines(shell::SessionWriter& out, shell::SessionBlockKind kind, const InputRow<Inputs> (&table)[N],
                      const Inputs& in, std::span<const LineSetting> settings = {}, const char* wholeFormat = "%d") {
  Inputs& v = const_cast<Inputs&>(in);  // read only
  for (std::string_view key : shell::BlockKeys(kind)) {
    const std::vector<detail::LinePlace<Inputs>> places = detail::PlacesOn(key, table, settings);
    if (places.empty()) continue;
    std::string line;
    for (const detail::LinePlace<Inputs>& p : places) {
      if (!line.empty()) line += ' ';
      if (p.setting)
        line += platform::Format(wholeFormat, *p.setting->at);
      else if (p.row && p.row->real)
        line += SessionRealText(*p.row->real(v));
      else if (p.row && p.row->whole)
        line += platform::Format(wholeFormat, *p.row->whole(v));
    }
    out.Line(key);
    out.Line(line);
  }
}

// When the reader stands on a line of member values the table (or a setting)
// names: its values read, each on its own (a damaged one noted by its name
// and left as it was; members' reals as saved, whole numbers in their rows'
// ranges), or passed over in settings-only mode; member is set when a value
// was stored. True for such a line, false for any other key.
template <class Inputs, std::size_t N>
bool ReadMemberLine(shell::BlockReading& r, const InputRow<Inputs> (&table)[N], Inputs& in, bool& member,
                    std::span<const LineSetting> settings = {}) {
  const char* key = nullptr;
  for (const InputRow<Inputs>& row : table)
    if (row.slot.key && r.Is(row.slot.key)) key = row.slot.key;
  for (const LineSetting& s : settings)
    if (r.Is(s.key)) key = s.key;
  if (!key) return false;
  if (!r.Member()) return true;
  const std::vector<detail::LinePlace<Inputs>> places = detail::PlacesOn(key, table, settings);
  std::vector<const char*> names;
  for (const detail::LinePlace<Inputs>& p : places) names.push_back(p.row || p.setting ? p.Name() : "");
  std::vector<std::string> tokens;
  if (!r.Tokens(tokens, places.size(), names.data())) return true;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const detail::LinePlace<Inputs>& p = places[i];
    bool stored = false;
    if (p.setting)
      stored = r.WholeToken(tokens[i], p.setting->range, *p.setting->at, names[i]);
    else if (p.row && p.row->real)
      stored = r.TypedToken(tokens[i], *p.row->real(in), names[i]);
    else if (p.row && p.row->whole)
      stored = r.WholeToken(tokens[i], {static_cast<int>(p.row->lo), static_cast<int>(p.row->hi)},
                            *p.row->whole(in), names[i]);
    member = member || stored;
  }
  return true;
}

// ---- the session block's lines of settings --------------------------------------------

// A whole-number setting on a line of settings: its range and where it lives.
struct SettingValue {
  shell::IntRange range;
  int* at;
};

// Writes the key and the line of the settings, each with wholeFormat ("%d", "%5d").
void WriteSettingsLine(shell::SessionWriter& out, std::string_view key, std::span<const SettingValue> values,
                       const char* wholeFormat = "%5d");
// The unit system, the two grades of the table's lists concreteId and
// steelId and the drawing colour: the first settings line of the slab's and
// the footing's blocks.
template <class Inputs, std::size_t N>
std::array<SettingValue, 4> UnitsGradesColour(const InputRow<Inputs> (&table)[N], int concreteId, int steelId,
                                              int& units, int& concrete, int& steel, int& colour) {
  return {{{{0, 2}, &units},
           {ListRange(RowOf(table, concreteId)), &concrete},
           {ListRange(RowOf(table, steelId)), &steel},
           {{0, 1}, &colour}}};
}
// Reads the line of settings at the reader's key: stored all or none (a
// value outside its range damages the line). True when stored.
bool ReadSettingsLine(shell::BlockReading& r, std::span<const SettingValue> values);

// The report file's name and the bars in use, the lines every member's block
// ends its settings with.
void WriteReportAndBars(shell::SessionWriter& out, std::string_view fileKey, const char* file,
                        std::string_view barKey, const int* barInUse);
// When the reader stands on either line: the name read when it is a plain
// file name that fits (fileSize with its end), or the flags (see
// shell::BlockReading::BarFlags); true. False for any other key.
bool ReadReportOrBars(shell::BlockReading& r, const char* fileKey, char* file, std::size_t fileSize,
                      const char* barKey, int* barInUse);
// When the reader stands on the member's identifier line (key): a word of at
// most maxLength characters taken as the identifier (into also too, when
// given), member set; a word `word` refuses fails the block; true. False for
// any other key.
bool ReadIdLine(shell::BlockReading& r, const char* key, std::size_t maxLength, std::string& id, bool& member,
                std::string* also = nullptr, bool (*word)(const std::string&) = nullptr);

}  // namespace pages
