// Getting ready for a battle, and clearing it away again.

#include <fmt/core.h>

#include <array>
#include <utility>

#include "common/NuvrelCommon.h"
#include "data/Cycle.h"
#include "data/Prices.h"
#include "data/Records.h"
#include "data/Rewards.h"
#include "data/Tutorial.h"
#include "data/Waves.h"
#include "engine/Shield.h"
#include "scenes/main/Main.h"
#include "scenes/main/MonsterPictures.h"
#include "scenes/main/Notices.h"
#include "scenes/main/battle/BattleLooks.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// The x from which the line is built to the left: monsters 80 and 60 wide stand at 120 and 60.
constexpr float kFrontOfLine = 200;

// The board in small, by place id. START lies in the gap of the last row.
constexpr std::array<Vec2, 13> kPlaceIcons{{{4, 193},
                                            {106, 193},
                                            {208, 193},
                                            {310, 193},
                                            {412, 193},
                                            {56, 105},
                                            {158, 105},
                                            {260, 105},
                                            {362, 105},
                                            {4, 17},
                                            {106, 17},
                                            {310, 17},
                                            {412, 17}}};

// Emptying the list after the removal keeps a second call from touching pictures that are gone.
// `MakeBackdrop` counts on that, as it clears before it builds.
void RemoveBackdrop(Main& scene) {
  for (Node* picture : scene.vecBattleNode) {
    if (picture) picture->Remove();
  }
  scene.vecBattleNode.clear();
}

void MakeBackdrop(Main& scene) {
  const int wave = Progress().bBattleCnt;
  const float y = scene.nBottomGap + 280;
  RemoveBackdrop(scene);
  GameHelper::MakeBgMoveNot(scene, fmt::format("Background{}", TurnOf(wave, 4)),
                            scene.vecBattleNode, Z_BATTLE, y);
  GameHelper::MakeBgMove(scene, fmt::format("Bg_Game_0{}_ground.png", TurnOf(wave, 2)), 15s,
                         scene.vecBattleNode, Z_BATTLE, y);
}

std::shared_ptr<Label> BigCounter(int count) {
  return NumberLabel(std::to_string(count), Boxed(40, {120, 50}, {kBlack, 2}));
}

// Answers the count's label.
Label* AddKindCount(Node& plate, int kind, int tag, float x, int count) {
  auto& icon =
      plate.Add(ZombieIcon(kind), {.at = {x, 228}, .anchor = kLowerLeft, .z = 1, .tag = tag});
  const bool boss = kind == ZOMBIE_BOSS;
  icon.SetScale(boss ? 75 / icon.Height() : 0.7f);
  // `boss` is scaled to a height of 75 whatever its picture measures, so 150 becomes a scale of
  // 0.5, and its count is placed by half the width instead of by the bounds.
  const float right = boss ? x + icon.Width() / 2 + 6 : icon.Bounds().Right() + 3;
  return &PlaceAt(plate, NumberLabel(Times(count), {.size = 30}), {right, 230});
}

void AddWavePlate(Main& scene, Node& panel) {
  const WaveMix mix = MixOfWave(Progress().bBattleCnt);
  // These counters drive the fight as well as the labels. `SpawnWave` places as many normals and
  // dogs as they say and fills the rest of `kZombiesPerWave` with bosses, so the mix has to add up
  // to the total. Each death then takes one off its kind and one off the total.
  scene.nZombieCnt = kZombiesPerWave;
  scene.nNormalCnt = mix.normal;
  scene.nDogCnt = mix.dog;
  scene.nBossCnt = mix.boss;

  auto& plate = PlaceAt(panel, Picture("Battle_Bg1.png"), {0, panel.Height() - 196});
  plate.SetTag(TAG_BATTLE_PLATE);
  scene.pTotalLabel =
      &plate.Add(BigCounter(scene.nZombieCnt),
                 {.at = {panel.Width() / 2, plate.Height() - 3}, .anchor = kTopCentre});
  scene.pDogLabel = AddKindCount(plate, ZOMBIE_DOG, TAG_ICON_DOG, 40, mix.dog);
  scene.pNormalLabel = AddKindCount(plate, ZOMBIE_NORMAL, TAG_ICON_NORMAL, 210, mix.normal);
  scene.pBossLabel = AddKindCount(plate, ZOMBIE_BOSS, TAG_ICON_BOSS, 350, mix.boss);
}

