#include "fortran_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

namespace padsolve {

// An Fw.d field with d <= 9, prepared once for the fast path of the F edit.
struct FixedField {
  int w = 0, d = 0;
  double scale = 0;  // 10^d·2^32: |x| times it is |x|·10^d in units of 2^-32
  // The rounded values |x|·10^d from which the text no longer fits, without
  // and with a minus sign: 10^(characters left for digits), or none when
  // ten digits fit (the values are below 2^31).
  std::uint32_t limit[2] = {0, 0};
  bool zero[2] = {false, false};  // room for the 0 of "0.xxx", without and with a sign
};

namespace {

// A field of width w at f, already blank: right-aligns the n characters at s
// in it, first dropping the optional leading zero of "0.xxx" or "-0.xxx" when
// the field needs the room; asterisks when the text still does not fit.
void PutField(char* f, int w, char* s, size_t n) {
  if (w <= 0) return;
  if (static_cast<int>(n) > w) {
    const size_t at = (s[0] == '-') ? 1 : 0;
    if (n > at + 1 && s[at] == '0' && s[at + 1] == '.') {
      std::memmove(s + at, s + at + 1, n - at - 1);
      --n;
    }
  }
  if (static_cast<int>(n) > w) {
    std::memset(f, '*', static_cast<size_t>(w));
    return;
  }
  std::memcpy(f + w - n, s, n);
}

void PutStars(char* f, int w) {
  if (w > 0) std::memset(f, '*', static_cast<size_t>(w));
}

void PutI(char* f, int w, long long value) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  PutField(f, w, buf, static_cast<size_t>(r.ptr - buf));
}

// "00" "01" ... "99": the digits of a number are written two at a time.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The powers of ten that are doubles exactly, and those below 2^32.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint32_t kPow10u[] = {1,      10,      100,      1000,      10000,
                                     100000, 1000000, 10000000, 100000000, 1000000000};

// Writes the two digits of `pair` (below 100) just before p.
char* PutPair(char* p, std::uint32_t pair) {
  p -= 2;
  std::memcpy(p, &kDigitPairs[2 * pair], 2);
  return p;
}

// Writes the digits of v > 0 so that they end just before p; returns where
// they start.
char* PutDigits(char* p, std::uint32_t v) {
  for (; v >= 100; v /= 100) p = PutPair(p, v % 100);
  if (v >= 10) return PutPair(p, v);
  *--p = static_cast<char>('0' + v);
  return p;
}

// Rounds y to the nearest integer n, where y >= 0 is given in units of
// 2^-32 (the whole part above bit 32, the fraction below; a few units lost
// to truncation do not matter) and y lies below 2^30 and is the result of one
// correctly rounded multiplication or division of exact operands, so within
// 2^-23 of the exact quotient or product. Near a half-way point (within 2^-20
// of it, far more than that error) the error could decide the rounding: false
// is returned there and the exact conversion decides.
bool RoundUnits(std::uint64_t units, std::uint32_t& n) {
  constexpr std::uint32_t kHalf = 0x80000000u, kGuard = 1u << 12;
  if (static_cast<std::uint32_t>(units) - (kHalf - kGuard) <= 2 * kGuard) return false;
  n = static_cast<std::uint32_t>((units + kHalf) >> 32);
  return true;
}

// y in units of 2^-32, for y below 2^30: scaling by a power of two is exact,
// the cast drops less than one unit.
std::uint64_t Units(double y) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(y * 4294967296.0)); }

FixedField MakeFixed(int w, int d) {
  FixedField f;
  f.w = w;
  f.d = d;
  f.scale = kPow10[d] * 4294967296.0;
  for (int sign = 0; sign < 2; ++sign) {
    const int digits = w - 1 - sign;  // all but the point (and the sign)
    f.limit[sign] = (digits < d) ? 0 : (digits >= 10) ? UINT32_MAX : kPow10u[digits];
    f.zero[sign] = digits > d;
  }
  return f;
}

// The D decimals of n < 10^D, ending just before p; returns where they start.
template <int D>
char* PutDecimals(char* p, std::uint32_t n) {
  if constexpr (D == 0) {
    return p;
  } else if constexpr (D == 1) {
    *--p = static_cast<char>('0' + n);
    return p;
  } else if constexpr (D == 2) {
    return PutPair(p, n);
  } else {
    return PutDecimals<D - 2>(PutPair(p, n % 100), n / 100);
  }
}

