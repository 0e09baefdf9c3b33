/*
 * Turns contacts, bullets, lasers and the player's touch into damage, knock-back and shaking. The
 * hit handlers return at once for a dead enemy, take the hit points next and decide about death
 * last. Knock-backs move the rigid body while shakes move only the render child, so both can run
 * together. m_Shaking is the lock between them: Push sets it, the callback that its caller
 * attaches clears it, and CanAct reads it.
 */
#include "enemies/enemy_obj.h"

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "enemies/ball_bounce.h"
#include "enemies/enemy_data.h"
#include "engine/animation/particles.h"
#include "engine/animation/state_machine.h"
#include "engine/time/tweens.h"
#include "foundation/audio/sound_mgr.h"

namespace ringfall {
namespace {

constexpr float kNearDistance = 0.2f;
constexpr float kBladeDmg = 2;
constexpr float kTouchDmg = 10;

constexpr float kPushSeconds = 0.2f;
constexpr float kImposeDistance = 3;

constexpr Shake kHitShake{.seconds = 0.25f, .strength = 0.2f, .vibrato = 40};
constexpr float kStunStrength = 0.15f;
constexpr float kRecoilSeconds = 0.2f;
constexpr float kRecoilReach = 0.5f;
constexpr float kRecoilSwings[] = {1, -0.6f, 0.6f, -0.2f, 0.1f, 0};

}  // namespace

void EnemyObj::OnCreate() {
  MovJumpingObj::OnCreate();
  m_HitEff = GetNode().Find("Eff").Get<ParticleEmitter>();
  m_RenderTrans = GetNode().Find("SprHolder");
  m_Anim = GetNode().TryGet<StateMachine>();
  CurPos = Position();
}

void EnemyObj::CopyAtrbs(const EnemyAtrbs& record) {
  SetMaxHP(record.MaxHP);
  HitDmg = record.HitDmg;
  ExpNum = record.GiveExp;
}

void EnemyObj::OnFrame() {
  m_TarPos = GameMgr::Instance()->GetPlayerPos();
  CurPos = Position();
}

bool EnemyObj::CanAct() const { return !m_Shaking && !PlayerCtrl::StopEns; }

bool EnemyObj::NearPlayer() const { return std::abs(Position().x - m_TarPos.x) < kNearDistance; }

void EnemyObj::OnContact(Collider& other) {
  if (m_IsDead) return;
  if (other.GetNode().HasTag(Const::Tag::Blade)) {
    SetCurHP(CurHP() - kBladeDmg);
    ChackDead();
  } else if (other.GetNode().HasTag(Const::Tag::Player)) {
    HitByPlayerBall(other.GetNode().Get<PlayerCtrl>());
  }
}

void EnemyObj::HitByBullet(Vec3 dir, Vec3 /*hitPos*/, const BulletData& data) {
  if (m_IsDead) return;
  TakeDmg(data.Dmg);
  HitedBack(dir, data.HitBack);
  HitBackEff(dir);
  HitShake(dir);
  ChackDead();
  SoundMgr::Instance()->PlaySound("ENHIT");
}

void EnemyObj::HitByLaser(float dmg) {
  if (m_IsDead) return;
  TakeDmg(dmg);
  HitShake();
  ChackDead();
}

void EnemyObj::HitByPlayerBall(PlayerCtrl& player) {
  bool ball = false;
  // The death test comes first, so a dead enemy does not reach HitEnemy with its HitDmg. A false
  // result ends the touch before the enemy loses anything.
  if (m_IsDead || !player.HitEnemy(Position(), HitDmg, ball)) return;
  if (ball) BounceBall(player);

  TakeDmg(kTouchDmg);
  // Survivors only shake. A kill by the ball pays the full reward, while a kill by plain touch
  // pays none.
  if (CurHP() > 0) {
    HitShake();
    HitBackEff((Position() - m_TarPos).Normalized());
  } else if (ball) {
    KilledByPlayerBall();
  } else {
    KilledByTouchPlayer();
  }
}

void EnemyObj::HitedBack(Vec3 dir, float force) {
  // A zero force must leave before Push, which would lock the enemy for a move to where it already
  // stands. A push during another one is dropped, not queued.
  if (m_IsDead || force == 0 || m_Shaking) return;
  Push(dir * force).WithEase(Ease::OutCirc).OnComplete([this] { m_Shaking = false; });
}

void EnemyObj::EnImposeShake(float dur, Vec3 playerPos, bool shake) {
  if (m_Shaking || m_IsDead) return;
  const Vec3 away = (Position() - playerPos).Normalized();
  // This goes through the virtual HitedBack, so a kind that overrides it decides what happens; the
  // stun below calls Push directly.
  if (!shake) return HitedBack(away, kImposeDistance);

  // The push takes 0.2 seconds but leaves the lock set until the shake ends. A stun of 2 seconds
  // therefore keeps CanAct false for 1.8 seconds after the move.
  Push(away * kImposeDistance);
  const Shake stun{.seconds = dur, .strength = kStunStrength, .vibrato = kHitShake.vibrato};
  ShakePosition(*m_RenderTrans, stun).OnComplete([this] {
    RecentreRender();
    m_Shaking = false;
  });
}

// The caller says when the shaking ends.
Tween EnemyObj::Push(Vec3 offset) {
  m_Shaking = true;
  // The old tween must go first, or two of them would set the position of one body.
  m_HitBackTwn.Kill();
  return m_HitBackTwn = m_Rb2D->MoveTo((Position() + offset).XY(), kPushSeconds);
}

void EnemyObj::HitBackEff(Vec3 dir) {
  m_HitEff->GetNode().SetRotation(Quat::UpAlong(dir));
  m_HitEff->Play();
}

void EnemyObj::HitShake() {
  ShakePosition(*m_RenderTrans, kHitShake).OnComplete([this] { RecentreRender(); });
}

void EnemyObj::HitShake(Vec3 dir) {
  MoveLocalAlong(*m_RenderTrans, GetShakePoses({}, dir), kRecoilSeconds).OnComplete([this] {
    RecentreRender();
  });
}

std::vector<Vec3> EnemyObj::GetShakePoses(Vec3 center, Vec3 dir) const {
  // The inverse rotation takes the world direction into the render child's axes, because the poses
  // are used as local positions.
  const Vec3 reach = m_RenderTrans->Rotation().Inverse() * dir * kRecoilReach;
  std::vector<Vec3> poses;
  for (float swing : kRecoilSwings) poses.push_back(center + reach * swing);
  return poses;
}

void EnemyObj::RecentreRender() { m_RenderTrans->SetLocalPosition({}); }

}  // namespace ringfall
