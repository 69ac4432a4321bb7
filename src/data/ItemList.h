#pragma once

#include <vector>

namespace grim {

// The first item whose member `id` is `wanted`, or null. A stored list can be in any order.
template <typename Item, typename Id>
Item* FindItem(std::vector<Item>& list, Id Item::*id, const auto& wanted) {
  for (Item& item : list) {
    if (item.*id == wanted) return &item;
  }
  return nullptr;
}

// The item with the id of `builtIn`, which is appended first if the list has none.
template <typename Item, typename Id>
Item& FindOrAppend(std::vector<Item>& list, Id Item::*id, const Item& builtIn) {
  Item* stored = FindItem(list, id, builtIn.*id);
  return stored ? *stored : list.emplace_back(builtIn);
}

}  // namespace grim
