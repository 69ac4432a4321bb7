// The one button at a row's right end. What the player cannot pay is a grey picture in its place;
// the kind remembers which was drawn, so that the tick can redraw it when the purse changes.

#include <fmt/core.h>

#include "common/NuvrelCommon.h"
#include "data/Prices.h"
#include "data/Records.h"
#include "data/Rewards.h"
#include "data/Tutorial.h"
#include "scenes/main/Lessons.h"
#include "scenes/main/Main.h"
#include "scenes/main/MonsterPictures.h"
#include "scenes/main/Notices.h"
#include "scenes/main/board/BuyButton.h"
#include "scenes/main/list/RowParts.h"
#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/ScrollMenu.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr int kDimmed = 150;
constexpr int TAG_MAX_UP_OFFER = 1;  // On the parts of MAX UP that follow the coins.

struct ButtonKind {
  const char* picture;
  void (Main::*handler)(const Node& sender);
  int z;
  float drop = 5;  // Below the row's middle, to make room for the level above it.
};

constexpr ButtonKind kOpen{"Open_Btn.png", &Main::MonsterStart, 6000, 0};
constexpr ButtonKind kLevelUp{"Main_Brown_Btn.png", &Main::MonsterLevelUp, 6000};
constexpr ButtonKind kMaxUp{"Main_Brown_Btn.png", &Main::MonsterLevelUpMax, 6000};
constexpr ButtonKind kEvolve{"Evolution_Btn.png", &Main::MonsterEvolution, 6000};
constexpr ButtonKind kBuyWithCoins{kBuyButtonPicture, &Main::MakeMonsterOnPlace, 1000};
constexpr ButtonKind kBuyWithGems{kBuyButtonPicture, &Main::MakeMonsterOnPlaceGem, 1000};
constexpr ButtonKind kCoinSidePromotion{kBuyButtonPicture, &Main::GoCrossNormalVek, 1000};
constexpr ButtonKind kGemSidePromotion{kBuyButtonPicture, &Main::GoCrossCashVek, 1000};

// The row that is being drawn.
struct RowView {
  Main& scene;
  Node& content;
  MonsterItem& item;
};

std::shared_ptr<Button> LiveButton(const RowView& row, const ButtonKind& kind) {
  return PictureButton(
      kind.picture, [&scene = row.scene, &kind](Button& sender) { (scene.*kind.handler)(sender); });
}

Node& AddButton(const RowView& row, const ButtonKind& kind, bool live = true) {
  const Vec2 at{row.content.Width() - 5, row.content.Height() / 2 - kind.drop};
  if (!live) {
    return row.content.Add(Picture(PressedLook(kind.picture)),
                           {.at = at, .anchor = kMiddleRight, .z = kind.z, .tag = TAG_ROW_MENU});
  }
  return row.content.Add(Make<ScrollMenu>(), {.z = kind.z, .tag = TAG_ROW_MENU})
      .Add(LiveButton(row, kind), {.at = at, .anchor = kMiddleRight, .tag = row.item.nMonId});
}

void DimChildren(const Node& button) {
  for (const auto& child : button.Children()) child->SetOpacity(kDimmed);
}

void PointAt(const RowView& row, const Node& button) {
  Main::RemoveHints(row.content);
  row.scene.PointAt(button.Bounds(), &row.content);
}

void AddLevel(Node& button, std::string_view level) {
  CentreAcross(
      button,
      NumberLabel(fmt::format("Lv.{}", level), {.size = Scaled(15), .outline = kRowOutline}),
      button.Height() + 5);
}

Label& AddTitle(Node& button, const std::string& text, const TextStyle& style, float gap) {
  const auto title = TextLabel(text, style);
  return CentreAcross(button, title, button.Height() - title->Height() - gap);
}

// `node` for a centred row, `rise` above the middle of the button.
RowItem Raised(const Node& button, const std::shared_ptr<Node>& node, float rise, float gap = 5) {
  return {node, (button.Height() - node->Bounds().size.height) / 2 + rise, gap};
}

std::shared_ptr<Sprite> Arrow(bool bobbing) {
  auto arrow = Picture("Arrow.png");
  if (bobbing) arrow->Run(Bob(4, 0.5s, 0.2s));
  return arrow;
}

