#pragma once

#include <jni.h>

#include <string>

#include "common/Constants.h"
#include "common/HostActivity.h"

namespace grim {

// The host as a Java class: its static `Get_Activity` answers the object that has the methods.
// Nothing is cached, so the activity may be replaced between calls. A method that is missing or
// throws counts as unreachable, and a call leaves no local reference and no exception behind.
class JniHost final : public HostActivity {
 public:
  explicit JniHost(JavaVM& machine, std::string classPath = ACTIVITY_CLASS_PATH);

  // Attaches the calling thread to the machine if need be.
  std::optional<std::string> Call(const HostMethod& method,
                                  std::span<const HostArgument> arguments) override;

 private:
  JavaVM& machine_;
  std::string classPath_;
};

}  // namespace grim
