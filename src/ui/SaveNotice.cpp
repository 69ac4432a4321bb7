/*
 * Draws the save banner on the engine's overlay and later swaps or removes it. The banner's tag is
 * the only state: both calls go through `ShowBanner`, which drops the old banner first, and
 * `ShowWorking` looks the tag up to learn whether there is a banner to replace.
 */
#include "ui/SaveNotice.h"

#include "engine/Dialog.h"
#include "engine/Engine.h"
#include "ui/Layout.h"
#include "ui/Tags.h"
#include "ui/Widgets.h"

namespace grim::save_notice {
namespace {

constexpr int kTag = TAG_SAVE_BANNER;
constexpr int kBehindDialogs = -1;

constexpr Size kBanner{472, 58};
constexpr float kBelowTheTop = 58;  // The heads-up bar's money boxes end above this.
constexpr float kRadius = 14;
constexpr float kBorder = 3;
constexpr float kMarkDiameter = 34;
constexpr Size kTextBox{390, 50};
constexpr Colour kTrouble = Dialog::kAccentColour;
constexpr Colour kWell{120, 214, 150};
constexpr Seconds kWellFor = 3s;
constexpr Seconds kFade = 0.4s;

// A dark card with a coloured rim, a round mark in the same colour, and the text.
Node& ShowBanner(Colour colour, std::string_view mark, const std::string& text) {
  Node& overlay = Engine::Get().Overlay();
  overlay.RemoveChild(kTag);
  const Size screen = Engine::Get().VisibleSize();
  auto& rim =
      overlay.Add(Make<Plate>(Rect{{}, kBanner}.GrownBy(kBorder).size, colour, kRadius + kBorder),
                  {.at = {screen.width / 2, screen.height - kBelowTheTop},
                   .anchor = kTopCentre,
                   .z = kBehindDialogs,
                   .tag = kTag});
  // Opacity must cascade at each level, from rim to card to disc, or the fade run on the rim would
  // leave the inner parts standing.
  rim.CascadeOpacity();
  auto& card = CentreIn(rim, Make<Plate>(kBanner, Dialog::kCardColour, kRadius));
  card.CascadeOpacity();
  auto& disc = card.Add(Make<Plate>(Size{kMarkDiameter, kMarkDiameter}, colour, kMarkDiameter / 2),
                        {.at = {12 + kMarkDiameter / 2, kBanner.height / 2}});
  disc.CascadeOpacity();
  CentreIn(disc, TextLabel(std::string(mark), Boxed(Scaled(22), {kMarkDiameter, kMarkDiameter})));
  // The text box is placed from the right: its centre is at 472 - 12 - 195 = 265, so it spans 70
  // to 460. The disc spans 12 to 46, which keeps the two apart.
  card.Add(TextLabel(text, Boxed(Scaled(16), kTextBox)),
           {.at = {kBanner.width - 12 - kTextBox.width / 2, kBanner.height / 2}});
  return rim;
}

}  // namespace

void ShowFailing() { ShowBanner(kTrouble, "!", Text("save_failing")); }

void ShowWorking() {
  if (!Engine::Get().Overlay().Child(kTag)) return;
  Node& banner = ShowBanner(kWell, "✓", Text("save_working"));
  // The sequence runs on the banner that it removes, so the removal comes last, after the fade.
  banner.Run(Sequence(Wait(kWellFor), FadeOut(kFade), Call([&banner] { banner.Remove(); })));
}

}  // namespace grim::save_notice
