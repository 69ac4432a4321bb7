// The fight: two lines walk into each other, and whatever touches trades a hit on every step.

#include <algorithm>

#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "data/Rewards.h"
#include "data/Tutorial.h"
#include "data/Waves.h"
#include "scenes/main/Main.h"
#include "scenes/main/battle/BattleLooks.h"
#include "ui/Layout.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr float kStopLine = 200;
constexpr float kZombiePace = 200;  // Points a second.
constexpr float kSlowest = 0.4f;
constexpr float kFastest = 10;
constexpr int kTimeLimit = 15;  // In steps of two seconds.

void Walk(Sprite& zombie, float pace) {
  zombie.StopAction(TAG_ACT_ZOMBIE_MOVE);
  zombie.Run(Forever(MoveBy({pace, 0}, 1s)), TAG_ACT_ZOMBIE_MOVE);
}

// The sprite gets no tag: among the scene's children, small numbers name popups.
float MakeZombie(Main& scene, int family, int kind, float x) {
  Sprite& sprite = PlaceAt(scene, ZombiePicture(family),
                           {x, scene.nBottomGap + 440 + OnTallScreen(50)}, Z_BATTLE_UNIT);
  sprite.CascadeOpacity();
  AddLifeBar(sprite, "zombie_");
  Walk(sprite, -kZombiePace);
  const auto [life, attack] = StrengthOfZombie(family, Progress().bBattleCnt);
  scene.arZombie.push_back({{life, life, attack, false, &sprite}, kind});
  return sprite.Width();
}

// One gapless row from the right edge on: normals scattered among the dogs, the bosses last.
void SpawnWave(Main& scene) {
  int normals = scene.nNormalCnt;
  int dogs = scene.nDogCnt;
  float x = scene.Width();
  for (int i = 0; i < kZombiesPerWave; ++i) {
    if (normals > 0 && (NuvrelCommon::GetRandom(1, 10) > 7 || dogs == 0)) {
      --normals;
      x += scene.MakeZombieNormal(ZOMBIE_NORMAL, x);
    } else if (dogs > 0) {
      --dogs;
      x += scene.MakeZombieDog(ZOMBIE_DOG, x);
    } else {
      x += scene.MakeZombieBoss(ZOMBIE_BOSS, x);
    }
  }
}

// The living walk together until the first of them is past the stop line.
void MarchOrHalt(Main& scene) {
  bool wayClear = true;
  for (const MonsterBattleItem& monster : scene.arMonsterBattle) {
    if (monster.bDie) continue;
    wayClear = wayClear && monster.pSprite->Position().x <= kStopLine;
    const Playback* pace = monster.pSprite->FindAction(TAG_ACT_BATTLE);
    const float speed = !wayClear ? 0 : pace ? pace->Speed() : 1;
    monster.pSprite->FindAction(TAG_ACT_WALK)->SetSpeed(speed);
    monster.pShadow->FindAction(TAG_ACT_WALK)->SetSpeed(speed);
  }
}

void ChangeBattleSpeed(Main& scene, float change) {
  const auto adjust = [change](const Node* node, int tag) {
    Playback* motion = node ? node->FindAction(tag) : nullptr;
    if (motion) motion->SetSpeed(std::clamp(motion->Speed() + change, kSlowest, kFastest));
  };
  for (const Node* picture : scene.vecBattleNode) adjust(picture, TAG_ACT_BG_MOVE);
  for (const ZombieItem& zombie : scene.arZombie) adjust(zombie.pSprite, TAG_ACT_ZOMBIE_MOVE);
  for (const MonsterBattleItem& monster : scene.arMonsterBattle)
    adjust(monster.pSprite, TAG_ACT_BATTLE);
  MarchOrHalt(scene);
}

// A zombie that got past every monster comes back at them from behind.
void TurnBackStrays(Main& scene) {
  for (const ZombieItem& zombie : scene.arZombie) {
    Sprite& sprite = *zombie.pSprite;
    if (zombie.bDie || sprite.Position().x >= 0) continue;
    sprite.SetFlipped(true);
    sprite.SetPosition({1, sprite.Position().y});
    Walk(sprite, kZombiePace);
  }
}

// The zombie strikes back even when the blow kills it.
void TradeHits(Main& scene, MonsterBattleItem& monster, ZombieItem& zombie) {
  const bool critical = Monsters().IsCriticalAtk();
  scene.ZombieDamageDo(zombie, monster.nAtk * (critical ? kCriticalFactor : 1), critical);
  if (!zombie.bDie) scene.DecreaseSpeedForBattle();
  scene.MonsterDamageDo(monster, zombie.nAtk);
}

