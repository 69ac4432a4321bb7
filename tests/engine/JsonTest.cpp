/*
 * Checks the reading and writing of JSON objects, mostly by sending text or numbers through both
 * `ParseJson` and `ToJson`. Writing has one fixed form, so whole strings are compared, while
 * reading takes looser spacing but refuses whatever is not exactly one object.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

using Limits = std::numeric_limits<double>;

TEST(Json, EveryKindOfValueComesBackAsItWentIn) {
  const std::string text =
      R"({"z":null,"flag":true,"n":-3,"text":"a\"b\\c\n\u0001 괴물 😀","list":[1,[],{"x":false}],)"
      R"("nested":{"":{}}})";
  const auto parsed = ParseJson(text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed->Find<std::string>("text"), "a\"b\\c\n\x01 괴물 😀");
  EXPECT_EQ(parsed->Find<double>("text"), nullptr);
  // Keys are case-sensitive, and a missing key gives null just as a value of another type does.
  EXPECT_EQ(parsed->Find<double>("N"), nullptr);
  EXPECT_EQ(ToJson(*parsed), text);
}

TEST(Json, NumbersAreWrittenInTheSaveFormat) {
  const std::pair<double, std::string> cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {-7, "-7"},
      {2147483648, "2147483648"},
      {1e15, "1000000000000000"},
      {-0x1p199, "-803469022129495137770981046170581301261101496891396417650688"},
      {1e61, "1.000000e+61"},
      {9.5, "9.500000"},
      {999999999.25, "999999999.250000"},
      {12345678901.5, "1.234568e+10"},
      {-2.5e-7, "-2.500000e-07"},
      {Limits::infinity(), "1.797693e+308"},
      {-Limits::infinity(), "-1.797693e+308"},
      {Limits::quiet_NaN(), "0"},
  };
  for (const auto& [number, written] : cases) {
    Dictionary dictionary;
    dictionary.Set("n", {number});
    const std::string text = ToJson(dictionary);
    EXPECT_EQ(text, "{\"n\":" + written + "}");
    // Compared with the written text, as writing may round: 12345678901.5 comes back as
    // 12345680000.
    EXPECT_EQ(*ParseJson(text).value().Find<double>("n"), std::stod(written));
  }
}

TEST(Json, ANumberTooLargeToHoldReadsAsTheLargest) {
  EXPECT_EQ(*ParseJson(R"({"n":1e999})").value().Find<double>("n"), Limits::max());
}

TEST(Json, OnlyOneWholeObjectIsAccepted) {
  // The explicit length of 4 keeps the zero byte and the brace after it, so text beyond a zero
  // byte must be noticed too.
  const std::string refused[] = {"",          "NODATA",    "[{}]", "7",    "null",
                                 R"({"a":1)", R"({"a":})", "{}{}", "{} x", {"{}\0{", 4}};
  for (const std::string& text : refused) EXPECT_FALSE(ParseJson(text)) << text;
  EXPECT_FALSE(ParseJson(R"({"a":)" + std::string(100'000, '[')));
  EXPECT_TRUE(ParseJson(" {\n\t\"a\" : 1 }\r\n"));
}

TEST(Json, TheLastValueUnderAKeyCounts) {
  Dictionary dictionary = ParseJson(R"({"a":1,"b":2,"a":3})").value();
  EXPECT_EQ(*dictionary.Find<double>("a"), 3);
  dictionary.Set("a", {4.0});
  dictionary.Set("b", {true});
  // Both entries for "a" are kept, and `Set` changes a value in place instead of adding a fourth
  // member. The entry it changes must be the last, or 3 would win again after the round trip.
  EXPECT_EQ(dictionary.Members().size(), 3u);
  const Dictionary again = ParseJson(ToJson(dictionary)).value();
  EXPECT_EQ(*again.Find<double>("a"), 4);
  EXPECT_TRUE(*again.Find<bool>("b"));
}

}  // namespace
}  // namespace engine
