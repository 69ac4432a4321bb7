/*
 * Plays the game at random, by weighted moves that are either touches or events such as waiting,
 * leaving, clock jumps and answers from host or server. Each move is drawn from a table, written
 * to a short journal and counted, and then made through the game harness. After it, what is in
 * sight is compared with what was there before, so that the tally shows which parts of the game
 * were reached. Choices come from the dice handed in, and one move may call others, as a held
 * touch does. Moves that need the main scene do nothing elsewhere.
 */
#include "stress/Monkey.h"

#include <fmt/format.h>

#include <array>
#include <ranges>

#include "common/HostMethods.h"
#include "data/Records.h"
#include "engine/ScrollView.h"
#include "services/ServerHelper.h"
#include "ui/GameHelper.h"

namespace stress {
namespace {

using namespace grim;
using harness::Game;
using Buttons = std::vector<const Node*>;

// The oldest entry is dropped for a new one, so the journal holds the last moves before a failure.
constexpr std::size_t kMovesInJournal = 30;

// In the order of POPUP_TYPE.
constexpr std::array kPopupNames{"",         "new monster", "evolution",     "evolution done",
                                 "grade-up", "speed boost", "offline bonus", "roulette",
                                 "prize",    "wave result"};

// Needs a button with at least one child, as the first is taken for its face. A face that is no
// sprite or has no frame gives an empty text.
std::string PictureOf(const Node& button) {
  const auto* face = dynamic_cast<const Sprite*>(button.Children().front().get());
  return face && face->GetFrame() ? face->GetFrame()->name : "";
}

// A hidden node hides all below it, and the search does not go inside a button. `inReach` is
// passed by value, so the narrower area of a scroll view holds for its own children and not for
// its siblings. Rows scrolled out of that area are left out, since a tap there would hit something
// else.
void CollectButtons(const Node& node, Rect inReach, Buttons& found) {
  if (!node.IsVisible()) return;
  if (dynamic_cast<const ScrollView*>(&node)) inReach = Helper().rtScrollArea;
  if (dynamic_cast<const Button*>(&node)) {
    if (inReach.Contains(Game::CentreOf(node))) found.push_back(&node);
    return;
  }
  for (const auto& child : node.Children()) CollectButtons(*child, inReach, found);
}

Buttons ButtonsOn(const Node& node) {
  Buttons found;
  CollectButtons(node, {{}, Engine::Get().VisibleSize()}, found);
  return found;
}

// The buttons of the message box, popup or battle in front; with none open, those of the list.
Buttons ButtonsInFront(Game& game) {
  if (!game.MessageBox().empty()) return ButtonsOn(Engine::Get().Overlay());
  if (game.IsInMainScene()) {
    // The first of these that is present wins, so popups come before the battle panel and the list
    // comes last.
    for (const int tag : {TAG_SETTING_POPUP, TAG_PAUSE_POPUP, TAG_NOTIFY_POPUP, TAG_MAIN_POPUP,
                          TAG_SHOP_POPUP, TAG_BATTLE_PANEL, TAG_SCROLL_LAYER}) {
      if (const Node* part = game.Scene().Child(tag)) return ButtonsOn(*part);
    }
  }
  return ButtonsOn(*Engine::Get().RunningScene());
}

std::set<std::string> Sights(Game& game) {
  std::set<std::string> sights;
  const auto add = [&](bool seen, const char* name) {
    if (seen) sights.emplace(name);
  };
  add(Helper().bVideoPlaying, "video");
  add(Helper().bTimeAbuse, "clock warning");
  add(!game.IsInMainScene(), "intro");
  // What follows asks the main scene, which is not there during the intro.
  if (!game.IsInMainScene()) return sights;
  // The popup's number is the index into the names, so a new popup type needs a name at the same
  // position; `at` throws for a number past the end.
  add(game.Popup() != POPUP_NONE, kPopupNames.at(game.Popup()));
  add(game.Has(TAG_NOTIFY_POPUP), "notice");
  add(game.Has(TAG_SETTING_POPUP), "settings");
  add(game.Has(TAG_PAUSE_POPUP), "pause");
  add(game.Has(TAG_SHOP_POPUP), game.Scene().nShopTab == SHOP_TAB_GOODS ? "shop" : "research");
  add(game.Scene().bBattleStart, "fight");
  return sights;
}

}  // namespace

// The weights add up to 100, so they read as percentages of the touches. About half of all moves
// are touches, which makes a tap in front some 18 in 100 moves.
const Monkey::Move Monkey::kTouches[]{{"tap in front", 36, &Monkey::TapButtonInFront},
                                      {"tap a button", 14, &Monkey::TapAnyButton},
                                      {"tap", 4, &Monkey::TapAnything},
                                      {"buy", 12, &Monkey::Buy},
                                      {"open a gift", 4, &Monkey::OpenGift},
                                      {"merge", 12, &Monkey::Merge},
                                      {"drag", 6, &Monkey::DragAnything},
                                      {"scroll", 4, &Monkey::ScrollToRowOfInterest},
                                      {"hold", 8, &Monkey::TouchThroughAnEvent}};

// These weights add up to 328 and count only against each other: a restart is one event in 328. A
// held touch draws from this table as well.
const Monkey::Move Monkey::kEvents[]{{"wait", 200, &Monkey::Wait},
                                     {"wait long", 4, &Monkey::WaitLong},
                                     {"back key", 50, &Monkey::PressBack},
                                     {"draw", 3, &Monkey::Draw},
                                     {"gift", 10, &Monkey::HurryGift},
                                     {"leave", 8, &Monkey::Leave},
                                     {"clock jump", 2, &Monkey::JumpClock},
                                     {"restart", 1, &Monkey::Restart},
                                     {"server reply", 10, &Monkey::ReplyAsServer},
                                     {"end the video", 30, &Monkey::EndVideo},
                                     {"host answers", 10, &Monkey::AnswerAsHost}};

void Monkey::MakeMove() {
  dice_.OneIn(2) ? MakeOneOf(kTouches) : MakeOneOf(kEvents);
  // Done after the move, so a journal entry names what was in sight before its move was made.
  CountSights();
  // The rig would keep these for ever.
  game_.Heard();
  game_.GetRig().LogLines().clear();
}

std::string Monkey::Journal() const { return fmt::format("{}", fmt::join(journal_, "\n")); }

void Monkey::MakeOneOf(std::span<const Move> moves) {
  int total = 0;
  for (const Move& move : moves) total += move.weight;
  auto move = moves.begin();
  // Walks along the table, taking off each weight passed. With the touches, a roll of 45 is more
  // than 36, leaves 9, and stops at the second move, whose weight is 14. The roll is at most the
  // total, so the walk cannot run off the end.
  for (int roll = dice_.Between(1, total); roll > move->weight; ++move) roll -= move->weight;

  if (journal_.size() == kMovesInJournal) journal_.pop_front();
  journal_.push_back(fmt::format("[{}] {}", fmt::join(inSight_, ", "), move->name));
  ++tally_[fmt::format("move: {}", move->name)];
  (this->*move->make)();
}

// Adds to the newest entry, so it may be called only from within a move.
void Monkey::Note(std::string_view detail) { journal_.back() += fmt::format(" {}", detail); }

void Monkey::CountSights() {
  std::set<std::string> sights = Sights(game_);
  for (const std::string& sight : sights) {
    // Counts a sight when it appears, not for each move during which it stays.
    if (!inSight_.contains(sight)) ++tally_["saw: " + sight];
  }
  inSight_ = std::move(sights);
}

void Monkey::TapButtonInFront() { TapOneOf(ButtonsInFront(game_)); }

void Monkey::TapAnyButton() { TapOneOf(ButtonsOn(*Engine::Get().RunningScene())); }

void Monkey::TapOneOf(const Buttons& buttons) {
  if (buttons.empty()) return;
  const Node& button = *dice_.Pick(buttons);
  // The point is copied out before the tap, because the tap may remove the button. A second tap
  // then lands on whatever is at that spot by now, as an impatient player's would.
  const Vec2 point = Game::CentreOf(button);
  Note(fmt::format("{} at {:.0f},{:.0f}", PictureOf(button), point.x, point.y));
  game_.Tap(point);
  if (dice_.OneIn(8)) game_.Tap(point);
}

void Monkey::TapAnything() { game_.Tap(Somewhere()); }

void Monkey::Buy() {
  if (game_.IsInMainScene()) game_.Tap(game_.MakeButton());
}

void Monkey::OpenGift() {
  if (!game_.IsInMainScene()) return;
  const Node* box = game_.Find([](const Node& node) { return node.Tag() == TAG_GIFT_BOX; });
  if (!box) return;
  const Vec2 place = Game::CentreOf(*box);
  game_.Tap(place);
  // The place may have changed with the tap, and the drag tries what it holds now.
  if (dice_.OneIn(2)) game_.Drag(place, Somewhere());
}

void Monkey::Merge() {
  if (!game_.IsInMainScene()) return;
  std::map<int, int> placeOf;
  for (const auto& [place, monster] : game_.Board()) {
    if (!game_.Scene().PlaceSprite(place)) continue;
    // `emplace` keeps the first place found for a monster and reports the second as not new. With
    // monster 4 on places 1 and 3, place 3 is dragged onto place 1. Without a pair nothing
    // happens.
    const auto [twin, first] = placeOf.emplace(monster, place);
    if (!first) return game_.Drag(game_.Place(place), game_.Place(twin->second));
  }
}

void Monkey::DragAnything() {
  const Vec2 from = Somewhere();
  game_.Drag(from, game_.IsInMainScene() && dice_.OneIn(4) ? game_.Trash() : Somewhere());
}

// The rows with something to do lie just below the highest monster.
void Monkey::ScrollToRowOfInterest() {
  if (!game_.IsInMainScene()) return;
  // The clamp keeps the range valid whatever the record says. With 20 as the highest the row is
  // one of 13 to 20, and with 5 it is one of 1 to 5.
  const int highest = std::clamp(Progress().nMaxOpenMonster, 1, kMonsterCount);
  const int monster = dice_.OneIn(4) ? dice_.Between(1, kMonsterCount)
                                     : dice_.Between(std::max(highest - 7, 1), highest);
  const Node* row = game_.Scene().Row(monster);
  if (!row) return;
  const Vec2 middle = Helper().rtScrollArea.Centre();
  // A hundred units make one notch. A row 300 below the middle gives -3, which brings it towards
  // the middle.
  game_.GetRig().Wheel(middle, (Game::CentreOf(*row).y - middle.y) / 100);
}

// Things happen while the finger is down.
void Monkey::TouchThroughAnEvent() {
  const Buttons buttons = ButtonsInFront(game_);
  const bool onButton = !buttons.empty() && dice_.OneIn(2);
  game_.GetRig().Press(onButton ? Game::CentreOf(*dice_.Pick(buttons)) : Somewhere());
  // Only events are drawn here, not touches, so a second press cannot begin while this one is
  // held. They write their own entries after the one for the hold.
  for (int events = dice_.Between(1, 3); events > 0; --events) MakeOneOf(kEvents);
  if (!onButton) game_.GetRig().Move(Somewhere());
  // Either way the touch ends here, so that the next move starts with no finger down.
  dice_.OneIn(3) ? game_.GetRig().Cancel() : game_.GetRig().Release();
  game_.GetRig().Step();
}

Vec2 Monkey::Somewhere() {
  // In the main scene two in three points are aimed at a place, where a touch is likelier to do
  // something. If that place has no sprite, any point of the screen will do.
  if (game_.IsInMainScene() && !dice_.OneIn(3)) {
    const Node* place = game_.Scene().PlaceSprite(dice_.Between(1, kPlaceCount));
    if (place) return Game::CentreOf(*place);
  }
  return Engine::Get().VisibleSize().At(
      {dice_.Between(0, 1000) / 1000.0, dice_.Between(0, 1000) / 1000.0});
}

void Monkey::Wait() { game_.GetRig().Step(dice_.Between(1, 50)); }

void Monkey::WaitLong() { game_.Run(Seconds(dice_.Between(2, 15))); }

// With nothing to close it opens the pause popup, where little is to be found.
void Monkey::PressBack() {
  if (!inSight_.empty() || dice_.OneIn(4)) game_.Back();
}

void Monkey::Draw() { game_.GetRig().Draw(); }

// At one a minute, too few would reach the offer of a grade-up.
void Monkey::HurryGift() {
  if (game_.IsInMainScene()) game_.Scene().MakeGiftPlace();
}

void Monkey::Leave() { game_.Leave(dice_.Pick(std::array<Seconds, 5>{0s, 5s, 181s, 3h, 30h})); }

void Monkey::JumpClock() {
  // The jumps are 20 minutes, a day and more than twelve years, forwards or backwards.
  const int jump = dice_.Pick(std::array{1200, 86'400, 400'000'000}) * (dice_.OneIn(2) ? 1 : -1);
  game_.GetRig().GetClock().Advance(Seconds(jump));
  // The sum of all jumps is kept so that the server can go on telling the unjumped time. After a
  // jump of 1200 the device is 1200 s ahead, and the reply takes those off again.
  clockError_ += jump;
  // Starting at 10 keeps the day at two digits, as in 1210 or 1231.
  game_.host.answers[host::getDayMMdd.name] = fmt::format("12{}", dice_.Between(10, 31));
  ReplyAsServer();
}

void Monkey::Restart() {
  dice_.OneIn(2) ? game_.Close() : game_.Kill();
  game_.Launch();
}

void Monkey::ReplyAsServer() {
  // "NO" is listed twice to make it twice as likely as any one gift.
  const char* gift = dice_.Pick(std::array{"NO", "NO", "Gem_3", "Gem_40", "Gem_500", "Devil_30",
                                           "Devil_900", "Devil_50000", "vippackage", "removead"});
  Note(gift);
  DeliverServerReply(fmt::format(R"({{"currentTime":{},"ban_ok":0,"adtype":1,"gift":"{}"}})",
                                 Device().clock.Now() - clockError_, gift));
  game_.GetRig().Step();
}

// The game finds out at its next poll, whatever the player has begun by then.
void Monkey::EndVideo() {
  // Both answers stay in force until another move changes them.
  game_.host.answers[host::GetVideoRewardStatus.name] = dice_.OneIn(4) ? "0" : "1";
  game_.host.answers[host::FinishRewardVideo.name] = "1";
}

void Monkey::AnswerAsHost() {
  auto& answers = game_.host.answers;
  for (const HostMethod* question : {&host::HasVideoAd, &host::isLoginCallDone,
                                     &host::isSignInGooglePlus, &host::CheckLoadDataForCloud}) {
    answers[question->name] = dice_.OneIn(5) ? "0" : "1";
  }
  const auto& uploads = game_.host.calls[host::SaveDataForCloud.name];
  // The download gives back the text of the latest upload, or nothing before the first one.
  answers[host::LoadDataSuccess.name] = uploads.empty() ? host::kNothing : uploads.back().front();
}

// Passes the body straight to the helper as a reply with status 200, so no network is needed. The
// tests with damaged replies use it too.
void DeliverServerReply(const std::string& body) {
  ServerHelper::getInstance().ControllServerData("CHK_TIME", 200, body);
}

}  // namespace stress
