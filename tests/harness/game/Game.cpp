/*
 * Plays the whole game in a test, finding things by walking the node tree and acting through the
 * rig's gestures. The rig and the application are built on first use and dropped together by
 * `Kill`, while the data folder, the host and the clock's reading stay with the `Game`, so the
 * next launch continues from them. Much of the game's state lives in singletons, which are reset
 * whenever a fresh process is to be imitated. A lookup that fails throws through `Require`, which
 * ends the test at the step that went wrong.
 */
#include "harness/game/Game.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "common/GameData.h"
#include "common/HostMethods.h"
#include "common/NuvrelCommon.h"
#include "common/ServerAddress.h"
#include "data/CoolTimeManager.h"
#include "data/MoneyManager.h"
#include "data/QuestManager.h"
#include "data/Records.h"
#include "data/TimeAway.h"
#include "engine/Dialog.h"
#include "services/AdManager.h"
#include "services/ServerHelper.h"
#include "ui/GameHelper.h"

namespace harness {

using namespace grim;

namespace {

template <typename T>
T& Require(T* found, std::string_view what) {
  if (!found) throw std::runtime_error(fmt::format("Not on the screen: {}", what));
  return *found;
}

// Goes through the children from last to first, and into each child before testing the child
// itself, so the deepest match of the last branch wins. A hidden node hides all that is below it.
// `parent` itself is not tested.
Node* FindBelow(const Node& parent, const std::function<bool(const Node&)>& matches) {
  for (const auto& child : parent.Children() | std::views::reverse) {
    if (!child->IsVisible()) continue;
    if (Node* found = FindBelow(*child, matches)) return found;
    if (matches(*child)) return child.get();
  }
  return nullptr;
}

bool IsPicture(const Node& node, std::string_view file) {
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  return sprite && sprite->GetFrame() && sprite->GetFrame()->name == file;
}

bool IsButton(const Node& node) { return dynamic_cast<const Button*>(&node) != nullptr; }

}  // namespace

void ForgetSingletons() {
  NuvrelCommon::pNuvrelCommonInstance_.reset();
  GameData::pGameDataInstance_.reset();
  GameHelper::pGameHelperInstance_.reset();
  CoolTimeManager::pCoolTimeManagerInstance_.reset();
  TimeAway::pTimeAwayInstance_.reset();
  MoneyManager::pMoneyManagerInstance_.reset();
  AdManager::pAdManagerInstance_.reset();
  QuestManager::pQuestManagerInstance_.reset();
  MonsterManager::pMonsterManagerInstance_.reset();
  ServerHelper::pServerHelperInstance_.reset();
}

Game::Game(const GameOptions& options)
    : host(options.language, options.country), options_(options) {
  HostActivity::Install(&host);
  SetServerAddress(options.server);
  NuvrelCommon::bTallScreen = options.tallScreen;
}

// The host, server address and screen shape are global, so they are set back here for the next
// game in the same test program.
Game::~Game() {
  EXPECT_THAT(Missing(), testing::IsEmpty()) << "The game asked for what does not exist.";
  Kill();
  HostActivity::Install(nullptr);
  SetServerAddress("");
  NuvrelCommon::bTallScreen = false;
}

// The application comes first because the rig is built around it. "en-US" is cut to "en" for the
// engine, and the clock starts at `now_`, where the last rig left it.
Rig& Game::GetRig() {
  if (!rig_) {
    app_ = std::make_unique<GameApp>();
    rig_ = std::make_unique<Rig>(
        *app_, folder_.Path(),
        RigOptions{options_.language.substr(0, 2), options_.seed, now_, options_.window});
  }
  return *rig_;
}

void Game::Install(const Save& save) {
  GetRig();
  app_->InitSetting();
  save.Apply();
  GameApp::SaveDataAll();
  // Saving went through live singletons; without this, `Launch` would find them instead of
  // starting from the store.
  ForgetSingletons();
}

Game::Files Game::StoredFiles() const {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
    if (!entry.is_regular_file()) continue;
    std::string& content = files[entry.path().filename()];
    content.resize(entry.file_size());
    std::ifstream(entry.path(), std::ios::binary).read(content.data(), std::ssize(content));
  }
  return files;
}

