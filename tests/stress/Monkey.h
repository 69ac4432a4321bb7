#pragma once

#include <deque>
#include <span>
#include <string>

#include "harness/game/Game.h"
#include "stress/Rounds.h"

namespace stress {

// Plays at random, but mostly at what is on the screen. It is also the phone and the game server,
// which answer when they please.
class Monkey {
 public:
  // It counts its moves and what it gets to see in `tally`.
  Monkey(harness::Game& game, Dice& dice, Tally& tally) : game_(game), dice_(dice), tally_(tally) {}

  void MakeMove();
  // The last moves, for the report of a failure.
  std::string Journal() const;

 private:
  struct Move {
    const char* name;
    int weight;
    void (Monkey::*make)();
  };
  static const Move kTouches[];
  static const Move kEvents[];
  void MakeOneOf(std::span<const Move> moves);
  void Note(std::string_view detail);
  void CountSights();

  // The player's finger.
  void TapButtonInFront();
  void TapAnyButton();
  void TapAnything();
  void Buy();
  void OpenGift();
  void Merge();
  void DragAnything();
  void ScrollToRowOfInterest();
  void TouchThroughAnEvent();
  void TapOneOf(const std::vector<const engine::Node*>& buttons);
  engine::Vec2 Somewhere();

  // Everything else.
  void Wait();
  void WaitLong();
  void PressBack();
  void Draw();
  void HurryGift();
  void Leave();
  void JumpClock();
  void Restart();
  void ReplyAsServer();
  void EndVideo();
  void AnswerAsHost();

  harness::Game& game_;
  Dice& dice_;
  Tally& tally_;
  std::deque<std::string> journal_;
  std::set<std::string> inSight_;
  std::int64_t clockError_ = 0;  // How far the phone's clock is ahead of the server's.
};

// Hands the game a reply to its time check.
void DeliverServerReply(const std::string& body);

}  // namespace stress
