#include "list_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace padsolve {

ListInput::ListInput(std::string_view input) : text_(input) {
  const std::string_view text = text_;
  lines_.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const size_t next = (end == std::string_view::npos) ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.push_back(line);
    start = next;
  }
}

void ListInput::Release() {
  lines_ = std::vector<std::string_view>();
  text_ = std::string();
  line_ = 0;
  col_ = 0;
}

std::string ListInput::ReadTitle(const char* what) {
  if (AtEnd()) throw InputError(std::string("End of input file before the ") + what);
  std::string title(lines_[line_].substr(0, 80));
  title.resize(80, ' ');
  ++line_;
  col_ = 0;
  return title;
}

ListInput::Token ListInput::NextToken() {
  for (;;) {
    if (AtEnd()) return {TokenKind::End, {}};
    const std::string_view line = lines_[line_];
    if (col_ >= line.size()) {  // a line end separates like a blank
      ++line_;
      col_ = 0;
      continue;
    }
    const char c = line[col_];
    if (c == ' ' || c == '\t') {
      ++col_;
      continue;
    }
    if (c == ',') {
      ++col_;
      if (afterComma_ || atStart_) {
        afterComma_ = true;
        atStart_ = false;
        return {TokenKind::Null, {}};
      }
      afterComma_ = true;
      continue;
    }
    if (c == '/') {
      ++col_;
      return {TokenKind::Slash, {}};
    }
    const size_t begin = col_;
    while (col_ < line.size() && line[col_] != ' ' && line[col_] != '\t' && line[col_] != ',' &&
           line[col_] != '/')
      ++col_;
    afterComma_ = false;
    atStart_ = false;
    return {TokenKind::Value, line.substr(begin, col_ - begin)};
  }
}

namespace {

std::string Quote(std::string_view text) {
  std::string shown(text.substr(0, 40));
  for (char& ch : shown)
    if (static_cast<unsigned char>(ch) < 32 || static_cast<unsigned char>(ch) > 126) ch = '?';
  return "\"" + shown + "\"";
}

}  // namespace

void ListInput::Read(const char* what, const std::vector<InputItem>& items) {
  afterComma_ = false;
  atStart_ = true;
  size_t k = 0;
  while (k < items.size()) {
    const size_t tokenLine = line_;
    const Token t = NextToken();
    if (t.kind == TokenKind::End)
      throw InputError(std::string("End of input file before the ") + what + " was complete");
    if (t.kind == TokenKind::Slash) break;
    if (t.kind == TokenKind::Null) {
      ++k;
      continue;
    }
    // A value, possibly with a repeat count: r*c or r*.
    std::string_view text = t.text;
    long long repeat = 1;
    const size_t star = text.find('*');
    if (star != std::string_view::npos) {
      int r = 0;
      if (!ParseInteger(text.substr(0, star), r) || r < 1 || text.substr(0, star).find_first_of("+-") == 0)
        throw InputError("Unreadable number " + Quote(t.text) + " in the " + what + ", line " +
                         std::to_string(tokenLine + 1));
      repeat = r;
      text = text.substr(star + 1);
    }
    for (long long r = 0; r < repeat && k < items.size(); ++r, ++k) {
      if (text.empty()) continue;  // r*: null values
      const InputItem& item = items[k];
      bool ok = item.i ? ParseInteger(text, *item.i) : ParseReal(text, *item.d);
      if (!ok)
        throw InputError("Unreadable number " + Quote(t.text) + " in the " + what + ", line " +
                         std::to_string(tokenLine + 1));
    }
  }
  // The rest of the line where the record ended is skipped; the next record
  // starts on the next line.
  if (!AtEnd()) {
    ++line_;
    col_ = 0;
  }
}

bool ParseInteger(std::string_view text, int& out) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool ParseReal(std::string_view text, double& out) {
  // [sign] digits [. digits] [exponent], the exponent as E, e, D or d with an
  // optional sign, or a bare sign: 2.549e+07, 1.5D3, 1.0+5, .5, 7.
  std::string s;
  size_t p = 0;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
    if (text[p] == '-') s += '-';
    ++p;
  }
  size_t mantissaDigits = 0;
  bool negativeExponent = false;
  while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
    s += text[p++];
    ++mantissaDigits;
  }
  if (p < text.size() && text[p] == '.') {
    s += text[p++];
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
      s += text[p++];
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) return false;
  if (p < text.size()) {
    const char c = text[p];
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') ++p;
    else if (c != '+' && c != '-') return false;
    s += 'e';
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
      negativeExponent = text[p] == '-';
      s += text[p++];
    }
    size_t expDigits = 0;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
      s += text[p++];
      ++expDigits;
    }
    if (expDigits == 0 || p != text.size()) return false;
  }
  if (s[0] == '.' || (s[0] == '-' && s.size() > 1 && s[1] == '.')) s.insert(s[0] == '-' ? 1 : 0, "0");
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is not a number the solver can use.
    if (negativeExponent) {
      out = 0.0;
      return true;
    }
    return false;
  }
  if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace padsolve
