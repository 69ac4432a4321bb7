#pragma once

#include "common/Namespace.h"
#include "engine/NodeRef.h"
#include "engine/Sprite.h"

namespace grim {

// What monsters and zombies have in common while they fight. The dead stay in their lists.
struct Fighter {
  double nMaxHp = 0;
  double nHp = 0;
  double nAtk = 0;
  bool bDie = false;
  NodeRef<Sprite> pSprite;
};

struct MonsterBattleItem : Fighter {
  int nMonId = 0;
  int nPlaceId = 0;
  NodeRef<Sprite> pShadow;
};

struct ZombieItem : Fighter {
  int nKind = 0;
};

}  // namespace grim
