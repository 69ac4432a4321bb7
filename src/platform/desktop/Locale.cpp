/*
 * Cuts the name of a locale into language and country by its separators and checks the letters of
 * both. FromEnvironment only picks the name and leaves the cutting to Parse.
 */
#include "platform/desktop/Locale.h"

#include <algorithm>
#include <cstdlib>

namespace grim {
namespace {

bool IsCode(std::string_view text, char first, char last) {
  return (text.size() == 2 || text.size() == 3) &&
         std::ranges::all_of(text, [=](char letter) { return letter >= first && letter <= last; });
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  const std::string_view language = name.substr(0, name.find('_'));
  // The language becomes part of a file's name.
  if (!IsCode(language, 'a', 'z')) return {};
  // Without an underscore, "ko" would ask for position 3 of 2 and substr would throw; the minimum
  // gives an empty country instead.
  const std::string_view country = name.substr(std::min(language.size() + 1, name.size()));
  return {std::string(language), std::string(IsCode(country, 'A', 'Z') ? country : "")};
}

Locale Locale::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* name = std::getenv(variable);
    // The first name found decides even if Parse cannot use it: LC_ALL=C gives the defaults
    // whatever LANG says.
    if (name && *name) return Parse(name);
  }
  return {};
}

}  // namespace grim
