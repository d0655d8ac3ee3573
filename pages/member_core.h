// The Qt-free half of the member-page kit: what a page's design run, session
// block, drawing and report share, and what the widgets half builds on.
//
// - DrawingFrame: the drawing frame in frame-local coordinates;
// - unit factors of a member's unit system, with one guard for a unit index
//   outside the table;
// - report files: the path from the member's report-file setting, append with
//   the banner on a new file, open in the editor or say it is missing;
// - numbers as an edit shows them.
#pragma once

#include <cstddef>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "dc.h"

namespace pages {

// The part of the drawing frame that a member drawing may use, in the frame's
// own coordinates (its top-left corner at (0, 0)): rect is what the frame
// shows inside its border and under its caption, width and height its size.
// A drawing places itself by rect. Each page states where its drawing expects
// the frame's top-left corner (its drawing origin, see
// CMemberPage::SetDrawingPlacement).
struct DrawingFrame {
  int width = 0;
  int height = 0;
  RECT rect{0, 0, 0, 0};
  int cx() const { return (rect.left + rect.right) / 2; }
  int cy() const { return (rect.top + rect.bottom) / 2; }
};

// A member drawing on dc in its start state: black text on an opaque
// background and the member's colour setting in the drawing colour slots
// (combined: the combined footing's 17, else 9); draw is called, then dc's
// text colour, background colour and mode are as they were.
void DrawInColours(DeviceContext& dc, int colour, bool combined, const std::function<void()>& draw);
// The first slots drawing colours set to one mid grey (the drawing of
// results that are no longer current).
void FadeDrawColours(int slots);

// ---- unit factors ------------------------------------------------------------
// u is a member's unit system (0 kN-m, 1 N-mm, 2 kg-cm). An index outside the
// table is taken as N-mm, the unit system the design routines work in.
int GuardedUnits(int u);
double LengthToMm(int u);     // typed length -> mm
double ForceToN(int u);       // typed force -> N
double MomentToNmm(int u);    // typed moment -> N.mm
double LengthToTyped(int u);  // mm -> typed length
double ForceToKn(int u);      // typed force -> kN (reports)
double MomentToKnm(int u);    // typed moment -> kN.m (reports)

// A typed value's unit as force^force x length^length: a length {0, 1}, a
// force {1, 0}, a moment {1, 1}, a pressure {1, -2}, a unit weight {1, -3}.
struct TypedUnit {
  int force = 0;
  int length = 0;
};
inline constexpr TypedUnit kLengthUnit{0, 1}, kForceUnit{1, 0}, kMomentUnit{1, 1}, kPressureUnit{1, -2},
    kUnitWeightUnit{1, -3};
// The value typed in unit system from, in unit system to (the same physical
// quantity: 230 mm -> 0.23 m -> 23 cm). Values without units (percentages,
// factors) are not passed here.
float ConvertTyped(float value, TypedUnit unit, int from, int to);
// The unit's text in unit system u: "kN·m", "N/mm²", "cm"; "" for none.
std::string UnitText(TypedUnit unit, int u);

// ---- list selections -----------------------------------------------------------

// A grade pick stored: the index into slot and the table's strength into
// strength, when index names a grade of the table (a positive entry);
// otherwise both stay as they are.
template <class T, std::size_t N>
bool StoreGrade(int index, const float (&table)[N], int& slot, T& strength) {
  if (index < 0 || index >= static_cast<int>(N) || !(table[index] > 0)) return false;
  slot = index;
  strength = static_cast<T>(table[index]);
  return true;
}

// ---- report files ------------------------------------------------------------

// The report file name rule used wherever a name is entered or read: a plain
// file name of at most 99 characters (see shell::IsPlainFileName).
bool IsReportFileName(std::string_view name);

// "<ProjectDirectory>/<outputFile>": where a member's report lives.
std::string ReportPath(const char* outputFile);

// What became of a Save: the Design appended to the report, the report not
// opened (nothing written), or a write that failed (the report put back as it
// was, a new one removed).
enum class ReportSave { Saved, OpenFailed, WriteFailed };

// The member pages' one report writer. Appends to the report named by the
// member's report-file setting `file` in the project folder: a file it
// creates first receives the banner, then the row. A name that is not a
// report file name, a link or anything but a regular file is not opened;
// a banner or row that reports a failed write, or a failed write or close,
// is WriteFailed. Shows nothing.
ReportSave AppendMemberReport(const char* file, const std::function<bool(std::FILE*)>& banner,
                              const std::function<bool(std::FILE*)>& row);
// What the last AppendMemberReport that failed could not do, and where, with
// the system's reason ("Writing <path> failed: File too large."); empty once
// taken and after an AppendMemberReport that succeeded.
std::string TakeReportFailure();

// The message of a Save's outcome, one per outcome; nullptr for Saved. The
// Beam page words the report it cannot open as openFailed (see
// kBeamReportOpenFailed); the other members use kReportOpenFailed.
inline constexpr const char* kReportOpenFailed = "File open failed!";
const char* ReportSaveMessage(ReportSave result, const char* openFailed = kReportOpenFailed);

// Opens a report in the text editor, or tells the user that it is missing:
// "<path>\nDesign result file not available!\nVerify the design result file name."
// When no editor starts (none set in VAREK_EDITOR and no desktop program for
// text files, or the one set fails) the user is told so, with VAREK_EDITOR.
void OpenReport(const std::string& path);
// The member's report by its report-file setting: a name that is not a
// report file name is told missing without looking at the disk.
void OpenMemberReport(const char* outputFile);

// A real number as an edit shows it: at most six significant digits, the
// precision a single-precision value holds ("0.417", "706.219"), in plain
// decimals; whole numbers whole (50000000, not 5e+07).
std::string FormatReal(float value);
// A typed text read as the C conversion reads it; 0 for anything not finite.
float ParseReal(const std::string& text);

}  // namespace pages
