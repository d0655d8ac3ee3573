/*
 * Converts typed values between unit systems, words the ranges and refusals of inputs, reads and
 * writes lines of a session block, and appends design results to a report file. The unit functions
 * go through one index guard and read the shared factor tables. A report save runs from name check
 * to open, banner, row and close, and undoes itself if one of these writes fails; the reason waits
 * in one shared string until it is taken. The drawing helpers work on the global colour slots,
 * which are filled before a drawing and may then be greyed.
 */
#include "member_core.h"

#include "input_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <filesystem>
#include <limits>

#include "project_record.h"
#include "services.h"
#include "session_block.h"
#include "tables.h"
#include "textfile.h"

namespace pages {

// The name and factor tables used below are indexed with this result, so a bad index from a
// member's data cannot read past their three entries.
int GuardedUnits(int u) { return u >= 0 && u < 3 ? u : UNITS_N_MM; }
// The factor tables are read as [from][to]; LengthToTyped swaps the two indices to go the other
// way.
double LengthToMm(int u) { return LengthFactor[GuardedUnits(u)][UNITS_N_MM]; }
double ForceToN(int u) { return ForceFactor[GuardedUnits(u)][UNITS_N_MM]; }
// A moment is force times length, so its factor is the product: 1 kN.m is 1000 x 1000 = 1e6 N.mm.
double MomentToNmm(int u) { return ForceToN(u) * LengthToMm(u); }
double LengthToTyped(int u) { return LengthFactor[UNITS_N_MM][GuardedUnits(u)]; }
double ForceToKn(int u) { return ForceFactor[GuardedUnits(u)][UNITS_KN_M]; }
double MomentToKnm(int u) { return ForceToKn(u) * LengthFactor[GuardedUnits(u)][UNITS_KN_M]; }

// The sign of each exponent decides its place: {1, 1} in system 0 gives "kN·m", and {1, -2} in
// system 1 gives "N/mm²". A positive length exponent is written without its power.
std::string UnitText(TypedUnit unit, int u) {
  static const char* const kForce[3] = {"kN", "N", "kg"};
  static const char* const kLength[3] = {"m", "mm", "cm"};
  static const char* const kPower[4] = {"", "", "\u00b2", "\u00b3"};
  const int g = GuardedUnits(u);
  std::string text;
  if (unit.force > 0) text = kForce[g];
  if (unit.length > 0) text += (text.empty() ? "" : "\u00b7") + std::string(kLength[g]);
  // kPower is indexed by the negated exponent, so -3 is the last one it can word; -1 takes the
  // empty entry and gives a plain "/mm".
  if (unit.length < 0 && unit.length >= -3) text += "/" + std::string(kLength[g]) + kPower[-unit.length];
  return text;
}

// The order of the tests matters: a range from 0 to the open end would also match the "or more"
// case and must be caught before it. With lo 25, hi 75 and a length in N-mm the note ends in "25
// to 75, mm".
std::string RealInputNote(const char* name, float lo, float hi, TypedUnit unit, int units) {
  constexpr float kOpen = static_cast<float>(shell::kMax);  // the open end of an edit's range
  std::string range;
  if (lo <= -kOpen && hi >= kOpen) {
    range = "any value, positive or negative";
  } else if (lo == 0 && hi >= kOpen) {
    range = "0 or positive";
  } else if (lo <= -kOpen && hi == 0) {
    range = "0 or negative";
  } else if (hi >= kOpen) {
    range = platform::Format("%g or more", static_cast<double>(lo));
  } else {
    range = platform::Format("%g to %g", static_cast<double>(lo), static_cast<double>(hi));
  }
  const std::string unitText = UnitText(unit, units);
  return std::string(name) + ": " + range + (unitText.empty() ? "" : ", " + unitText);
}

// Grades come first, then the fixed texts. Table entries that are not positive are skipped, so a
// position in the result need not be the index in the table. A null grades pointer needs a
// tableSize of 0.
std::vector<std::string> ListTexts(const ListItems& items) {
  std::vector<std::string> texts;
  for (int i = 0; i < items.tableSize; ++i)
    if (items.grades[i] > 0) texts.push_back(items.prefix + platform::Format("%g", static_cast<double>(items.grades[i])));
  for (int i = 0; i < items.textCount; ++i) texts.push_back(items.texts[i]);
  return texts;
}

// A list with neither grades nor texts has no items of its own to count and is given BAR_COUNT as
// its length.
int ListLength(const ListItems& items) {
  if (!items.grades && !items.texts) return BAR_COUNT;
  return static_cast<int>(ListTexts(items).size());
}

// The default case words any verdict not named above it as a pick-list refusal, so this is to be
// called with a refusal and not with an accepted input.
RefusedInput RefusalOf(int id, const char* name, InputVerdict verdict, bool real) {
  const char* what = "";
  switch (verdict) {
    case kInputNotANumber:
      what = "Floating-point number not in correct format";
      break;
    case kInputTooLarge:
      what = real ? "Floating-point number is too large" : "Integer number is too large";
      break;
    case kInputTooSmall:
      what = "Floating-point number magnitude is too small";
      break;
    case kInputTooNegative:
      what = real ? "Floating-point number is too negative" : "Integer number is too negative";
      break;
    default:
      what = "Not an item of its pick list";
      break;
  }
  return {id, name, verdict, std::string(name) + ": " + what + ".\n\nRevise the value and try again."};
}

std::string SessionRealText(double value) {
  // As the session writer puts down "%f": the fewest decimals that read back.
  const std::string digits = shell::FixedRoundTrip(value, 6);
  // Just the number of decimals is taken from the digits; the value itself is printed again. For
  // "0.25" the dot is at 1 and the size is 4, which gives 4 - 1 - 1 = 2 decimals.
  const std::size_t dot = digits.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(digits.size() - dot - 1);
  return platform::Format("%.*f", decimals, value);
}

// The key stands on a line of its own and the values follow on the next, parted by single spaces:
// 1, 0 and 12 with "%d" give "1 0 12".
void WriteSettingsLine(shell::SessionWriter& out, std::string_view key, std::span<const SettingValue> values,
                       const char* wholeFormat) {
  std::string line;
  for (const SettingValue& v : values) line += (line.empty() ? "" : " ") + platform::Format(wholeFormat, *v.at);
  out.Line(key);
  out.Line(line);
}

bool ReadSettingsLine(shell::BlockReading& r, std::span<const SettingValue> values) {
  std::vector<shell::IntRange> ranges;
  for (const SettingValue& v : values) ranges.push_back(v.range);
  // The numbers go into a scratch vector first, so a line that is refused leaves every setting as
  // it was instead of changing the first few.
  std::vector<int> read(values.size());
  if (!r.Ints(read.data(), values.size(), ranges.data())) return false;
  for (std::size_t i = 0; i < values.size(); ++i) *values[i].at = read[i];
  return true;
}

void WriteReportAndBars(shell::SessionWriter& out, std::string_view fileKey, const char* file,
                        std::string_view barKey, const int* barInUse) {
  out.Line(fileKey);
  out.Linef("%s", file);
  out.Line(barKey);
  for (int i = 0; i < BAR_COUNT; ++i) out.Linef("%5d", barInUse[i]);
}

// The return value says whether the key was one of these two, not whether its value was good. A
// refused file name leaves `file` unchanged and still returns true; false leaves the line for the
// caller to match against other keys.
bool ReadReportOrBars(shell::BlockReading& r, const char* fileKey, char* file, std::size_t fileSize,
                      const char* barKey, int* barInUse) {
  if (r.Is(fileKey)) {
    std::string name;
    // fileSize counts the closing null, so the longest name accepted is one character shorter and
    // snprintf does not cut it.
    if (r.FileName(name, fileSize - 1)) std::snprintf(file, fileSize, "%s", name.c_str());
    return true;
  }
  if (!r.Is(barKey)) return false;
  r.BarFlags(barInUse, BAR_COUNT);
  return true;
}

// True means that the key matched, even when the id was refused. id, also and member change
// together after the last check, so a caller learns from member whether an id was really read.
bool ReadIdLine(shell::BlockReading& r, const char* key, std::size_t maxLength, std::string& id, bool& member,
                std::string* also, bool (*word)(const std::string&)) {
  if (!r.Is(key)) return false;
  std::string read;
  if (!r.Member() || !r.Token(read, maxLength)) return true;
  if (word && !word(read)) {
    r.Fail();
    return true;
  }
  id = read;
  if (also) *also = read;
  member = true;
  return true;
}

float ConvertTyped(float value, TypedUnit unit, int from, int to) {
  // Returns the value untouched, free of rounding. Comparing guarded indices makes an index
  // outside the table equal to N-mm here too.
  if (GuardedUnits(from) == GuardedUnits(to)) return value;
  // These factors are for one unit of force and of length; the exponents of the unit apply them.
  // For 25 N/mm² to kN-m both are 0.001, so the result is 25 x 0.001 x 0.001^-2 = 25000 kN/m².
  const double force = ForceToN(from) / ForceToN(to), length = LengthToMm(from) / LengthToMm(to);
  const double converted = value * std::pow(force, unit.force) * std::pow(length, unit.length);
  // A value beyond what a float holds stays at the float's end (it is refused
  // by its edit's range all the same); not-a-number stays as it was.
  if (std::isnan(converted)) return value;
  // C++ leaves the conversion of a double beyond float's range undefined, so the clamp has to come
  // before the cast. An infinite value also ends at the limit.
  const double largest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(converted, -largest, largest));
}

