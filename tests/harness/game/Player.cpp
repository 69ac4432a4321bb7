/*
 * Plays the game by touch: moves tap or drag through game_, and read the records only to choose
 * the next step or to see what a move did. Larger moves repeat smaller ones: Tidy loops over
 * TidyOnce, and FollowTutorialTo loops over FollowLesson, which picks a move by the tutorial's
 * step. Popups go through Accept, which waits out toasts before and after its tap. CountTry bounds
 * the loops, so a move without effect ends in an exception.
 */
#include "harness/game/Player.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/Records.h"
#include "data/Tutorial.h"

namespace harness {

using namespace grim;

namespace {

constexpr std::string_view kLevelUpButton = "Main_Brown_Btn.png";

// Bounds a loop that a fault in the game could make endless.
void CountTry(int& tries, std::string_view aim) {
  // Raised before it is compared, so the hundredth try passes and the 101st throws.
  if (++tries > 100) throw std::runtime_error(fmt::format("Gave up on {}", aim));
}

}  // namespace

void Player::EnterAsGuest() {
  game_.RunUntil([this] { return game_.ShowsText("guest_login"); }, 5s);
  game_.TapCaption("guest_login");
  game_.TapCaption("ok");
}

void Player::WaitForButton(std::string_view picture, const std::function<const Node*()>& within) {
  // `within` is asked again on each check, so Buy finds its area even if that appears during the
  // wait.
  game_.RunUntil([&] { return game_.FindButton(picture, within()) != nullptr; });
}

void Player::Buy() {
  const auto area = [this] { return game_.Scene().Child(TAG_SOCKS_BTN); };
  WaitForButton("Skull_Btn.png", area);
  game_.TapButton("Skull_Btn.png", area());
}

void Player::Merge(int fromPlace, int ontoPlace) {
  // Read before the drag, as the merge may raise it: from 4 to 5 there is a popup to accept, from
  // 5 to 5 none.
  const int best = Progress().nMaxOpenMonster;
  game_.Drag(game_.Place(fromPlace), game_.Place(ontoPlace));
  if (Progress().nMaxOpenMonster > best) Accept(POPUP_NEW_MONSTER);
}

void Player::Tidy() {
  for (int tries = 0; TidyOnce();) CountTry(tries, "tidying the board");
}

bool Player::TidyOnce() {
  // One gift or one merge ends the call, because either changes the board being walked; the next
  // call reads it afresh.
  std::map<int, int> placeOf;
  for (const auto& [place, monster] : game_.Board()) {
    if (monster < 0) {
      game_.Tap(game_.Place(place));
      game_.Run(0.6s);
      // A grade-up is turned down, and the word about the trash can read.
      if (game_.Has(TAG_MAIN_POPUP) || game_.Has(TAG_NOTIFY_POPUP)) game_.Back();
      return true;
    }
    // emplace keeps the first place seen for a monster. With a 3 on place 2 and then on 5, it
    // fails at 5, and 5 is dragged onto 2.
    if (const auto [twin, alone] = placeOf.emplace(monster, place); !alone) {
      Merge(place, twin->second);
      return true;
    }
  }
  return false;
}

void Player::LevelUp(int monsterId) {
  const Node& row = game_.ScrollToRow(monsterId);
  WaitForButton(kLevelUpButton, [&] { return &row; });
  game_.TapCaption("upgrade", &row);
}

void Player::MaxUp(int monsterId) {
  LevelUp(monsterId);
  const Node* row = game_.Scene().Row(monsterId);
  if (game_.FindLabel(game_.host.texts["maxup"], row)) game_.TapCaption("maxup", row);
}

void Player::LevelToTheTop(int monsterId) {
  for (int tries = 0; Monsters().GetMonsterItem(monsterId)->nLevel < kMaxLevel;) {
    CountTry(tries, "levelling");
    MaxUp(monsterId);
  }
  WaitOutToast();
}

void Player::Open(int monsterId) {
  const Node& row = game_.ScrollToRow(monsterId);
  WaitForButton("Open_Btn.png", [&] { return &row; });
  game_.TapButton("Open_Btn.png", &row);
}

void Player::Evolve(int monsterId) {
  game_.TapRowButton(monsterId, "Evolution_Btn.png");
  Accept(POPUP_EVOLUTION);
  Accept(POPUP_EVOLUTION_DONE);
}

void Player::Tickle(int monsterId) { game_.TapRowButton(monsterId, "Boost_btn.png"); }

void Player::Accept(POPUP_TYPE popup) {
  game_.AwaitPopup(popup);
  WaitOutToast();
  game_.TapButton("Popup_Y_Bt.png");
  WaitOutToast();
}

void Player::WaitOutToast() {
  game_.RunUntil([this] {
    // In a scene 1000 high, a toast of 499 is let through and one of 500 is waited out.
    const Node* toast = game_.Scene().Child(TAG_TOAST);
    // The tutorial's own toasts take no touches.
    return !toast || toast->Height() < game_.Scene().Height() / 2;
  });
}

void Player::StartFight() {
  game_.TapButton("Main_Battle_Btn.png");
  game_.TapButton("Battle_Start_Bt.png");
}

bool Player::Fight() {
  // Taken before the fight, since a win shows only as growth: 34 then 35 is true, 34 then 34
  // false.
  const int wave = Progress().bBattleCnt;
  StartFight();
  Accept(POPUP_BATTLE_RESULT);
  return Progress().bBattleCnt > wave;
}

void Player::FollowLesson() {
  switch (TutorialStep()) {
    case TUTO_BUY_ONE:
    case TUTO_BUY_TWO:
    case TUTO_FILL: return Buy();
    case TUTO_MERGE: return Merge(2, 1);
    case TUTO_MAX_UP: return MaxUp(1);
    case TUTO_BATTLE: Fight(); return;
    case TUTO_OPENED: return Open(2);
    case TUTO_BOOST_TAP: return Tickle(1);
    default: return game_.Run(1s);
  }
}

void Player::FollowTutorialTo(int step) {
  for (int tries = 0; TutorialStep() < step; FollowLesson()) CountTry(tries, "the tutorial");
}

}  // namespace harness
