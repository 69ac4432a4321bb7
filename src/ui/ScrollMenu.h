#pragma once

#include <vector>

#include "common/Namespace.h"
#include "engine/Menu.h"

namespace grim {

// A menu inside a scrolling list. It shares its touches with the list, and activates a button only
// for a tap, not a drag, that ends inside `GameHelper::rtScrollArea`.
class ScrollMenu : public Menu {
 public:
  // The buttons keep their positions and anchors, and draw in the order given.
  static std::shared_ptr<ScrollMenu> createWithArray(
      const std::vector<std::shared_ptr<Button>>& items);
  static std::shared_ptr<ScrollMenu> createWithItem(std::shared_ptr<Button> item);
  static std::shared_ptr<ScrollMenu> createWithItems(auto... items) {
    return createWithArray({std::move(items)...});
  }
  static std::shared_ptr<ScrollMenu> create(auto... items) {
    return createWithItems(std::move(items)...);
  }

  static bool CheckScrollButtonEnable(const Touch& touch);

  Claim OnTouchBegan(const Touch& touch) override;
  void OnTouchEnded(const Touch& touch) override;

 private:
  Vec2 ptStart;
  Vec2 ptEnd;
};

}  // namespace grim