void Game::InstallFiles(const Files& files, std::int64_t now) {
  // A rig takes its time from `now_` when it is built, so a later change would not reach its
  // clock.
  if (rig_) throw std::logic_error("The data folder is in use.");
  for (const auto& [name, content] : files)
    std::ofstream(folder_.Path() / name, std::ios::binary) << content;
  now_ = now;
}

void Game::Launch() { GetRig().Launch(); }

void Game::PassIntro() {
  // The result is not needed: if the caption has not come in 5 s, the tap throws.
  RunUntil([this] { return ShowsText("game_start"); }, 5s);
  TapCaption("game_start");
}

void Game::Start(const Save& save) {
  Install(save);
  Launch();
  PassIntro();
  // Drops the effects of the intro, so a test hears only its own.
  Heard();
}

void Game::Close() {
  GetRig().GetEngine().EnterBackground(Absence::kClosing);
  // The HTTP client goes with the rig, so requests still under way are given time first.
  GetRig().GetHttp().WaitUntilIdle(2s);
  Kill();
}

// Does nothing without a rig, so it may be called twice. Whatever must survive is read out before
// the rig goes: missing names, the time and the time played. The rig goes before the application
// it refers to.
void Game::Kill() {
  if (!rig_) return;
  Missing();
  now_ = rig_->GetClock().Now();
  playedBefore_ += rig_->TimePlayed();
  rig_.reset();
  app_.reset();
  ForgetSingletons();
}

void Game::Restart(Seconds away) {
  Close();
  // `GetRig` builds the new rig here, and its clock is moved before the launch. Closed at
  // 1'700'000'100 and away for 3600 s, the game starts at 1'700'003'700. No steps are run, so the
  // absence does not count as time played.
  GetRig().GetClock().Advance(away);
  Launch();
  PassIntro();
}

void Game::KillAndStart(Seconds away) {
  Kill();
  GetRig().GetClock().Advance(away);
  Launch();
  PassIntro();
}

// The same rig and singletons live on, unlike in `Restart`.
void Game::Leave(Seconds away) {
  GetRig().GetEngine().EnterBackground();
  GetRig().GetClock().Advance(away);
  GetRig().GetEngine().EnterForeground();
  GetRig().Step();
}

// The condition is tested before the first step and after each one, the last included, so one that
// already holds costs no time and a limit of 0 still checks once.
bool Game::RunUntil(const std::function<bool()>& done, Seconds limit) {
  for (Seconds waited = 0s; !done(); waited += GetRig().GetEngine().FrameInterval()) {
    if (waited >= limit) return false;
    GetRig().Step();
  }
  return true;
}

void Game::AwaitServer() {
  GetRig().GetHttp().WaitUntilIdle(20s);
  GetRig().Step();
}

void Game::TapButton(std::string_view picture, const Node* within) {
  Tap(Require(FindButton(picture, within), picture));
}

void Game::TapCaption(std::string_view key, const Node* within) {
  const std::string caption = host.texts[key];
  // The label may lie at any depth inside the button, and the tap goes to the button's centre.
  const auto carriesIt = [&](const Node& node) {
    return IsButton(node) && FindLabel(caption, &node);
  };
  Tap(Require(Find(carriesIt, within), key));
}

void Game::EndVideo(bool watched) {
  // Both answers are set before the game steps again, so it cannot see the video finished with an
  // outdated reward status.
  host.answers[host::GetVideoRewardStatus.name] = watched ? "1" : "0";
  host.answers[host::FinishRewardVideo.name] = "1";
  RunUntil([] { return !Helper().bVideoPlaying; }, 2s);
}

Node* Game::Find(const std::function<bool(const Node&)>& matches, const Node* within) {
  if (within) return FindBelow(*within, matches);
  // The overlay is searched first, so a match there wins over one in the scene. Without a running
  // scene it is the only place to look.
  Node* found = FindBelow(GetRig().GetEngine().Overlay(), matches);
  const Node* scene = GetRig().GetEngine().RunningScene();
  return found || !scene ? found : FindBelow(*scene, matches);
}

