// QuestManager's list of achievements. It stands apart from the rules, which know of no view.

#include <fmt/core.h>

#include <ranges>

#include "common/NuvrelCommon.h"
#include "data/QuestManager.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/ScrollButtonLayer.h"
#include "ui/ScrollLayer.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr Size kView{394, 230};
constexpr float kViewY = 40;
constexpr float kRowGap = 2;

// Stacks a row for each achievement on the layer, the first on top, and sizes the layer to them.
void StackRows(QuestManager& quests, Node& layer) {
  Size extent;
  for (const AchieveItem& item : quests.GetAchieveList() | std::views::reverse) {
    if (extent.height > 0) extent.height += kRowGap;
    auto& row =
        layer.Add(Picture("hero_block_blank.png"), {.at = {kView.width / 2, extent.height},
                                                    .anchor = kBottomCentre,
                                                    .tag = TAG_ACHIEVE_ROW + item.nAchieve_Id});
    quests.MakeAchieveBlock(row, item);
    extent = {row.Width(), extent.height + row.Height()};
  }
  layer.SetSize(extent);
}

std::shared_ptr<Button> RewardButton(int gems, Button::Handler handler) {
  auto button = ScrollButtonLayer::buttonWithFile(
      {Picture("LevelupBtn.png"), Picture("LevelupBtn_t.png")}, std::move(handler));
  const TextStyle style{.size = Scaled(15), .outline = {kBlack, 1}};
  CentreIn(*button, TextLabel(Text("reward"), style), {0, 13});
  auto amount = NuvrelCommon::LabelSystemOrTTF(fmt::format("+{}", gems),
                                               NuvrelCommon::GetFontForNumber2(), style);
  PriceLine(*button, Picture("ruby_01.png", 0.6f), 10, std::move(amount), 9);
  return button;
}

}  // namespace

void QuestManager::ShowQuestAchieveList(Node* parent) {
  if (!parent) return;
  pAchieveListParent = parent;
  parent->RemoveChild(TAG_ACHIEVE_POPUP);
  auto& cover = CentreIn(*parent, Picture("Black_blank_bg.png"), {}, Z_NOTIFY_POPUP);
  cover.SetTag(TAG_ACHIEVE_POPUP);
  cover.MakeModal([this] { CloseQuestAchieveList(); });
  auto& panel = CentreIn(cover, Picture("QuestBg.png"));
  CentreAcross(panel, TextLabel(Text("achievement", "Achievement"), {Scaled(22)}), 301);
  AddMenu(panel).Add(PictureButton("Popup_X.png", [this] { CloseQuestAchieveList(); }),
                     {.at = {panel.Width() - 5, panel.Height() - 5}, .anchor = kTopRight});

  const auto rows = Make<Layer>();
  rows->SetTag(TAG_DUNGEON_LAYER);
  pAchieveListLayer = rows.get();
  StackRows(*this, *rows);

  auto& list = panel.Add(Make<ScrollLayer>(), {.z = 3000, .tag = TAG_SCROLL_LAYER});
  list.CreateScroll({(panel.Width() - kView.width) / 2, kViewY}, kView, rows,
                    ScrollDirection::kVertical, {0, kView.height - rows->Height()});
  // Taps are tested on the screen, and this list lies on a panel.
  Helper().rtScrollArea = list.ToScreen().Bounds(list.GetScrollArea());
}

void QuestManager::MakeAchieveBlock(Node& row, const AchieveItem& item) {
  const float middle = row.Height() / 2;
  CentreIn(row, Picture("list.png"));
  row.Add(Picture("achieve_00.png"), {.at = {38, middle}});
  row.Add(TextLabel(Text(fmt::format("achieve{}", item.nAchieve_Id), "Hero"),
                    {.size = Scaled(19), .box = {205, 54}, .vAlign = VAlign::kCentre}),
          {.at = {72, middle}, .anchor = kMiddleLeft});

  const Placement onTheRight{.at = {row.Width() - 58, middle}};
  if (item.bRewardDone) {
    row.Add(TextLabel(Text("reward"), {Scaled(17)}), onTheRight);
  } else {
    row.Add(RewardButton(item.nReward, [this] { GetAchieveReward(); }), onTheRight);
  }
}

void QuestManager::CloseQuestAchieveList() {
  Click();
  if (pAchieveListParent) pAchieveListParent->RemoveChild(TAG_ACHIEVE_POPUP);
}

// Achievements bring their report to Play Games and nothing in the game, so this pays nothing.
void QuestManager::GetAchieveReward() { Sound("levelup.wav"); }

}  // namespace grim
