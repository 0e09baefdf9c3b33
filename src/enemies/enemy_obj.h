#pragma once

#include <vector>

#include "battle/actors/mov_jumping_obj.h"
#include "battle/progression/bullet_data.h"
#include "engine/time/tween.h"

namespace engine {
class ParticleEmitter;
class SpriteView;
class StateMachine;
}  // namespace engine

namespace ringfall {

class PlayerCtrl;
struct EnemyAtrbs;

// The base of every enemy and boss: it tracks the player, reacts to hits, hurts by touch, pays
// out when killed, and dies. Its template needs the children "Eff" (the hit sparks) and "SprHolder"
// (what the shakes move); a state machine, if there is one, must answer the trigger "Dead" with a
// clip that ends by calling OnAnimEvent_Dead. A dead enemy takes no more hits.
class EnemyObj : public MovJumpingObj {
 public:
  // As of the last frame step.
  Vec3 CurPos;
  // What a touch costs the player.
  float HitDmg = 1;
  int ExpNum = 1;

  // --- Queries and steps (enemy_obj.cpp) ---

  void OnCreate() override;
  void OnFrame() override;
  void OnContact(Collider& other) override;
  void OnDestroy() override { ChackDesUIitem(); }

  // Neither pushed about nor frozen by the player. It does not look at death.
  bool CanAct() const;
  bool IsDead() const { return m_IsDead; }
  virtual bool NearPlayer() const;

  // --- Hits and pushes (enemy_obj.cpp) ---

  // `dir` is the unit vector toward the enemy.
  virtual void HitByBullet(Vec3 dir, Vec3 hitPos, const BulletData& data);
  void HitByLaser(float dmg);
  void HitByImpact(Vec3 dir, float force) { HitedBack(dir, force); }
  // Any touch by the player, curled up or not.
  virtual void HitByPlayerBall(PlayerCtrl& player);

  virtual void HitedBack(Vec3 dir, float force);
  // Pushes it away from the player and, with `shake`, stuns it for `dur` seconds.
  virtual void EnImposeShake(float dur, Vec3 playerPos, bool shake);
  virtual void HitShake();
  void HitShake(Vec3 dir);
  void HitBackEff(Vec3 dir);

  // --- Carriers, kills and death (enemy_obj_death.cpp) ---

  void SetAppendHealitem();
  void SetAppendExpitem();

  void ChackDead();
  // What every rewarded kill starts with: the kill count and the experience.
  virtual void KilledByPlayer();
  virtual void KilledByBullet();
  void KilledByPlayerBall();
  void KilledByTouchPlayer();

  // Starts the death sequence, once.
  virtual void OnDead();
  virtual void OnAnimEvent_Dead();
  // Removes it at once and without reward. The caller owns the list of enemies.
  virtual void OnDesSelf();

 protected:
  // Takes over the hit points, the touch damage and the experience.
  void CopyAtrbs(const EnemyAtrbs& record);
  void ChackDesUIitem();
  // Goes with a bang, and returns the blast effect.
  Node& Burst();

  // May be absent.
  Handle<StateMachine> m_Anim;
  // The player's position as of the last frame step; zero before the first.
  Vec3 m_TarPos;
  Handle<ParticleEmitter> m_HitEff;
  Handle<Node> m_RenderTrans;
  Tween m_HitBackTwn;
  // A knock-back or a stun is running.
  bool m_Shaking = false;
  bool m_IsDead = false;

 private:
  std::vector<Vec3> GetShakePoses(Vec3 center, Vec3 dir) const;
  Tween Push(Vec3 offset);
  void RecentreRender();
  void AttachIcon();
  void ChackShowHealitem();
  void ChackShowExpitem();

  bool m_CanSpownItem = false;
  bool m_CanSpownMoreExp = false;
  Handle<SpriteView> m_AppendUIitem;
};

}  // namespace ringfall
