#include "string_table.h"

#include <map>

namespace shell {

std::string LoadString(int id) {
  static const std::map<int, std::string> table = {
      {183, "Floating-point number not in correct format"},
      {184, "Floating-point number is missing"},
      {185, "Floating-point number is too large"},
      {186, "Floating-point number is zero"},
      {187, "Floating-point number magnitude is too small"},
      {188, "Floating-point number is too negative"},
      {189, "Integer number is too large"},
      {190, "Integer number is zero"},
      {191, "Integer number is too negative"},
      {192, "Integer number is missing"},
      {193, "Integer number not in correct format"},
      {194, "Count number is missing"},
      {195, "Count number not in correct format"},
      {196, "Count number is too small"},
      {197, "Count number is zero"},
      {198, "Count number is too large"},
      {199, "String is invalid"},
      {200, "String is missing"},
      {201, "String is too long"},
      {202, "Count number is too low"},
      {203, "OK to proceed"},
      {204, "Floating-point number holds a comma: type the decimal point as \".\" (0.3, not 0,3)"},
      {205, "Integer number holds a comma: type the digits alone, without separators"},
  };
  auto it = table.find(id);
  return it == table.end() ? std::string() : it->second;
}

}  // namespace shell
