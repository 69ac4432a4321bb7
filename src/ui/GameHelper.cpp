#include "ui/GameHelper.h"

#include "engine/Engine.h"

namespace grim {

GameHelper& GameHelper::getInstance() {
  if (!pGameHelperInstance_) pGameHelperInstance_ = std::make_unique<GameHelper>();
  return *pGameHelperInstance_;
}

void GameHelper::ResetRunState() {
  bServerOk = true;
  bTimeAbuse = bBanOk = false;
  bPopupShow = bMsgPopupShow = bPauseShow = false;
  bMainScene = bGoMainDirect = false;
  bCloudLoading = bGoogleLoginDoing = bGoogleScreen = bVideoPlaying = false;
  pPopupParent = nullptr;
  pMainLayer = nullptr;
}

bool GameHelper::CheckTagShowing(const Node* node, int tag) { return node && node->Child(tag); }

void GameHelper::RemoveFromPopupParent(int tag) {
  if (pPopupParent) pPopupParent->RemoveChild(tag);
}

void GameHelper::ForgetPopups() {
  bPopupShow = bMsgPopupShow = bPauseShow = false;
  Engine::Get().Resume();
}

}  // namespace grim
