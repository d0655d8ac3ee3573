#include "cf_session.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "cf_solver_input.h"

namespace cfoot {

const shell::BlockFrame kCombinedFootingBlockFrame{"BeginCFootData", 13, "EndCFootData", 11,
                                              "Error reading combined footing data."};

namespace {

using shell::IsBarDiameter;
using shell::kAnyFloat;
using shell::Whole;

constexpr double kFloatMax = kAnyFloat.hi;

bool InList(int v, const int* list, int n) { return std::find(list, list + n, v) != list + n; }


// One footing record as read: what the page held, with every intact value of
// the file over it.
struct FootingRecord {
  CFootData data;
  int units = 0, concrete = 0, steel = 0, type = 0, designed = 0;
};

// Reads footing i's record line by line. A damaged line keeps what the record
// held and the reading goes on with the next line; false when the record's
// lines run out or its column count is damaged (the lines after it can no
// longer be told apart), so that the remaining records are not read.
bool ReadFootingRecord(shell::BlockReading& r, int i, FootingRecord& rec) {
  using shell::IntRange;
  CFootData& f = rec.data;
  const std::string footing = "footing " + std::to_string(i + 1) + " ";
  // The names of the record's values, as the question before a Save names them.
  std::deque<std::string> names;  // stays where it is as it grows
  auto name = [&](const std::string& what) { return names.emplace_back(footing + what).c_str(); };
  std::string text;
  if (r.FileName(text, kFootingNameLength, name("name")))
    f.Name = text;
  else if (r.LineMissing())
    return false;
  std::vector<std::string> t;
  const char* kindNames[4] = {name("units"), name("concrete grade"), name("steel grade"), name("type")};
  if (r.Tokens(t, 4, kindNames)) {
    r.WholeToken(t[0], IntRange{0, 2}, rec.units, kindNames[0]);
    r.WholeToken(t[1], IntRange{0, 5}, rec.concrete, kindNames[1]);
    r.WholeToken(t[2], IntRange{0, 1}, rec.steel, kindNames[2]);
    r.WholeToken(t[3], IntRange{0, 1}, rec.type, kindNames[3]);
  } else if (r.LineMissing()) {
    return false;
  }
  // Width, depth, right projection (typed values, see shell::BlockReading)
  // and the reserved length, which no edit shows; then the soil value, load
  // factor, beam breadth and depth, typed values.
  const char* sizes[4] = {name("width"), name("depth"), name("right projection"), name("reserved length")};
  if (r.Tokens(t, 4, sizes)) {
    r.TypedToken(t[0], f.Width, sizes[0]);
    r.TypedToken(t[1], f.Depth, sizes[1]);
    r.TypedToken(t[2], f.RightProjection, sizes[2]);
    double reserved = 0;
    if (shell::ParseReal(t[3], reserved) && reserved >= 0 && reserved <= kFloatMax)
      f.ReservedLength = static_cast<float>(reserved);
    else
      r.Fail(sizes[3]);
  } else if (r.LineMissing()) {
    return false;
  }
  const char* design[4] = {name("subgrade modulus"), name("partial safety factor"), name("beam breadth"),
                           name("beam depth")};
  float* designTo[4] = {&f.SubgradeModulus, &f.Psf, &f.BeamBreadth, &f.BeamDepth};
  if (!r.Typed(designTo, 4, design) && r.LineMissing()) return false;
  // The lines that follow are told apart by the column count alone.
  const char* countName = name("column count");
  if (!r.Tokens(t, 1, &countName) || !r.WholeToken(t[0], IntRange{0, CFOOT_MAX_COLUMNS}, f.ColumnCount, countName))
    return false;
  for (int j = 0; j < f.ColumnCount; ++j) {
    CFootColumn& c = f.Columns[static_cast<std::size_t>(j)];
    const std::string column = "column " + std::to_string(j + 1) + " ";
    if (r.Token(text, kColumnIdLength, name(column + "id")))
      c.Id = text;
    else if (r.LineMissing())
      return false;
    const char* values[3] = {name(column + "distance"), name(column + "load"), name(column + "moment")};
    if (r.Tokens(t, 3, values)) {
      double distance = 0;
      if (shell::ParseReal(t[0], distance) && distance >= kAnyFloat.lo && distance <= kAnyFloat.hi)
        c.Distance = distance;
      else
        r.Fail(values[0]);
      r.TypedToken(t[1], c.P, values[1]);
      r.TypedToken(t[2], c.Mz, values[2]);
    } else if (r.LineMissing()) {
      return false;
    }
  }
  const char* designedName = name("designed flag");
  if (r.Tokens(t, 1, &designedName)) r.WholeToken(t[0], IntRange{0, 1}, rec.designed, designedName);
  return !r.LineMissing();
}

bool ReadSettingsLines(shell::BlockReading& r, bool settingsOnly) {
  using shell::RealRange;
  static const RealRange first[12] = {{0, 4},         {0, 1e9},   {0, kFloatMax}, {0, kFloatMax},
                                      {0, kFloatMax}, {8, 45},    {8, 45},        {8, 45},
                                      {0, 75},        {8, 45},    {20, 90},       {0, 75}};
  static const RealRange second[3] = {{8, 45}, {8, 45}, {2, 8}};
  double a[12], b[3];
  if (!r.Reals(a, 12, first) || !r.Reals(b, 3, second)) return false;
  int current, count, longDia, transDia, distDia, spacing, minDia, roundOff, shearRound, mainDia, shearDia, legs;
  const bool ok = Whole(a[0], {0, CFOOT_COUNT - 1}, current) && Whole(a[1], {0, 1000000000}, count) && a[2] > 0 &&
                  a[3] > 0 && a[4] > 0 && Whole(a[5], {8, 45}, longDia) && IsBarDiameter(longDia) &&
                  Whole(a[6], {8, 45}, transDia) && IsBarDiameter(transDia) && Whole(a[7], {8, 45}, distDia) &&
                  IsBarDiameter(distDia) && Whole(a[8], {0, 75}, spacing) && InList(spacing, kCFootSpacingSteps, 6) &&
                  Whole(a[9], {8, 45}, minDia) && IsBarDiameter(minDia) && Whole(a[10], {20, 90}, roundOff) &&
                  InList(roundOff, kCFootRoundOffPercents, 8) && Whole(a[11], {0, 75}, shearRound) &&
                  InList(shearRound, kCFootSpacingSteps, 6) && Whole(b[0], {8, 45}, mainDia) &&
                  IsBarDiameter(mainDia) && Whole(b[1], {8, 45}, shearDia) && IsBarDiameter(shearDia) &&
                  Whole(b[2], {2, 8}, legs);
  if (!ok) {
    r.Fail();
    return false;
  }
  CFootSettingsRecord& s = CFootSettings;
  // The footing shown and the count belong to the project, not to its
  // settings: a template or another project's settings leave them alone.
  if (!settingsOnly) CurrentCFoot = current;
  s.TopCover = static_cast<float>(a[2]);
  s.BottomCover = static_cast<float>(a[3]);
  s.MinSpacing = static_cast<float>(a[4]);
  s.LongBarDia = longDia;
  s.TransverseBarDia = transDia;
  s.DistributionBarDia = distDia;
  s.SpacingRound = spacing;
  s.MinDia = minDia;
  s.RoundOffPercent = static_cast<float>(roundOff);
  s.ShearRound = shearRound;
  s.BeamMainDia = mainDia;
  s.BeamShearDia = shearDia;
  s.Legs = legs;
  return true;
}

// The settings dialog's selections as the values read give them. A bar
// diameter in the usable list is what was designed with, so its entry is
// selected whatever entry the file's selection names (a file whose
// selections and values disagree comes back with its values, and from then
// on as written); a diameter out of use leaves its selection, which the
// rebuild then follows. The steps and the legs always stand in their lists.
void SelectReadValues(CFootSettingsRecord& s) {
  int usable[BAR_COUNT];
  const int n = BuildUsableDiameters(s.BarInUse, usable);
  const std::pair<int*, int> bars[] = {{&s.LongBarIndex, s.LongBarDia},
                                       {&s.TransverseBarIndex, s.TransverseBarDia},
                                       {&s.DistributionBarIndex, s.DistributionBarDia},
                                       {&s.MinDiaIndex, s.MinDia},
                                       {&s.BeamMainIndex, s.BeamMainDia},
                                       {&s.BeamShearIndex, s.BeamShearDia}};
  for (const auto& [index, dia] : bars) {
    const int* at = std::find(usable, usable + n, dia);
    if (at != usable + n) *index = static_cast<int>(at - usable);
  }
  auto entry = [](const int* list, int count, int value, int& index) {
    const int* at = std::find(list, list + count, value);
    if (at != list + count) index = static_cast<int>(at - list);
  };
  entry(kCFootSpacingSteps, 6, s.SpacingRound, s.SpacingRoundIndex);
  entry(kCFootSpacingSteps, 6, s.ShearRound, s.ShearRoundIndex);
  entry(kCFootRoundOffPercents, 8, static_cast<int>(s.RoundOffPercent), s.RoundOffIndex);
  if (s.Legs >= 2 && s.Legs <= 8) s.LegsIndex = s.Legs - 2;
}

// Without the values of "CFootSet" the selections stand, and the steps and
// legs follow them (the bar diameters follow theirs in the rebuild).
void TakeSelectedSteps(CFootSettingsRecord& s) {
  s.SpacingRoundIndex = std::clamp(s.SpacingRoundIndex, 0, 5);
  s.SpacingRound = kCFootSpacingSteps[s.SpacingRoundIndex];
  s.ShearRoundIndex = std::clamp(s.ShearRoundIndex, 0, 5);
  s.ShearRound = kCFootSpacingSteps[s.ShearRoundIndex];
  s.RoundOffIndex = std::clamp(s.RoundOffIndex, 0, 7);
  s.RoundOffPercent = static_cast<float>(kCFootRoundOffPercents[s.RoundOffIndex]);
  s.LegsIndex = std::clamp(s.LegsIndex, 0, 6);
  s.Legs = s.LegsIndex + 2;
}

std::string WrittenColumnId(const std::string& id, int j) { return IsColumnId(id) ? id : "C" + std::to_string(j); }

// The entry's id as it reads back: one word (a refused one too, say four
// characters); an empty id or one of blanks cannot stand on its line.
constexpr std::size_t kEntryIdBytes = 50;
bool IsEntryWord(const std::string& id) {
  if (id.empty() || id.size() > kEntryIdBytes) return false;
  for (unsigned char ch : id)
    if (ch <= ' ' || ch == 0x7f) return false;
  return true;
}


// The settings dialog's selections: eleven indexes.
void ReadSelectionLine(shell::BlockReading& r, CFootSettingsRecord& s) {
  using shell::IntRange;
  const IntRange bar{0, BAR_COUNT - 1};
  const IntRange ranges[11] = {{0, 1}, bar, bar, bar, {0, 5}, bar, {0, 7}, {0, 5}, bar, bar, {0, 6}};
  int v[11];
  if (!r.Ints(v, 11, ranges)) return;
  s.Colour = v[0];
  s.LongBarIndex = v[1];
  s.TransverseBarIndex = v[2];
  s.DistributionBarIndex = v[3];
  s.SpacingRoundIndex = v[4];
  s.MinDiaIndex = v[5];
  s.RoundOffIndex = v[6];
  s.ShearRoundIndex = v[7];
  s.BeamMainIndex = v[8];
  s.BeamShearIndex = v[9];
  s.LegsIndex = v[10];
}

// Variable length: parsed by its structure in both modes, so that no value
// line is ever taken for a key; stored only when every key is read, each
// footing with every intact value of its record.
void ReadFootingRecords(shell::BlockReading& r, CCombinedFootings& footings, CCombinedFootingResult& store) {
  for (int i = 0; i < CFOOT_COUNT; ++i) {
    FootingRecord rec;
    rec.data = footings[i];  // columns beyond the count keep what they held
    rec.units = FootingUnits(i);
    rec.concrete = CFootConcreteIndex[i];
    rec.steel = CFootSteelIndex[i];
    rec.type = CFootType[i];
    rec.designed = store.GetDesigned(i) ? 1 : 0;
    const bool whole = ReadFootingRecord(r, i, rec);
    if (!r.SettingsOnly()) {
      footings[i] = rec.data;
      UnitsIndex[MEMBER_CFOOT_FIRST + i] = rec.units;
      CFootConcreteIndex[i] = rec.concrete;
      CFootSteelIndex[i] = rec.steel;
      CFootType[i] = rec.type;
      store.SetDesignedOf(i, rec.designed != 0);
    }
    if (!whole) break;
  }
}

// The column being typed: its id, then its three values as typed.
void ReadColumnEntry(shell::BlockReading& r, CFootColumn* entry) {
  if (!r.Member(2)) return;
  static const char* const names[4] = {"column entry id", "column entry distance", "column entry load",
                                       "column entry moment"};
  CFootColumn read = entry ? *entry : CFootColumn{};
  std::string id;
  if (r.Token(id, kEntryIdBytes, names[0]))
    read.Id = id;
  else if (r.LineMissing())
    return;
  std::vector<std::string> t;
  if (r.Tokens(t, 3, names + 1)) {
    float distance = static_cast<float>(read.Distance);
    if (r.TypedToken(t[0], distance, names[1])) read.Distance = distance;
    r.TypedToken(t[1], read.P, names[2]);
    r.TypedToken(t[2], read.Mz, names[3]);
  }
  if (entry) *entry = read;
}

}  // namespace

bool IsStartEntry(const CFootColumn& e) { return e.Id == "C0" && e.Distance == 0 && e.P == 0 && e.Mz == 0; }

void WriteCombinedFootingBlock(shell::SessionWriter& out, const CCombinedFootings& footings,
                              const CCombinedFootingResult& store, const CFootColumn* entry) {
  const CFootSettingsRecord& s = CFootSettings;
  out.BeginBlock(kCombinedFootingBlockFrame);
  out.Line("CFootParam");
  out.Linef("%5d %5d %5d %5d %5d %5d %5d %5d %5d %5d %5d", s.Colour, s.LongBarIndex, s.TransverseBarIndex,
            s.DistributionBarIndex, s.SpacingRoundIndex, s.MinDiaIndex, s.RoundOffIndex, s.ShearRoundIndex,
            s.BeamMainIndex, s.BeamShearIndex, s.LegsIndex);
  out.Line("CFootSet");
  out.Linef("%5d %5d %.2f %.2f %.2f %5d %5d %5d %5d %5d %.2f %5d", CFootCurrentIndex(), CFOOT_COUNT,
            static_cast<double>(s.TopCover), static_cast<double>(s.BottomCover), static_cast<double>(s.MinSpacing),
            s.LongBarDia, s.TransverseBarDia, s.DistributionBarDia, s.SpacingRound, s.MinDia,
            static_cast<double>(s.RoundOffPercent), s.ShearRound);
  out.Linef("%5d %5d %5d", s.BeamMainDia, s.BeamShearDia, s.Legs);
  out.Line("CFootData");
  for (int i = 0; i < CFOOT_COUNT; ++i) {
    const CFootData& f = footings[i];
    out.Line(IsFootingName(f.Name) ? f.Name : StartFootingName(i));
    out.Linef("%5d %5d %5d %5d", FootingUnits(i), CFootConcreteIndex[i], CFootSteelIndex[i], CFootType[i]);
    out.Linef("%f %f %f %f", static_cast<double>(f.Width), static_cast<double>(f.Depth),
              static_cast<double>(f.RightProjection), static_cast<double>(f.ReservedLength));
    out.Linef("%f %f %f %f", static_cast<double>(f.SubgradeModulus), static_cast<double>(f.Psf),
              static_cast<double>(f.BeamBreadth), static_cast<double>(f.BeamDepth));
    const int n = std::clamp(f.ColumnCount, 0, static_cast<int>(CFOOT_MAX_COLUMNS));
    out.Linef("%d", n);
    for (int j = 0; j < n; ++j) {
      const CFootColumn& c = f.Columns[static_cast<std::size_t>(j)];
      out.Line(WrittenColumnId(c.Id, j));
      out.Linef("%lf %f %f", c.Distance, static_cast<double>(c.P), static_cast<double>(c.Mz));
    }
    out.Linef("%d", store.GetDesigned(i) ? 1 : 0);
  }
  out.Line("CFootBar");
  // The count the flags give, as a read rebuilds it (the record's own count
  // is 0 until a list was first built).
  int usable[BAR_COUNT];
  out.Linef("%5d", BuildUsableDiameters(s.BarInUse, usable));
  for (int flag : s.BarInUse) out.Linef("%5d", flag);
  if (entry && !IsStartEntry(*entry)) {
    out.Line("CFootEntry");
    out.Line(IsEntryWord(entry->Id) ? entry->Id : std::string("C0"));
    out.Linef("%lf %f %f", entry->Distance, static_cast<double>(entry->P), static_cast<double>(entry->Mz));
  }
  out.EndBlock(kCombinedFootingBlockFrame);
}

bool ReadCombinedFootingBlock(shell::SessionReader& in, bool settingsOnly, CCombinedFootings& footings,
                              CCombinedFootingResult& store, CFootColumn* entry) {
  CFootSettingsRecord& s = CFootSettings;
  shell::BlockReading r(in, kCombinedFootingBlockFrame, settingsOnly);
  bool valuesRead = false;
  while (r.NextKey()) {
    if (r.Is("CFootParam")) {
      ReadSelectionLine(r, s);
    } else if (r.Is("CFootSet")) {
      valuesRead = ReadSettingsLines(r, r.SettingsOnly()) || valuesRead;
    } else if (r.Is("CFootData")) {
      ReadFootingRecords(r, footings, store);
    } else if (r.Is("CFootBar")) {
      // The usable count (rebuilt below from the flags), then the flags.
      int count = 0;
      if (r.Int(count, shell::IntRange{0, BAR_COUNT})) r.BarFlags(s.BarInUse, BAR_COUNT);
    } else if (r.Is("CFootEntry")) {
      ReadColumnEntry(r, entry);
    }
  }
  const bool ok = r.Finish();
  CFootCount = CFOOT_COUNT;
  // A footing shown outside 0 .. 4 (never one the block gives) is the first.
  CurrentCFoot = CFootCurrentIndex();
  // The settings dialog's selections and the values agree, whichever of the
  // two lines was read.
  if (valuesRead)
    SelectReadValues(s);
  else
    TakeSelectedSteps(s);
  CFootRebuildBarList();
  return ok;
}

std::string CombinedFootingReportPath(const CCombinedFootings& footings) {
  const std::optional<SolverJob> job = MakeSolverJob(footings.Current());
  return job ? job->Report().string() : std::string();
}

}  // namespace cfoot
