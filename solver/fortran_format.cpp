#include "fortran_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

namespace padsolve {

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

// A value in Fw.d written straight into its field when that is sure to give
// the correctly rounded text: the scaled value |x|·10^d lies below 2^30, so
// its rounding error (at most 2^-23) is far smaller than the distance of its
// fraction from one half that is required. The text is formed from the
// field's right end, with the rules of PutField (the leading zero of "0.xxx"
// given up first, then asterisks). Returns false, having written nothing,
// when the general conversion must decide.
bool FastFixed(char* f, int w, double value, int d) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  if (d > 9) return false;
  const double y = std::fabs(value) * kPow10[d];
  if (!(y < 1073741824.0)) return false;
  const std::uint32_t whole = static_cast<std::uint32_t>(y);  // y >= 0: truncation is the floor
  const double fraction = y - whole;
  if (std::fabs(fraction - 0.5) <= 1e-6) return false;
  const std::uint32_t scaled = whole + (fraction > 0.5 ? 1 : 0);
  const bool negative = value < 0 && scaled != 0;
  int room = w - (d + 1);  // left of the fraction and its point
  if (room < 0) {
    PutStars(f, w);
    return true;
  }
  char* p = f + w;
  std::uint32_t v = scaled;
  for (int k = 0; k < d; ++k) {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  *--p = '.';
  if (v == 0) {
    if (room >= (negative ? 2 : 1)) {
      *--p = '0';
      --room;
    }
  } else {
    for (; v != 0; v /= 10, --room) {
      if (room == 0) {
        PutStars(f, w);
        return true;
      }
      *--p = static_cast<char>('0' + v % 10);
    }
  }
  if (negative) {
    if (room == 0) {
      PutStars(f, w);
      return true;
    }
    *--p = '-';
  }
  return true;
}

void PutF(char* f, int w, double value, int d) {
  if (!std::isfinite(value) || d < 0 || d > 30) return PutStars(f, w);
  if (w <= 0 || FastFixed(f, w, value, d)) return;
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

void PutE(char* f, int w, double value, int d) {
  if (!std::isfinite(value) || d < 1 || d > 30) return PutStars(f, w);
  char buf[64];
  size_t n = 0;
  if (value < 0.0) buf[n++] = '-';
  buf[n++] = '0';
  buf[n++] = '.';
  int exponent = 0;
  if (value == 0.0) {
    for (int k = 0; k < d; ++k) buf[n++] = '0';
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

// A format text compiled into a flat list of operations, its repeated groups
// unrolled, so that a format used for thousands of rows is parsed once.
struct Op {
  enum Kind { Text, Blanks, EndRecord, EditI, EditF, EditE } kind;
  int w = 0, d = 0;
  std::string text;
};

// The operations with what a record needs before each of them: the
// characters of its fixed fields and texts, and the record ends (whose
// length the caller chooses); and where each edit descriptor stands. A write
// with k values ends at the k-th edit descriptor (or runs to the end), so its
// length is known before anything is written.
struct Format {
  std::vector<Op> ops;
  std::vector<size_t> chars, ends;  // before op i; entry ops.size() for the whole format
  std::vector<size_t> edits;        // op index of each edit descriptor
};

Format Layout(std::vector<Op> ops) {
  Format f;
  f.ops = std::move(ops);
  size_t chars = 0, ends = 0;
  for (size_t i = 0; i < f.ops.size(); ++i) {
    f.chars.push_back(chars);
    f.ends.push_back(ends);
    const Op& op = f.ops[i];
    switch (op.kind) {
      case Op::Text:
        chars += op.text.size();
        break;
      case Op::EndRecord:
        ++ends;
        break;
      default:
        chars += static_cast<size_t>(op.w > 0 ? op.w : 0);
        if (op.kind != Op::Blanks) f.edits.push_back(i);
        break;
    }
  }
  f.chars.push_back(chars);
  f.ends.push_back(ends);
  return f;
}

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

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

const Format& Compiled(std::string_view fmt) {
  thread_local std::unordered_map<std::string, Format, TextHash, std::equal_to<>> cache;
  // Rows of one table come one after another with the same format: the last
  // one is compared before the table is searched.
  thread_local std::string lastText;
  thread_local const Format* last = nullptr;
  if (last && fmt == lastText) return *last;
  auto it = cache.find(fmt);
  if (it == cache.end()) it = cache.emplace(std::string(fmt), Layout(Compiler(fmt).Run())).first;
  lastText.assign(fmt);
  last = &it->second;
  return *last;
}

}  // namespace

void AppendRecords(std::string& out, std::string_view format, std::span<const FortranValue> values,
                   std::string_view eol) {
  const Format& f = Compiled(format);
  if (values.size() > f.edits.size()) throw std::logic_error("more values than the format takes");
  // The output ends at the first edit descriptor without a value.
  const size_t stop = values.size() < f.edits.size() ? f.edits[values.size()] : f.ops.size();
  // The whole record is laid out blank at once and its fields written in place.
  const size_t at = out.size();
  out.resize(at + f.chars[stop] + (f.ends[stop] + 1) * eol.size(), ' ');
  char* p = out.data() + at;
  size_t next = 0;
  for (size_t i = 0; i < stop; ++i) {
    const Op& op = f.ops[i];
    switch (op.kind) {
      case Op::Text:
        std::memcpy(p, op.text.data(), op.text.size());
        p += op.text.size();
        continue;
      case Op::EndRecord:
        std::memcpy(p, eol.data(), eol.size());
        p += eol.size();
        continue;
      case Op::Blanks:
        break;
      case Op::EditI: {
        const FortranValue& v = values[next++];
        if (v.isInt)
          PutI(p, op.w, v.i);
        else
          PutStars(p, op.w);
        break;
      }
      case Op::EditF:
      case Op::EditE: {
        const FortranValue& v = values[next++];
        const double x = v.isInt ? static_cast<double>(v.i) : v.d;
        if (op.kind == Op::EditF)
          PutF(p, op.w, x, op.d);
        else
          PutE(p, op.w, x, op.d);
        break;
      }
    }
    p += op.w > 0 ? op.w : 0;
  }
  std::memcpy(p, eol.data(), eol.size());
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
