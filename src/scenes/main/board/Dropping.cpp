// The five ways in which a drag can end. The records change at once; the pictures follow.

#include "common/NuvrelCommon.h"
#include "data/Prices.h"
#include "data/Records.h"
#include "data/Rewards.h"
#include "data/Tutorial.h"
#include "scenes/main/Main.h"
#include "ui/Motions.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// A place's record together with its sprite.
struct Spot {
  PlaceItem& place;
  Node& sprite;

  Vec2 Centre() const { return sprite.Bounds().Centre(); }
  // Looks the kind up by the number now in the record, so it changes as soon as the record does.
  // The number must name a kind, because the result is dereferenced unchecked.
  const MonsterItem& Monster() const { return *Monsters().GetMonsterItem(place.nMonId); }
  // A full place can lack this picture: opening a gift clears bGift at once, but the box stays
  // while a grade-up offer is pending.
  bool ShowsMonster() const { return sprite.Child(TAG_MONSTER_SPRITE) != nullptr; }

  // Const here covers the two references, not what they refer to, so this still changes the record
  // and the sprite.
  void Empty() const {
    sprite.RemoveChild(TAG_MONSTER_SPRITE);
    sprite.RemoveChild(TAG_PLACE_NUMBER);
    place.Clear();
  }

  void Fill(int monsterId, PlaceEntry entry) const {
    // Must come before the drawing, since Monster() reads this number.
    place.nMonId = monsterId;
    place.bFull = true;
    Monsters().MakeMonsterPlace(sprite, Monster(), entry, false);
  }
};

Spot SpotOf(const Main& scene, int placeId) {
  return {*Monsters().GetPlaceItem(placeId), *scene.PlaceSprite(placeId)};
}

// A place reaches a little below its sprite, because the ghost hangs above the finger.
std::optional<Spot> TargetAt(const Main& scene, Vec2 finger) {
  // PlaceSprite answers null past the last place laid out, which ends the loop, after 8 on the
  // small board and after 13 on the large one.
  for (int id = 1; const Node* sprite = scene.PlaceSprite(id); ++id) {
    // A sprite whose corner is at y 97 takes a finger from y 87 up to its own top edge. Gifts are
    // passed over, so no drop can land on one. The place the drag came from may be the answer, and
    // OnTouchEnded tells it apart.
    const Rect reach{sprite->Position() - Vec2{0, 10}, {sprite->Width(), sprite->Height() + 10}};
    if (!Monsters().GetPlaceItem(id)->bGift && reach.Contains(finger)) return SpotOf(scene, id);
  }
  return std::nullopt;
}

bool IsOverTrash(const Main& scene, Vec2 finger) {
  return Rect{scene.pTrashSprite->Position(), scene.pTrashSprite->GetSize()}.GrownBy(30).Contains(
      finger);
}

// An animated picture of the dragged monster, where its ghost is.
Sprite& Released(Main& scene) {
  // Reads the ghost's position and the dragged number, so it has to run before EndDrag removes the
  // ghost.
  return Monsters().MakeNewMonsterForAni(scene, *Monsters().GetMonsterItem(scene.nDragMonId),
                                         scene.pDragSprite->Position());
}

Action FlyTo(Vec2 position, Seconds duration) {
  return Sequence(MoveTo(position, duration), CallOn(Main::DestroySprite));
}

// The monster's number comes from the scene, not from the source record, so emptying the source
// first loses nothing.
void Move(Main& scene, const Spot& source, const Spot& target) {
  Released(scene).Run(FlyTo(target.Centre(), 0.1s));
  source.Empty();
  target.Fill(scene.nDragMonId, PlaceEntry::kMove);
}

// The order matters, because target.Monster() and target.place.nMonId must be read before the
// target is filled. With 5 dragged onto 7, the source takes 7 and then the target takes 5; filled
// the other way round, both would hold 5.
void Swap(Main& scene, const Spot& source, const Spot& target, Vec2 finger) {
  Monsters()
      .MakeNewMonsterForAni(scene, target.Monster(), finger + Vec2{0, 34.3})
      .Run(FlyTo(scene.vDragPos, 0.2s));
  Released(scene).Run(FlyTo(target.Centre(), 0.2s));
  source.Fill(target.place.nMonId, PlaceEntry::kSwap);
  target.Fill(scene.nDragMonId, PlaceEntry::kSwap);
}

void Sparkle(Node& place) {
  const auto flash = [&](const char* file, Seconds delay) -> Sprite& {
    auto& effect = place.Add(Picture(file), {.at = place.Middle(), .z = 10000, .opacity = 0});
    effect.Run(Spin(1s));
    effect.Run(Sequence(Wait(delay), FadeIn(0.15s), FadeOut(0.15s), RemoveSelf()));
    return effect;
  };
  flash("effect01.png", 0.15s);
  // Both actions run side by side: this flash is visible from 0.3 s to 0.6 s and grows from 0.25 s
  // to 0.5 s.
  flash("effect02.png", 0.3s).Run(Sequence(Wait(0.25s), ScaleTo(1.3f, 0.25s)));
}

