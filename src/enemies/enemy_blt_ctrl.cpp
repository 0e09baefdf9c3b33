/*
 * Runs the life of an enemy's bullet and of the grenade built on it. SetData stores the record and
 * starts the timer, and whether the time runs out or something is touched first, the end goes
 * through OnDead, which shows the burst, destroys the node and takes the bullet off GameMgr's
 * list. A grenade needs SetData before AddForce, which reads the stored speed.
 */
#include "enemies/enemy_blt_ctrl.h"

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "enemies/ball_bounce.h"
#include "engine/render/drawable.h"
#include "engine/time/tweens.h"
#include "foundation/extenstion.h"

namespace ringfall {
namespace {

constexpr float kSwollenGrenadeScale = 0.68f;
constexpr float kGrenadeTurnSeconds = 0.2f;

}  // namespace

void EnemyBltCtrl::SetData(const ringfall::BulletData& data) {
  m_BulletData = data;
  m_BMode = m_BRender->GetNode().Parent();
  // Without a lifetime there is no timer and no shrinking, and the division below is never by
  // zero.
  if (data.SelfDesTime <= 0) return;
  // A life of 4 seconds loses 0.05 a second: y is 0.15 after the first and reaches 0 as the timer
  // fires.
  multi = DftModeY / data.SelfDesTime;
  OnDesUpDate(0);
  m_DesTimer = Timer::After(
      *this, data.SelfDesTime, [this] { OnDead(); }, [this](float t) { OnDesUpDate(t); });
}

void EnemyBltCtrl::OnDesUpDate(float t) {
  const float y = (m_BulletData.SelfDesTime - t) * multi;
  m_BMode->SetLocalScale(Extenstion::SetY(m_BMode->LocalScale(), y));
}

void EnemyBltCtrl::SetCanPlayerHit() {
  m_CanHit = true;
  m_BRender->material = GameMgr::Instance()->YellowMat;
}

void EnemyBltCtrl::OnContact(Collider& col) {
  if (Extenstion::IsSameLayers(col.GetNode(), {Const::ColLayer::Floor, Const::ColLayer::Wall})) {
    OnDead();
  } else {
    BulletBase::OnContact(col);
  }
}

bool EnemyBltCtrl::IsHitTarget(Collider& col) { return col.GetNode().HasTag(Const::Tag::Player); }

void EnemyBltCtrl::HitTarget(Collider& col) {
  auto& player = col.GetNode().Get<PlayerCtrl>();
  // A hittable bullet deals no damage through TakeDmg; its touch counts as a hit by the player
  // instead. It bursts either way.
  if (m_CanHit) {
    HitByPlayerBall(player);
  } else {
    player.TakeDmg(m_BulletData.Dmg, GetNode().Position().x);
  }
  OnDead();
}

void EnemyBltCtrl::HitByPlayerBall(PlayerCtrl& player) {
  bool ball = false;
  if (player.HitEnemy(GetNode().Position(), m_BulletData.Dmg, ball) && ball) BounceBall(player);
}

void EnemyBltCtrl::OnDead() {
  // A contact and the timer, or two contacts, can both end the same bullet; the burst and the
  // removal must happen once.
  if (IsDestroyed()) return;
  GameMgr::Instance()->ShowEnBltBlastEff(GetNode().Position());
  WaitDead();
  GameMgr::Instance()->RemoveEnemyBullet(*this);
}

void EnemyBltCtrl::WaitDead() {
  m_DesTimer.Cancel();
  GetNode().Destroy();
}

void EnemyGrenBltCtrl::SetData(const ringfall::BulletData& data) {
  m_BulletData = data;
  // Scales the body itself, where a plain bullet scales the body's parent.
  m_BMode = m_BRender->GetNode();
  if (data.SelfDesTime > 0) {
    m_DesTimer = Timer::After(*this, data.SelfDesTime, [this] { OnDead(); });
  }
  ScaleTo(*m_BMode, kSwollenGrenadeScale, data.SelfDesTime);
}

void EnemyGrenBltCtrl::InitComponent() {
  m_Rb2D = GetNode().Get<Body>();
  m_RenderTrans = GetNode().Find("Render");
}

void EnemyGrenBltCtrl::AddForce(Vec3 dir) {
  // The handles are looked up only here, so m_RenderTrans stays empty until the throw.
  InitComponent();
  m_Rb2D->AddImpulse(dir.XY() * m_BulletData.FlySpeed);
  SpinBy(*m_RenderTrans, 360, kGrenadeTurnSeconds).WithEase(Ease::Linear).WithLoops(kForever);
}

void EnemyGrenBltCtrl::OnDead() {
  // The spin loops forever and has to be stopped before the node goes. The check covers a grenade
  // that was never thrown.
  if (m_RenderTrans) m_RenderTrans->KillTweens();
  EnemyBltCtrl::OnDead();
}

}  // namespace ringfall