// Queues the monster up behind those that stand ready already.
void EnlistMonster(Main& scene, const MonsterItem& item, int placeId) {
  const float right = scene.arMonsterBattle.empty()
                          ? kFrontOfLine
                          : scene.arMonsterBattle.back().pSprite->Position().x;
  const auto picture = MonsterPicture(item, 2);
  Sprite& sprite =
      PlaceAt(scene, picture, {right - picture->Width(), scene.nBottomGap + 450}, Z_BATTLE_UNIT);
  sprite.CascadeOpacity();
  AddLifeBar(sprite, "");
  GlowIfEvolved(sprite, item);
  // The tag matters: `MarchOrHalt` copies this loop's speed to the walk, so that legs and ground
  // covered keep pace when the battle speeds up.
  sprite.Run(MonsterLoop(item, 0.5s), TAG_ACT_BATTLE);

  Sprite& shadow = scene.Add(Picture("Shadow_Couple.png"),
                             {.at = sprite.Position(), .anchor = kMiddleLeft, .z = Z_BATTLE});
  shadow.SetScale({sprite.Width() / shadow.Width(), 1});
  for (Sprite* walker : {&sprite, &shadow}) {
    // The walk exists from the start but at speed 0, so the line stands still behind the START
    // button. `MarchOrHalt` sets the speed later and looks the motion up without a null check, so
    // sprite and shadow both need it under this tag.
    walker->Run(Forever(MoveBy({100, 0}, 1s)), TAG_ACT_WALK).SetSpeed(0);
  }
  // Full life is stored twice, as the maximum and as what is left. The place id leads from a dead
  // monster back to its icon on the panel.
  scene.arMonsterBattle.push_back({{LifeOf(item), LifeOf(item), AttackOf(item), false, &sprite},
                                   item.nMonId,
                                   placeId,
                                   &shadow});
}

// Monsters of open kinds fight; every other place is greyed.
void AddPlaceIcon(Main& scene, Node& panel, const PlaceItem& place, Vec2 corner) {
  // `FootOfStartButton` and `CountDeadMonster` find the icon again by this tag.
  auto& icon = PlaceAt(panel, Picture("PlaceBg.png", 0.9f), corner, 1);
  icon.SetTag(TAG_PLACE + place.nPlaceId);
  auto& basket = icon.Add(Picture("Main_Basket.png"), {.at = icon.Middle(), .tag = TAG_BASKET});
  // Empty places and gifts give null here and end up grey. A monster whose kind is not open yet is
  // still drawn on its icon, but does not enlist.
  const MonsterItem* item =
      place.bFull && !place.bGift ? Monsters().GetMonsterItem(place.nMonId) : nullptr;
  if (item) Monsters().MakeMonsterPlace(icon, *item, PlaceEntry::kPop, !item->bOpen);
  if (item && item->bOpen) return EnlistMonster(scene, *item, place.nPlaceId);
  GreyOut(&icon);
  GreyOut(&basket);
}

// The reduced layout pushes the panel's last row off the screen. There START takes the icon of the
// ninth place, which that layout's board does not have.
Vec2 FootOfStartButton(const Node& panel) {
  if (!Ads().Ad_Show_Ok) return {panel.Width() / 2, 20};
  return panel.Child(TAG_PLACE + kReducedPlaceCount + 1)->Bounds().At(kBottomCentre) + Vec2{0, 3};
}

// START covers the count of monsters until the fight begins.
void AddStartButton(Main& scene, Node& panel) {
  // Runs after the icons are placed: the list of fighters is complete by then, and the reduced
  // layout takes the button's position from one of the icons.
  scene.nMonsterCnt = static_cast<int>(scene.arMonsterBattle.size());
  const Vec2 foot = FootOfStartButton(panel);
  scene.pMonsterLabel = &panel.Add(BigCounter(scene.nMonsterCnt),
                                   {.at = foot - Vec2{0, 3}, .anchor = kBottomCentre, .z = 1});
  Menu& menu = AddMenu(panel, 1);
  menu.SetTag(TAG_BATTLE_START);
  auto& start =
      menu.Add(PictureButton("Battle_Start_Bt.png", [&scene] { scene.StartBattleReal(); }),
               {.at = foot, .anchor = kBottomCentre});
  CentreIn(start, TextLabel(Text("start", "START"), {.size = 22, .outline = {{70, 0, 0}, 2}}));
  if (TutorialStep() == TUTO_BATTLE) {
    scene.TutoCircle({foot.x, 50 + OnTallScreen(28)}, nullptr, true);
    scene.TutoTouch({foot.x, 55 + OnTallScreen(28)}, nullptr, true);
  }
}

