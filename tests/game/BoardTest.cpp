#include "game/GameTest.h"

namespace grim {
namespace {

using Board = GameTest;

TEST_F(Board, MergingTwoOfAKindMakesTheNext) {
  game.Start(Save().Place(1, 3).Place(2, 3).Reached(5));
  game.Drag(game.Place(1), game.Place(2));
  EXPECT_THAT(game.Board(), BoardIs({{2, 4}}));
}

}  // namespace
}  // namespace grim
