// What every design page provides to the design-session file, and the small
// toolkit that the pages' block writers and readers share.
//
// A session file is a sequence of blocks, one per design page, written in the
// order of SessionBlockKind (a file of another order, or with a block twice,
// is read all the same: each block is found by its begin line). Every block
// is framed the same way:
//
//   ##Created by Membrix Module
//   Begin<Member>Data
//   <Key>                 one CamelCase word
//   <value line>...       numbers and single words separated by blanks
//   ...
//   End<Member>Data
//
// Keys are either settings keys (the member type's settings) or member keys
// (the current member's identifier, dimensions and actions). A reader in
// settings-only mode passes over member keys together with their value lines.
//
// The session file is outside input (a template project or another project's
// session may be any file), so the reading toolkit bounds every text token,
// range-checks every value before it is stored and never re-reads a value line
// as a key. Plain C++ (no Qt): the fuzzers link it.
#pragma once

#include <cfloat>
#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shell {

// The blocks in the order in which a new session file holds them.
enum class SessionBlockKind { Beam = 1, Column = 2, Slab = 3, Footing = 4, CombinedFooting = 5 };

// How a block is recognised: its begin and end lines, how many of their first
// characters are compared, and the message its reader shows on a damaged block.
struct BlockFrame {
  const char* begin;
  std::size_t beginCompare;
  const char* end;
  std::size_t endCompare;
  const char* errorMessage;  // for example "Error reading beam data."
};

// The comment line that opens every block.
inline constexpr const char* kBlockComment = "##Created by Membrix Module";

// True when the first `count` characters of line and key agree, compared as C
// strings are (a line shorter than `count` matches only a key of the same
// length).
bool MatchesKey(std::string_view line, std::string_view key, std::size_t count);

// True when the name ends in the extension of one of the program's own files
// (".kpj", ".vkd", ".cfi", ".cfo", ".cff", ".stp", in any mixture of capitals):
// a report under such a name would be appended to a project, session, solver
// or stirrup file.
bool HasProgramFileExtension(std::string_view name);

// A plain file name for a report: not empty, no blanks or control characters,
// no path separator, not "." or "..", not a name of the program's own files,
// at most maxLength characters.
bool IsPlainFileName(std::string_view name, std::size_t maxLength);

// ---- writing -------------------------------------------------------------

// A real in fixed notation with the fewest decimals, at least minDecimals,
// that reads back as the same number: a value held exactly by a float reads
// back as that float (so 0.12f is "0.120000" and 0.0000185f is
// "0.0000185"), any other value as that double. Not finite: as "%f" has it.
std::string FixedRoundTrip(double value, int minDecimals);

// Writes the lines of a session file with CRLF line ends and remembers any
// failed write. Linef's fixed-point conversions ("%f", "%lf", "%.2f") write
// each real as FixedRoundTrip does, their precision (six unless given) the
// fewest decimals: ordinary values keep the plain "%f" form, and a small
// value is never cut to one that reads back different.
class SessionWriter {
 public:
  explicit SessionWriter(std::ostream& out) : out_(out) {}
  void Line(std::string_view text);
  // Bytes as they stand (a piece of a file as read, its line ends included).
  void Bytes(std::string_view bytes);
  // A text field (UTF-8) on a line of its own: at most maxBytes bytes of it,
  // cut only between characters.
  void Text(std::string_view text, std::size_t maxBytes);
  void Linef(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  // The comment line and the begin line of a block.
  void BeginBlock(const BlockFrame& frame);
  void EndBlock(const BlockFrame& frame);
  bool ok() const { return ok_ && static_cast<bool>(out_); }

 private:
  std::ostream& out_;
  bool ok_ = true;
};

// ---- reading -------------------------------------------------------------

// The lines of an open session file (LF, CRLF or lone CR line ends), with
// room to put lines back. A line longer than platform::kMaxLineLength is
// damage: Next() passes over it and returns false for it (as at the end of
// the file, but AtEnd() is false and the following call goes on at the next
// line); LongLines() counts them, so that only the block standing on such a
// line is damaged.
class SessionReader {
 public:
  explicit SessionReader(std::istream& in) : in_(in) {}
  bool Next(std::string& line);
  // The next Next() gives this line again; lines put back come out last in,
  // first out.
  void PutBack(std::string line);
  bool AtEnd();
  int LongLines() const { return longLines_; }
  // What the file's framing found damaged around the block before its reader
  // began ("The begin line is damaged."): the block is read all the same and
  // its reader reports it as damaged.
  void NoteFraming(std::string sentence) { framing_.push_back(std::move(sentence)); }
  const std::vector<std::string>& Framing() const { return framing_; }
  // What a block's reader found damaged, one sentence each ("Damaged:
  // breadth (BeamDim)."), for the question before a Save replaces the block.
  void NoteDamage(std::vector<std::string> sentences);
  std::vector<std::string> TakeDamage() { return std::move(damage_); }

