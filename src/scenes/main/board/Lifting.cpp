// A touch on the board opens a gift or lifts a monster, whose ghost then follows the finger.

#include "data/Records.h"
#include "scenes/main/Main.h"
#include "scenes/main/MonsterPictures.h"
#include "ui/GameHelper.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr int TAG_ACT_TRASH_SHAKE = 92;
constexpr int kLiftedOpacity = 50;
constexpr int kGiftOfTrashHint = 3;

// Every fourth gift, once the make button has fallen well behind the best monster.
bool OffersGradeUp() {
  return Progress().nCntUp % 4 == 0 &&
         Monsters().GetMakeMonsterButton() + 4 < Progress().nMaxOpenMonster;
}

void OpenGift(Main& scene, PlaceItem& place, Node& sprite, const MonsterItem& item) {
  place.bGift = false;
  if (OffersGradeUp()) {
    // The box stays until the offer is settled.
    scene.nGiftPlaceId = place.nPlaceId;
    scene.ShowPopupForMain(POPUP_GRADE_UP, &item);
  } else {
    Monsters().MakeMonsterPlace(sprite, item, PlaceEntry::kPop, false);
  }
  int& opened = Progress().nCntUp;
  opened = opened >= 99'999'998 ? 4 : opened + 1;
  if (opened == kGiftOfTrashHint) Helper().NotifyPopup(&scene, Text("trash"), false);
}

// Above the finger, so that it can be seen.
void HoldGhost(Sprite& ghost, Vec2 finger) {
  ghost.SetPosition(finger + Vec2{0, ghost.Height() * 2 / 3});
}

void Lift(Main& scene, const PlaceItem& place, Node& sprite, const MonsterItem& item, Vec2 finger) {
  for (const int tag : {TAG_MONSTER_SPRITE, TAG_PLACE_NUMBER}) {
    if (Node* part = sprite.Child(tag)) part->SetOpacity(kLiftedOpacity);
  }
  scene.bDragging = true;
  scene.nDragPlaceId = place.nPlaceId;
  scene.nDragMonId = place.nMonId;
  scene.vDragPos = sprite.Bounds().Centre();

  Sprite& ghost = scene.Add(MonsterPicture(item, 1), {.z = Z_LIFTED});
  ghost.CascadeOpacity();
  Monsters().MakeMonsterNumber(ghost, item);
  HoldGhost(ghost, finger);
  scene.pDragSprite = &ghost;
  scene.pTrashSprite->Run(
      Forever(Sequence(RotateBy(5, 0.5s), RotateBy(-10, 1s), RotateBy(5, 0.5s))),
      TAG_ACT_TRASH_SHAKE);
}

}  // namespace

// Popups and the battle panel hold off every touch before it gets here.
Claim Main::OnTouchBegan(const Touch& touch) {
  if (bDragging) return Claim::kNone;
  for (int id = 1; Node* sprite = PlaceSprite(id); ++id) {
    PlaceItem& place = *Monsters().GetPlaceItem(id);
    const MonsterItem* item = Monsters().GetMonsterItem(place.nMonId);
    if (!place.bFull || !item || !sprite->Bounds().Contains(touch.location)) continue;
    // The video that is out will decide which monster stands here.
    if (offerOnVideo && offerOnVideo->giftPlaceId == id) break;
    if (place.bGift) {
      OpenGift(*this, place, *sprite, *item);
    } else if (!sprite->Child(TAG_MONSTER_SPRITE)) {
      Monsters().MakeMonsterPlace(*sprite, *item, PlaceEntry::kPop, false);
    } else {
      Lift(*this, place, *sprite, *item, touch.location);
    }
    break;
  }
  return Claim::kSwallowed;
}

void Main::OnTouchMoved(const Touch& touch) {
  if (!bDragging) return;
  HoldGhost(*pDragSprite, touch.location);
  const bool overTrash = pTrashSprite->Bounds().Contains(touch.location);
  pTrashSprite->SetOpacity(overTrash ? kOpaque : kTrashAtRest);
  pTrashSprite->SetScale(overTrash ? 1.2f : 1.f);
}

}  // namespace grim
