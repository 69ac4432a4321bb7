// What the shared interface needs of the folders above it: the main scene and the services.

#include "data/CoolTimeManager.h"
#include "engine/Engine.h"
#include "scenes/main/Main.h"
#include "services/AdManager.h"
#include "ui/GameHelper.h"
#include "ui/TopLayer.h"

namespace grim {

Node* GameHelper::MainScene() const { return bMainScene ? pMainLayer.Get() : nullptr; }

void GameHelper::RestartMainScene() { Engine::Get().RunScene(Main::createScene()); }

void TopLayer::controll_time() {
  AdManager::getInstance().CheckVideoReward();
  CoolTimeManager::getInstance().ControllCoolTime();
  Helper().CheckLoadDataForCloud();
  Helper().CheckGoogleLoginDoingStatus();
}

}  // namespace grim
