#include "app/GameApp.h"

#include <algorithm>
#include <array>

#include "app/Intro.h"
#include "common/Constants.h"
#include "common/NuvrelCommon.h"
#include "data/CoolTimeManager.h"
#include "data/MoneyManager.h"
#include "data/MonsterManager.h"
#include "data/QuestManager.h"
#include "data/Records.h"
#include "data/TimeAway.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Store.h"
#include "services/AdManager.h"
#include "services/ServerHelper.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/SaveNotice.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// Height over width. A screen that is this squat gets borders; a taller one is filled.
constexpr float kTallestWithBorders = 1.5f;

// Must run before a design size is set, while the visible size is still the screen's.
void FitToScreen(Engine& engine) {
  const Size screen = engine.VisibleSize();
  const float ratio = NuvrelCommon::getInstance().fScreenRatio = screen.height / screen.width;
  const Size design = DesignSize();
  const Size resources = NuvrelCommon::IsX() ? RESOURCE_SIZE_X : RESOURCE_SIZE;
  engine.SetDesignSize(design,
                       ratio <= kTallestWithBorders ? FitPolicy::kShowAll : FitPolicy::kExactFit);
  Device().assets.SetContentScale(
      std::min(resources.height / design.height, resources.width / design.width));
}

bool AnyRecordChanged() {
  return std::ranges::any_of(AllRecords(), &DataInterface::HasUnsavedChange);
}

}  // namespace

GameApp::GameApp() { Log("START 1"); }

GameApp& GameApp::Current() { return dynamic_cast<GameApp&>(Engine::Get().GetApplication()); }

SurfaceAttributes GameApp::InitSurfaceAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

std::string GameApp::MessageBoxButton() const { return Text("ok", "OK"); }

bool GameApp::StartUp() {
  Engine& engine = Engine::Get();
  if (!engine.HasWindow()) engine.OpenWindow("My Game");
  Device().assets.SetSearchPaths({"hd"});
  engine.SetFrameInterval(1.0s / 60);
  NuvrelCommon::getInstance().strScreenShotImgPath = "screenshot.png";
  NuvrelCommon::InitSound();
  FitToScreen(engine);

  InitSetting();
  Helper().MakeUserId();
  EndAbsence();
  engine.RunScene(Intro::createScene());
  return true;
}

void GameApp::InitSetting() {
  const Store::Batch asOne(Device().store);  // A new game stores every record's defaults at once.
  LoadAllRecords();
  Helper().ResetRunState();
  CoolTimeManager::getInstance().AdjustCoolTime();
  AdManager::getInstance().ResetRunState();
  Monsters().nGiftImgNum = 1;
  bInitDone = true;
}

void GameApp::StepEnded(Seconds step) {
  if (!bInitDone) return;
  // The device slept between two frames, and the server's clock tells for how long.
  if (CountPlayedTime(step)) ServerHelper::getInstance().GetCurrentServerTime();
  SaveIfDue(step);
  // Whichever save failed, or worked again, the player hears of it.
  if (const bool failing = Device().store.LastFlushFailed(); failing != savesFailing_) {
    savesFailing_ = failing;
    failing ? save_notice::ShowFailing() : save_notice::ShowWorking();
  }
}

void GameApp::SaveIfDue(Seconds step) {
  sinceSave_ += step;
  savesLeft_ = std::min(savesLeft_ + step.count() * kSavesPerSecond, kSavesKept);
  // The store keeps what it could not write, and the next save takes it along.
  const Seconds longest = savesFailing_ ? kBetweenTries : kLongestBetweenSaves;
  if (sinceSave_ >= longest) {
    SaveDataAll();
  } else if (savesLeft_ >= 1 && AnyRecordChanged()) {
    SaveDataAll();
    savesLeft_ -= 1;
  } else {
    return;
  }
  sinceSave_ = 0s;
}

void GameApp::SaveDataAll() {
  // Coins spent and the monster that they bought must never be stored apart.
  const Store::Batch asOne(Device().store);
  for (DataInterface* record : AllRecords()) record->SaveData();
}

void GameApp::EnterBackground() {
  BeginAbsence();
  SaveDataAll();
  // Off the frames' way: what is saved now survives a power cut while the game is out of sight.
  // One that cannot be written out counts as a failed save, told and tried again as the others.
  Device().store.Sync();
  ServerHelper::getInstance().InsertUserData();
  Engine::Get().StopFrameLoop();
  NuvrelCommon::SetLocalPush(Monsters().GetPushTimeForOffline(), Text("push_ment"),
                             OFFLINE_PUSH_ID);
  Engine::Get().Pause();
  Device().audio.PauseEffects();
  Device().audio.PauseMusic();
}

void GameApp::EnterForeground() {
  Engine::Get().StartFrameLoop();
  Engine::Get().Resume();
  if (!bInitDone) return;
  EndAbsence();
  ServerHelper::getInstance().GetCurrentServerTime();
  if (Settings().bSound) {
    Device().audio.ResumeEffects();
    Device().audio.ResumeMusic();
  }
  GameHelper& helper = Helper();
  const bool backFromHostScreen = helper.bGoogleScreen || helper.bVideoPlaying;
  if (!backFromHostScreen) helper.bPauseShow = false;
  AdManager::getInstance().ReturnFromBackground();
}

}  // namespace grim
