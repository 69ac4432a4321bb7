#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/HostMethods.h"

namespace grim {

// Answers what it is told to, notes every call, and encodes a text by reversing it.
struct RecordingHost final : HostActivity {
  std::optional<std::string> Call(const HostMethod& method,
                                  std::span<const HostArgument> arguments) override {
    if (&method == &host::Encode_data || &method == &host::Decode_data) {
      const auto text = std::get<std::string_view>(arguments[0]);
      return std::string(text.rbegin(), text.rend());
    }
    std::string& call = calls.emplace_back(method.name);
    for (const HostArgument& argument : arguments) {
      const int* number = std::get_if<int>(&argument);
      call += ' ';
      call += number ? std::to_string(*number) : std::string(std::get<0>(argument));
    }
    const auto answer = answers.find(call);
    return answer == answers.end() ? std::nullopt : std::optional(answer->second);
  }

  // A call is the method's name and its arguments, with spaces between.
  std::map<std::string, std::string> answers;
  std::vector<std::string> calls;
};

}  // namespace grim
