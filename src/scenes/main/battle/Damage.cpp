// What a hit does to a zombie or a monster, and how they die.

#include <algorithm>

#include "common/NuvrelCommon.h"
#include "data/Waves.h"
#include "scenes/main/Main.h"
#include "scenes/main/battle/BattleLooks.h"
#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// Above the units and below the popups.
constexpr int Z_BATTLE_EFFECT = Z_BATTLE_UNIT + 1;

// How a thrown number is drawn. The size still goes through `Scaled` before use.
struct NumberLook {
  float size;
  Colour colour;
  Colour outline;
};
constexpr NumberLook kZombieHit{11, {200, 255, 200}, kBlack};
constexpr NumberLook kCriticalHit{15, {255, 0, 0}, kWhite};
constexpr NumberLook kMonsterHit{12, {200, 200, 255}, kBlack};

// Backwards, for those who walk to the left and to the right.
constexpr float kZombieBack = 1;
constexpr float kMonsterBack = -1;

float Chance(int least, int most) {
  return static_cast<float>(NuvrelCommon::GetRandom(least, most));
}

// Takes the damage off and updates the bar, but starts no death; the callers look at `bDie` for
// that. Life is held at 0 from below, and the bar's share stays between 0 and 1: 30 damage to a
// unit with 100 of 100 leaves 70 and a bar scaled to 0.7.
void LoseLife(Fighter& unit, double damage) {
  unit.nHp -= damage;
  // Written as a negation so that a life that is not a number counts as dead too.
  unit.bDie = !(unit.nHp > 0);
  if (unit.bDie) unit.nHp = 0;

  Node& frame = *unit.pSprite->Child(TAG_HP_BG);
  if (damage > 0) frame.SetOpacity(kOpaque);
  const double share = unit.bDie ? 0 : unit.nHp < unit.nMaxHp ? unit.nHp / unit.nMaxHp : 1;
  frame.Child(TAG_HP_BAR)->Run(ScaleTo({share, 1}, 0.1s));
}

// The number is a child of the unit and removes itself when its jump ends. A monster's hit with a
// random 5 flies 35 points to the left and lands half the unit's height lower. Damage of zero
// throws nothing.
void ThrowNumber(Sprite& unit, double damage, const NumberLook& look, float back, float distance) {
  if (!(damage > 0)) return;
  const Vec2 flight{back * (distance + Chance(1, 20)), -unit.Height() / 2};
  const TextStyle style{
      .size = Scaled(look.size), .colour = look.colour, .outline = {look.outline, 1}};
  CentreAcross(unit, NumberLabel(NuvrelCommon::TransNumberPostfix(damage), style),
               unit.Height() + 7, 11000)
      .Run(Sequence(EaseOut(JumpBy(flight, 30 + Chance(1, 20), 0.4s)),
                    CallOn(Main::RemoveFromParent)));
}

void AnnounceCritical(Main& scene, const Sprite& zombie) {
  TextStyle style = Boxed(Scaled(15), {150, 53}, {{255, 0, 0}, 2});
  style.colour = {255, 255, 0};
  // Added to the scene rather than to the zombie, so the word stays where the blow fell while the
  // zombie is knocked back.
  scene
      .Add(NumberLabel("Critical!", style),
           {.at = zombie.Bounds().Centre(), .z = Z_BATTLE_EFFECT, .opacity = 0})
      .Run(Sequence(Together(FadeIn(0.3s), MoveBy({0, 10}, 0.3s)), FadeOut(0.2s),
                    CallOn(Main::RemoveFromParent)));
}

void Flash(Sprite& unit) {
  unit.Run(Sequence(TintTo({250, 100, 100}, 0.1s), Wait(0.1s), TintTo(kWhite, 0.1s)));
}

// It staggers back, returns a little further than it came from, and then stands.
void KnockBack(Sprite& zombie) {
  // The speed is read before the stop, because the motion that holds it ends there. The new motion
  // takes over both speed and tag, so `ChangeBattleSpeed` still reaches it. With no motion
  // running, 2 is used.
  const Playback* walk = zombie.FindAction(TAG_ACT_ZOMBIE_MOVE);
  const float speed = walk ? walk->Speed() : 2;
  zombie.StopAction(TAG_ACT_ZOMBIE_MOVE);
  // 100 back and 105 forward gain 5 points to the left for each full stagger, which brings the
  // zombie into reach again.
  zombie.Run(Sequence(EaseOut(MoveBy({100, 0}, 0.15s)), MoveBy({-105, 0}, 1s)), TAG_ACT_ZOMBIE_MOVE)
      .SetSpeed(speed);
}

void CountDown(int& count) { count = std::max(count - 1, 0); }

void CountKind(const Main& scene, int& count, Label& label, int iconTag) {
  CountDown(count);
  label.SetText(Times(count));
  if (count > 0) return;
  // At zero the icon is greyed on the plate. The path runs through the panel by tags, so the panel
  // must still stand while zombies die.
  GreyOut(scene.Child(TAG_BATTLE_PANEL)->Child(TAG_BATTLE_PLATE)->Child(iconTag));
  label.SetOpacity(200);
}

