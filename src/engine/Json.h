#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct JsonValue;
struct JsonMember;
using JsonArray = std::vector<JsonValue>;

// A JSON object: values by key, in the order in which they were first stored.
class Dictionary {
 public:
  // Null when the key is absent or holds another kind than `Kind`.
  template <typename Kind>
  const Kind* Find(std::string_view key) const;
  // Replaces whatever the key held.
  void Set(std::string_view key, JsonValue value);
  // Like `Set`, without the search: an earlier member of that key stays behind, hidden.
  void Append(std::string_view key, JsonValue value);

  const std::vector<JsonMember>& Members() const { return members_; }

 private:
  const JsonValue* FindValue(std::string_view key) const;

  std::vector<JsonMember> members_;
};

// Null, a flag, a number, a text, a list or a dictionary.
struct JsonValue {
  std::variant<std::monostate, bool, double, std::string, JsonArray, Dictionary> content;

  // Null when the value is of another kind.
  template <typename Kind>
  const Kind* As() const {
    return std::get_if<Kind>(&content);
  }
};

struct JsonMember {
  std::string key;
  JsonValue value;
};

template <typename Kind>
const Kind* Dictionary::Find(std::string_view key) const {
  const JsonValue* value = FindValue(key);
  return value ? value->As<Kind>() : nullptr;
}

// No value unless the whole text is one JSON object. Every number comes out finite.
std::optional<Dictionary> ParseJson(std::string_view text);

// One line without spaces, whatever the locale. Whole numbers below 10^60 keep all their digits;
// other numbers beyond 10^9 or below 10^-6 keep seven, and the rest six decimals. Infinity is
// written as the largest number and not-a-number as 0, so that the text stays JSON.
std::string ToJson(const Dictionary& dictionary);

}  // namespace engine
