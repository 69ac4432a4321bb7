// The frame that all kinds of main popup share, and the ways out of it.

#include <fmt/core.h>

#include "data/Records.h"
#include "data/Rewards.h"
#include "scenes/main/Main.h"
#include "scenes/main/Notices.h"
#include "scenes/main/TallPopup.h"
#include "scenes/main/popup/PopupKinds.h"
#include "services/AdManager.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

using Right = PopupKind::Right;

constexpr std::string_view kActionButton = "Popup_Y_Bt.png";
// The pointing hand comes with the first four candies, counted in nShareHintCnt; later ones appear
// without it.
constexpr int kShareHints = 4;

// Identifies an offer so that two can be compared. Numbers that don't matter to the type are set
// to 0; otherwise a leftover monster number would make two equal offers differ.
PopupOffer OfferOf(const Main& scene, POPUP_TYPE type, int monsterId) {
  return {type, KindOf(type).aboutMonster ? monsterId : 0,
          type == POPUP_GRADE_UP ? scene.nGiftPlaceId : 0};
}

void AddShareCandy(Main& scene, Node& panel) {
  auto& candy =
      AddMenu(panel).Add(PictureButton("Event_Candy.png", [&scene] { scene.ShowShareEvent(); }),
                         {.at = {80, 645}, .tag = scene.nPopupType});
  candy.Run(Pulse(1.01f, 2s, 2s));
  candy.Run(Bob(2, 1s, 1s));

  if (scene.nShareHintCnt >= kShareHints) return;
  ++scene.nShareHintCnt;
  candy
      .Add(Picture("Touch.png"),
           {.at = {candy.Width() / 2, 15}, .z = Z_HINT, .tag = TAG_TUTO_TOUCH})
      .Run(Sequence(Wait(0.1s), ScaleTo(0.8f, 0.5s), ScaleTo(1.0f, 0.1s), FadeOut(0.15s)));
}

// Every second lost battle is followed by an advertisement.
void CountLoss(Main& scene) {
  // The second, fourth and sixth losses pass this test; the others only raise the count.
  if (++scene.nLoseCnt % 2 != 0) return;
  AdManager::getInstance().SetFullAdForGame(true);
  AdManager::getInstance().ShowFullAdForAfterGame();
}

// A video multiplies a prize, and makes anything else free.
std::shared_ptr<Button> VideoButton(Main& scene) {
  auto icon = Picture("video_icon.png");
  icon->CascadeOpacity();
  PlaceAt(*icon, Picture("ad.png"), {2, icon->Height() - 2});

  constexpr Outline kDarkRed{{100, 0, 0}, 2};
  // The caption follows nPopupType, so the scene must already hold the new type when the buttons
  // are built.
  auto caption = KindOf(scene.nPopupType).IsPrize()
                     ? NumberLabel(fmt::format("x{}", VideoFactor(scene.nPopupType)),
                                   {.size = Scaled(28), .outline = kDarkRed})
                     : TextLabel(Text("free", "FREE"), {.size = Scaled(26), .outline = kDarkRed});

  auto button = PictureButton(kActionButton, [&scene] { scene.LeftButtonMain(); });
  CentredRow(*button, 15, {{icon}, {caption}});
  return button;
}

std::shared_ptr<Button> RightButton(Main& scene, Right face) {
  auto button = PictureButton(kActionButton, [&scene] { scene.RightButtonMain(); });
  if (face == Right::kPrice) {
    const auto price = NumberLabel(std::to_string(OfferPrice(scene.nPopupType)),
                                   {.size = Scaled(28), .outline = {{0, 50, 0}, 2}});
    CentredRow(*button, 5, {{Picture("Gem.png")}, {price}});
  } else {
    CentreIn(*button, TextLabel(face == Right::kOk ? Text("ok", "OK") : Text("get_reward"),
                                {.size = Scaled(25), .outline = {{0, 0, 100}, 2}}));
  }
  return button;
}

// They answer only once they have faded in, so that a stray tap buys nothing.
void AddActionButtons(Main& scene, Node& panel, const PopupKind& kind) {
  std::vector<RowItem> row;
  if (kind.videoFlag) row.push_back({VideoButton(scene), kind.buttonsY});
  // The video button, if there is one, is pushed first and so leads the row.
  if (kind.right != Right::kNone) row.push_back({RightButton(scene, kind.right), kind.buttonsY});
  CentredRow(AddMenu(panel), 40, row);

  for (const RowItem& item : row) {
    item.node->SetTag(scene.nPopupType);
    item.node->SetOpacity(0);
    item.node->Run(FadeIn(0.5s));
  }
  // The delay equals the fade-in above. It hangs on the last button, so each kind must bring at
  // least one, as back() on an empty vector is undefined. Until it fires, the close button is
  // locked too, because ClosePopupForMain also goes through TakePress.
  row.back().node->Run(After(0.5s, [&scene] { scene.EnablePopBtn(); }));
}