void CountDeadZombie(Main& scene, int kind) {
  switch (kind) {
    case ZOMBIE_NORMAL:
      CountKind(scene, scene.nNormalCnt, *scene.pNormalLabel, TAG_ICON_NORMAL);
      break;
    case ZOMBIE_DOG: CountKind(scene, scene.nDogCnt, *scene.pDogLabel, TAG_ICON_DOG); break;
    default: CountKind(scene, scene.nBossCnt, *scene.pBossLabel, TAG_ICON_BOSS);
  }
  CountDown(scene.nZombieCnt);
  scene.pTotalLabel->SetText(std::to_string(scene.nZombieCnt));
}

// Takes the monster off the count and greys what its place's icon holds, the basket and the
// picture.
void CountDeadMonster(Main& scene, int placeId) {
  CountDown(scene.nMonsterCnt);
  scene.pMonsterLabel->SetText(std::to_string(scene.nMonsterCnt));
  const Node& icon = *scene.Child(TAG_BATTLE_PANEL)->Child(TAG_PLACE + placeId);
  GreyOut(icon.Child(TAG_BASKET));
  GreyOut(icon.Child(TAG_MONSTER_SPRITE));
}

// A hop backwards, then the explosion while the sprite fades.
Action Death(Vec2 hop, Seconds duration, std::function<void()> explode) {
  // `explode` runs when the hop has landed, before the fade begins.
  return Sequence(JumpBy(hop, 2, duration), Call(std::move(explode)), FadeOut(0.2s));
}

void KillZombie(Main& scene, const ZombieItem& zombie) {
  Sprite& sprite = *zombie.pSprite;
  if (zombie.nKind == ZOMBIE_BOSS) Sound("hit.wav");
  // Counting comes first, since the test for the last zombie below reads the new total.
  CountDeadZombie(scene, zombie.nKind);
  Action death = Death({kZombieBack * Chance(1, 10), 0}, 0.1s,
                       [&scene, &sprite] { scene.DieZombieAni(sprite); });
  // The last zombie carries the end of the battle in its own sequence, a second after it has
  // faded.
  if (scene.nZombieCnt == 0) death = Sequence(death, After(1s, [&scene] { scene.BattleEnd(); }));
  // Clears the shuffle, the stagger and any flash. It has to come before the death is run, or it
  // would stop that as well.
  sprite.StopAllActions();
  // A flash that was cut short would leave it red.
  sprite.SetTint(kWhite);
  sprite.Run(death);
}

void KillMonster(Main& scene, const MonsterBattleItem& monster) {
  Sprite& sprite = *monster.pSprite;
  Sound("detroy.mp3");
  CountDeadMonster(scene, monster.nPlaceId);
  const Vec2 hop{kMonsterBack * Chance(1, 10), 0};
  Action death = Death(hop, 0.4s, [&scene, &sprite] { scene.DieMonsterAni(sprite); });
  // Where the last zombie fell with it, that zombie's end comes after.
  if (scene.nMonsterCnt == 0 && scene.nZombieCnt > 0) {
    death = Sequence(death, After(0.5s, [&scene] { scene.BattleEnd(); }));
  }
  sprite.StopAllActions();
  sprite.Run(death);
  monster.pShadow->StopAllActions();
  monster.pShadow->Run(Sequence(MoveBy(hop, 0.4s), FadeOut(0.2s)));
}

}  // namespace

void Main::ZombieDamageDo(ZombieItem& zombie, double damage, bool critical) {
  Sprite& sprite = *zombie.pSprite;
  LoseLife(zombie, damage);
  ThrowNumber(sprite, damage, critical ? kCriticalHit : kZombieHit, kZombieBack, 20);
  if (critical && damage > 0) AnnounceCritical(*this, sprite);
  // Returns before the stagger and the flash: either would run on top of the death that has just
  // been started.
  if (zombie.bDie) return KillZombie(*this, zombie);
  KnockBack(sprite);
  Flash(sprite);
}

void Main::MonsterDamageDo(MonsterBattleItem& monster, double damage) {
  LoseLife(monster, damage);
  ThrowNumber(*monster.pSprite, damage, kMonsterHit, kMonsterBack, 30);
  if (monster.bDie) KillMonster(*this, monster);
  // Flashes the dying too, and has to follow `KillMonster`, whose stop of all actions would
  // otherwise cut the flash short and leave the tint.
  Flash(*monster.pSprite);
}

void Main::DieZombieAni(const Node& sprite) { DestroyAni(sprite.Position(), sprite.GetSize()); }

void Main::DieMonsterAni(const Node& sprite) { DestroyAni(sprite.Position(), sprite.GetSize()); }

void Main::DestroyAni(Vec2 position, Size size) {
  auto& explosion = Add(Picture("explosion_1_00.png"),
                        {.at = position + size.At(kCentre), .z = Z_BATTLE_EFFECT, .opacity = 50});
  // Fits the explosion to the width of the fallen: a picture 200 wide over a sprite 100 wide is
  // drawn at 0.5.
  explosion.SetScale(size.width / explosion.Width());
  explosion.Run(Sequence(FadeIn(0.4s), FadeOut(0.2s)));
  // Runs beside the fade above, and its end removes the node, whatever is left of the fade.
  explosion.Run(
      Sequence(Animate(Frames("explosion_1_", 0, 7, 2), 0.075s), CallOn(RemoveFromParent)));
}

}  // namespace grim