// The characters left of the point, which stands just before p: the digits
// of `whole`, else the 0 of "0.xxx" when `zero` says there is room for it,
// and the sign. The text is known to fit in the field.
[[gnu::always_inline]] inline void PutWhole(char* p, std::uint32_t whole, unsigned sign, bool zero) {
  if (whole != 0)
    p = PutDigits(p, whole);
  else if (zero)
    *--p = '0';
  if (sign != 0) *--p = '-';
}

// A value in an Fw.d field, d = D, written straight into the blank field
// when that is sure to give the correctly rounded text: the scaled value
// |x|·10^d lies below 2^30 and not near a half-way point (RoundUnits). The
// text is formed from the field's right end, with the rules of PutField (the
// leading zero of "0.xxx" given up first, then asterisks). Returns false,
// having written nothing, when the general conversion must decide (NaN and
// infinities included).
template <int D>
[[gnu::always_inline]] inline bool FastFixed(char* f, const FixedField& field, double value) {
  // |x|·10^d below 2^30, in units of 2^-32 below 2^62; NaN fails the test.
  const double scaled = std::fabs(value) * field.scale;
  std::uint32_t v = 0;
  if (!(scaled < 4611686018427387904.0) ||
      !RoundUnits(static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled)), v))
    return false;
  // A value that rounds to zero has no sign.
  const unsigned sign = static_cast<unsigned>(std::bit_cast<std::uint64_t>(value) >> 63) & (v != 0 ? 1u : 0u);
  if (v >= field.limit[sign]) {
    PutStars(f, field.w);
    return true;
  }
  constexpr std::uint32_t kUnit = kPow10u[D];
  char* p = PutDecimals<D>(f + field.w, v % kUnit);
  *--p = '.';
  PutWhole(p, v / kUnit, sign, field.zero[sign]);
  return true;
}

// Fw.d by the exact conversion: any d, and values the fast path leaves.
[[gnu::noinline]] void ExactFixed(char* f, int w, double value, int d) {
  if (!std::isfinite(value) || d < 0 || d > 30) return PutStars(f, w);
  if (w <= 0) return;
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::fixed, d);
  if (r.ec != std::errc()) return PutStars(f, w);
  size_t n = static_cast<size_t>(r.ptr - buf);
  char* s = buf;
  if (s[0] == '-') {  // no "-0.00": a value that rounds to zero has no sign
    bool zero = true;
    for (size_t k = 1; k < n && zero; ++k) zero = (s[k] == '0' || s[k] == '.');
    if (zero) {
      ++s;
      --n;
    }
  }
  if (d == 0) s[n++] = '.';
  PutField(f, w, s, n);
}

template <int D>
[[gnu::always_inline]] inline void PutFixed(char* f, const FixedField& field, double value) {
  if (!FastFixed<D>(f, field, value)) ExactFixed(f, field.w, value, D);
}

void PutF(char* f, int w, double value, int d) {
  if (d < 0 || d > 9) return ExactFixed(f, w, value, d);
  const FixedField field = MakeFixed(w, d);
  switch (d) {
    case 0: return PutFixed<0>(f, field, value);
    case 1: return PutFixed<1>(f, field, value);
    case 2: return PutFixed<2>(f, field, value);
    case 3: return PutFixed<3>(f, field, value);
    case 4: return PutFixed<4>(f, field, value);
    case 5: return PutFixed<5>(f, field, value);
    case 6: return PutFixed<6>(f, field, value);
    case 7: return PutFixed<7>(f, field, value);
    case 8: return PutFixed<8>(f, field, value);
    default: return PutFixed<9>(f, field, value);
  }
}

// The d significant digits of a > 0 (finite), correctly rounded, and the
// exponent that makes a = 0.digits x 10^exponent, when a scaling by an exact
// power of ten (10^0 to 10^22, one correctly rounded operation) settles them;
// false leaves them to the exact conversion.
bool FastScientific(double a, int d, std::uint32_t& digits, int& exponent) {
  if (d < 1 || d > 9) return false;
  // floor(log10 a) is floor(e2·log10 2) or one more, e2 the binary exponent.
  const int e2 = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7ff) - 1023;
  int k = d - 1 - ((e2 * 78913) >> 18);  // a·10^k has d digits before the point, or d + 1
  for (int pass = 0; pass < 2; ++pass) {
    if (k < -22 || k > 22) return false;
    const double y = k >= 0 ? a * kPow10[k] : a / kPow10[-k];
    if (y >= kPow10[d]) {
      --k;
      continue;
    }
    // y at 10^(d-1) or above with the exact value just below rounds to
    // 10^(d-1), as the exact value scaled once more rounds to 10^d: the
    // same digits and exponent.
    if (!(y >= kPow10[d - 1]) || !RoundUnits(Units(y), digits)) return false;
    if (digits == kPow10u[d]) {  // rounded up to d + 1 digits: 0.99999 -> 0.10000E+01
      digits = kPow10u[d - 1];
      --k;
    }
    exponent = d - k;
    return true;
  }
  return false;
}