// Whether the popup's buttons answer yet; if so, acknowledges the press. A press may still be
// refused, and the popup stay.
bool TakePress(Main& scene, std::string_view sound) {
  // The lock is read but not set here, so a press that is then refused, say for lack of gems,
  // leaves the buttons answering.
  if (scene.bPopBtnLock) return false;
  Sound(sound);
  return true;
}

// Child and flag go together, because IsPopupUp checks both and either one left behind would block
// the next popup.
void RemovePopup(Main& scene) {
  scene.RemoveChild(TAG_MAIN_POPUP);
  Helper().bPopupShow = false;
}

}  // namespace

// Rests on fields that outlive the popup's nodes, which lets ClosePopupForMain call it after
// RemovePopup.
PopupOffer Main::LastOffer() const { return OfferOf(*this, nPopupType, nPopupMonId); }

bool Main::IsPopupUp() const { return Helper().IsPopupShowing() || Child(TAG_MAIN_POPUP); }

void Main::ShowPopupForMain(POPUP_TYPE type, const MonsterItem* item) {
  const PopupKind& kind = KindOf(type);
  // The request is dropped, not queued. A caller that must not lose it has to keep it, as
  // ShowEvolutionDone does.
  if (IsPopupUp() || (kind.aboutMonster && !item)) return;
  // An offer already handed over to a video is not put up a second time.
  if (offerOnVideo == OfferOf(*this, type, item ? item->nMonId : 0)) return;

  // These fields come before the panel, since the buttons, the candy and LastOffer read them.
  // Without an item nPopupMonId keeps its old number, which OfferOf masks for types that are not
  // about a monster.
  nPopupType = type;
  if (item) nPopupMonId = item->nMonId;
  bPopBtnLock = true;
  Helper().bPopupShow = true;
  if (type == POPUP_BATTLE_RESULT && !bBattleWin) CountLoss(*this);

  Node& panel = kMainPopup.Open(*this, [this] { ClosePopupForMain(); });
  if (!Settings().bEventS && Progress().bBattleCnt > 1) AddShareCandy(*this, panel);
  Sound(kind.sound);
  kMainPopup.AddTitle(panel, kind.titleKey.empty() ? std::string(kind.titleFallback)
                                                   : Text(kind.titleKey, kind.titleFallback));
  if (kind.addContent) kind.addContent({panel, *this, item});
  // A prize gets no close button, so that it is taken rather than waved away.
  if (!kind.IsPrize()) kMainPopup.AddCloseButton(AddMenu(panel), [this] { ClosePopupForMain(); });
  AddActionButtons(*this, panel, kind);
  MakeAdRewardBlock(panel);
}

void Main::EnablePopBtn() { bPopBtnLock = false; }

void Main::ClosePopupForMain() {
  if (!TakePress(*this, "btn.wav")) return;
  RemovePopup(*this);
  PassOver(LastOffer());
}

void Main::RightButtonMain() {
  if (!TakePress(*this, "merge.wav")) return;
  // Paying comes before removal: if the gems are short, the popup stays open and the offer stands.
  if (!SpendGems(OfferPrice(nPopupType))) return Refuse("need_cash");

  RemovePopup(*this);
  if (nPopupType == POPUP_EVOLUTION_DONE) MakeSocksBtn();
  GetReward(false);
}

void Main::LeftButtonMain() {
  if (!TakePress(*this, "merge.wav")) return;
  // The host reports on one video at a time, so a second would take the first one's place.
  if (Helper().bVideoPlaying || !AdManager::HasVideoAd()) return Toast("ad_error");

  AdManager& ads = AdManager::getInstance();
  // videoFlag is a pointer to a member of AdManager, null for kinds without a video. It marks
  // which offer the video is for.
  if (const auto flag = KindOf(nPopupType).videoFlag) ads.*flag = true;
  offerOnVideo = LastOffer();
  // The amount is noted now, before the flag that offers these coins is cleared below.
  if (nPopupType == POPUP_OFFLINE_BONUS) offlineCoinsOnVideo = OfflineReward().coins;
  ads.ShowVideoAd(1);
  // Takes the offline coins off the table while the video runs. OfferOwedReward puts them back if
  // OFFLINE_Money is still above zero.
  if (nPopupType == POPUP_OFFLINE_BONUS || nPopupType == POPUP_BONUS)
    Progress().bOFFLINE_go = false;
  RemovePopup(*this);
}

}  // namespace grim
