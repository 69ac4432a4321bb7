// What a popup holds off: each kind of popup against each kind of input. Nothing below the popup in
// front answers, and that popup still does.

#include <algorithm>
#include <span>

#include "game/PopupTest.h"
#include "ui/TopLayer.h"

namespace grim {
namespace {

constexpr auto kSettingsButton = "Main_Upper_Set_Btn_on.png";

// Enough of the town to tell whether anything under a popup moved.
struct Look {
  std::map<int, int> board;
  float listAt = 0;
  std::vector<const Node*> popups;
  int gems = 0;
  int devils = 0;
  bool boosting = false;
  std::size_t shares = 0;
  std::vector<std::string> heard;

  bool operator==(const Look&) const = default;
};

void PrintTo(const Look& look, std::ostream* out) {
  *out << "board " << PrintToString(look.board) << ", list at " << look.listAt << ", popups "
       << PrintToString(look.popups) << ", " << look.gems << " gems, " << look.devils
       << " devils, boost " << look.boosting << ", " << look.shares << " shares, heard "
       << PrintToString(look.heard);
}

// Every kind of popup is a few taps away, the make button is live, and the shop's tip has been
// shown.
Save Square() {
  return PopupTest::Town().Wave(2).Coins(1e15).With([] { Settings().bItemFirst = true; });
}

// A kind of popup, opened as a player gets it, or as the game opens it by itself.
struct Kind {
  const char* name;
  std::function<void(PopupTest&, Game&)> open;
  std::function<bool(Game&)> isUp;
  // What the back key leaves: the popup that lay under this one, or none.
  std::function<bool(Game&)> afterBack = [](Game&) { return !Helper().IsPopupShowing(); };
  bool touchCloses = false;  // A touch anywhere on it is its own answer.
  bool backCloses = true;
  // Inputs that land on a button of its own, which answers them.
  std::vector<std::string_view> landOnItself;
};

std::function<bool(Game&)> Showing(int tag) {
  return [tag](Game& game) { return game.Has(tag); };
}

bool OfferIsUp(Game& game) { return game.Popup() == POPUP_SPEED_BOOST; }

void ShowToast(Game& game, bool clear = false) {
  Helper().ToastPopup(&game.Scene(), "boo", 10s, clear);
}

const Kind kKinds[] = {
    {.name = "TheSettings",
     .open = [](PopupTest&, Game& game) { game.TapButton(kSettingsButton); },
     .isUp = Showing(TAG_SETTING_POPUP)},
    {.name = "AServicePopup",
     .open = [](PopupTest&, Game& game) { Helper().CloudPopup(&game.Scene()); },
     .isUp = Showing(TAG_GOOGLE_POPUP)},
    {.name = "TheFinishPopup",
     .open = [](PopupTest&, Game& game) { game.Back(); },
     .isUp = Showing(TAG_PAUSE_POPUP)},
    {.name = "ThePausePopup",
     .open = [](PopupTest&, Game&) { Helper().pTopLayer->TouchPause(); },
     .isUp = Showing(TAG_PAUSE_POPUP)},
    {.name = "ANotice",
     .open = [](PopupTest&, Game& game) { Helper().NotifyPopup(&game.Scene(), "boo", false); },
     .isUp = Showing(TAG_NOTIFY_POPUP)},
    {.name = "AChoiceThatPauses",
     .open = [](PopupTest&, Game& game) { Helper().ShopNudgePopup(&game.Scene()); },
     .isUp = Showing(TAG_NOTIFY_POPUP)},
    {.name = "AToast",
     .open = [](PopupTest&, Game& game) { ShowToast(game); },
     .isUp = Showing(TAG_TOAST),
     .touchCloses = true},
    {.name = "AClearToast",
     .open = [](PopupTest&, Game& game) { ShowToast(game, true); },
     .isUp = Showing(TAG_TOAST),
     .touchCloses = true},
    {.name = "TheMainPopup",
     .open = [](PopupTest& test, Game&) { test.Open(POPUP_SPEED_BOOST); },
     .isUp = OfferIsUp},
    {.name = "TheShop",
     .open = [](PopupTest&, Game& game) { game.TapButton("Main_Shop_Btn.png"); },
     .isUp = Showing(TAG_SHOP_POPUP)},
    {.name = "TheShareEventOverAnOffer",
     .open =
         [](PopupTest& test, Game& game) {
           test.Open(POPUP_SPEED_BOOST);
           game.TapButton("Event_Candy.png");
         },
     .isUp = Showing(TAG_NOTIFY_POPUP),
     .afterBack = OfferIsUp},
    {.name = "AToastOverAnOffer",
     .open =
         [](PopupTest& test, Game& game) {
           test.Open(POPUP_SPEED_BOOST);
           ShowToast(game);
         },
     .isUp = Showing(TAG_TOAST),
     .afterBack = OfferIsUp,
     .touchCloses = true},
    {.name = "ThePauseOverAnOffer",
     .open =
         [](PopupTest& test, Game&) {
           test.Open(POPUP_SPEED_BOOST);
           Helper().pTopLayer->TouchPause();
         },
     .isUp = Showing(TAG_PAUSE_POPUP),
     .afterBack = OfferIsUp},
    {.name = "AToastOverTheShop",
     .open =
         [](PopupTest&, Game& game) {
           game.TapButton("Main_Shop_Btn.png");
           ShowToast(game);
         },
     .isUp = Showing(TAG_TOAST),
     .afterBack = Showing(TAG_SHOP_POPUP),
     .touchCloses = true},
    {.name = "TheBattleResult",
     .open = [](PopupTest& test, Game&) { test.Open(POPUP_BATTLE_RESULT); },
     .isUp = [](Game& game) { return game.Popup() == POPUP_BATTLE_RESULT; }},
    // Not a popup: the heads-up buttons answer over it, and the back key offers to leave.
    {.name = "TheBattlePanel",
     .open = [](PopupTest&, Game& game) { game.TapButton("Main_Battle_Btn.png"); },
     .isUp = Showing(TAG_BATTLE_PANEL),
     .afterBack =
         [](Game& game) { return game.Has(TAG_BATTLE_PANEL) && game.Has(TAG_PAUSE_POPUP); },
     .backCloses = false,
     .landOnItself = {"TheBattleButton"}},  // START lies over it.
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

const Kind& Named(std::string_view name) { return *std::ranges::find(kKinds, name, &Kind::name); }

// Those with the offer, or the shop, below them.
const Kind kOverAnOffer[] = {Named("TheShareEventOverAnOffer"), Named("AToastOverAnOffer"),
                             Named("ThePauseOverAnOffer")};
const Kind kOverTheShop[] = {Named("AToastOverTheShop")};
// Of all of them, the battle panel alone lets the heads-up buttons answer.
const auto kPopups = std::span(kKinds).first(std::size(kKinds) - 1);

// An input, as a player gives it.
struct Input {
  const char* name;
  std::function<void(Game&)> give;
  bool touches = true;
};

void PrintTo(const Input& input, std::ostream* out) { *out << input.name; }

// Held, so that the list has no time to spring back.
void DragList(Game& game, float by) {
  const Vec2 start = Helper().rtScrollArea.Centre();
  game.GetRig().Press(start);
  game.GetRig().Move(start + Vec2{0, by / 2});
  game.GetRig().Move(start + Vec2{0, by});
}

// The button with that picture in front, even when a popup lies over it.
void TapAnyButton(Game& game, std::string_view picture, const Node* within = nullptr) {
  const Node* button = game.FindButton(picture, within);
  ASSERT_TRUE(button) << picture;
  game.Tap(*button);
}

Input TapOn(const char* name, std::string_view picture) {
  return {name, [picture](Game& game) { TapAnyButton(game, picture); }};
}

const Input kInputs[] = {
    {"ABoardDrag", [](Game& game) { game.Drag(game.Place(1), game.Place(2)); }},
    {"AListDragUp", [](Game& game) { DragList(game, 80); }},
    {"AListDragDown", [](Game& game) { DragList(game, -80); }},
    {"TheWheel",
     [](Game& game) {
       game.GetRig().Wheel(Helper().rtScrollArea.Centre(), 2);
       game.Run(0.3s);
     },
     false},
    {"ARowButton",
     [](Game& game) { TapAnyButton(game, "Evolution_Btn.png", game.Scene().Row(1)); }},
    {"TheMakeButton", [](Game& game) { game.Tap(game.MakeButton()); }},
    TapOn("TheShopButton", "Main_Shop_Btn.png"),
    TapOn("TheSpeedButton", "Main_Speed_Btn.png"),
    TapOn("TheBonusButton", "Main_Bonus_Btn.png"),
    TapOn("TheBattleButton", "Main_Battle_Btn.png"),
};

// The heads-up layer lies in front of every popup, and its buttons still belong below them.
const Input kHeadsUpInputs[] = {
    TapOn("TheSettingsButton", kSettingsButton),
    TapOn("TheShareButton", "btn_share_aos.png"),
};

const Input kOfferInputs[] = {
    TapOn("TheOffersPrice", "Popup_Y_Bt.png"),
    TapOn("TheOffersClose", "Close_btn.png"),
    TapOn("TheShareEventsCandy", "Event_Candy.png"),
};

const Input kShopInputs[] = {
    TapOn("TheShopsOtherTab", "Toggle_Bt_2.png"),
    TapOn("TheShopsClose", "Close_btn.png"),
};

class HoldingOff : public PopupTest {
 protected:
  void SetUp() override {
    game.Start(Square());
    game.ScrollToRow(1);
    game.Run(1s);
    game.Heard();
  }

  Look Now() {
    std::vector<const Node*> popups;
    for (const int tag : {TAG_SETTING_POPUP, TAG_GOOGLE_POPUP, TAG_PAUSE_POPUP, TAG_NOTIFY_POPUP,
                          TAG_MAIN_POPUP, TAG_SHOP_POPUP, TAG_BATTLE_PANEL}) {
      popups.push_back(game.Scene().Child(tag));
    }
    return {game.Board(),
            Game::CentreOf(*game.Scene().Row(1)).y,
            popups,
            Money().nCash,
            Money().nDevil,
            Progress().bSpeedUp,
            game.host.calls["ShareSNS"].size(),
            Heard()};
  }

  // Less the runners' digging, which goes on under every popup that does not pause.
  std::vector<std::string> Heard() {
    auto heard = game.Heard();
    for (const char* digging : {"coincoin.wav", "hit.wav"}) std::erase(heard, digging);
    return heard;
  }

  // The town before the input and after it.
  std::pair<Look, Look> Around(const Input& input) {
    Heard();
    const Look before = Now();
    input.give(game);
    const Look after = Now();
    game.GetRig().Release();
    return {before, after};
  }

  bool Answers(const Input& input) {
    const auto [before, after] = Around(input);
    return after != before;
  }
};

class AnInput : public HoldingOff, public WithParamInterface<Input> {};
class AnInputUnder : public HoldingOff, public WithParamInterface<std::tuple<Kind, Input>> {};
using AnInputOn = AnInputUnder;
class AKind : public HoldingOff, public WithParamInterface<Kind> {};

// Without these, the table could pass with inputs that do nothing.
TEST_P(AnInput, AnswersWithNothingUp) { EXPECT_TRUE(Answers(GetParam())); }

TEST_P(AnInputOn, AnswersWithNothingOverIt) {
  const auto& [kind, input] = GetParam();
  kind.open(*this, game);
  game.Run(1s);
  EXPECT_TRUE(Answers(input));
}

// The popup stays up, unless a touch is its own answer.
TEST_P(AnInputUnder, ReachesNothingBelowIt) {
  const auto& [kind, input] = GetParam();
  if (std::ranges::count(kind.landOnItself, input.name) > 0) GTEST_SKIP() << "It answers itself.";
  kind.open(*this, game);
  ASSERT_TRUE(kind.isUp(game)) << "it did not open";
  game.Run(1s);
  const auto [before, after] = Around(input);
  EXPECT_EQ(after, before);
  if (!(input.touches && kind.touchCloses)) {
    EXPECT_TRUE(kind.isUp(game)) << "it closed";
  }
}

TEST_P(AKind, ClosesByTheBackKeyAndThenAllAnswers) {
  const Kind& kind = GetParam();
  kind.open(*this, game);
  game.Run(1s);
  game.Back();
  EXPECT_NE(kind.isUp(game), kind.backCloses);
  EXPECT_TRUE(kind.afterBack(game));

  for (int press = 0; press < 3 && Helper().IsPopupShowing(); ++press) game.Back();
  if (game.Has(TAG_BATTLE_PANEL)) game.TapButton("Close_btn.png");
  game.Run(3s);  // For the toasts that a payment shows.
  EXPECT_FALSE(Helper().IsPopupShowing());
  EXPECT_TRUE(Answers(kInputs[0])) << "The board is still held off.";
}

// A lesson's hint that comes while a popup is up takes no touch, and the back key where it is
// drawn: in front of a notice or an offer, behind the finish popup or the settings.
struct Hint {
  const char* over;
  bool inFront;
};

const Hint kHints[] = {
    {"ANotice", true},
    {"TheMainPopup", true},
    {"TheFinishPopup", false},
    {"TheSettings", false},
};

void PrintTo(const Hint& hint, std::ostream* out) { *out << hint.over; }

class ALessonsHintOver : public HoldingOff, public WithParamInterface<Hint> {};

TEST_P(ALessonsHintOver, TakesTheBackKeyWhereItIsDrawn) {
  const Kind& kind = Named(GetParam().over);
  const bool inFront = GetParam().inFront;
  kind.open(*this, game);
  Helper().TutoToastPopup(game.Scene(), "hint", 10s, 200);
  game.Run(0.5s);
  ASSERT_TRUE(kind.isUp(game) && game.Shows("hint"));

  game.Back();
  EXPECT_EQ(kind.isUp(game), inFront);
  EXPECT_NE(game.Shows("hint"), inFront);
  game.Back();
  EXPECT_FALSE(kind.isUp(game) || game.Shows("hint"));
  EXPECT_FALSE(Helper().IsPopupShowing()) << "the second press opened a popup";
}

// What comes while a monster is lifted, holds off input, and perhaps goes again before the finger
// moves on.
struct Comer {
  const char* name;
  std::function<void(Game&)> come;
};

const Comer kComers[] = {
    {"TheServersWarning", [](Game&) { Engine::Get().ShowMessageBox("boo", "Warning"); }},
    {"TheFinishPopupOpenedAndClosed",
     [](Game& game) {
       game.Back();
       ASSERT_TRUE(Named("TheFinishPopup").isUp(game));
       game.Back();
       ASSERT_FALSE(Helper().IsPopupShowing());
     }},
};

void PrintTo(const Comer& comer, std::ostream* out) { *out << comer.name; }

class ADrag : public HoldingOff, public WithParamInterface<Comer> {};

// The monster is let go of, and the drop onto its twin merges nothing.
TEST_P(ADrag, IsLetGoOfByWhatHoldsOffInput) {
  const auto board = game.Board();
  harness::Rig& rig = game.GetRig();
  rig.Press(game.Place(1));
  rig.Move((game.Place(1) + game.Place(2)) * 0.5f);
  rig.Step();
  GetParam().come(game);
  rig.Move(game.Place(2));
  rig.Step();
  rig.Release();
  game.Run(1s);
  EXPECT_EQ(game.Board(), board);
}

INSTANTIATE_TEST_SUITE_P(HoldingOff, ADrag, ValuesIn(kComers),
                         [](const TestParamInfo<Comer>& comer) { return comer.param.name; });

std::string KindAndInput(const TestParamInfo<std::tuple<Kind, Input>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Popups, AnInputUnder, Combine(ValuesIn(kKinds), ValuesIn(kInputs)),
                         KindAndInput);
INSTANTIATE_TEST_SUITE_P(HeadsUp, AnInputUnder,
                         Combine(ValuesIn(kPopups), ValuesIn(kHeadsUpInputs)), KindAndInput);
INSTANTIATE_TEST_SUITE_P(Offer, AnInputUnder,
                         Combine(ValuesIn(kOverAnOffer), ValuesIn(kOfferInputs)), KindAndInput);
INSTANTIATE_TEST_SUITE_P(Shop, AnInputUnder, Combine(ValuesIn(kOverTheShop), ValuesIn(kShopInputs)),
                         KindAndInput);
INSTANTIATE_TEST_SUITE_P(Alone, AnInput, ValuesIn(kInputs),
                         [](const TestParamInfo<Input>& input) { return input.param.name; });
INSTANTIATE_TEST_SUITE_P(HeadsUp, AnInput, ValuesIn(kHeadsUpInputs),
                         [](const TestParamInfo<Input>& input) { return input.param.name; });
INSTANTIATE_TEST_SUITE_P(Offer, AnInputOn,
                         Combine(Values(Named("TheMainPopup")), ValuesIn(kOfferInputs)),
                         KindAndInput);
INSTANTIATE_TEST_SUITE_P(Shop, AnInputOn, Combine(Values(Named("TheShop")), ValuesIn(kShopInputs)),
                         KindAndInput);
INSTANTIATE_TEST_SUITE_P(Popups, AKind, ValuesIn(kKinds),
                         [](const TestParamInfo<Kind>& kind) { return kind.param.name; });
INSTANTIATE_TEST_SUITE_P(Popups, ALessonsHintOver, ValuesIn(kHints),
                         [](const TestParamInfo<Hint>& hint) { return hint.param.over; });

}  // namespace
}  // namespace grim