bool IsFighting(const Main& scene) {
  return scene.bBattleMode && scene.bBattleStart && !scene.bBattleOver;
}

// Everybody stands where they are; what is dying still dies.
void HaltTheField(Main& scene) {
  scene.StopAction(TAG_ACT_SPEED_UP);
  for (const ZombieItem& zombie : scene.arZombie) {
    if (!zombie.bDie) zombie.pSprite->StopAction(TAG_ACT_ZOMBIE_MOVE);
  }
  for (const MonsterBattleItem& monster : scene.arMonsterBattle) {
    if (monster.bDie) continue;
    monster.pSprite->FindAction(TAG_ACT_WALK)->SetSpeed(0);
    monster.pShadow->FindAction(TAG_ACT_WALK)->SetSpeed(0);
  }
}

void FightWhatIsInReach(Main& scene, MonsterBattleItem& monster) {
  const Sprite& sprite = *monster.pSprite;
  const Rect reach{sprite.Position() + Vec2{0, 5}, {sprite.Width() - 20, sprite.Height() / 2}};
  for (ZombieItem& zombie : scene.arZombie) {
    if (monster.bDie) return;
    if (!zombie.bDie && reach.Meets(zombie.pSprite->Bounds())) TradeHits(scene, monster, zombie);
  }
}

}  // namespace

float Main::MakeZombieNormal(int kind, float x) {
  return MakeZombie(*this, ZOMBIE_NORMAL, kind, x);
}

float Main::MakeZombieDog(int kind, float x) { return MakeZombie(*this, ZOMBIE_DOG, kind, x); }

float Main::MakeZombieBoss(int kind, float x) { return MakeZombie(*this, ZOMBIE_BOSS, kind, x); }

void Main::StartBattleReal() {
  if (bBattleStart) return;
  if (TutorialStep() == TUTO_BATTLE) ClearHints();
  nBattleTime = 0;
  bBattleStart = true;
  bBattleOver = false;
  // The gem is the fight's now. A game that ends while the fight is undecided has lost the wave;
  // from its last blow it is owed as it was decided (`BattleStep`).
  Progress().bWaveGem = false;
  OweWave(false);
  Click();
  NuvrelCommon::PlayBackGround("battle.mp3", true);
  Child(TAG_BATTLE_PANEL)->RemoveChild(TAG_BATTLE_START);
  Child(TAG_BATTLE_TITLE)->RemoveChild(TAG_BATTLE_CLOSE);
  SpawnWave(*this);
  Run(Every(1s, [this] { IncreaseSpeedForBattle(); }), TAG_ACT_SPEED_UP);
}

void Main::BattleStep() {
  if (!IsFighting(*this)) return;
  MarchOrHalt(*this);
  if (nMonsterCnt > 0) TurnBackStrays(*this);
  for (MonsterBattleItem& monster : arMonsterBattle) FightWhatIsInReach(*this, monster);
  // Owed as decided from the last blow on, though the result shows a little later, or once a
  // popup that covers the field has gone.
  if (IsWaveDecided(nMonsterCnt, nZombieCnt)) OweWave(IsWaveWon(nMonsterCnt, nZombieCnt));
}

void Main::IncreaseSpeedForBattle() { ChangeBattleSpeed(*this, 0.3f); }

void Main::DecreaseSpeedForBattle() { ChangeBattleSpeed(*this, -0.5f); }

void Main::CheckBattleTime() {
  if (!IsFighting(*this) || IsPopupUp()) return;
  if (++nBattleTime < kTimeLimit && !IsWaveDecided(nMonsterCnt, nZombieCnt)) return;
  BattleEnd();
}

// The result is decided here, once, in place of the loss owed since the start or the result owed
// since the last blow: from its popup on the fight is over, whatever the popup's video or the
// game's end does to the popup. Under another popup there is no room for it, and the clock ends the
// fight once that one has gone.
void Main::BattleEnd() {
  if (!IsFighting(*this) || IsPopupUp()) return;
  bBattleOver = true;
  bBattleWin = IsWaveWon(nMonsterCnt, nZombieCnt);
  HaltTheField(*this);
  OweWave(bBattleWin);
  ShowPopupForMain(POPUP_BATTLE_RESULT);
}

}  // namespace grim