void AddLevelUpPrice(Node& button, double coins, int tag = kNoTag) {
  auto coin = Picture("coin.png", 0.3f);
  auto amount = NumberLabel(NuvrelCommon::TransNumberPostfix(coins), {.size = 16});
  coin->SetTag(tag);
  amount->SetTag(tag);
  PriceLine(button, std::move(coin), 10, std::move(amount), 9);
}

// Opening.

void AddMonsterToOpen(Node& button, const MonsterItem& item, bool live) {
  const float heightWhenLive = item.nType == 1 ? 42 : item.bEvolution ? 41 : 40;
  Sprite& monster = CentreAcross(button, MonsterPicture(item, 2), live ? 36 : 31, 1000);
  monster.SetScale((live ? heightWhenLive : SizeOnButton(item)) / monster.Height());
  if (!live) return;
  monster.Run(MonsterLoop(item, 1s));
  GlowIfEvolved(monster, item, true);
}

void ExplainOpening(const Main& scene) { TutorialToast("tuto7", scene.nBottomGap + 570); }

void DrawOpenButton(const RowView& row) {
  const int price = OpenPrice(row.item.nMonId);
  const bool live = row.item.bOpenBtnEnable = price <= Money().nDevil;
  Node& button = AddButton(row, kOpen, live);
  button.Add(Picture("lock_icon.png", 0.4f), {.at = {8, button.Height() - 8}, .anchor = kTopLeft});
  AddMonsterToOpen(button, row.item, live);
  PriceLine(button, Picture("Devil.png", 0.7f), 7.4f,
            NumberLabel(std::to_string(price), {.size = 16}), 8);

  if (!live) {
    DimChildren(button);
    Main::RemoveHints(row.content);
    if (Monsters().HasManyUnopened())
      row.scene.TutoCircle(button.Bounds().Centre(), &row.content, true);
    return;
  }
  PointAt(row, button);
  if (TutorialStep() == TUTO_OPEN) {
    ExplainOpening(row.scene);
    Settings().tuto_num = TUTO_OPENED;
  }
}

// Levelling.

void ExplainMaxUp(const RowView& row, const Node& levelUp) {
  TutorialToast("tuto5", row.scene.nBottomGap + 480);
  PointAt(row, levelUp);
}

// The runner to tap is at the row's left, level with its button.
void ExplainBoost(const RowView& row, const Node& levelUp) {
  TutorialToast("tuto8", row.scene.nBottomGap + 480);
  Main::RemoveHints(row.content);
  row.scene.TutoCircle({50, levelUp.Bounds().Centre().y}, &row.content, true);
  Main::AddHand(row.content, {50, levelUp.Bounds().Bottom()})
      .Run(Forever(Sequence(ScaleTo(0.8f, 0.5s), ScaleTo(1.f, 0.1s), Wait(0.1s))));
}

void TeachLevelling(const RowView& row, const Node& button) {
  if (TutorialStep() == TUTO_LEVEL_UP) {
    ExplainMaxUp(row, button);
    Settings().tuto_num = TUTO_MAX_UP;
  } else if (TutorialStep() == TUTO_BOOST) {
    ExplainBoost(row, button);
    Settings().tuto_num = TUTO_BOOST_TAP;
  }
}

// Without this, a player who misses MAX UP is left with a hand that points at nothing.
void PointBackAtLevelUp(Main& scene, Node& content, const Node& levelUp) {
  if (TutorialStep() != TUTO_MAX_UP || !content.Child(TAG_TUTO_TOUCH)) return;
  Main::RemoveHints(content);
  scene.PointAt(levelUp.Bounds(), &content);
}

// As many levels as the coins pay for now, and their price. A tap buys what this said last: the
// purse may have grown since, for up to a second.
void ShowMaxUpOffer(Node& button, MonsterItem& item) {
  while (button.Child(TAG_MAX_UP_OFFER)) button.RemoveChild(TAG_MAX_UP_OFFER);
  item.nMaxUpLevels = Monsters().GetLevelAvaliable(item);
  CentreIn(button,
           NumberLabel(fmt::format("Level x{}", item.nMaxUpLevels),
                       {.size = 17, .outline = {{100, 0, 0}, 2}}),
           {}, 1000)
      .SetTag(TAG_MAX_UP_OFFER);
  AddLevelUpPrice(button, MaxUpPrice(item), TAG_MAX_UP_OFFER);
}

