// The circle and the hand that show what to press. The tutorial's steps move on where they happen.

#include "data/Records.h"
#include "data/Tutorial.h"
#include "scenes/main/Lessons.h"
#include "scenes/main/Main.h"
#include "scenes/main/Notices.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// Both hints hang on the scene itself, where RemoveHints(scene) finds them.
void MarkBattleButton(Main& scene) {
  const Rect button = scene.pBattleBtn->Bounds();
  scene.TutoCircle(button.Centre(), nullptr, true);
  scene.TutoTouch(button.At(kBottomCentre) + Vec2{0, 20}, nullptr, true);
}

}  // namespace

// Adds a circle without looking for an earlier one. Without `loop` it glows once, but no step here
// removes the node; RemoveHints does that by its tag.
void Main::TutoCircle(Vec2 position, Node* parent, bool loop) {
  auto& circle = (parent ? *parent : *this)
                     .Add(Picture("Magic_circle_01.png"),
                          {.at = position, .z = Z_HINT, .tag = TAG_TUTO_CIRCLE, .opacity = 100});
  // Frame 1 is listed five times, so it stays longer than the others.
  circle.Run(FrameLoop(Frames("Magic_circle_", {1, 1, 1, 1, 1, 2, 3, 4, 5, 6}, 2), 0.15s));
  const auto glow = Sequence(FadeIn(1s), Wait(1s), FadeOut(1s), Wait(0.5s));
  circle.Run(loop ? Forever(glow) : Sequence(Wait(0.2s), glow));
}

Sprite& Main::AddHand(Node& parent, Vec2 position, int z) {
  return parent.Add(Picture("Touch.png"),
                    {.at = position, .z = z, .tag = TAG_TUTO_TOUCH, .opacity = 230});
}

void Main::TutoTouch(Vec2 position, Node* parent, bool loop) {
  // One press takes 1.4 s. Without `loop` the hand waits 0.2 s, presses twice and fades, 3.3 s in
  // all.
  const auto press = Sequence(ScaleTo(0.8f, 1s), ScaleTo(1.0f, 0.2s), Wait(0.2s));
  AddHand(parent ? *parent : *this, position)
      .Run(loop ? Forever(press) : Sequence(Wait(0.2s), Repeat(2, press), FadeOut(0.3s)));
}

void Main::PointAt(const Rect& target, Node* parent) {
  TutoCircle(target.Centre(), parent, true);
  TutoTouch(target.At(kBottomCentre), parent, true);
}

// Looks only at the parent's own children, so pass the node that the hints were added to.
void Main::RemoveHints(Node& parent) {
  parent.RemoveChild(TAG_TUTO_CIRCLE);
  parent.RemoveChild(TAG_TUTO_TOUCH);
}

void Main::RemoveHintsFromOpenRows() {
  // Closed kinds are skipped because the row and its content are used without a null check.
  for (const MonsterItem* item : Monsters().Kinds()) {
    if (item->bOpen) RemoveHints(*Row(item->nMonId)->Child(TAG_BLOCK_CONTENT));
  }
}

// Hints inside the rows stay; RemoveHintsFromOpenRows takes those.
void Main::ClearHints() {
  RemoveHints(*this);
  RemoveChild(TAG_TOAST);
}

void Main::PointAtBattle() {
  // Placed from the button's top edge, so the toast follows the button if the layout moves it.
  TutorialToast("tuto6", pBattleBtn->Bounds().Top() - OnTallScreen(28) + 50);
  MarkBattleButton(*this);
}

void Main::ShowWaitingLesson() {
  // Steps that wait for the player are shown by where they happen: on the board, in a row or at
  // the battle button. Any other step shows nothing.
  switch (TutorialStep()) {
    case TUTO_BUY_ONE:
    case TUTO_BUY_TWO:
    case TUTO_MERGE:
    case TUTO_FILL: return ShowWaitingBoardLesson(*this);
    case TUTO_MAX_UP:
    case TUTO_OPENED:
    case TUTO_BOOST_TAP: return ShowWaitingRowLesson(*this);
    case TUTO_BATTLE: return PointAtBattle();
    default: return;
  }
}

void Main::TutoDone() {
  RemoveChild(TAG_TOAST);
  Helper().NotifyPopup(this, Text("tuto9"), true);
}

void Main::NudgeForWave() {
  // The tutorial marks the same button under the same tags, so the nudge keeps out until it is
  // over. The flag stops repeated calls from stacking circles and hands.
  if (!IsTutorialOver() || bWaveNudge) return;
  bWaveNudge = true;
  MarkBattleButton(*this);
}

void Main::CloseNudgeForWave() {
  // During the tutorial the hints on the scene are its own and must stay. Afterwards, clearing the
  // flag lets the next NudgeForWave show them again.
  if (!IsTutorialOver()) return;
  bWaveNudge = false;
  RemoveHints(*this);
}

}  // namespace grim
