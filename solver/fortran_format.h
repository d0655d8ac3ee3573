// Fixed-width report formatting in the notation of Fortran format texts:
// 'text', nX, /, Iw, Fw.d, Ew.d, repeat counts on descriptors and groups.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace padsolve {

// One value of an output list: an integer (for Iw) or a real (for Fw.d, Ew.d).
struct FortranValue {
  FortranValue(int v) : isInt(true), i(v), d(0.0) {}
  FortranValue(double v) : isInt(false), i(0), d(v) {}
  bool isInt;
  long long i;
  double d;
};

// Formats one output statement: returns the records (lines) it writes. The
// output stops at the first data descriptor for which no value is left, as a
// formatted write does; a list longer than the format is a programming error
// (std::logic_error).
std::vector<std::string> FormatRecords(std::string_view format, const std::vector<FortranValue>& values);

// The same, appending each record to `out` followed by `eol`.
void AppendRecords(std::string& out, std::string_view format, std::span<const FortranValue> values,
                   std::string_view eol);

struct CompiledFormat;

// A format text compiled once, for a table written row after row: Append
// writes what AppendRecords writes with that text, without looking the text
// up for every row. A malformed text throws std::logic_error here. Copies
// share the compiled form, which never changes once built.
class RecordFormat {
 public:
  explicit RecordFormat(std::string_view format);
  void Append(std::string& out, std::span<const FortranValue> values, std::string_view eol) const;

 private:
  std::shared_ptr<const CompiledFormat> compiled_;
};

// Single edit descriptors; a value too wide for its field (or not finite) is
// written as w asterisks.
std::string EditI(long long value, int w);
std::string EditF(double value, int w, int d);
std::string EditE(double value, int w, int d);
void AppendI(std::string& out, long long value, int w);
void AppendF(std::string& out, double value, int w, int d);
void AppendE(std::string& out, double value, int w, int d);

}  // namespace padsolve
