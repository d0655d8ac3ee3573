#include "session_block.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "services.h"
#include "tables.h"
#include "textfile.h"

namespace shell {

bool MatchesKey(std::string_view line, std::string_view key, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    char a = i < line.size() ? line[i] : '\0';
    char b = i < key.size() ? key[i] : '\0';
    if (a != b) return false;
    if (a == '\0') return true;
  }
  return true;
}

bool Whole(double v, IntRange range, int& out) {
  if (!(v >= range.lo && v <= range.hi) || std::floor(v) != v) return false;
  out = static_cast<int>(v);
  return true;
}

bool IsBarDiameter(double d) {
  for (int b : BarDiameters)
    if (b == d) return true;
  return false;
}

bool HasProgramFileExtension(std::string_view name) {
  static constexpr std::string_view kOwn[] = {".kpj", ".vkd", ".cfi", ".cfo", ".cff", ".stp"};
  if (name.size() < 4) return false;
  const std::string_view ext = name.substr(name.size() - 4);
  for (std::string_view own : kOwn) {
    bool same = true;
    for (std::size_t i = 0; i < 4 && same; ++i)
      same = std::tolower(static_cast<unsigned char>(ext[i])) == own[i];
    if (same) return true;
  }
  return false;
}

bool IsPlainFileName(std::string_view name, std::size_t maxLength) {
  if (name.empty() || name.size() > maxLength) return false;
  // "." and ".." name folders; ".." inside a name ("Beam..txt") is harmless
  // without a separator.
  if (name == "." || name == "..") return false;
  if (HasProgramFileExtension(name)) return false;
  for (unsigned char c : name) {
    if (c <= ' ' || c == 0x7f || c == '/' || c == '\\') return false;
  }
  return true;
}

// ---- writing -------------------------------------------------------------

void SessionWriter::Line(std::string_view text) {
  if (!platform::WriteLine(out_, text)) ok_ = false;
}

void SessionWriter::Bytes(std::string_view bytes) {
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out_) ok_ = false;
}

void SessionWriter::Text(std::string_view text, std::size_t maxBytes) {
  Line(platform::Utf8Prefix(text, maxBytes));
}

std::string FixedRoundTrip(double value, int minDecimals) {
  const int least = std::clamp(minDecimals, 0, 20);
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", least, value);
  if (!std::isfinite(value)) return buf;
  const bool single = std::fabs(value) <= FLT_MAX && static_cast<double>(static_cast<float>(value)) == value;
  // 1074 decimals hold any double exactly; a float needs far fewer.
  for (int decimals = least; decimals <= 1100; ++decimals) {
    std::string text = platform::Format("%.*f", decimals, value);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back, std::chars_format::fixed);
    if (single ? static_cast<float>(back) == static_cast<float>(value) : back == value) return text;
  }
  return buf;
}

