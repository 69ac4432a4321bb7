#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace grim {

// One method of the host's activity, as the Java side declares it.
struct HostMethod {
  const char* name;
  const char* signature;
  const char* fallback = "";  // The answer when the host cannot be reached.
  bool isStatic = false;
};

using HostArgument = std::variant<std::string_view, int>;

// The one seam between the game and the device that it runs on: texts, links, sharing,
// notifications, advertisements, Play Games and the cloud. The host never calls the game; slow work
// is started by one call and polled by another.
class HostActivity {
 public:
  virtual ~HostActivity() = default;

  // The method's answer, empty for a method that has none; no value when it cannot be reached.
  virtual std::optional<std::string> Call(const HostMethod& method,
                                          std::span<const HostArgument> arguments) = 0;

  // Null, as at the start, makes every method unreachable. The host is not owned.
  static void Install(HostActivity* host) { installed_ = host; }
  static HostActivity* Installed() { return installed_; }

 private:
  static inline HostActivity* installed_ = nullptr;
};

template <typename... Args>
std::optional<std::string> TryCallHost(const HostMethod& method, const Args&... arguments) {
  HostActivity* host = HostActivity::Installed();
  const std::array<HostArgument, sizeof...(Args)> list{HostArgument(arguments)...};
  return host ? host->Call(method, list) : std::nullopt;
}

template <typename... Args>
std::string CallHost(const HostMethod& method, const Args&... arguments) {
  return TryCallHost(method, arguments...).value_or(method.fallback);
}

}  // namespace grim
