#include "ui/GameHelper.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"

namespace grim {
namespace {

constexpr std::array kPopupTags{TAG_GOOGLE_POPUP, TAG_SETTING_POPUP, TAG_PAUSE_POPUP,
                                TAG_NOTIFY_POPUP, TAG_MAIN_POPUP,    TAG_SHOP_POPUP,
                                TAG_ACHIEVE_POPUP};

bool HoldsAPopup(const Node* node) {
  return node && node->IsOnStage() &&
         std::ranges::any_of(kPopupTags, [node](int tag) { return node->Child(tag); });
}

}  // namespace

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

bool GameHelper::IsPopupShowing() const {
  return bPopupShow || HoldsAPopup(MainScene()) || HoldsAPopup(pPopupParent);
}

void GameHelper::RemoveFromPopupParent(int tag) {
  if (pPopupParent) pPopupParent->RemoveChild(tag);
}

void GameHelper::ForgetPopups() {
  bPopupShow = bMsgPopupShow = bPauseShow = false;
  Engine::Get().Resume();
}

}  // namespace grim
