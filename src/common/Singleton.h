#pragma once

#include <memory>

namespace grim {

// The body of a `getInstance`: the object in `slot`, made first if there is none.
template <typename T>
T& CreateOnFirstUse(std::unique_ptr<T>& slot) {
  if (!slot) slot = std::make_unique<T>();
  return *slot;
}

}  // namespace grim
