// Reader of the solver's text input: a fixed 80-character title line, then
// free-format records in the manner of list-directed input.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace padsolve {

// An input file that cannot be read as the records need: it ends too early
// or holds a value that is not a number of the needed kind.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One item of a record: where to store an integer or a real.
struct InputItem {
  InputItem(int* p) : i(p), d(nullptr) {}
  InputItem(double* p) : i(nullptr), d(p) {}
  int* i;
  double* d;
};

class ListInput {
 public:
  // The text of the whole file (copied); LF or CRLF line ends.
  explicit ListInput(std::string_view text);
  ListInput(const ListInput&) = delete;
  ListInput& operator=(const ListInput&) = delete;

  // The next line as a field of 80 characters (shorter lines padded with
  // blanks, longer ones cut).
  std::string ReadTitle(const char* what);

  // One record: values separated by blanks, tabs or commas, over as many
  // lines as needed; the rest of the line where the last value ends is
  // skipped. Also understood: r*c (r copies of c), r* and empty values between
  // commas (the item keeps its value), and a slash, which ends the record and
  // leaves the remaining items as they are. `what` names the record in errors.
  void Read(const char* what, const std::vector<InputItem>& items);

  // 1-based line number of the line the next record starts on.
  size_t LineNumber() const { return line_ + 1; }

  // Gives back the memory of the text once every record has been read; a
  // read after it finds the end of the input.
  void Release();

 private:
  enum class TokenKind { Value, Null, Slash, End };
  struct Token {
    TokenKind kind;
    std::string_view text;
  };
  Token NextToken();
  bool AtEnd() const { return line_ >= lines_.size(); }

  std::string text_;
  std::vector<std::string_view> lines_;  // views into text_
  size_t line_ = 0;  // current line
  size_t col_ = 0;   // position in the current line
  bool afterComma_ = false;
  bool atStart_ = true;
};

// Parses a whole token as a value of the given kind; false when it is not one.
bool ParseInteger(std::string_view text, int& out);
bool ParseReal(std::string_view text, double& out);

}  // namespace padsolve
