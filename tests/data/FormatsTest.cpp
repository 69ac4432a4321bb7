/*
 * Checks the helpers that turn numbers into text and back, read values from a Dictionary, and do
 * arithmetic that stops at the limits of its type. Most tests are tables of input and expected
 * result, with rows at the points where a rule changes or a type runs out. The server address is
 * the one piece of shared state, and its test puts it back.
 */
#include <gtest/gtest.h>

#include <climits>

#include "common/NuvrelCommon.h"
#include "common/Saturate.h"
#include "common/ServerAddress.h"

namespace grim {
namespace {

using Limits = std::numeric_limits<double>;

TEST(Formats, AmountsGetTheSuffixOfTheirPowerOfAThousand) {
  // Below a thousand there is no suffix and no decimals. The suffix is picked before rounding, so
  // 999.7 gives "1000" and 999999 gives "1000.00K". After B, 1e15 begins the double letters and
  // 1e93, 26 powers later, the triple ones; past 1e168 to 1e170 the suffixes run out. Negative
  // amounts are not shortened, and infinity counts as the largest double, about 179.77e306.
  const std::pair<double, const char*> cases[] = {{0, "0"},
                                                  {999, "999"},
                                                  {999.7, "1000"},
                                                  {1000, "1.00K"},
                                                  {999999, "1000.00K"},
                                                  {1234567, "1.23M"},
                                                  {2.5e9, "2.50B"},
                                                  {1e15, "1.00aa"},
                                                  {1e18, "1.00bb"},
                                                  {1e93, "1.00aaa"},
                                                  {1e159, "1.00wwww"},
                                                  {2e170, "200.00zzz"},
                                                  {1e171, "1.00??"},
                                                  {-5000, "-5000"},
                                                  {Limits::infinity(), "179.77??"},
                                                  {Limits::quiet_NaN(), "0"}};
  for (const auto& [amount, text] : cases)
    EXPECT_EQ(NuvrelCommon::TransNumberPostfix(amount), text);
}

TEST(Formats, DurationsShowHoursOnlyWhenThereAreSome) {
  // Hours may take more than two digits, as in 360000 / 3600 = 100, and a negative duration shows
  // as zero.
  const std::pair<int, const char*> cases[] = {
      {0, "00:00"},        {61, "01:01"},         {3599, "59:59"},   {3600, "01:00:00"},
      {86399, "23:59:59"}, {360000, "100:00:00"}, {INT_MIN, "00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(NuvrelCommon::GetTimeStr(seconds), text);
}

TEST(Formats, ATextReadsAsTheNumberThatItBeginsWith) {
  // A leading zero does not mean octal, so "0412" is 412, which dates such as "0305" rely on.
  // 4294967297 is 2^32 + 1 and must stop at the limit, not wrap round to 1.
  const std::pair<const char*, int> cases[] = {{"0412", 412},
                                               {"", 0},
                                               {"ab", 0},
                                               {"12ab", 12},
                                               {" -7", -7},
                                               {"4294967297", INT_MAX},
                                               {"-99999999999999999999999", INT_MIN}};
  for (const auto& [text, number] : cases) EXPECT_EQ(NuvrelCommon::StringToInt(text), number);
  EXPECT_EQ(NuvrelCommon::StringToDouble(" +2.5e1 gems"), 25);
  EXPECT_EQ(NuvrelCommon::StringToDouble("gems"), 0);
  // Rounds to a whole number and writes it without an exponent, though it is beyond the range of
  // an int.
  EXPECT_EQ(NuvrelCommon::DoubleToString(1e12 + 0.75), "1000000000001");
}

TEST(DictionaryValues, AnIntIsTheNumberCutTowardsZeroAndStopsAtItsLimits) {
  // Converting a double that does not fit is undefined in C++, so the limits and NaN have to be
  // handled before the cast.
  const std::pair<double, int> cases[] = {
      {2.9, 2}, {-2.9, -2}, {1e12, INT_MAX}, {-1e300, INT_MIN}, {Limits::quiet_NaN(), 0}};
  Dictionary dictionary;
  for (const auto& [number, read] : cases) {
    NuvrelCommon::SetDoubleForDictionary("n", number, dictionary);
    EXPECT_EQ(NuvrelCommon::GetIntFromDictionary("n", dictionary), read);
  }
}

TEST(DictionaryValues, AValueOfTheWrongKindReadsAsAnAbsentOne) {
  Dictionary dictionary = ParseJson(R"({"null":null,"text":"1","number":1})").value();
  for (const char* key : {"absent", "null", "text"}) {
    SCOPED_TRACE(key);
    // The value for an absent key depends on the getter: -1 for an int but 0 for a double. Records
    // loaded from partial texts show the same two.
    EXPECT_EQ(NuvrelCommon::GetIntFromDictionary(key, dictionary), -1);
    EXPECT_EQ(NuvrelCommon::GetDoubleFromDictionary(key, dictionary), 0);
    EXPECT_EQ(NuvrelCommon::GetArrayFromDictionary(key, dictionary), nullptr);
    EXPECT_EQ(NuvrelCommon::GetDicFromDictionary(key, dictionary), nullptr);
  }
  EXPECT_FALSE(NuvrelCommon::GetBoolFromDictionary("number", dictionary));
  EXPECT_EQ(NuvrelCommon::GetStringFromDictionary("number", dictionary), "");

  // Setting replaces the string under that key, and even an empty dictionary is found, unlike an
  // absent one.
  NuvrelCommon::SetDicForDictionary("text", {}, dictionary);
  EXPECT_NE(NuvrelCommon::GetDicFromDictionary("text", dictionary), nullptr);
}

TEST(Saturate, ResultsStopAtTheLimits) {
  EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
  // The true result, 2^31, is one more than INT_MAX.
  EXPECT_EQ(SaturatingSubtract(0, INT_MIN), INT_MAX);
  EXPECT_EQ(SaturatingMultiply(INT_MAX, -2), INT_MIN);
  // INT64_MAX itself has no exact double; 2^63 is the first one beyond it.
  EXPECT_EQ(TruncateToInt64(0x1p63), INT64_MAX);
  EXPECT_EQ(TruncateToInt64(-Limits::infinity()), INT64_MIN);
  // Doubling 3 four times gives 3 * 16 = 48. A negative count leaves the number alone, and zero
  // stays zero even when the factor alone would overflow, where a plain 0 * infinity would be NaN.
  EXPECT_EQ(Doubled(3, 4), 48);
  EXPECT_EQ(Doubled(3, -1), 3);
  EXPECT_EQ(Doubled(3, INT_MAX), Limits::max());
  EXPECT_EQ(Doubled(0, INT_MAX), 0);
}

TEST(ServerAddress, EndsWithOneSlashOrIsEmpty) {
  const std::string built = ServerAddress();  // NOLINT(performance-*): the original changes.
  const std::pair<const char*, const char*> cases[] = {
      {"http://localhost/game", "http://localhost/game/"},
      {"http://localhost/", "http://localhost/"},
      {"", ""}};
  for (const auto& [given, used] : cases) {
    SetServerAddress(given);
    EXPECT_EQ(ServerAddress(), used);
  }
  // The address is shared by the whole process, so later tests need the first one back.
  SetServerAddress(built);
}

}  // namespace
}  // namespace grim
