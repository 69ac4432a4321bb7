#pragma once

namespace grim {

// Where a number falls when things take turns: 1, 2, ... `length`, and then 1 again.
constexpr int TurnOf(int number, int length) {
  const int rest = number % length;
  return rest > 0 ? rest : rest + length;
}

}  // namespace grim