void PutE(char* f, int w, double value, int d) {
  if (!std::isfinite(value) || d < 1 || d > 30) return PutStars(f, w);
  char buf[64];
  size_t n = 0;
  if (value < 0.0) buf[n++] = '-';
  buf[n++] = '0';
  buf[n++] = '.';
  int exponent = 0;
  std::uint32_t digits = 0;
  if (value == 0.0) {
    for (int k = 0; k < d; ++k) buf[n++] = '0';
  } else if (FastScientific(std::fabs(value), d, digits, exponent)) {
    n += static_cast<size_t>(d);
    PutDigits(buf + n, digits);
  } else {
    char sci[64];
    const auto r = std::to_chars(sci, sci + sizeof sci - 1, std::fabs(value), std::chars_format::scientific, d - 1);
    *r.ptr = '\0';
    const char* e = static_cast<const char*>(std::memchr(sci, 'e', static_cast<size_t>(r.ptr - sci)));
    for (const char* p = sci; p < e; ++p)
      if (*p != '.') buf[n++] = *p;
    exponent = std::atoi(e + 1) + 1;
  }
  const int mag = std::abs(exponent);
  if (mag <= 99) {
    buf[n++] = 'E';
    buf[n++] = exponent < 0 ? '-' : '+';
    buf[n++] = static_cast<char>('0' + mag / 10);
    buf[n++] = static_cast<char>('0' + mag % 10);
  } else if (mag <= 999) {  // three exponent digits take the place of the E
    buf[n++] = exponent < 0 ? '-' : '+';
    buf[n++] = static_cast<char>('0' + mag / 100);
    buf[n++] = static_cast<char>('0' + mag / 10 % 10);
    buf[n++] = static_cast<char>('0' + mag % 10);
  } else {
    return PutStars(f, w);
  }
  PutField(f, w, buf, n);
}

// Appends a blank field of width w and returns where it starts.
char* Blank(std::string& out, int w) {
  const size_t at = out.size();
  out.append(static_cast<size_t>(w > 0 ? w : 0), ' ');
  return out.data() + at;
}

}  // namespace

void AppendI(std::string& out, long long value, int w) {
  PutI(Blank(out, w), w, value);
}
void AppendF(std::string& out, double value, int w, int d) {
  PutF(Blank(out, w), w, value, d);
}
void AppendE(std::string& out, double value, int w, int d) {
  PutE(Blank(out, w), w, value, d);
}

std::string EditI(long long value, int w) {
  std::string s;
  AppendI(s, value, w);
  return s;
}
std::string EditF(double value, int w, int d) {
  std::string s;
  AppendF(s, value, w, d);
  return s;
}
std::string EditE(double value, int w, int d) {
  std::string s;
  AppendE(s, value, w, d);
  return s;
}

namespace {

// A format text read into a flat list of operations, its repeated groups
// unrolled.
struct Op {
  enum Kind { Text, Blanks, EndRecord, EditI, EditF, EditE } kind;
  int w = 0, d = 0;
  std::string text;
};

class Compiler {
 public:
  explicit Compiler(std::string_view fmt) : fmt_(fmt) {}