bool IsReportFileName(std::string_view name) { return shell::IsPlainFileName(name, 99); }

std::string ReportPath(const char* outputFile) { return theProject.ProjectDirectory + "/" + outputFile; }

namespace {

// Opens the report for appending, creating it when absent (`created` says
// which). Only a regular file is written: a link planted under the report's
// name in a shared project folder is never followed, and a FIFO or a device
// there is refused at once instead of blocking the Save.
std::FILE* OpenForAppend(const std::string& path, bool& created) {
  constexpr int kFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
  // With O_EXCL the open succeeds just when this call made the file, which makes `created`
  // reliable without a separate look at the disk. The second open has no O_CREAT: if the file
  // vanishes in between, the open fails rather than making a file without a banner.
  int fd = platform::OpenRegularFile(path, kFlags | O_CREAT | O_EXCL);
  created = fd >= 0;
  if (fd < 0 && errno == EEXIST) fd = platform::OpenRegularFile(path, kFlags);
  if (fd < 0) return nullptr;
  // On success the stream owns fd and fclose closes it; on failure fd is still ours and has to be
  // closed here.
  std::FILE* file = fdopen(fd, "a");
  if (!file) close(fd);
  return file;
}

}  // namespace

namespace {
// One string shared by all saves. It has to be taken before the next AppendMemberReport, which
// clears it at its start.
std::string g_reportFailure;

void NoteReportFailure(const char* what, const std::string& path, int error) {
  // A callback can report failure without setting errno; EIO then stands in, since the text for
  // error 0 would read as a success.
  g_reportFailure = std::string(what) + " " + path + " failed: " + std::strerror(error ? error : EIO) + ".";
}
}  // namespace

