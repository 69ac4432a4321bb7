// The block at the foot of the main popup that counts watched videos towards a prize.

#include <fmt/core.h>

#include "data/Records.h"
#include "data/Rewards.h"
#include "scenes/main/Main.h"
#include "scenes/main/Notices.h"
#include "scenes/main/TallPopup.h"
#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// Asked both when the button is drawn and when it is pressed, so that the two agree.
bool IsCounterFull() { return Ads().CntForReward >= kVideosForPrize; }

void AddClaim(Main& scene, Node& block) {
  const Placement placement{.at = {block.Width() - 15, block.Height() / 2}, .anchor = kMiddleRight};
  auto caption = TextLabel(Text("get_reward"), {.size = Scaled(17)});
  if (!IsCounterFull()) {
    // Until the counter is full this is a mere picture with a faded caption, and there is nothing
    // to press.
    CentreIn(block.Add(Picture("Pop_Reward_Btn_t.png"), placement), caption).SetOpacity(150);
    return;
  }
  auto& button = AddMenu(block).Add(
      PictureButton("Pop_Reward_Btn.png", [&scene] { scene.GetRewardFromAd(); }), placement);
  CentreIn(button, caption);
  button.SetOpacity(0);
  button.Run(Blink(0.5s, 0s, 0.1s));
}

void AddHeading(Node& bar) {
  PlaceAt(bar, TextLabel(Text("ad_reward"), {.size = Scaled(18), .outline = {kBlack, 2}}),
          {0, bar.Height() + 3}, 1);
  auto gem = Picture("Gem.png");
  // Leaves room for the amount on the gem's right: a gem 30 wide ends 40 before the bar's end, and
  // its label starts 2 further on.
  PlaceAt(bar, gem, {bar.Width() - 2 * gem->Width() - 10, bar.Height()}, 1);
  gem->Add(NumberLabel(fmt::format("+{}", kVideoPrize.gems),
                       {.size = Scaled(20), .outline = {{0, 50, 0}, 2}}),
           {.at = {gem->Width() + 2, gem->Height() / 2 - 4}, .anchor = kMiddleLeft});
}

void AddSegments(Node& bar) {
  const int watched = Ads().CntForReward;
  const float middle = bar.Height() / 2;
  float right = 14;
  for (int i = 1; i <= kVideosForPrize; ++i) {
    // With two videos watched, the first two segments use Reward_1.png and Reward_2.png and the
    // rest Reward_0.png. Each is placed 1 past the right edge of the one before, so their widths
    // may differ.
    const auto& segment = bar.Add(Picture(fmt::format("Reward_{}.png", watched >= i ? i : 0)),
                                  {.at = {right + 1, middle}, .anchor = kMiddleLeft});
    right = segment.Bounds().Right();
  }
  bar.Add(NumberLabel(fmt::format("{} / {}", watched, kVideosForPrize),
                      {.size = Scaled(14), .colour = kBlack}),
          {.at = {right + 3, middle - 1.3f}, .anchor = kMiddleLeft, .z = 1});
}

}  // namespace

void Main::MakeAdRewardBlock(Node& panel) {
  // Dropping the old block by its tag first lets this be called again on the same panel to refresh
  // the count.
  panel.RemoveChild(TAG_AD_REWARD_BLOCK);
  auto& block = CentreAcross(panel, Picture("Popup_Yeolow_bg.png"), 28);
  block.SetTag(TAG_AD_REWARD_BLOCK);
  AddClaim(*this, block);
  auto& bar = PlaceAt(block, Picture("Reward_bar.png"), {24, 9});
  AddHeading(bar);
  AddSegments(bar);
}

void Main::GetRewardFromAd() {
  if (bPopBtnLock) return;
  Sound("merge.wav");
  if (!IsCounterFull()) return;

  // The count starts again from zero, so videos beyond `kVideosForPrize` are not carried over. It
  // has to be reset before the block is rebuilt, which would otherwise offer the prize again.
  Ads().CntForReward = 0;
  Grant(kVideoPrize);
  RewardToast();
  if (Node* panel = kMainPopup.Panel(*this)) MakeAdRewardBlock(*panel);
}

}  // namespace grim
