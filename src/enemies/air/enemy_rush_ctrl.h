#pragma once

#include "enemies/big_enemy.h"
#include "enemies/enemy_data.h"

namespace engine {
class Disc;
class Line;
}  // namespace engine

namespace ringfall {

// The rusher: it turns to the player, draws a growing line, and dashes along it. Any knock-back
// ends a hint or a rush. Death does not: its beat goes on until the death clip ends, harmless, for
// a dead body neither moves nor touches. Its template needs "AtkUIHint" with "AtkLine" and "Disc",
// and the sprite "SprHolder/SprRender".
class EnemyRushCtrl : public EnemyObj {
 public:
  // Set on the template.
  EnemyRushData Data;

  void OnCreate() override;
  void OnStart() override;

  void HitedBack(Vec3 dir, float force) override;
  void EnImposeShake(float dur, Vec3 playerPos, bool shake) override;

  // The rush clip's event.
  void Rush();
  Tween SetRotaToTarget(Vec3 tarPos, float dur);

 protected:
  void InitData() override;

 private:
  Routine ConstentRush();
  Vec3 GetTarPso();
  void PlayHintAnim(Vec3 aim);
  void BreakOffAttack();

  // Where the coming rush ends.
  Vec3 m_RushDri;
  Handle<Node> m_AtkAnimObj;
  Handle<Line> m_AtkLine;
  Handle<Disc> m_AtkPosDisc;
  Tween m_Move, m_AtkHintAnim;
  Handle<SpriteView> m_Spr;
};

// The big rusher, which splits into three rushers.
class EnemyRushBigCtrl : public BigEnemy<EnemyRushCtrl> {
 protected:
  Brood GetBrood() const override;
};

}  // namespace ringfall