std::string TakeReportFailure() { return std::exchange(g_reportFailure, std::string()); }

ReportSave AppendMemberReport(const char* file, const std::function<bool(std::FILE*)>& banner,
                              const std::function<bool(std::FILE*)>& row) {
  g_reportFailure.clear();
  // A refused name returns without noting a failure, so TakeReportFailure gives an empty text and
  // the caller has just the general message to show.
  if (!IsReportFileName(file)) return ReportSave::OpenFailed;
  const std::string path = ReportPath(file);
  bool created = false;
  std::FILE* f = OpenForAppend(path, created);
  if (!f) {
    NoteReportFailure("Opening", path, errno);
    return ReportSave::OpenFailed;
  }
  // The size is taken before anything is written, as it is the length the file is cut back to when
  // the save fails.
  struct stat before {};
  const bool sized = fstat(fileno(f), &before) == 0;
  // Cleared so that an error left by an earlier call is not reported as the reason of a failed
  // write.
  errno = 0;
  bool ok = !created || !banner || banner(f);
  // The row is called before `ok` is tested, so it runs even after a failed banner, but it cannot
  // turn that failure into a success.
  if (row) ok = row(f) && ok;
  int error = errno;
  // Catches a write error that a callback did not report itself.
  if (std::ferror(f)) ok = false;
  // fclose writes out what is still buffered, so it can fail too, and it gives up its descriptor.
  // The duplicate stays open for the cut: a report of 1200 bytes that received 80 more goes back
  // to 1200.
  const int kept = dup(fileno(f));  // to cut the file back once closed
  if (std::fclose(f) != 0) {
    // The error of the close counts just when nothing failed before it; otherwise the first reason
    // is kept.
    if (ok) error = errno;
    ok = false;
  }
  // A failed save leaves no fragment: the report goes back to what it was
  // (a new one is removed, so that the next save writes its banner).
  if (!ok) {
    NoteReportFailure("Writing", path, error);
    if (created)
      std::remove(path.c_str());
    else if (sized && kept >= 0 && ftruncate(kept, before.st_size) != 0)
      ok = false;
  }
  if (kept >= 0) close(kept);
  return ok ? ReportSave::Saved : ReportSave::WriteFailed;
}

