// The research tab: four cards, the lamp roulette that picks one, and the trade of gems for devils.

#include <fmt/core.h>

#include <array>
#include <cstdint>

#include "common/Saturate.h"
#include "data/Records.h"
#include "data/ShopPrices.h"
#include "scenes/main/Main.h"
#include "scenes/main/Notices.h"
#include "scenes/main/TallPopup.h"
#include "scenes/main/shop/ShopStyle.h"
#include "ui/Motions.h"

namespace grim {
namespace {

constexpr std::string_view kButtonFile = "Item_Popup_Level_Bt.png";
constexpr int kAboveCards = 11000;

// The plan of one card: which research it stands for, its lower left corner on the panel, and how
// its icon moves.
struct Card {
  RESEARCH_TYPE kind;
  Vec2 corner;
  void (*animateIcon)(Node& icon);
};

void Appear(Node& icon) {
  icon.SetOpacity(0);
  icon.Run(Blink(0.4s, 1s, 0.2s));
}
void Hop(Node& icon) { icon.Run(Bob(3, 0.3s, 0.3s)); }
void Swell(Node& icon) {
  icon.SetScale(0.7f);
  // Starts from the 0.7 set above and returns to it, so each round joins the last without a jump.
  icon.Run(Forever(Sequence(ScaleTo(1.0f, 0.3s), Wait(1s), ScaleTo(0.7f, 0.03s), Wait(0.03s))));
}
void Ring(Node& icon) { icon.Run(Rattle(1s)); }

constexpr std::array<Card, 4> kCards{{{RESEARCH_MAKE_DISCOUNT, {35, 340}, Appear},
                                      {RESEARCH_UP_DISCOUNT, {257, 340}, Hop},
                                      {RESEARCH_MON_UP, {35, 100}, Swell},
                                      {RESEARCH_BONUS_OFFLINE, {257, 100}, Ring}}};

// The research's effect now and after its next level.
std::string EffectLine(RESEARCH_TYPE kind) {
  // A value of 5 reads as 5% -> 6%. The offline window instead starts at 120 minutes and grows by
  // 15 a level, so a value of 15 reads as 135 -> 150.
  const std::int64_t value = Monsters().GetResearchValue(kind);
  if (kind != RESEARCH_BONUS_OFFLINE) return fmt::format("{}% -> {}%", value, value + 1);
  return fmt::format("{0}{2} -> {1}{2}", value + 120, value + 135, Text("min"));
}

void AddCard(Node& panel, const Card& plan, bool lit) {
  // Pictures and texts are numbered from 1: kind 0 uses Item_Popup_Icon_1.png, up1 and up1_desc.
  const int number = plan.kind + 1;
  Node& card = PlaceAt(panel, Picture("ItemBg.png"), plan.corner);
  // The lamp is a child of the panel and not of the card, because `RollLamps` looks it up there by
  // its tag. An unlit lamp is still added, fully transparent.
  panel.Add(Picture("PickBg.png"), {.at = plan.corner,
                                    .anchor = kLowerLeft,
                                    .z = kAboveCards,
                                    .tag = TAG_RESEARCH_LAMP + plan.kind,
                                    .opacity = lit ? kOpaque : 0});
  plan.animateIcon(
      CentreAcross(card, Picture(fmt::format("Item_Popup_Icon_{}.png", number)), 101, kAboveCards));

  card.Add(NumberLabel(fmt::format("Lv.{}", Monsters().GetResearchLevel(plan.kind)),
                       {.size = Scaled(23), .colour = {230, 167, 9}}),
           {.at = {card.Width() / 2, card.Height() - 15}, .anchor = kTopCentre});
  CentreAcross(card, TextLabel(Text(fmt::format("up{}", number)), {.size = Scaled(20)}), 75);
  CentreAcross(card, TextLabel(Text(fmt::format("up{}_desc", number)), {.size = Scaled(15)}), 45);
  CentreAcross(
      card,
      NumberLabel(EffectLine(plan.kind),
                  {.size = Scaled(20), .colour = {255, 220, 122}, .outline = {{44, 66, 60}, 1}}),
      13);
}

std::shared_ptr<Button> LevelUpButton(Main& scene) {
  auto button = PictureButton(kButtonFile, [&scene] { scene.ResearchUpgrade(); });
  CentreAcross(*button,
               TextLabel(Text("levelup", "LEVEL UP"), {.size = Scaled(20), .outline = {kBlack, 2}}),
               35)
      .Run(Pulse(1.05f, 0.5s, 0.2s));
  AddShopPrice(*button, "Devil.png", ResearchPrice());
  return button;
}

std::shared_ptr<Button> TradeButton(Main& scene) {
  auto button = PictureButton(kButtonFile, [&scene] { scene.TouchGemToDevil(); });
  PriceLine(*button, Picture("Devil_Front.png", 0.55f), 32,
            NumberLabel(fmt::format("+{}", kTradeGoods.devils),
                        {.size = 20, .outline = {{100, 0, 0}, 2}}),
            32);
  AddShopPrice(*button, "Gem.png", kTradePrice);
  return button;
}

bool CanAffordResearch() { return Money().nDevil >= ResearchPrice(); }

// Takes twice `half`, which the timings in `RollLamps` rely on.
Action Flash(Seconds half) { return Sequence(FadeIn(half), FadeOut(half)); }

// The lamps flash in turn, then all at once; the picked one comes back on and shows the new level.
void RollLamps(Main& scene, Node& panel) {
  for (const Card& card : kCards) {
    Node* lamp = panel.Child(TAG_RESEARCH_LAMP + card.kind);
    if (!lamp) continue;
    // Kind 0 flashes from 0 to 0.2 s and kind 3 from 0.3 to 0.5 s. The common flash runs from 0.5
    // to 0.9 s, and the picked lamp comes on from then until 1.1 s. These sequences run side by
    // side on one lamp's opacity, so a longer flash needs later waits after it.
    lamp->Run(Sequence(Wait(static_cast<int>(card.kind) * 0.1s), Flash(0.1s)));
    lamp->Run(Sequence(Wait(0.5s), Flash(0.2s)));
    if (card.kind == scene.nResearchType)
      lamp->Run(
          Sequence(Wait(0.9s), FadeIn(0.2s), Call([&scene] { scene.ResearchUpgradeReal(); })));
  }
}

}  // namespace

void Main::MakeItemList(Node& panel) {
  for (const Card& card : kCards) AddCard(panel, card, card.kind == nResearchType);

  const auto levelUp = LevelUpButton(*this);
  CentredRow(AddMenu(panel), 30, {{TradeButton(*this), 23}, {levelUp, 23}});
  if (!CanAffordResearch()) return;
  // The button's bounds are of use only after `CentredRow` has placed it, so the hints come last.
  // They are shown only when the devils suffice.
  TutoCircle(levelUp->Bounds().Centre(), &panel, false);
  TutoTouch(levelUp->Bounds().At(kBottomCentre), &panel, false);
}

void Main::ResearchUpgrade() {
  // Presses during the roll are ignored, so one roll cannot start on top of another.
  if (bResearchDoing) return;
  Click();
  if (!CanAffordResearch()) return Toast("need_devil_left");

  // The devils and the level they buy change in the same step, so that no save holds one alone.
  bResearchDoing = true;
  // Paying is a grant of a negative amount: a price of 50 grants -50. The check above keeps the
  // balance from going below zero, and the price is read before the level rises.
  Grant({.devils = SaturatingSubtract(0, ResearchPrice())});
  // The draw is settled here and the lamps only act it out, so `nResearchType` must be set before
  // they roll. The cards keep their old levels until the shop is reopened.
  nResearchType = Monsters().UpgradeResearch();
  if (Node* panel = kShopPopup.Panel(*this)) RollLamps(*this, *panel);
}

void Main::FinishResearch() {
  // Makes a second call harmless: the sound and the refresh happen once for each upgrade.
  if (!bResearchDoing) return;
  bResearchDoing = false;
  Sound("merge.wav");
  const auto kind = static_cast<RESEARCH_TYPE>(nResearchType);
  // The comparison is passed on as 1 for `RESEARCH_MAKE_DISCOUNT` and 0 for the other two kinds;
  // the offline research refreshes no block.
  if (kind != RESEARCH_BONUS_OFFLINE) RefreshBlock(kind == RESEARCH_MAKE_DISCOUNT);
}

// Runs at the end of the picked lamp's sequence. Reopening builds the cards anew, with the new
// level and the picked lamp lit.
void Main::ResearchUpgradeReal() {
  FinishResearch();
  ReopenShop(SHOP_TAB_RESEARCH);
}

void Main::TouchGemToDevil() {
  Click();
  // The gems go first, and the devils are granted only if that succeeded.
  if (!SpendGems(kTradePrice)) return Toast("need_cash");
  Grant(kTradeGoods);
}

}  // namespace grim
