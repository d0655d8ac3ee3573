// The values a page's edits and lists accept, stated for its Qt-free design
// run: a caller without the page cannot design what the page would refuse.
// A refused value stops the run with a message that names the input and says
// what the edit says of it.
#pragma once

#include <climits>
#include <cmath>
#include <map>
#include <string>

#include "member_core.h"
#include "run_status.h"
#include "services.h"
#include "session_block.h"
#include "input_table.h"

namespace pages {

// One typed real: its name in messages, its range (in single precision, as
// the inputs hold the values: 0.12 is 0.12f), where it lives, and its unit
// (none for factors and percentages).
template <class Inputs>
struct RealRule {
  const char* name;
  float lo, hi;
  float (*at)(const Inputs&);
  TypedUnit unit{};
};

// The note of the rule that reads the one value of probe that is not a number
// ("" when no rule does): the page marks the value it asks about.
template <class Inputs, std::size_t R>
std::string MarkedInputNote(const RealRule<Inputs> (&reals)[R], const Inputs& probe, int units) {
  for (const RealRule<Inputs>& r : reals)
    if (std::isnan(r.at(probe))) return RealInputNote(r.name, r.lo, r.hi, r.unit, units);
  return {};
}

// One whole number or list selection: its name, its range, where it lives;
// list is true for a pick list (its items are lo .. hi).
template <class Inputs>
struct WholeRule {
  const char* name;
  long long lo, hi;
  int (*at)(const Inputs&);
  bool list = false;
};

inline constexpr int kInputVerdicts = kInputNotInList + 1;

// A refused input's message id: base + rule index x kInputVerdicts + verdict,
// reals first, then whole numbers. A run with two sets of inputs gives each
// its own base.
inline constexpr int kInputRefused = 10000;
inline constexpr int kInputRefusedSecond = 15000;

// 0 when every value is accepted, else the message id of the first refused.
template <class Inputs, std::size_t R, std::size_t W>
int FirstRefusedInput(const Inputs& in, const RealRule<Inputs> (&reals)[R], const WholeRule<Inputs> (&wholes)[W],
                      int base = kInputRefused) {
  for (std::size_t i = 0; i < R; ++i)
    if (InputVerdict v = JudgeReal(reals[i].at(in), reals[i].lo, reals[i].hi))
      return base + static_cast<int>(i) * kInputVerdicts + v;
  for (std::size_t i = 0; i < W; ++i)
    if (InputVerdict v = JudgeWhole(wholes[i].at(in), wholes[i].lo, wholes[i].hi, wholes[i].list))
      return base + static_cast<int>(R + i) * kInputVerdicts + v;
  return 0;
}

// The message of a refused input ("" text when the id is none of them): the
// input's name and the edit's words for the value.
template <class Inputs, std::size_t R, std::size_t W>
RunMessage RefusedInputMessage(int id, const RealRule<Inputs> (&reals)[R], const WholeRule<Inputs> (&wholes)[W],
                               int base = kInputRefused) {
  if (id < base) return {};
  const int rule = (id - base) / kInputVerdicts;
  const int verdict = (id - base) % kInputVerdicts;
  if (verdict == kInputAccepted || rule >= static_cast<int>(R + W)) return {};
  const bool real = rule < static_cast<int>(R);
  const char* name = real ? reals[rule].name : wholes[rule - R].name;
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
  // The texts live as long as the program: a message is shown after the run.
  static std::map<std::string, std::string> texts;
  std::string key = std::string(name) + ": " + what + ".";
  auto [it, added] = texts.try_emplace(key, key + "\n\nRevise the value and try again.");
  return {it->second.c_str(), MB_OK};
}

}  // namespace pages