  std::vector<Op> Run() {
    size_t pos = 0;
    while (pos < fmt_.size() && fmt_[pos] == ' ') ++pos;
    if (pos >= fmt_.size() || fmt_[pos] != '(') throw std::logic_error("format must start with '('");
    std::vector<Op> ops;
    pos = Group(pos + 1, ops);
    while (pos < fmt_.size() && fmt_[pos] == ' ') ++pos;
    if (pos != fmt_.size()) throw std::logic_error("text after the closing parenthesis of a format");
    return ops;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  int Number(size_t& pos) {
    int n = 0;
    while (pos < fmt_.size() && IsDigit(fmt_[pos]) && n < 100000) n = n * 10 + (fmt_[pos++] - '0');
    return n;
  }

  // A quoted text from its opening quote; '' stands for one quote.
  std::string Literal(size_t& pos) {
    std::string text;
    ++pos;
    while (pos < fmt_.size()) {
      if (fmt_[pos] == '\'') {
        if (pos + 1 < fmt_.size() && fmt_[pos + 1] == '\'') {
          text += '\'';
          pos += 2;
          continue;
        }
        ++pos;
        return text;
      }
      text += fmt_[pos++];
    }
    throw std::logic_error("unterminated text in format");
  }

  // The items of a group from pos (after its '(') up to its ')'; returns the
  // position after the ')'.
  size_t Group(size_t pos, std::vector<Op>& ops) {
    while (pos < fmt_.size()) {
      const char c = fmt_[pos];
      if (c == ' ' || c == ',') {
        ++pos;
        continue;
      }
      if (c == ')') return pos + 1;
      int repeat = 1;
      bool counted = false;
      if (IsDigit(c)) {
        repeat = Number(pos);
        counted = true;
      }
      if (pos >= fmt_.size()) throw std::logic_error("format ends after a count");
      const char k = fmt_[pos];
      if (k == '(') {
        std::vector<Op> inner;
        pos = Group(pos + 1, inner);
        for (int r = 0; r < repeat; ++r) ops.insert(ops.end(), inner.begin(), inner.end());
      } else if (k == '\'') {
        const std::string text = Literal(pos);
        for (int r = 0; r < repeat; ++r) ops.push_back({Op::Text, 0, 0, text});
      } else if (k == 'X' || k == 'x') {
        ++pos;
        ops.push_back({Op::Blanks, counted ? repeat : 1, 0, {}});
      } else if (k == '/') {
        ++pos;
        for (int r = 0; r < repeat; ++r) ops.push_back({Op::EndRecord, 0, 0, {}});
      } else if (k == 'I' || k == 'i' || k == 'F' || k == 'f' || k == 'E' || k == 'e') {
        ++pos;
        Op op{Op::EditI, 0, 0, {}};
        const char u = static_cast<char>(k & ~0x20);
        op.kind = (u == 'I') ? Op::EditI : (u == 'F') ? Op::EditF : Op::EditE;
        op.w = Number(pos);
        if (pos < fmt_.size() && fmt_[pos] == '.') {
          ++pos;
          op.d = Number(pos);
        }
        for (int r = 0; r < repeat; ++r) ops.push_back(op);
      } else {
        throw std::logic_error(std::string("unknown edit descriptor '") + k + "'");
      }
    }
    throw std::logic_error("unbalanced parentheses in format");
  }

  std::string_view fmt_;
};

}  // namespace

// A format laid out once for the thousands of rows written with it: the
// characters of all its records (texts, blanks and blank fields, the record
// ends left out, as their text is the caller's) and where each edit
// descriptor's field stands. A write copies the characters of its records
// and fills in its fields; a write with k values ends at the k-th edit
// descriptor (or runs to the end).
struct CompiledFormat {
  // What a field holds: F0 to F9 an F field with d = 0 to 9 (the fast path
  // first), then the other edits. A field of no width writes nothing.
  enum Kind : unsigned char { F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, EditF, EditE, EditI, Empty };
  struct Field {
    Kind kind;
    int w, d;
    std::uint32_t at;    // its first character in `chars`
    std::uint32_t ends;  // the record ends before it
    FixedField fixed;    // for F0 to F9
  };
  std::string chars;
  std::vector<std::uint32_t> recordEnds;  // where each record end stands in `chars`
  std::vector<Field> fields;

  explicit CompiledFormat(std::string_view format) {
    for (const Op& op : Compiler(format).Run()) {
      switch (op.kind) {
        case Op::Text:
          chars += op.text;
          break;
        case Op::EndRecord:
          recordEnds.push_back(Size());
          break;
        case Op::Blanks:
          chars.append(static_cast<size_t>(std::max(op.w, 0)), ' ');
          break;
        default: {
          Kind kind = op.kind == Op::EditI ? EditI : op.kind == Op::EditE ? EditE : EditF;
          if (op.w <= 0) kind = Empty;
          const bool fast = kind == EditF && op.d <= 9;
          if (fast) kind = static_cast<Kind>(F0 + op.d);
          fields.push_back({kind, op.w, op.d, Size(), static_cast<std::uint32_t>(recordEnds.size()),
                            fast ? MakeFixed(op.w, op.d) : FixedField{}});
          chars.append(static_cast<size_t>(std::max(op.w, 0)), ' ');
          break;
        }
      }
    }
  }

  std::uint32_t Size() const {
    if (chars.size() > UINT32_MAX) throw std::logic_error("format too long");
    return static_cast<std::uint32_t>(chars.size());
  }