void MakePanel(Main& scene) {
  auto& panel = PlaceAt(scene, Picture("BattleStstus.png"), {0, scene.nBottomGap - 95}, Z_BATTLE);
  panel.SetTag(TAG_BATTLE_PANEL);
  AddWavePlate(scene, panel);
  // Has to be empty before the icons are made, since `EnlistMonster` lines each newcomer up behind
  // the last entry.
  scene.arMonsterBattle.clear();
  // Place ids start at 1 and the table at 0: place 12 takes entry 11, at {310, 17}, just right of
  // the gap for START.
  for (int id = 1; id <= std::ssize(kPlaceIcons); ++id) {
    AddPlaceIcon(scene, panel, *Monsters().GetPlaceItem(id), kPlaceIcons[id - 1]);
  }
  AddStartButton(scene, panel);
}

void MakeTitleBar(Main& scene) {
  auto& bar = PlaceAt(scene, Picture("Battle_TitleBg.png"), {0, scene.nBottomGap + 670}, Z_BATTLE);
  bar.SetTag(TAG_BATTLE_TITLE);
  CentreIn(bar, TextLabel(WaveTitle(), {.size = 35, .outline = {kBlack, 2}}));
  Menu& menu = AddMenu(bar);
  // `StartBattleReal` removes the menu by this tag, so the cross can be pressed before the fight
  // but not during it.
  menu.SetTag(TAG_BATTLE_CLOSE);
  const auto close = PictureButton("Close_btn.png", [&scene] { scene.CloseBattle(); });
  menu.Add(close, {.at = {bar.Width() - close->Width(), bar.Height() / 2}})
      .Run(Pulse(1.5f, 1s, 1s));
}

// Sprites and shadows are children of the scene, not of the panel, so they need removing one by
// one. The dead are still listed and go here too. The lists are emptied last, as they hold the way
// to the sprites.
void RemoveUnits(Main& scene) {
  for (const MonsterBattleItem& monster : scene.arMonsterBattle) {
    monster.pSprite->Remove();
    monster.pShadow->Remove();
  }
  for (const ZombieItem& zombie : scene.arZombie) zombie.pSprite->Remove();
  scene.arMonsterBattle.clear();
  scene.arZombie.clear();
}

}  // namespace

// Everything that can turn the battle down comes before anything is built, and the payment comes
// last, so a refusal costs nothing.
void Main::StartBattle() {
  if (Monsters().GetMonsterCntOnPlace(false) < 1) return Refuse("not_cave");
  if (bBattleMode) return;
  // The wave fought last is collected first.
  if (OwedWave()) return OfferOwedReward();
  if (!SpendGems(kBattlePrice)) return Toast("need_cash");
  // Kept with the gem, so that a game that ends before the fight gives it back at its next start.
  Progress().bWaveGem = true;

  Click();
  if (TutorialStep() == TUTO_BATTLE) ClearHints();
  CancelDrag();
  // The heads-up layer lies in front of it and still answers.
  Add(Make<Shield>(), {.z = Z_BATTLE, .tag = TAG_BATTLE_SHIELD});
  // From here on a second call returns early and cannot charge again. `CloseBattle` does nothing
  // unless this is set.
  bBattleMode = true;
  MakeBackdrop(*this);
  MakePanel(*this);
  MakeTitleBar(*this);
}

void Main::ReturnBattleGem() {
  // Reads and clears the mark in one step, so that the same gem cannot be granted twice.
  if (std::exchange(Progress().bWaveGem, false)) Grant({.gems = kBattlePrice});
}

// Serves both ways out: leaving before START gives the gem back, while leaving a fight that has
// begun stops its timer and changes the music. The scenery and the units go in either case.
void Main::CloseBattle() {
  if (!bBattleMode) return;
  Click();
  RemoveChild(TAG_BATTLE_SHIELD);
  bBattleMode = false;
  if (bBattleStart) {
    // `StartBattleReal` returns at once while this is set, so the next battle could not begin
    // without the reset.
    bBattleStart = false;
    nBattleTime = 0;
    NuvrelCommon::PlayBackGround("main_go.mp3", true);
    StopAction(TAG_ACT_SPEED_UP);
  } else {
    // `StartBattleReal` clears the gem's mark, so a refund is due just on this path, where the
    // fight never began.
    ReturnBattleGem();
  }
  RemoveChild(TAG_BATTLE_TITLE);
  RemoveChild(TAG_BATTLE_PANEL);
  RemoveBackdrop(*this);
  RemoveUnits(*this);
}

}  // namespace grim
