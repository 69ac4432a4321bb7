/*
 * Checks the running game from two sides: that its records and its screen agree, and that a player
 * can still get on with it. The first kind only looks, and throws at the first thing that does not
 * hold. The second kind acts: it closes or waits out whatever is open, one step at a time, and
 * then presses and drags on the board and the list. Those touches are cancelled, not released.
 * Most of the screen can be examined only in the main scene, so elsewhere the first kind stops
 * after the records.
 */
#include "stress/Checks.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>

#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "ui/GameHelper.h"
#include "ui/ScrollLayer.h"
#include "ui/TopLayer.h"

namespace stress {
namespace {

using namespace grim;
using harness::Game;

constexpr std::array kClosedByBackKey{TAG_TOAST,        TAG_NOTIFY_POPUP,  TAG_MAIN_POPUP,
                                      TAG_GOOGLE_POPUP, TAG_SETTING_POPUP, TAG_SHOP_POPUP,
                                      TAG_PAUSE_POPUP};

// The game runs this long between two looks at it. Nine looks in a row must find nothing open
// before the board counts as reached, since 8 * 0.25 s is just 2 s and the wait has to be longer
// than that.
constexpr Seconds kPatience = 0.25s;
constexpr Seconds kLongestPopupDelay = 2s;

void CheckRecords() {
  const MoneyData& money = Money();
  Require(std::isfinite(money.nCoin) && money.nCoin >= 0 && money.nCash >= 0 && money.nDevil >= 0,
          "{} coins, {} gems and {} devils", money.nCoin, money.nCash, money.nDevil);
  for (const MonsterItem& kind : Monsters().GetMonsterList()) {
    // An evolved kind has to be at the top level, so for it the range shrinks to that one value.
    const int lowest = kind.bEvolution ? kMaxLevel : 0;
    Require(kind.nLevel >= lowest && kind.nLevel <= kMaxLevel, "monster {} is at level {}",
            kind.nMonId, kind.nLevel);
  }
  Require(Monsters().GetPlaceList().size() == kPlaceCount, "places have come or gone");
  for (const PlaceItem& place : Monsters().GetPlaceList()) {
    // A full place may have a gift or not, but its monster must be one that has been opened. An
    // empty place has monster 0 and no gift.
    const bool valid = place.bFull ? place.nMonId >= 1 && place.nMonId <= Progress().nMaxOpenMonster
                                   : place.nMonId == 0 && !place.bGift;
    Require(valid, "place {} holds {} (full: {}, gift: {})", place.nPlaceId, place.nMonId,
            place.bFull, place.bGift);
  }
}

// A gift's box stays while its grade-up is on offer.
bool AwaitsGradeUp(Game& game, int placeId) {
  const Main& scene = game.Scene();
  const auto& onVideo = scene.offerOnVideo;
  return (game.Popup() == POPUP_GRADE_UP && scene.nGiftPlaceId == placeId) ||
         (onVideo && onVideo->type == POPUP_GRADE_UP && onVideo->giftPlaceId == placeId);
}

void CheckPlaceShown(Game& game, const PlaceItem& place) {
  const Node& sprite = *game.Scene().PlaceSprite(place.nPlaceId);
  const bool box = sprite.Child(TAG_GIFT_BOX);
  const bool monster = sprite.Child(TAG_MONSTER_SPRITE);
  // Here the record is already full while the box still shows, which would fail the comparison
  // below.
  if (box && place.bFull && AwaitsGradeUp(game, place.nPlaceId)) return;
  const bool numbered = game.FindLabel(std::to_string(place.nMonId), &sprite);
  Require(box == place.bGift && monster == place.HoldsMonster() && numbered == monster,
          "place {} holds {} (gift: {}) but shows box: {}, monster: {}, its number: {}",
          place.nPlaceId, place.nMonId, place.bGift, box, monster, numbered);
}

void CheckBalancesShown(const TopLayer& top) {
  const std::array shown{top.pCoinLabel->GetText(), top.pCashLabel->GetText(),
                         top.pDevilLabel->GetText()};
  // Coins are compared in their shortened form, so a label that lags by less than the form can
  // show passes.
  const std::array held{NuvrelCommon::TransNumberPostfix(Money().nCoin),
                        NuvrelCommon::IntToString(Money().nCash),
                        NuvrelCommon::IntToString(Money().nDevil)};
  Require(shown == held, "the balances are {} but read {}", held, shown);
}

// Answers whether there was anything to get past.
bool TakeStepTowardsBoard(Game& game) {
  // Takes one step for each call, and the order matters: a message box or popup is dealt with
  // before the video or battle behind it. A battle that has begun gets no input. The answer is
  // still true then, so the caller goes on waiting for it to end.
  const auto has = [&](int tag) { return game.Has(tag); };
  if (!game.MessageBox().empty() ||
      (game.IsInMainScene() && std::ranges::any_of(kClosedByBackKey, has))) {
    game.Back();
  } else if (!game.IsInMainScene()) {
    if (game.ShowsText("game_start")) game.TapCaption("game_start");
  } else if (Helper().bVideoPlaying) {
    game.EndVideo(false);
  } else if (!game.Scene().bBattleMode) {
    return false;
  } else if (!game.Scene().bBattleStart) {
    game.TapButton("Close_btn.png");
  }
  return true;
}

bool ListScrolls(Game& game) {
  // Tries both directions, because a list at one of its ends can move only the other way. Both
  // offsets are compared with the one from before the press.
  const ScrollView& list = *game.Scene().Child<ScrollLayer>(TAG_SCROLL_LAYER)->pScroller;
  const Vec2 middle = Helper().rtScrollArea.Centre();
  const Vec2 before = list.Offset();
  game.GetRig().Press(middle);
  game.GetRig().Move(middle + Vec2{0, 60});
  const bool movedUp = list.Offset() != before;
  game.GetRig().Move(middle - Vec2{0, 60});
  const bool movedDown = list.Offset() != before;
  game.GetRig().Cancel();
  return movedUp || movedDown;
}

bool BoardTakesTouch(Game& game) {
  // The first monster that has a sprite decides. It must be lifted by the press and let go by the
  // cancel, or a drag would be left hanging. With no such monster there is nothing to lift, and it
  // is enough that the scene is not busy.
  for (const auto& [place, monster] : game.Board()) {
    if (monster < 0 || !game.Scene().PlaceSprite(place)) continue;
    game.GetRig().Press(game.Place(place));
    const bool lifted = game.Scene().bDragging;
    game.GetRig().Cancel();
    return lifted && !game.Scene().bDragging;
  }
  return !game.Scene().IsBusy();
}

}  // namespace

void CheckInvariants(Game& game) {
  Require(game.Missing().empty(), "missing: {}", game.Missing());
  CheckRecords();
  if (!game.IsInMainScene()) return;
  for (const PlaceItem& place : Monsters().GetPlaceList()) CheckPlaceShown(game, place);
  CheckBalancesShown(*game.Scene().pTopLayer);
}

void ReturnToBoard(Game& game) {
  // Enough for a whole fight and the rewards of all ninety monsters.
  const Seconds deadline = game.TimePlayed() + 6min;
  // Some popups come by themselves, and must not come for ever.
  for (Seconds calm = 0s; calm <= kLongestPopupDelay;) {
    game.Run(kPatience);
    calm = TakeStepTowardsBoard(game) ? 0s : calm + kPatience;
    Require(game.TimePlayed() < deadline, "there is no way back to the board");
  }
}

void CheckNotStuck(Game& game) {
  // This has to come first: the checks below use the main scene, and a popup in front would make
  // them fail for no good reason.
  ReturnToBoard(game);
  Require(!Engine::Get().IsPaused(), "nothing is open, but the game is paused");
  Require(!game.Scene().IsBusy(), "nothing is open, but the buttons are silent");
  Require(BoardTakesTouch(game), "the board takes no touch");
  Require(ListScrolls(game), "the list does not scroll");
}

}  // namespace stress
