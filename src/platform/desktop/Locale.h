#pragma once

#include <string>
#include <string_view>

namespace grim {

// The user's language and country, taken from the name of a locale, installed or not.
struct Locale {
  // "ko_KR.UTF-8" and the like. What the name does not give, as with "C", stays at its default.
  static Locale Parse(std::string_view name);
  // From the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
  static Locale FromEnvironment();

  // Such as "ko-KR", or "ko" without a country.
  std::string Tag() const { return country.empty() ? language : language + "-" + country; }

  std::string language = "en";
  std::string country;
};

}  // namespace grim
