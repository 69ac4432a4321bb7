#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/HostActivity.h"
#include "platform/desktop/TextTable.h"

namespace harness {

// A phone for the game to run on: the real texts, an encoder that really transforms, answers that
// the test sets, and a record of what it was told.
class TestHost final : public grim::HostActivity {
 public:
  using Arguments = std::vector<std::string>;

  // `language` as in "ko-KR", `country` as in "KR".
  TestHost(const std::string& language, const std::string& country);

  std::optional<std::string> Call(const grim::HostMethod& method,
                                  std::span<const grim::HostArgument> arguments) override;

  // The encoder is its own inverse.
  static std::string Scramble(std::string_view text);
  // Switched off, it leaves a save that the desktop program can read.
  bool scrambles = true;

  // By method name. A method without an answer here gives its fallback.
  std::map<std::string, std::string, std::less<>> answers;
  // The arguments of each call, by method name; texts and the encoder are not recorded.
  std::map<std::string, std::vector<Arguments>, std::less<>> calls;
  std::set<std::string, std::less<>> unreachable;
  // By key: texts that replace the real ones.
  std::map<std::string, std::string, std::less<>> rewordings;
  std::set<std::string> missingTexts;
  grim::TextTable texts;
};

}  // namespace harness
