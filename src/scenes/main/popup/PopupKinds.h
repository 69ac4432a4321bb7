#pragma once

#include <string_view>

#include "common/Namespace.h"
#include "data/PopupType.h"
#include "engine/Node.h"

namespace grim {

class AdManager;
class Main;
struct MonsterItem;

// What a popup's content is built on and from. `item` is set for the kinds about one monster.
struct PopupView {
  Node& panel;
  Main& scene;
  const MonsterItem* item;
};

// All that tells one kind of main popup from another, but for its amounts.
struct PopupKind {
  enum class Right { kNone, kCollect, kPrice, kOk };

  std::string_view titleKey;
  std::string_view titleFallback;
  void (*addContent)(const PopupView&) = nullptr;
  bool AdManager::*videoFlag = nullptr;  // Null: no video button.
  Right right = Right::kNone;
  bool aboutMonster = false;
  std::string_view sound = "popup.wav";
  float buttonsY = 134;

  // A prize cannot be turned down: it has no close button, and any other way out collects it.
  bool IsPrize() const { return right == Right::kCollect; }
};

// An unknown kind gives an empty notice.
const PopupKind& KindOf(POPUP_TYPE type);

}  // namespace grim