namespace {

// One conversion of a format text: its flags, width and precision as written
// and its length modifier and conversion letter.
struct Conversion {
  std::string spec;       // from the '%' to the letter
  int precision = -1;     // -1 when none is written
  std::string length;     // "", "h", "l", "ll", "z"
  char letter = 0;
  bool star = false;      // a width or precision taken from the arguments
};

bool ParseConversion(const char*& p, Conversion& c) {
  const char* start = p++;
  while (*p && std::strchr("-+ #0", *p)) ++p;
  while (*p && (std::isdigit(static_cast<unsigned char>(*p)) || *p == '*')) c.star |= *p++ == '*';
  if (*p == '.') {
    ++p;
    c.precision = 0;
    while (*p && (std::isdigit(static_cast<unsigned char>(*p)) || *p == '*')) {
      if (*p == '*') c.star = true;
      else c.precision = std::min(c.precision * 10 + (*p - '0'), 1000);
      ++p;
    }
  }
  while (*p && std::strchr("hlzjt", *p)) c.length += *p++;
  if (!*p) return false;
  c.letter = *p++;
  c.spec.assign(start, p);
  return true;
}

// The format text with every fixed-point conversion written as
// FixedRoundTrip has it; false for a conversion it does not take apart
// (the caller then formats the whole text as printf does).
bool FormatRoundTrip(const char* fmt, va_list args, std::string& out) {
  for (const char* p = fmt; *p;) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
      p += 2;
      continue;
    }
    Conversion c;
    if (!ParseConversion(p, c) || c.star) return false;
    switch (c.letter) {
      case 'd':
      case 'i':
      case 'u':
      case 'x':
      case 'X':
      case 'o':
      case 'c':
        if (c.length.empty() || c.length == "h" || c.length == "hh")
          out += platform::Format(c.spec.c_str(), va_arg(args, int));
        else if (c.length == "l")
          out += platform::Format(c.spec.c_str(), va_arg(args, long));
        else if (c.length == "ll")
          out += platform::Format(c.spec.c_str(), va_arg(args, long long));
        else if (c.length == "z")
          out += platform::Format(c.spec.c_str(), va_arg(args, std::size_t));
        else
          return false;
        break;
      case 's':
        if (!c.length.empty()) return false;
        out += platform::Format(c.spec.c_str(), va_arg(args, const char*));
        break;
      case 'f':
      case 'F': {
        if (!c.length.empty() && c.length != "l") return false;
        const double v = va_arg(args, double);
        const std::string digits = FixedRoundTrip(v, c.precision < 0 ? 6 : c.precision);
        const std::size_t dot = digits.find('.');
        const int decimals = dot == std::string::npos ? 0 : static_cast<int>(digits.size() - dot - 1);
        // The flags and width as written, with the decimals found.
        std::string spec = c.spec.substr(0, c.spec.find_first_of(".lfF"));
        out += platform::Format((spec + ".*f").c_str(), decimals, v);
        break;
      }
      case 'e':
      case 'E':
      case 'g':
      case 'G':
        if (!c.length.empty() && c.length != "l") return false;
        out += platform::Format(c.spec.c_str(), va_arg(args, double));
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace

void SessionWriter::Linef(const char* fmt, ...) {
  va_list args, copy;
  va_start(args, fmt);
  va_copy(copy, args);
  std::string text;
  bool formatted = FormatRoundTrip(fmt, copy, text);
  va_end(copy);
  if (!formatted) text = platform::FormatV(fmt, args, &formatted);
  va_end(args);
  if (!formatted) ok_ = false;
  Line(text);
}

void SessionWriter::BeginBlock(const BlockFrame& frame) {
  Line(kBlockComment);
  Line(frame.begin);
}

void SessionWriter::EndBlock(const BlockFrame& frame) {
  Line(frame.end);
}

// ---- reading -------------------------------------------------------------

bool SessionReader::Next(std::string& line) {
  if (!pending_.empty()) {
    line = std::move(pending_.back());
    pending_.pop_back();
    return true;
  }
  const platform::LineRead read = platform::ReadLineOrPass(in_, line);
  if (read == platform::LineRead::TooLong) ++longLines_;
  return read == platform::LineRead::Line;
}

void SessionReader::PutBack(std::string line) { pending_.push_back(std::move(line)); }

bool SessionReader::AtEnd() { return pending_.empty() && platform::NoMoreLines(in_); }

void SessionReader::NoteDamage(std::vector<std::string> sentences) {
  for (std::string& s : sentences) damage_.push_back(std::move(s));
}

namespace {

// The five blocks as the file frames them, in block order, with the keys
// their writers put on lines of their own.
struct KnownBlock {
  SessionBlockKind kind;
  const char* name;
  std::string_view begin, end;
  std::initializer_list<std::string_view> keys;
};
const KnownBlock kKnownBlocks[] = {
    {SessionBlockKind::Beam, "beam", "BeginBeamData", "EndBeamData",
     {"BeamId", "BeamParam", "BeamDim", "BeamLeft", "BeamMid", "BeamRight", "BeamSet", "BeamRein", "BeamFile",
      "BeamBar"}},
    {SessionBlockKind::Column, "column", "BeginColumnData", "EndColumnData",
     {"ColumnId", "ColumnParam", "ColumnDim", "ColumnLoad", "ColumnDes", "ColumnSet", "ColumnFile", "ColumnBar"}},
    {SessionBlockKind::Slab, "slab", "BeginSlabData", "EndSlabData",
     {"SlabId", "SlabParam", "SlabDim", "SlabLoad", "SlabDes", "SlabSet", "SlabFile", "SlabBar"}},
    {SessionBlockKind::Footing, "isolated footing", "BeginFootData", "EndFootData",
     {"FootId", "FootParam", "FootDim", "FootLoad", "FootDes", "FootSet", "FootDet", "FootFile", "FootBar",
      "FootUpd"}},
    {SessionBlockKind::CombinedFooting, "combined footing", "BeginCFootData", "EndCFootData",
     {"CFootParam", "CFootSet", "CFootData", "CFootBar", "CFootEntry"}},
};

const KnownBlock* Known(SessionBlockKind kind) {
  for (const KnownBlock& b : kKnownBlocks)
    if (b.kind == kind) return &b;
  return nullptr;
}

// The line without the blanks and carriage returns a hand edit may leave at
// its end.
std::string_view Trimmed(std::string_view line) {
  const std::size_t last = line.find_last_not_of(" \t\r");
  return last == std::string_view::npos ? std::string_view{} : line.substr(0, last + 1);
}

}  // namespace

std::optional<SessionBlockKind> BlockBeginOf(std::string_view line) {
  line = Trimmed(line);
  for (const KnownBlock& b : kKnownBlocks)
    if (line == b.begin) return b.kind;
  return std::nullopt;
}

namespace {

// How many letters must be changed, taken out or added to make one text the
// other (both short).
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::vector<SessionBlockKind> DamagedBlockBeginOf(std::string_view line) {
  constexpr std::size_t kMostWrong = 2;
  if (BlockBeginOf(line) || line.compare(0, 2, "##") == 0) return {};
  std::size_t longest = 0;
  for (const KnownBlock& b : kKnownBlocks) longest = std::max(longest, b.begin.size());
  // The letters of the line: no byte-order mark, blank or control character.
  std::string letters;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line.compare(i, 3, "\xEF\xBB\xBF") == 0) {
      i += 2;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (c <= ' ' || c == 0x7f) continue;
    letters.push_back(static_cast<char>(std::tolower(c)));
    if (letters.size() > longest + kMostWrong) return {};
  }
  std::vector<SessionBlockKind> nearest;
  std::size_t least = kMostWrong + 1;
  for (const KnownBlock& b : kKnownBlocks) {
    const std::size_t d = EditDistance(letters, Lower(b.begin));
    if (d > kMostWrong) continue;
    if (d < least) nearest.clear();
    if (d <= least) {
      least = d;
      nearest.push_back(b.kind);
    }
  }
  return nearest;
}

std::string_view BlockEndLine(SessionBlockKind kind) {
  const KnownBlock* b = Known(kind);
  return b ? b->end : std::string_view{};
}

const char* BlockName(SessionBlockKind kind) {
  const KnownBlock* b = Known(kind);
  return b ? b->name : "";
}

bool IsBlockEnd(std::string_view line, SessionBlockKind kind) {
  const KnownBlock* b = Known(kind);
  return b && Trimmed(line) == b->end;
}

bool IsBlockKey(std::string_view line, SessionBlockKind kind) {
  const KnownBlock* b = Known(kind);
  if (!b) return false;
  line = Trimmed(line);
  for (std::string_view key : b->keys)
    if (line == key) return true;
  return false;
}

std::vector<std::string_view> BlockKeys(SessionBlockKind kind) {
  const KnownBlock* b = Known(kind);
  return b ? std::vector<std::string_view>(b->keys) : std::vector<std::string_view>{};
}

std::vector<std::string_view> SplitTokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

bool ParseInt(std::string_view token, int& out) {
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  if (token.empty()) return false;
  int value = 0;
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (ec != std::errc() || end != token.data() + token.size()) return false;
  out = value;
  return true;
}

bool ParseReal(std::string_view token, double& out) {
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  if (token.empty()) return false;
  double value = 0;
  auto [end, ec] =
      std::from_chars(token.data(), token.data() + token.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != token.data() + token.size()) return false;
  if (!std::isfinite(value)) return false;
  out = value;
  return true;
}

bool BlockReading::Foreign(std::string& line, bool keysToo) {
  const std::optional<SessionBlockKind> own = BlockBeginOf(frame_.begin);
  // A value line is judged by its first word: the identifier or file name it
  // would give, written back on a line of its own, must not read as a key of
  // this block or as another block's begin line.
  std::string_view judged = line;
  if (keysToo) {
    const std::vector<std::string_view> words = SplitTokens(line);
    judged = words.empty() ? std::string_view{} : words.front();
  }
  const std::optional<SessionBlockKind> begins = BlockBeginOf(judged);
  const bool otherBlock = begins && begins != own;
  const bool key = keysToo && own && IsBlockKey(judged, *own);
  if (!otherBlock && !key) return false;
  // A key is read next as the key it is; another block's begin line is left
  // for that block's reader and ends this one.
  if (otherBlock && (!keysToo || BlockBeginOf(line) == begins)) stopped_ = true;
  in_.PutBack(std::move(line));
  return true;
}

void BlockReading::Note(const char* name) {
  damaged_ = true;
  // The key as the file has it: the first word of its line.
  const std::vector<std::string_view> words = SplitTokens(line_);
  damagedValues_.emplace_back(words.empty() ? std::string() : std::string(words.front()), name ? name : "");
}

void BlockReading::NoteAll(std::size_t count, const char* const* names) {
  if (!names) {
    Note(nullptr);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) Note(names[i]);
}

void BlockReading::Fail(const char* name) { Note(name); }

bool BlockReading::NextKey() {
  if (stopped_ || ended_) return false;
  for (;;) {
    if (!in_.Next(line_)) {
      if (!in_.AtEnd()) {
        sawLine_ = true;
        continue;  // an over-long line: passed over, the block read on
      }
      stopped_ = true;  // the file ended inside the block (or before it)
      return false;
    }
    sawLine_ = true;
    if (line_.compare(0, 2, "##") == 0) continue;
    if (MatchesKey(line_, frame_.begin, frame_.beginCompare)) continue;
    if (MatchesKey(line_, frame_.end, frame_.endCompare)) {
      ended_ = true;
      return false;
    }
    if (Foreign(line_, false)) return false;
    return true;
  }
}

// The next line as a value line. The end of the file and the block's own end
// line are a missing value (the end line then ends the block); another
// block's begin line and a key of this block are a missing value too, left
// unread. A missing or over-long value line damages the key's line.
bool BlockReading::ValueLine(std::string& line) {
  missing_ = true;
  if (stopped_ || ended_) return false;
  if (!in_.Next(line)) {
    Note(nullptr);
    if (in_.AtEnd()) stopped_ = true;
    else missing_ = false;  // an over-long value line: the next line is the next value
    return false;
  }
  if (MatchesKey(line, frame_.end, frame_.endCompare)) {
    Note(nullptr);
    ended_ = true;
    return false;
  }
  if (Foreign(line, true)) {
    Note(nullptr);
    return false;
  }
  missing_ = false;
  return true;
}

bool BlockReading::Member(std::size_t valueLines) {
  if (!settingsOnly_) return true;
  std::string skipped;
  for (std::size_t i = 0; i < valueLines; ++i) {
    if (!ValueLine(skipped)) break;
  }
  return false;
}

// A value line of exactly `count` numbers, each parsed whole and inside its
// range when ranges are given; nothing is stored unless every value passes.
template <class T, class Range, class Parse>
bool BlockReading::Numbers(T* out, std::size_t count, const Range* ranges, Parse parse) {
  std::string line;
  if (!ValueLine(line)) return false;
  std::vector<std::string_view> tokens = SplitTokens(line);
  std::vector<T> values(count);
  bool ok = tokens.size() == count;
  for (std::size_t i = 0; ok && i < count; ++i) {
    ok = parse(tokens[i], values[i]) &&
         (!ranges || (values[i] >= ranges[i].lo && values[i] <= ranges[i].hi));
  }
  if (!ok) {
    Note(nullptr);
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) out[i] = values[i];
  return true;
}

bool BlockReading::Ints(int* out, std::size_t count, const IntRange* ranges) {
  return Numbers(out, count, ranges, ParseInt);
}

bool BlockReading::Int(int& out, IntRange range) {
  return Ints(&out, 1, &range);
}

bool BlockReading::Reals(double* out, std::size_t count, const RealRange* ranges) {
  return Numbers(out, count, ranges, ParseReal);
}

bool BlockReading::Real(double& out, RealRange range) {
  return Reals(&out, 1, &range);
}

bool BlockReading::Tokens(std::vector<std::string>& out, std::size_t count, const char* const* names) {
  std::string line;
  const std::size_t noted = damagedValues_.size();
  if (!ValueLine(line)) {
    // The missing line was noted as a whole; its values by name instead.
    if (names && damagedValues_.size() > noted) {
      damagedValues_.resize(noted);
      NoteAll(count, names);
    }
    return false;
  }
  const std::vector<std::string_view> tokens = SplitTokens(line);
  if (tokens.size() != count) {
    NoteAll(count, names);
    return false;
  }
  out.assign(tokens.begin(), tokens.end());
  return true;
}

bool BlockReading::TypedToken(std::string_view token, float& to, const char* name) {
  double v = 0;
  if (!ParseReal(token, v) || v < kAnyFloat.lo || v > kAnyFloat.hi) {
    Note(name);
    return false;
  }
  to = static_cast<float>(v);
  return true;
}

bool BlockReading::WholeToken(std::string_view token, IntRange range, int& to, const char* name) {
  double v = 0;
  if (!ParseReal(token, v) || !Whole(v, range, to)) {
    Note(name);
    return false;
  }
  return true;
}

bool BlockReading::Typed(float* const* to, std::size_t count, const char* const* names) {
  stored_ = 0;
  std::vector<std::string> tokens;
  if (!Tokens(tokens, count, names)) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string fallback = "value " + std::to_string(i + 1);
    if (TypedToken(tokens[i], *to[i], names ? names[i] : fallback.c_str())) ++stored_;
  }
  return stored_ == count;
}

bool BlockReading::Token(std::string& out, std::size_t maxLength, const char* name) {
  std::string line;
  if (!ValueLine(line)) return false;
  // The first word of the line, as "%s" reads it: an identifier typed with a
  // blank ("B 1") comes back as its first word rather than damaging the block.
  std::vector<std::string_view> tokens = SplitTokens(line);
  if (tokens.empty() || tokens[0].size() > maxLength) {
    Note(name);
    return false;
  }
  // No identifier holds control characters (none can be typed), and none may
  // read as the block's end line once written back: either is a damaged line,
  // not a name to carry into the next save.
  bool control = false;
  for (unsigned char c : tokens[0]) control = control || c < ' ' || c == 0x7f;
  if (control || MatchesKey(tokens[0], frame_.end, frame_.endCompare)) {
    Note(name);
    return false;
  }
  out.assign(tokens[0]);
  return true;
}

bool BlockReading::FileName(std::string& out, std::size_t maxLength, const char* name) {
  std::string line;
  if (!ValueLine(line)) return false;
  std::vector<std::string_view> tokens = SplitTokens(line);
  if (tokens.size() != 1 || !IsPlainFileName(tokens[0], maxLength) ||
      MatchesKey(tokens[0], frame_.end, frame_.endCompare)) {
    Note(name);
    return false;
  }
  out.assign(tokens[0]);
  return true;
}

bool BlockReading::OptionalInt(int& out, IntRange range) {
  if (stopped_ || ended_) return false;
  std::string line;
  if (!in_.Next(line)) {
    if (!in_.AtEnd()) Note(nullptr);  // an over-long line in the list
    return false;
  }
  std::vector<std::string_view> tokens = SplitTokens(line);
  int value = 0;
  if (tokens.size() != 1 || !ParseInt(tokens[0], value)) {
    in_.PutBack(std::move(line));
    return false;
  }
  if (value < range.lo || value > range.hi) {
    Note(nullptr);
    return false;
  }
  out = value;
  return true;
}

bool BlockReading::BarFlags(int* flags, std::size_t count) {
  std::vector<int> read(flags, flags + count);
  bool whole = true;
  for (std::size_t i = 0; i < count && !stopped_ && !ended_; ++i) {
    const std::size_t noted = damagedValues_.size();
    int flag = 0;
    if (OptionalInt(flag, IntRange{0, 1})) {
      read[i] = flag;
      continue;
    }
    if (damagedValues_.size() == noted) break;  // the list ended
    // A flag out of range (or an over-long line): that flag keeps its value.
    damagedValues_.back().second = "flag " + std::to_string(i + 1);
    whole = false;
  }
  bool any = false;
  for (int f : read) any = any || f == 1;
  if (!any) {
    Note("no bar in use");
    return false;
  }
  std::copy(read.begin(), read.end(), flags);
  return whole;
}

std::vector<std::string> BlockReading::Damage() const {
  std::vector<std::string> sentences;
  if (!sawLine_ && stopped_) {
    const std::optional<SessionBlockKind> kind = BlockBeginOf(frame_.begin);
    sentences.push_back(kind ? std::string("The session file holds no ") + BlockName(*kind) + " data."
                             : std::string("The session file holds no such block."));
    return sentences;
  }
  sentences = in_.Framing();
  if (!damagedValues_.empty()) {
    // "breadth, depth (BeamDim), BeamSet": the values of one key together,
    // keys in the order they were read.
    std::vector<std::pair<std::string, std::vector<std::string>>> byKey;
    for (const auto& damaged : damagedValues_) {
      const std::string& key = damaged.first;
      const std::string& name = damaged.second;
      auto at = std::find_if(byKey.begin(), byKey.end(), [&key](const auto& k) { return k.first == key; });
      if (at == byKey.end()) at = byKey.insert(byKey.end(), {key, {}});
      if (!name.empty() && std::find(at->second.begin(), at->second.end(), name) == at->second.end())
        at->second.push_back(name);
    }
    std::string text = "Damaged: ";
    for (std::size_t k = 0; k < byKey.size(); ++k) {
      if (k) text += ", ";
      const auto& [key, names] = byKey[k];
      std::string list;
      for (std::size_t i = 0; i < names.size(); ++i) list += (i ? ", " : "") + names[i];
      text += names.empty() ? key : list + " (" + key + ")";
    }
    sentences.push_back(text + ".");
  }
  if (in_.LongLines() != longLinesBefore_) sentences.push_back("A line is longer than 1 MiB.");
  if (stopped_) sentences.push_back("The block has no end line.");
  return sentences;
}

bool BlockReading::Finish() {
  if (ended_ && !damaged_ && !stopped_ && in_.LongLines() == longLinesBefore_ && in_.Framing().empty()) return true;
  std::vector<std::string> sentences = Damage();
  std::string text = frame_.errorMessage;
  for (const std::string& s : sentences) text += "\n" + s;
  in_.NoteDamage(std::move(sentences));
  platform::ShowMessage(text, MB_OK | MB_ICONERROR);
  return false;
}

}  // namespace shell
