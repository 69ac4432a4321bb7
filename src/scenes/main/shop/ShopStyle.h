#pragma once

#include <string>
#include <string_view>

#include "ui/Layout.h"
#include "ui/Widgets.h"

// What the two tabs of the shop have in common.
namespace grim {

inline constexpr Colour kShopInk{79, 52, 43};

// Six quick shakes from side to side, then a rest, for ever.
inline Action Rattle(Seconds rest) {
  const auto shake = Sequence(MoveBy({-2, 0}, 0.1s), MoveBy({2, 0}, 0.1s));
  return Forever(Sequence(Repeat(6, shake), Wait(rest)));
}

// The lower line of a button: what pressing it costs.
inline void AddShopPrice(Node& button, std::string_view currencyFile, int price) {
  PriceLine(button, Picture(currencyFile, 0.7f), 8.7f,
            NumberLabel(std::to_string(price), {.size = 16}), 10);
}

}  // namespace grim
