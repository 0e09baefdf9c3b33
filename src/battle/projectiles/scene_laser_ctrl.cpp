/*
 * Moves a falling hazard through two phases, chosen by m_Drop. Aim follows the player's x until
 * its timer is full, then leaves the hazard where it is; Fall takes it down and finally destroys
 * it. The clip's event starts the fall, not the timer, and contacts count in both phases.
 */
#include "battle/projectiles/scene_laser_ctrl.h"

#include "battle/player/player_ctrl.h"
#include "battle/projectiles/targets.h"
#include "battle/rounds/game_mgr.h"
#include "enemies/enemy_blt_ctrl.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"

namespace ringfall {
namespace {

constexpr float kDamage = 4;
constexpr float kKnockBack = 5;
constexpr float kFallSpeed = 40;
constexpr float kGoneBelowY = -8;

}  // namespace

void SceneLaserCtrl::OnCreate() { m_Col = GetNode().Get<BoxCollider>(); }

void SceneLaserCtrl::OnStart() { SetData({kDamage, kKnockBack, 0, 0, false}); }

void SceneLaserCtrl::OnPhysicsStep() { m_Drop ? Fall() : Aim(); }

void SceneLaserCtrl::Aim() {
  // The gauge serves as a clock in seconds: with steps of 0.02 it fills to 1.2 after about 60, and
  // x is then no longer updated.
  if (Clock::Covers(m_AimSkill.CurNum, m_AimSkill.MaxNum)) return;
  const float playerX = GameMgr::Instance()->GetPlayerPos().x;
  GetNode().SetPosition(Extenstion::SetX(GetNode().Position(), playerX));
  m_AimSkill.CurNum += Clock::Delta();
}

void SceneLaserCtrl::Fall() {
  static const LayerMask kFloor = Layers({Const::ColLayer::Floor});
  const Vec3 position = GetNode().Position();
  const bool inFloor = Physics::OverlapBox(position.XY(), m_Col->Size(), kFloor);
  // Both conditions are needed: below -8 the hazard goes only while its box still overlaps the
  // floor.
  if (inFloor && position.y < kGoneBelowY) return GetNode().Destroy();
  GetNode().Translate(kDown * ((inFloor ? kSinkSpeed : kFallSpeed) * Clock::Delta()));
}

// Replaces the base handling, so IsHitTarget and HitTarget play no part here.
void SceneLaserCtrl::OnContact(Collider& col) {
  Node& other = col.GetNode();
  if (other.HasTag(Const::Tag::Player)) {
    GameMgr::Instance()->CurPlayerObj().TakeDmg(m_BulletData.Dmg, GetNode().Position().x);
  } else if (IsEnemy(col)) {
    EnemyOf(col).OnDesSelf();
  } else if (Extenstion::IsSameLayer(other, Const::ColLayer::EnemyBlt)) {
    other.Get<EnemyBltCtrl>().OnDead();
  }
}

}  // namespace ringfall