  void Append(std::string& out, std::span<const FortranValue> values, std::string_view eol) const {
    if (values.size() > fields.size()) throw std::logic_error("more values than the format takes");
    // The output ends at the first edit descriptor without a value.
    std::uint32_t stop = Size(), stopEnds = static_cast<std::uint32_t>(recordEnds.size());
    if (values.size() < fields.size()) {
      stop = fields[values.size()].at;
      stopEnds = fields[values.size()].ends;
    }
    const size_t start = out.size();
    std::uint32_t from = 0;
    for (std::uint32_t r = 0; r < stopEnds; from = recordEnds[r++]) {
      out.append(chars.data() + from, recordEnds[r] - from);
      out.append(eol);
    }
    out.append(chars.data() + from, stop - from);
    out.append(eol);
    // Local copies: the writes through char pointers could otherwise alias
    // them and make every field load them again.
    char* const record = out.data() + start;
    const size_t eolSize = eol.size();
    const Field* fieldAt = fields.data();
    for (const FortranValue& v : values) {
      const Field& field = *fieldAt++;
      char* const f = record + field.at + field.ends * eolSize;
      const double x = v.isInt ? static_cast<double>(v.i) : v.d;
      // The usual report fields, two, three and one decimals, are told
      // apart by plain tests, which the processor foresees better than the
      // jump through the table of the switch.
      if (field.kind == F2) {
        PutFixed<2>(f, field.fixed, x);
        continue;
      }
      if (field.kind == F3) {
        PutFixed<3>(f, field.fixed, x);
        continue;
      }
      if (field.kind == F1) {
        PutFixed<1>(f, field.fixed, x);
        continue;
      }
      switch (field.kind) {
        case F0: PutFixed<0>(f, field.fixed, x); break;
        case F1: PutFixed<1>(f, field.fixed, x); break;
        case F2: PutFixed<2>(f, field.fixed, x); break;
        case F3: PutFixed<3>(f, field.fixed, x); break;
        case F4: PutFixed<4>(f, field.fixed, x); break;
        case F5: PutFixed<5>(f, field.fixed, x); break;
        case F6: PutFixed<6>(f, field.fixed, x); break;
        case F7: PutFixed<7>(f, field.fixed, x); break;
        case F8: PutFixed<8>(f, field.fixed, x); break;
        case F9: PutFixed<9>(f, field.fixed, x); break;
        case EditF:
          ExactFixed(f, field.w, x, field.d);
          break;
        case EditE:
          PutE(f, field.w, x, field.d);
          break;
        case EditI:
          if (v.isInt)
            PutI(f, field.w, v.i);
          else
            PutStars(f, field.w);
          break;
        case Empty:
          break;
      }
    }
  }
};

namespace {

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

const CompiledFormat& Compiled(std::string_view fmt) {
  thread_local std::unordered_map<std::string, CompiledFormat, TextHash, std::equal_to<>> cache;
  // A report writes its tables with a few formats in turn (a heading, a row
  // of titles, the rows): the latest ones are compared before the table is
  // searched, the one found moved to the front. The texts are the keys of
  // the table, which never move.
  struct Recent {
    std::string_view text;
    const CompiledFormat* format = nullptr;
  };
  thread_local std::array<Recent, 4> recent;
  for (size_t i = 0; i < recent.size() && recent[i].format; ++i) {
    if (recent[i].text == fmt) {
      std::rotate(recent.begin(), recent.begin() + static_cast<std::ptrdiff_t>(i), recent.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return *recent[0].format;
    }
  }
  auto it = cache.find(fmt);
  if (it == cache.end()) it = cache.emplace(std::string(fmt), CompiledFormat(fmt)).first;
  std::rotate(recent.begin(), recent.end() - 1, recent.end());
  recent[0] = {it->first, &it->second};
  return it->second;
}

}  // namespace

void AppendRecords(std::string& out, std::string_view format, std::span<const FortranValue> values,
                   std::string_view eol) {
  Compiled(format).Append(out, values, eol);
}

RecordFormat::RecordFormat(std::string_view format) : compiled_(std::make_shared<const CompiledFormat>(format)) {}

void RecordFormat::Append(std::string& out, std::span<const FortranValue> values, std::string_view eol) const {
  compiled_->Append(out, values, eol);
}

std::vector<std::string> FormatRecords(std::string_view format, const std::vector<FortranValue>& values) {
  std::string text;
  AppendRecords(text, format, values, "\n");
  std::vector<std::string> records;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    records.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return records;
}

}  // namespace padsolve
