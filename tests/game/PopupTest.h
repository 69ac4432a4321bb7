#pragma once

#include "game/GameTest.h"

namespace grim {

// A town from which every kind of main popup is a few taps away.
class PopupTest : public GameTest {
 public:
  using GameTest::GameTest;

  static constexpr int kGems = 100;
  static constexpr int kGiftPlace = 13;
  static constexpr double kOfflineCoins = 1e12;  // The runners' income is lost in this.

  // Monster 1 can evolve and wins wave 1, two 20s can merge, and the gift offers a grade-up.
  static Save Town() {
    Save save;
    save.Reached(20).Level(1, 100).Coins(0).Gems(kGems).Gift(kGiftPlace, 10);
    for (int place = 1; place <= 5; ++place) save.Place(place, 1);
    return save.Place(6, 20).Place(7, 20);
  }

  // As the game server's reply does after an absence.
  static void SetOfflineCoinsAside() {
    Progress().OFFLINE_Money = kOfflineCoins;
    Progress().nSecForOffline = 2700;
    Progress().bOFFLINE_go = true;
  }

  // Does what a player does to get that popup, and waits for its buttons.
  void Open(POPUP_TYPE type) {
    switch (type) {
      case POPUP_NEW_MONSTER: game.Drag(game.Place(6), game.Place(7)); break;
      case POPUP_EVOLUTION: game.TapRowButton(1, "Evolution_Btn.png"); break;
      case POPUP_EVOLUTION_DONE:
        Open(POPUP_EVOLUTION);
        TapRight();
        break;
      case POPUP_GRADE_UP: game.Tap(game.Place(kGiftPlace)); break;
      case POPUP_SPEED_BOOST: game.TapButton("Main_Speed_Btn.png"); break;
      case POPUP_OFFLINE_BONUS: SetOfflineCoinsAside(); break;
      case POPUP_BONUS: game.TapButton("Main_Bonus_Btn.png"); break;
      case POPUP_BONUS_RESULT:
        Open(POPUP_BONUS);
        TapVideo();
        game.EndVideo(true);
        break;
      default: game.TapButton("Main_Battle_Btn.png"); game.TapCaption("start");
    }
    game.AwaitPopup(type);
  }

  void TapVideo() {
    const Node* icon = game.FindPicture("video_icon.png");
    ASSERT_TRUE(icon) << "There is no video button.";
    game.Tap(*icon);
  }
  // The price, collect or OK button.
  void TapRight() { game.TapButton("Popup_Y_Bt.png"); }

  // The number on the badge that the place shows; 0 while it shows a gift box.
  int DrawnOn(int placeId) {
    const Node& place = *game.Scene().PlaceSprite(placeId);
    if (place.Child(TAG_GIFT_BOX)) return 0;
    const auto isLabel = [](const Node& node) { return dynamic_cast<const Label*>(&node); };
    return std::stoi(static_cast<Label*>(game.Find(isLabel, &place))->GetText());
  }
};

// A balance of coins, give or take what the runners dug meanwhile.
inline auto About(double coins) { return DoubleNear(coins, 1e6 + coins * 1e-9); }

}  // namespace grim
