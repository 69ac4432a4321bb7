/*
 * Narrows the plain menu's touch handling for use in a list: the press goes to `Menu`, and the
 * release reaches it only as a tap inside the scroll area.
 */
#include "ui/ScrollMenu.h"

#include <cmath>

#include "engine/Log.h"
#include "ui/GameHelper.h"

namespace grim {
namespace {

// A finger that ends further than this from its start, along either axis, was dragging the list.
constexpr float kTapReach = 30;

}  // namespace

std::shared_ptr<ScrollMenu> ScrollMenu::createWithArray(
    const std::vector<std::shared_ptr<Button>>& items) {
  auto menu = Make<ScrollMenu>();
  int z = 0;
  // The rising `z` makes a later button draw over an earlier one.
  for (const auto& item : items) menu->Add(item, {.at = item->Position(), .z = z++});
  return menu;
}

std::shared_ptr<ScrollMenu> ScrollMenu::createWithItem(std::shared_ptr<Button> item) {
  return create(std::move(item));
}

bool ScrollMenu::CheckScrollButtonEnable(const Touch& touch) {
  return Helper().rtScrollArea.Contains(touch.location);
}

Claim ScrollMenu::OnTouchBegan(const Touch& touch) {
  ptStart = touch.start;
  // Whatever claim the menu makes is weakened to a shared one, so the list can still scroll with
  // the same finger.
  return Menu::OnTouchBegan(touch) == Claim::kNone ? Claim::kNone : Claim::kShared;
}

void ScrollMenu::OnTouchEnded(const Touch& touch) {
  ptEnd = touch.location;
  const Vec2 moved = ptEnd - ptStart;
  // Each axis is judged alone: (30, 30) still passes, (31, 0) cancels.
  if (std::abs(moved.x) > kTapReach || std::abs(moved.y) > kTapReach) {
    OnTouchCancelled(touch);
  } else if (CheckScrollButtonEnable(touch)) {
    Log("success");
    Menu::OnTouchEnded(touch);
  } else {
    Log("cancel");
    OnTouchCancelled(touch);
  }
}

}  // namespace grim
