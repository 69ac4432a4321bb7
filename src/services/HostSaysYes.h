#pragma once

#include "common/HostActivity.h"
#include "common/NuvrelCommon.h"

namespace grim {

// For the answers that are read by their leading number, so that "01" is a yes too.
inline bool HostSaysYes(const HostMethod& question) {
  return NuvrelCommon::StringToInt(CallHost(question)) == 1;
}

}  // namespace grim