 private:
  std::istream& in_;
  std::vector<std::string> pending_;
  std::vector<std::string> framing_;
  std::vector<std::string> damage_;
  int longLines_ = 0;
};

// What the file's framing says about a line: the begin line of one of the
// five blocks (whole, trailing blanks aside), its end line, or neither.
std::optional<SessionBlockKind> BlockBeginOf(std::string_view line);
// The blocks whose begin line a line is, damaged: no begin line, and no
// comment, but one once byte-order marks, blanks and control characters are
// taken out, or one with up to two letters wrong, missing or added (capitals
// aside): " BeginColumnData", "BeginColumnDat", a NUL in "BeginSlabData".
// The nearest begin lines, more than one when two are as near; none when the
// line is no damaged begin line.
std::vector<SessionBlockKind> DamagedBlockBeginOf(std::string_view line);
bool IsBlockEnd(std::string_view line, SessionBlockKind kind);
std::string_view BlockEndLine(SessionBlockKind kind);
// The block's member in words, as messages name it ("isolated footing").
const char* BlockName(SessionBlockKind kind);
// True when the line is, whole, one of the keys the block's writer puts on
// lines of their own ("BeamId", "BeamParam", ...): never a value.
bool IsBlockKey(std::string_view line, SessionBlockKind kind);
// The block's keys in the order its writer puts them down.
std::vector<std::string_view> BlockKeys(SessionBlockKind kind);

struct IntRange {
  int lo, hi;
};
struct RealRange {
  double lo, hi;
};

// The open end of the edits' ranges: the largest magnitude a typed value may
// have for an edit to accept it.
inline constexpr double kMax = 3.4e38;
// Every finite value that a member value (a float) holds.
inline constexpr RealRange kAnyFloat{-FLT_MAX, FLT_MAX};

// A real that holds a whole number inside the range.
bool Whole(double v, IntRange range, int& out);
// One of the diameters of the bar table (BarDiameters).
bool IsBarDiameter(double d);

// Reads one block for a page. Typical use:
//
//   BlockReading r(in, kBeamBlockFrame, settingsOnly);
//   while (r.NextKey()) {
//     if (r.Is("BeamId")) { ... r.Member() ... }
//     else if (r.IsPrefix("BeamParam", 8)) { int v[8]; if (r.Ints(v, 8, ranges)) commit(v); }
//     else if (r.Is("BeamDim")) { float* to[3] = {...}; r.Member() && r.Typed(to, 3, names); }
//   }
//   return r.Finish();
//
// NextKey() skips "##" lines and the block's begin line and stops after the end
// line or at the end of the file. The begin line of another block, met where a
// key or a value should stand, ends the block as damaged and is left for the
// next block's reader; a line whose first word is one of the block's keys
// where a value should stand is a missing value (a key is never taken as a
// value) and is read next as the key it is.
//
// A damaged value never ends the reading: a value that is missing, of the
// wrong count, too long or out of range stores nothing of its line (of a line
// of member values, only the bad values are left out), is noted by its key and
// name, and the reader goes on to the block's end, so that every intact value
// is kept and the damaged ones keep what the page held. An over-long line is
// passed over the same way. Finish() then shows the block's message (error
// icon) once, with a line naming what was damaged, and returns false.
//
// The one rule for member values (what the page's edits hold): any finite
// number that a float holds is taken as saved (Typed), also one outside its
// edit's range. The page shows it in its edit, refused, and Design stays
// disabled until it is corrected: nothing saved is lost and nothing outside
// the range is designed. Ranges are checked here for settings, list indices
// and counts, whose values no edit judges.
class BlockReading {
 public:
  BlockReading(SessionReader& in, const BlockFrame& frame, bool settingsOnly)
      : in_(in), frame_(frame), settingsOnly_(settingsOnly), longLinesBefore_(in.LongLines()) {}

  bool NextKey();
  const std::string& line() const { return line_; }
  // The line begins with the whole key.
  bool Is(std::string_view key) const { return MatchesKey(line_, key, key.size()); }
  // Only the key's first `count` characters are compared: a deliberate prefix
  // comparison where the block format recognises a key by its start.
  bool IsPrefix(std::string_view key, std::size_t count) const { return MatchesKey(line_, key, count); }
  bool SettingsOnly() const { return settingsOnly_; }

  // A member key: in settings-only mode its `valueLines` value lines are
  // consumed unread and false is returned; otherwise true (read the values).
  bool Member(std::size_t valueLines = 1);