// It shows beside the level-up button for a moment, or for longer while the tutorial waits for it.
void AddMaxUp(const RowView& row, const Node& levelUp) {
  Button& button = levelUp.Parent()->Add(LiveButton(row, kMaxUp),
                                         {.at = levelUp.Bounds().At(kMiddleLeft) - Vec2{5, 0},
                                          .anchor = kMiddleRight,
                                          .tag = row.item.nMonId + MAX_UP_TAG_OFFSET,
                                          .opacity = 0});
  AddTitle(button, Text("maxup", "MAX UP"), {.size = Scaled(15), .outline = {{0, 0, 100}, 2}}, 10)
      .Run(Pulse(1.1f, 0.5s, 0.2s));
  ShowMaxUpOffer(button, row.item);

  const bool awaited = TutorialStep() == TUTO_MAX_UP;
  if (awaited) PointAt(row, button);
  button.Run(Sequence(FadeIn(0.3s), Wait(awaited ? 20s : 2s), FadeOut(2s),
                      Call([&scene = row.scene, &content = row.content, &levelUp] {
                        PointBackAtLevelUp(scene, content, levelUp);
                      }),
                      CallOn(Main::RemoveFromParent)));
}

void DrawLevelUpButton(const RowView& row, bool showMaxUp) {
  const double price = LevelUpCost(row.item);
  const bool live = row.item.bUpBtnEnable = price <= Money().nCoin;
  Node& button = AddButton(row, kLevelUp, live);
  Label& title = AddTitle(button, Text("upgrade", "UPGRADE"),
                          {.size = Scaled(15), .outline = {kBlack, live ? 2 : 0}}, 10);
  const auto gain = NumberLabel(NuvrelCommon::TransNumberPostfix(row.item.LevelUpValue),
                                {.size = 16, .outline = {kBlack, live ? 1 : 0}});
  CentredRow(button, 5,
             {Raised(button, Arrow(live), 1), Raised(button, Picture("coin.png", 0.3f), 2, 3),
              Raised(button, gain, 1)});
  AddLevelUpPrice(button, price);
  if (!live) DimChildren(button);
  AddLevel(button, std::to_string(row.item.nLevel));
  PointBackAtLevelUp(row.scene, row.content, button);
  if (!live) return;

  title.Run(Pulse(1.05f, 0.5s, 0.2s));
  TeachLevelling(row, button);
  if (showMaxUp && row.item.nLevel < kMaxLevel - 1) AddMaxUp(row, button);
}

// At the highest level.

Node& AddMaxedButton(const RowView& row, const ButtonKind& kind, bool live = true) {
  Node& button = AddButton(row, kind, live);
  AddLevel(button, "MAX");
  return button;
}

void DrawEvolveButton(const RowView& row) {
  TipOnce(Settings().bEvolFist, "tuto_evol", 1.5s);
  Node& button = AddMaxedButton(row, kEvolve);
  AddTitle(button, Text("evolution", "EVOLUTION"), {.size = Scaled(18), .outline = {{70, 0, 0}, 2}},
           18)
      .Run(Pulse(1.1f, 0.5s, 0.2s));
  const std::string factor = fmt::format("x{}", EvolutionFactor(row.item.nMonId));
  CentredRow(
      button, 5,
      {Raised(button, Arrow(true), -15), Raised(button, NumberLabel(factor, {.size = 26}), -15)});
}

void DrawCoinButton(const RowView& row) {
  const double price = BuyPrice(row.item);
  Node& button = AddMaxedButton(row, kBuyWithCoins, row.item.bRowMakeBtnEnable);
  if (row.item.bRowMakeBtnEnable) {
    AddLiveMonster(button, row.item, true);
    AddLiveCoinPrice(button, price);
  } else {
    AddStillMonster(button, row.item, 1);
    AddGreyCoinPrice(button, price, {kBlack, 1});
  }
}