Button* Game::FindButton(std::string_view picture, const Node* within) {
  // A button's normal face is its first child.
  return static_cast<Button*>(Find(
      [&](const Node& node) {
        return IsButton(node) && IsPicture(*node.Children().front(), picture);
      },
      within));
}

Sprite* Game::FindPicture(std::string_view file, const Node* within) {
  // The predicate has already checked the type, so a static cast is enough.
  return static_cast<Sprite*>(
      Find([&](const Node& node) { return IsPicture(node, file); }, within));
}

Label* Game::FindLabel(std::string_view text, const Node* within) {
  const auto reads = [&](const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return label && label->GetText() == text;
  };
  return static_cast<Label*>(Find(reads, within));
}

std::string Game::MessageBox() {
  const auto* box = static_cast<Dialog*>(
      Find([](const Node& node) { return dynamic_cast<const Dialog*>(&node); }));
  return box ? box->Message() : "";
}

Vec2 Game::CentreOf(const Node& node) { return node.ToScreen()(node.Middle()); }

std::vector<std::string> Game::Heard() { return std::exchange(GetRig().GetAudio().effects, {}); }

bool Game::IsInMainScene() { return Helper().pMainLayer && Helper().pMainLayer->IsOnStage(); }

Main& Game::Scene() { return Require(Helper().pMainLayer.Get(), "the main scene"); }

// The popup's node tells whether it is up; `nPopupType` only tells which kind.
POPUP_TYPE Game::Popup() { return Has(TAG_MAIN_POPUP) ? Scene().nPopupType : POPUP_NONE; }

void Game::AwaitPopup(POPUP_TYPE type, Seconds limit) {
  const bool ready = RunUntil([&] { return Popup() == type && !Scene().bPopBtnLock; }, limit);
  // `this` merely stands for success here; null makes `Require` throw, for example "Not on the
  // screen: popup 3".
  Require(ready ? this : nullptr, fmt::format("popup {}", static_cast<int>(type)));
}

Vec2 Game::Place(int placeId) {
  return CentreOf(Require(Scene().PlaceSprite(placeId), "the place"));
}

Vec2 Game::Trash() { return CentreOf(*Scene().pTrashSprite); }

Vec2 Game::MakeButton() {
  const Node& area = *Scene().Child(TAG_SOCKS_BTN);
  // While no such button can be found, the centre of its area is used instead.
  const Node* live = FindButton("Skull_Btn.png", &area);
  return CentreOf(live ? *live : area);
}

std::map<int, int> Game::Board() {
  std::map<int, int> board;
  for (int id = 1; id <= kPlaceCount; ++id) {
    const PlaceItem* place = Monsters().GetPlaceItem(id);
    // Empty places are left out. A gift with monster 7 on place 3 is entered as 3 and -7.
    if (place && place->bFull) board[id] = place->bGift ? -place->nMonId : place->nMonId;
  }
  return board;
}

Node& Game::ScrollToRow(int monsterId) {
  Node& row = Require(Scene().Row(monsterId), "the row");
  const Rect view = Helper().rtScrollArea;
  // Shrinking the view by 55 keeps a row at its very edge from counting as visible.
  const auto inView = [&] { return view.GrownBy(-55).Contains(CentreOf(row)); };
  for (int turns = 0; !inView() && turns < 20; ++turns) {
    // The turn grows with the distance: a row 250 below the centre asks for 2.5 notches. The
    // position is measured again after each half second, and after 20 turns the search gives up.
    GetRig().Wheel(view.Centre(), (CentreOf(row).y - view.Centre().y) / 100);
    Run(0.5s);
  }
  return Require(inView() ? &row : nullptr, "the row, after scrolling");
}

// Moves new names from the host and the rig into `missing_`. The sources are emptied because
// `merge` leaves duplicates behind, and because names that a test has cleared would otherwise
// return at the next call.
std::set<std::string>& Game::Missing() {
  missing_.merge(host.missingTexts);
  host.missingTexts.clear();
  if (rig_) {
    missing_.merge(rig_->MissingAssets());
    rig_->MissingAssets().clear();
  }
  return missing_;
}

}  // namespace harness
