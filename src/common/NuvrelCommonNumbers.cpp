/*
 * Turns numbers into display text, parses text back into numbers and draws random integers. Input
 * outside the usual range is clamped or given a fallback before it can overflow or hang a loop.
 * The random helpers work in 64 bits, and GetRandom narrows their result at the end.
 */
#include <fmt/core.h>

#include <clocale>
#include <cstdlib>

#include "common/Constants.h"
#include "common/NuvrelCommon.h"
#include "common/Saturate.h"
#include "engine/Engine.h"
#include "engine/Random.h"

namespace grim {
namespace {

// From 0 to `count` - 1.
std::int64_t DrawBelow(std::int64_t count) { return Device().random.Next() % count; }

// From 0 to `most`; both ends come half as often as the numbers between them.
std::int64_t DrawWithRareEnds(std::int64_t most) {
  const std::int64_t drawn = DrawBelow(most);
  return drawn + DrawBelow(2);
}

}  // namespace

std::string NuvrelCommon::TransNumberPostfix(double amount) {
  // Infinity divided by 1000 stays infinity, so without this the loop below would never end.
  amount = Finite(amount);
  double share = amount / 1000;
  std::size_t power = 0;
  // 2500000 starts as 2500 and takes two divisions to 0.0025, so it prints as 2.50 with the
  // postfix at index 2. Below 1000 the loop does not run and no decimals are shown.
  for (; share >= 1; ++power) share /= 1000;
  return fmt::format("{:.{}f}{}", share * 1000, amount < 1000 ? 0 : 2,
                     power < NUMBER_POSTFIX.size() ? NUMBER_POSTFIX[power] : "??");
}

std::string NuvrelCommon::GetTimeStr(int seconds) {
  seconds = std::max(seconds, 0);
  const int hours = seconds / 3600;
  // 3725 seconds give 01:02:05, and 125 give 02:05 without hours.
  const std::string rest = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
  return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

std::string NuvrelCommon::IntToString(int number) { return std::to_string(number); }

std::string NuvrelCommon::DoubleToString(double number) { return fmt::format("{:.0f}", number); }

int NuvrelCommon::StringToInt(const std::string& text) {
  // Text that does not start with a number gives 0.
  return ClampToInt(std::strtoll(text.c_str(), nullptr, 10));
}

double NuvrelCommon::StringToDouble(const std::string& text) {
  // The fixed locale keeps the decimal point a full stop whatever the process locale is.
  static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(text.c_str(), nullptr, plain);
}

int NuvrelCommon::GetRandom(int min, int max) {
  if (min > max) return min;
  // The span of the full int range does not fit an int.
  const std::int64_t count = std::int64_t{max} - min + 1;
  if (min >= 0) return static_cast<int>(min + DrawBelow(count));
  if (max <= 0) return static_cast<int>(max - DrawBelow(count));
  // Here min < 0 < max, so neither helper call divides by zero. The sign is drawn before the size,
  // so the width of each side does not weigh in, and both sides can give 0.
  const bool upwards = DrawBelow(4) >= 2;
  return static_cast<int>(upwards ? DrawWithRareEnds(max) : -DrawWithRareEnds(-std::int64_t{min}));
}

}  // namespace grim
