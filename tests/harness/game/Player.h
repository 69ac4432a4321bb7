#pragma once

#include "harness/game/Game.h"

namespace harness {

// The everyday moves of somebody who knows the game. They read the records as a player reads the
// screen, and change them only by touching. What cannot be done throws.
class Player {
 public:
  explicit Player(Game& game) : game_(game) {}

  // From a fresh install's logo to the main scene.
  void EnterAsGuest();

  // The board. Buying waits for the coins.
  void Buy();
  void Merge(int fromPlace, int ontoPlace);
  // Merges every pair and opens every gift, collecting what that earns.
  void Tidy();

  // The list.
  void LevelUp(int monsterId);
  void MaxUp(int monsterId);
  void LevelToTheTop(int monsterId);
  void Open(int monsterId);
  void Evolve(int monsterId);
  void Tickle(int monsterId);

  // Waits for the popup and presses its right-hand button, or its only one.
  void Accept(grim::POPUP_TYPE popup);
  // Waits until no toast covers the screen.
  void WaitOutToast();
  // BATTLE, then START.
  void StartFight();
  // The same, on to the collected result. Answers whether the wave was won.
  bool Fight();

  // Does what the tutorial asks at its present step, once.
  void FollowLesson();
  void FollowTutorialTo(int step);

 private:
  bool TidyOnce();
  void WaitForButton(std::string_view picture, const std::function<const engine::Node*()>& within);

  Game& game_;
};

}  // namespace harness