// Records a new highest number, and answers what `picture` does once its animation is over.
Action ReachNewHighest(Main& scene, Sprite& picture, int monsterId) {
  // Recorded before the rows are refreshed, because their drawing compares itself with this
  // number.
  Progress().nMaxOpenMonster = monsterId;
  if (TutorialStep() == TUTO_MERGE) scene.ClearHints();
  // The cross-promotion offers move up with the two numbers.
  const int offered = Monsters().GetMakeMonsterButton();
  // With a new highest of 20, row 17 takes the gem-side offer and row 16 gives it up; the other
  // pair does the same for the coin side. Numbers that name no row are ignored by RedrawBlock.
  for (const int row : {offered - 2, offered - 3, monsterId - 3, monsterId - 4})
    scene.RefreshBlock(row);
  // Raised now and lowered by the returned action, so that action has to run exactly once or the
  // count stays off.
  ++scene.nMergesInFlight;
  return Call([&scene, &picture, monsterId] {
    --scene.nMergesInFlight;
    scene.NewMonsterDoing(picture, monsterId);
  });
}

void Merge(Main& scene, const Spot& source, const Spot& target) {
  const auto bounce = [](float height) {
    return Sequence(MoveBy({0, height}, 0.2s), MoveBy({0, -height}, 0.1s));
  };
  // Stays within the known kinds because DropOn merges only below kMonsterCount.
  const int merged = target.place.nMonId + 1;
  Sound("merge.wav");
  Monsters()
      .MakeNewMonsterForAni(scene, target.Monster(), target.Centre())
      .Run(Sequence(Wait(0.05s), bounce(30), CallOn(Main::DestroySprite)));
  Sprite& dragged = Released(scene);
  const bool isRecord = merged > Progress().nMaxOpenMonster;
  // ReachNewHighest is called while this sequence is being built, so progress and rows change at
  // once and only the action it returns waits, about 0.35 s. A record's picture is not destroyed
  // here but handed to NewMonsterDoing.
  dragged.Run(
      Sequence(MoveTo(target.Centre(), 0.05s), bounce(-30),
               isRecord ? ReachNewHighest(scene, dragged, merged) : CallOn(Main::DestroySprite)));
  Sparkle(target.sprite);
  source.Empty();
  target.Fill(merged, PlaceEntry::kMerge);
}

void ShowTakings(Node& trash, double coins) {
  const float x = trash.Width() / 2 + static_cast<float>(NuvrelCommon::GetRandom(-10, 10));
  const auto rise = [&](const std::shared_ptr<Node>& node, Vec2 from, float scale,
                        void (*end)(Node&)) {
    trash.Add(node, {.at = from, .anchor = kBottomCentre, .opacity = 0})
        .Run(Sequence(RiseAndFade(scale), CallOn(end)));
  };
  const auto coin = Picture("coin.png", 0.3f);
  const auto amount = NumberLabel("+" + NuvrelCommon::TransNumberPostfix(coins),
                                  {.size = 14, .outline = {kBlack, 1}});
  // The amount's centre shifts with its width, so its left edge hardly moves: a label 40 wide
  // starts at x - 5, one 80 wide at x - 3.
  rise(coin, {x - 0.2 * coin->Width() - 10, 20}, 0.4f, Main::DestroySprite);
  rise(amount, {x + 0.55 * amount->Width() - 7, 21}, 1.1f, Main::DestroyLabel);
}

void Sell(Main& scene, const Spot& source) {
  // Worked out first, since emptying the source clears the record that names the monster.
  const double price = SalePrice(source.Monster());
  Released(scene).Run(Sequence(FadeOut(0.2s), CallOn(Main::DestroySprite)));
  source.Empty();
  scene.Grant({.coins = price});
  ShowTakings(*scene.pTrashSprite, price);
}

// Lifting only dimmed the place's pictures and left its record alone, so there is nothing to
// restore but their opacity.
void FlyBack(Main& scene, const Spot& source) {
  for (const int tag : {TAG_MONSTER_SPRITE, TAG_PLACE_NUMBER}) {
    if (Node* part = source.sprite.Child(tag)) part->Run(FadeIn(0.15s));
  }
  Released(scene).Run(FlyTo(scene.vDragPos, 0.15s));
}

// The tests run from the plainest case down. Two monsters of the highest kind have nothing to
// merge into, so they swap.
void DropOn(Main& scene, const Spot& source, const Spot& target, Vec2 finger) {
  if (!target.place.bFull) {
    Move(scene, source, target);
  } else if (!target.ShowsMonster()) {
    FlyBack(scene, source);
  } else if (target.place.nMonId == scene.nDragMonId && scene.nDragMonId < kMonsterCount) {
    Merge(scene, source, target);
  } else {
    Swap(scene, source, target, finger);
  }
}

void EndDrag(Main& scene) {
  scene.bDragging = false;
  scene.pDragSprite->Remove();
  Sprite& trash = *scene.pTrashSprite;
  // Lifting started an endless shake, which can stop in mid-swing; hence the rotation is reset as
  // well.
  trash.StopAllActions();
  trash.SetOpacity(Main::kTrashAtRest);
  trash.SetScale(1);
  trash.SetRotation(0);
}

}  // namespace

// A place wins over the trash where both are under the finger, and a drop on the monster's own
// place sends it back.
void Main::OnTouchEnded(const Touch& touch) {
  if (!bDragging) return;
  const Spot source = SpotOf(*this, nDragPlaceId);
  const std::optional<Spot> target = TargetAt(*this, touch.location);
  if (target && target->place.nPlaceId != nDragPlaceId) {
    DropOn(*this, source, *target, touch.location);
  } else if (!target && IsOverTrash(*this, touch.location)) {
    Sell(*this, source);
  } else {
    FlyBack(*this, source);
  }
  // Comes last, as each outcome above still needs the ghost.
  EndDrag(*this);
}

void Main::CancelDrag() {
  if (!bDragging) return;
  FlyBack(*this, SpotOf(*this, nDragPlaceId));
  EndDrag(*this);
}

}  // namespace grim