  // The next line as exactly `count` whole integers or finite reals, each
  // inside its range when ranges are given (one per value); nothing of the
  // line is stored unless every value passes.
  bool Ints(int* out, std::size_t count, const IntRange* ranges = nullptr);
  bool Int(int& out, IntRange range);
  bool Reals(double* out, std::size_t count, const RealRange* ranges = nullptr);
  bool Real(double& out, RealRange range);
  // The next line as exactly `count` member values, each stored as a float
  // through `to` when it is a finite number a float holds (kAnyFloat; see the
  // rule for member values above). A bad value is noted by its name (names:
  // one per value, as the page calls it) and leaves its float alone; the
  // others are stored. A line of another count stores nothing. True when
  // every value was stored.
  bool Typed(float* const* to, std::size_t count, const char* const* names = nullptr);
  // How many values the last Typed stored.
  std::size_t Stored() const { return stored_; }
  // The next line as exactly `count` tokens (for lines that mix member values
  // with list selections; TypedToken and the range checks take them apart).
  // A line of another count is damaged whole (every name noted) and false.
  bool Tokens(std::vector<std::string>& out, std::size_t count, const char* const* names = nullptr);
  // One token of such a line as a member value: stored when a float holds it,
  // otherwise noted by its name.
  bool TypedToken(std::string_view token, float& to, const char* name);
  // One token of such a line as a whole number inside the range: stored, or
  // noted by its name.
  bool WholeToken(std::string_view token, IntRange range, int& to, const char* name);
  // The next line's first token (as "%s" reads it), at most maxLength
  // characters; a line of blanks is an error (noted by name, when given).
  bool Token(std::string& out, std::size_t maxLength, const char* name = nullptr);
  // As Token, and the token must be a plain file name.
  bool FileName(std::string& out, std::size_t maxLength, const char* name = nullptr);
  // For lists of optional length: the next line when it holds a single integer
  // inside the range. Any other line is put back unread (a line that is not a
  // number ends the list without being used up), and so is an end of file.
  bool OptionalInt(int& out, IntRange range);
  // The bar-in-use list: up to `count` lines of one flag, 0 or 1 (a line that
  // is not a number ends the list early; the flags after it keep their
  // values). A flag out of range is damage and keeps its value; the list is
  // stored only when at least one bar stays in use.
  bool BarFlags(int* flags, std::size_t count);

  // Marks the current key's line damaged (for checks across values of several
  // lines); `name` names the value when one alone is damaged.
  void Fail(const char* name = nullptr);
  bool Failed() const { return damaged_ || stopped_; }
  // The last value line asked for was not there (the end of the block or of
  // the file, a key or another block's begin line stood in its place): a
  // reader of a record of many lines stops there rather than read on.
  bool LineMissing() const { return missing_; }
  // What was found damaged so far, in sentences ("Damaged: breadth
  // (BeamDim)." / "The block has no end line.").
  std::vector<std::string> Damage() const;

  // True when the end line was reached without damage; otherwise shows the
  // block's message once, with what was damaged, and returns false.
  bool Finish();

 private:
  bool ValueLine(std::string& line);
  // The line belongs to another block or is a key of this one: put back, and
  // the value is missing.
  bool Foreign(std::string& line, bool keysToo);
  // The current key's value `name` (nullptr: the whole line) is damaged.
  void Note(const char* name);
  void NoteAll(std::size_t count, const char* const* names);
  template <class T, class Range, class Parse>
  bool Numbers(T* out, std::size_t count, const Range* ranges, Parse parse);
  SessionReader& in_;
  BlockFrame frame_;
  bool settingsOnly_;
  bool damaged_ = false;  // a value or line was damaged; reading went on
  bool stopped_ = false;  // the lines ran out (or another block began) before the end line
  bool ended_ = false;
  bool sawLine_ = false;  // any line at all: a block that is absent from the file has none
  bool missing_ = false;  // the last value line asked for was missing
  int longLinesBefore_;
  std::size_t stored_ = 0;
  std::string line_;
  // The damaged values: the key and the value's name ("" for the whole line).
  std::vector<std::pair<std::string, std::string>> damagedValues_;
};

// Splits a value line at blanks and tabs.
std::vector<std::string_view> SplitTokens(std::string_view line);
// Whole-token number parsing: no trailing characters, no overflow, finite.
bool ParseInt(std::string_view token, int& out);
bool ParseReal(std::string_view token, double& out);

// ---- the page side -------------------------------------------------------

// Implemented by every design page that keeps a block in the session.
class SessionBlock {
 public:
  virtual ~SessionBlock() = default;
  virtual SessionBlockKind Kind() const = 0;
  // Writes the whole block, comment line to end line, at the writer's end.
  virtual void WriteBlock(SessionWriter& out) = 0;
  // Reads the block from the reader's position (see BlockReading); true right
  // after its end line, false (with the block's message shown) on a damaged
  // block, keeping the values read so far.
  virtual bool ReadBlock(SessionReader& in, bool settingsOnly) = 0;
  // Opens the member's report in the text editor, or says that it is missing.
  virtual void ViewReport() = 0;
  // The whole session has been read at start (every key, LoadSession): the
  // page sets what a loaded session means to it. Not called after a
  // settings-only read.
  virtual void SessionLoaded() {}
};

}  // namespace shell
