/*
 * Decides what the player's bullet, laser and impact wave do to an enemy they touch. Bullet and
 * laser take the contact path of BulletBase, IsHitTarget and then HitTarget, while the wave
 * overrides the contact calls and goes through Enemyin instead.
 */
#include "battle/projectiles/player_bullet_ctrl.h"

#include "battle/player/player_ctrl.h"
#include "battle/projectiles/targets.h"
#include "battle/rounds/game_mgr.h"
#include "engine/animation/clip_player.h"
#include "engine/render/drawable.h"

namespace ringfall {
namespace {

constexpr float kPenetrateExtraSpeed = 10;
constexpr float kLaserSeconds = 1;

}  // namespace

void PlayerBulletCtrl::SetData(const ringfall::BulletData& data) {
  BulletBase::SetData(data);
  m_HasHitde = false;
  const GameMgr& game = *GameMgr::Instance();
  m_Render->material = m_TRender->material = data.IsPenetrate ? game.BlueMat : game.YellowMat;
  // Must follow the base call, which fills m_BulletData. Only this copy changes, so a speed of 20
  // becomes 30 here and stays 20 for the caller.
  if (data.IsPenetrate) m_BulletData.FlySpeed += kPenetrateExtraSpeed;
}

bool PlayerBulletCtrl::IsHitTarget(Collider& col) { return IsEnemy(col); }

void PlayerBulletCtrl::HitTarget(Collider& col) {
  // A bullet that touches two enemies at once hits only the first. A penetrating one never sets
  // the flag.
  if (m_HasHitde) return;
  // The direction runs from the player to the enemy, not along the bullet's flight.
  const Vec3 dir = DirectionTo(col, GameMgr::Instance()->GetPlayerPos());
  EnemyOf(col).HitByBullet(dir, GetNode().Position(), m_BulletData);
  if (m_BulletData.IsPenetrate) return;
  m_HasHitde = true;
  GetNode().Destroy();
}

void LaserCtrl::OnCreate() { m_Anim = GetNode().Get<ClipPlayer>(); }

void LaserCtrl::OnStart() {
  GetNode().DestroyAfter(kLaserSeconds);
  m_Anim->Play();
}

void LaserCtrl::OnConstrain() {
  GetNode().Place(GameMgr::Instance()->CurPlayerObj().GetNode().DrawnPosition());
}

void LaserCtrl::HitTarget(Collider& col) { EnemyOf(col).HitByLaser(m_BulletData.Dmg); }

void ImpactWaveCtrl::OnCreate() {
  m_Anim = GetNode().Get<ClipPlayer>();
  m_Col = GetNode().Get<Collider>();
  m_Col->SetKind(ColliderKind::Trigger);
}

void ImpactWaveCtrl::OnStart() { m_Anim->Play(); }

void ImpactWaveCtrl::Enemyin(Collider& col) {
  if (!IsEnemy(col)) return;
  EnemyOf(col).HitByImpact(DirectionTo(col, GetNode().Position()), m_BulletData.HitBack);
}

}  // namespace ringfall