const char* ReportSaveMessage(ReportSave result, const char* openFailed) {
  switch (result) {
    case ReportSave::Saved:
      // This nullptr must not be turned into a std::string, so a caller tests for Saved first, as
      // CMemberPage::OnSave does.
      return nullptr;
    case ReportSave::OpenFailed:
      return openFailed;
    case ReportSave::WriteFailed:
      return "Design results could not be written completely to the report file.\n"
             "Check the disk and save again.";
  }
  return nullptr;
}

void OpenReport(const std::string& path) {
  // With an error_code the check returns false for a missing or unreachable file instead of
  // throwing.
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    if (!platform::OpenInEditor(path))
      platform::ShowMessage(path + "\nNo text editor could be started to show the report: no editor is set and\n"
                                   "the desktop has no program for text files, or the one set did not start.\n"
                                   "Set VAREK_EDITOR to a text editor's program (e.g. VAREK_EDITOR=gedit) and "
                                   "try again.");
    return;
  }
  platform::ShowMessage(path + "\nDesign result file not available!\nVerify the design result file name.");
}

void OpenMemberReport(const char* outputFile) {
  if (!IsReportFileName(outputFile)) {
    platform::ShowMessage(ReportPath(outputFile) +
                          "\nDesign result file not available!\nVerify the design result file name.");
    return;
  }
  OpenReport(ReportPath(outputFile));
}

void DrawInColours(DeviceContext& dc, int colour, bool combined, const std::function<void()>& draw) {
  // Each setter returns the value it replaces, which is what gets put back after draw. The colour
  // slots are filled before draw runs, so draw may change them; they are not put back.
  const COLORREF text = dc.SetTextColor(RGB(0, 0, 0));
  const COLORREF background = dc.SetBkColor(RGB(255, 0, 0));
  const int mode = dc.SetBkMode(OPAQUE);
  SetDrawColours(colour, combined ? 1 : 0);
  draw();
  dc.SetTextColor(text);
  dc.SetBkColor(background);
  dc.SetBkMode(mode);
}

void FadeDrawColours(int slots) {
  // Has to run after SetDrawColours, which would overwrite the grey; CMemberPage::PaintDrawing
  // therefore calls it inside the draw callback.
  for (int i = 0; i < slots && i < DRAW_COLOUR_COUNT; ++i) DrawColours[i] = RGB(150, 150, 150);
}

std::string FormatReal(float value) {
  if (!std::isfinite(value)) return "0";
  const double v = value == 0 ? 0.0 : value;  // no "-0"
  char buffer[64];
  if (std::fabs(v) < 1e9 && std::nearbyint(v) == v) {
    std::snprintf(buffer, sizeof buffer, "%.0f", v);
    return buffer;
  }
  // Six significant digits, the precision a single-precision value holds, so
  // a typed 0.417 shows as "0.417" and a result as "706.219", never with the
  // binary noise of the last digits; plain decimals, never an exponent.
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
  // The limits keep the decimals from going negative for large values and the text within the
  // buffer for tiny ones: "0." and 45 digits take 47 characters.
  const int decimals = std::clamp(5 - exponent, 0, 45);
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  std::string text = buffer;
  // Zeros are cut just behind a decimal point; without this test 1500000000 would lose its own
  // zeros.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

float ParseReal(const std::string& text) {
  // strtof reads as far as the text makes a number: "12abc" gives 12 and an empty text 0. A result
  // of 0 therefore does not prove that 0 was typed; whether a text is acceptable is judged by the
  // edit.
  float v = std::strtof(text.c_str(), nullptr);
  return std::isfinite(v) ? v : 0.0f;
}

}  // namespace pages
