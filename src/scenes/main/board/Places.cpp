// The board's layout, and the gifts that arrive on it.

#include <algorithm>
#include <array>
#include <span>

#include "data/Records.h"
#include "scenes/main/Main.h"
#include "ui/Layout.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// The lower-left corners of the places, by id. The gap in the last row is the make button's.
constexpr std::array<Vec2, 13> kThirteenPlaces{{{1, 189},
                                                {103, 189},
                                                {205, 189},
                                                {307, 189},
                                                {409, 189},
                                                {52, 97},
                                                {154, 97},
                                                {256, 97},
                                                {358, 97},
                                                {1, 5},
                                                {103, 5},
                                                {307, 5},
                                                {409, 5}}};
// Two rows of four, with the gap in the lower one between x 103 and x 307. Ids 9 to 13 have no
// corner here.
constexpr std::array<Vec2, 8> kEightPlaces{
    {{52, 189}, {154, 189}, {256, 189}, {358, 189}, {1, 97}, {103, 97}, {307, 97}, {409, 97}}};

void MakeFloor(Main& scene, bool reduced) {
  const float y = scene.nBottomGap + (reduced ? 93.f : 3.f) + OnTallScreen(33);
  auto& floor =
      PlaceAt(scene, Picture(reduced ? "Main_Mid_bg_2.png" : "Main_Mid_bg_3.png"), {0, y}, Z_BOARD);
  floor.Add(Picture("Main_Low_bg.png"), {.anchor = kTopLeft, .z = 1});
}

// An empty place, or one whose number names no kind, stays a bare basket.
void MakeOnePlace(Main& scene, const PlaceItem& place, Vec2 corner) {
  auto& sprite = PlaceAt(scene, Picture("PlaceBg.png"), corner, Z_BOARD);
  // PlaceSprite finds the place again by this tag.
  sprite.SetTag(TAG_PLACE + place.nPlaceId);
  CentreIn(sprite, Picture("Main_Basket.png"));
  const MonsterItem* item = Monsters().GetMonsterItem(place.nMonId);
  if (!place.bFull || !item) return;
  if (place.bGift) {
    Monsters().MakeMonsterGift(sprite);
  } else {
    Monsters().MakeMonsterPlace(sprite, *item, PlaceEntry::kPop, false);
  }
}

bool place_callback(const PlaceItem& a, const PlaceItem& b) { return a.nPlaceId < b.nPlaceId; }

}  // namespace

void Main::MakePlace() {
  const bool reduced = Ads().Ad_Show_Ok;
  const auto corners = reduced ? std::span<const Vec2>(kEightPlaces) : kThirteenPlaces;
  MakeFloor(*this, reduced);
  std::ranges::stable_sort(Monsters().GetPlaceList(), place_callback);
  // Ids count from 1 and corners from 0. On the small board the records of places 9 to 13 are left
  // as they are but get no sprite, so loops that end on a null PlaceSprite do not reach them.
  for (int id = 1; id <= std::ssize(corners); ++id) {
    MakeOnePlace(*this, *Monsters().GetPlaceItem(id),
                 corners[id - 1] + Vec2{0, nBottomGap + OnTallScreen(33)});
  }
  // The last corner gives the height of the make button's row: 97 with eight places, 5 with
  // thirteen.
  fSocksBtnY = nBottomGap + corners.back().y;
  MakeSocksBtn();

  auto trash = Picture("Main_Low_Waste_Btn.png");
  // This is the middle of the trash's lower edge, so a picture 100 wide ends 60 short of the
  // screen's right side. The scene owns the sprite, and pTrashSprite merely points to it.
  const Vec2 foot{Width() - trash->Width() - 10, 15 + OnTallScreen(28)};
  pTrashSprite =
      &Add(trash, {.at = foot, .anchor = kBottomCentre, .z = Z_LIFTED, .opacity = kTrashAtRest});
}

// Null has two causes: an id outside 1 to 13, or a place that the current board did not draw. The
// range check keeps other children's tags from being taken for places.
Node* Main::PlaceSprite(int placeId) const {
  return placeId >= 1 && placeId <= std::ssize(kThirteenPlaces) ? Child(TAG_PLACE + placeId)
                                                                : nullptr;
}

// Changes pictures only; the records stay as they are, and an unknown number does nothing.
void Main::RedrawOnBoard(int monsterId) {
  const MonsterItem* item = Monsters().GetMonsterItem(monsterId);
  if (!item) return;
  for (int id = 1; Node* sprite = PlaceSprite(id); ++id) {
    const PlaceItem& place = *Monsters().GetPlaceItem(id);
    // A place that shows nothing yet draws its monster as it is when it does.
    if (place.HoldsMonster() && place.nMonId == monsterId && sprite->Child(TAG_MONSTER_SPRITE))
      Monsters().MakeMonsterPlace(*sprite, *item, PlaceEntry::kPop, false);
  }
}

// The gift holds the kind just below the make button's, so with 6 on offer it holds 5. With 1 on
// offer there is no lower kind, hence no gift.
void Main::MakeGiftPlace() {
  const int offered = Monsters().GetMakeMonsterButton();
  if (Monsters().MaxMonsterPlaceOnit() || offered <= 1) return;
  PlaceItem* place = Monsters().GetBlankPlaceId();
  Node* sprite = place ? PlaceSprite(place->nPlaceId) : nullptr;
  // A blank record may belong to a place without a sprite. Every check is passed before anything
  // changes, so a refusal leaves no half-made gift.
  if (!sprite || !Monsters().GetMonsterItem(offered - 1)) return;
  Monsters().MakeMonsterGift(*sprite);
  place->nMonId = offered - 1;
  // bFull keeps the place from counting as free, while bGift makes a touch open it instead of
  // lifting a monster.
  place->bFull = place->bGift = true;
}

}  // namespace grim