void DrawGemButton(const RowView& row) {
  Node& button = AddMaxedButton(row, kBuyWithGems);
  AddLiveMonster(button, row.item, true);
  PriceLine(button, Picture("Gem.png", 0.7f), 10,
            NumberLabel(std::to_string(GemPrice(row.item.nMonId)), {.size = 14}), 13);
}

void DrawPromotion(const RowView& row, const ButtonKind& kind, const char* picture) {
  Node& button = AddButton(row, kind);
  CentreIn(button, Picture(picture, 0.7f), {10, 0}, 1000);
  CentreAcross(button, Picture("ad.png"), button.Height() - 2);
}

// Kinds up to the make button's are sold for coins, better ones for gems. One row on each side
// advertises another game instead, until the player has followed it.
void DrawEvolvedButton(const RowView& row) {
  const int id = row.item.nMonId;
  const int offered = Monsters().GetMakeMonsterButton();
  // Noted under a promotion too, or the tick would redraw that row every second.
  row.item.bRowMakeBtnEnable = BuyPrice(row.item) <= Money().nCoin;
  if (id <= offered) {
    const bool promotes = id + 2 == offered && !Settings().bCross_normal;
    promotes ? DrawPromotion(row, kCoinSidePromotion, "wek.png") : DrawCoinButton(row);
  } else {
    const bool promotes =
        offered > 1 && id + 3 == Progress().nMaxOpenMonster && !Settings().bCross_cash;
    promotes ? DrawPromotion(row, kGemSidePromotion, "vek_c.png") : DrawGemButton(row);
  }
}

}  // namespace

double MaxUpPrice(const MonsterItem& item) {
  return Monsters().GetNeedPriceLevelUp(item.nMaxUpLevels, item);
}

void Main::FollowPurseOnMaxUp(int monsterId) {
  MonsterItem* item = Monsters().GetMonsterItem(monsterId);
  const Node* row = Row(monsterId);
  const Node* content = row ? row->Child(TAG_BLOCK_CONTENT) : nullptr;
  const Node* menu = content ? content->Child(TAG_ROW_MENU) : nullptr;
  Node* button = menu ? menu->Child(monsterId + MAX_UP_TAG_OFFSET) : nullptr;
  if (!item || !button) return;
  const int levels = Monsters().GetLevelAvaliable(*item);
  if (levels < 1) return RefreshBlock(monsterId);
  if (levels != item->nMaxUpLevels) ShowMaxUpOffer(*button, *item);
}

void ShowWaitingRowLesson(Main& scene) {
  const int step = TutorialStep();
  // Drawing a live open button has already pointed at it.
  if (step == TUTO_OPENED) return ExplainOpening(scene);
  if (step != TUTO_MAX_UP && step != TUTO_BOOST_TAP) return;

  // As when the step was reached: the first row whose level-up can be paid, else the first with
  // one.
  MonsterItem* lesson = nullptr;
  for (MonsterItem* item : Monsters().Kinds()) {
    if (!item->bOpen || item->nLevel >= kMaxLevel) continue;
    if (!lesson || (item->bUpBtnEnable && !lesson->bUpBtnEnable)) lesson = item;
  }
  Node* content = lesson ? scene.Row(lesson->nMonId)->Child(TAG_BLOCK_CONTENT) : nullptr;
  if (!content) return;
  // Live, the button is in a menu; grey, it is a picture.
  const Node& slot = *content->Child(TAG_ROW_MENU);
  const Node* live = slot.Child(lesson->nMonId);
  const RowView row{scene, *content, *lesson};
  step == TUTO_MAX_UP ? ExplainMaxUp(row, live ? *live : slot)
                      : ExplainBoost(row, live ? *live : slot);
}

void DrawButtonArea(Main& scene, Node& content, MonsterItem& item, bool showMaxUp) {
  content.RemoveChild(TAG_ROW_MENU);
  const RowView row{scene, content, item};
  if (!item.bOpen) {
    DrawOpenButton(row);
  } else if (item.nLevel < kMaxLevel) {
    DrawLevelUpButton(row, showMaxUp);
  } else if (!item.bEvolution) {
    DrawEvolveButton(row);
  } else {
    DrawEvolvedButton(row);
  }
}

}  // namespace grim
