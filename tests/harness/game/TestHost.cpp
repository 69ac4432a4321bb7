/*
 * Answers the game's host calls without a device. Call works in a fixed order: an unreachable
 * method fails first, texts and the encoder are answered next, and what remains is noted in
 * `calls` before its answer is looked up. An unreachable call therefore leaves no trace in
 * `calls`.
 */
#include "harness/game/TestHost.h"

#include "common/HostMethods.h"

namespace harness {
namespace {

namespace host = grim::host;

std::string AsText(const grim::HostArgument& argument) {
  const int* number = std::get_if<int>(&argument);
  return number ? std::to_string(*number) : std::string(std::get<std::string_view>(argument));
}

}  // namespace

TestHost::TestHost(const std::string& language, const std::string& country)
    : answers{{host::GetPreferredLanguage.name, language},
              {host::GetISOCountry.name, country},
              {host::getDayMMdd.name, "1114"},
              {host::HasVideoAd.name, "1"}},
      texts(std::filesystem::path(GRIMBLETON_ASSET_DIR) / "text", language.substr(0, 2)) {
  // The callback holds `this`, so the host must stay at its address while `texts` is in use.
  texts.WatchMissing([this](std::string_view key) { missingTexts.emplace(key); });
}

std::optional<std::string> TestHost::Call(const grim::HostMethod& method,
                                          std::span<const grim::HostArgument> arguments) {
  const auto text = [&](std::size_t i) { return std::get<std::string_view>(arguments[i]); };
  if (unreachable.contains(method.name)) return std::nullopt;
  if (&method == &host::getStringFromKey) {
    const auto reworded = rewordings.find(text(0));
    return reworded != rewordings.end() ? reworded->second
                                        : std::string(texts.Get(text(0), text(1)));
  }
  if (&method == &host::Encode_data || &method == &host::Decode_data) {
    return scrambles ? Scramble(text(0)) : std::string(text(0));
  }

  Arguments& noted = calls[method.name].emplace_back();
  for (const auto& argument : arguments) noted.push_back(AsText(argument));
  // Showing an ad overwrites this answer, so a test that wants another one must set it after the
  // ad is shown.
  if (&method == &host::ShowVideoAd) answers[host::FinishRewardVideo.name] = std::string("0");
  const auto answer = answers.find(method.name);
  return answer == answers.end() ? method.fallback : answer->second;
}

std::string TestHost::Scramble(std::string_view text) {
  std::string scrambled(text);
  for (char& letter : scrambled) {
    // Mirrors '!' to '~' around its middle: '0' becomes 'o', and 'o' becomes '0' again. Spaces and
    // bytes outside the range stay.
    if (letter >= '!' && letter <= '~') letter = static_cast<char>('!' + '~' - letter);
  }
  return scrambled;
}

}  // namespace harness
