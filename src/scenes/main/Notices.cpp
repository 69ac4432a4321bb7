/*
 * Turns text keys into toasts through the shared helper, on the layer that Main::Init leaves in
 * Helper().pMainLayer.
 */
#include "scenes/main/Notices.h"

#include "data/Tutorial.h"
#include "scenes/main/Main.h"
#include "ui/GameHelper.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr std::string_view kFallback = "Waiting..";

}  // namespace

void Toast(std::string_view key) {
  Helper().ToastPopup(Helper().pMainLayer, Text(key, kFallback), 1.5s, false);
}

void Refuse(std::string_view key) {
  Sound("lock_btn.wav");
  Toast(key);
}

void RewardToast(Seconds hold) {
  Helper().ToastPopup(Helper().pMainLayer, Text("reward_done", kFallback), hold, true);
}

void TipOnce(bool& shown, std::string_view key, Seconds hold) {
  // `shown` stays unset during the tutorial, so a feature met then still gets its tip later.
  if (!IsTutorialOver() || shown) return;
  shown = true;
  Helper().ToastPopup(Helper().pMainLayer, Text(key), hold, false);
}

void TutorialToast(std::string_view key, float y) {
  if (Main* scene = Helper().pMainLayer) Helper().TutoToastPopup(*scene, Text(key), 10s, y);
}

}  // namespace grim
