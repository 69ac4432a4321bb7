/*
 * Gives the game tests one fixture, with a simulated game and a player acting on it, and short
 * ways to name a kind and an expected board.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/Records.h"
#include "data/Tutorial.h"
#include "harness/game/Game.h"
#include "harness/game/Player.h"
#include "ui/GameHelper.h"

namespace grim {

using harness::Game;
using harness::GameOptions;
using harness::Player;
using harness::Save;
using namespace testing;

class GameTest : public Test {
 protected:
  explicit GameTest(const GameOptions& options = {}) : game(options) {}

  Game game;
  // Bound to the game above, which must therefore be declared first.
  Player player{game};
};

inline MonsterItem& Kind(int monsterId) { return *Monsters().GetMonsterItem(monsterId); }

// Monster numbers by place; a gift's is negative.
inline auto BoardIs(const std::map<int, int>& places) { return Eq(places); }

}  // namespace grim
