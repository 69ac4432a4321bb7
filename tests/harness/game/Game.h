#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/GameApp.h"
#include "harness/Rig.h"
#include "harness/TempFolder.h"
#include "harness/game/Save.h"
#include "harness/game/TestHost.h"
#include "scenes/main/Main.h"

namespace harness {

struct GameOptions {
  std::string language = "en-US";
  std::string country = "US";
  std::uint32_t seed = 1;
  std::string server;  // Empty: none.
  engine::Size window = RigOptions{}.window;
  bool tallScreen = false;
};

// The real game on a rig, played as a player would: by what is on the screen. What cannot be done,
// such as tapping a button that is not there, throws.
class Game {
 public:
  explicit Game(const GameOptions& options = {});
  ~Game();

  // Starting. `Install` stores a saved game; `Launch` stops at the intro's first frame.
  void Install(const Save& save);
  void Launch();
  // From the intro's logo to the main scene, for a player with no question left to answer.
  void PassIntro();
  // All three.
  void Start(const Save& save = {});

  // The files of the data folder by name: what a kill leaves of the game.
  using Files = std::map<std::string, std::string>;
  Files StoredFiles() const;
  // In place of `Install`: the data folder as a game killed at `now` left it.
  void InstallFiles(const Files& files, std::int64_t now);

  // Stopping. Closing saves, as on a desktop; a kill does not. The next `Launch` goes on from what
  // is stored, at the time that the clock shows.
  void Close();
  void Kill();
  // Closes, or kills, and starts again after `away`.
  void Restart(engine::Seconds away = 0s);
  void KillAndStart(engine::Seconds away = 0s);
  // Goes to the background and returns after `away`.
  void Leave(engine::Seconds away);

  // Time.
  void Run(engine::Seconds time) { GetRig().Run(time); }
  // Answers whether `done` came true within `limit`.
  bool RunUntil(const std::function<bool()>& done, engine::Seconds limit = 60s);
  // What the steps of all its launches add up to.
  engine::Seconds TimePlayed() { return playedBefore_ + GetRig().TimePlayed(); }
  // Waits, in real time, for the game server's replies and hands them over.
  void AwaitServer();

  // Hands. Buttons are named by the file of their picture; the one in front is meant.
  void Tap(engine::Vec2 point) { GetRig().Tap(point); }
  void Tap(const engine::Node& node) { Tap(CentreOf(node)); }
  void TapButton(std::string_view picture, const engine::Node* within = nullptr);
  // The button that carries the text of this key.
  void TapCaption(std::string_view key, const engine::Node* within = nullptr);
  void Drag(engine::Vec2 from, engine::Vec2 to) { GetRig().Drag(from, to); }
  void Back() { GetRig().Back(); }
  // Ends the video that is out, and waits for the game to notice.
  void EndVideo(bool watched);

  // Eyes. Hidden nodes are passed over; a search answers the one in front, or null.
  engine::Node* Find(const std::function<bool(const engine::Node&)>& matches,
                     const engine::Node* within = nullptr);
  engine::Button* FindButton(std::string_view picture, const engine::Node* within = nullptr);
  engine::Sprite* FindPicture(std::string_view file, const engine::Node* within = nullptr);
  engine::Label* FindLabel(std::string_view text, const engine::Node* within = nullptr);
  bool Shows(std::string_view text) { return FindLabel(text) != nullptr; }
  bool ShowsText(std::string_view key) { return Shows(host.texts[key]); }
  // The text of the message box in front; empty when there is none.
  std::string MessageBox();
  static engine::Vec2 CentreOf(const engine::Node& node);

  // Ears: the effects played since the last call.
  std::vector<std::string> Heard();

  // The main scene.
  bool IsInMainScene();
  grim::Main& Scene();
  bool Has(int tag) { return Scene().Child(tag) != nullptr; }
  // The kind of the main popup; `POPUP_NONE` when it is not up.
  grim::POPUP_TYPE Popup();
  // Waits for that popup and for its buttons to answer.
  void AwaitPopup(grim::POPUP_TYPE type, engine::Seconds limit = 60s);
  engine::Vec2 Place(int placeId);
  engine::Vec2 Trash();
  engine::Vec2 MakeButton();
  // The monster's number by place; a gift's is negative.
  std::map<int, int> Board();
  // Scrolls the list by its wheel until the row is in view.
  engine::Node& ScrollToRow(int monsterId);
  void TapRowButton(int monsterId, std::string_view picture) {
    TapButton(picture, &ScrollToRow(monsterId));
  }

  // Files and text keys that were asked for in vain. Any that are left at the end fail the test,
  // so one that expects some clears them.
  std::set<std::string>& Missing();

  // A rig is there from the first use until the game is closed or killed.
  Rig& GetRig();
  const std::filesystem::path& DataFolder() const { return folder_.Path(); }
  TestHost host;

 private:
  GameOptions options_;
  TempFolder folder_;
  std::int64_t now_ = RigOptions{}.now;
  engine::Seconds playedBefore_{0};
  std::set<std::string> missing_;
  std::unique_ptr<grim::GameApp> app_;
  std::unique_ptr<Rig> rig_;
};

// Lets the game's singletons start afresh, as they would in a new process.
void ForgetSingletons();

}  // namespace harness
